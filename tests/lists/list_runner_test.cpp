/*
 * Drives the lists tab's Run button through the ListsTest fixture, with simulated timers, a
 * recording prompter and a window that logs each page it opens. startWithPages writes a three-page
 * Travel list and a list without pages, starts the lists and shows Travel. Each test then presses
 * Run and advances the clock, checking when pages open, the button picture, the status line and
 * the runner's flag. The last test checks the picture files themselves.
 */
#include "lists_fixture.h"

#include <QComboBox>
#include <QImage>
#include <QImageReader>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class ListRunnerTest : public ListsTest {
protected:
    // runTime is the display time stored with Travel and sets the wait between its pages; Empty
    // gets no pages.
    void startWithPages(const char* runTime) {
        writeLists({{"Travel", " 8:00 AM", false, runTime}, {"Empty"}});
        writePages({{"Travel", "https://one.example/"},
                    {"Travel", "https://two.example/"},
                    {"Travel", "https://three.example/"}});
        startLists();
        show(QStringLiteral("Travel"));
    }
    void run() { tab().TLRunBtn->click(); }
    QString status() { return program->window.lastStatus; }

    const QStringList one{QStringLiteral("https://one.example/")};
    const QStringList two{QStringLiteral("https://one.example/"),
                          QStringLiteral("https://two.example/")};
    const QStringList three{QStringLiteral("https://one.example/"),
                            QStringLiteral("https://two.example/"),
                            QStringLiteral("https://three.example/")};
};

// At two minutes per page, the first page opens on confirming, the second at 120 s and the third
// at 240 s. The status counts down, 2:00 less 45 s giving 1:15. Opening the last page ends the
// run, clears the flag and shows VCRPLAY.Bmp rather than VCRPlay.Bmp.
TEST_F(ListRunnerTest, PagesOpenOneDisplayTimeApartAndTheRunEndsWithTheLast) {
    startWithPages(" 2 Minutes");
    EXPECT_EQ(runPicture(), QStringLiteral("VCRPlay.Bmp"));
    run();
    EXPECT_EQ(prompter().questions,
              QStringList{QStringLiteral("Do You want to Run List - Travel?")});
    EXPECT_EQ(opened(), one) << "the first page opens at once";
    EXPECT_EQ(runPicture(), QStringLiteral("Stop.ICO"));
    EXPECT_EQ(status(),
              QStringLiteral("Running List - Travel: Web Page 1 of 3, next Web Page in 2:00"));

    timers().advanceSeconds(45);
    EXPECT_EQ(status(),
              QStringLiteral("Running List - Travel: Web Page 1 of 3, next Web Page in 1:15"));
    timers().advanceSeconds(74);
    EXPECT_EQ(opened(), one);
    timers().advanceSeconds(1);
    EXPECT_EQ(opened(), two) << "two minutes after the start";
    timers().advanceSeconds(119);
    EXPECT_EQ(opened(), two);
    EXPECT_EQ(runPicture(), QStringLiteral("Stop.ICO"));
    timers().advanceSeconds(1);
    EXPECT_EQ(opened(), three) << "four minutes after the start";
    EXPECT_EQ(runPicture(), QStringLiteral("VCRPLAY.Bmp")) << "the run ended by itself";
    EXPECT_FALSE(room().runner().LISTRUNG_FLG);
    EXPECT_EQ(status(), QStringLiteral("List - Travel has run: 3 Web Pages opened."));

    timers().advanceSeconds(3600);
    EXPECT_EQ(opened(), three) << "nothing opens after the run";
}

TEST_F(ListRunnerTest, TheDisplayTimeSetsTheWaitBetweenPages) {
    struct Case {
        const char* runTime;
        int seconds;
    };
    // A display time that is none of the box's entries waits a minute.
    const Case cases[] = {{"30 Seconds", 30}, {"10 Minutes", 600}, {"25 Minutes", 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.runTime);
        // Resetting the program gives each case fresh lists and timers.
        program.reset();
        startWithPages(c.runTime);
        run();
        timers().advanceSeconds(c.seconds - 1);
        EXPECT_EQ(opened(), one);
        timers().advanceSeconds(1);
        EXPECT_EQ(opened(), two);
    }
    // After the last case, 25 Minutes, the box shows no entry because that text is not one of its
    // entries.
    EXPECT_EQ(tab().CMBDURT->currentIndex(), -1) << "the box shows no entry for it";
}

// A second press during a run stops it at once without a question, and the status counts the two
// pages opened so far.
TEST_F(ListRunnerTest, RunAgainStopsWithoutAQuestionAndNoMorePagesOpen) {
    startWithPages(" 1 Minute");
    run();
    timers().advanceSeconds(60);
    ASSERT_EQ(opened(), two);
    run();
    EXPECT_EQ(prompter().questions.size(), 1) << "stopping asks nothing";
    EXPECT_EQ(runPicture(), QStringLiteral("VCRPlay.Bmp"));
    EXPECT_EQ(status(), QStringLiteral("List - Travel stopped after 2 of 3 Web Pages."));
    timers().advanceSeconds(600);
    EXPECT_EQ(opened(), two);
}

// Answering no opens nothing and leaves the picture as it was. A list without pages warns instead
// of asking and does not set the flag.
TEST_F(ListRunnerTest, NoOpensNothingAndAListWithoutPagesSaysSo) {
    startWithPages(" 1 Minute");
    prompter().answers = {false};
    run();
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(runPicture(), QStringLiteral("VCRPlay.Bmp"));

    show(QStringLiteral("Empty"));
    run();
    EXPECT_EQ(prompter().warnings,
              QStringList{QStringLiteral("List - Empty has no Web Pages to run.")});
    EXPECT_EQ(prompter().questions.size(), 1) << "nothing to ask about";
    EXPECT_FALSE(room().runner().LISTRUNG_FLG);
    timers().advanceSeconds(600);
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(ListRunnerTest, ASignOnGivesUpTheLastUsersRun) {
    startWithPages(" 1 Minute");
    run();
    // This ends the run in progress: the picture returns to VCRPlay.Bmp, and no page opens after
    // the first.
    program->steps.LoadListSchedule(); // as the opening of a user's tables runs it
    EXPECT_EQ(runPicture(), QStringLiteral("VCRPlay.Bmp"));
    timers().advanceSeconds(600);
    EXPECT_EQ(opened(), one);
}

// A page the window did not open is not counted as opened: the status line
// names it and why, when the run ends and when it is stopped.
TEST_F(ListRunnerTest, PagesNotOpenedAreNamedWithTheirReasonAndNotCounted) {
    startWithPages("30 Seconds");
    // With 30 s between pages, all three are tried by 60 s, but only the page the window opened
    // counts. The next press starts a new run, and the press after 30 s stops it with two pages
    // tried, of which only two.example's skip is named. The five attendances are three from the
    // first run and two from the second.
    program->window.refusals = {{QStringLiteral("https://two.example/"), PageOutcome::OpenedBefore},
                                {QStringLiteral("https://three.example/"), PageOutcome::Refused}};
    run();
    timers().advanceSeconds(60);
    EXPECT_EQ(opened(), one);
    EXPECT_EQ(status(), QStringLiteral("List - Travel has run: 1 Web Pages opened. Skipped: "
                                       "https://two.example/ (opened before: a Do Not Reload "
                                       "address), https://three.example/ (not an http, https, "
                                       "ftp, file or mailto address)."));
    run();
    timers().advanceSeconds(30);
    run();
    EXPECT_EQ(status(), QStringLiteral("List - Travel stopped after 2 of 3 Web Pages. Skipped: "
                                       "https://two.example/ (opened before: a Do Not Reload "
                                       "address)."));
    EXPECT_EQ(program->window.attendances, QList<Attendance>(5, Attendance::Attended))
        << "a person pressed Run";
}

// Showing another list mid-run leaves the run on Travel's three pages, all opened by 120 s.
TEST_F(ListRunnerTest, TheRunKeepsThePagesItStartedWith) {
    startWithPages(" 1 Minute");
    run();
    show(QStringLiteral("Empty"));
    timers().advanceSeconds(120);
    EXPECT_EQ(opened(), three) << "moving to another list does not change the run";
}

} // namespace

namespace {

// The Run button's pictures are real icon and bitmap files of their own,
// see-through around the drawing so they sit on any style's toolbar.
TEST(RunButtonPictures, AreAnIconAndTwoBitmapsThatKeepTheirTransparency) {
    struct Case {
        const char* file;
        const char* format;
    };
    // Stop.ICO shows during a run, VCRPlay.Bmp before a run or after a stop, and VCRPLAY.Bmp after
    // a run that ended by itself.
    const Case cases[] = {{"Stop.ICO", "ico"}, {"VCRPlay.Bmp", "bmp"}, {"VCRPLAY.Bmp", "bmp"}};
    QList<QImage> images;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        QImageReader reader(QStringLiteral(LINKVALE_SOURCE_DATA "/Bmps/") + QLatin1String(c.file));
        EXPECT_EQ(reader.format(), QByteArray(c.format));
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_GE(image.width(), 32);
        EXPECT_TRUE(image.hasAlphaChannel());
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << "the corner is see-through";
        EXPECT_EQ(qAlpha(image.pixel(image.width() / 2, image.height() / 2)), 255);
        // Converted to one format and scaled to 32 by 32, so the comparisons below judge the
        // drawings rather than their sizes or pixel formats.
        images.append(image.convertToFormat(QImage::Format_ARGB32).scaled(32, 32));
    }
    EXPECT_NE(images[0], images[1]);
    EXPECT_NE(images[1], images[2]) << "a run that ended looks unlike one stopped";
}

} // namespace
