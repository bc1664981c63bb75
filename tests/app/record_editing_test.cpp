/*
 * Drives the bookmarks and passwords tabs through their buttons, boxes and folder choosers, then
 * reads the tables to see what Save, Undo, Add, Delete and the icon and password buttons stored.
 * The later tests wrap either tab in a Panel so the same parameterized tests run on both. They
 * check that a plain rename and Save keeps the record's folder, group and priority in several
 * situations: after the folder chooser is refilled, when no box offers the stored value, after a
 * folder is opened, and after the view mode changes. Fixtures write the folders and records first,
 * then call start(), then clear RUNBRWSR_FLG.
 */
#include "browsing_fixture.h"
#include "passwords/passwords_room.h"
#include "user_input.h"

#include "passwords/password_files.h"
#include "store/password_scrambler.h"

#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class RecordEditingTest : public BrowsingTest {
protected:
    // Alpha sits at the top level with group News. Beta sits in the folder Travel with group
    // Games. Mail gets a different third value from Travel, and the Save test checks that
    // bookmarks never offer it.
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}, {"", "Mail", "E"}});
        writeBookmarks({{"Alpha", "http://a.example/", "", "", "News", "02-Need to Delete"},
                        {"Beta", "http://b.example/", "", "Travel", "Games", "07-Valuable"}});
        start();
        main().state().RUNBRWSR_FLG = false;
    }
    // Clicks a tile by its caption; folder tiles such as Travel are clicked the same way, which
    // opens the folder.
    void select(const char* caption) { click(*bookmarks().tileList(), QLatin1String(caption)); }
    RecordEditor& editor() { return *bookmarks().editor; }
};

TEST_F(RecordEditingTest, EditSaveAndUndoGoThroughTheBoundPanel) {
    select("Alpha");
    EXPECT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://a.example/"));
    EXPECT_EQ(bookmarks().CMBGROUP->currentText(), QStringLiteral("News"));

    // Typing into the name box alone moves the table into Editing; Undo must then drop the edit
    // and refill the box from the stored record.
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
    // Save also fills Label47, so a blank label after a successful Save would show the panel was
    // not refreshed.
    EXPECT_FALSE(bookmarks().Label47->text().isEmpty());

    // Next at the last record stays where it is. Back returns to Alpha and makes its URL the
    // current window URL.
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
    // The group, priority and folder entry are set before Save, so each stored field shows which
    // control Save read it from.
    bookmarks().CMBGROUP->setCurrentText(QStringLiteral("Travel"));
    bookmarks().CMBPRIORTY->setCurrentText(QStringLiteral("09-Very Valuable"));
    // Chooser entries are the parent name, " / " and the folder name; Travel has no parent, so its
    // entry is " / Travel".
    const auto travel =
        bookmarks().LISTUFLDR->findItems(QStringLiteral(" / Travel"), Qt::MatchExactly);
    ASSERT_EQ(travel.size(), 1);
    bookmarks().LISTUFLDR->setCurrentItem(travel.first());
    bookmarks().TUSaveBtn->click();

    EXPECT_EQ(urls().text(QStringLiteral("Group")), QStringLiteral("Travel"));
    EXPECT_EQ(urls().text(QStringLiteral("Priority")), QStringLiteral("09-Very Valuable"));
    EXPECT_EQ(urls().text(QStringLiteral("ParentFldr")), QString());
    EXPECT_EQ(urls().text(QStringLiteral("Folder")), QStringLiteral("Travel"));
    // Moves the folders table onto Travel so that its ID field can be compared with the FolderID
    // the bookmark stored.
    folders().locate(QStringLiteral("Folder"), QStringLiteral("Travel"));
    EXPECT_EQ(urls().field(QStringLiteral("FolderID")), folders().field(QStringLiteral("ID")));
    EXPECT_EQ(urls().text(QStringLiteral("URLIconLoct")), main().globals().ICONURL_FILE);
    EXPECT_EQ(bookmarks().LISTUFLDR->findItems(QStringLiteral(" / Mail"), Qt::MatchExactly).size(),
              0)
        << "an e-mail folder is not offered to bookmarks";
}

TEST_F(RecordEditingTest, WithoutSelectionsOrWithSkipSetTheRecordKeepsItsFields) {
    // Opening Travel first makes Beta's tile reachable.
    select("Travel");
    select("Beta");
    // Every choice is cleared: index -1 in both boxes, and no current row or selection in the
    // chooser. Save must then keep Games and Travel while still taking the typed search word.
    bookmarks().CMBGROUP->setCurrentIndex(-1);
    bookmarks().CMBPRIORTY->setCurrentIndex(-1);
    bookmarks().LISTUFLDR->setCurrentRow(-1);
    // A current item can still be selected, and chosenEntry needs both, so both are cleared.
    bookmarks().LISTUFLDR->clearSelection();
    type(bookmarks().Edit7, QStringLiteral("word"));
    bookmarks().TUSaveBtn->click();
    EXPECT_EQ(urls().text(QStringLiteral("Group")), QStringLiteral("Games"));
    EXPECT_EQ(urls().text(QStringLiteral("Folder")), QStringLiteral("Travel"));
    EXPECT_EQ(urls().text(QStringLiteral("Search1")), QStringLiteral("word"));
    EXPECT_FALSE(urls().isNull(QStringLiteral("LastUpdated")));

    urls().locate(QStringLiteral("LocationName"), QStringLiteral("Alpha"));
    // With SKIP_FLG set, a post made straight through the table leaves LastUpdated null and the
    // icon path empty, unlike a Save through the panel above. Alpha never went through a panel
    // Save in this test, so its LastUpdated starts null.
    main().state().records.SKIP_FLG = true;
    urls().edit();
    urls().setField(QStringLiteral("Description"), QStringLiteral("bulk"));
    urls().post();
    // Cleared at once so that no later step sees the flag still set.
    main().state().records.SKIP_FLG = false;
    EXPECT_TRUE(urls().isNull(QStringLiteral("LastUpdated")));
    EXPECT_TRUE(urls().text(QStringLiteral("URLIconLoct")).isEmpty());
}

TEST_F(RecordEditingTest, AddThenUndoLeavesTheTableAsItWas) {
    const QDateTime now(QDate(2024, 6, 1), QTime(8, 5, 9));
    // A fixed clock makes DateCreated predictable. The expected 20240601859 is the date 20240601
    // followed by the hour 8, minute 5 and second 9 of that clock, without padding.
    main().state().records.now = [now] { return now; };
    bookmarks().TUAddBtn->click();
    EXPECT_EQ(urls().state(), Table::State::Inserting);
    EXPECT_EQ(urls().text(QStringLiteral("Group")), main().state().records.SETCURGROUP);
    EXPECT_EQ(urls().text(QStringLiteral("Priority")), main().state().records.SETCURPRIORITY);
    EXPECT_EQ(urls().text(QStringLiteral("DateCreated")), QStringLiteral("20240601859"));
    bookmarks().TUUndoBtn->click();
    // Undo after Add drops the new record, so the count returns to the two written in SetUp.
    EXPECT_EQ(urls().recordCount(), 2);
}

TEST_F(RecordEditingTest, DeleteAsksAndInGroupModeReturnsToFolders) {
    // Sorting by group and opening News puts the browser in group mode before Alpha is chosen.
    choose(*bookmarks().browser, QStringLiteral("Sort by Group"));
    click(*bookmarks().tileList(), QStringLiteral("News"));
    select("Alpha");
    // Only one answer is queued: the first question gets no, and the second press asks again and,
    // with nothing left in the queue, deletes.
    program->prompter.answers = {false};
    bookmarks().TUDelBtn->click();
    EXPECT_EQ(urls().recordCount(), 2);
    // A declined delete leaves the record and keeps group mode, INDEX G.
    EXPECT_EQ(bookmarks().browser->INDEX, QStringLiteral("G")) << "No changes nothing";

    bookmarks().TUDelBtn->click();
    EXPECT_EQ(program->prompter.questions, (QStringList{"Do You want to Delete URL: Alpha?",
                                                        "Do You want to Delete URL: Alpha?"}));
    EXPECT_EQ(urls().recordCount(), 1);
    EXPECT_FALSE(urls().locate(QStringLiteral("URL"), QStringLiteral("http://a.example/")));
    // After the delete the browser is back in folder mode, INDEX F, listing only Travel.
    EXPECT_EQ(bookmarks().browser->INDEX, QStringLiteral("F"));
    EXPECT_EQ(captions(*bookmarks().tileList()), (QStringList{"Travel"}));
}

TEST_F(RecordEditingTest, IconChoiceAndCancelOnASecondTry) {
    select("Alpha");
    // The queued path carries spaces on both sides; the stored icon path must come back trimmed.
    program->prompter.files = {QStringLiteral("  /pictures/alpha.png  ")};
    bookmarks().TUIconBtn->click();
    ASSERT_EQ(program->prompter.fileDialogs.size(), 1);
    EXPECT_EQ(program->prompter.fileDialogs[0].title, QStringLiteral("Select Icon or Picture"));
    // The filter is pairs of description and pattern joined by bars; group 1 selects the first
    // pair, All Pictures.
    EXPECT_EQ(program->prompter.fileDialogs[0].group, 1) << "every picture";
    EXPECT_TRUE(program->prompter.fileDialogs[0].filter.startsWith(
        QStringLiteral("All Pictures|*.png;*.bmp;*.ico;*.icns;*.jpg;")));
    EXPECT_TRUE(program->prompter.fileDialogs[0].filter.contains(
        QStringLiteral("|Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture Files|")));
    EXPECT_EQ(urls().state(), Table::State::Editing);
    EXPECT_EQ(urls().text(QStringLiteral("URLIconLoct")), QStringLiteral("/pictures/alpha.png"));

    // The queue of files is now empty, so this dialog returns nothing and is treated as cancelled.
    bookmarks().TUIconBtn->click(); // cancelled: the picture chosen first stays
    EXPECT_EQ(urls().text(QStringLiteral("URLIconLoct")), QStringLiteral("/pictures/alpha.png"));
    bookmarks().TUSaveBtn->click();
    EXPECT_EQ(urls().state(), Table::State::Browsing);
    bookmarks().TUIconBtn->click(); // cancelled while browsing: nothing to edit or store
    EXPECT_EQ(urls().state(), Table::State::Browsing);
    bookmarks().browser->returnToFolders();
    const TileList& tiles = *bookmarks().tileList();
    // Asserted first so the icon checks below read Alpha's tile and not a folder tile.
    ASSERT_EQ(tiles.tile(1).caption, QStringLiteral("Alpha"));
    EXPECT_EQ(tiles.tile(1).iconFile, QStringLiteral("/pictures/alpha.png"));
    EXPECT_EQ(tiles.tile(1).fallbackIconFile, main().globals().ICONURL_FILE)
        << "a picture that cannot be shown falls back to the default web-page picture";

    // The passwords tab offers the same first filter group, but its All Pictures list does not end
    // with the icns pattern.
    passwords().TPAddBtn->click();
    program->prompter.files = {QStringLiteral("/p.bmp")};
    passwords().TPIconBtn->click();
    EXPECT_EQ(program->prompter.fileDialogs.last().group, 1);
    EXPECT_FALSE(program->prompter.fileDialogs.last().filter.endsWith(QStringLiteral(";*.icns")));
}

TEST_F(RecordEditingTest, ThePriorityBoxFollowsTheUrlBoxAndOffersNoneForAnUnknownPriority) {
    select("Alpha");
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
    // Fields are set through the table while editing, without touching the panel. Priority Urgent
    // is not offered by the box, so the box shows no entry, and the URL box must show the new URL.
    urls().edit();
    urls().setField(QStringLiteral("Priority"), QStringLiteral("Urgent"));
    urls().setField(QStringLiteral("URL"), QStringLiteral("http://a2.example/"));
    EXPECT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://a2.example/"));
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentIndex(), -1)
        << "no entry chosen, so Save keeps the priority the box does not offer";
    // Drops the table edit so that Next moves from a clean Browsing state.
    urls().cancel();

    // Another bookmark made current refills the URL box: the box follows it.
    bookmarks().TUNextBtn->click();
    ASSERT_EQ(bookmarks().Edit5->text(), QStringLiteral("http://b.example/"));
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("07-Valuable"));
    bookmarks().TUBackBtn->click();
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
}

TEST_F(RecordEditingTest, APasswordIsStoredFromThePasswordBoxScrambled) {
    // Restarts the program with one password record; the record tab fixture's data is thrown away.
    program.reset();
    writePasswords({{"Bank", "https://bank.example/"}});
    start();
    Table& table = main().tables().ClientDataSet3;
    click(*passwords().tileList(), QStringLiteral("Bank"));
    passwords().TPPassBtn->click();
    passwords().Edit14->setText(QStringLiteral("s3cret!"));
    passwords().TPSaveBtn->click();
    // The stored text must differ from what was typed and must unscramble back to it.
    EXPECT_EQ(passwordScrambler().UnConvertPassword(table.text(QStringLiteral("Password"))),
              QStringLiteral("s3cret!"));
    EXPECT_NE(table.text(QStringLiteral("Password")), QStringLiteral("s3cret!"));

    passwords().TPPassBtn->click();
    passwords().Edit14->clear();
    // The first chooser row files the record at the top level: Folder empty and FolderID 0.
    passwords().LISTPASFLDR->setCurrentRow(0);
    passwords().TPSaveBtn->click();
    EXPECT_TRUE(table.text(QStringLiteral("Password")).isEmpty());
    EXPECT_TRUE(table.text(QStringLiteral("Folder")).isEmpty());
    EXPECT_EQ(table.field(QStringLiteral("FolderID")).toLongLong(), 0);

    // The box is refilled only when another record becomes current.
    passwords().Edit14->setText(QStringLiteral("typed"));
    // With only one record, next cannot move, so the same record stays current and the typed text
    // stays in the box.
    table.first();
    table.next();
    table.first();
    EXPECT_EQ(passwords().Edit14->text(), QStringLiteral("typed"))
        << "the same record stays current";
    // A new record is a different current record, so the box is refilled, here with nothing;
    // cancel then drops it.
    table.append();
    EXPECT_EQ(passwords().Edit14->text(), QString()) << "a new record has another number";
    table.cancel();
}

// --- what the boxes of the panel offer to the next Save ---

// One record tab's panel, as the user works it.
struct Panel {
    // Handles to one tab's controls and table, filled by ChoiceFixture::panel.
    TileList* tiles;
    QLineEdit* name;
    QToolButton* add;
    QToolButton* save;
    QComboBox* group;
    QComboBox* priority;
    QListWidget* chooser;
    Table* table;
    RecordBrowser* browser;
    // The two tabs store the name and parent folder under different field names: LocationName and
    // ParentFldr for bookmarks, URLPassName and ParentFolder for passwords.
    QString nameField;
    QString parentField;
};

// Bookmarks and password records in the folder Work (first in address order)
// and at the top level, so
// a stale choice shows as a record that moves or changes on Save.
class ChoiceFixture : public BrowsingTest {
protected:
    // On each tab, the first record is filed in Work. Known uses a group and priority the boxes
    // offer. Odd uses Gone and Urgent, which no box offers. Spare exists to be deleted, and the
    // News.url shortcut is what the Favorites import reads.
    void SetUp() override {
        writeFolders({{"", "Work", "C"}, {"", "Spare", "C"}});
        writeBookmarks({{"Report", "http://a.example/report", "", "Work", "News", "07-Valuable"},
                        {"Known", "http://known.example/", "", "", "News", "02-Need to Delete"},
                        {"Odd", "http://odd.example/", "", "", "Gone", "Urgent"}});
        writePasswords({{"Payroll", "https://a.example/payroll", "", "Work", "News", "07-Valuable"},
                        {"Known", "https://known.example/", "", "", "News", "02-Need to Delete"},
                        {"Odd", "https://odd.example/", "", "", "Gone", "Urgent"}});
        const QString shortcut = dir.filePath(QStringLiteral("Favorites/Links/News.url"));
        QDir().mkpath(QFileInfo(shortcut).path());
        QFile file(shortcut);
        // If the shortcut cannot be written, only the Favorites import case fails, at its count
        // check.
        if (file.open(QIODevice::WriteOnly))
            file.write("[InternetShortcut]\r\nURL=http://news.example/\r\n");
        file.close();
        start();
        main().state().RUNBRWSR_FLG = false;
    }
    // Fills a Panel from the passwords tab when asked, otherwise from the bookmarks tab.
    Panel panel(bool onPasswords) {
        if (onPasswords) {
            PasswordsTab& tab = passwords();
            return {tab.tileList(),
                    tab.Edit10,
                    tab.TPAddBtn,
                    tab.TPSaveBtn,
                    tab.CMBGROUP2,
                    tab.CMBPRIORTY2,
                    tab.LISTPASFLDR,
                    &main().tables().ClientDataSet3,
                    tab.browser,
                    QStringLiteral("URLPassName"),
                    QStringLiteral("ParentFolder")};
        }
        BookmarksTab& tab = bookmarks();
        return {tab.tileList(),
                tab.Edit4,
                tab.TUAddBtn,
                tab.TUSaveBtn,
                tab.CMBGROUP,
                tab.CMBPRIORTY,
                tab.LISTUFLDR,
                &urls(),
                tab.browser,
                QStringLiteral("LocationName"),
                QStringLiteral("ParentFldr")};
    }
    // Gives "parent|folder", for example "|Work" for Work at the top level and "|" for a record
    // with no folder.
    static QString folderOf(const Panel& p) {
        return p.table->text(p.parentField) + QLatin1Char('|') + p.table->text("Folder");
    }
    // The chooser's entry that the next Save takes, "" when none is chosen.
    static QString chosenEntry(const Panel& p) {
        const QListWidgetItem* item = p.chooser->currentItem();
        // A current item that is not selected does not count, matching what Save takes.
        return item != nullptr && item->isSelected() ? item->text() : QString();
    }
    // The chooser's entry of the current record's own folder.
    static QString entryOfCurrent(const Panel& p) {
        const QString folder = p.table->text("Folder");
        // For example, an empty parent and the folder Work give " / Work"; a record with no folder
        // gives ".".
        return folder.isEmpty() ? QStringLiteral(".")
                                : p.table->text(p.parentField) + QStringLiteral(" / ") + folder;
    }
    // Renames the current record in its name box and saves it.
    static void renameAndSave(const Panel& p) {
        // A failed ASSERT here ends only this helper. The caller keeps running, but the failure is
        // already recorded.
        type(p.name, p.table->text(p.nameField) + QStringLiteral(" renamed"));
        p.save->click();
        ASSERT_EQ(p.table->state(), Table::State::Browsing);
    }
};

// What refills the folder choosers while a record is shown.
enum class Refill { SignOn, FolderSaved, FolderDeleted, FavoritesImported, PasswordsImported };

struct RefillCase {
    bool onPasswords;
    Refill refill;
};
// Google Test uses this to print each parameter. The names are indexed by Refill's value, so they
// must stay in the enum's order.
void PrintTo(const RefillCase& c, std::ostream* os) {
    const char* names[] = {"sign-on", "a folder saved", "a folder deleted", "a Favorites import",
                           "a password import"};
    *os << (c.onPasswords ? "Passwords" : "BookMarks") << " after "
        << names[static_cast<int>(c.refill)];
}

class RefilledChooserTest : public ChoiceFixture,
                            public ::testing::WithParamInterface<RefillCase> {};

TEST_P(RefilledChooserTest, ShowsTheCurrentRecordsFolderSoSaveKeepsIt) {
    const Panel p = panel(GetParam().onPasswords);
    // Work's record comes first in address order, so it is current after sign-on; every case
    // starts from a record inside a folder.
    ASSERT_EQ(p.table->text("Folder"), QStringLiteral("Work"))
        << "the first record in address order is current after sign-on";
    switch (GetParam().refill) {
    case Refill::SignOn:
        break;
    case Refill::FolderSaved:
        // Adding and saving Garden on the Internet tab changes the folders, which refills the
        // choosers.
        internet().TIAddBtn->click();
        internet().CMBEdit1->setEditText(QStringLiteral("Garden"));
        internet().TISaveBtn->click();
        ASSERT_TRUE(folders().locate(QStringLiteral("Folder"), QStringLiteral("Garden")));
        break;
    case Refill::FolderDeleted: {
        // Spare is chosen by its entry " / Spare" and deleted, which leaves Work in place.
        const auto spare =
            internet().LISTPTFLDR->findItems(QStringLiteral(" / Spare"), Qt::MatchExactly);
        ASSERT_EQ(spare.size(), 1);
        internet().LISTPTFLDR->setCurrentItem(spare.first());
        internet().TIDelBtn->click();
        ASSERT_FALSE(folders().locate(QStringLiteral("Folder"), QStringLiteral("Spare")));
        break;
    }
    case Refill::FavoritesImported:
        main().TabControl1->setCurrentWidget(&internet());
        main().ImpFavBtn->click();
        ASSERT_EQ(urls().countWhere(QStringLiteral("[URL] = 'http://news.example/'")), 1);
        break;
    case Refill::PasswordsImported: {
        const QString csv = dir.filePath(QStringLiteral("shop.csv"));
        QFile file(csv);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // A header row and one login row; the import must add exactly one record named Shop.
        file.write("name,url,username,password,note\nShop,https://shop.example/,me,pw,\n");
        file.close();
        main().passwordsRoom().passwordFiles->importFile(csv);
        ASSERT_EQ(p.table->countWhere(QStringLiteral("[URLPassName] = 'Shop'")), 1);
        break;
    }
    }
    // After any refill the chooser must again select the current record's own entry, " / Work".
    // Otherwise Save would take a different folder.
    EXPECT_EQ(chosenEntry(p), entryOfCurrent(p));
    const QString before = folderOf(p);
    renameAndSave(p);
    EXPECT_EQ(folderOf(p), before) << "Save moved the record";
    // The rename must also go through without any error prompt.
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

// The Favorites import refills only the bookmarks tab and the password import only the passwords
// tab, so each tab gets four cases.
INSTANTIATE_TEST_SUITE_P(Refills, RefilledChooserTest,
                         ::testing::Values(RefillCase{false, Refill::SignOn},
                                           RefillCase{false, Refill::FolderSaved},
                                           RefillCase{false, Refill::FolderDeleted},
                                           RefillCase{false, Refill::FavoritesImported},
                                           RefillCase{true, Refill::SignOn},
                                           RefillCase{true, Refill::FolderSaved},
                                           RefillCase{true, Refill::FolderDeleted},
                                           RefillCase{true, Refill::PasswordsImported}));

class KeptChoiceTest : public ChoiceFixture, public ::testing::WithParamInterface<bool> {};

// Names each instance after its tab instead of 0 or 1.
std::string tabName(const ::testing::TestParamInfo<bool>& tab) {
    return tab.param ? "Passwords" : "BookMarks";
}

TEST_P(KeptChoiceTest, AGroupOrPriorityNoBoxOffersIsKeptOnSave) {
    const Panel p = panel(GetParam());
    // Known sets both boxes to offered values first, so the -1 seen for Odd shows the boxes were
    // cleared and not left over from Known.
    click(*p.tiles, QStringLiteral("Known"));
    ASSERT_EQ(p.group->currentText(), QStringLiteral("News"));
    ASSERT_EQ(p.priority->currentText(), QStringLiteral("02-Need to Delete"));
    click(*p.tiles, QStringLiteral("Odd"));
    EXPECT_EQ(p.group->currentIndex(), -1) << "no box offers the group Gone";
    EXPECT_EQ(p.priority->currentIndex(), -1) << "nor the priority Urgent";
    renameAndSave(p);
    EXPECT_EQ(p.table->text("Group"), QStringLiteral("Gone"));
    EXPECT_EQ(p.table->text("Priority"), QStringLiteral("Urgent"));

    // A group and a priority chosen in the boxes are what Save writes.
    p.group->setCurrentText(QStringLiteral("News"));
    // setCurrentText does not emit activated, which Qt sends only for user picks, so the test
    // emits it as a pick in the box would.
    emit p.group->activated(p.group->currentIndex());
    p.priority->setCurrentText(QStringLiteral("05-Keep"));
    emit p.priority->activated(p.priority->currentIndex());
    p.save->click();
    EXPECT_EQ(p.table->text("Group"), QStringLiteral("News"));
    EXPECT_EQ(p.table->text("Priority"), QStringLiteral("05-Keep"));
}

TEST_P(KeptChoiceTest, OpeningAFolderKeepsTheRecordAndANewOneGoesIntoTheFolderShown) {
    const Panel p = panel(GetParam());
    // Odd, at the top level, is made current before Work is opened.
    click(*p.tiles, QStringLiteral("Odd"));
    click(*p.tiles, QStringLiteral("Work"));
    EXPECT_EQ(p.table->text(p.nameField), QStringLiteral("Odd"));
    EXPECT_EQ(chosenEntry(p), QStringLiteral(".")) << "the chooser shows the record's folder";

    p.add->click();
    // A new record starts in the folder being shown, Work, not in the folder of the record shown
    // before.
    EXPECT_EQ(chosenEntry(p), QStringLiteral(" / Work"));
    type(p.name, QStringLiteral("Fresh"));
    p.save->click();
    ASSERT_EQ(p.table->text(p.nameField), QStringLiteral("Fresh"));
    EXPECT_EQ(folderOf(p), QStringLiteral("|Work"));

    // Return goes back to the top level, so the next new record is stored with no folder, giving
    // "|".
    click(*p.tiles, QStringLiteral("Return"));
    p.add->click();
    type(p.name, QStringLiteral("Loose"));
    p.save->click();
    EXPECT_EQ(folderOf(p), QStringLiteral("|")) << "at the top level";
}

INSTANTIATE_TEST_SUITE_P(Tabs, KeptChoiceTest, ::testing::Bool(), tabName);

// A view mode chosen while a record is shown.
struct ModeCase {
    bool onPasswords;
    const char* entry;
};
// Prints the tab and the quoted view-mode entry for each instance.
void PrintTo(const ModeCase& c, std::ostream* os) {
    *os << (c.onPasswords ? "Passwords" : "BookMarks") << " \"" << c.entry << '"';
}

class SortModeTest : public ChoiceFixture, public ::testing::WithParamInterface<ModeCase> {};

TEST_P(SortModeTest, KeepsTheRecordThePanelShows) {
    const Panel p = panel(GetParam().onPasswords);
    click(*p.tiles, QStringLiteral("Odd"));
    ASSERT_EQ(p.table->text(p.nameField), QStringLiteral("Odd"));
    // Odd is at the top level with group Gone, so a mode that made another record current would
    // show up as a changed name, chooser entry or group.
    choose(*p.browser, QString::fromUtf8(GetParam().entry));
    EXPECT_EQ(p.table->text(p.nameField), QStringLiteral("Odd"));
    EXPECT_EQ(p.name->text(), QStringLiteral("Odd"));
    EXPECT_EQ(chosenEntry(p), QStringLiteral("."));
    renameAndSave(p);
    EXPECT_EQ(p.table->text(p.nameField), QStringLiteral("Odd renamed"));
    EXPECT_EQ(p.table->text("Group"), QStringLiteral("Gone"));
}

// The passwords tab is tried only with the modes listed for it here.
INSTANTIATE_TEST_SUITE_P(
    Modes, SortModeTest,
    ::testing::Values(ModeCase{false, "Sort by Name"}, ModeCase{false, "Sort by Group"},
                      ModeCase{false, "Sort by Priority"}, ModeCase{false, "Sort by Search Word 1"},
                      ModeCase{false, "Sort by Search Word 2"},
                      ModeCase{false, "Sort by Date Added"}, ModeCase{false, "Return to Folders"},
                      ModeCase{true, "Sort by Name"}, ModeCase{true, "Sort by Search Word 1"},
                      ModeCase{true, "Sort by Date Added"}, ModeCase{true, "Return to Folders"}));

} // namespace
