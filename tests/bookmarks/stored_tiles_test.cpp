// What is stored into a bookmark (by Save, by the page fetched with Source,
// by a picture chosen in the link window) shows on its tile at once, with no
// need to leave the folder and open it again.
#include "room_run.h"
#include "test_http_server.h"
#include "user_input.h"

#include "analysis/link_extract_window.h"
#include "analysis/page_analysis_panel.h"
#include "analysis/page_source_capture.h"
#include "store/table_definitions.h"
#include "tiles/record_browser.h"
#include "tiles/tile_list.h"

#include <QBuffer>
#include <QImage>
#include <QPushButton>

#include <functional>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Fixture for the file's tests. Each test writes its tables, starts the program, acts through the
// panel's buttons, then reads the tiles shown.
class StoredTilesTest : public RoomTest {
protected:
    void writeRecords() {
        // One top-level folder of kind B, holding the third bookmark. The other two bookmarks sit
        // at the top level, both in group News.
        writeFolders({{"", "Top", "B"}});
        writeBookmarks({{"Alpha", "http://a.example/", "", "", "News"},
                        {"Beta", "http://b.example/", "", "", "News"},
                        {"In top", "http://top.example/", "", "Top", "Games"}});
    }
    TileList& list() { return *bookmarks().tileList(); }
    // Lets the step that follows a stored record run, as the event loop does
    // once the click has been handled.
    void afterClick() { QCoreApplication::processEvents(); }
    // Returns the first tile with this caption, or nullptr when none has it. The pointer points
    // into the list, so it is read before anything reloads the tiles.
    const Tile* tileCaptioned(const QString& caption) {
        for (int i = 0; i < list().count(); ++i)
            if (list().tile(i).caption == caption)
                return &list().tile(i);
        return nullptr;
    }
};

TEST_F(StoredTilesTest, SaveShowsTheRecordAsStoredInTheViewShown) {
    struct Case {
        const char* what;
        // act drives the panel the way a user would; shown lists the captions expected once the
        // save has gone through.
        std::function<void()> act;
        QStringList shown;
    };
    const Case cases[] = {
        {"a new bookmark takes its place after the others of the folder",
         [&] {
             bookmarks().TUAddBtn->click();
             type(bookmarks().Edit4, QStringLiteral("Gamma"));
             type(bookmarks().Edit5, QStringLiteral("http://c.example/"));
             bookmarks().TUSaveBtn->click();
         },
         {"Top", "Alpha", "Beta", "Gamma"}},
        {"a renamed bookmark shows its new name",
         [&] {
             click(list(), QStringLiteral("Alpha"));
             type(bookmarks().Edit4, QStringLiteral("Alpha renamed"));
             bookmarks().TUSaveBtn->click();
         },
         {"Top", "Alpha renamed", "Beta"}},
        {"a bookmark renamed inside its group stays in the group's view",
         [&] {
             // In group view the bookmarks of a group are opened by clicking its group tile, and
             // they follow a Return tile.
             choose(*bookmarks().browser, QStringLiteral("Sort by Group"));
             click(list(), QStringLiteral("News"));
             click(list(), QStringLiteral("Beta"));
             type(bookmarks().Edit4, QStringLiteral("Beta renamed"));
             bookmarks().TUSaveBtn->click();
         },
         {"Return", "Alpha", "Beta renamed"}},
        {"a bookmark given a new address in the name order",
         [&] {
             choose(*bookmarks().browser, QStringLiteral("Sort by Name"));
             click(list(), QStringLiteral("Beta"));
             type(bookmarks().Edit4, QStringLiteral("Aardvark"));
             type(bookmarks().Edit5, QStringLiteral("http://aardvark.example/"));
             bookmarks().TUSaveBtn->click();
         },
         {"Aardvark", "Alpha", "In top"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from freshly written tables and a newly started program, and
        // program.reset() ends it, so no edit carries into the next case.
        writeRecords();
        start();
        // With this flag cleared, clicking a bookmark tile does not open its page (see the tile
        // browsing tests).
        state().RUNBRWSR_FLG = false;
        c.act();
        afterClick();
        // The table must be back in browsing state, which shows the save completed rather than
        // leaving the record in edit.
        EXPECT_EQ(urls().state(), Table::State::Browsing);
        EXPECT_EQ(captions(list()), c.shown);
        program.reset();
    }
}

TEST_F(StoredTilesTest, ANewBookmarkIsShownOnThePageItsOrderPutsItOn) {
    QList<QVariantMap> rows;
    // Thirty bookmarks fill more than the first page of tiles, so the new one has to land on a
    // later page.
    for (int i = 1; i <= 30; ++i)
        rows.append({{"LocationName", QStringLiteral("Page %1").arg(i)},
                     {"URL", QStringLiteral("http://%1.example/").arg(i)},
                     {"DateCreated", QStringLiteral("20240101000")}});
    writeTable("Urls.cds", TableDefinitions::urls(), rows);
    start();
    ASSERT_EQ(list().page(), 0);
    bookmarks().TUAddBtn->click();
    type(bookmarks().Edit4, QStringLiteral("Page 31"));
    type(bookmarks().Edit5, QStringLiteral("http://31.example/"));
    bookmarks().TUSaveBtn->click();
    afterClick();
    // After the thirty others, on the last page.
    ASSERT_EQ(list().count(), 31);
    const int last = 30;
    EXPECT_EQ(list().tile(last).caption, QStringLiteral("Page 31"));
    // The page shown is the tile index divided by the tiles per page. The next check shows this
    // gives a page past the first, so a page holds at most 30 tiles.
    EXPECT_EQ(list().page(), last / list().tilesPerPage());
    EXPECT_GT(list().page(), 0);
    // The bookmark saved stays the one the panel shows.
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Page 31"));
}

TEST_F(StoredTilesTest, APictureChosenWithIconShowsOnItsTileOnceSaved) {
    writeRecords();
    start();
    state().RUNBRWSR_FLG = false;
    click(list(), QStringLiteral("Beta"));
    // The prompter answers the next file dialog with this path, so the icon button receives a
    // picture without a dialog being shown.
    program->prompter.files = {QStringLiteral("/home/ann/Pictures/beta.png")};
    bookmarks().TUIconBtn->click();
    bookmarks().TUSaveBtn->click();
    afterClick();
    const Tile* beta = tileCaptioned(QStringLiteral("Beta"));
    ASSERT_NE(beta, nullptr);
    // The tile carries the chosen file path as it was given.
    EXPECT_EQ(beta->iconFile, QStringLiteral("/home/ann/Pictures/beta.png"));
}

TEST_F(StoredTilesTest, TheNameOfAFetchedPageShowsOnItsTile) {
    TestHttpServer server;
    server.page("/tools.html", "<html><head><title>Garden Tools</title></head>tools</html>");
    const QString address = server.url("/tools.html");
    // A bookmark named by its address takes the page's title as its name.
    const QByteArray name = address.toUtf8();
    writeBookmarks({{name.constData(), name.constData()}, {"Beta", "http://b.example/"}});
    start();
    state().RUNBRWSR_FLG = false;
    click(list(), address);
    PageSourceCapture& capture = *bookmarksRoom().sourceCapture;
    bookmarks().topBarRole().source.clicked();
    // The capture runs in the background, so the test waits until it stops before reading the
    // stored name.
    ASSERT_TRUE(waitUntil([&] { return !capture.running(); }));
    afterClick();
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("Garden Tools"));
    EXPECT_EQ(captions(list()), (QStringList{"Garden Tools", "Beta"}));
}

TEST_F(StoredTilesTest, APictureSelectedInTheLinkWindowShowsOnItsTile) {
    TestHttpServer server;
    // The picture is a 4x4 red PNG built in memory and served by the local server, so the link
    // window can download it.
    QImage picture(QSize(4, 4), QImage::Format_ARGB32);
    picture.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    server.on("/pics/red.png", {200, "image/png", bytes, {}, {}});
    const QString link = server.url(QStringLiteral("/pics/red.png"));
    writeRecords();
    start();
    state().RUNBRWSR_FLG = false;
    click(list(), QStringLiteral("Alpha"));
    // Alpha's icon before the pick, so the test can show the tile's icon changed.
    const QString before = tileCaptioned(QStringLiteral("Alpha"))->iconFile;

    // The analysis panel is given source holding one image link; the picture button opens the link
    // window listing the links in that source.
    bookmarks().Panel5->showSource(QStringLiteral("<img src=\"%1\">").arg(link));
    bookmarks().Panel5->TUPictBtn->click();
    THtmlExt1& window = *bookmarksRoom().linkExtract;
    const QList<QListWidgetItem*> found = window.ListBox3->findItems(link, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    // The item is made current and the click signal is sent by hand, as a mouse click would do;
    // the click starts a download of the picture.
    window.ListBox3->setCurrentItem(found.front());
    emit window.ListBox3->itemClicked(found.front());
    // The select button is pressed only after the download has finished and its events have run.
    ASSERT_TRUE(waitUntil([&] { return !program->fetcher.busy(); }));
    QCoreApplication::processEvents();
    window.SelectBtn->click();
    afterClick();

    const QString stored = urls().text(QStringLiteral("URLIconLoct"));
    ASSERT_FALSE(stored.isEmpty());
    ASSERT_NE(stored, before);
    const Tile* alpha = tileCaptioned(QStringLiteral("Alpha"));
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(alpha->iconFile, stored);
}

} // namespace
