#include "browsing_fixture.h"

#include "store/password_scrambler.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Types into a bound box as the user does: the text changes and the box
// reports an edit.
void type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
}

class RecordEditingTest : public BrowsingTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}, {"", "Mail", "E"}});
        writeBookmarks({{"Alpha", "http://a.example/", "", "", "News", "02-Need to Delete"},
                        {"Beta", "http://b.example/", "", "Travel", "Games", "07-Valuable"}});
        start();
        main().state().RUNBRWSR_FLG = false;
    }
    void select(const char* caption) { click(*bookmarks().tileList(), QLatin1String(caption)); }
    RecordEditor& editor() { return *bookmarks().editor; }
};

TEST_F(RecordEditingTest, EditSaveAndUndoGoThroughTheBoundPanel) {
    select("Alpha");
    EXPECT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://a.example/"));
    EXPECT_EQ(bookmarks().CMBGROUP->currentText(), QStringLiteral("News"));

    type(bookmarks().Edit4, QStringLiteral("Alpha renamed"));
    EXPECT_EQ(urls().state(), Table::State::Editing) << "typing starts an edit";
    bookmarks().TUUndoBtn->click();
    EXPECT_EQ(urls().state(), Table::State::Browsing);
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Alpha")) << "the panel shows the record";

    type(bookmarks().Edit6, QStringLiteral("About alpha"));
    bookmarks().Memo1->setPlainText(QStringLiteral("a comment"));
    bookmarks().TUSaveBtn->click();
    EXPECT_EQ(urls().state(), Table::State::Browsing);
    EXPECT_EQ(urls().text(QStringLiteral("Description")), QStringLiteral("About alpha"));
    EXPECT_EQ(urls().text(QStringLiteral("URLMemo")), QStringLiteral("a comment"));
    EXPECT_FALSE(urls().isNull(QStringLiteral("LastUpdated")));
    EXPECT_FALSE(bookmarks().Label47->text().isEmpty());

    bookmarks().TUNextBtn->click();
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Beta"));
    bookmarks().TUNextBtn->click();
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Beta")) << "Next stops at the end";
    bookmarks().TUBackBtn->click();
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Alpha"));
    EXPECT_EQ(main().state().CURWIN_URL, QStringLiteral("http://a.example/"));
}

TEST_F(RecordEditingTest, SaveTakesTheChoicesOfTheBoxesAndTheFolderChooser) {
    select("Alpha");
    bookmarks().TUEditBtn->click();
    bookmarks().CMBGROUP->setCurrentText(QStringLiteral("Travel"));
    bookmarks().CMBPRIORTY->setCurrentText(QStringLiteral("09-Very Valuable"));
    const auto travel =
        bookmarks().LISTUFLDR->findItems(QStringLiteral(" / Travel"), Qt::MatchExactly);
    ASSERT_EQ(travel.size(), 1);
    bookmarks().LISTUFLDR->setCurrentItem(travel.first());
    bookmarks().TUSaveBtn->click();

    EXPECT_EQ(urls().text(QStringLiteral("Group")), QStringLiteral("Travel"));
    EXPECT_EQ(urls().text(QStringLiteral("Priority")), QStringLiteral("09-Very Valuable"));
    EXPECT_EQ(urls().text(QStringLiteral("ParentFldr")), QString());
    EXPECT_EQ(urls().text(QStringLiteral("Folder")), QStringLiteral("Travel"));
    folders().locate(QStringLiteral("Folder"), QStringLiteral("Travel"));
    EXPECT_EQ(urls().field(QStringLiteral("FolderID")), folders().field(QStringLiteral("ID")));
    EXPECT_EQ(urls().text(QStringLiteral("URLIconLoct")), main().globals().ICONURL_FILE);
    EXPECT_EQ(bookmarks().LISTUFLDR->findItems(QStringLiteral(" / Mail"), Qt::MatchExactly).size(),
              0)
        << "an e-mail folder is not offered to bookmarks";
}

TEST_F(RecordEditingTest, WithoutSelectionsOrWithSkipSetTheRecordKeepsItsFields) {
    select("Travel");
    select("Beta");
    bookmarks().CMBGROUP->setCurrentIndex(-1);
    bookmarks().CMBPRIORTY->setCurrentIndex(-1);
    bookmarks().LISTUFLDR->setCurrentRow(-1);
    bookmarks().LISTUFLDR->clearSelection();
    type(bookmarks().Edit7, QStringLiteral("word"));
    bookmarks().TUSaveBtn->click();
    EXPECT_EQ(urls().text(QStringLiteral("Group")), QStringLiteral("Games"));
    EXPECT_EQ(urls().text(QStringLiteral("Folder")), QStringLiteral("Travel"));
    EXPECT_EQ(urls().text(QStringLiteral("Search1")), QStringLiteral("word"));
    EXPECT_FALSE(urls().isNull(QStringLiteral("LastUpdated")));

    urls().locate(QStringLiteral("LocationName"), QStringLiteral("Alpha"));
    main().state().records.SKIP_FLG = true;
    urls().edit();
    urls().setField(QStringLiteral("Description"), QStringLiteral("bulk"));
    urls().post();
    main().state().records.SKIP_FLG = false;
    EXPECT_TRUE(urls().isNull(QStringLiteral("LastUpdated")));
    EXPECT_TRUE(urls().text(QStringLiteral("URLIconLoct")).isEmpty());
}

TEST_F(RecordEditingTest, AddThenUndoLeavesTheTableAsItWas) {
    bookmarks().TUAddBtn->click();
    EXPECT_EQ(urls().state(), Table::State::Inserting);
    EXPECT_EQ(urls().text(QStringLiteral("Group")), main().state().records.SETCURGROUP);
    EXPECT_EQ(urls().text(QStringLiteral("Priority")), main().state().records.SETCURPRIORITY);
    EXPECT_TRUE(urls().text(QStringLiteral("DateCreated")).isEmpty());
    bookmarks().TUUndoBtn->click();
    EXPECT_EQ(urls().recordCount(), 2);
}

TEST_F(RecordEditingTest, DeleteAsksAndInGroupModeReturnsToFolders) {
    choose(*bookmarks().browser, QStringLiteral("Sort by Group"));
    click(*bookmarks().tileList(), QStringLiteral("News"));
    select("Alpha");
    program->prompter.answers = {false};
    bookmarks().TUDelBtn->click();
    EXPECT_EQ(urls().recordCount(), 2);
    EXPECT_EQ(bookmarks().browser->INDEX, QStringLiteral("G")) << "No changes nothing";

    bookmarks().TUDelBtn->click();
    EXPECT_EQ(program->prompter.questions, (QStringList{"Do You want to Delete URL: Alpha?",
                                                        "Do You want to Delete URL: Alpha?"}));
    EXPECT_EQ(urls().recordCount(), 1);
    EXPECT_FALSE(urls().locate(QStringLiteral("URL"), QStringLiteral("http://a.example/")));
    EXPECT_EQ(bookmarks().browser->INDEX, QStringLiteral("F"));
    EXPECT_EQ(captions(*bookmarks().tileList()), (QStringList{"Travel"}));
}

TEST_F(RecordEditingTest, IconChoiceAndCancelOnASecondTry) {
    select("Alpha");
    program->prompter.files = {QStringLiteral("  /pictures/alpha.png  ")};
    bookmarks().TUIconBtn->click();
    ASSERT_EQ(program->prompter.fileDialogs.size(), 1);
    EXPECT_EQ(program->prompter.fileDialogs[0].title, QStringLiteral("Select Icon or Picture"));
    EXPECT_EQ(program->prompter.fileDialogs[0].group, 2);
    EXPECT_TRUE(program->prompter.fileDialogs[0].filter.startsWith(
        QStringLiteral("Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture Files|")));
    EXPECT_EQ(urls().state(), Table::State::Editing);
    EXPECT_EQ(urls().text(QStringLiteral("URLIconLoct")), QStringLiteral("/pictures/alpha.png"));

    bookmarks().TUIconBtn->click(); // cancelled
    EXPECT_TRUE(urls().text(QStringLiteral("URLIconLoct")).isEmpty());
    main().state().records.SKIP_FLG = true; // store the empty icon as it is
    bookmarks().TUSaveBtn->click();
    main().state().records.SKIP_FLG = false;
    bookmarks().browser->returnToFolders();
    const TileList& tiles = *bookmarks().tileList();
    ASSERT_EQ(tiles.tile(1).caption, QStringLiteral("Alpha"));
    EXPECT_TRUE(tiles.tile(1).iconFile.isEmpty());
    EXPECT_EQ(tiles.tile(1).fallbackIconFile, main().globals().ICONURL_FILE)
        << "a record without a picture shows the default web-page picture";

    passwords().TPAddBtn->click();
    program->prompter.files = {QStringLiteral("/p.bmp")};
    passwords().TPIconBtn->click();
    EXPECT_EQ(program->prompter.fileDialogs.last().group, 1);
    EXPECT_FALSE(program->prompter.fileDialogs.last().filter.endsWith(QStringLiteral(";*.icns")));
}

TEST_F(RecordEditingTest, ThePriorityBoxFollowsTheUrlBoxOnlyToKnownPriorities) {
    select("Alpha");
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
    urls().edit();
    urls().setField(QStringLiteral("Priority"), QStringLiteral("Urgent"));
    urls().setField(QStringLiteral("URL"), QStringLiteral("http://a2.example/"));
    EXPECT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://a2.example/"));
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
    urls().cancel();

    // Another bookmark made current refills the URL box: the box follows it.
    bookmarks().TUNextBtn->click();
    ASSERT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://b.example/"));
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("07-Valuable"));
    bookmarks().TUBackBtn->click();
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
}

TEST_F(RecordEditingTest, APasswordIsStoredFromThePasswordBoxScrambled) {
    program.reset();
    writePasswords({{"Bank", "https://bank.example/"}});
    start();
    Table& table = main().tables().ClientDataSet3;
    click(*passwords().tileList(), QStringLiteral("Bank"));
    passwords().TPPassBtn->click();
    passwords().Edit14->setText(QStringLiteral("s3cret!"));
    passwords().TPSaveBtn->click();
    EXPECT_EQ(passwordScrambler().UnConvertPassword(table.text(QStringLiteral("Password"))),
              QStringLiteral("s3cret!"));
    EXPECT_NE(table.text(QStringLiteral("Password")), QStringLiteral("s3cret!"));

    passwords().TPPassBtn->click();
    passwords().Edit14->clear();
    passwords().LISTPASFLDR->setCurrentRow(0);
    passwords().TPSaveBtn->click();
    EXPECT_TRUE(table.text(QStringLiteral("Password")).isEmpty());
    EXPECT_TRUE(table.text(QStringLiteral("Folder")).isEmpty());
    EXPECT_EQ(table.field(QStringLiteral("FolderID")).toLongLong(), 0);

    // The box is refilled only when another record becomes current.
    passwords().Edit14->setText(QStringLiteral("typed"));
    table.first();
    table.next();
    table.first();
    EXPECT_EQ(passwords().Edit14->text(), QStringLiteral("typed"))
        << "the same record stays current";
    table.append();
    EXPECT_EQ(passwords().Edit14->text(), QString()) << "a new record has another number";
    table.cancel();
}

} // namespace
