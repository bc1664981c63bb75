/*
 * Tests the options window as a whole, with the fixture's program in a temporary folder and the
 * Samples user signed on. The tests cover the window's placement and tabs, the options that OK
 * stores, and the options that act at once but survive Cancel unstored. They also cover the Backup
 * tab, where OK runs a utility, the choice of a style, fields stored as null or empty, the
 * defaults shown for group, priority and tile colours, and a change of user while the window is
 * open. Each test drives the widgets as a user would, then checks the program state against
 * storedRecord, which reads Options.cds apart from the program. restart closes the main window and
 * builds the program again on the same folder, so only what reached the file survives it.
 */
#include "options/backup_page.h"
#include "options/colour_button.h"
#include "options_fixture.h"
#include "store/standard_values.h"
#include "store/table_openers.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Clicks an entry of a list as the mouse does.
void clickEntry(QListWidget& list, int row) {
    // The item is scrolled into view first; otherwise the centre of its rectangle could lie
    // outside the viewport and the press would miss it.
    list.scrollToItem(list.item(row));
    const QPointF at = list.visualItemRect(list.item(row)).center();
    const QPointF global = list.viewport()->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Item views take mouse input on their viewport, so both events go there; the press and then a
    // release with no button held make one full click.
    QCoreApplication::sendEvent(list.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(list.viewport(), &release);
}

int rowOf(const QListWidget& list, const QString& text) {
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->text() == text)
            return row;
    return -1;
}

class OptionsWindowTest : public OptionsTest {
protected:
    // A style file in the program's Styles folder.
    void writeStyle(const QString& name, const QByteArray& sheet) {
        // The Styles folder lies under the program folder; the file is closed when the QFile goes
        // out of scope.
        QFile file(dir.filePath(QStringLiteral("Styles/") + name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(sheet);
    }
    // Stores the options once as they are.
    void confirmOnce() {
        // Writes a first record, so that later tests can compare the file against a known starting
        // point.
        openOptions().OKBtn->click();
        ASSERT_TRUE(storedRecord().exists);
    }
};

TEST_F(OptionsWindowTest, OpensOnGeneralWithItsTabsInOrderBesideTheMainWindow) {
    TSetOptn1& window = options();
    // The window was already created and placed by the sign-on, before the Options button is ever
    // clicked.
    EXPECT_EQ(window.pos(), QPoint(600, 200)) << "500 right of and 100 below the main window";
    EXPECT_TRUE(program->globals.OPTIONS_FLG);
    openOptions();
    QStringList captions;
    for (int i = 0; i < window.TabControl1->count(); ++i)
        captions.append(window.TabControl1->tabText(i));
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Styles"), QStringLiteral("General"),
                                     QStringLiteral("Internet"), QStringLiteral("Intranet"),
                                     QStringLiteral("Backup")}));
    EXPECT_EQ(window.TabControl1->tabPosition(), QTabWidget::South);
    EXPECT_EQ(window.ListBox1->count(), 36);
    // Only "Styles", "General", "Internet", "Intranet" and "Backup" are expected as tab captions,
    // and the grid box is hidden.
    EXPECT_FALSE(window.CHKHORZGRID->isVisibleTo(&window));

    showTab(QStringLiteral("Internet"));
    // The Internet tab is left current and the window cancelled; reopening must show General, so
    // the last tab is not remembered.
    window.CancelBtn->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(program->globals.OPTIONS_FLG);
    openOptions();
    EXPECT_EQ(window.TabControl1->tabText(window.TabControl1->currentIndex()),
              QStringLiteral("General"));

    // Help raises FRMOPTNS_FLG and sets the help page for the options.
    window.HelpBtn->click();
    EXPECT_TRUE(program->globals.FRMOPTNS_FLG);
    EXPECT_EQ(state().HELP_FILE, QStringLiteral("set_linkvale_options.htm"));
}

TEST_F(OptionsWindowTest, EveryOptionIsStoredAtOkAndSurvivesRestartsAndASecondOk) {
    EXPECT_FALSE(storedRecord().exists) << "a new user has no options record";
    TSetOptn1& window = openOptions();
    // The last group offered is chosen, so that the stored group can be told apart from the
    // default.
    const QString group = window.CMBGROUP->itemText(window.CMBGROUP->count() - 1);
    window.Edit12->setText(QStringLiteral("http://start.example/"));
    // A list name that does not exist is still stored exactly as typed.
    window.Edit13->setText(QStringLiteral("No Such List"));
    window.Edit14->setText(QStringLiteral("/icons/url.png"));
    window.Edit15->setText(QStringLiteral("/icons/password.png"));
    window.Edit16->setText(QStringLiteral("/icons/list.png"));
    window.Edit17->setText(QStringLiteral("/icons/received.png"));
    window.Edit18->setText(QStringLiteral("/icons/sent.png"));
    window.CHKRUNURL->setChecked(false);
    window.CHKRUNLIST->setChecked(true);
    window.CHKDSPQCKTIPS->setChecked(false);
    choose(*window.CMBGROUP, group);
    choose(*window.CMBPRIORITY, QStringLiteral("09-Very Valuable"));
    // The alpha of 0x80 must survive storage, so colours are compared as full 32-bit rgba values.
    window.ColorPanel1->setColour(QColor::fromRgba(0x80204060));
    window.ColorPanel2->setColour(QColor::fromRgba(0xFF112233));
    window.SpinBox1->setValue(40);
    window.Edit1->setText(QStringLiteral("me@example.com"));
    window.CHKSTOPURL->setChecked(true);
    window.Edit19->setText(QStringLiteral("Desk"));
    window.OKBtn->click();
    EXPECT_FALSE(window.isVisible());
    // OK applies the sender address and the list schedule to the globals at once.
    EXPECT_EQ(program->globals.FROM_EMAIL, QStringLiteral("me@example.com"));
    EXPECT_TRUE(program->globals.RUNLIST_FLG) << "the schedule follows its switch at once";

    // Checks every stored field in the file; SCOPED_TRACE labels each failure with the moment it
    // was checked.
    const auto expectStored = [&](const char* when) {
        SCOPED_TRACE(when);
        const StoredRecord stored = storedRecord();
        ASSERT_TRUE(stored.exists);
        const OptionsRecord& r = stored.record;
        EXPECT_EQ(r.startUrl, QStringLiteral("http://start.example/"));
        EXPECT_EQ(r.startList, QStringLiteral("No Such List"));
        EXPECT_EQ(r.urlIcon, QStringLiteral("/icons/url.png"));
        EXPECT_EQ(r.passwordIcon, QStringLiteral("/icons/password.png"));
        EXPECT_EQ(r.listIcon, QStringLiteral("/icons/list.png"));
        EXPECT_EQ(r.receivedEmailIcon, QStringLiteral("/icons/received.png"));
        EXPECT_EQ(r.sentEmailIcon, QStringLiteral("/icons/sent.png"));
        EXPECT_EQ(r.runBrowser, false);
        EXPECT_EQ(r.runLists, true);
        EXPECT_EQ(r.showQuickTips, false);
        EXPECT_EQ(r.defaultGroup, group);
        EXPECT_EQ(r.defaultPriority, QStringLiteral("09-Very Valuable"));
        EXPECT_EQ(r.tileColor, 0x80204060u);
        EXPECT_EQ(r.tileTextColor, 0xFF112233u);
        EXPECT_EQ(r.sourceSearchStart, 40);
        EXPECT_EQ(r.networkUserName, QStringLiteral("Desk"));
        // No style was chosen, so the program's own Air.Style is stored.
        EXPECT_EQ(r.styleLocation, QStringLiteral("Air.Style"));
        EXPECT_EQ(stored.fromEmailAddress, QStringLiteral("me@example.com"));
        EXPECT_TRUE(stored.stopUrls);
    };
    // In the file as soon as OK returns, not only once the program ends.
    expectStored("after OK");
    // The window placement fields stay null until the program closes.
    EXPECT_TRUE(storedRecord().windowFieldsNull);

    restart();
    // After the restart, each stored option is loaded into the running state and globals.
    EXPECT_EQ(state().records.SETCURGROUP, group);
    EXPECT_EQ(state().records.SETCURPRIORITY, QStringLiteral("09-Very Valuable"));
    EXPECT_FALSE(state().RUNBRWSR_FLG);
    EXPECT_FALSE(state().DSPQCKTPS_FLG);
    EXPECT_EQ(state().FOLDERTILE_CLR, 0x80204060u);
    EXPECT_EQ(state().DETAILTILE_CLR, 0xFF112233u);
    EXPECT_EQ(state().IPUSER_NAME, QStringLiteral("Desk"));
    EXPECT_EQ(program->globals.ICONURL_FILE, QStringLiteral("/icons/url.png"));
    EXPECT_TRUE(program->globals.RUNLIST_FLG);
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("http://start.example/")});
    // The close done by restart wrote the window placement into the record.
    EXPECT_FALSE(storedRecord().windowFieldsNull) << "the placement is stored at close";

    // The window shows what is stored, the search start as chosen rather
    // than where the sign-on set the running one back to.
    TSetOptn1& again = openOptions();
    EXPECT_EQ(again.Edit12->text(), QStringLiteral("http://start.example/"));
    EXPECT_EQ(again.Edit17->text(), QStringLiteral("/icons/received.png"));
    EXPECT_EQ(again.Edit1->text(), QStringLiteral("me@example.com"));
    EXPECT_EQ(again.Edit19->text(), QStringLiteral("Desk"));
    EXPECT_TRUE(again.CHKSTOPURL->isChecked());
    EXPECT_TRUE(again.CHKRUNLIST->isChecked());
    EXPECT_FALSE(again.CHKRUNURL->isChecked());
    EXPECT_EQ(again.ColorPanel1->colour().rgba(), 0x80204060u);
    EXPECT_EQ(again.ColorPanel2->colour().rgba(), 0xFF112233u);
    EXPECT_EQ(again.SpinBox1->value(), 40);
    // The box shows the stored 40 while the running search start stays at 1, as the sign-on set
    // it.
    EXPECT_EQ(state().HTM_SRCHSTRT, 1) << "showing the window sets no search start";
    // A second OK with nothing changed must write the same values again, and a further restart
    // must read them back unchanged.
    again.OKBtn->click();
    expectStored("after a second OK");
    restart();
    expectStored("after a second restart");
}

TEST_F(OptionsWindowTest, ImmediateSettingsActAtOnceSurviveCancelAndAreStoredOnlyByOk) {
    // The style file must exist before the window opens, so that the style list offers it.
    writeStyle(QStringLiteral("Dark.style"), "QToolTip { color: #fafafa; }");
    confirmOnce();
    const StoredRecord before = storedRecord();
    TSetOptn1& window = openOptions();
    const QString group = window.CMBGROUP->itemText(window.CMBGROUP->count() - 1);
    // Guards that choosing the last group is a real change from the current one.
    ASSERT_NE(state().records.SETCURGROUP, group);
    choose(*window.CMBGROUP, group);
    const QString priority = window.CMBPRIORITY->itemText(1);
    choose(*window.CMBPRIORITY, priority);
    window.ColorPanel1->setColour(QColor::fromRgba(0xFF0000FF));
    window.ColorPanel2->setColour(QColor::fromRgba(0x40FFFF00));
    window.SpinBox1->setValue(300);
    showTab(QStringLiteral("Styles"));
    clickEntry(*window.ListBox1, rowOf(*window.ListBox1, QStringLiteral("Dark.style")));
    // All these changes happen before Cancel, so the checks below show that each already acted.
    window.CancelBtn->click();

    EXPECT_EQ(state().records.SETCURGROUP, group);
    EXPECT_EQ(state().records.SETCURPRIORITY, priority);
    EXPECT_EQ(state().FOLDERTILE_CLR, 0xFF0000FFu);
    EXPECT_EQ(state().DETAILTILE_CLR, 0x40FFFF00u);
    EXPECT_EQ(state().HTM_SRCHSTRT, 300);
    // The clicked style is worn at once; the application's style sheet contains its colour.
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#fafafa")));
    const StoredRecord afterCancel = storedRecord();
    // The file keeps the values stored by confirmOnce, and it still names Air.Style although
    // Dark.style is worn.
    EXPECT_EQ(afterCancel.record.defaultGroup, before.record.defaultGroup);
    EXPECT_EQ(afterCancel.record.defaultPriority, before.record.defaultPriority);
    EXPECT_EQ(afterCancel.record.tileColor, before.record.tileColor);
    EXPECT_EQ(afterCancel.record.sourceSearchStart, before.record.sourceSearchStart);
    EXPECT_EQ(afterCancel.record.styleLocation, QStringLiteral("Air.Style"));

    // OK on another tab stores them, the style the program wears among them.
    openOptions().OKBtn->click();
    // OK stores the values in force, even though they were set in the earlier, cancelled session.
    const StoredRecord afterOk = storedRecord();
    EXPECT_EQ(afterOk.record.defaultGroup, group);
    EXPECT_EQ(afterOk.record.defaultPriority, priority);
    EXPECT_EQ(afterOk.record.tileColor, 0xFF0000FFu);
    EXPECT_EQ(afterOk.record.tileTextColor, 0x40FFFF00u);
    EXPECT_EQ(afterOk.record.sourceSearchStart, 300);
    EXPECT_EQ(afterOk.record.styleLocation, QStringLiteral("Dark.style"));
}

TEST_F(OptionsWindowTest, OkOnTheBackupTabRunsTheUtilityAndNeitherStoresNorCloses) {
    TSetOptn1& window = openOptions();
    window.Edit12->setText(QStringLiteral("http://typed.example/"));
    showTab(QStringLiteral("Backup"));
    // The page starts on clearing the bookmarks, which asks first; No keeps them.
    program->prompter.answers = {false, false};
    window.OKBtn->click();
    window.OKBtn->click();
    // Two questions were asked, and the second asks before removing all bookmarks; neither click
    // stores the options or closes the window.
    EXPECT_EQ(program->prompter.questions.size(), 2);
    EXPECT_TRUE(program->prompter.questions.value(1).startsWith(
        QStringLiteral("Are you sure you want to remove all Bookmarks for User - ")));
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(storedRecord().exists);
    EXPECT_TRUE(program->globals.OPTIONS_FLG);
}

// A backup and a restore run from the window end with their summary in a box
// and its first line in the main window's status line, the hourglass gone.
TEST_F(OptionsWindowTest, BackupAndRestoreLeaveTheirSummaryInTheStatusLine) {
    // The temporary folder serves as both the backup destination and the restore source.
    QTemporaryDir folder;
    TSetOptn1& window = openOptions();
    showTab(QStringLiteral("Backup"));
    struct Case {
        QRadioButton* utility;
        const char* says;
    };
    // RDBACKREST1 picks the backup and RDBACKREST2 the restore; each case is checked by the phrase
    // its summary must contain.
    const Case cases[] = {{window.backupPage->RDBACKREST1, " backed up to "},
                          {window.backupPage->RDBACKREST2, " restored from "}};
    // The answers for the file dialog and the folder dialog that the two utilities show are queued
    // here.
    program->prompter.files.push_back(folder.path() + QStringLiteral("/Backup"));
    program->prompter.folders.push_back(folder.path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        program->prompter.informations.clear();
        c.utility->setChecked(true);
        window.OKBtn->click();
        EXPECT_TRUE(program->prompter.errors.isEmpty())
            << program->prompter.errors.join(u'\n').toStdString();
        ASSERT_EQ(program->prompter.informations.size(), 1);
        const QString summary = program->prompter.informations[0];
        // The headline is the summary up to ":\n"; if that is missing, indexOf gives -1 and
        // left(-1) returns the whole summary.
        const QString headline = summary.left(summary.indexOf(QStringLiteral(":\n")));
        EXPECT_TRUE(headline.endsWith(QLatin1String(c.says) + folder.path()))
            << summary.toStdString();
        // The status line gets the headline, no override cursor remains, the progress panel is
        // hidden and the options window stays open.
        EXPECT_EQ(main().Label1->text(), headline);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_FALSE(window.backupPage->Panel1->isVisible());
        EXPECT_TRUE(window.isVisible());
    }
}

TEST_F(OptionsWindowTest, AChosenStyleIsWornStoredAndSelectedAgainAfterReopenAndRestart) {
    writeStyle(QStringLiteral("Jet.Style"), "QToolTip { color: #0a0b0c; }");
    TSetOptn1& window = openOptions();
    showTab(QStringLiteral("Styles"));
    // The row of Jet.Style is taken before any click, so it can be compared after the reopen and
    // the restart.
    const int jet = rowOf(*window.ListBox1, QStringLiteral("Jet.Style"));
    // A style whose file is missing is not put on, and nothing is said.
    const QString worn = qApp->styleSheet();
    // Copper.Style is listed but has no file here, so clicking it changes neither the worn sheet
    // nor STYLE_NAME, and no warning is shown.
    clickEntry(*window.ListBox1, rowOf(*window.ListBox1, QStringLiteral("Copper.Style")));
    EXPECT_EQ(qApp->styleSheet(), worn);
    EXPECT_EQ(state().STYLE_NAME, QStringLiteral("Air.Style"));
    EXPECT_TRUE(program->prompter.warnings.isEmpty());

    clickEntry(*window.ListBox1, jet);
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#0a0b0c")));
    // OK makes the worn style the current STYLE_NAME and stores it.
    window.OKBtn->click();
    EXPECT_EQ(state().STYLE_NAME, QStringLiteral("Jet.Style"));
    EXPECT_EQ(storedRecord().record.styleLocation, QStringLiteral("Jet.Style"));

    // The list shows the style worn, whatever was left selected before.
    openOptions();
    showTab(QStringLiteral("Styles"));
    // Row 0 is left selected before Cancel; SetListBox1 then selects the row that matches
    // STYLE_NAME.
    window.ListBox1->setCurrentRow(0);
    window.CancelBtn->click();
    window.SetListBox1();
    EXPECT_EQ(window.ListBox1->currentRow(), jet);
    // A name not in the list leaves the selection alone.
    state().STYLE_NAME = QStringLiteral("Gone.Style");
    window.SetListBox1();
    EXPECT_EQ(window.ListBox1->currentRow(), jet);

    restart();
    EXPECT_EQ(state().STYLE_NAME, QStringLiteral("Jet.Style"));
    // The next sign-on selects the stored style in the list and puts it on again.
    EXPECT_EQ(options().ListBox1->currentRow(), jet) << "selected by the sign-on";
    EXPECT_TRUE(qApp->styleSheet().contains(QStringLiteral("#0a0b0c")));
}

// A record in which one field is stored as given and the others not at all.
class StoredStartUrlTest : public OptionsWindowTest,
                           public ::testing::WithParamInterface<std::optional<const char*>> {};

// The parameter sets StartURL: nullopt leaves the field null, "" stores an empty text and an
// address stores that address. The record is appended straight to the options table that the
// running program holds open.
TEST_P(StoredStartUrlTest, TheStartupBoxShowsAStoredValueAndKeepsItsTextOtherwise) {
    {
        Table& table = main().tables().ClientDataSet10;
        table.append();
        if (GetParam())
            table.setField(QStringLiteral("StartURL"), QString::fromLatin1(*GetParam()));
        table.post();
    }
    // Text is typed into the boxes before the window opens, so that the opening must decide what
    // to show over it.
    options().Edit12->setText(QStringLiteral("http://typed.example/"));
    options().Edit14->setText(QStringLiteral("/typed/icon.png"));
    TSetOptn1& window = openOptions();
    // A null field keeps the typed text; an empty text or an address replaces it, the empty text
    // clearing the box.
    EXPECT_EQ(window.Edit12->text(), GetParam() ? QString::fromLatin1(*GetParam())
                                                : QStringLiteral("http://typed.example/"));
    // The icon field is null in every case, so its typed text stays.
    EXPECT_EQ(window.Edit14->text(), QStringLiteral("/typed/icon.png"));
}

// Names the three instantiations Null, Empty and Address by their parameter.
std::string storedStartUrlName(const ::testing::TestParamInfo<std::optional<const char*>>& param) {
    if (!param.param)
        return "Null";
    return **param.param == '\0' ? "Empty" : "Address";
}

INSTANTIATE_TEST_SUITE_P(NullEmptyOrAddress, StoredStartUrlTest,
                         ::testing::Values(std::nullopt, std::optional<const char*>(""),
                                           std::optional<const char*>("http://stored.example/")),
                         storedStartUrlName);

// The group, priority and tile colours the window opens with are the ones in
// force, whether the user's record stores them or the program's own defaults
// stand in; an OK without a change stores just those.
TEST_F(OptionsWindowTest, TheDefaultsAndTileColoursInForceAreShownAndOkKeepsThem) {
    // The last group is used by the cases below as a stored value that differs from the program's
    // default group.
    const QString lastGroup = openOptions().CMBGROUP->itemText(options().CMBGROUP->count() - 1);
    ASSERT_NE(lastGroup, defaultGroup());
    options().CancelBtn->click();
    struct Case {
        const char* what;
        // Fields left as nullopt are not set at all, so they stay null in the record.
        std::optional<QString> group, priority; // stored; none: the field is null
        std::optional<quint32> tile, text;
        QString shownGroup, shownPriority;
        quint32 shownTile, shownText;
    };
    // 0xFFCD5C5C and 0xFFF0F8FF are the tile colours the program shows when none are stored.
    const QList<Case> cases{
        {"nothing stored", std::nullopt, std::nullopt, std::nullopt, std::nullopt, defaultGroup(),
         defaultPriority(), 0xFFCD5C5C, 0xFFF0F8FF},
        {"group and priority stored, colours not", lastGroup, QStringLiteral("09-Very Valuable"),
         std::nullopt, std::nullopt, lastGroup, QStringLiteral("09-Very Valuable"), 0xFFCD5C5C,
         0xFFF0F8FF},
        {"colours stored, group and priority not", std::nullopt, std::nullopt, 0x80204060u,
         0xFF112233u, defaultGroup(), defaultPriority(), 0x80204060u, 0xFF112233u},
        {"a group no longer offered", QStringLiteral("Gone"), std::nullopt, std::nullopt,
         std::nullopt, QStringLiteral("Gone"), defaultPriority(), 0xFFCD5C5C, 0xFFF0F8FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case closes the program and builds it again, so that it reads the file made for
        // that case.
        main().close();
        program.reset();
        // When all four fields are nullopt, no file is written, and the user has no record at all.
        QFile::remove(userFile(QStringLiteral("Options.cds")));
        if (c.group || c.priority || c.tile || c.text) {
            Table table(TableDefinitions::options());
            table.setFileName(userFile(QStringLiteral("Options.cds")));
            table.createEmpty();
            table.append();
            if (c.group)
                table.setField(QStringLiteral("DefltGroup"), *c.group);
            if (c.priority)
                table.setField(QStringLiteral("DefltPriority"), *c.priority);
            if (c.tile)
                table.setField(QStringLiteral("TileBkgClr"), static_cast<qint64>(*c.tile));
            if (c.text)
                table.setField(QStringLiteral("TileDtlBkgClr"), static_cast<qint64>(*c.text));
            table.post();
            // The table is written to disk before start() reads it.
            table.save();
        }
        start();
        ASSERT_EQ(state().FOLDERTILE_CLR, c.shownTile) << "the tiles wear this one";

        TSetOptn1& window = openOptions();
        // "Gone" is not among the offered groups, so for it the combo box has no current entry.
        const bool offered = window.CMBGROUP->findText(c.shownGroup) >= 0;
        EXPECT_EQ(window.CMBGROUP->currentText(), offered ? c.shownGroup : QString());
        // A default the box does not offer is shown in the empty box.
        EXPECT_EQ(window.CMBGROUP->currentIndex() >= 0, offered);
        // The placeholder shows the group in force, whether it is offered or not.
        EXPECT_EQ(window.CMBGROUP->placeholderText(), c.shownGroup);
        EXPECT_EQ(window.CMBPRIORITY->currentText(), c.shownPriority);
        EXPECT_EQ(window.ColorPanel1->colour().rgba(), c.shownTile);
        EXPECT_EQ(window.ColorPanel2->colour().rgba(), c.shownText);
        // The panel shows its colour as uppercase #AARRGGBB; for example, 0xFF112233 reads
        // "#FF112233".
        EXPECT_EQ(window.ColorPanel1->text(),
                  QColor::fromRgba(c.shownTile).name(QColor::HexArgb).toUpper());

        // A new group in the group table refills the box: the default stays shown.
        if (offered) {
            // Reloading the group list refills the box, and the group in force must stay selected
            // afterwards.
            main().context().pickLists.groups.reload();
            EXPECT_EQ(window.CMBGROUP->currentText(), c.shownGroup) << "after a refill";
        }

        // OK without any change stores just the values shown, "Gone" included, and puts them in
        // force.
        window.OKBtn->click();
        const StoredRecord stored = storedRecord();
        ASSERT_TRUE(stored.exists);
        EXPECT_EQ(stored.record.defaultGroup, c.shownGroup);
        EXPECT_EQ(stored.record.defaultPriority, c.shownPriority);
        EXPECT_EQ(stored.record.tileColor, c.shownTile);
        EXPECT_EQ(stored.record.tileTextColor, c.shownText);
        EXPECT_EQ(state().records.SETCURGROUP, c.shownGroup);
        EXPECT_EQ(state().FOLDERTILE_CLR, c.shownTile);
    }
}

TEST_F(OptionsWindowTest, SigningOnAnotherUserShowsThatUsersOptionsInTheOpenWindow) {
    TSetOptn1& window = openOptions();
    window.Edit12->setText(QStringLiteral("http://samples.example/"));
    window.Edit19->setText(QStringLiteral("Samples Desk"));
    // The Samples options are stored first, so the test can later show that the other user's OK
    // leaves them alone.
    window.OKBtn->click();
    openOptions();

    // A second user is added to the user table, with a folder and a record that is written apart
    // from the program.
    appendUserRecord(main().tables().ClientDataSet1, QStringLiteral("Other"), QString(), false,
                     QDateTime::currentDateTime());
    // Another user's record, stored apart from the program.
    QDir(dir.path()).mkdir(QStringLiteral("Other"));
    {
        Table table(TableDefinitions::options());
        table.setFileName(userFile(QStringLiteral("Options.cds"), QStringLiteral("Other")));
        table.createEmpty();
        OptionsValues values;
        values.startUrl = QStringLiteral("http://other.example/");
        values.networkUserName = QStringLiteral("Other Desk");
        values.favoritesPath = QStringLiteral("/other/Favorites/");
        values.sourceSearchStart = 7;
        writeOptionsRecord(table, values);
    }
    program->script = {Typed{QStringLiteral("Other"), QString()}};
    program->globals.USER_ID = QStringLiteral("Other");
    // The change of user happens while the options window is still open, and the window must
    // reload itself with that user's values.
    ASSERT_EQ(main().ChangeUsers(), UserSession::Outcome::SignedOn);
    EXPECT_EQ(window.Edit12->text(), QStringLiteral("http://other.example/"));
    EXPECT_EQ(window.Edit19->text(), QStringLiteral("Other Desk"));
    EXPECT_EQ(window.Edit22->text(), QStringLiteral("/other/Favorites/"));
    EXPECT_EQ(window.SpinBox1->value(), 7);

    // OK now stores what the window shows into the other user's record,
    // and the first user's record keeps its own.
    window.OKBtn->click();
    EXPECT_EQ(storedRecord(QStringLiteral("Other")).record.startUrl,
              QStringLiteral("http://other.example/"));
    EXPECT_EQ(storedRecord().record.startUrl, QStringLiteral("http://samples.example/"));
    EXPECT_EQ(storedRecord().record.networkUserName, QStringLiteral("Samples Desk"));
}

TEST_F(OptionsWindowTest, AfterTheFirstOkThePlacementIsStoredAtCloseAndUsedAtTheNextSignOn) {
    // The program is closed without any OK, so no record exists and no placement is stored.
    main().close();
    program.reset();
    EXPECT_FALSE(storedRecord().exists) << "no record, no placement";
    start();
    confirmOnce();
    // Right after the first OK, the placement fields are still null.
    EXPECT_TRUE(storedRecord().windowFieldsNull);
    // The move and resize made here are stored when restart closes the window, and the next
    // sign-on puts the window back there.
    main().move(140, 70);
    main().resize(950, 610);
    restart();
    EXPECT_EQ(main().pos(), QPoint(140, 70));
    EXPECT_EQ(main().size(), QSize(950, 610));
}

} // namespace
