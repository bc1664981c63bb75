/*
 * Tests that a Table writes each post, edit and delete into its SQLite-backed file before the call
 * returns, in place rather than by rewriting the file, and that BulkChange holds writes back until
 * save writes the table whole. The fixture keeps a table at home/user/Kinds.cds inside a temporary
 * folder. It reads the file back with TableFile::read and compares the record names there with
 * those the table walks in memory. Further tests cover writes blocked by permissions or a moved
 * folder, long random change sequences, a transaction killed before commit and a leftover .saving
 * file from an interrupted whole save.
 */
#include "store/table.h"
#include "store/table_error.h"
#include "store/table_file.h"

#include "store_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <random>
#include <vector>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Returns 0 when stat fails. An unchanged inode tells an in-place write from a save that puts a
// new file under the same name.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A table in a folder of its own, and what its file holds.
class DurableWritesTest : public ::testing::Test {
protected:
    // The folder exists and the table is empty, but no file is written yet, as the first test
    // checks.
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(folder));
        table.setFileName(file);
        table.createEmpty();
    }

    // Runs `body` as a user whom file permissions bind. The superuser is not
    // stopped by them, so under root the body runs in a child process that
    // has given them up, owning the home folder, and the test hears whether
    // its expectations held there.
    void asBoundUser(const std::function<void()>& body) {
        if (::geteuid() != 0) {
            body();
            return;
        }
        constexpr uid_t kNobody = 65534;
        // Others may only pass through the temporary root, and home and its user folder are handed
        // to that user. This lets the child reach and write the table while chmod obstacles still
        // bind it.
        ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0711), 0);
        for (const QString& path : {home, folder})
            ASSERT_EQ(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        // Group is changed before user, because once setuid has dropped root the process can no
        // longer change its group.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)
                ::_exit(2);
            body();
            ::_exit(::testing::Test::HasFailure() ? 1 : 0);
        }
        // The parent sees only the exit code, so the expectations that failed appear in the
        // child's own output.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0)
            << "1: an expectation failed in the child process (above), 2: no unprivileged user";
    }

    // The names of the records in the file, in the order it holds them.
    QStringList namesInFile() const {
        QStringList names;
        // bytes(1) is read as the record's Name field; the list keeps the file's own record order.
        for (const PackedRecord& record : TableFile::read(file).records)
            names.append(QString::fromUtf8(record.bytes(1)));
        return names;
    }
    // The names of the records in memory, in stored order.
    QStringList namesInMemory() { return walk(table, QStringLiteral("Name")); }

    // Outside a BulkChange this post writes the new record into the file before returning.
    void addNamed(const QString& name) { addRecord(table, {{"Name", name}}); }
    // If the name is not found, the ASSERT returns from this helper only, not from the test.
    void rename(const QString& from, const QString& to) {
        ASSERT_TRUE(table.locate(QStringLiteral("Name"), from)) << from.toStdString();
        table.edit();
        table.setField(QStringLiteral("Name"), to);
        table.post();
    }
    // Deletes the record the locate call made current.
    void remove(const QString& name) {
        ASSERT_TRUE(table.locate(QStringLiteral("Name"), name)) << name.toStdString();
        table.deleteRecord();
    }

    QTemporaryDir dir;
    // These members are declared after dir and so are initialised after it, which lets the paths
    // be built from the temporary folder it has already made.
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString folder = home + QStringLiteral("/user");
    const QString file = folder + QStringLiteral("/Kinds.cds");
    // The tests use the Name, ID and Memo fields of this definition.
    Table table{everyKindDefinition()};
};

TEST_F(DurableWritesTest, EveryPostEditAndDeleteIsInTheFileWhenItReturns) {
    ASSERT_FALSE(QFile::exists(file));
    addNamed(QStringLiteral("a"));
    EXPECT_EQ(namesInFile(), QStringList{"a"}) << "a new table is written by its first post";
    // The inode after the first post is the reference that every later single change must keep.
    const ino_t inPlace = inodeOf(file);

    struct Step {
        const char* what;
        std::function<void()> action;
        QStringList inFile;
    };
    const Step steps[] = {
        {"appends", [&] { addNamed(QStringLiteral("b")); }, {"a", "b"}},
        {"appends again", [&] { addNamed(QStringLiteral("c")); }, {"a", "b", "c"}},
        {"edits", [&] { rename(QStringLiteral("b"), QStringLiteral("B")); }, {"a", "B", "c"}},
        {"deletes", [&] { remove(QStringLiteral("a")); }, {"B", "c"}},
        {"appends after a delete", [&] { addNamed(QStringLiteral("d")); }, {"B", "c", "d"}},
    };
    // After each change the file already holds it, the table is no longer modified, the file keeps
    // its inode and no -journal file is left beside it, so the write's transaction has ended.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.action();
        EXPECT_FALSE(table.isModified());
        EXPECT_EQ(namesInFile(), step.inFile);
        EXPECT_EQ(inodeOf(file), inPlace) << "the record is written in place, not the whole file";
        EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
    }
    // Four records were added (a, b, c, d), so the current record d has ID 4. The file's next ID
    // of 5 shows that the counter is written together with each record, not only by whole saves.
    EXPECT_EQ(table.field(QStringLiteral("ID")).toInt(), 4);
    EXPECT_EQ(TableFile::read(file).nextId, 5) << "the numbering goes with the record";
}

TEST_F(DurableWritesTest, RecordsKeepTheirRowsThroughDeletesInTheMiddleAndLaterEdits) {
    {
        // The bulk change and its save write the table whole, so the reference inode is taken only
        // after them.
        const BulkChange bulk(table);
        for (const char* name : {"r1", "r2", "r3", "r4", "r5", "r6"})
            addNamed(QLatin1String(name));
    }
    table.save();
    const ino_t inPlace = inodeOf(file);

    // The second run starts from a file whose rows have gaps.
    using Run = std::vector<std::function<void()>>;
    // The first run leaves gaps at r2 and r3. The second run then starts from rows read back from
    // disk: it deletes around those gaps, appends r7 after them and edits again.
    const Run firstRun = {
        [&] { remove(QStringLiteral("r2")); },
        [&] { remove(QStringLiteral("r3")); },
        [&] { rename(QStringLiteral("r5"), QStringLiteral("R5")); },
        [&] { rename(QStringLiteral("r6"), QStringLiteral("R6")); },
    };
    const Run secondRun = {
        [&] { rename(QStringLiteral("R6"), QStringLiteral("S6")); },
        [&] { remove(QStringLiteral("r4")); },
        [&] { addNamed(QStringLiteral("r7")); },
        [&] { rename(QStringLiteral("R5"), QStringLiteral("S5")); },
        [&] { remove(QStringLiteral("r1")); },
        [&] { rename(QStringLiteral("r7"), QStringLiteral("S7")); },
    };
    for (const Run* run : {&firstRun, &secondRun}) {
        for (const std::function<void()>& step : *run) {
            step();
            // File and memory must agree after every single step, not only at the end of a run.
            EXPECT_EQ(namesInFile(), namesInMemory());
        }
        // Closing and opening reads the rows from the file again, so the next run writes to
        // positions loaded from disk.
        table.close();
        table.open();
        EXPECT_EQ(namesInMemory(), namesInFile());
    }
    // Trace: r1–r6, minus r2 and r3, with r5 and r6 renamed R5 and R6. Then R6 becomes S6, r4
    // goes, r7 is added, R5 becomes S5, r1 goes and r7 becomes S7. That leaves S5, S6, S7.
    EXPECT_EQ(namesInFile(), (QStringList{"S5", "S6", "S7"}));
    EXPECT_EQ(inodeOf(file), inPlace) << "every change was written in place";
}

TEST_F(DurableWritesTest, ABulkChangeWritesNothingUntilItsWorkSavesOnce) {
    addNamed(QStringLiteral("a"));
    const QByteArray before = contentsOf(file);
    const ino_t written = inodeOf(file);
    {
        // Neither the outer guard nor the nested one writes when it ends. The table stays modified
        // until save writes everything at once.
        const BulkChange bulk(table);
        addNamed(QStringLiteral("b"));
        rename(QStringLiteral("a"), QStringLiteral("A"));
        {
            const BulkChange nested(table);
            addNamed(QStringLiteral("c"));
            remove(QStringLiteral("b"));
        }
        EXPECT_EQ(contentsOf(file), before) << "nothing written while the change goes on";
    }
    EXPECT_EQ(contentsOf(file), before) << "the guard leaves the write to the bulk work";
    EXPECT_TRUE(table.isModified());
    table.save();
    EXPECT_FALSE(table.isModified());
    EXPECT_EQ(namesInFile(), (QStringList{"A", "c"}));
    // A whole save replaces the file, so its inode changes, unlike the record writes above.
    EXPECT_NE(inodeOf(file), written) << "written whole";

    // Work that ends without its save is written whole by the next post.
    {
        const BulkChange bulk(table);
        addNamed(QStringLiteral("d"));
    }
    // After a bulk change that ended unsaved, this ordinary edit writes the whole table, d
    // included, and clears the modified flag.
    rename(QStringLiteral("c"), QStringLiteral("C"));
    EXPECT_EQ(namesInFile(), (QStringList{"A", "C", "d"}));
    EXPECT_FALSE(table.isModified());
}

TEST_F(DurableWritesTest, AFailedWriteNamesTheFileAndKeepsTheChangeForALaterSave) {
    struct Obstacle {
        const char* what;
        std::function<bool()> put;
        std::function<bool()> clear;
    };
    // Returns whether chmod succeeded, so put and clear can be asserted.
    const auto setMode = [](const QString& path, mode_t mode) {
        return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
    };
    const QString away = home + QStringLiteral("/away");
    // Each obstacle's clear undoes its put, so the next obstacle starts from a writable file and
    // folder.
    const Obstacle obstacles[] = {
        {"file made read-only", [&] { return setMode(file, 0400); },
         [&] { return setMode(file, 0600); }},
        {"folder unwritable", [&] { return setMode(folder, 0500); },
         [&] { return setMode(folder, 0700); }},
        {"folder moved away", [&] { return QDir().rename(folder, away); },
         [&] { return QDir().rename(away, folder); }},
    };
    struct Action {
        const char* what;
        std::function<void()> act;
    };
    int made = 0;
    // made numbers every new name so none repeats. Edit takes the first record in memory and
    // delete the last.
    const Action actions[] = {
        {"post", [&] { addNamed(QStringLiteral("n%1").arg(++made)); }},
        {"edit", [&] { rename(namesInMemory().first(), QStringLiteral("e%1").arg(++made)); }},
        {"delete", [&] { remove(namesInMemory().last()); }},
    };
    asBoundUser([&] {
        for (const Obstacle& obstacle : obstacles) {
            for (const Action& action : actions) {
                SCOPED_TRACE(std::string(obstacle.what) + ", " + action.what);
                {
                    // Written whole, so the record write below connects afresh.
                    const BulkChange bulk(table);
                    addNamed(QStringLiteral("kept%1").arg(++made));
                }
                table.save();
                // This is the file just before the obstacle; the failed write must leave it byte
                // for byte.
                const QByteArray before = contentsOf(file);
                ASSERT_TRUE(obstacle.put());
                // The action must fail with a table error that names the file's path.
                expectTableError(action.act, file);
                EXPECT_TRUE(table.isModified());
                EXPECT_EQ(table.state(), Table::State::Browsing) << "the change is made in memory";
                const QStringList inMemory = namesInMemory();
                // Once the obstacle is cleared, a plain save writes the whole in-memory state, the
                // failed change included, so the file then matches memory.
                ASSERT_TRUE(obstacle.clear());
                EXPECT_EQ(contentsOf(file), before) << "the file is as it was";
                table.save();
                EXPECT_FALSE(table.isModified());
                EXPECT_EQ(namesInFile(), inMemory);
            }
        }
    });
}

TEST_F(DurableWritesTest, RandomChangesWrittenOneByOneLeaveTheFileAsTheMemory) {
    addNamed(QStringLiteral("seed"));
    const ino_t inPlace = inodeOf(file);
    // A fixed seed makes the 150 steps the same on every run.
    std::mt19937 random(2024);
    int made = 0;
    for (int step = 1; step <= 150; ++step) {
        const QStringList names = namesInMemory();
        // With no records left, someone is empty and the step adds a record instead of editing or
        // deleting.
        const QString someone = names.isEmpty() ? QString() : names[random() % names.size()];
        const auto action = random() % 3;
        if (action == 0 || someone.isEmpty())
            addNamed(QStringLiteral("n%1").arg(++made));
        else if (action == 1)
            rename(someone, QStringLiteral("e%1").arg(++made));
        else
            remove(someone);
        // Every 25 steps the file is checked against memory and the table is reopened, so the
        // steps that follow write to rows read back from disk.
        if (step % 25 == 0) {
            ASSERT_EQ(namesInFile(), namesInMemory()) << "step " << step;
            table.close(); // reads the rows afresh, gaps and all
            table.open();
        }
    }
    EXPECT_EQ(inodeOf(file), inPlace) << "every change was written in place";
}

TEST_F(DurableWritesTest, AChangeCutShortIsRolledBackWhenTheFileIsNextOpened) {
    {
        const BulkChange bulk(table);
        // 2000 records with 500-character memos make the update far larger than a ten-page cache.
        for (int i = 0; i < 2000; ++i)
            addRecord(table, {{"Name", QStringLiteral("r%1").arg(i)},
                              {"Memo", QString(500, QLatin1Char('m'))}});
    }
    table.save();
    const QStringList before = namesInFile();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Changes more than the page cache holds, so pages reach the file
        // before the commit, then dies without committing.
        sqlite3* db = nullptr;
        sqlite3_open(QFile::encodeName(file).constData(), &db);
        // No COMMIT follows, and _exit ends the process with the transaction still open.
        const int rc = sqlite3_exec(db,
                                    "PRAGMA cache_size=10; BEGIN; "
                                    "UPDATE records SET Name = 'cut', Memo = upper(Memo);",
                                    nullptr, nullptr, nullptr);
        ::_exit(rc == SQLITE_OK ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // Exit code 0 means the UPDATE itself ran; the journal checked next shows that it was never
    // committed.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ASSERT_TRUE(QFile::exists(file + QStringLiteral("-journal"))) << "no change was cut short";

    // Opening again must roll the journal back. The names come back as before, the memo is still
    // lower-case m rather than upper-cased, and the journal is gone.
    table.close();
    ASSERT_NO_THROW(table.open());
    EXPECT_EQ(namesInMemory(), before);
    EXPECT_EQ(table.text(QStringLiteral("Memo")), QString(500, QLatin1Char('m')));
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
}

// A whole-table save killed part way leaves the file it was writing beside
// the table's; the next open removes it, as large as it may be, and reads
// the table's file as it was.
TEST_F(DurableWritesTest, ASaveCutShortLeavesNoTemporaryAfterTheNextOpen) {
    addNamed(QStringLiteral("kept"));
    table.close();
    // This is the name a whole-table save writes to beside the table's file.
    const QString temporary = file + QStringLiteral(".saving");
    {
        QFile cut(temporary);
        ASSERT_TRUE(cut.open(QIODevice::WriteOnly));
        // The SQLite file header followed by a megabyte of filler stands for a database half
        // written.
        cut.write(QByteArray("SQLite format 3\0", 16) + QByteArray(1 << 20, 'x'));
    }
    table.open();
    EXPECT_FALSE(QFile::exists(temporary));
    EXPECT_EQ(namesInMemory(), QStringList{QStringLiteral("kept")});
}

} // namespace
