/*
 * Exercises the scheduler that starts lists at their start time, with the program driven by a
 * manual clock instead of real time. startScheduled writes each list with one page named after it,
 * clears the remembered starts and turns the auto-run option on. runUntil then moves the clock so
 * that every five-minute check on the way fires. Each test judges the checks by the pages opened,
 * the prompter's questions, the window's attendances and status, the schedule's entries and the
 * runner's queue. A test that needs a fresh program calls program.reset() and starts again,
 * because every accessor of the fixture goes through program.
 */
#include "lists_fixture.h"

#include <QFileInfo>

#include <sys/stat.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The clock starts on a Monday at 7:50 AM; the schedule is checked every
// five minutes from then: 7:55, 8:00, 8:05, 8:10, …
class ListScheduleTest : public ListsTest {
protected:
    // Writes the rows and one page for each list, whose name and location both come from the
    // list's name, then starts the program. The auto-run option is set last because globals()
    // reads program, which start() builds anew after a reset.
    void startScheduled(std::initializer_list<ListRow> rows) {
        writeLists(rows);
        QList<QVariantMap> pages;
        for (const ListRow& row : rows)
            pages.append({{"ListName", QString::fromUtf8(row.name)},
                          {"URLName", QString::fromUtf8(row.name)},
                          {"URLLocation", pageOf(row.name)}});
        writeTable("ListDetl.cds", TableDefinitions::listMembers(), pages);
        // A test that restarts on purpose calls startLists directly so that this file survives.
        // Here, a file left by an earlier run in the same folder would keep its lists from
        // starting.
        QFile::remove(startsFile()); // lists written afresh have not started yet
        startLists();
        globals().RUNLIST_FLG = true;
    }
    QString startsFile() const { return userFile("ListStarts.json"); }
    // Puts the list's name, lower-cased, in the host, so a test can compare opened() with the page
    // a list was written with.
    static QString pageOf(const char* list) {
        return QStringLiteral("https://%1.example/").arg(QString::fromUtf8(list).toLower());
    }
    Globals& globals() { return program->globals; }
    // Moves the clock to a time of the first day, checks on the way included.
    void runUntil(int hour, int minute) {
        // The target is on the clock's current date, so a call never crosses midnight. Example:
        // from 7:50, runUntil(7, 56) advances 360000 ms and passes only the check at 7:55.
        const QDateTime target(timers().now().date(), QTime(hour, minute));
        timers().advance(timers().now().msecsTo(target));
    }
    // Stores a list again, as Save does.
    void storeAgain(const QString& listName) {
        // The comment field is changed so that the list is in edit and Save has something to
        // store. The tests below show that storing a list lets it start again within its quarter
        // hour.
        show(listName);
        listTable().edit();
        listTable().setField(QStringLiteral("ListComment"), QStringLiteral("changed"));
        tab().TLSaveBtn->click();
    }
};

TEST_F(ListScheduleTest, AListStartsAtTheFirstCheckOfItsQuarterHourWithoutAQuestionAndOnce) {
    startScheduled({{"Morning", " 8:00 AM", true}});
    // No check has run before 7:55.
    runUntil(7, 54);
    EXPECT_TRUE(opened().isEmpty());
    runUntil(7, 56);
    EXPECT_EQ(opened(), QStringList{pageOf("Morning")}) << "7:55 rounds to 8:00 AM";
    EXPECT_TRUE(prompter().questions.isEmpty());
    runUntil(8, 9);
    EXPECT_EQ(opened().size(), 1) << "8:00 and 8:05 belong to the same quarter hour";

    // Stored again at 8:09, it does not start at 8:10 (a quarter past)...
    storeAgain(QStringLiteral("Morning"));
    // Stored at 8:09, after the last check of 8:00's quarter hour; the check at 8:10 rounds to
    // 8:15, so it starts nothing.
    runUntil(8, 11);
    EXPECT_EQ(opened().size(), 1);
    // The check leaves the shown list current.
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("Morning"));
}

TEST_F(ListScheduleTest, AStoredListStartsAgainInItsQuarterHourButOthersDoNot) {
    startScheduled({{"Morning", " 8:00 AM", true}, {"Other", " 3:00 PM", true}});
    runUntil(7, 56);
    ASSERT_EQ(opened().size(), 1);
    // Other is stored at 7:58, after Morning has started; storing a list reopens only that list's
    // quarter hour.
    runUntil(7, 58);
    storeAgain(QStringLiteral("Other"));
    runUntil(8, 1);
    EXPECT_EQ(opened().size(), 1) << "storing another list does not start this one twice";
    storeAgain(QStringLiteral("Morning"));
    // Storing Morning at 8:01 reopened its quarter hour, and the check at 8:05 still rounds to
    // 8:00.
    runUntil(8, 6);
    EXPECT_EQ(opened().size(), 2) << "stored again, it starts again at 8:05";
}

TEST_F(ListScheduleTest, AScheduledRunOpensItsPagesUnattendedAndTheRunButtonsForAPerson) {
    startScheduled({{"Morning", " 8:00 AM", true}, {"Other", " 3:00 PM", true}});
    runUntil(7, 56);
    ASSERT_EQ(opened(), QStringList{pageOf("Morning")});
    EXPECT_EQ(program->window.attendances, QList<Attendance>{Attendance::Unattended})
        << "nobody is there to be asked";
    runUntil(7, 58);
    // Morning's one-minute run has ended by 7:58, so the Run button below starts Other instead of
    // stopping a run.
    ASSERT_FALSE(room().runner().LISTRUNG_FLG);

    show(QStringLiteral("Other"));
    // A run started by hand is recorded as attended, after the scheduled one.
    tab().TLRunBtn->click();
    EXPECT_EQ(opened(), (QStringList{pageOf("Morning"), pageOf("Other")}));
    EXPECT_EQ(program->window.attendances,
              (QList<Attendance>{Attendance::Unattended, Attendance::Attended}));
}

TEST_F(ListScheduleTest, TheCheckRoundsTheClockToTheNearestQuarterHour) {
    // One case per check: the list's start time, the moment of the check, and whether the list
    // starts.
    struct Case {
        const char* startTime;
        QTime check;
        bool starts;
    };
    // Checks round to the nearest quarter hour, with the halfway point at 7.5 minutes. For 8:00
    // AM, 7:53 is 7 minutes away, against 8 minutes from 7:45, so it starts; 7:52 rounds to 7:45.
    // 23:58 rounds up to midnight, which is 12:00 AM. 0:55 does not match 1:00 PM. An empty time,
    // or an unpadded time off the quarter hours, starts nothing.
    const Case cases[] = {
        {" 8:00 AM", QTime(7, 53), true},  {" 8:00 AM", QTime(7, 52), false},
        {" 8:00 AM", QTime(8, 7), true},   {" 8:00 AM", QTime(8, 8), false},
        {" 9:45 AM", QTime(9, 38), true},  {" 9:45 AM", QTime(9, 52), true},
        {" 9:45 AM", QTime(9, 53), false}, {"10:00 AM", QTime(9, 55), true},
        {"12:00 PM", QTime(11, 53), true}, {"12:00 PM", QTime(11, 52), false},
        {"12:00 PM", QTime(11, 55), true}, {"12:00 AM", QTime(23, 58), true},
        {" 1:00 PM", QTime(12, 55), true}, {" 1:00 PM", QTime(0, 55), false},
        {"", QTime(8, 0), false},          {"8:05 AM", QTime(8, 5), false},
    };
    startScheduled({{"Morning", " 8:00 AM", true}});
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.startTime) + " at " + c.check.toString().toStdString());
        show(QStringLiteral("Morning"));
        listTable().edit();
        listTable().setField(QStringLiteral("StartTime"), QString::fromUtf8(c.startTime));
        listTable().post(); // the schedule is rebuilt, the list may start again
        // Cleared so that each case counts only the page its own check opens.
        opened().clear();
        // Called directly with a fixed time, so the timers play no part and no case depends on the
        // clock of another.
        room().schedule().ScheduleCheck(QDateTime(QDate(2026, 12, 14), c.check));
        EXPECT_EQ(opened().size(), c.starts ? 1 : 0);
        // A run still going is stopped with the Run button, so the next case begins with no run in
        // progress.
        if (room().runner().LISTRUNG_FLG)
            tab().TLRunBtn->click();
    }
}

TEST_F(ListScheduleTest, AScheduledRunOpensItsPagesWithNobodyToAnswer) {
    startScheduled({{"Morning", " 8:00 AM", true}});
    // The page is scripted to be refused, so the run opens nothing.
    program->window.refusals = {{pageOf("Morning"), PageOutcome::Refused}};
    runUntil(7, 58);
    // With nobody attending, the refusal is reported in the status line instead of a question.
    EXPECT_EQ(program->window.attendances, QList<Attendance>{Attendance::Unattended});
    EXPECT_EQ(program->window.lastStatus,
              QStringLiteral("List - Morning has run: 0 Web Pages opened. Skipped: "
                             "https://morning.example/ (not an http, https, ftp, file or mailto "
                             "address)."));
}

TEST_F(ListScheduleTest, ADueListNotMarkedToRunIsSpentSilentlyWhileAnotherStarts) {
    // Both lists share a quarter hour; only Loud is marked to run.
    startScheduled({{"Quiet", " 8:00 AM", false}, {"Loud", " 8:00 AM", true}});
    runUntil(7, 56);
    EXPECT_EQ(opened(), QStringList{pageOf("Loud")});
    // Quiet is spent by the same check that starts Loud.
    for (const ListSchedule::Entry& entry : room().schedule().entries())
        EXPECT_TRUE(entry.spent()) << "both are spent";
    // The list left unrun raises no question or warning.
    EXPECT_TRUE(prompter().questions.isEmpty() && prompter().warnings.isEmpty());
}

TEST_F(ListScheduleTest, ACheckThatStartsNothingLeavesTheListShownAsItWas) {
    startScheduled({{"Quiet", " 8:00 AM", false}, {"Shown", " 3:00 PM", true}});
    // Shown is made current before the check that spends Quiet.
    show(QStringLiteral("Shown"));
    runUntil(7, 56);
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("Shown"));
    // These tests read a spent entry as one whose name has been emptied; the first entry here is
    // Quiet.
    EXPECT_TRUE(room().schedule().entries().front().name.isEmpty()) << "Quiet was spent";
    EXPECT_TRUE(opened().isEmpty());
}

TEST_F(ListScheduleTest, WithTheOptionOffNoListEverStartsByItself) {
    startScheduled({{"Morning", " 8:00 AM", true}});
    // Cleared after startScheduled set it, so the option is off at every check until noon.
    globals().RUNLIST_FLG = false;
    runUntil(12, 0);
    EXPECT_TRUE(opened().isEmpty());
    // With the option off, the entry keeps its name, so it is not spent either.
    EXPECT_EQ(room().schedule().entries().front().name, QStringLiteral("Morning"));
}

TEST_F(ListScheduleTest, ListsDueTogetherRunOneAfterAnotherNeverInABurst) {
    // Three lists with the default one-minute run time share 8:00 AM.
    startScheduled({{"A", " 8:00 AM", true}, {"B", " 8:00 AM", true}, {"C", " 8:00 AM", true}});
    // 7:55 is exactly the first check: A starts at once, and B and C queue in that order.
    runUntil(7, 55);
    EXPECT_EQ(opened(), QStringList{pageOf("A")});
    EXPECT_EQ(room().runner().waitingLists(),
              (QStringList{QStringLiteral("B"), QStringLiteral("C")}));
    // 59 seconds is one short of A's one-minute display time.
    timers().advanceSeconds(59);
    EXPECT_EQ(opened().size(), 1);
    timers().advanceSeconds(1);
    EXPECT_EQ(opened(), (QStringList{pageOf("A"), pageOf("B")})) << "a display time later";
    timers().advanceSeconds(60);
    EXPECT_EQ(opened(), (QStringList{pageOf("A"), pageOf("B"), pageOf("C")}));
    // The checks until 9:00 find all three spent.
    runUntil(9, 0);
    EXPECT_EQ(opened().size(), 3);

    // A list whose turn comes while a list is being edited waits for the edit.
    program.reset();
    startScheduled({{"A", " 8:00 AM", true}, {"B", " 8:00 AM", true}});
    runUntil(7, 55);
    show(QStringLiteral("A"));
    listTable().edit();
    listTable().setField(QStringLiteral("ListComment"), QStringLiteral("half typ"));
    // Three minutes pass, longer than A's run, yet B stays behind the unposted edit.
    timers().advanceSeconds(180);
    EXPECT_EQ(opened(), QStringList{pageOf("A")});
    EXPECT_EQ(listTable().state(), Table::State::Editing) << "the edit was not posted";
    // Cancelling ends the edit, and B opens on the next second.
    listTable().cancel();
    timers().advanceSeconds(1);
    EXPECT_EQ(opened(), (QStringList{pageOf("A"), pageOf("B")}));

    // Stopping a run stops the lists waiting behind it too.
    program.reset();
    startScheduled({{"A", " 8:00 AM", true}, {"B", " 8:00 AM", true}});
    runUntil(7, 55);
    // Pressed while A runs, the Run button stops it; no answer is scripted for the question that
    // stopping asks.
    tab().TLRunBtn->click();
    runUntil(9, 0);
    EXPECT_EQ(opened(), QStringList{pageOf("A")});
}

// A list left in edit mode (added and not saved, an icon chosen) holds back
// no scheduled start: the due list is started and waits for the edit to end.
TEST_F(ListScheduleTest, AListBeingEditedHoldsTheListsDueUntilTheEditEnds) {
    // Morning is due at 8:00, and Other is the list put into edit.
    startScheduled({{"Morning", " 8:00 AM", true}, {"Other", " 3:00 PM", true}});
    // 7:52 is before the first check, so the edit stays open through every check of Morning's
    // quarter hour.
    runUntil(7, 52);
    show(QStringLiteral("Other"));
    listTable().edit();
    listTable().setField(QStringLiteral("ListComment"), QStringLiteral("half typ"));
    runUntil(8, 9); // the checks of 7:55, 8:00 and 8:05 fall inside the edit
    EXPECT_TRUE(opened().isEmpty());
    EXPECT_EQ(listTable().state(), Table::State::Editing) << "the edit was not posted";
    // Morning is taken into the queue instead of being spent unopened.
    EXPECT_EQ(room().runner().waitingLists(), QStringList{QStringLiteral("Morning")});

    tab().TLSaveBtn->click(); // after the quarter hour of 8:00 AM
    timers().advanceSeconds(1);
    EXPECT_EQ(opened(), QStringList{pageOf("Morning")});
    runUntil(9, 0);
    EXPECT_EQ(opened(), QStringList{pageOf("Morning")}) << "started once";
}

// Lists due at 8:00 AM run ten minutes each; the list due at 8:15 AM joins
// the queue behind them instead of replacing it.
TEST_F(ListScheduleTest, ANewQuarterHourAddsToTheListsWaitingAndDropsNone) {
    // Each list runs ten minutes, so A fills 7:55 to 8:05 and B follows at 8:05.
    startScheduled({{"A", " 8:00 AM", true, "10 Minutes"},
                    {"B", " 8:00 AM", true, "10 Minutes"},
                    {"C", " 8:00 AM", true, "10 Minutes"},
                    {"D", " 8:15 AM", true, "10 Minutes"}});
    runUntil(8, 11); // A at 7:55, B at 8:05, the check of 8:10 finds D due
    EXPECT_EQ(opened(), (QStringList{pageOf("A"), pageOf("B")}));
    EXPECT_EQ(room().runner().runningList(), QStringLiteral("B")) << "B runs on";
    // D is added behind C; the check at 8:10 rounds to 8:15 and finds it due.
    EXPECT_EQ(room().runner().waitingLists(),
              (QStringList{QStringLiteral("C"), QStringLiteral("D")}));
    // By 10:00, C and D have each had their ten minutes.
    runUntil(10, 0);
    EXPECT_EQ(opened(), (QStringList{pageOf("A"), pageOf("B"), pageOf("C"), pageOf("D")}));

    // A run started by hand still gives way to the lists due.
    program.reset();
    // Manual is not marked to run, so only the button starts it.
    startScheduled(
        {{"A", " 8:00 AM", true, "10 Minutes"}, {"Manual", " 3:00 PM", false, "10 Minutes"}});
    show(QStringLiteral("Manual"));
    // Started by hand at 7:50, five minutes before A's first check.
    tab().TLRunBtn->click();
    runUntil(7, 56);
    // A starts at 7:55 even though Manual's ten minutes are not over.
    EXPECT_EQ(opened(), (QStringList{pageOf("Manual"), pageOf("A")}));
    EXPECT_EQ(room().runner().runningList(), QStringLiteral("A"));
}

// Stopping a run with lists waiting asks whether they are dropped; the
// status line says which were dropped or still wait.
TEST_F(ListScheduleTest, StopAsksWhetherTheListsWaitingAreDropped) {
    // Each case gives the answer to the drop question, the status it leads to, and how many pages
    // open by 9:00.
    struct Case {
        bool drop;
        const char* status;
        int opened;
    };
    // Dropping leaves only A's page; keeping lets B and C open after it, for three pages.
    const Case cases[] = {
        {true, "List - A stopped after 1 of 1 Web Pages. Lists dropped: B, C.", 1},
        {false, "List - A stopped after 1 of 1 Web Pages. Lists still waiting: B, C.", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        program.reset();
        startScheduled({{"A", " 8:00 AM", true}, {"B", " 8:00 AM", true}, {"C", " 8:00 AM", true}});
        // When Run is pressed, A is running and B and C are waiting.
        runUntil(7, 55);
        // The single answer the prompter gives to the drop question.
        prompter().answers = {c.drop};
        tab().TLRunBtn->click();
        EXPECT_EQ(prompter().questions,
                  QStringList{
                      QStringLiteral("Drop the Lists waiting to run after List - A too (B, C)?")});
        EXPECT_EQ(program->window.lastStatus, QString::fromUtf8(c.status));
        runUntil(9, 0);
        EXPECT_EQ(opened().size(), c.opened);
    }
}

// The quarter hours the lists started in are kept in the user's folder, so
// that a restart or a sign-on within one starts none of them again.
TEST_F(ListScheduleTest, TheListsStartedAreRememberedAcrossARestartAndASignOn) {
    startScheduled({{"Morning", " 8:00 AM", true}, {"Late", " 8:30 AM", true}});
    runUntil(7, 56);
    ASSERT_EQ(opened(), QStringList{pageOf("Morning")});
    // Reloads the schedule as a sign-on does, with the starts file still in place.
    program->steps.LoadListSchedule(); // the user signs on again
    runUntil(8, 6);
    EXPECT_EQ(opened(), QStringList{pageOf("Morning")}) << "not again after the sign-on";

    program.reset(); // the program starts again at 7:50
    // startLists instead of startScheduled, so the file of remembered starts stays and Morning's
    // quarter hour counts as spent.
    startLists();
    globals().RUNLIST_FLG = true;
    // By 8:31, the checks that round to Late's 8:30 have passed.
    runUntil(8, 31);
    EXPECT_EQ(opened(), QStringList{pageOf("Late")}) << "Morning ran before the restart";
    struct stat info {};
    // lstat instead of stat, so the mode read is that of the file itself and never that of a
    // link's target.
    ASSERT_EQ(::lstat(QFile::encodeName(startsFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "as private as the table files";

    // A link put in the file's place is neither read nor written through.
    program.reset();
    // The starts file from the last run is moved aside, and its bytes are kept to compare later.
    const QString elsewhere = dir.filePath(QStringLiteral("elsewhere.json"));
    ASSERT_TRUE(QFile::rename(startsFile(), elsewhere));
    // Returns the file's bytes, or an empty array when the file cannot be opened.
    const auto bytesOf = [](const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    };
    const QByteArray before = bytesOf(elsewhere);
    // The link points at the moved file, which remembers the starts of the runs before.
    ASSERT_TRUE(QFile::link(elsewhere, startsFile()));
    startLists();
    globals().RUNLIST_FLG = true;
    runUntil(8, 31);
    // Both lists start again, so the link was not read.
    EXPECT_EQ(opened(), (QStringList{pageOf("Morning"), pageOf("Late")}));
    // The target is unchanged, so nothing was written through the link.
    EXPECT_EQ(bytesOf(elsewhere), before);
    // The link is left in place instead of being replaced by a file.
    EXPECT_TRUE(QFileInfo(startsFile()).isSymLink());
}

TEST_F(ListScheduleTest, TwoThousandListsDueAtOnceStartOneByOne) {
    QList<QVariantMap> lists;
    QList<QVariantMap> pages;
    for (int i = 0; i < 2000; ++i) {
        // Zero-padded to four digits, so name order matches creation order, from List 0000 to List
        // 1999.
        const QString name = QStringLiteral("List %1").arg(i, 4, 10, QLatin1Char('0'));
        lists.append({{"ListName", name},
                      {"ListDescription", name},
                      {"StartTime", QStringLiteral(" 8:00 AM")},
                      {"RunTime", QStringLiteral("30 Seconds")},
                      {"AutoRun", true}});
        pages.append({{"ListName", name},
                      {"URLName", name},
                      {"URLLocation", QStringLiteral("https://%1.example/").arg(i)}});
    }
    writeTable("Lists.cds", TableDefinitions::lists(), lists);
    writeTable("ListDetl.cds", TableDefinitions::listMembers(), pages);
    startLists();
    globals().RUNLIST_FLG = true;
    // Only List 0000 opens at the 7:55 check; the other 1999 queue.
    runUntil(7, 55);
    EXPECT_EQ(opened(), QStringList{QStringLiteral("https://0.example/")});
    EXPECT_EQ(room().runner().waitingLists().size(), 1999);
    EXPECT_TRUE(program->window.lastStatus.endsWith(QStringLiteral("(1999 more Lists waiting)")))
        << program->window.lastStatus.toStdString();
    // Nine display times of 30 seconds open pages 1 to 9, so 10 have opened in all.
    timers().advanceSeconds(30 * 9);
    EXPECT_EQ(opened().size(), 10) << "one page each half minute, never more";
    // 7:55 to 8:10 is 900 seconds, or 30 steps, so pages 0 to 30 have opened, 31 in all.
    runUntil(8, 10);
    EXPECT_EQ(opened().size(), 31) << "fifteen minutes on; the later checks start nothing again";
}

TEST_F(ListScheduleTest, AClockTurnedBackOrForwardStartsNoListTwiceAndNoneInABurst) {
    startScheduled({{"Morning", " 8:00 AM", true}, {"Late", " 8:30 AM", true}});
    runUntil(7, 56);
    ASSERT_EQ(opened().size(), 1);
    // The clock goes back an hour (summer time ends) and another list is stored.
    timers().setClock(QDateTime(QDate(2026, 12, 14), QTime(7, 1)));
    // After Morning has started, the clock is set back to 7:01 and Late is stored, which reopens
    // only Late's quarter hour.
    storeAgain(QStringLiteral("Late"));
    // The checks of 7:55, 8:00 and 8:05 come round again, but Morning's quarter hour is remembered
    // as started.
    runUntil(8, 10);
    EXPECT_EQ(opened().size(), 1) << "8:00 AM came twice; Morning started once";

    // The machine sleeps through 8:30 and wakes at 11:02: Late is missed, not caught up.
    timers().setClock(QDateTime(QDate(2026, 12, 14), QTime(11, 2)));
    // The ten minutes after the jump hold the checks at 11:05 and 11:10, which round to 11:00 and
    // 11:15; neither is a start time here.
    timers().advanceSeconds(600);
    EXPECT_EQ(opened().size(), 1);
}

TEST_F(ListScheduleTest, AListDueButOutOfViewWaitsForTheNextCheck) {
    startScheduled(
        {{"Morning", " 8:00 AM", true, " 1 Minute", "06-Good to Keep", "News"}, {"Other"}});
    chooseSort(QStringLiteral("Sort by Group"));
    // Sorting by group and opening Internet leaves Morning's tile out of view.
    click(tiles(), QStringLiteral("Internet")); // only Other is in view now
    runUntil(7, 56);
    EXPECT_TRUE(opened().isEmpty());
    // Morning is not spent while it is out of view.
    EXPECT_EQ(room().schedule().entries().front().name, QStringLiteral("Morning"));
    chooseSort(QStringLiteral("Sort by Name"));
    // Back in view under Sort by Name, Morning is started by the check at 8:00, which still rounds
    // to its quarter hour.
    runUntil(8, 1);
    EXPECT_EQ(opened(), QStringList{pageOf("Morning")});
}

} // namespace
