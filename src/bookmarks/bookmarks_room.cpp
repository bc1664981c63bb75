/*
 * Builds the helper objects of the Internet and BookMarks tabs in its constructor and connects
 * them to the shared RoomContext through std::function hooks. The helpers are the folder tree,
 * group editor, search engines, address intake, Favorites view and exchange, bookmark file
 * commands, HTML link extract, folder tile list, opening steps and default top bar handlers. Most
 * hooks capture this or the context by reference, so the room, both tabs and the context must
 * outlive every object given a hook. The add-folder and add-URL windows arrive later through
 * attachWindows, which, like showFavoritesMenu, relies on connectFavorites having created
 * favorites.
 */
#include "bookmarks/bookmarks_room.h"

#include "analysis/link_extract_window.h"
#include "analysis/page_analysis_panel.h"
#include "analysis/page_source_capture.h"
#include "bookmark_files/bookmark_file_exchange.h"
#include "bookmarks/add_folder_dialog.h"
#include "bookmarks/address_intake.h"
#include "bookmarks/bookmark_file_commands.h"
#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/favorites_view.h"
#include "bookmarks/folder_tree.h"
#include "bookmarks/group_editor.h"
#include "bookmarks/internet_tab.h"
#include "bookmarks/search_engines.h"
#include "favorites/favorites_exchange.h"
#include "tiles/tile_list.h"

#include <QLineEdit>
#include <QMenu>
#include <QToolButton>

namespace linkvale {

BookmarksRoom::BookmarksRoom(RoomContext& context, InternetTab& internet, BookmarksTab& bookmarks,
                             QObject* parent)
    : QObject(parent), context_(context), internet_(internet), bookmarks_(bookmarks) {
    // One browser launcher is shared by the BookMarks tab and the search engines.
    const auto runBrowser = [&context](const QString& url) { context.program.RunBrowser(url); };
    // attach must come first: it creates the tab's browser and binds its tables, which the
    // tile-loading hooks set below rely on.
    bookmarks_.attach(context.tables, context.state, context.globals, context.prompter);
    bookmarks_.RunBrowser = runBrowser;

    folderTree = new FolderTree(internet_, context.tables, context.state, context.prompter,
                                context.pickLists.folders, this);
    folderTree->ReloadFolderTiles = [&context] { context.folderTiles.reload(); };
    folderTree->showPasswordsTab = [&context] { context.program.showTab(MainTabId::Passwords); };
    groupEditor = new GroupEditor(internet_, context.tables, context.state, context.prompter, this);
    searchEngines = new SearchEngines(internet_, context.tables, context.state, context.prompter,
                                      context.pickLists.searchEngines, this);
    searchEngines->RunBrowser = runBrowser;

    addresses = new AddressIntake(context, this);
    // Dropped or added addresses take the group chosen on the Internet tab.
    addresses->intake.chosenGroup = [this] { return internet_.chosenGroup(); };
    // After addresses come in, the folder tiles are rebuilt and then the records are shown with no
    // group filter.
    addresses->intake.reloadBookmarkTiles = [this] {
        bookmarks_.LoadBookmarkFolderTiles();
        bookmarks_.LoadBookmarkTiles(QString());
    };
    addresses->watchBookmarkDrops(bookmarks_.dropTargets());
    sourceCapture = new PageSourceCapture(context, SourceRecord::Bookmark, this);
    // The Source button of the BookMarks tab's top bar captures the page source as a bookmark's
    // record.
    bookmarks_.topBarRole().source.clicked = [this] { sourceCapture->capture(); };

    // connectFavorites comes before the other steps here and before attachWindows, since those use
    // the favorites object it creates.
    connectFavorites();
    connectBookmarkFiles();
    buildLinkExtract();
    registerFolderTiles();
    fillOpeningSteps();
    fillTopBar();
}

BookmarksRoom::~BookmarksRoom() = default;

void BookmarksRoom::connectFavorites() {
    RoomContext& context = context_;
    // The Favorites view fills the Internet tab's tile list and is parented to the program's main
    // widget.
    favorites = new FavoritesView(*internet_.tileList(), context.state, context.globals,
                                  context.prompter, context.progress, &context.program.widget());
    favorites->RunBrowser = [&context](const QString& url) { context.program.RunBrowser(url); };
    favorites->setMessage = [&context](const QString& text) { context.program.showStatus(text); };
    favorites->enableAddButton = [&context] { context.program.enableAddButton(); };

    favoritesExchange = std::make_unique<FavoritesExchange>(context.tables, context.state,
                                                            context.prompter, context.progress);
    FavoritesExchange::Hooks& hooks = favoritesExchange->hooks;
    hooks.LoadFavoritesTiles = [this](const QString& path) { favorites->LoadFavoritesTiles(path); };
    hooks.OpenDataFile13 = [&context] { context.openers.OpenDataFile13(); };
    hooks.LoadFavFolders = [&context] { context.pickLists.folders.reload(); };
    hooks.showBookmarksTab = [&context] { context.program.showTab(MainTabId::BookMarks); };
    hooks.showInternetTab = [&context] { context.program.showTab(MainTabId::Internet); };
    // The scan shows the Favorites folder's tiles before it lists its folders.
    connect(&internet_, &RecordTab::openingFinished, this,
            [this] { favoritesExchange->ScanFavorites(); });
}

void BookmarksRoom::connectBookmarkFiles() {
    RoomContext& context = context_;
    bookmarkFiles =
        std::make_unique<BookmarkFileExchange>(context.tables, context.state, context.progress);
    bookmarkFiles->hooks.OpenDataFile13 = [&context] { context.openers.OpenDataFile13(); };
    bookmarkFiles->hooks.LoadFavFolders = [&context] { context.pickLists.folders.reload(); };
    bookmarkFileCommands = std::make_unique<BookmarkFileCommands>(*bookmarkFiles, context.prompter);
    // After an import adds bookmarks, both the folder tiles and the record tiles are reloaded and
    // the BookMarks tab is brought forward.
    bookmarkFileCommands->showImported = [this, &context] {
        bookmarks_.LoadBookmarkFolderTiles();
        bookmarks_.LoadBookmarkTiles(QString());
        context.program.showTab(MainTabId::BookMarks);
    };
    // Beside the Favorites the buttons' own clicks exchange, on both tabs.
    for (TopBarRole* role : {&internet_.topBarRole(), &bookmarks_.topBarRole()}) {
        // Each tab's import and export buttons get a one-entry menu, while a plain click keeps the
        // default Favorites handler set in fillTopBar.
        role->importButton.menu = {bookmarkFileCommands->importEntry()};
        role->exportButton.menu = {bookmarkFileCommands->exportEntry()};
    }
}

void BookmarksRoom::buildLinkExtract() {
    // The extract window reads the Page Analysis panel's source and the BookMarks tab's URL box
    // through these hooks at the moment it asks, not when it is built.
    linkExtract = new THtmlExt1(context_, &context_.program.widget());
    linkExtract->sourceText = [this] { return bookmarks_.Panel5->sourceText(); };
    linkExtract->bookmarkAddress = [this] { return bookmarks_.Edit5->text(); };
    bookmarks_.Panel5->showLinks = [this] { linkExtract->showLinks(); };
}

void BookmarksRoom::registerFolderTiles() {
    FolderTileLists& tiles = context_.folderTiles;
    // The folder tile level follows the current folder of the BookMarks tab's browser, which is
    // empty before attach has run.
    tiles.setLevel([this] { return bookmarks_.currentFolder(); });
    FolderTileLists::Shown shown;
    shown.tiles = bookmarks_.tileList();
    shown.kinds = BookmarkFolderKinds;
    shown.iconName = QStringLiteral("FolderWorld");
    shown.currentFolder = [this] { return bookmarks_.currentFolder(); };
    // After the table opens, records are loaded with no group filter, and the first page is shown
    // only when there is at least one tile.
    shown.afterTableOpened = [this] {
        bookmarks_.LoadBookmarkTiles(QString());
        if (bookmarks_.tileList()->count() > 0)
            bookmarks_.tileList()->showFirstPage();
    };
    tiles.add(shown);
}

void BookmarksRoom::fillOpeningSteps() {
    OpeningSteps& steps = context_.steps;
    // These steps are only stored here; the opening sequence decides when they run.
    steps.LoadSearchEngineList = [this] { searchEngines->LoadSearchEngineList(); };
    steps.SelectCurrentFolder = [this] { folderTree->SelectCurrentFolder(); };
    steps.ShowFolderKind = [this] { folderTree->ShowFolderKind(); };
}

void BookmarksRoom::fillTopBar() {
    // Favorites go in and out on every tab whose room does not say otherwise.
    TopBarRole handlers;
    // These handlers apply to every tab whose room does not set its own.
    handlers.add.clicked = [this] { addresses->addCurrentAddress(); };
    handlers.importButton.clicked = [this] { favoritesExchange->ImportFavorites(); };
    handlers.exportButton.clicked = [this] { favoritesExchange->ExportFavorites(); };
    context_.program.setDefaultTopBarHandlers(handlers);
}

void BookmarksRoom::attachWindows(TAddFolder1* addFolder, TADDUrl1* addUrl) {
    // The URL window goes to the intake even when null, which detaches any earlier one. The folder
    // window's hooks are set only when one is given.
    addresses->attachAddUrlWindow(addUrl);
    addFolderWindow_ = addFolder;
    if (addFolderWindow_ == nullptr)
        return;
    RoomContext& context = context_;
    addFolderWindow_->targetFolder = [this] { return favorites->shownDirectory(); };
    addFolderWindow_->applyStyle = [&context] { context.program.applyStyle(); };
    addFolderWindow_->showHelp = [&context](const QString& page) {
        context.program.showHelp(page);
    };
    // The Favorites view opens the folder dialog and reads the entered name through these hooks.
    // Both need a folder window, which the early return above ensures.
    favorites->showAddFolderDialog = [this] {
        return addFolderWindow_->exec() == QDialog::Accepted;
    };
    favorites->enteredFolderName = [this] { return addFolderWindow_->Edit1->text(); };
}

void BookmarksRoom::showFavoritesMenu(const QPoint& corner) {
    // The menu's hint height is subtracted so its bottom sits at corner: a 200-pixel menu asked
    // for at (10, 500) opens at (10, 300).
    favorites->showFavoritesMenu(corner - QPoint(0, favorites->PopupMenu5->sizeHint().height()));
}

} // namespace linkvale
