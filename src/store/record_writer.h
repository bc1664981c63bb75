#pragma once

#include "field.h"
#include "packed_record.h"
#include "sqlite_connection.h"

#include <QString>

#include <cstdint>

namespace linkvale {

// Keeps a table file open and changes single records in it in place: each
// change is one SQLite transaction under the rollback journal, on disk when
// the call returns, so a crash or a power cut keeps either the whole change
// or none of it. A failure rolls the change back and throws TableError naming
// the file.
class RecordWriter {
public:
    // Connects to an existing table file whose records have these fields.
    RecordWriter(const QString& path, const QList<FieldDef>& fields);

    // Each writes the next auto-increment value with the change when the
    // file holds another. insert() returns the new row's rowid; update() and
    // remove() return false, writing nothing, when the file has no such row.
    std::int64_t insert(const PackedRecord& record, std::int64_t nextId);
    bool update(std::int64_t rowId, const PackedRecord& record, std::int64_t nextId);
    bool remove(std::int64_t rowId, std::int64_t nextId);

private:
    using Statement = SqliteConnection::Statement;

    // Runs `change` and stores the next value in one transaction; the change
    // returns false to write nothing.
    template <typename Change> bool inTransaction(std::int64_t nextId, Change&& change);
    void rollBack();
    // Steps a statement that changes rows; true when it changed one.
    bool changedOneRow(Statement& statement);

    SqliteConnection db_;
    const QList<FieldDef> fields_;
    Statement begin_;
    Statement commit_;
    Statement insert_;
    Statement update_;
    Statement remove_;
    Statement storeNextId_;
    std::int64_t storedNextId_ = 0;
};

} // namespace linkvale
