/*
 * Wraps one SQLite connection and its prepared statements so that every failing result code
 * becomes a TableError naming the shown path and the purpose given at construction. A Statement
 * keeps a reference to the connection it was prepared on and reports its own failures through it,
 * so it must be destroyed before that connection. RecordColumns maps a record's fields onto
 * consecutive statement parameters, integers as 64-bit values and everything else as text.
 */
#include "sqlite_connection.h"

#include "no_follow.h"
#include "table_error.h"

#include <QFile>

namespace linkvale {

SqliteConnection::SqliteConnection(const QString& path, int flags, const QString& purpose,
                                   const QString& shownPath)
    : path_(shownPath), purpose_(purpose) {
    // A connection is used by one thread only: no mutex needed. A link in the
    // file's place is refused (SQLite's own journal beside it is never
    // followed either).
    const int rc = sqlite3_open_v2(QFile::encodeName(pathForNoFollowOpen(path)).constData(), &db_,
                                   flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW, nullptr);
    // SQLite can hand back a handle even when opening fails; fail() reads that handle's message
    // first, and only then is the handle closed.
    if (rc != SQLITE_OK) {
        // The destructor does not run for a constructor that throws.
        try {
            fail(rc);
        } catch (...) {
            sqlite3_close_v2(db_);
            throw;
        }
    }
}

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(db_);
}

void SqliteConnection::exec(const QString& sql) {
    char* message = nullptr;
    const int rc = sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &message);
    // The message sqlite3_exec allocates is freed at once; fail() takes the connection's own error
    // text instead.
    sqlite3_free(message);
    if (rc != SQLITE_OK)
        fail(rc);
}

std::int64_t SqliteConnection::pragma(const char* name) {
    Statement statement(*this, QStringLiteral("PRAGMA %1").arg(QLatin1String(name)));
    return statement.step() ? sqlite3_column_int64(statement.get(), 0) : 0;
}

void SqliteConnection::fail(int rc) const {
    QString detail = QString::fromUtf8(db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
    if (db_ && sqlite3_extended_errcode(db_) == SQLITE_CANTOPEN_SYMLINK)
        detail = QStringLiteral("it is a symbolic link, which Linkvale does not follow");
    // Masking keeps the primary code of an extended one, so SQLITE_CORRUPT_VTAB (267) is reported
    // like SQLITE_CORRUPT (11).
    if ((rc & 0xff) == SQLITE_NOTADB || (rc & 0xff) == SQLITE_CORRUPT)
        detail =
            QStringLiteral("the file is damaged or is not a Linkvale table file (%1)").arg(detail);
    throw TableError(QStringLiteral("Cannot %1 \"%2\": %3.").arg(purpose_, path_, detail));
}

SqliteConnection::Statement::Statement(SqliteConnection& connection, const QString& sql)
    : connection_(connection) {
    const int rc =
        sqlite3_prepare_v2(connection.db_, sql.toUtf8().constData(), -1, &statement_, nullptr);
    if (rc != SQLITE_OK)
        connection.fail(rc);
}

SqliteConnection::Statement::~Statement() {
    sqlite3_finalize(statement_);
}

bool SqliteConnection::Statement::step() {
    const int rc = sqlite3_step(statement_);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // fail() never returns, so no value follows.
    connection_.fail(rc);
}

void SqliteConnection::Statement::reset() {
    sqlite3_reset(statement_);
    // Clearing the bindings too means the next use starts with every parameter null rather than
    // the last record's values.
    sqlite3_clear_bindings(statement_);
}

namespace RecordColumns {

QString quotedName(const QString& name) {
    QString escaped = name;
    // Doubling each quote keeps the name a single identifier: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

bool storedAsInteger(FieldType type) {
    return type == FieldType::AutoIncrement || type == FieldType::Boolean ||
           type == FieldType::Integer || type == FieldType::LargeInteger;
}

void bind(sqlite3_stmt* statement, int first, const QList<FieldDef>& fields,
          const PackedRecord& record) {
    const int fieldCount = static_cast<int>(fields.size());
    for (int i = 0; i < fieldCount; ++i) {
        const int slot = first + i;
        if (record.isNull(i)) {
            sqlite3_bind_null(statement, slot);
        } else if (storedAsInteger(fields[i].type)) {
            // A boolean is bound as 0 or 1.
            sqlite3_bind_int64(statement, slot,
                               fields[i].type == FieldType::Boolean
                                   ? std::int64_t(record.boolean(i))
                                   : record.integer(i));
        } else {
            const std::string_view bytes = record.bytes(i);
            sqlite3_bind_text(statement, slot, bytes.data(), static_cast<int>(bytes.size()),
                              SQLITE_STATIC);
        }
    }
}

} // namespace RecordColumns
} // namespace linkvale
