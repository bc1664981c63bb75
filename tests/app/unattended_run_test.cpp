/*
 * Checks that a list run started by the schedule shows no warnings, while a run started with the
 * button warns once about the refused address. Both runs end with the same summary in the main
 * window's label. The fixture writes a list "Morning" with three pages and starts the program. It
 * then puts the third page into the first do-not-reload entry, so that page is skipped as already
 * opened. The tests tick the run timer by hand to reach the end of each run.
 */
#include "browsing_fixture.h"

#include "lists/list_runner.h"
#include "lists/lists_room.h"
#include "options/options_window.h"

#include <QLabel>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// A list whose pages are a refused address, a page to open and one of the
// do-not-reload addresses, run in the whole window.
class ListRunPagesTest : public BrowsingTest {
protected:
    void SetUp() override {
        writeTable("Lists.cds", TableDefinitions::lists(),
                   {{{"ListName", QStringLiteral("Morning")},
                     {"StartTime", QStringLiteral(" 8:00 AM")},
                     {"RunTime", QStringLiteral(" 1 Minute")},
                     {"AutoRun", true}}});
        QList<QVariantMap> pages;
        for (const QString& url : {refused, QStringLiteral("https://one.example/"), reloaded})
            pages.append(
                {{"ListName", QStringLiteral("Morning")}, {"URLName", url}, {"URLLocation", url}});
        writeTable("ListDetl.cds", TableDefinitions::listMembers(), pages);
        start();
        TSetOptn1& options = *main().findChild<TSetOptn1*>();
        QStringList noReload = options.noReloadEntries();
        // Only the first entry is replaced, and the others keep what the options window already
        // holds. This line assumes the window starts with at least one entry.
        noReload[0] = reloaded;
        options.setNoReloadEntries(noReload);
    }
    ListRunner& runner() { return main().listsRoom().runner(); }
    // The ticks of the run timer that open the second and third page.
    void runToTheEnd() {
        runner().Timer2Timer();
        runner().Timer2Timer();
    }

    const QString refused = QStringLiteral("javascript:alert(1)");
    const QString reloaded = QStringLiteral("https://two.example/");
    // Counts only the one page that was opened, and names each skipped address with its reason.
    // Both tests expect this text word for word, so a scheduled run and a run by hand must end
    // with the same summary.
    const QString ranText =
        QStringLiteral("List - Morning has run: 1 Web Pages opened. Skipped: javascript:alert(1) "
                       "(not an http, https, ftp, file or mailto address), https://two.example/ "
                       "(opened before: a Do Not Reload address).");
};

TEST_F(ListRunPagesTest, AScheduledRunAsksNothingAndCountsOnlyThePagesItOpened) {
    runner().startScheduled({QStringLiteral("Morning")});
    EXPECT_TRUE(program->prompter.warnings.isEmpty()) << "nobody is there to press OK";
    EXPECT_TRUE(runner().LISTRUNG_FLG) << "the run goes on";
    runToTheEnd();
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("https://one.example/")});
    EXPECT_EQ(main().Label1->text(), ranText);
    EXPECT_TRUE(program->prompter.warnings.isEmpty());
}

TEST_F(ListRunPagesTest, ARunByHandStillWarnsOfTheRefusedAddress) {
    runner().TLRunBtnClick();
    EXPECT_EQ(program->prompter.warnings.size(), 1);
    runToTheEnd();
    EXPECT_EQ(main().Label1->text(), ranText);
}

} // namespace
