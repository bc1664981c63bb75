/*
 * Shows a directory of .URL shortcut files as tiles and acts on tile clicks and a context menu.
 * LoadFavoritesTiles fills the tile list with a Return tile (except at STARTPATH), then the
 * sub-folders, then the shortcuts. TileList1ItemClick treats a tile with a badge as a shortcut: it
 * reads the shortcut's address into CURWIN_URL and runs the browser. A tile without a badge opens
 * its folder, and one with no detail returns to STARTPATH. The menu adds a folder to the shown
 * directory, or deletes the selected shortcut or the shown directory. PARENTDIR and SETFOLDER in
 * the shared state follow the directory listed, and each callback is skipped when unset.
 */
#include "bookmarks/favorites_view.h"

#include "favorites/file_error.h"
#include "favorites/folder_removal.h"
#include "favorites/url_file.h"
#include "store/scoped_flag.h"
#include "tiles/tile_adding.h"
#include "tiles/tile_list.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

namespace linkvale {

namespace {

// Longer paths are left out of the list: they cannot be opened everywhere.
constexpr int kMaxPathLength = 255;

// The text after the last dot is compared case-insensitively, so "News.url" and "News.URL" both
// match, while a name with no dot never does.
bool isShortcut(const QString& fullPath) {
    const qsizetype dot = fullPath.lastIndexOf(QLatin1Char('.'));
    return dot >= 0 &&
           fullPath.mid(dot + 1).compare(QLatin1String("URL"), Qt::CaseInsensitive) == 0;
}

} // namespace

FavoritesView::FavoritesView(TileList& TileList1, MainWindowState& state, Globals& globals,
                             Prompter& prompter, ProgressReporter& progress, QWidget* menuParent)
    : QObject(menuParent), TileList1_(TileList1), state_(state), globals_(globals),
      prompter_(prompter), progress_(progress), ownsMenu_(menuParent == nullptr) {
    PopupMenu5 = new QMenu(menuParent);
    PopupMenu5->setObjectName(QStringLiteral("PopupMenu5"));
    AddFolder1 = PopupMenu5->addAction(QStringLiteral("Add Folder"));
    AddFolder1->setObjectName(QStringLiteral("AddFolder1"));
    DeleteFolder1 = PopupMenu5->addAction(QStringLiteral("Delete Folder"));
    DeleteFolder1->setObjectName(QStringLiteral("DeleteFolder1"));
    // The divider is a disabled action made of dashes, so it shows as a text row that cannot be
    // chosen.
    N1 = PopupMenu5->addAction(QStringLiteral("----------------"));
    N1->setObjectName(QStringLiteral("N1"));
    N1->setEnabled(false);
    DeleteUrl1 = PopupMenu5->addAction(QStringLiteral("Delete Url"));
    DeleteUrl1->setObjectName(QStringLiteral("DeleteUrl1"));

    connect(AddFolder1, &QAction::triggered, this, &FavoritesView::AddFolderClick);
    connect(DeleteFolder1, &QAction::triggered, this, &FavoritesView::DeleteFolderClick);
    // Delete Url shares the Delete Folder slot; DeleteFolderClick decides from the selected tile
    // whether a file or a folder goes.
    connect(DeleteUrl1, &QAction::triggered, this, &FavoritesView::DeleteFolderClick);
    connect(&TileList1_, &TileList::itemClick, this, &FavoritesView::TileList1ItemClick);
}

FavoritesView::~FavoritesView() {
    if (ownsMenu_)
        delete PopupMenu5;
}

void FavoritesView::showMessage(const QString& text) {
    if (setMessage)
        setMessage(text);
}

void FavoritesView::LoadFavoritesTiles(const QString& path) {
    // The window is repainted during the listing, and a timer could ask for
    // another one then; mixing the two would show two directories as one.
    if (listing_)
        return;
    // listing_ stays set while the listing runs, which the guard above and TileList1ItemClick both
    // check.
    const ScopedFlag listing(listing_);
    shown_ = path;
    TileList& list = TileList1_;
    list.setBusy(true);
    list.beginUpdate();
    list.clear();
    // The comparison is a plain string comparison, so a spelling of STARTPATH with a trailing
    // delimiter still gets a Return tile.
    if (path != state_.STARTPATH)
        addReturnTile(list, TileListKind::Favorites,
                      pictureFile(state_, QStringLiteral("Arrow-up")));

    const QDir directory(path);
    // QDir takes an empty path for the current directory; here it names none.
    const bool listed = !path.isEmpty() && directory.exists();
    // With path "C:/Fav" and FILE_DELIM "/", prefix is "C:/Fav/", so the entry "News" becomes
    // "C:/Fav/News".
    const QString prefix = path.endsWith(state_.FILE_DELIM) ? path : path + state_.FILE_DELIM;
    if (listed) {
        // The excluded path is compared to each folder's full path, so it only matches when the
        // listed path is the delimiter itself, the root.
        const QString excluded = state_.FILE_DELIM + QStringLiteral("Documents and Settings");
        const QString folderIcon = pictureFile(state_, QStringLiteral("Closed"));
        const QStringList folders =
            directory.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
        for (const QString& name : folders) {
            const QString fullPath = prefix + name;
            if (fullPath.size() >= kMaxPathLength || fullPath == excluded)
                continue;
            AddTile(list, TileListKind::Favorites, false, fullPath, name, folderIcon);
        }
    }
    showMessage(path);
    // Repaints without taking clicks or keys: those wait for the listing's end.
    progress_.keepWindowLive();

    // When the directory is missing or the path is empty, no files are listed, and only the Return
    // tile can show.
    const QStringList files = listed ? directory.entryList(QDir::Files, QDir::Name) : QStringList();
    for (const QString& name : files) {
        const QString fullPath = prefix + name;
        if (fullPath.size() < kMaxPathLength && isShortcut(fullPath))
            AddTile(list, TileListKind::Favorites, true, fullPath, name, globals_.ICONURL_FILE);
    }
    list.setBusy(false);
    list.endUpdate();
}

void FavoritesView::TileList1ItemClick(int /*index*/) {
    TileList& list = TileList1_;
    // Clicks that arrive during a listing are dropped rather than queued.
    if (listing_ || list.count() == 0 || list.selectedTile() == nullptr)
        return;
    // Loading a directory replaces the tiles: keep a copy of the clicked one.
    const Tile clicked = *list.selectedTile();
    if (!clicked.badge.isEmpty()) {
        try {
            // If reading the file throws, the assignment never happens, so CURWIN_URL keeps its
            // old value and nothing else changes.
            state_.CURWIN_URL = ReadUrlFile(clicked.detail, state_.CURWIN_URL);
        } catch (const FileError& e) {
            prompter_.error(e.message());
            return;
        }
        if (enableAddButton)
            enableAddButton();
        // The name is taken after the last '/', so "C:/Fav/News.url" gives "News.url"; a path with
        // no '/' gives the whole detail.
        state_.CURWIN_URLNAME =
            clicked.detail.mid(clicked.detail.lastIndexOf(QLatin1Char('/')) + 1);
        if (RunBrowser)
            RunBrowser(state_.CURWIN_URL);
    } else if (!clicked.detail.isEmpty()) {
        state_.PARENTDIR = clicked.detail.trimmed();
        state_.SETFOLDER = state_.PARENTDIR;
        LoadFavoritesTiles(state_.SETFOLDER);
    } else {
        state_.PARENTDIR.clear();
        state_.SETFOLDER = state_.STARTPATH;
        LoadFavoritesTiles(state_.STARTPATH);
    }
    // Every branch except a failed read goes back to the first page of the tiles.
    list.showFirstPage();
}

void FavoritesView::showFavoritesMenu(const QPoint& globalPos) {
    PopupMenu5->popup(globalPos);
}

void FavoritesView::AddFolderClick() {
    if (!showAddFolderDialog || !showAddFolderDialog())
        return;
    const QString name = enteredFolderName ? enteredFolderName() : QString();
    const QString path = (shownDirectory() + state_.FILE_DELIM + name).trimmed();
    // A folder that already exists is silently left alone, with no message.
    if (QDir(path).exists())
        return;
    if (!QDir().mkdir(path))
        prompter_.error(QStringLiteral("Cannot create folder %1.").arg(path));
}

void FavoritesView::DeleteFolderClick() {
    const Tile* selected = TileList1_.selectedTile();
    if (selected == nullptr) {
        prompter_.warning(QStringLiteral("Nothing is selected. Select a shortcut to delete it, or "
                                         "any other tile to delete the folder shown."));
        return;
    }
    // A shortcut tile deletes only its file; a file already gone raises no error, and the tiles
    // are not reloaded.
    if (!selected->badge.isEmpty()) {
        const QString file = selected->detail;
        if (QFile::exists(file) && !QFile::remove(file))
            prompter_.error(QStringLiteral("Cannot delete file %1.").arg(file));
        return;
    }
    // A folder tile or the Return tile: the directory shown goes, not the
    // one the tile stands for.
    deleteShownFolder();
}

void FavoritesView::deleteShownFolder() {
    const QString folder = shownDirectory();
    // Only Allowed goes on to the question; each other outcome warns the user and stops.
    switch (CheckFolderRemoval(state_.STARTPATH, folder)) {
    case FolderRemoval::FavoritesFolder:
        prompter_.warning(QStringLiteral("There is no folder to delete: the Favorites folder %1 "
                                         "itself is shown, and it stays. Open the folder to "
                                         "delete, then choose Delete Folder.")
                              .arg(folder));
        return;
    case FolderRemoval::Missing:
        prompter_.warning(
            QStringLiteral("There is no folder to delete: %1 does not exist.").arg(folder));
        return;
    case FolderRemoval::NotEmpty:
        prompter_.warning(QStringLiteral("The folder %1 is not empty, so it is not deleted. Delete "
                                         "what it holds first.")
                              .arg(folder));
        return;
    case FolderRemoval::Outside:
        prompter_.warning(QStringLiteral("%1 is not a folder inside the Favorites folder %2 (it "
                                         "lies elsewhere or is reached through a link), so it "
                                         "is not deleted.")
                              .arg(folder, state_.STARTPATH));
        return;
    case FolderRemoval::Allowed:
        break;
    }
    if (!prompter_.questionDefaultNo(
            QStringLiteral("Do You want to Delete the Favorites Folder %1 ?").arg(folder)))
        return;
    // The working directory is moved to ROOTPATH so that it is not the folder being removed, which
    // some systems refuse to delete.
    QDir::setCurrent(state_.ROOTPATH);
    if (!QDir().rmdir(folder)) {
        prompter_.error(
            QStringLiteral("Cannot delete folder %1. It is not empty or cannot be removed.")
                .arg(folder));
        return;
    }
    // The tiles showed the folder just removed.
    const QString parent = QFileInfo(folder).path();
    const bool top = parent == QDir::cleanPath(state_.STARTPATH);
    state_.PARENTDIR = top ? QString() : parent;
    state_.SETFOLDER = top ? state_.STARTPATH : parent;
    LoadFavoritesTiles(state_.SETFOLDER);
}

} // namespace linkvale
