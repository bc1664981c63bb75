#include "record_writer.h"

#include "owner_only.h"

namespace linkvale {
namespace {

using RecordColumns::quotedName;

QString insertSql(const QList<FieldDef>& fields) {
    QStringList columns;
    QStringList placeholders;
    for (const FieldDef& field : fields) {
        columns.append(quotedName(field.name));
        placeholders.append(QStringLiteral("?"));
    }
    return QStringLiteral("INSERT INTO records (%1) VALUES (%2)")
        .arg(columns.join(u','), placeholders.join(u','));
}

// The rowid is the last parameter, after one per field.
QString updateSql(const QList<FieldDef>& fields) {
    QStringList assignments;
    for (const FieldDef& field : fields)
        assignments.append(quotedName(field.name) + QStringLiteral(" = ?"));
    return QStringLiteral("UPDATE records SET %1 WHERE rowid = ?").arg(assignments.join(u','));
}

} // namespace

RecordWriter::RecordWriter(const QString& path, const QList<FieldDef>& fields)
    : db_(path, SQLITE_OPEN_READWRITE, QStringLiteral("save the table file"), path),
      fields_(fields), begin_(db_, QStringLiteral("BEGIN IMMEDIATE")),
      commit_(db_, QStringLiteral("COMMIT")), insert_(db_, insertSql(fields)),
      update_(db_, updateSql(fields)),
      remove_(db_, QStringLiteral("DELETE FROM records WHERE rowid = ?")),
      storeNextId_(db_, QStringLiteral("INSERT OR REPLACE INTO meta VALUES ('next_id', ?)")) {
    // A file written by an older version may still be readable by others:
    // it is tightened before a record goes in, and the journal takes its mode.
    restrictToOwner(path);
    // A commit is durable only once the deleted journal's folder entry is on
    // disk too; a reader elsewhere (a backup) is waited for a moment.
    db_.exec(QStringLiteral("PRAGMA synchronous=EXTRA"));
    sqlite3_busy_timeout(db_.get(), 2000);
    Statement storedNextId(db_, QStringLiteral("SELECT value FROM meta WHERE key = 'next_id'"));
    if (storedNextId.step())
        storedNextId_ = sqlite3_column_int64(storedNextId.get(), 0);
}

template <typename Change> bool RecordWriter::inTransaction(std::int64_t nextId, Change&& change) {
    begin_.step();
    begin_.reset();
    try {
        if (!change()) {
            rollBack();
            return false;
        }
        if (nextId != storedNextId_) {
            sqlite3_bind_int64(storeNextId_.get(), 1, nextId);
            changedOneRow(storeNextId_);
        }
        commit_.step();
        commit_.reset();
    } catch (...) {
        rollBack();
        throw;
    }
    storedNextId_ = nextId;
    return true;
}

void RecordWriter::rollBack() {
    // A failed commit may have ended the transaction already.
    if (!sqlite3_get_autocommit(db_.get()))
        sqlite3_exec(db_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
}

bool RecordWriter::changedOneRow(Statement& statement) {
    // Reset however the step ends, so the statement holds no lock afterwards.
    struct Reset {
        Statement& statement;
        ~Reset() { statement.reset(); }
    } reset{statement};
    statement.step();
    return sqlite3_changes(db_.get()) == 1;
}

std::int64_t RecordWriter::insert(const PackedRecord& record, std::int64_t nextId) {
    std::int64_t rowId = 0;
    inTransaction(nextId, [&] {
        RecordColumns::bind(insert_.get(), 1, fields_, record);
        changedOneRow(insert_);
        rowId = sqlite3_last_insert_rowid(db_.get());
        return true;
    });
    return rowId;
}

bool RecordWriter::update(std::int64_t rowId, const PackedRecord& record, std::int64_t nextId) {
    return inTransaction(nextId, [&] {
        RecordColumns::bind(update_.get(), 1, fields_, record);
        sqlite3_bind_int64(update_.get(), static_cast<int>(fields_.size()) + 1, rowId);
        return changedOneRow(update_);
    });
}

bool RecordWriter::remove(std::int64_t rowId, std::int64_t nextId) {
    return inTransaction(nextId, [&] {
        sqlite3_bind_int64(remove_.get(), 1, rowId);
        return changedOneRow(remove_);
    });
}

} // namespace linkvale
