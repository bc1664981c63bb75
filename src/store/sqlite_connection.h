#pragma once

#include "field.h"
#include "packed_record.h"

#include <QString>

#include <sqlite3.h>

namespace linkvale {

// Owns one SQLite connection to a table file and turns its failures into
// TableErrors that name the file and say what was being done.
class SqliteConnection {
public:
    // `shownPath` is the path messages name: the table file, not a temporary.
    SqliteConnection(const QString& path, int flags, const QString& purpose,
                     const QString& shownPath);
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    sqlite3* get() const { return db_; }
    void exec(const QString& sql);
    std::int64_t pragma(const char* name);
    [[noreturn]] void fail(int rc) const;

    class Statement {
    public:
        Statement(SqliteConnection& connection, const QString& sql);
        ~Statement();
        Statement(const Statement&) = delete;
        Statement& operator=(const Statement&) = delete;
        sqlite3_stmt* get() const { return statement_; }
        // True for a row, false when done.
        bool step();
        void reset();

    private:
        SqliteConnection& connection_;
        sqlite3_stmt* statement_ = nullptr;
    };

private:
    QString path_;
    QString purpose_;
    sqlite3* db_ = nullptr;
};

// How records map to the columns of a table file's "records" table: one
// column per field in field order, named after the field.
namespace RecordColumns {

QString quotedName(const QString& name);
// Integers, booleans and record numbers are stored as INTEGER, the rest as TEXT.
bool storedAsInteger(FieldType type);
// Binds the record's fields to the statement's parameters `first` onwards.
// Texts are bound without a copy: the record must outlive the step.
void bind(sqlite3_stmt* statement, int first, const QList<FieldDef>& fields,
          const PackedRecord& record);

} // namespace RecordColumns
} // namespace linkvale
