/*
 * Tests what happens when a person leaves a bookmark that is being renamed. Every way of turning
 * away from its tab is combined with every reply to the save question. The result is checked in
 * both the window and the Urls.cds file on disk. EditedBookmarkTest shows the signed-on window,
 * selects Alpha and types a new name, so the urls table is editing. Each case queues the
 * prompter's reply before turnAway performs the way. expectGone or expectStayed then checks where
 * the person ended up. Two more tests cover closing with records pending on two tabs, and a group
 * chosen on the Internet tab.
 */
#include "browsing_fixture.h"
#include "full_disk.h"
#include "user_input.h"

#include "store/table_file.h"

#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>
#include <QTabBar>
#include <QTabWidget>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

using Answer = Prompter::Answer;

// The ways a person turns away from the tab a record is being edited on.
enum class Way {
    // Ctrl+Tab and Ctrl+Shift+Tab are pressed on the tile list, the Ctrl+Page keys on the name box
    // holding the keyboard; see turnAway.
    CtrlTab,
    CtrlShiftTab,
    CtrlPageDown,
    CtrlPageUp,
    TabClicked,
    TabBarRightKey, // the Right key on the tab bar, which has the keyboard
    RoomShowsTab,   // an action of a room that shows another tab when it is done
    UserChanged,
    WindowClosed,
};

// What the person answers when asked about the record; a save that fails
// (the disk is full) keeps the person where they were, as Cancel does.
enum class Reply { Yes, No, Cancel, YesButTheSaveFails };

// The readable name of a way; caseName turns every character that is not a letter or digit into an
// underscore, e.g. Ctrl+Tab becomes Ctrl_Tab.
const char* wayName(Way way) {
    switch (way) {
    case Way::CtrlTab:
        return "Ctrl+Tab";
    case Way::CtrlShiftTab:
        return "Ctrl+Shift+Tab";
    case Way::CtrlPageDown:
        return "Ctrl+PgDn";
    case Way::CtrlPageUp:
        return "Ctrl+PgUp";
    case Way::TabClicked:
        return "a click on the Lists tab";
    case Way::TabBarRightKey:
        return "Right on the tab bar";
    case Way::RoomShowsTab:
        return "a room showing the Passwords tab";
    case Way::UserChanged:
        return "signing on as another user";
    case Way::WindowClosed:
        return "closing the window";
    }
    // Reached only for a value outside the enumerators; it keeps a return on every path.
    return "";
}

// The readable name of a reply, used with wayName to build the test names.
const char* replyName(Reply reply) {
    switch (reply) {
    case Reply::Yes:
        return "Yes";
    case Reply::No:
        return "No";
    case Reply::Cancel:
        return "Cancel";
    case Reply::YesButTheSaveFails:
        return "Yes with a full disk";
    }
    return "";
}

using Case = std::tuple<Way, Reply>;

// The Alpha bookmark is being renamed on the BookMarks tab, the window shown
// with the name box holding the keyboard.
class EditedBookmarkTest : public BrowsingTest {
protected:
    // Unlike start(), shows the window through showSignedOnAsSamples and makes it the active
    // window, so focus and key events reach widgets as they would for a person.
    void SetUp() override {
        writeBookmarks({{"Alpha", "http://a.example/"}, {"Beta", "http://b.example/"}});
        program = std::make_unique<Program>(dir.path());
        ASSERT_TRUE(program->showSignedOnAsSamples({1078, 645}));
        QApplication::setActiveWindow(&main());
        main().state().RUNBRWSR_FLG = false;
        main().TabControl1->setCurrentWidget(&bookmarks());
        click(*bookmarks().tileList(), QStringLiteral("Alpha"));
        bookmarks().Edit4->setFocus();
        type(bookmarks().Edit4, QStringLiteral("Alpha renamed"));
        // These asserts fix the starting point every case relies on: the urls table editing
        // Alpha's new name and the name box holding the keyboard.
        ASSERT_EQ(urls().state(), Table::State::Editing);
        ASSERT_EQ(QApplication::focusWidget(), bookmarks().Edit4);
    }
    // Hides the window so one case does not leave it shown into the next; after a close it is
    // already hidden.
    void TearDown() override { main().hide(); }

    // The names Urls.cds holds now.
    QStringList namesInFile() const {
        // Read from disk on each call, so it shows whether a save reached the file rather than
        // what the table holds.
        const TableFileContents contents = TableFile::read(userFile("Urls.cds"));
        const int at = fieldIndex(contents.fields, QLatin1String("LocationName"));
        QStringList names;
        for (const PackedRecord& record : contents.records)
            names.append(QString::fromUtf8(record.bytes(at)));
        return names;
    }

    void turnAway(Way way) {
        // Taken before any focus change, so the Page keys go to the name box that held the
        // keyboard after SetUp.
        QWidget* keyboard = QApplication::focusWidget();
        // In the panel Ctrl+Tab turns the pages of the panel's own tabs; from
        // the tiles it reaches the main tabs.
        QWidget* tiles = bookmarks().tileList();
        switch (way) {
        case Way::CtrlTab:
            tiles->setFocus();
            pressKey(tiles, Qt::Key_Tab, Qt::ControlModifier);
            break;
        case Way::CtrlShiftTab:
            tiles->setFocus();
            pressKey(tiles, Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Way::CtrlPageDown:
            // Sent from inside the panel, yet expectGone expects the main tab to change.
            pressKey(keyboard, Qt::Key_PageDown, Qt::ControlModifier);
            break;
        case Way::CtrlPageUp:
            pressKey(keyboard, Qt::Key_PageUp, Qt::ControlModifier);
            break;
        case Way::TabClicked: {
            // Presses and releases the left button at the centre of tab index 3, which expectGone
            // checks as the current index, sending both events straight to the tab bar.
            QTabBar* bar = main().TabControl1->tabBar();
            const QPointF at = bar->tabRect(3).center();
            QMouseEvent press(QEvent::MouseButtonPress, at, bar->mapToGlobal(at), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, bar->mapToGlobal(at),
                                Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(bar, &release);
            break;
        }
        case Way::TabBarRightKey: {
            QTabBar* bar = main().TabControl1->tabBar();
            bar->setFocus();
            pressKey(bar, Qt::Key_Right, Qt::NoModifier);
            break;
        }
        case Way::RoomShowsTab:
            // Asks the program context to show Passwords directly, the way a room does when its
            // action is done.
            main().context().program.showTab(MainTabId::Passwords);
            break;
        case Way::UserChanged:
            // Queues Samples for the sign-on that ChangeUsers shows; an emptied script tells
            // expectGone the sign-on ran, while a full one tells expectStayed it never ran.
            program->script = {Typed{QStringLiteral("Samples"), QString()}};
            main().ChangeUsers();
            break;
        case Way::WindowClosed:
            main().close();
            break;
        }
    }

    // The person went where the way leads.
    void expectGone(Way way) {
        // From BookMarks, Ctrl+Tab, Ctrl+PgDn and Right move one tab forward to Passwords, the
        // backward keys one back to Internet.
        switch (way) {
        case Way::CtrlTab:
        case Way::CtrlPageDown:
        case Way::TabBarRightKey:
        case Way::RoomShowsTab:
            EXPECT_EQ(main().TabControl1->currentWidget(), &passwords());
            break;
        case Way::CtrlShiftTab:
        case Way::CtrlPageUp:
            EXPECT_EQ(main().TabControl1->currentWidget(), &internet());
            break;
        case Way::TabClicked:
            EXPECT_EQ(main().TabControl1->currentIndex(), 3);
            break;
        case Way::UserChanged:
            EXPECT_TRUE(program->script.empty()) << "the sign-on was shown";
            EXPECT_TRUE(urls().isOpen());
            break;
        case Way::WindowClosed:
            EXPECT_FALSE(main().isVisible());
            EXPECT_FALSE(urls().isOpen());
            break;
        }
        // Whenever the table is still open after leaving, no record may be left in edit or insert
        // state, whatever the reply was.
        if (urls().isOpen()) {
            EXPECT_EQ(urls().state(), Table::State::Browsing);
        }
    }

    // The person is still on the BookMarks tab of the same sign-on.
    void expectStayed(Way way) {
        EXPECT_TRUE(main().isVisible());
        EXPECT_EQ(main().TabControl1->currentWidget(), &bookmarks());
        EXPECT_TRUE(urls().isOpen());
        EXPECT_EQ(main().globals().USER_ID, QStringLiteral("Samples"));
        EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Alpha renamed"));
        // The script is checked only for a change of user; still holding Samples means no sign-on
        // was shown.
        if (way == Way::UserChanged) {
            EXPECT_FALSE(program->script.empty()) << "no sign-on was shown";
        }
    }
};

class LeavingEditedRecordTest : public EditedBookmarkTest,
                                public ::testing::WithParamInterface<Case> {};

TEST_P(LeavingEditedRecordTest, TheRecordIsSavedOrDroppedAsThePersonSaysOrThePersonStaysWithIt) {
    const auto [way, reply] = GetParam();
    // Optional so only the failing reply makes the disk full. It is filled before turnAway and
    // ended right after it, so the save inside the turn fails while the file is read with room
    // again.
    std::optional<FullDisk> fullDisk;
    switch (reply) {
    case Reply::Yes:
        program->prompter.choices = {Answer::Yes};
        break;
    case Reply::No:
        program->prompter.choices = {Answer::No};
        break;
    case Reply::Cancel:
        program->prompter.choices = {Answer::Cancel};
        break;
    case Reply::YesButTheSaveFails:
        program->prompter.choices = {Answer::Yes};
        program->prompter.answers = {false}; // no retry of a write at closing
        fullDisk.emplace();
        break;
    }

    turnAway(way);
    if (fullDisk)
        fullDisk->end();

    // Every way and reply must ask exactly one question offering Cancel, naming the bookmark by
    // the name typed in SetUp.
    EXPECT_EQ(program->prompter.withCancel,
              (QStringList{"Do You want to Save the changes to the Bookmark \"Alpha renamed\"?"}));
    switch (reply) {
    case Reply::Yes:
        expectGone(way);
        EXPECT_EQ(namesInFile(), (QStringList{"Alpha renamed", "Beta"}));
        break;
    case Reply::No:
        expectGone(way);
        EXPECT_EQ(namesInFile(), (QStringList{"Alpha", "Beta"}));
        break;
    case Reply::Cancel:
        // Cancel keeps the person on the tab with the typed name and the table still editing, and
        // nothing reaches the file.
        expectStayed(way);
        EXPECT_EQ(urls().state(), Table::State::Editing) << "the record is still being edited";
        EXPECT_EQ(namesInFile(), (QStringList{"Alpha", "Beta"}));
        break;
    case Reply::YesButTheSaveFails:
        // A save that fails acts like Cancel: the person stays and the error is told. The file
        // keeps the old names.
        expectStayed(way);
        EXPECT_FALSE(program->prompter.errors.isEmpty()) << "the failure is told";
        EXPECT_EQ(namesInFile(), (QStringList{"Alpha", "Beta"}));
        break;
    }
}

// Two records are pending, the renamed bookmark and a new password. The questions come in that
// order, and the replies Yes then Cancel save the bookmark before the password question stops the
// close. The window is left on the Passwords tab.
TEST_F(EditedBookmarkTest, ClosingAsksAboutTheRecordsOfEveryTabEachShownOnItsTab) {
    // A new password is being added on the Passwords tab too, and the
    // Internet tab is in front.
    main().TabControl1->setCurrentWidget(&passwords());
    passwords().TPAddBtn->click();
    ASSERT_EQ(main().tables().ClientDataSet3.state(), Table::State::Inserting);
    main().TabControl1->setCurrentWidget(&internet());
    // The choices are taken in order: Yes for the bookmark, Cancel for the password.
    program->prompter.choices = {Answer::Yes, Answer::Cancel};

    main().close();

    EXPECT_EQ(program->prompter.withCancel,
              (QStringList{"Do You want to Save the changes to the Bookmark \"Alpha renamed\"?",
                           "Do You want to Save the new Password?"}));
    EXPECT_TRUE(main().isVisible()) << "Cancel keeps the window open";
    EXPECT_EQ(main().TabControl1->currentWidget(), &passwords()) << "on the record asked about";
    EXPECT_EQ(main().tables().ClientDataSet3.state(), Table::State::Inserting);
    // The bookmark saved by the first Yes stays in the file even though the close was cancelled.
    EXPECT_EQ(namesInFile(), (QStringList{"Alpha renamed", "Beta"}));
}

// The Internet tab puts a group into edit state as soon as it is chosen in
// the group box (the box also names the group new records take).
class ChosenGroupTest : public BrowsingTest {
protected:
    void SetUp() override {
        start();
        main().TabControl1->setCurrentWidget(&internet());
    }
    Table& groups() { return main().tables().ClientDataSet8; }
    // setCurrentIndex made by code does not emit textActivated, so it is emitted by hand as a
    // person's choice would be.
    void chooseGroup(const QString& name) {
        QComboBox* box = internet().CMBGROUP1;
        box->setCurrentIndex(box->findText(name));
        emit box->textActivated(name);
    }
};

// Each case leaves the groups table out of browsing state and then asks to show BookMarks with
// Cancel queued. Only a typed change or a new group is asked about and keeps the Internet tab. A
// group merely chosen lets the tab change without a question.
TEST_F(ChosenGroupTest, OnlyAGroupThatHoldsAChangeIsAskedAboutWhenTheTabIsLeft) {
    const struct {
        const char* what;
        std::function<void()> act;
        QStringList asked;
    } cases[] = {
        {"a group chosen", [&] { chooseGroup(QStringLiteral("Art")); }, {}},
        {"a group chosen and its description typed",
         [&] {
             chooseGroup(QStringLiteral("Art"));
             type(internet().Edit2, QStringLiteral("Paintings"));
         },
         {"Do You want to Save the changes to the Group \"Art\"?"}},
        {"a group being added",
         [&] {
             internet().TICMBMODE->setCurrentText(InternetTab::GroupMode);
             internet().TIAddBtn->click();
         },
         {"Do You want to Save the new Group?"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Cleared for each case so only its own questions are compared; one Cancel is queued for
        // whichever question comes.
        program->prompter.withCancel.clear();
        program->prompter.choices = {Answer::Cancel};
        c.act();
        ASSERT_NE(groups().state(), Table::State::Browsing);

        main().context().program.showTab(MainTabId::BookMarks);

        EXPECT_EQ(program->prompter.withCancel, c.asked);
        EXPECT_EQ(main().TabControl1->currentWidget(),
                  c.asked.isEmpty() ? static_cast<QWidget*>(&bookmarks()) : &internet());
        // Cancels and returns to Internet, so the next case starts on the Internet tab with the
        // group browsing.
        groups().cancel();
        main().TabControl1->setCurrentWidget(&internet());
    }
}

// Builds the test name from the way and the reply, e.g. Ctrl+Tab with "Yes with a full disk"
// becomes Ctrl_Tab_Yes_with_a_full_disk.
std::string caseName(const ::testing::TestParamInfo<Case>& tested) {
    QString name = QString::fromLatin1(wayName(std::get<0>(tested.param))) + QLatin1Char('_') +
                   QString::fromLatin1(replyName(std::get<1>(tested.param)));
    for (QChar& c : name)
        if (!c.isLetterOrNumber())
            c = QLatin1Char('_');
    return name.toStdString();
}

const auto everyWay = ::testing::Values(Way::CtrlTab, Way::CtrlShiftTab, Way::CtrlPageDown,
                                        Way::CtrlPageUp, Way::TabClicked, Way::TabBarRightKey,
                                        Way::RoomShowsTab, Way::UserChanged, Way::WindowClosed);
const auto everyReply =
    ::testing::Values(Reply::Yes, Reply::No, Reply::Cancel, Reply::YesButTheSaveFails);

// Combine makes every pairing: 9 ways times 4 replies gives 36 tests.
INSTANTIATE_TEST_SUITE_P(WaysAndAnswers, LeavingEditedRecordTest,
                         ::testing::Combine(everyWay, everyReply), caseName);

} // namespace
