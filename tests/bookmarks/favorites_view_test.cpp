/*
 * Tests a FavoritesView against a real Favorites tree in a temporary directory, and checks the
 * tiles it builds, the main-window state it sets on clicks, and the menu actions that add or
 * delete folders and shortcuts; a second fixture tests the Add Folder dialog on its own.
 * FavoritesTest writes the tree in its constructor and then replaces the view's main-window hooks
 * with lambdas. These either record into fixture fields (browsed, status, addButtonEnabled) or
 * return scripted answers (dialogConfirmed, enteredName), so each test sets those fields before an
 * action and reads them after. Tiles are compared as "caption|detail|badge" strings, so one
 * expected list checks order, path and badge together, and prompts are read back from the
 * ScriptedPrompter's recorded lists.
 */
#include "bookmarks/add_folder_dialog.h"
#include "bookmarks/favorites_view.h"
#include "scripted_prompter.h"
#include "tiles/tile_list.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
// Joins the items with ", " inside brackets, so a failed EXPECT_EQ on tiles() prints each
// caption|detail|badge entry.
inline void PrintTo(const QStringList& list, std::ostream* out) {
    *out << '[' << list.join(QStringLiteral(", ")).toStdString() << ']';
}

using namespace linkvale;
using namespace linkvale::testing;

namespace {

QString shortcut(const QString& url) {
    return QStringLiteral("[InternetShortcut]\r\nURL=") + url + QStringLiteral("\r\n");
}

// Repaints as the status bar does during long work: clicks and keys wait.
class RepaintingProgress : public ProgressReporter {
public:
    void begin(const QString& /*text*/, int /*total*/) override {}
    void step(int /*done*/, const QString& /*text*/) override {}
    void end(const QString& /*text*/) override {}
    // Runs pending timers and repaints while holding back user input;
    // AClickWhileAListingRunsStartsNoSecondListing relies on this to make its zero-delay timer
    // fire inside a listing.
    void keepWindowLive() override {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }
};

// A program folder holding a Favorites tree:
//   Favorites/News/            empty
//   Favorites/Shops/x.url      a shortcut one level down
//   Favorites/Empty/           empty
//   Favorites/Full/inner.txt   not empty
//   Favorites/A.url, b.URL     shortcuts in both cases of the extension
//   Favorites/notes.txt        not a shortcut
// The tile list is driven through a FavoritesView whose main-window hooks
// are recorded here.
class FavoritesTest : public ::testing::Test {
protected:
    // Every path in state is absolute under the temporary directory, so expected details such as
    // favorites + "/News" follow from root alone; the disk tree is complete before the view is
    // built.
    FavoritesTest() : list(QStringLiteral("TileList1"), 3, 4) {
        // Saved because deleting a shown folder leaves the current directory at root (see
        // DeleteFolderWithReturnTileSelected...); the destructor puts it back.
        previousDir_ = QDir::currentPath();
        root = dir_.path();
        favorites = root + QStringLiteral("/Favorites");
        state.ROOTPATH = root;
        // A listing of STARTPATH gets no Return tile, while any other directory gets one at the
        // front.
        state.STARTPATH = favorites;
        // Ends with '/' because icon names are appended directly, e.g. BMP_PATH + "Closed.bmp"; no
        // bitmap files are created, since the tests only compare paths.
        state.BMP_PATH = root + QStringLiteral("/Bmps/");
        state.ICON_TYPE = QStringLiteral(".bmp");
        globals.ICONURL_FILE = root + QStringLiteral("/Bmps/Url.bmp");

        makeDir(QStringLiteral("Favorites"));
        for (const char* sub : {"News", "Shops", "Empty", "Full"})
            makeDir(QStringLiteral("Favorites/") + QLatin1String(sub));
        writeFile(QStringLiteral("Favorites/Shops/x.url"),
                  shortcut(QStringLiteral("http://shop/")));
        writeFile(QStringLiteral("Favorites/Full/inner.txt"), QStringLiteral("kept"));
        writeFile(QStringLiteral("Favorites/A.url"), shortcut(QStringLiteral("http://a.example/")));
        writeFile(QStringLiteral("Favorites/b.URL"), shortcut(QStringLiteral("http://b.example/")));
        // notes.txt holds a valid shortcut body, so only its .txt extension keeps it out of the
        // listing.
        writeFile(QStringLiteral("Favorites/notes.txt"), shortcut(QStringLiteral("http://no/")));

        view = std::make_unique<FavoritesView>(list, state, globals, prompter, progress, nullptr);
        // Hooks are replaced after construction; each lambda captures this, so its effects show up
        // in the fixture fields that the tests assert on.
        view->RunBrowser = [this](const QString& url) { browsed.append(url); };
        view->setMessage = [this](const QString& text) { status = text; };
        view->enableAddButton = [this] { ++addButtonEnabled; };
        // Stands in for the real dialog: AddFolder sets dialogConfirmed and enteredName per case,
        // and these two hooks hand them to the view.
        view->showAddFolderDialog = [this] { return dialogConfirmed; };
        view->enteredFolderName = [this] { return enteredName; };
    }
    // The destructor body runs before members are destroyed, so the current directory leaves the
    // temporary tree before dir_ removes it.
    ~FavoritesTest() override { QDir::setCurrent(previousDir_); }

    void makeDir(const QString& relative) {
        // mkpath also creates missing parents; a fatal assertion in a helper returns only from the
        // helper, and the test goes on.
        ASSERT_TRUE(QDir(root).mkpath(relative)) << relative.toStdString();
    }
    void writeFile(const QString& relative, const QString& text) {
        QFile file(root + QLatin1Char('/') + relative);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // The file is closed when QFile goes out of scope, so the content is on disk before the
        // next step.
        file.write(text.toUtf8());
    }
    QString path(const QString& relative) const { return root + QLatin1Char('/') + relative; }
    bool exists(const QString& relative) const { return QFileInfo::exists(path(relative)); }

    // Each tile as "caption|detail|badge".
    QStringList tiles() const {
        // The badge is empty for folders and for the Return tile, and ".URL" for shortcuts.
        QStringList out;
        for (int i = 0; i < list.count(); ++i) {
            const Tile& t = list.tile(i);
            out.append(t.caption + QLatin1Char('|') + t.detail + QLatin1Char('|') + t.badge);
        }
        return out;
    }
    int indexOf(const QString& caption) const {
        // Returns the first tile with that caption, or -1; every caption in the fixture tree is
        // unique.
        for (int i = 0; i < list.count(); ++i)
            if (list.tile(i).caption == caption)
                return i;
        return -1;
    }
    // Selects the tile as a click does and reports the click.
    void click(const QString& caption) {
        const int index = indexOf(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        // The selection is set before the signal because the view acts on the selected tile:
        // ClickWithoutSelectionDoesNothing emits index 0 with nothing selected, and nothing
        // happens.
        list.setSelectedIndex(index);
        emit list.itemClick(index);
    }
    // Selection without a click, for menu actions that act on the selected tile.
    void select(const QString& caption) {
        const int index = indexOf(caption);
        ASSERT_GE(index, 0) << caption.toStdString();
        list.setSelectedIndex(index);
    }

    QString folderTile(const QString& name) const {
        // For example "News|<root>/Favorites/News|": the full path as detail and an empty badge;
        // only valid for folders directly under favorites.
        return name + QLatin1Char('|') + favorites + QLatin1Char('/') + name + QLatin1Char('|');
    }
    QString urlTile(const QString& directory, const QString& name) const {
        // The badge is ".URL" in upper case whatever the case of the file's extension, so A.url
        // and b.URL both end in "|.URL".
        return name + QLatin1Char('|') + directory + QLatin1Char('/') + name +
               QStringLiteral("|.URL");
    }
    static QString returnTile() { return QStringLiteral("Return||"); }
    // The start listing: folders by name first, then shortcuts, with no Return tile and no
    // notes.txt.
    QStringList startTiles() const {
        return {folderTile(QStringLiteral("Empty")),
                folderTile(QStringLiteral("Full")),
                folderTile(QStringLiteral("News")),
                folderTile(QStringLiteral("Shops")),
                urlTile(favorites, QStringLiteral("A.url")),
                urlTile(favorites, QStringLiteral("b.URL"))};
    }

    // Removes the whole tree when destroyed.
    QTemporaryDir dir_;
    QString previousDir_;
    QString root;
    QString favorites;
    // Declared before view, so the view built from it is destroyed first.
    TileList list;
    MainWindowState state;
    Globals globals;
    ScriptedPrompter prompter;
    RepaintingProgress progress;
    std::unique_ptr<FavoritesView> view;

    // URLs passed to RunBrowser, in call order.
    QStringList browsed;
    // Last text passed to setMessage; listings set it to the listed directory.
    QString status;
    // Counts calls to enableAddButton.
    int addButtonEnabled = 0;
    // Answer given by showAddFolderDialog; true unless a case sets it.
    bool dialogConfirmed = true;
    QString enteredName;
};

// The listing must also end its update batch, and folders and shortcuts get different icons.
TEST_F(FavoritesTest, StartPathShowsFoldersThenShortcutsWithoutReturn) {
    view->LoadFavoritesTiles(favorites);
    EXPECT_EQ(tiles(), startTiles());
    EXPECT_EQ(status, favorites);
    EXPECT_FALSE(list.isUpdating());
    const Tile& folder = list.tile(indexOf(QStringLiteral("News")));
    EXPECT_EQ(folder.iconFile, state.BMP_PATH + QStringLiteral("Closed.bmp"));
    const Tile& url = list.tile(indexOf(QStringLiteral("A.url")));
    EXPECT_EQ(url.iconFile, globals.ICONURL_FILE);
}

// Below the start path the Return tile is first, drawn with Arrow-up.bmp at the left, and Shops
// holds only x.url.
TEST_F(FavoritesTest, BelowStartPathReturnTileComesFirst) {
    const QString shops = path(QStringLiteral("Favorites/Shops"));
    view->LoadFavoritesTiles(shops);
    EXPECT_EQ(tiles(), QStringList({returnTile(), urlTile(shops, QStringLiteral("x.url"))}));
    const Tile& back = list.tile(0);
    EXPECT_EQ(back.iconFile, state.BMP_PATH + QStringLiteral("Arrow-up.bmp"));
    EXPECT_EQ(back.placement, IconPlacement::Left);
    EXPECT_EQ(status, shops);
}

TEST_F(FavoritesTest, ReloadingReplacesTheTiles) {
    view->LoadFavoritesTiles(favorites);
    // A second load must replace the six tiles, not append another six.
    view->LoadFavoritesTiles(favorites);
    EXPECT_EQ(tiles(), startTiles());
}

TEST_F(FavoritesTest, MissingDirectoryGivesOnlyTheReturnTile) {
    const struct {
        const char* name;
        QString path;
        QStringList expected;
    } cases[] = {
        {"vanished below start", path(QStringLiteral("Favorites/Gone")), {returnTile()}},
        {"no path at all", QString(), {returnTile()}},
        {"a file, not a directory", path(QStringLiteral("Favorites/notes.txt")), {returnTile()}},
        {"vanished start", favorites, {}},
    };
    // All cases share one fixture, so "vanished start" is last: removing Favorites would change
    // every later case. A missing, empty or non-directory path still sets the status text and
    // yields only the Return tile, while a missing start path yields no tiles at all.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.path == favorites) {
            ASSERT_TRUE(QDir(favorites).removeRecursively());
        }
        view->LoadFavoritesTiles(c.path);
        EXPECT_EQ(tiles(), c.expected);
        EXPECT_EQ(status, c.path);
        EXPECT_FALSE(list.isUpdating());
    }
}

// Paths of 255 characters or more are left out of a listing, and a path of 254 is kept.
TEST_F(FavoritesTest, PathsOf255CharactersOrMoreAreLeftOut) {
    // One folder and one shortcut just under the limit, one of each at it.
    const QString deep = path(QStringLiteral("Favorites/Deep"));
    makeDir(QStringLiteral("Favorites/Deep"));
    // For example, if deep is 100 characters, room is 154: longest (153) gives a 254-character
    // path and is kept, tooLong (154) gives 255 and is dropped; longestUrl is 149 + 4 = 153 and
    // tooLongUrl 150 + 4 = 154.
    const int room = 255 - static_cast<int>(deep.size()) - 1; // the name of a 255-character path
    // Below 8, room - 5 would leave fewer than 3 characters before ".url".
    if (room > 255 || room < 8)
        GTEST_SKIP() << "temporary folder path of unusual length";
    const QString longest = QString(room - 1, QLatin1Char('d'));
    const QString tooLong = QString(room, QLatin1Char('e'));
    const QString longestUrl = QString(room - 5, QLatin1Char('f')) + QStringLiteral(".url");
    const QString tooLongUrl = QString(room - 4, QLatin1Char('g')) + QStringLiteral(".url");
    ASSERT_EQ(deep.size() + 1 + longest.size(), 254);
    ASSERT_EQ(deep.size() + 1 + tooLongUrl.size(), 255);
    ASSERT_TRUE(QDir(deep).mkdir(longest));
    ASSERT_TRUE(QDir(deep).mkdir(tooLong));
    writeFile(QStringLiteral("Favorites/Deep/") + longestUrl,
              shortcut(QStringLiteral("http://x/")));
    writeFile(QStringLiteral("Favorites/Deep/") + tooLongUrl,
              shortcut(QStringLiteral("http://x/")));

    view->LoadFavoritesTiles(deep);
    EXPECT_EQ(tiles(), QStringList({returnTile(),
                                    longest + QLatin1Char('|') + deep + QLatin1Char('/') + longest +
                                        QLatin1Char('|'),
                                    urlTile(deep, longestUrl)}));
}

TEST_F(FavoritesTest, AnAddFolderDialogLeftWithoutOkLeavesTheFolderTiles) {
    // The dialog is left with Close, which sets CANCEL_FLG; the listing afterwards must not depend
    // on that flag.
    TAddFolder1 dialog(globals, prompter);
    dialog.show();
    dialog.CloseBtn->click();
    ASSERT_TRUE(globals.CANCEL_FLG);
    view->LoadFavoritesTiles(favorites);
    EXPECT_EQ(tiles(), startTiles());
}

TEST_F(FavoritesTest, AClickWhileAListingRunsStartsNoSecondListing) {
    // A timer that fires while the window is repainted during the listing.
    bool clicked = false;
    // A zero-delay timer only runs when events are processed, which here happens inside the
    // listing through keepWindowLive.
    QTimer::singleShot(0, [&] {
        clicked = true;
        click(QStringLiteral("Shops"));
    });
    view->LoadFavoritesTiles(favorites);
    // Without this check, a timer that never fired would let the test pass without testing
    // anything.
    EXPECT_TRUE(clicked) << "the window was repainted during the listing";
    EXPECT_EQ(tiles(), startTiles());
    EXPECT_EQ(status, favorites);
    // The click that arrives mid-listing must be ignored: nothing opened and the start listing
    // kept.
    EXPECT_TRUE(state.SETFOLDER.isEmpty());
    EXPECT_EQ(view->shownDirectory(), favorites);
}

TEST_F(FavoritesTest, ClickOnFolderTileOpensIt) {
    view->LoadFavoritesTiles(favorites);
    click(QStringLiteral("Shops"));
    const QString shops = path(QStringLiteral("Favorites/Shops"));
    // A folder click records the folder in both SETFOLDER and PARENTDIR and lists it.
    EXPECT_EQ(state.SETFOLDER, shops);
    EXPECT_EQ(state.PARENTDIR, shops);
    EXPECT_EQ(status, shops);
    EXPECT_EQ(tiles(), QStringList({returnTile(), urlTile(shops, QStringLiteral("x.url"))}));
    EXPECT_TRUE(browsed.isEmpty());
}

TEST_F(FavoritesTest, ClickOnReturnTileGoesBackToStart) {
    view->LoadFavoritesTiles(favorites);
    click(QStringLiteral("News"));
    // News is empty, so only the Return tile is shown.
    ASSERT_EQ(tiles(), QStringList({returnTile()}));
    click(QStringLiteral("Return"));
    // Returning to the start clears PARENTDIR and points SETFOLDER back at the start path.
    EXPECT_TRUE(state.PARENTDIR.isEmpty());
    EXPECT_EQ(state.SETFOLDER, favorites);
    EXPECT_EQ(status, favorites);
    EXPECT_EQ(tiles(), startTiles());
}

TEST_F(FavoritesTest, ClickOnShortcutRunsTheBrowser) {
    const struct {
        const char* name;
        QString directory;
        QString caption;
        QString url;
    } cases[] = {
        {"lower-case extension", QStringLiteral("Favorites"), QStringLiteral("A.url"),
         QStringLiteral("http://a.example/")},
        {"upper-case extension", QStringLiteral("Favorites"), QStringLiteral("b.URL"),
         QStringLiteral("http://b.example/")},
        {"one level down", QStringLiteral("Favorites/Shops"), QStringLiteral("x.url"),
         QStringLiteral("http://shop/")},
    };
    // Counters are reset per case because the fixture is shared. A shortcut click hands the file's
    // URL to the browser, stores the URL and caption in state, enables the add button once and
    // leaves the list as it was.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        browsed.clear();
        addButtonEnabled = 0;
        view->LoadFavoritesTiles(path(c.directory));
        const QStringList before = tiles();
        click(c.caption);
        EXPECT_EQ(browsed, QStringList({c.url}));
        EXPECT_EQ(state.CURWIN_URL, c.url);
        EXPECT_EQ(state.CURWIN_URLNAME, c.caption);
        EXPECT_EQ(addButtonEnabled, 1);
        EXPECT_EQ(tiles(), before); // the list stays
    }
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FavoritesTest, ShortcutWithoutAddressStillRunsTheBrowser) {
    // The shortcut has a section header but no URL= line.
    writeFile(QStringLiteral("Favorites/blank.url"), QStringLiteral("[InternetShortcut]\r\n"));
    state.CURWIN_URL = QStringLiteral("http://before/");
    view->LoadFavoritesTiles(favorites);
    click(QStringLiteral("blank.url"));
    // The browser still runs, with an empty address, and the earlier CURWIN_URL is overwritten.
    EXPECT_EQ(browsed, QStringList({QString()}));
    EXPECT_EQ(state.CURWIN_URL, QString());
    EXPECT_EQ(state.CURWIN_URLNAME, QStringLiteral("blank.url"));
}

TEST_F(FavoritesTest, VanishedShortcutReportsTheErrorAndStops) {
    state.CURWIN_URL = QStringLiteral("http://before/");
    view->LoadFavoritesTiles(favorites);
    // The file goes after the listing, so the tile remains while its file is missing.
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("Favorites/A.url"))));
    click(QStringLiteral("A.url"));
    // Exactly one error that names the missing file, and nothing after it runs: no browser, no add
    // button, CURWIN_URL unchanged.
    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.front().contains(path(QStringLiteral("Favorites/A.url"))));
    EXPECT_TRUE(browsed.isEmpty());
    EXPECT_EQ(addButtonEnabled, 0);
    EXPECT_EQ(state.CURWIN_URL, QStringLiteral("http://before/"));
}

TEST_F(FavoritesTest, ClickWithoutSelectionDoesNothing) {
    view->LoadFavoritesTiles(favorites);
    // The signal carries index 0, but with no selection the view must do nothing.
    list.setSelectedIndex(-1);
    emit list.itemClick(0);
    EXPECT_TRUE(browsed.isEmpty());
    EXPECT_TRUE(state.SETFOLDER.isEmpty());
    EXPECT_EQ(tiles(), startTiles());

    list.clear();
    // The handler is also called directly on an empty list.
    view->TileList1ItemClick(0);
    EXPECT_TRUE(state.SETFOLDER.isEmpty());
}

TEST_F(FavoritesTest, ClickShowsTheFirstPage) {
    // A small grid spreads the six start tiles over several pages, so page 2 exists.
    list.setGrid(1, 2);
    view->LoadFavoritesTiles(favorites);
    list.showPage(2);
    ASSERT_EQ(list.page(), 2);
    click(QStringLiteral("A.url"));
    // Any click brings the list back to its first page.
    EXPECT_EQ(list.page(), 0);
}

TEST_F(FavoritesTest, MenuHoldsTheFavoritesActions) {
    QStringList texts;
    for (const QAction* action : view->PopupMenu5->actions())
        texts.append(action->text());
    // The separator is matched by its text, a row of dashes, and the order is fixed.
    EXPECT_EQ(texts,
              QStringList({QStringLiteral("Add Folder"), QStringLiteral("Delete Folder"),
                           QStringLiteral("----------------"), QStringLiteral("Delete Url")}));
    EXPECT_FALSE(view->N1->isEnabled());
}

TEST_F(FavoritesTest, DeleteUrlRemovesTheSelectedShortcut) {
    view->LoadFavoritesTiles(path(QStringLiteral("Favorites/Shops")));
    select(QStringLiteral("x.url"));
    // Delete Url removes only the shortcut file, not its folder.
    view->DeleteUrl1->trigger();
    EXPECT_FALSE(exists(QStringLiteral("Favorites/Shops/x.url")));
    EXPECT_TRUE(exists(QStringLiteral("Favorites/Shops")));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FavoritesTest, DeleteFolderOnShortcutRemovesTheShortcut) {
    view->LoadFavoritesTiles(favorites);
    select(QStringLiteral("b.URL"));
    // With a shortcut selected, Delete Folder removes the shortcut.
    view->DeleteFolder1->trigger();
    EXPECT_FALSE(exists(QStringLiteral("Favorites/b.URL")));
    EXPECT_TRUE(exists(QStringLiteral("Favorites")));
    // A shortcut already gone is no error.
    view->DeleteUrl1->trigger();
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FavoritesTest, DeleteFolderWithReturnTileSelectedRemovesTheShownDirectory) {
    view->LoadFavoritesTiles(favorites);
    click(QStringLiteral("Empty"));
    // With the Return tile selected, the shown folder (Empty) is deleted, not a tile's target.
    select(QStringLiteral("Return"));
    view->DeleteFolder1->trigger();
    const QString question = QStringLiteral("Do You want to Delete the Favorites Folder ") +
                             path(QStringLiteral("Favorites/Empty")) + QStringLiteral(" ?");
    // The question is asked through the default-No prompt, recorded word for word.
    EXPECT_EQ(prompter.defaultNo, QStringList{question});
    EXPECT_FALSE(exists(QStringLiteral("Favorites/Empty")));
    // After the delete the current directory is root, compared in canonical form because the
    // temporary path may pass through links.
    EXPECT_EQ(QDir::currentPath(), QDir(root).canonicalPath());
    QStringList left = startTiles();
    left.removeOne(folderTile(QStringLiteral("Empty")));
    EXPECT_EQ(tiles(), left) << "the folder that held it is shown";
    EXPECT_EQ(status, favorites);
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FavoritesTest, DeleteFolderLeavesAFolderThatHoldsSomething) {
    makeDir(QStringLiteral("Favorites/Shops/Inner"));
    const struct {
        const char* name;
        QString shown;
        QString selected;
    } cases[] = {
        {"a file inside", QStringLiteral("Favorites/Full"), QStringLiteral("Return")},
        // The folder shown goes, not the one the tile stands for.
        {"a folder tile selected", QStringLiteral("Favorites/Shops"), QStringLiteral("Inner")},
    };
    // A folder that holds anything gives one warning naming it and no question. In the second case
    // the selected tile is the subfolder Inner, yet the warning names Shops, the shown folder.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.warnings.clear();
        view->LoadFavoritesTiles(path(c.shown));
        select(c.selected);
        view->DeleteFolder1->trigger();
        EXPECT_EQ(prompter.warnings, QStringList{QStringLiteral("The folder ") + path(c.shown) +
                                                 QStringLiteral(" is not empty, so it is not "
                                                                "deleted. Delete what it holds "
                                                                "first.")});
        EXPECT_TRUE(prompter.questions.isEmpty());
    }
    EXPECT_TRUE(exists(QStringLiteral("Favorites/Full/inner.txt")));
    EXPECT_TRUE(exists(QStringLiteral("Favorites/Shops/Inner")));
    EXPECT_TRUE(prompter.errors.isEmpty());
}

TEST_F(FavoritesTest, DeleteWithoutSelectionDeletesNothingAndSaysWhy) {
    view->LoadFavoritesTiles(path(QStringLiteral("Favorites/Empty")));
    list.setSelectedIndex(-1);
    // Both actions are tried with nothing selected, and each gives the same warning.
    view->DeleteFolder1->trigger();
    view->DeleteUrl1->trigger();
    EXPECT_TRUE(exists(QStringLiteral("Favorites/Empty")));
    const QString why = QStringLiteral(
        "Nothing is selected. Select a shortcut to delete it, or any other tile to delete the "
        "folder shown.");
    EXPECT_EQ(prompter.warnings, (QStringList{why, why}));
    EXPECT_TRUE(prompter.questions.isEmpty());
}

TEST_F(FavoritesTest, AddFolder) {
    const struct {
        const char* name;
        bool confirmed;
        QString entered;
        QString present; // under Favorites afterwards
        QString absent;  // under Favorites afterwards
        bool refused;
    } cases[] = {
        {"new name", true, QStringLiteral("Travel"), QStringLiteral("Travel"), {}, false},
        {"trailing blanks trimmed", true, QStringLiteral("Music  "), QStringLiteral("Music"),
         QStringLiteral("Music  "), false},
        {"dialog left without OK",
         false,
         QStringLiteral("Skipped"),
         {},
         QStringLiteral("Skipped"),
         false},
        {"existing folder kept",
         true,
         QStringLiteral("Shops"),
         QStringLiteral("Shops/x.url"),
         {},
         false},
        {"parent missing",
         true,
         QStringLiteral("Nowhere/child"),
         {},
         QStringLiteral("Nowhere"),
         true},
    };
    // The cases run in order on one tree and one listing, and no case may reload the tiles.
    view->LoadFavoritesTiles(favorites);
    const QStringList shown = tiles();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.errors.clear();
        // Entered names are used with trailing blanks trimmed. An unconfirmed dialog creates
        // nothing, an existing folder is kept with its contents, and a missing parent gives one
        // error naming favorites + "/" + the entered text and creates nothing.
        dialogConfirmed = c.confirmed;
        enteredName = c.entered;
        view->AddFolder1->trigger();
        if (!c.present.isEmpty()) {
            EXPECT_TRUE(exists(QStringLiteral("Favorites/") + c.present));
        }
        if (!c.absent.isEmpty()) {
            EXPECT_FALSE(exists(QStringLiteral("Favorites/") + c.absent));
        }
        const QStringList expectedErrors =
            c.refused ? QStringList({QStringLiteral("Cannot create folder ") + favorites +
                                     QLatin1Char('/') + c.entered + QLatin1Char('.')})
                      : QStringList();
        EXPECT_EQ(prompter.errors, expectedErrors);
        EXPECT_EQ(tiles(), shown); // not reloaded
    }
}

// The Add Folder dialog.
class AddFolderDialogTest : public ::testing::Test {
protected:
    // Hooks replaced: the target folder is a fixed string that only appears in Label2, so it need
    // not exist, and styling and help calls are counted.
    AddFolderDialogTest() : dialog(globals, prompter) {
        dialog.targetFolder = [] { return QStringLiteral("/home/u/Favorites/News"); };
        dialog.applyStyle = [this] { ++styled; };
        dialog.showHelp = [this](const QString& page) { helpPages.append(page); };
    }

    Globals globals;
    ScriptedPrompter prompter;
    TAddFolder1 dialog;
    int styled = 0;
    QStringList helpPages;
};

TEST_F(AddFolderDialogTest, LooksAsExpected) {
    EXPECT_EQ(dialog.objectName(), QStringLiteral("TAddFolder1"));
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Add Folder"));
    EXPECT_EQ(dialog.Label1->text(), QStringLiteral("Enter Name of Folder and Click OK"));
    EXPECT_TRUE(dialog.OKBtn->isDefault());
    // The child widgets are looked up by object name, so renaming one fails here.
    for (const char* name : {"Edit1", "Label2", "OKBtn", "HelpBtn", "CloseBtn"})
        EXPECT_NE(dialog.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    EXPECT_EQ(dialog.CloseBtn->text(), QStringLiteral("Close"));
}

TEST_F(AddFolderDialogTest, ShowingPreparesTheForm) {
    // Left-over text and a cleared flag show that show() resets both.
    dialog.Edit1->setText(QStringLiteral("left over"));
    globals.CANCEL_FLG = false;
    dialog.show();
    EXPECT_TRUE(dialog.Edit1->text().isEmpty());
    EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);
    EXPECT_EQ(dialog.Label2->text(),
              QStringLiteral("Add Folder Name Entered Above to /home/u/Favorites/News"));
    // Showing sets CANCEL_FLG, so only OK clears it, and the style hook runs once per show.
    EXPECT_TRUE(globals.CANCEL_FLG);
    EXPECT_EQ(styled, 1);
}

TEST_F(AddFolderDialogTest, OkNeedsAName) {
    const struct {
        const char* name;
        QString typed;
        bool accepted;
    } cases[] = {
        {"empty", QString(), false},
        {"blanks only", QStringLiteral("   "), false},
        {"a name", QStringLiteral("Travel"), true},
        {"a name in blanks", QStringLiteral("  Travel "), true},
    };
    // show() is called per case, which empties Edit1 and sets CANCEL_FLG again. A name that is
    // empty after trimming gives one warning, keeps the dialog open and the flag set, and puts
    // focus back on Edit1.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.warnings.clear();
        dialog.show();
        dialog.Edit1->setText(c.typed);
        dialog.OKBtn->setFocus();
        dialog.OKBtn->click();
        if (c.accepted) {
            EXPECT_TRUE(prompter.warnings.isEmpty());
            EXPECT_FALSE(globals.CANCEL_FLG);
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_FALSE(dialog.isVisible());
        } else {
            EXPECT_EQ(prompter.warnings,
                      QStringList({QStringLiteral(" You Must Enter a BookMark Folder Name.")}));
            EXPECT_TRUE(globals.CANCEL_FLG);
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.focusWidget(), dialog.Edit1);
            // Hidden by hand so the next case's show() starts from a hidden dialog.
            dialog.hide();
        }
    }
}

// Close rejects the dialog and sets CANCEL_FLG even when it was cleared after showing.
TEST_F(AddFolderDialogTest, CloseSetsTheCancelFlag) {
    dialog.show();
    globals.CANCEL_FLG = false;
    dialog.CloseBtn->click();
    EXPECT_TRUE(globals.CANCEL_FLG);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(AddFolderDialogTest, HelpShowsTheHelpWindow) {
    dialog.HelpBtn->click();
    EXPECT_EQ(helpPages.size(), 1);
    // Help reports one page and leaves CANCEL_FLG false, since show() was never called.
    EXPECT_FALSE(globals.CANCEL_FLG);
}

} // namespace
