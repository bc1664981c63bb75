/*
 * Tests emailRangeFilter, which turns an EmailRange of dates, begin and end addresses and kind
 * flags into a table filter string, and the TEMailRng1 window that builds such a range from its
 * controls. EmailTableTest keeps ten e-mails in a table in a temporary directory and reads back
 * which of them a filter lets through. RangeWindowTest wires the window's hooks to counters and
 * lists, fixing today at 5 February 2024, so each OK can be checked by the filter it applied and
 * by the rows that filter showed at that moment.
 */
#include "email/email_range.h"
#include "email/email_range_window.h"
#include "store/table.h"
#include "store/table_definitions.h"
#include "user_input.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace linkvale;

namespace {

// The creation prompt an e-mail keeps until the user pastes the real address.
const QString Prompt = QStringLiteral("Cut and Paste From EMail Address from EMail on Browser");

QDate feb(int day) {
    return QDate(2024, 2, day);
}

// A saved e-mail table on file, with e-mails around 5 February 2024. Message
// date keys are written as the intake writes them for a date without time.
class EmailTableTest : public ::testing::Test {
protected:
    EmailTableTest() {
        // dir is declared before table, so the directory exists when the file is named and is
        // removed only after the table is destroyed.
        table.setFileName(dir.filePath(QStringLiteral("EMail.cds")));
        table.createEmpty();
        // The rows cover the sorting edge cases: a short address that sorts after "z", the prompt
        // text, a quote, a non-ASCII letter, and two e-mails dated outside February 2024.
        const struct {
            QString address;
            const char* kind;
            const char* dateKey;
        } emails[] = {
            {QStringLiteral("ann@ex.com"), "R", "20240204000"},
            {QStringLiteral("bob@ex.com"), "R", "20240205000"},
            {QStringLiteral("cat@ex.com"), "S", "20240205000"},
            {QStringLiteral("dan@ex.com"), "R", "20240206000"},
            {QStringLiteral("zoe@x"), "R", "20240205000"},
            {Prompt, "S", "20240205000"},
            {QStringLiteral("o'brien@ex.com"), "R", "20240205000"},
            {QStringLiteral("jörg@ex.de"), "S", "20240205000"},
            {QStringLiteral("eve@ex.com"), "R", "20240301000"},
            {QStringLiteral("fay@ex.com"), "S", "20231231000"},
        };
        // Only address, kind and date key are set; every other field keeps the empty value append
        // gives it.
        for (const auto& e : emails) {
            table.append();
            table.setField(QStringLiteral("FrmAddr"), e.address);
            table.setField(QStringLiteral("SentReceived"), QLatin1String(e.kind));
            table.setField(QStringLiteral("MsgDateFlop"), QLatin1String(e.dateKey));
            table.post();
        }
    }

    // The from/to addresses of the e-mails a filter shows, in stored order.
    QStringList shown(const QString& filter) {
        // The filter is cleared again before returning, so each call starts from the whole table.
        table.setFilter(filter);
        QStringList addresses;
        const int address = table.fieldIndex(QStringLiteral("FrmAddr"));
        table.forEachRecord([&](const Table::RecordView& e) { addresses.append(e.text(address)); });
        table.setFilter(QString());
        return addresses;
    }

    QTemporaryDir dir;
    Table table{TableDefinitions::email()};
};

// For example, "the month, no addresses" takes 1 to 29 February with no address bounds, so all
// eight February rows show and only eve (March) and fay (December) drop out; clearing or blanking
// an end drops that bound, which is why zoe@x comes back.
TEST_F(EmailTableTest, ARangeShowsTheEMailsOfItsDaysKindsAndAddresses) {
    const QString a = QStringLiteral("a"), z = QStringLiteral("z");
    const struct {
        const char* name;
        EmailRange range;
        QStringList expected;
    } cases[] = {
        // "zoe@x" sorts after "z"; the prompt is inside because the store
        // folds case before it compares.
        {"one day, a to z",
         {feb(5), feb(5), a, z},
         {"bob@ex.com", "cat@ex.com", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"End address cleared",
         {feb(5), feb(5), a, QString()},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"End address blank",
         {feb(5), feb(5), a, QStringLiteral("   ")},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"begin address blank",
         {feb(5), feb(5), QStringLiteral(" "), z},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"received only", {feb(5), feb(5), a, z, true, false}, {"bob@ex.com", "o'brien@ex.com"}},
        {"sent only", {feb(5), feb(5), a, z, false, true}, {"cat@ex.com", Prompt, "jörg@ex.de"}},
        {"neither kind shows both",
         {feb(5), feb(5), a, z, false, false},
         {"bob@ex.com", "cat@ex.com", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"To before From", {feb(6), feb(4), a, z}, {}},
        {"the month, no addresses",
         {feb(1), feb(29), QString(), QString()},
         {"ann@ex.com", "bob@ex.com", "cat@ex.com", "dan@ex.com", "zoe@x", Prompt, "o'brien@ex.com",
          "jörg@ex.de"}},
        {"across the year's end",
         {QDate(2023, 12, 31), feb(4), a, z},
         {"ann@ex.com", "fay@ex.com"}},
        {"an address with a quote",
         {feb(1), feb(29), QStringLiteral("o'brien@ex.com"), QStringLiteral("o'brien@ex.com")},
         {"o'brien@ex.com"}},
        {"an address beyond ASCII",
         {feb(1), feb(29), QStringLiteral("jörg@ex.de"), QStringLiteral("jörg@ex.de")},
         {"jörg@ex.de"}},
        // Blanks typed before an address are kept: they sort before letters.
        {"addresses as typed",
         {feb(5), feb(5), QStringLiteral("  cat@ex.com"), QStringLiteral("d")},
         {"bob@ex.com", "cat@ex.com", Prompt}},
    };
    // SCOPED_TRACE names the failing case, since all cases share one expectation line.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(emailRangeFilter(c.range)), c.expected);
    }
}

// Shows the form: each date becomes an 11-digit key, so 20 November 2024 is '20241120000'; sent
// only adds [SentReceived] = 'S'; and the quote in o'b is doubled inside the literal.
TEST(EmailRangeFilter, IsWrittenInTheTableFilterForm) {
    EXPECT_EQ(emailRangeFilter({feb(5), QDate(2024, 11, 20), QStringLiteral("o'b"),
                                QStringLiteral("z"), false, true}),
              QStringLiteral("[MsgDateFlop] >= '20240205000' AND [MsgDateFlop] <= '20241120000'"
                             " AND [SentReceived] = 'S' AND [FrmAddr] >= 'o''b'"
                             " AND [FrmAddr] <= 'z'"));
}

// The label a control is captioned with.
QString captionOf(const QWidget& window, const QWidget* control) {
    // Matches through the label's buddy; an empty string means no label names that control.
    for (const QLabel* label : window.findChildren<QLabel*>())
        if (label->buddy() == control)
            return label->text();
    return QString();
}

// Whether Tab, pressed often enough, reaches the control.
bool onTabPath(QWidget& window, const QWidget* control) {
    // The focus chain is circular, so the walk stops on returning to the window; the control
    // counts only if it is visible, enabled and takes Tab focus.
    for (QWidget* w = window.nextInFocusChain(); w != &window; w = w->nextInFocusChain())
        if (w == control)
            return w->isVisibleTo(&window) && w->isEnabled() &&
                   (w->focusPolicy() & Qt::TabFocus) != 0;
    return false;
}

// Sends only the press, synchronously; no release follows.
void pressKey(QWidget* target, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
}

// The range window over the e-mail table, its hooks recorded.
class RangeWindowTest : public EmailTableTest {
protected:
    // applyRange records the filter and, at once, the rows it shows, so later filters do not
    // change what an earlier OK saw.
    RangeWindowTest() {
        window.applyStyle = [this] { ++styled; };
        window.showHelp = [this](const QString& page) { helpPages.append(page); };
        // Fixing today makes every showing select 5 February on both calendars.
        window.today = [] { return feb(5); };
        window.applyRange = [this](const QString& filter) {
            filters.append(filter);
            views.append(shown(filter));
        };
    }

    void chooseDays(const QDate& from, const QDate& to) {
        window.Calendar1->setSelectedDate(from);
        window.Calendar2->setSelectedDate(to);
    }

    Globals globals;
    // Declared after globals, so the window is destroyed first and never outlives the flags it
    // writes.
    TEMailRng1 window{globals};
    int styled = 0;
    QStringList helpPages;
    QStringList filters;
    QList<QStringList> views;
};

TEST_F(RangeWindowTest, OffersTheRangeControls) {
    EXPECT_EQ(window.windowTitle(), QStringLiteral("Select EMail Range for Display"));
    EXPECT_FALSE(window.isModal());
    const struct {
        const char* name;
        const char* caption;
    } controls[] = {
        {"Calendar1", "Select From Date"},
        {"Calendar2", "Select To Date"},
        {"Edit1", "Select begin EMail Address"},
        {"Edit2", "Select End EMail Address"},
    };
    for (const auto& c : controls) {
        SCOPED_TRACE(c.name);
        const auto* control = window.findChild<QWidget*>(QLatin1String(c.name));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(captionOf(window, control), QLatin1String(c.caption));
    }
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("a"));
    EXPECT_EQ(window.Edit2->text(), QStringLiteral("z"));
    EXPECT_EQ(window.CHKRECVD->text(), QStringLiteral("Display Received EMail"));
    EXPECT_EQ(window.CHKSENT->text(), QStringLiteral("Display Sent EMail"));
    EXPECT_TRUE(window.CHKRECVD->isChecked());
    EXPECT_TRUE(window.CHKSENT->isChecked());
    for (const char* name : {"CHKRECVD", "CHKSENT", "OKBtn", "CancelBtn", "HelpBtn"})
        EXPECT_NE(window.findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    // Constructing the window already sets the open flag, before any showing.
    EXPECT_TRUE(globals.EMLRNG_FLG);
}

// Each date field shows its calendar's day from the first showing on, also
// when that day is the one the calendar starts with.
TEST(RangeWindowDays, EachDateFieldShowsItsCalendarsDay) {
    // Runs with the real date as well as 5 February, the day the calendar may start on, so the
    // date fields must show the day even when the calendar's selection never changes.
    for (const QDate& today : {QDate::currentDate(), feb(5)}) {
        SCOPED_TRACE(today.toString(Qt::ISODate).toStdString());
        Globals globals;
        TEMailRng1 window(globals);
        window.today = [today] { return today; };
        window.show();
        for (const char* name : {"FromDate", "ToDate"}) {
            const auto* field = window.findChild<QDateEdit*>(QLatin1String(name));
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(field->date(), today) << name;
        }
    }
}

// The calendars' own year button takes no keyboard focus: each calendar has
// a date field beside it, on the Tab path, where a day of any year is typed.
TEST_F(RangeWindowTest, ADayOfAnyYearIsTypedBesideEachCalendar) {
    window.show();
    const struct {
        const char* field;
        QCalendarWidget* calendar;
        QDate typed;
    } cases[] = {
        {"FromDate", window.Calendar1, QDate(2019, 3, 7)},
        {"ToDate", window.Calendar2, QDate(2031, 12, 30)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        auto* field = window.findChild<QDateEdit*>(QLatin1String(c.field));
        ASSERT_NE(field, nullptr);
        EXPECT_TRUE(onTabPath(window, field));
        EXPECT_EQ(field->date(), feb(5));
        // Reached with Tab, the field waits with its first part chosen.
        window.activateWindow();
        field->setFocus(Qt::TabFocusReason);
        QFocusEvent reached(QEvent::FocusIn, Qt::TabFocusReason);
        QCoreApplication::sendEvent(field, &reached);
        // Each part moves on to the next once typed in full.
        linkvale::testing::typeKeys(field, c.typed.toString(QStringLiteral("yyyyMMdd")));
        EXPECT_EQ(field->date(), c.typed);
        EXPECT_EQ(c.calendar->selectedDate(), c.typed);
        EXPECT_EQ(c.calendar->yearShown(), c.typed.year());
        // A day picked in the calendar shows in the field.
        c.calendar->setSelectedDate(c.typed.addDays(-1));
        EXPECT_EQ(field->date(), c.typed.addDays(-1));
        // The calendar is put back on the typed day so the OK below reads the typed dates, giving
        // keys such as "20190307000".
        c.calendar->setSelectedDate(c.typed);
    }
    window.OKBtn->click();
    EXPECT_EQ(window.WKFRDATE, QStringLiteral("20190307000"));
    EXPECT_EQ(window.WKTODATE, QStringLiteral("20311230000"));
}

TEST_F(RangeWindowTest, EachOkAppliesTheRangeAgainAndStaysOpen) {
    window.show();
    // The first OK uses the defaults: 5 February to 5 February, a to z and both kinds, giving the
    // five rows of the first view; the second, 1 to 4 February, leaves only ann.
    window.OKBtn->click();
    chooseDays(feb(1), feb(4));
    window.OKBtn->click();

    EXPECT_EQ(views, (QList<QStringList>{
                         {"bob@ex.com", "cat@ex.com", Prompt, "o'brien@ex.com", "jörg@ex.de"},
                         {"ann@ex.com"}}));
    EXPECT_EQ(filters.last(),
              QStringLiteral("[MsgDateFlop] >= '20240201000' AND [MsgDateFlop] <= '20240204000'"
                             " AND [FrmAddr] >= 'a' AND [FrmAddr] <= 'z'"));
    EXPECT_EQ(window.WKFRDATE, QStringLiteral("20240201000"));
    EXPECT_EQ(window.WKTODATE, QStringLiteral("20240204000"));
    EXPECT_TRUE(window.isVisible());
}

// From c to p, received only, shows o'brien; dan falls in that span but is dated 6 February. With
// an empty end address there is no upper bound, and sent only gives the three sent rows of 5
// February.
TEST_F(RangeWindowTest, OkTakesTheAddressesAndKindsAsLeft) {
    const struct {
        const char *begin, *end;
        bool received, sent;
        QStringList expected;
    } cases[] = {
        {"c", "p", true, false, {"o'brien@ex.com"}},
        {"a", "", false, true, {"cat@ex.com", Prompt, "jörg@ex.de"}},
    };
    window.show();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.begin) + " to " + c.end);
        window.Edit1->setText(QLatin1String(c.begin));
        window.Edit2->setText(QLatin1String(c.end));
        window.CHKRECVD->setChecked(c.received);
        window.CHKSENT->setChecked(c.sent);
        // Cleared per case so each comparison covers exactly one OK.
        views.clear();
        window.OKBtn->click();
        EXPECT_EQ(views, QList<QStringList>({c.expected}));
    }
}

// After Cancel, the next showing resets both days to today but keeps the addresses and kind boxes
// as left; styled reaching 2 shows applyStyle runs on each showing.
TEST_F(RangeWindowTest, ShowingStartsFromTodayAndKeepsTheRest) {
    window.show();
    chooseDays(feb(1), feb(20));
    window.Edit1->setText(QStringLiteral("b"));
    window.Edit2->clear();
    window.CHKSENT->setChecked(false);
    window.CancelBtn->click();

    window.show();
    EXPECT_EQ(window.Calendar1->selectedDate(), feb(5));
    EXPECT_EQ(window.Calendar2->selectedDate(), feb(5));
    EXPECT_EQ(window.Edit1->text(), QStringLiteral("b"));
    EXPECT_EQ(window.Edit2->text(), QString());
    EXPECT_TRUE(window.CHKRECVD->isChecked());
    EXPECT_FALSE(window.CHKSENT->isChecked());
    EXPECT_EQ(styled, 2);
}

// The note is visible only while the To day is before the From day; an equal day does not raise
// it.
TEST_F(RangeWindowTest, SaysWhenTheToDateIsBeforeTheFromDate) {
    window.show();
    const struct {
        QDate from, to;
        bool noted;
    } cases[] = {{feb(6), feb(4), true}, {feb(5), feb(5), false}, {feb(4), feb(6), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from.toString().toStdString() + " to " + c.to.toString().toStdString());
        chooseDays(c.from, c.to);
        EXPECT_EQ(window.RangeNote->isVisible(), c.noted);
    }
    chooseDays(feb(6), feb(4));
    window.hide();
    window.show(); // both days are today again
    EXPECT_FALSE(window.RangeNote->isVisible());
}

// The flag is set again before each way so every way must clear it itself; an empty filters list
// shows that no way of closing applies the range.
TEST_F(RangeWindowTest, EveryWayOfClosingClearsTheOpenFlag) {
    const struct {
        const char* name;
        std::function<void(TEMailRng1&)> close;
    } ways[] = {
        {"Cancel", [](TEMailRng1& w) { w.CancelBtn->click(); }},
        {"Escape", [](TEMailRng1& w) { pressKey(&w, Qt::Key_Escape); }},
        {"title bar", [](TEMailRng1& w) { w.close(); }},
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(way.name);
        window.show();
        globals.EMLRNG_FLG = true;
        way.close(window);
        EXPECT_FALSE(window.isVisible());
        EXPECT_FALSE(globals.EMLRNG_FLG);
    }
    EXPECT_TRUE(filters.isEmpty());
}

// Help asks for the help page named by an empty string and leaves the window open.
TEST_F(RangeWindowTest, HelpShowsTheHelpWindowAtItsPage) {
    window.show();
    window.HelpBtn->click();
    EXPECT_EQ(helpPages, QStringList({QString()}));
    EXPECT_TRUE(window.isVisible());
}

} // namespace
