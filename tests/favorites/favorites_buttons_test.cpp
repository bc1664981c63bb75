/*
 * Drives the Import and Export favorites buttons and the Favorites view's folder actions through
 * the full main window, started over a temporary folder whose Favorites folder holds shortcut
 * files. Each test arranges files or saved tables, calls start, picks a tab and clicks. It then
 * checks the prompter's recorded questions and warnings, the tables, the files on disk and what
 * the window shows. The scripted prompter takes its answers from a queue that the test fills.
 */
#include "bookmarks/bookmarks_room.h"
#include "browsing_fixture.h"

#include "bookmarks/add_folder_dialog.h"
#include "bookmarks/add_url_dialog.h"
#include "bookmarks/favorites_view.h"
#include "email/email_tab.h"
#include "favorites/favorites_exchange.h"
#include "lists/lists_tab.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <functional>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The program started in a folder whose Favorites folder holds shortcuts.
class FavoritesButtonsTest : public BrowsingTest {
protected:
    // A minimal shortcut holding only the URL section, unlike the fuller file the exchange fixture
    // writes.
    void shortcut(const QString& relative, const QByteArray& url) {
        const QString path = favorites(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[InternetShortcut]\r\nURL=" + url + "\r\n");
    }
    void showTab(QWidget* tab) { main().TabControl1->setCurrentWidget(tab); }
    // isVisibleTo judges against the main window, so the answer does not depend on the window
    // being on screen.
    bool progressShown() { return main().ProgressBar1->isVisibleTo(&main()); }
    QString favorites(const QString& relative) const {
        return dir.filePath(QStringLiteral("Favorites/") + relative);
    }
    TileList& favoriteTiles() { return *internet().tileList(); }
    // Selects a tile by its caption; a missing caption fails the assertion and leaves the
    // selection as it was.
    void select(const QString& caption) {
        const int at = static_cast<int>(captions(favoriteTiles()).indexOf(caption));
        ASSERT_GE(at, 0) << caption.toStdString();
        favoriteTiles().setSelectedIndex(at);
    }
};

TEST_F(FavoritesButtonsTest, ImportOnTheInternetTabFillsTheBookMarksTab) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    shortcut(QStringLiteral("Top.url"), "http://top/");
    start();
    // The first show has listed the folders.
    EXPECT_EQ(main().bookmarksRoom().favoritesExchange->folderList().FINDARR_CTN, 1);
    showTab(&internet());
    main().ImpFavBtn->click();

    EXPECT_EQ(program->prompter.questions,
              QStringList{"Do You want to Add All Windows Favorites to Your Url Bookmarks ?"});
    // Importing moves the window to the BookMarks tab, where the folder appears under its
    // lower-cased name.
    EXPECT_EQ(main().TabControl1->currentWidget(), &bookmarks());
    EXPECT_EQ(main().Label1->text(), QStringLiteral("Folder and Urls Added to Bookmarks"));
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    // One record per shortcut: the one in Links and the one at the top.
    EXPECT_EQ(urls().recordCount(), 2);
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("links")));
    ASSERT_EQ(bookmarks().LISTUFLDR->count(), 2);
    EXPECT_EQ(bookmarks().LISTUFLDR->item(1)->text(), QStringLiteral(" / links"));
}

TEST_F(FavoritesButtonsTest, ImportTakesInFoldersMadeSinceTheStart) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    start();
    shortcut(QStringLiteral("Later/Fresh.url"), "http://fresh/");
    shortcut(QStringLiteral("Links/Deeper/Deep.url"), "http://deep/");
    showTab(&internet());
    main().ImpFavBtn->click();

    EXPECT_EQ(urls().countWhere(QStringLiteral("[Folder] = 'later' AND [URL] = 'http://fresh/'")),
              1);
    // A folder two levels down is stored with its parent's name in ParentFldr.
    EXPECT_EQ(urls().countWhere(QStringLiteral("[ParentFldr] = 'links' AND [Folder] = 'deeper'")),
              1);
    EXPECT_EQ(folders().countWhere(QStringLiteral("[Folder] = 'later'")), 1);
    EXPECT_EQ(urls().recordCount(), 3);
    // A count of three shows that the import rescanned: Links, Later and Links/Deeper.
    EXPECT_EQ(main().bookmarksRoom().favoritesExchange->folderList().FINDARR_CTN, 3);
}

TEST_F(FavoritesButtonsTest, ADialogLeftWithoutOkLeavesTheFavoritesFolderTiles) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    shortcut(QStringLiteral("Top.url"), "http://top/");
    start();
    showTab(&internet());
    ASSERT_EQ(captions(favoriteTiles()), (QStringList{"Links", "Top.url"}));
    const struct {
        const char* name;
        std::function<void()> open;
        std::function<void()> leave;
    } cases[] = {
        {"Add Url To...", [&] { main().TAddBtn->click(); },
         [&] { main().findChild<TADDUrl1*>()->CancelBtn->click(); }},
        {"Add Folder", [&] { main().bookmarksRoom().favorites->AddFolder1->trigger(); },
         [&] { main().findChild<TAddFolder1*>()->CloseBtn->click(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        click(favoriteTiles(), QStringLiteral("Top.url")); // an address to add
        // The leave action is queued before the dialog opens, because opening blocks in the
        // dialog's own event loop; the zero timer then fires inside that loop and closes the
        // dialog without OK.
        QTimer::singleShot(0, &main(), c.leave);
        c.open();
        EXPECT_TRUE(program->globals.CANCEL_FLG);
        // Going into Links and back checks that the view still lists the Favorites folder rather
        // than anything the dialog chose.
        click(favoriteTiles(), QStringLiteral("Links"));
        click(favoriteTiles(), QStringLiteral("Return"));
        EXPECT_EQ(captions(favoriteTiles()), (QStringList{"Links", "Top.url"}));
    }
    EXPECT_EQ(urls().recordCount(), 0) << "nothing was added";
}

TEST_F(FavoritesButtonsTest, DeleteFolderAsksAndTakesOnlyAFolderInsideTheFavoritesFolder) {
    ASSERT_TRUE(QDir().mkpath(favorites(QStringLiteral("Old"))));
    const QString elsewhere = dir.filePath(QStringLiteral("Elsewhere"));
    ASSERT_TRUE(QDir().mkpath(elsewhere + QStringLiteral("/Inner")));
    // Away is a link to a folder outside Favorites, so any folder reached through it must be
    // refused.
    ASSERT_TRUE(QFile::link(elsewhere, favorites(QStringLiteral("Away"))));
    // Its address names an empty folder outside the Favorites folder.
    shortcut(QStringLiteral("Home.url"), QFile::encodeName(elsewhere + QStringLiteral("/Inner")));
    start();
    showTab(&internet());
    const QString top = main().state().STARTPATH;
    const QString old = top + QStringLiteral("/Old");
    const QString question =
        QStringLiteral("Do You want to Delete the Favorites Folder ") + old + QStringLiteral(" ?");
    // The cases share one program and run in order, so Old must survive every case until the last,
    // where Yes removes it.
    const struct {
        const char* name;
        QStringList opened; // tiles clicked, one after another
        QString selected;
        std::deque<bool> answers;
        QStringList warnings;
        QStringList questions;
        bool oldRemoved;
    } cases[] = {
        {"the status line holds an address naming a folder",
         {"Home.url"},
         "Old",
         {true}, // the local folder is opened as its person agrees
         {"There is no folder to delete: the Favorites folder " + top +
          " itself is shown, and it stays. Open the folder to delete, then choose Delete Folder."},
         {"Open the local file " + elsewhere + "/Inner?"},
         false},
        {"a folder outside, reached through a link",
         {"Away", "Inner"},
         "Return",
         {},
         {top + "/Away/Inner is not a folder inside the Favorites folder " + top +
          " (it lies elsewhere or is reached through a link), so it is not deleted."},
         {},
         false},
        {"answered No", {"Old"}, "Return", {false}, {}, {question}, false},
        {"answered Yes", {"Old"}, "Return", {true}, {}, {question}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedPrompter& prompter = program->prompter;
        prompter.warnings.clear();
        prompter.questions.clear();
        prompter.defaultNo.clear();
        prompter.answers = c.answers;
        // Showing the top folder again makes each case start from the same tiles, whatever the
        // last case left open.
        main().bookmarksRoom().favorites->LoadFavoritesTiles(top);
        for (const QString& caption : c.opened)
            click(favoriteTiles(), caption);
        select(c.selected);
        main().bookmarksRoom().favorites->DeleteFolder1->trigger();

        EXPECT_EQ(prompter.warnings, c.warnings);
        EXPECT_EQ(prompter.questions, c.questions);
        // defaultNo lists the questions asked with No preselected, and it must hold each question
        // asked.
        EXPECT_EQ(prompter.defaultNo, c.questions) << "No is the default answer";
        EXPECT_EQ(QFileInfo::exists(old), !c.oldRemoved);
        // The linked folder's target and the Favorites folder itself must survive every case.
        EXPECT_TRUE(QFileInfo::exists(elsewhere + QStringLiteral("/Inner")));
        EXPECT_TRUE(QFileInfo::exists(top));
    }
    // After the removal, the view shows the folder that held Old, so Old is no longer among its
    // tiles.
    EXPECT_EQ(captions(favoriteTiles()), (QStringList{"Away", "Home.url"}))
        << "the folder that held the one removed is shown";
    EXPECT_EQ(main().Label1->text(), top);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

// Folder names keep the table's lower case and files get the .Url ending; exporting switches to
// the Internet tab and rescans, which finds one folder.
TEST_F(FavoritesButtonsTest, ExportOnTheBookMarksTabWritesTheTreeAndShowsIt) {
    writeFolders({{"", "links", "B"}});
    writeBookmarks({{"News", "http://news/", "", "links"}, {"Top", "http://top/"}});
    start();
    showTab(&bookmarks());
    main().ExpFavBtn->click();

    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Favorites/links/News.Url"))));
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("Favorites/Top.Url"))));
    EXPECT_EQ(main().TabControl1->currentWidget(), &internet());
    EXPECT_EQ(main().Label1->text(), QStringLiteral("Url Files added to Favorites"));
    EXPECT_TRUE(captions(*internet().tileList()).contains(QStringLiteral("links")));
    EXPECT_EQ(main().bookmarksRoom().favoritesExchange->folderList().FINDARR_CTN, 1) << "rescanned";
    EXPECT_FALSE(progressShown());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// On the Passwords tab neither button asks anything, imports Top.url or writes News.Url.
TEST_F(FavoritesButtonsTest, OnThePasswordsTabTheButtonsLeaveFavoritesAlone) {
    shortcut(QStringLiteral("Top.url"), "http://top/");
    writeBookmarks({{"News", "http://news/"}});
    start();
    showTab(&passwords());
    main().ImpFavBtn->click();
    main().ExpFavBtn->click();

    EXPECT_EQ(program->prompter.questions, QStringList());
    EXPECT_EQ(urls().recordCount(), 1);
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("Favorites/News.Url"))));
    EXPECT_EQ(main().TabControl1->currentWidget(), &passwords());
}

} // namespace

// Both answers are No, so nothing changes; two questions show that each button acts on these tabs,
// the import one first because it is clicked first.
TEST_F(FavoritesButtonsTest, OnTheListsAndEMailTabsTheButtonsExchangeFavorites) {
    start();
    const std::pair<QWidget*, const char*> tabs[] = {{main().TabItem4, "Lists"},
                                                     {main().TabItem5, "Saved EMail"}};
    for (const auto& [tab, name] : tabs) {
        program->prompter.questions.clear();
        program->prompter.answers = {false, false};
        showTab(tab);
        main().ImpFavBtn->click();
        main().ExpFavBtn->click();
        ASSERT_EQ(program->prompter.questions.size(), 2) << name;
        EXPECT_EQ(
            program->prompter.questions.first(),
            QStringLiteral("Do You want to Add All Windows Favorites to Your Url Bookmarks ?"))
            << name;
    }
}
