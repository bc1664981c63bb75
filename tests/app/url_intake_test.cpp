/*
 * Tests how addresses reach the tables: links or files dropped on the bookmark and password
 * widgets, the Add button's "Add Url To..." window, and page opening guarded by the do-not-reload
 * boxes. The fixture writes one folder, one bookmark and one password record, then starts the
 * program with page opening off and a fixed clock. After each drop the new record is current, in
 * editing state and already written to its file. An address that is already stored adds nothing.
 */
#include "bookmarks/address_intake.h"
#include "bookmarks/bookmarks_room.h"
#include "browsing_fixture.h"

#include "bookmarks/add_url_dialog.h"
#include "bookmarks/url_drop_target.h"
#include "bookmarks/url_intake.h"
#include "email/email_tab.h"
#include "lists/lists_tab.h"
#include "options/options_window.h"
#include "store/date_key.h"
#include "tiles/editing_panel.h"
#include "user_input.h"

#include <QApplication>
#include <QDropEvent>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextCursor>
#include <QTimer>
#include <QUrl>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Returned by the records' clock, so DateCreated and LastUpdated of new records can be compared
// exactly.
const QDateTime kNow(QDate(2025, 3, 5), QTime(9, 7, 3));

class UrlIntakeTest : public BrowsingTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}});
        writeBookmarks({{"Alpha", "http://a.example/"}});
        writePasswords({{"Bank", "https://bank.example/"}});
        start();
        // With page opening off, clicking a tile only selects its record; the last test turns it
        // back on.
        main().state().RUNBRWSR_FLG = false;
        main().state().records.now = [] { return kNow; };
    }
    Table& passwordTable() { return main().tables().ClientDataSet3; }
    // The records of a table file as written on disk.
    int storedCount(const char* file, const TableDefinition& definition) {
        // A separate Table opened on the user file, so the count shows what reached disk rather
        // than what the program's own table holds in memory.
        Table stored(definition);
        stored.setFileName(userFile(file));
        stored.open();
        return stored.recordCount();
    }
    // Answers the "Add Url To..." window with a place, or cancels it.
    void addWith(QRadioButton* TADDUrl1::*place) {
        // The window must already be a child of the main window. A failed ASSERT_NE returns from
        // this helper only, not from the calling test.
        TADDUrl1* window = main().findChild<TADDUrl1*>();
        ASSERT_NE(window, nullptr);
        // Queued with a zero delay so the answer runs only once events are processed during the
        // click below, which brings the window up.
        QTimer::singleShot(0, window, [window, place] {
            if (place == nullptr) {
                window->CancelBtn->click();
                return;
            }
            (window->*place)->setChecked(true);
            window->OKBtn->click();
        });
        main().TAddBtn->click();
    }
};

TEST_F(UrlIntakeTest, ADroppedLinkBecomesACurrentBookmarkNamedFromItsAddressOnce) {
    const QString url = QStringLiteral("https://www.example.org/");
    dropText(bookmarks().tileList(), url);

    // Setup wrote one bookmark, so a single drop makes two records.
    ASSERT_EQ(urls().recordCount(), 2);
    EXPECT_EQ(urls().state(), Table::State::Editing) << "the new record is the one to edit";
    const struct {
        const char* field;
        QVariant value;
    } expected[] = {
        {"LocationName", QStringLiteral("example.org")},
        {"URL", url},
        {"Description", url},
        {"URLIconLoct", QString()},
        {"Group", QStringLiteral("Internet")},
        {"Priority", QStringLiteral("05-Keep")},
        {"Search1", QStringLiteral("example.org")},
        {"Search2", QString()},
        {"ParentFldr", QString()},
        {"Folder", QString()},
        {"FolderID", 0},
        {"DateCreated", FlopDate(kNow)},
        {"LastUpdated", kNow},
    };
    for (const auto& e : expected)
        EXPECT_EQ(urls().field(QLatin1String(e.field)), e.value) << e.field;
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("example.org")) << "the panel shows it";
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("example.org")));
    EXPECT_EQ(storedCount("Urls.cds", TableDefinitions::urls()), 2) << "written at once";

    // Ends editing of the new record, which stays stored. The next two drops repeat it and Alpha's
    // address, so the count stays at two.
    urls().cancel();
    dropText(bookmarks().Edit5, url);
    dropText(bookmarks().tileList(), QStringLiteral("http://a.example/"));
    EXPECT_EQ(urls().recordCount(), 2) << "an address already kept adds nothing";
}

TEST_F(UrlIntakeTest, TheInternetTabsChosenGroupGoesIntoANewBookmark) {
    internet().CMBGROUP1->setCurrentIndex(internet().CMBGROUP1->findText(QStringLiteral("News")));
    // findText gives -1 when "News" is missing, which would leave no group chosen.
    ASSERT_GE(internet().CMBGROUP1->currentIndex(), 0);
    dropText(bookmarks().Memo1, QStringLiteral("https://news.example/"));
    EXPECT_EQ(urls().text(QStringLiteral("Group")), QStringLiteral("News"));
}

TEST_F(UrlIntakeTest, ADroppedLinkBecomesAPasswordRecordInTheTopFolder) {
    dropText(passwords().tileList(), QStringLiteral("https://www.shop.example/"));

    ASSERT_EQ(passwordTable().recordCount(), 2);
    EXPECT_EQ(passwordTable().state(), Table::State::Editing);
    const struct {
        const char* field;
        QString value;
    } expected[] = {
        {"CompanyName", QStringLiteral("shop.example Company")},
        {"URLPassName", QStringLiteral("shop.example")},
        {"URLPassLoct", QStringLiteral("https://www.shop.example/")},
        {"PassDescrp", QStringLiteral("shop.example Description")},
        {"UserID", QString()},
        {"Password", QString()},
        {"PassIconLoct", QString()},
        {"Group", QStringLiteral("Internet")},
        {"Priority", QStringLiteral("05-Keep")},
        {"ParentFolder", QString()},
        {"Folder", QString()},
    };
    for (const auto& e : expected)
        EXPECT_EQ(passwordTable().text(QLatin1String(e.field)), e.value) << e.field;
    EXPECT_FALSE(passwordTable().text(QStringLiteral("DateCreated")).isEmpty());
    EXPECT_EQ(storedCount("Passwords.cds", TableDefinitions::passwords()), 2);

    passwordTable().cancel();
    // The same address dropped on a detail box of the password panel adds no second record.
    dropText(passwords().Edit11, QStringLiteral("https://www.shop.example/"));
    EXPECT_EQ(passwordTable().recordCount(), 2);
}

TEST_F(UrlIntakeTest, EveryDropTargetFeedsItsOwnTable) {
    const struct {
        const char* name;
        QWidget* target;
        bool bookmark;
    } targets[] = {
        {"TileList2", bookmarks().tileList(), true},  {"Panel2", bookmarks().Panel2, true},
        {"Edit4", bookmarks().Edit4, true},           {"Edit5", bookmarks().Edit5, true},
        {"Memo1", bookmarks().Memo1, true},           {"Edit19", main().TabItem5->Edit19, true},
        {"TileList3", passwords().tileList(), false}, {"Panel3", passwords().Panel3, false},
        {"Edit9", passwords().Edit9, false},          {"Edit11", passwords().Edit11, false},
        {"Edit12", passwords().Edit12, false},        {"Memo2", passwords().Memo2, false},
    };
    // Each target gets its own address, target1 to target12, so no drop is a repeat. The flag says
    // which table grows by one while the other stays as it was.
    int n = 0;
    for (const auto& t : targets) {
        const int bookmarksBefore = urls().recordCount();
        const int passwordsBefore = passwordTable().recordCount();
        dropText(t.target, QStringLiteral("https://target%1.example/").arg(++n));
        EXPECT_EQ(urls().recordCount(), bookmarksBefore + (t.bookmark ? 1 : 0)) << t.name;
        EXPECT_EQ(passwordTable().recordCount(), passwordsBefore + (t.bookmark ? 0 : 1)) << t.name;
    }
    // Edit5 is a drop target too, yet Edit4 shows the new record's name derived from its address.
    EXPECT_TRUE(bookmarks().Edit4->text().startsWith(QStringLiteral("target")))
        << "the box shows the new record, not the dropped text inserted";
}

TEST_F(UrlIntakeTest, TextMovedWithinACommentBoxIsAnOrdinaryEdit) {
    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    QPlainTextEdit* memo = bookmarks().Memo1;
    memo->setPlainText(QStringLiteral("kept"));
    memo->moveCursor(QTextCursor::End);
    // The drag starts in the box itself, as a selection dragged with the mouse.
    for (UrlDropTarget* target : main().findChildren<UrlDropTarget*>())
        target->dragSource = [memo](const QDropEvent&) { return memo; };
    QMimeData moved;
    // Several lines that a link drop could otherwise turn into several bookmarks.
    moved.setText(QStringLiteral("\nfirst line\nsecond line"));
    const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
    QWidget* area = memo->viewport();
    const QPoint end = memo->cursorRect().center();
    // Enter, move and drop arrive in the order of a real drag, all at the end of the text so the
    // insertion follows "kept".
    QDragEnterEvent enter(end, offered, &moved, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    QDragMoveEvent move(end, offered, &moved, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &move);
    // The drop carries only CopyAction, although the drag offered a move as well.
    QDropEvent drop(end, Qt::CopyAction, &moved, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
    QCoreApplication::processEvents();

    EXPECT_EQ(urls().recordCount(), 1) << "no bookmark per line";
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("kept\nfirst line\nsecond line"));
    EXPECT_EQ(urls().text(QStringLiteral("URLMemo")), memo->toPlainText())
        << "the comment changed as if typed";

    // The same box still takes a link dragged from a browser.
    for (UrlDropTarget* target : main().findChildren<UrlDropTarget*>())
        target->dragSource = [](const QDropEvent&) { return nullptr; };
    dropText(area, QStringLiteral("https://dropped.example/"));
    EXPECT_EQ(urls().recordCount(), 2);
}

TEST_F(UrlIntakeTest, FilesFromAFileManagerBecomeBookmarksOfTheirPaths) {
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/notes.html")),
                   QUrl::fromLocalFile(QStringLiteral("/home/ann/My Page.htm"))});
    dropOn(bookmarks().tileList(), files);
    // Two file addresses added to the one bookmark from setup.
    EXPECT_EQ(urls().recordCount(), 3);
    for (const char* path : {"/home/ann/notes.html", "/home/ann/My Page.htm"})
        EXPECT_TRUE(urls().locate(QStringLiteral("URL"), QString::fromUtf8(path))) << path;
    // The last file added is current, and its name is the whole path because a local file has no
    // host.
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("/home/ann/My Page.htm"));
}

TEST_F(UrlIntakeTest, AnEmptyDropIsStoredAsAnErrorNameAndAnOverlongAddressIsCut) {
    // Even an empty drop adds a record, named with the error text and with an empty URL.
    dropText(bookmarks().tileList(), QString());
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("ERROR Adding URL"));
    EXPECT_EQ(urls().text(QStringLiteral("URL")), QString());
    urls().cancel();

    const QString longUrl =
        QStringLiteral("https://long.example/") + QString(5000, QLatin1Char('x'));
    dropText(bookmarks().tileList(), longUrl);
    // The URL keeps only its first 4096 characters; this one is 21 + 5000 characters long.
    EXPECT_EQ(urls().text(QStringLiteral("URL")), longUrl.left(4096));
    // Alpha, the error record kept after cancel, and the long address.
    EXPECT_EQ(urls().recordCount(), 3);
    // Cutting the address reports nothing to the user.
    EXPECT_TRUE(program->prompter.errors.isEmpty())
        << program->prompter.errors.join('\n').toStdString();
}

TEST_F(UrlIntakeTest, TenThousandAddressesAtOnceAreStoredOnceEachAndWrittenOnce) {
    QByteArray list;
    for (int i = 0; i < 10000; ++i)
        list += "https://site" + QByteArray::number(i % 9000) + ".example/\r\n";
    // Alpha's address, already stored, brings the drop to 10,001 lines. The label counts 9,000
    // added and 1,001 already stored, which includes the repeats within the drop.
    list += "http://a.example/\r\n";
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), list);
    dropOn(bookmarks().tileList(), data);

    EXPECT_EQ(urls().recordCount(), 1 + 9000) << "repeats and the stored address add nothing";
    // The file holds every new record after the batch.
    EXPECT_EQ(storedCount("Urls.cds", TableDefinitions::urls()), 9001);
    EXPECT_EQ(urls().state(), Table::State::Editing);
    EXPECT_EQ(urls().text(QStringLiteral("URL")), QStringLiteral("https://site8999.example/"))
        << "the last record added is current";
    // The progress bar and the override cursor must both be cleared once the batch ends.
    EXPECT_FALSE(main().ProgressBar1->isVisible());
    EXPECT_EQ(main().Label1->text(),
              QStringLiteral("Added 9,000 of 10,001 dropped addresses, 1,001 already stored"));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
}

TEST_F(UrlIntakeTest, ADropInGroupModeShowsTheFolderTilesAndKeepsTheMode) {
    // In group mode INDEX stays "G", and after the drop the tile list shows the folder tiles from
    // setup rather than bookmarks.
    choose(*bookmarks().browser, QStringLiteral("Sort by Group"));
    dropText(bookmarks().tileList(), QStringLiteral("https://grouped.example/"));
    EXPECT_EQ(bookmarks().browser->INDEX, QStringLiteral("G"));
    EXPECT_EQ(captions(*bookmarks().tileList()), QStringList{QStringLiteral("Travel")});
    EXPECT_EQ(urls().text(QStringLiteral("URL")), QStringLiteral("https://grouped.example/"));
}

TEST_F(UrlIntakeTest, TheAddButtonPutsTheCurrentAddressWhereTheUserChooses) {
    main().TabControl1->setCurrentWidget(&bookmarks());
    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    // Clicking a tile sets the current address that the Add window works with.
    ASSERT_EQ(main().state().CURWIN_URL, QStringLiteral("http://a.example/"));

    addWith(&TADDUrl1::RDBOOKMRK);
    // The bookmark choice with an address that is already kept adds nothing.
    EXPECT_EQ(urls().recordCount(), 1) << "the bookmark exists already";

    addWith(nullptr);
    // Cancel sets CANCEL_FLG in the globals and adds no password record.
    EXPECT_TRUE(main().globals().CANCEL_FLG);
    EXPECT_EQ(passwordTable().recordCount(), 1);

    addWith(&TADDUrl1::RDPASSWORD);
    ASSERT_EQ(passwordTable().recordCount(), 2);
    EXPECT_EQ(passwordTable().text(QStringLiteral("URLPassLoct")),
              QStringLiteral("http://a.example/"));

    // "Lists" adds a page to the list the Lists tab shows.
    ListsTab& lists = *main().TabItem4;
    // Adds and saves a new list so the Lists tab shows "New List 1", which receives the page.
    lists.TLAddBtn->click();
    lists.TLSaveBtn->click();
    addWith(&TADDUrl1::RDLIST);
    Table& members = main().tables().ClientDataSet5;
    ASSERT_EQ(members.countWhere(QStringLiteral("[ListName] = 'New List 1'")), 1);
    ASSERT_TRUE(members.locate(QStringLiteral("URLLocation"), QStringLiteral("http://a.example/")));
    // The page's name is the host of its address.
    EXPECT_EQ(members.text(QStringLiteral("URLName")), QStringLiteral("a.example"));
    EXPECT_EQ(lists.memberAddresses(), QStringList{QStringLiteral("http://a.example/")});
    // The window keeps its last radio choice for the next time it is shown.
    EXPECT_TRUE(main().findChild<TADDUrl1*>()->RDLIST->isChecked()) << "the choice stays";
}

TEST_F(UrlIntakeTest, APageOpenedOnceIsNotOpenedAgainUntilItsBoxIsEmptied) {
    // Page opening back on, so each open is recorded in pages.opened.
    main().state().RUNBRWSR_FLG = true;
    TSetOptn1* options = main().findChild<TSetOptn1*>();
    ASSERT_NE(options, nullptr);
    ASSERT_EQ(options->noReloadBoxes.size(), 12);

    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    // The second click opens nothing, because the first click put the address into box 0.
    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("http://a.example/")});
    EXPECT_EQ(options->noReloadBoxes[0]->text(), QStringLiteral("http://a.example/"));
    EXPECT_EQ(main().Label1->text(), QStringLiteral("http://a.example/"));

    // Emptying the box lets the same page open again, and that open refills box 0.
    options->noReloadBoxes[0]->clear();
    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    EXPECT_EQ(program->pages.opened.size(), 2);

    // Once all twelve hold addresses, every page opens every time.
    for (int i = 0; i < 11; ++i)
        main().RunBrowser(QStringLiteral("https://p%1.example/").arg(i));
    // With box 0 full again, p0 to p10 fill boxes 1 to 11.
    EXPECT_EQ(options->noReloadBoxes[11]->text(), QStringLiteral("https://p10.example/"));
    main().RunBrowser(QStringLiteral("https://late.example/"));
    main().RunBrowser(QStringLiteral("https://late.example/"));
    // No box is free to record the address, so it opens both times.
    EXPECT_EQ(program->pages.opened.count(QStringLiteral("https://late.example/")), 2);
}

} // namespace
