// Store benchmarks. Each figure times our code ("ours") and the plainest way
// to do the same job with SQLite alone ("floor") in the same run, on the same
// rows, and prints their ratio, so the figure means the same on any machine.
//
//   linkvale_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "store/table.h"
#include "store/table_definitions.h"
#include "store/table_error.h"
#include "store/text_order.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

using linkvale::Table;
namespace Defs = linkvale::TableDefinitions;

using linkvale::bench::check;
using linkvale::bench::folders;
using linkvale::bench::Pair;
using linkvale::bench::secondsOf;
using linkvale::bench::timeBoth;

// Figures that only read the table open the generated file in place; the ones that change it go
// through workCopy first.
QString urlsFile() {
    return QDir(folders().data).filePath(QStringLiteral("Urls.cds"));
}

// A private copy, for figures that change the table: the data folder is
// shared by every run and must stay as generated.
QString workCopy(const QString& source, const QString& name) {
    // The copy is named after the figure, so figures that each change the table in their own copy
    // leave each other's copies alone.
    const QString target = QDir(folders().work).filePath(name);
    // QFile::copy does not overwrite an existing file, so a copy left by an earlier run is removed
    // first; otherwise the copy would fail and the figure would throw.
    QFile::remove(target);
    if (!QFile::copy(source, target))
        throw std::runtime_error("cannot copy " + source.toStdString());
    return target;
}

// --- bare SQLite, for the floors --------------------------------------------

class Db {
public:
    // sqlite3_open_v2 can hand back a handle even when it fails, so the message is read from that
    // handle before it is closed and the exception thrown.
    Db(const std::string& path, int flags) {
        if (sqlite3_open_v2(path.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
            const std::string message = sqlite3_errmsg(db_);
            sqlite3_close_v2(db_);
            throw std::runtime_error("sqlite: " + path + ": " + message);
        }
    }
    // Copying is deleted below so each handle is closed by exactly one Db.
    ~Db() { sqlite3_close_v2(db_); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;

    sqlite3* get() const { return db_; }
    // Runs every statement in the text with no row callback; any failure throws with the SQL text
    // and SQLite's message.
    void exec(const std::string& sql) {
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
            fail(sql);
    }
    // The message comes from sqlite3_errmsg at the moment of the call, so it describes the failure
    // only when called straight after the failing SQLite call, as every caller here does.
    [[noreturn]] void fail(const std::string& what) const {
        throw std::runtime_error("sqlite: " + what + ": " + sqlite3_errmsg(db_));
    }

private:
    sqlite3* db_ = nullptr;
};

// Holds a reference to its Db, so it must be destroyed first; in every figure here the Statement
// is declared after its Db in the same scope, so reverse destruction order finalizes it before the
// connection closes.
class Statement {
public:
    Statement(Db& db, const std::string& sql) : db_(db) {
        if (sqlite3_prepare_v2(db.get(), sql.c_str(), -1, &statement_, nullptr) != SQLITE_OK)
            db.fail(sql);
    }
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    sqlite3_stmt* get() const { return statement_; }
    // Returns true while a row is ready and false once the statement is done; any other result
    // code throws through the Db.
    bool step() {
        const int rc = sqlite3_step(statement_);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            db_.fail("step");
        return rc == SQLITE_ROW;
    }
    // Rewinds the statement for another run; callers bind fresh values before each step, so
    // leftover bindings never matter.
    void reset() { sqlite3_reset(statement_); }

private:
    Db& db_;
    sqlite3_stmt* statement_ = nullptr;
};

// Uses the byte count rather than the terminating NUL, so text with embedded zero bytes comes
// through whole; a NULL column gives an empty string. The text is fetched before the byte count,
// the order in which SQLite reports the converted length.
std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text,
                              static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string();
}

// The statement that made the records table of a table file.
std::string recordsSchema(const std::string& path) {
    // Reads the CREATE TABLE text of the records table, so a floor file written by writeRows gets
    // the same columns and types as the table file.
    Db db(path, SQLITE_OPEN_READONLY);
    Statement schema(db, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = 'records'");
    check(schema.step(), "no records table in " + path);
    return columnText(schema.get(), 0);
}

using TextRows = std::vector<std::vector<std::string>>;

// The floor for opening: every row of the records table, every column as text, with nothing kept
// but the strings.
TextRows readAllRows(const std::string& path) {
    Db db(path, SQLITE_OPEN_READONLY);
    Statement select(db, "SELECT * FROM records");
    const int columns = sqlite3_column_count(select.get());
    TextRows rows;
    while (select.step()) {
        std::vector<std::string> row;
        row.reserve(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i)
            row.push_back(columnText(select.get(), i));
        rows.push_back(std::move(row));
    }
    return rows;
}

// A stored value as SQLite handed it out, to be written back unchanged.
struct Cell {
    // Holds the sqlite3_column_type of the value; number is filled only for SQLITE_INTEGER, and
    // every other non-null kind keeps the text SQLite rendered for it.
    int kind = SQLITE_NULL;
    sqlite3_int64 number = 0;
    std::string text;
};
using TypedRows = std::vector<std::vector<Cell>>;

// Reads the rows once, outside the timed part, so writeRows can later write them back with each
// value bound as the kind it was read.
TypedRows readTypedRows(const std::string& path) {
    Db db(path, SQLITE_OPEN_READONLY);
    Statement select(db, "SELECT * FROM records");
    const int columns = sqlite3_column_count(select.get());
    TypedRows rows;
    while (select.step()) {
        std::vector<Cell> row(static_cast<std::size_t>(columns));
        for (int i = 0; i < columns; ++i) {
            Cell& cell = row[static_cast<std::size_t>(i)];
            cell.kind = sqlite3_column_type(select.get(), i);
            if (cell.kind == SQLITE_INTEGER)
                cell.number = sqlite3_column_int64(select.get(), i);
            else if (cell.kind != SQLITE_NULL)
                cell.text = columnText(select.get(), i);
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The floor for saving: creates the table from the given schema and inserts every row inside one
// transaction through one prepared statement. The file must not already hold a records table, so
// callers remove it first.
void writeRows(const std::string& path, const std::string& schema, const TypedRows& rows) {
    Db db(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    db.exec(schema);
    db.exec("BEGIN");
    // The width comes from the first row; readTypedRows gives every row the same width, so it
    // holds for all of them.
    const std::size_t columns = rows.empty() ? 0 : rows.front().size();
    std::string sql = "INSERT INTO records VALUES (";
    for (std::size_t i = 0; i < columns; ++i)
        sql += i ? ",?" : "?";
    Statement insert(db, sql + ")");
    sqlite3_stmt* statement = insert.get();
    for (const std::vector<Cell>& row : rows) {
        for (std::size_t i = 0; i < columns; ++i) {
            const Cell& cell = row[i];
            // SQLite numbers parameters from 1, so column 0 binds slot 1.
            const int slot = static_cast<int>(i) + 1;
            if (cell.kind == SQLITE_NULL)
                sqlite3_bind_null(statement, slot);
            else if (cell.kind == SQLITE_INTEGER)
                sqlite3_bind_int64(statement, slot, cell.number);
            else
                sqlite3_bind_text(statement, slot, cell.text.data(),
                                  static_cast<int>(cell.text.size()), SQLITE_STATIC);
        }
        // Step then reset so the same prepared insert runs again for the next row with fresh
        // bindings.
        insert.step();
        insert.reset();
    }
    // Nothing reaches the file until this single commit, which is what makes the floor one write
    // of the whole table.
    db.exec("COMMIT");
}

// Used only in checks after the timing, to confirm both written files hold every record.
sqlite3_int64 countRows(const std::string& path) {
    Db db(path, SQLITE_OPEN_READONLY);
    Statement count(db, "SELECT count(*) FROM records");
    check(count.step(), "count");
    return sqlite3_column_int64(count.get(), 0);
}

// --- the figures ------------------------------------------------------------

void openFigure(benchmark::State& state) {
    // Read-only figure: the shared generated file is opened in place and never changed.
    const QString file = urlsFile();
    const std::string path = QFile::encodeName(file).toStdString();
    Pair pair;
    int round = 0;
    for (auto _ : state) {
        // A new Table each round, so every timed open starts from a closed table.
        Table table(Defs::urls());
        table.setFileName(file);
        TextRows rows;
        const auto ours = [&] { return secondsOf([&] { table.open(); }); };
        const auto floor = [&] { return secondsOf([&] { rows = readAllRows(path); }); };
        const auto [oursTime, floorTime] = timeBoth(round, ours, floor);
        // Both sides must agree on the count, and the figure only stands for a table of at least
        // 100,000 records.
        check(table.recordCount() == static_cast<int>(rows.size()) && rows.size() >= 100'000,
              "open: the table and SQLite disagree on the number of records");
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

void saveFigure(benchmark::State& state) {
    // Saving rewrites the file, so the figure works on its own copy.
    const QString file = workCopy(urlsFile(), QStringLiteral("Urls.cds"));
    const std::string floorPath =
        QFile::encodeName(QDir(folders().work).filePath(QStringLiteral("floor_save.db")))
            .toStdString();
    const std::string source = QFile::encodeName(file).toStdString();
    // Schema and rows are read once, before the loop, so the floor's time is writing only.
    const std::string schema = recordsSchema(source);
    const TypedRows rows = readTypedRows(source);

    Table table(Defs::urls());
    table.setFileName(file);
    table.open();
    Pair pair;
    int round = 0;
    for (auto _ : state) {
        // A table that holds what its file holds has nothing to save; a post
        // within a bulk change leaves the file behind.
        {
            // The bulk change ends at the close of this block, before save is timed; the edited
            // text differs each round, so there is always something new to write.
            const linkvale::BulkChange bulk(table);
            table.first();
            table.edit();
            table.setField(QStringLiteral("Description"), QStringLiteral("Saved %1").arg(round));
            table.post();
        }
        check(table.isModified(), "save: the edit left nothing to save");
        // The floor's file is removed each round because writeRows creates the records table and
        // would fail on an existing one.
        std::remove(floorPath.c_str());
        const auto ours = [&] { return secondsOf([&] { table.save(); }); };
        const auto floor = [&] { return secondsOf([&] { writeRows(floorPath, schema, rows); }); };
        const auto [oursTime, floorTime] = timeBoth(round, ours, floor);
        check(!table.isModified(), "save: the table is still modified after saving");
        pair.add(state, oursTime, floorTime);
    }
    // After the loop, both the saved table and the floor's file must still hold every record read
    // at the start.
    check(countRows(source) == static_cast<sqlite3_int64>(rows.size()) &&
              countRows(floorPath) == static_cast<sqlite3_int64>(rows.size()),
          "save: a written file lacks records");
    Table reread(Defs::urls());
    reread.setFileName(file);
    reread.open();
    // round - 1 is the text written in the last round, since the check looks for the final edit.
    check(reread.locate(QStringLiteral("Description"), QStringLiteral("Saved %1").arg(round - 1)),
          "save: the last edit is not in the saved file");
    pair.report(state);
}

void postDurableFigure(benchmark::State& state) {
    // Posting writes to the file, so this figure also works on its own copy.
    const QString file = workCopy(urlsFile(), QStringLiteral("Urls_durable.cds"));
    const std::string path = QFile::encodeName(file).toStdString();
    Table table(Defs::urls());
    table.setFileName(file);
    table.open();
    // Fifty thousand steps from the first record put the cursor mid-file; its ID lets the floor
    // find the same row.
    for (int i = 0; i < 50'000; ++i) // a record from the middle of the file
        table.next();
    const qint64 id = table.field(QStringLiteral("ID")).toLongLong();

    // The floor: the same row changed by a bare UPDATE in its own transaction,
    // through a connection of its own to the same file, with SQLite's defaults.
    Db db(path, SQLITE_OPEN_READWRITE);
    sqlite3_int64 rowId = 0;
    {
        // The rowid is looked up once, outside the timing, so each floor round is only BEGIN,
        // UPDATE and COMMIT.
        Statement find(db, "SELECT rowid FROM records WHERE \"ID\" = ?");
        sqlite3_bind_int64(find.get(), 1, id);
        check(find.step(), "post: the record is not in the file");
        rowId = sqlite3_column_int64(find.get(), 0);
    }
    // BEGIN and COMMIT are prepared once and reset after each step, so every round pays for a
    // transaction but not for parsing.
    Statement begin(db, "BEGIN");
    Statement commit(db, "COMMIT");
    // The floor changes URLMemo, not Description, so the Description read after the loop can only
    // hold what the table posted.
    Statement update(db, "UPDATE records SET \"URLMemo\" = ? WHERE rowid = ?");

    Pair pair;
    int round = 0;
    QString posted;
    for (auto _ : state) {
        posted = QStringLiteral("Posted %1").arg(round);
        // The floor's text must outlive its SQLITE_STATIC binding; it lives for the whole round.
        const std::string memo = "Floor " + std::to_string(round);
        const auto ours = [&] {
            return secondsOf([&] {
                table.edit();
                table.setField(QStringLiteral("Description"), posted);
                table.post();
            });
        };
        const auto floor = [&] {
            return secondsOf([&] {
                begin.step();
                begin.reset();
                sqlite3_bind_text(update.get(), 1, memo.data(), static_cast<int>(memo.size()),
                                  SQLITE_STATIC);
                sqlite3_bind_int64(update.get(), 2, rowId);
                update.step();
                update.reset();
                commit.step();
                commit.reset();
            });
        };
        const auto [oursTime, floorTime] = timeBoth(round, ours, floor);
        // The post must have reached the file by the time it returns, since that durability is
        // what this figure times.
        check(!table.isModified(), "post: the edit is not in the file");
        // sqlite3_changes counts the rows changed by the last UPDATE on this connection; the
        // COMMIT after it leaves that count as it was.
        check(sqlite3_changes(db.get()) == 1, "post: the floor changed no row");
        pair.add(state, oursTime, floorTime);
    }
    // Read through the floor's own connection, so the last posted Description must be in the file,
    // not just in the table.
    Statement read(db, "SELECT \"Description\" FROM records WHERE rowid = ?");
    sqlite3_bind_int64(read.get(), 1, rowId);
    check(read.step() && columnText(read.get(), 0) == posted.toStdString(),
          "post: the last edit is not in the file");
    pair.report(state);
}

void resortFigure(benchmark::State& state) {
    Table table(Defs::urls());
    table.setFileName(workCopy(urlsFile(), QStringLiteral("Urls_resort.cds")));
    table.open();
    // URL is the order in use when each round's change is made.
    table.setSortKey(QStringLiteral("URL"));
    Pair pair;
    int round = 0;
    for (auto _ : state) {
        // Any change drops the cached orders of the keys not in use.
        for (int i = 0; i < 997; ++i)
            table.next();
        table.edit();
        table.setField(QStringLiteral("Description"), QStringLiteral("Resorted %1").arg(round++));
        table.post();
        // The record's ID, to check that neither change of order moves the cursor off it.
        const QVariant current = table.field(QStringLiteral("ID"));
        // LocationName's order was dropped by the change, so this is a full sort; it is the floor.
        const double fullSort =
            secondsOf([&] { table.setSortKey(QStringLiteral("LocationName")); });
        check(table.field(QStringLiteral("ID")) == current,
              "resort: the cursor left its record on a change of order");
        // Switching back to URL is the part measured as ours; with a target of 0.05 it must take
        // at most a twentieth of the full sort.
        const double back = secondsOf([&] { table.setSortKey(QStringLiteral("URL")); });
        check(table.field(QStringLiteral("ID")) == current,
              "resort: the cursor left its record on a change of order");
        pair.add(state, back, fullSort);
    }
    // The order switched back to must still be the order of the key.
    std::string previous;
    int records = 0;
    for (table.first(); !table.atEnd(); table.next(), ++records) {
        const std::string url = table.text(QStringLiteral("URL")).toStdString();
        check(linkvale::compareTextOrder(previous, url) <= 0, "resort: records out of URL order");
        previous = url;
    }
    check(records == table.recordCount(), "resort: the walk missed records");
    pair.report(state);
}

void locateFigure(benchmark::State& state) {
    const QString file = urlsFile();
    Table table(Defs::urls());
    table.setFileName(file);
    table.open();
    // Every 100th record in stored order: spread over the whole key range.
    QStringList keys;
    int index = 0;
    // Records 37, 137, 237 and so on in stored order, up to 1,000 keys; that needs at least 99,938
    // records.
    for (table.first(); !table.atEnd() && keys.size() < 1000; table.next(), ++index)
        if (index % 100 == 37)
            keys.append(table.text(QStringLiteral("URL")));
    check(keys.size() == 1000, "locate: fewer than 1,000 records");
    // The order is set only after the keys are gathered, so they come from stored order while the
    // lookups run under the URL order.
    table.setSortKey(QStringLiteral("URL"));
    std::vector<std::string> floorKeys;
    for (const QString& key : keys)
        floorKeys.push_back(key.toStdString());

    // The floor gets its own copy of the rows with an index on URL, so it is an indexed lookup,
    // not a scan of the shared file.
    const std::string indexed =
        QFile::encodeName(QDir(folders().work).filePath(QStringLiteral("floor_locate.db")))
            .toStdString();
    std::remove(indexed.c_str());
    const std::string source = QFile::encodeName(file).toStdString();
    writeRows(indexed, recordsSchema(source), readTypedRows(source));
    Db db(indexed, SQLITE_OPEN_READWRITE);
    db.exec("CREATE INDEX records_url ON records(\"URL\")");
    Statement lookup(db, "SELECT * FROM records WHERE \"URL\" = ?");
    // The column count is known once the lookup is prepared, before it is ever stepped.
    const int columns = sqlite3_column_count(lookup.get());

    Pair pair;
    for (auto _ : state) {
        int found = 0;
        const double ours = secondsOf([&] {
            for (const QString& key : keys)
                found += table.locate(QStringLiteral("URL"), key) ? 1 : 0;
        });
        check(found == 1000, "locate: an existing URL was not found");
        int rows = 0;
        std::size_t bytes = 0;
        const double floor = secondsOf([&] {
            for (const std::string& key : floorKeys) {
                sqlite3_bind_text(lookup.get(), 1, key.data(), static_cast<int>(key.size()),
                                  SQLITE_STATIC);
                if (lookup.step()) {
                    ++rows;
                    for (int i = 0; i < columns; ++i) {
                        // Every column of the found row is read, so the floor pays for fetching
                        // the whole record as well as for finding it.
                        benchmark::DoNotOptimize(sqlite3_column_text(lookup.get(), i));
                        bytes += static_cast<std::size_t>(sqlite3_column_bytes(lookup.get(), i));
                    }
                }
                lookup.reset();
            }
        });
        // One row counted per key means SQLite found all 1,000 URLs; only the first match for each
        // key is stepped.
        check(rows == 1000 && bytes > 0, "locate: SQLite missed an existing URL");
        pair.add(state, ours, floor);
    }
    // A final check outside the timing that locate leaves the cursor on a record with exactly the
    // URL asked for.
    for (const QString& key : keys)
        check(table.locate(QStringLiteral("URL"), key) && table.text(QStringLiteral("URL")) == key,
              "locate: the cursor is not on the record looked for");
    pair.report(state);
}

void filterCountFigure(benchmark::State& state) {
    const QString file = urlsFile();
    Table table(Defs::urls());
    table.setFileName(file);
    table.open();
    Db db(QFile::encodeName(file).toStdString(), SQLITE_OPEN_READONLY);
    Statement count(db, "SELECT count(*) FROM records WHERE \"Group\" = ?");
    const std::string group = "Travel";

    Pair pair;
    int round = 0;
    for (auto _ : state) {
        int ours = 0;
        sqlite3_int64 floor = 0;
        const auto timeOurs = [&] {
            return secondsOf([&] {
                // Setting the filter and counting are both timed; clearing it afterwards is not.
                table.setFilter(QStringLiteral("[Group] = 'Travel'"));
                ours = table.recordCount();
            });
        };
        const auto timeFloor = [&] {
            return secondsOf([&] {
                sqlite3_bind_text(count.get(), 1, group.data(), static_cast<int>(group.size()),
                                  SQLITE_STATIC);
                check(count.step(), "filter: no count");
                floor = sqlite3_column_int64(count.get(), 0);
                count.reset();
            });
        };
        const auto [oursTime, floorTime] = timeBoth(round, timeOurs, timeFloor);
        table.setFilter(QString());
        check(ours > 0 && ours == floor, "filter: the table and SQLite count differently");
        // With the filter cleared, the count must exceed the filtered one, so the filter was
        // really removed.
        check(table.recordCount() > ours, "filter: clearing the filter left records out");
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

// The peak resident memory of this process, in bytes.
long long peakResidentBytes() {
    // Linux only. VmHWM is given in kilobytes: a line "VmHWM:   123456 kB" parses to 123456, as
    // stoll skips the spaces and stops at " kB", giving 126,418,944 bytes.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stoll(line.substr(6)) * 1024;
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// Child side of the memory figure: a fresh process that does nothing but
// open the table, so its peak is what opening costs plus the program itself.
int openAndReportPeak(const char* file) {
    // Runs in a child started by rssFigure and prints "bytes records" on stdout, the two numbers
    // the parent reads back.
    Table table(Defs::urls());
    table.setFileName(QString::fromLocal8Bit(file));
    table.open();
    std::printf("%lld %d\n", peakResidentBytes(), table.recordCount());
    return 0;
}

// Starts a process with the given arguments and returns all it wrote to stdout, throwing if it
// does not exit with status 0.
std::string runChild(const std::vector<std::string>& arguments) {
    int pipeEnds[2];
    check(pipe(pipeEnds) == 0, "memory: no pipe");
    const pid_t child = fork();
    check(child >= 0, "memory: cannot start a process");
    if (child == 0) {
        // In the child, stdout now goes into the pipe; both original ends are then closed so only
        // the copied one stays open.
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // argv[0] must be a path execv can run as given, which is why rssFigure passes
        // executablePath. If execv returns, the child exits with 127, so the parent's status check
        // fails.
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The parent closes its write end before reading, so read sees end of file once the child
    // exits instead of waiting for ever.
    close(pipeEnds[1]);
    std::string output;
    char buffer[256];
    ssize_t got;
    while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    waitpid(child, &status, 0);
    check(WIFEXITED(status) && WEXITSTATUS(status) == 0, "memory: the child process failed");
    return output;
}

std::string executablePath() {
    char path[4096];
    // readlink does not add a terminating NUL, so the returned length bounds the string; one byte
    // of the buffer is left unused.
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    check(length > 0, "cannot find this program's path");
    return std::string(path, static_cast<std::size_t>(length));
}

// Each round is a fresh process, so the peak measured is the child's alone, unaffected by what the
// parent has already allocated. Ours is the highest peak seen; the floor is the size of the file
// on disk.
void rssFigure(benchmark::State& state) {
    const std::string executable = executablePath();
    const QString file = urlsFile();
    const double fileBytes = static_cast<double>(QFileInfo(file).size());
    double peak = 0;
    for (auto _ : state) {
        const std::string output =
            runChild({executable, "--rss", QFile::encodeName(file).toStdString()});
        long long bytes = 0;
        int records = 0;
        check(std::sscanf(output.c_str(), "%lld %d", &bytes, &records) == 2 && records >= 100'000,
              "memory: the child did not open the table");
        // The highest of the runs: the figure should not flatter.
        peak = std::max(peak, static_cast<double>(bytes));
        // Each round is given one second of time; the figure's values are the byte counters set
        // below, not times.
        state.SetIterationTime(1);
    }
    state.counters["ours"] = peak;
    state.counters["floor"] = fileBytes;
}

// Each name and target here is what the harness prints as a "figure= target=" line.
const std::vector<linkvale::bench::Figure> kFigures = {
    {"store.open_100k", "1.3", 7, openFigure},
    {"store.save_100k", "1.3", 5, saveFigure},
    {"store.post_durable_100k", "2", 31, postDurableFigure},
    {"store.resort_100k", "0.05", 7, resortFigure},
    {"store.locate_100k", "1.0", 15, locateFigure},
    {"store.filter_count_100k", "1.0", 31, filterCountFigure},
    {"store.rss_100k", "2.5", 3, rssFigure, linkvale::bench::Unit::bytes},
};

} // namespace

int main(int argc, char* argv[]) {
    // The child side of the memory figure: an exception becomes exit status 1 so runChild's check
    // fails in the parent.
    if (argc == 3 && std::string(argv[1]) == "--rss") {
        try {
            return openAndReportPeak(argv[2]);
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    }
    // Any other command line goes to the shared harness, which runs the figures whose names match.
    return linkvale::bench::figureMain(argc, argv, kFigures, QStringLiteral("Urls.cds"));
}
