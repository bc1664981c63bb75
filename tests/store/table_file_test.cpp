/*
 * Exercises the on-disk form of Table. Every shipped definition must round-trip every field kind,
 * each file must be a plain SQLite database with a records table, and a file's own fields and
 * numbering win over the definition a Table was built with. Damaged, foreign, newer, unreadable or
 * unwritable files must be refused with an error naming the path, and must never be overwritten.
 * Further cases check when a close writes at all, how texts stored with older, smaller sizes are
 * carried to today's sizes, how the transfer tables cut long texts, and that killing a writer
 * halfway loses no earlier record. Inode numbers tell a write in place from a file replaced by a
 * rename.
 */
#include "store/table.h"
#include "store/table_definitions.h"
#include "store/table_error.h"
#include "store/table_file.h"

#include "store_test_support.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Truncates so that no tail of a longer earlier file survives behind the new bytes.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Yields 0 when stat fails. Tests compare the number before and after a write: an equal inode
// means the file was written in place, a new one means it was replaced.
ino_t inodeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_ino : 0;
}

// A value of the field's kind that uses the field to its limits.
QVariant fullValue(const FieldDef& field, int seed) {
    switch (field.type) {
    case FieldType::Text: {
        // A field of any length gets a text longer than any fixed size.
        const int room = field.size == kAnyLength ? 10000 : field.size;
        // Accented and symbol characters, an apostrophe, a comma and double quotes test encoding
        // and quoting, and the seed makes the two records differ. A size-10 field keeps only the
        // first 10 characters.
        QString text = QStringLiteral("Zürich ✓ %1 O'Brien, \"q\" ").arg(seed);
        while (text.size() < room)
            text += QLatin1Char('x');
        return text.left(room);
    }
    case FieldType::LongText:
        // Mixed line endings and a tab, repeated 200 times, check that long text keeps its
        // whitespace exactly. The text is the same for every seed.
        return QStringLiteral("line one\r\nline two\n\ttabbed — %1 ").repeated(200);
    case FieldType::Boolean:
        return seed % 2 == 0;
    case FieldType::DateTime:
        // Seconds before midnight, so a lost or rounded time part would show as a different value.
        return QDateTime(QDate(2024, 2, 29), QTime(23, 59, 58)).addDays(seed);
    case FieldType::Date:
        return QDate(1999, 12, 31).addDays(seed);
    case FieldType::Integer:
        // Near the 32-bit minimum: seed 1 gives -2147483646.
        return -2147483647 + seed;
    case FieldType::LargeInteger:
        // Beyond 2^53, where a double can no longer hold every integer, so any trip through
        // floating point would show.
        return qint64(9007199254740993) + seed;
    case FieldType::AutoIncrement:
        // The auto-increment key gets no value; the callers' loops start at field 1 so the table
        // numbers the key itself.
        return {};
    }
    return {};
}

class TableFileTest : public ::testing::Test {
protected:
    // Recorded at construction, before any fork, so code running in a forked child can tell that
    // it is not the process gtest runs in.
    const pid_t testingProcess = ::getpid();
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    QTemporaryDir dir;
};

TEST_F(TableFileTest, EveryTableKeepsEveryFieldThroughSaveAndOpen) {
    for (const TableDefinition* definition : TableDefinitions::all()) {
        SCOPED_TRACE(definition->fileName.toStdString());
        const QString file = dir.filePath(definition->fileName);
        {
            // Scoped so that this Table is gone before the file is reopened by another object.
            Table table(*definition);
            table.setFileName(file);
            table.createEmpty();
            for (int seed = 1; seed <= 2; ++seed) {
                table.append();
                for (int i = 1; i < table.fieldCount(); ++i)
                    table.setField(i, fullValue(table.fields()[i], seed));
                table.post();
            }
            // A record with nothing set checks that nulls come back as invalid QVariants rather
            // than as empty or zero values.
            table.append(); // every field left null
            table.post();
            table.close();
        }
        Table reopened(*definition);
        reopened.setFileName(file);
        reopened.open();
        // The reopened table must report exactly the definition's fields, sizes included.
        EXPECT_EQ(reopened.fields(), definition->fields);
        ASSERT_EQ(reopened.recordCount(), 3);
        for (int seed = 1; seed <= 2; ++seed) {
            // Field 0 is the auto-increment key, numbered 1 and 2 in the order the records were
            // posted.
            EXPECT_EQ(reopened.field(0).toInt(), seed);
            for (int i = 1; i < reopened.fieldCount(); ++i)
                EXPECT_EQ(reopened.field(i), fullValue(reopened.fields()[i], seed))
                    << reopened.fields()[i].name.toStdString();
            reopened.next();
        }
        // After two calls to next the cursor sits on the third, all-null record.
        for (int i = 1; i < reopened.fieldCount(); ++i)
            EXPECT_FALSE(reopened.field(i).isValid()) << reopened.fields()[i].name.toStdString();
    }
}

TEST_F(TableFileTest, RecordsLieInATableNamedRecordsThatAnySqliteToolReads) {
    Table table(TableDefinitions::urls());
    table.setFileName(path("Urls.cds"));
    table.createEmpty();
    addRecord(table, {{"LocationName", QStringLiteral("Example")},
                      {"URL", QStringLiteral("https://example.org/")},
                      {"FolderID", 12}});
    table.close();

    // Opened read-only through the SQLite library itself, without Table, to show that any SQLite
    // reader sees the layout.
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(path("Urls.cds")).constData(), &db,
                              SQLITE_OPEN_READONLY, nullptr),
              SQLITE_OK);
    sqlite3_stmt* statement = nullptr;
    // SELECT * returns columns in table order, so the comparison below checks both the names and
    // their order against the definition.
    ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT * FROM records", -1, &statement, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
    QStringList columns;
    for (int i = 0; i < sqlite3_column_count(statement); ++i)
        columns << QString::fromUtf8(sqlite3_column_name(statement, i));
    QStringList expected;
    for (const FieldDef& field : TableDefinitions::urls().fields)
        expected << field.name;
    EXPECT_EQ(columns, expected);
    // Columns are read by position, so these checks pass only if URL is column 2 and FolderID is
    // column 12 of the urls definition.
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(statement, 2)),
                 "https://example.org/");
    EXPECT_EQ(sqlite3_column_int64(statement, 12), 12);
    sqlite3_finalize(statement);
    sqlite3_close(db);
}

TEST_F(TableFileTest, AFileBringsItsOwnFieldsAndNumbering) {
    {
        Table table(everyKindDefinition());
        table.setFileName(path("Kinds.cds"));
        table.createEmpty();
        addRecord(table, {{"Name", QStringLiteral("one")}});
        addRecord(table, {{"Name", QStringLiteral("two")}});
        // After addRecord the current record is 'two', so that is the one removed.
        table.deleteRecord(); // number 2 is used up even though its record is gone
        table.close();
    }
    // The groups definition does not match this file; after open the file's own fields replace it.
    Table other(TableDefinitions::groups()); // a table object made for another file
    other.setFileName(path("Kinds.cds"));
    other.open();
    EXPECT_EQ(other.fields(), everyKindDefinition().fields);
    addRecord(other, {{"Name", QStringLiteral("three")}});
    // The ID is 3 and not 2, so numbering continues past the deleted record's number, which the
    // file keeps.
    EXPECT_EQ(other.field(QStringLiteral("ID")).toInt(), 3);
}

TEST_F(TableFileTest, DamagedOrForeignFilesAreRefusedByNameAndNeverOverwritten) {
    // A table file cut short, one with its pages scribbled over, one that is
    // not a database, another program's database and one from a newer version.
    {
        // 2000 records written under one bulk change give a file of many pages, so both the
        // half-length cut and the scribbling hit stored data.
        Table table(TableDefinitions::urls());
        table.setFileName(path("whole.cds"));
        table.createEmpty();
        {
            const BulkChange bulk(table);
            for (int i = 0; i < 2000; ++i)
                addRecord(table, {{"URL", QStringLiteral("https://site%1.example/").arg(i)}});
        }
        table.close();
    }
    const QByteArray whole = contentsOf(path("whole.cds"));
    writeFile(path("cut.cds"), whole.left(whole.size() / 2));
    QByteArray scribbled = whole;
    // Starting at 4096 keeps the first 4096 bytes, which include the database header, so the
    // damage has to be found in the page contents.
    for (qsizetype i = 4096; i < scribbled.size(); i += 7)
        scribbled[i] = static_cast<char>(i * 31);
    writeFile(path("scribbled.cds"), scribbled);
    // Text that is not a database, and a file with no bytes at all, must both be refused as not a
    // table file.
    writeFile(path("text.cds"), "name,url,username,password\n");
    writeFile(path("empty.cds"), QByteArray());
    {
        sqlite3* db = nullptr;
        // A real SQLite database with a records table of another shape, which must still be
        // refused as foreign.
        sqlite3_open(QFile::encodeName(path("foreign.cds")).constData(), &db);
        sqlite3_exec(db, "CREATE TABLE records(a); INSERT INTO records VALUES (1);", nullptr,
                     nullptr, nullptr);
        sqlite3_close(db);
        QByteArray newer = whole;
        newer[60 + 3] = 9; // user_version, the format version, read big-endian at offset 60
        writeFile(path("newer.cds"), newer);
    }

    struct Case {
        const char* file;
        const char* why;
    };
    const Case cases[] = {
        {"cut.cds", "damaged"},
        {"scribbled.cds", "damaged"},
        {"text.cds", "not a Linkvale table file"},
        {"empty.cds", "not a Linkvale table file"},
        {"foreign.cds", "not a Linkvale table file"},
        {"newer.cds", "newer version"},
        {"missing.cds", "does not exist"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString file = path(c.file);
        const QByteArray before = contentsOf(file);
        Table table(TableDefinitions::urls());
        table.setFileName(file);
        // Opened twice, once to find the path in the message and once to find the reason; a
        // refused open leaves the table closed, so the second attempt starts again from the same
        // state.
        expectTableError([&] { table.open(); }, file);
        expectTableError([&] { table.open(); }, QLatin1String(c.why));
        EXPECT_FALSE(table.isOpen());
        table.close(); // writes nothing: the table never loaded
        // missing.cds has no file, so the checks against overwriting apply only to the other
        // cases.
        if (!QFileInfo::exists(file))
            continue; // nothing there to overwrite
        // Starts an empty table in memory on the refused path; writing it must still be refused,
        // because a file already lies there.
        table.createEmpty();
        expectTableError(
            [&] {
                addRecord(table, {{"URL", QStringLiteral("https://new.example/")}});
            },
            QStringLiteral("will not overwrite"));
        expectTableError([&] { table.save(); }, QStringLiteral("will not overwrite"));
        // close throws as well, because the record could not be written; the table stays open with
        // its one record and the file's bytes stay as they were.
        EXPECT_THROW(table.close(), TableError);
        EXPECT_TRUE(table.isOpen()) << "records that could not be written stay in memory";
        EXPECT_EQ(table.recordCount(), 1);
        EXPECT_EQ(contentsOf(file), before);
    }
}

TEST_F(TableFileTest, OnlyAChangedTableIsWrittenOnClose) {
    Table table(TableDefinitions::groups());
    table.setFileName(path("Group.cds"));
    table.createEmpty();
    // Setting a sort key does not change the data, so the close below writes nothing.
    table.setSortKey(QStringLiteral("GroupName"));
    table.close();
    EXPECT_FALSE(table.fileExists()) << "a new table that never changed is not written";

    table.createEmpty();
    // An explicit save writes even an empty table that never changed.
    table.save();
    ASSERT_TRUE(table.fileExists()) << "unless it is saved";
    table.close();
    const ino_t written = inodeOf(path("Group.cds"));
    const QByteArray bytes = contentsOf(path("Group.cds"));

    table.open();
    table.setSortKey(QStringLiteral("GroupName"));
    table.setFilter(QStringLiteral("[GroupName] = 'x'"));
    table.first();
    // Filtering, moving the cursor and saving leave an unchanged table unwritten, so both the
    // inode and the bytes must stay the same.
    table.save();
    table.close();
    EXPECT_EQ(inodeOf(path("Group.cds")), written);
    EXPECT_EQ(contentsOf(path("Group.cds")), bytes);

    table.open();
    {
        const BulkChange bulk(table);
        addRecord(table, {{"GroupName", QStringLiteral("Art")}});
    }
    // The bulk change ended without a save, so the file still holds the empty table.
    EXPECT_EQ(contentsOf(path("Group.cds")), bytes) << "a bulk change waits for its save";
    table.close();
    // A new inode shows that the close replaced the file rather than writing into it.
    EXPECT_NE(inodeOf(path("Group.cds")), written) << "a table left modified is written whole";
    table.open();
    EXPECT_EQ(table.recordCount(), 1);
}

// A shared-document link as browsers keep it.
QString longAddress(int length) {
    // Pads with the last digit of the current length, so longAddress(1596) is exactly 1596
    // characters, longer than every older size and every transfer size.
    QString address = QStringLiteral("https://docs.example/document/d/");
    while (address.size() < length)
        address += QString::number(address.size() % 10);
    return address;
}

TEST_F(TableFileTest, AFileWrittenWithTheOlderSizesOpensUnchangedAndTakesLongTexts) {
    struct Case {
        const TableDefinition& definition;
        const char* field;
        int olderSize;
        QString text; // longer than the older size
    };
    const Case cases[] = {
        {TableDefinitions::urls(), "URL", 255, longAddress(1596)},
        {TableDefinitions::passwords(), "URLPassLoct", 250, longAddress(1596)},
        {TableDefinitions::passwords(), "Password", 25,
         QStringLiteral("k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h")},
        {TableDefinitions::listMembers(), "URLLocation", 255, longAddress(1596)},
        {TableDefinitions::email(), "Url", 255, longAddress(4096)},
    };
    for (const Case& c : cases) {
        const QString field = QLatin1String(c.field);
        SCOPED_TRACE((c.definition.fileName + QLatin1Char(' ') + field).toStdString());
        const QString file = dir.filePath(c.definition.fileName);
        QFile::remove(file);
        // A copy of today's definition with one field shrunk to its older size, used to write the
        // file with the older sizes.
        TableDefinition older = c.definition;
        older.fields[fieldIndex(older.fields, field)].size = c.olderSize;
        {
            Table table(older);
            table.setFileName(file);
            table.createEmpty();
            addRecord(table, {{c.field, c.text}});
            // The older size cuts the text on post; for example, Password keeps only its first 25
            // characters.
            ASSERT_EQ(table.text(field), c.text.left(c.olderSize)) << "the older size cuts";
            table.close();
        }
        const QByteArray bytes = contentsOf(file);

        Table table(c.definition);
        table.setFileName(file);
        table.open();
        // After open the field reports today's size, yet the file's bytes must stay the same until
        // something is written.
        EXPECT_EQ(table.fields()[table.fieldIndex(field)].size,
                  c.definition.fields[fieldIndex(c.definition.fields, field)].size);
        EXPECT_EQ(table.text(field), c.text.left(c.olderSize));
        table.close();
        EXPECT_EQ(contentsOf(file), bytes) << "opening alone changes nothing";

        table.open();
        // Both the edited record and the new one carry the full text, which must be accepted
        // although the file still has the older size.
        table.edit();
        table.setField(field, c.text);
        table.post();
        addRecord(table, {{c.field, c.text}});
        table.close();
        table.open();
        EXPECT_EQ(walk(table, field), (QStringList{c.text, c.text}));
        // save writes the whole table, so the file takes today's sizes, and the full texts must
        // survive another reopen.
        table.save(); // written whole, with today's sizes
        table.close();
        table.open();
        EXPECT_EQ(walk(table, field), (QStringList{c.text, c.text}));
    }
}

TEST_F(TableFileTest, TheTransferTablesKeepTheSizesTheCompanionExpects) {
    struct Case {
        const TableDefinition& definition;
        const char* field;
        int size;
    };
    const Case cases[] = {{TableDefinitions::transferLists(), "URL", 150},
                          {TableDefinitions::transferBookmarks(), "URL", 150},
                          {TableDefinitions::transferBookmarks(), "URLName", 50}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definition.fileName.toStdString());
        Table table(c.definition);
        table.setFileName(dir.filePath(c.definition.fileName));
        table.createEmpty();
        addRecord(table, {{c.field, longAddress(1596)}});
        table.close();
        table.open();
        // The transfer tables keep their small sizes, so the 1596-character address comes back cut
        // to 150 or 50 characters.
        EXPECT_EQ(table.text(QLatin1String(c.field)), longAddress(1596).left(c.size));
    }
}

TEST_F(TableFileTest, APathThatCannotBeWrittenFailsThePostAndKeepsTheRecords) {
    Table table(TableDefinitions::groups());
    // The folder does not exist, so every write to this path fails.
    table.setFileName(path("no-such-folder/Group.cds"));
    table.createEmpty();
    // The post inside addRecord writes at once and throws, naming the path; the record stays in
    // memory and the table stays modified.
    expectTableError(
        [&] {
            addRecord(table, {{"GroupName", QStringLiteral("Art")}});
        },
        path("no-such-folder/Group.cds"));
    EXPECT_TRUE(table.isModified());
    expectTableError([&] { table.save(); }, path("no-such-folder/Group.cds"));
    EXPECT_TRUE(table.isOpen());
    EXPECT_EQ(table.recordCount(), 1);

    // Pointing the table at a writable path lets close write the records that were kept in memory.
    table.setFileName(path("Group.cds"));
    table.close();
    Table reopened(TableDefinitions::groups());
    reopened.setFileName(path("Group.cds"));
    reopened.open();
    EXPECT_EQ(reopened.text(QStringLiteral("GroupName")), QStringLiteral("Art"));
}

TEST_F(TableFileTest, AFileThatCannotBeReadIsRefused) {
    Table table(TableDefinitions::groups());
    table.setFileName(path("Group.cds"));
    table.createEmpty();
    table.save();
    table.close();
    // The owner may write the file but not read it. The folder gains search permission for others,
    // so the unprivileged child can still reach the file.
    QFile::setPermissions(path("Group.cds"), QFileDevice::WriteOwner);
    QFile::setPermissions(dir.path(), QFile::permissions(dir.path()) | QFileDevice::ExeOther);
    // Permissions do not bind the superuser: read as an unprivileged user then.
    const pid_t child = ::geteuid() == 0 ? ::fork() : 0;
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        bool refused = false;
        try {
            table.open();
        } catch (const TableError& error) {
            refused = error.message().contains(QStringLiteral("permission denied")) &&
                      error.message().contains(path("Group.cds"));
        }
        // Inside a forked child the result is reported through the exit code instead of gtest, and
        // _exit keeps the child from going on through the rest of the test program.
        if (::getpid() != testingProcess)
            ::_exit(refused ? 0 : 1);
        EXPECT_TRUE(refused);
        return;
    }
    // Only a forking root run gets here, because a non-root run returned from the branch above.
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1: not refused as unreadable, 2: could not drop privileges";
}

TEST_F(TableFileTest, AWriteKilledHalfwayLeavesEveryRecordWrittenBeforeIt) {
    const QString file = path("Urls.cds");
    // Many records with 200-character memos make each save long enough for some of the kill delays
    // to land in the middle of a write.
    constexpr int kRecords = 20000;
    {
        Table table(TableDefinitions::urls());
        table.setFileName(file);
        table.createEmpty();
        {
            const BulkChange bulk(table);
            for (int i = 0; i < kRecords; ++i)
                addRecord(table, {{"URL", QStringLiteral("https://site%1.example/").arg(i)},
                                  {"URLMemo", QString(200, QLatin1Char('m'))}});
        }
        table.close();
    }
    // Records written one by one, each in place; or the whole table written
    // beside the file and renamed over it.
    struct Way {
        const char* name;
        bool wholeTable;
    };
    for (const Way way : {Way{"one record", false}, Way{"whole table", true}}) {
        // Several delays make the kill land at different points of the write.
        for (const int delayMs : {5, 20, 45, 80, 130}) {
            SCOPED_TRACE(std::string(way.name) + " after " + std::to_string(delayMs) + " ms");
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                // Write over and over, each time with one record more, until killed.
                try {
                    Table table(TableDefinitions::urls());
                    table.setFileName(file);
                    table.open();
                    for (;;) {
                        // With wholeTable set, the bulk change holds the record until save writes
                        // the whole table; without it, the post inside addRecord writes the one
                        // record itself.
                        std::optional<BulkChange> bulk;
                        if (way.wholeTable)
                            bulk.emplace(table);
                        addRecord(table, {{"URL", QStringLiteral("https://more.example/")}});
                        bulk.reset();
                        table.save();
                    }
                } catch (...) {
                }
                ::_exit(3);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            ::kill(child, SIGKILL);
            int status = 0;
            ::waitpid(child, &status, 0);
            // An exit by itself (code 3 after an exception) means the writer failed on its own
            // rather than being interrupted.
            ASSERT_TRUE(WIFSIGNALED(status)) << "the writing process ended by itself";

            Table table(TableDefinitions::urls());
            table.setFileName(file);
            // The file left behind by the killed child must open and still hold at least the
            // original records.
            ASSERT_NO_THROW(table.open());
            EXPECT_GE(table.recordCount(), kRecords);
            // The IDs run from 1 without gaps here, so the last record's ID equals the count only
            // if no record before it was lost.
            table.last();
            EXPECT_EQ(table.field(0).toInt(), table.recordCount()) << "every record is there";
        }
    }
    // A write after the interruptions goes as usual.
    Table table(TableDefinitions::urls());
    table.setFileName(file);
    table.open();
    const int count = table.recordCount();
    addRecord(table, {{"URL", QStringLiteral("https://after.example/")}});
    table.close();
    table.open();
    EXPECT_EQ(table.recordCount(), count + 1);
    // No SQLite rollback journal may remain beside the file after a normal write and close.
    EXPECT_FALSE(QFile::exists(file + QStringLiteral("-journal")));
}

} // namespace
