/*
 * Reads, writes and copies table files, which are SQLite databases with a fields table
 * (definitions by position), a meta table (the next ID) and a records table (one column per field,
 * plus rowid). read() refuses a file that is not the user's own, is missing, unreadable, lacks the
 * SQLite header with this program's application id, or has a newer format version; it then packs
 * each row into a PackedRecord and derives the next ID. write() and copy() never touch the target
 * in place. They fill an owner-only "<path>.saving" file, flush it and rename it over the target,
 * so the path always holds a complete old or new file. fileIdentityOf gives a device/inode pair
 * that lets a Table tell whether its file is still the one it read or wrote.
 */
#include "table_file.h"

#include "no_follow.h"
#include "owner_only.h"
#include "sqlite_connection.h"
#include "table_error.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {
namespace {

using RecordColumns::quotedName;
using RecordColumns::storedAsInteger;

// Marked noreturn, so callers can use it as the last step of a failed check without a return after
// it.
[[noreturn]] void refuseRead(const QString& path, const QString& why) {
    throw TableError(QStringLiteral("Cannot open the table file \"%1\": %2.").arg(path, why));
}

// sqlite3_column_text yields null for an SQL NULL, which becomes a null QString. The byte count is
// taken after the text call, as SQLite requires.
QString columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? QString::fromUtf8(text, sqlite3_column_bytes(statement, column)) : QString();
}

// A field with an empty name or an unknown type name makes the whole file refused, as does a file
// with no fields; read() relies on at least one field when it checks fields.first().
QList<FieldDef> readFields(SqliteConnection& db, const QString& path) {
    QList<FieldDef> fields;
    SqliteConnection::Statement statement(
        db, QStringLiteral("SELECT name, type, size FROM fields ORDER BY position"));
    while (statement.step()) {
        FieldDef field;
        field.name = columnText(statement.get(), 0);
        const QString typeName = columnText(statement.get(), 1);
        field.size = sqlite3_column_int(statement.get(), 2);
        if (field.name.isEmpty() || !fieldTypeFromName(typeName, &field.type))
            refuseRead(path, QStringLiteral("its field definitions are damaged"));
        fields.append(field);
    }
    if (fields.isEmpty())
        refuseRead(path, QStringLiteral("it defines no fields"));
    return fields;
}

// Best effort only: a path that cannot be opened is skipped, and the fsync result is ignored.
void syncFile(const QString& path, int flags) {
    const int fd = openWithoutFollowing(path, flags);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// A file that is not ours is never overwritten, nor is a link replaced.
void refuseForeignTarget(const QString& path) {
    // Ownership is checked first, so a link or a file owned by someone else is refused before its
    // contents are looked at.
    if (const QString why = whyNotOwnFile(path); !why.isEmpty())
        throw TableError(QStringLiteral("Cannot save the table file \"%1\": %2.").arg(path, why));
    // A missing target is allowed, but an existing file without the table-file header is never
    // replaced.
    if (QFileInfo::exists(path) && !TableFile::looksLikeTableFile(path))
        throw TableError(QStringLiteral("Linkvale will not overwrite \"%1\": it is not a Linkvale "
                                        "table file.")
                             .arg(path));
}

// Renames a complete, flushed file over the path, so the path holds either
// the old file or the new one whatever happens meanwhile.
void moveIntoPlace(const QString& temporary, const QString& path) {
    // The temporary's data reaches the disk before the rename, so a crash afterwards cannot leave
    // the path naming an empty or partial file.
    syncFile(temporary, O_RDONLY);
    // The temporary sits in the same directory as the target, so the rename stays within one
    // filesystem and replaces the target in one step.
    if (::rename(QFile::encodeName(temporary).constData(), QFile::encodeName(path).constData()) !=
        0) {
        // The reason is read from errno before QFile::remove, which could change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        throw TableError(
            QStringLiteral("Cannot save the table file \"%1\": %2.").arg(path, reason));
    }
    // The directory is synced as well, so the rename itself survives a crash.
    syncFile(QFileInfo(path).absolutePath(), O_RDONLY | O_DIRECTORY);
}

} // namespace

// Opens without following links, so a link always fails this test.
bool TableFile::looksLikeTableFile(const QString& path) {
    QFile file(path);
    if (!openWithoutFollowing(file, QIODevice::ReadOnly))
        return false;
    const QByteArray header = file.read(100);
    // Needs the whole 100-byte SQLite header. The literal includes its trailing zero, so all 16
    // bytes of the magic are compared.
    if (header.size() < 100 || !header.startsWith(QByteArrayLiteral("SQLite format 3\0")))
        return false;
    const auto byte = [&](int i) {
        return static_cast<std::uint32_t>(static_cast<uchar>(header[i]));
    };
    // The application id is stored big-endian at offsets 68 to 71 of the header; bytes 00 00 01 02
    // give 258.
    const std::uint32_t applicationId = byte(68) << 24 | byte(69) << 16 | byte(70) << 8 | byte(71);
    return applicationId == static_cast<std::uint32_t>(kApplicationId);
}

FileIdentity fileIdentityOf(const QString& path) {
    // A link put in the file's place is not the file read or written.
    struct stat info {};
    // lstat, not stat, so a link gets its own identity. Any failure gives an empty FileIdentity.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
        return {};
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino)};
}

TableFileContents TableFile::read(const QString& path) {
    if (const QString why = whyNotOwnFile(path); !why.isEmpty())
        refuseRead(path, why);
    const QFileInfo info(path);
    if (!info.exists())
        refuseRead(path, QStringLiteral("the file does not exist"));
    if (!info.isReadable())
        refuseRead(path, QStringLiteral("permission denied"));
    if (!looksLikeTableFile(path))
        refuseRead(path, QStringLiteral("it is not a Linkvale table file"));

    // Opened for writing where the file allows it (SQLite falls back to
    // reading otherwise): a record change cut short left a journal that only
    // a writing connection rolls back.
    SqliteConnection db(path, SQLITE_OPEN_READWRITE, QStringLiteral("open the table file"), path);
    const std::int64_t version = db.pragma("user_version");
    // Only a newer format is refused; older and equal versions are read.
    if (version > kFormatVersion)
        refuseRead(path, QStringLiteral("it was written by a newer version of Linkvale "
                                        "(file format %1)")
                             .arg(version));

    TableFileContents contents;
    // Taken after the file is open, so it names the file actually being read.
    contents.identity = fileIdentityOf(path);
    contents.fields = readFields(db, path);
    {
        SqliteConnection::Statement meta(
            db, QStringLiteral("SELECT value FROM meta WHERE key = 'next_id'"));
        // With no next_id row, nextId keeps its default and is raised below past the largest
        // stored ID.
        if (meta.step())
            contents.nextId = sqlite3_column_int64(meta.get(), 0);
    }

    // rowid is column 0, so field i is read from column i + 1.
    QStringList columns{QStringLiteral("rowid")};
    for (const FieldDef& field : contents.fields)
        columns.append(quotedName(field.name));
    SqliteConnection::Statement select(
        db, QStringLiteral("SELECT %1 FROM records ORDER BY rowid").arg(columns.join(u',')));
    const int fieldCount = static_cast<int>(contents.fields.size());
    // Worked out once per field, not for every row.
    std::vector<bool> integerColumn(fieldCount);
    for (int i = 0; i < fieldCount; ++i)
        integerColumn[i] = storedAsInteger(contents.fields[i].type);
    PackedRecordBuilder builder;
    sqlite3_stmt* row = select.get();
    while (select.step()) {
        contents.rowIds.push_back(sqlite3_column_int64(row, 0));
        for (int i = 0; i < fieldCount; ++i) {
            const int column = i + 1;
            const int kind = sqlite3_column_type(row, column);
            // NULL stays null whatever the field's type.
            if (kind == SQLITE_NULL) {
                builder.addNull();
            } else if (integerColumn[i]) {
                // An integer-typed field holding text or a real value refuses the whole file. The
                // record number is 1-based, since the current record is not yet pushed.
                if (kind != SQLITE_INTEGER)
                    refuseRead(path, QStringLiteral("field \"%1\" of record %2 is not a number")
                                         .arg(contents.fields[i].name)
                                         .arg(contents.records.size() + 1));
                const std::int64_t value = sqlite3_column_int64(row, column);
                // Any non-zero value counts as true.
                if (contents.fields[i].type == FieldType::Boolean)
                    builder.addBoolean(value != 0);
                else
                    builder.addInteger(value);
            } else {
                // Text columns are kept as their raw UTF-8 bytes, and SQLite converts a number in
                // such a column to text.
                const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
                builder.addBytes(
                    {text, static_cast<std::size_t>(sqlite3_column_bytes(row, column))});
            }
        }
        contents.records.push_back(builder.finish());
    }
    std::int64_t maxId = 0;
    // Only an AutoIncrement first field raises nextId, and null IDs are skipped. With stored
    // next_id 5 and IDs up to 9, nextId becomes 10; with no records, maxId stays 0, so nextId is
    // at least 1.
    if (contents.fields.first().type == FieldType::AutoIncrement)
        for (const PackedRecord& record : contents.records)
            if (!record.isNull(0))
                maxId = std::max(maxId, record.integer(0));
    contents.nextId = std::max(contents.nextId, maxId + 1);
    return contents;
}

FileIdentity TableFile::write(const QString& path, const QList<FieldDef>& fields,
                              const std::vector<PackedRecord>& records, std::int64_t nextId) {
    // Checked before any file is created, so a refused target leaves nothing behind.
    refuseForeignTarget(path);
    const QString temporary = path + QStringLiteral(".saving");
    const QString purpose = QStringLiteral("save the table file");
    // Clears a temporary left by an earlier save that was cut short.
    QFile::remove(temporary);
    // Made its owner's alone before a record goes in; the rename carries the
    // mode over, so a file once readable by others is tightened too.
    if (!createOwnerOnlyFile(temporary)) {
        // errno is captured before the remove can overwrite it.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        QFile::remove(temporary);
        throw TableError(QStringLiteral("Cannot %1 \"%2\": %3.").arg(purpose, path, reason));
    }
    try {
        SqliteConnection db(temporary, SQLITE_OPEN_READWRITE, purpose, path);
        // The file is new and replaces the old one only once complete, so it
        // needs no journal; one fsync before the rename makes it durable.
        db.exec(QStringLiteral("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; "
                               "PRAGMA application_id=%1; PRAGMA user_version=%2;")
                    .arg(kApplicationId)
                    .arg(kFormatVersion));
        // Every table and row goes in one transaction, committed at the end.
        db.exec(QStringLiteral("BEGIN"));
        db.exec(QStringLiteral("CREATE TABLE fields(position INTEGER PRIMARY KEY, name TEXT NOT "
                               "NULL, type TEXT NOT NULL, size INTEGER NOT NULL);"
                               "CREATE TABLE meta(key TEXT PRIMARY KEY, value);"));
        QStringList columns;
        QStringList placeholders;
        {
            SqliteConnection::Statement insertField(
                db, QStringLiteral("INSERT INTO fields VALUES (?, ?, ?, ?)"));
            // The loop index becomes the stored position, which read() orders by, so field order
            // survives a round trip.
            for (int i = 0; i < fields.size(); ++i) {
                const QByteArray name = fields[i].name.toUtf8();
                const QByteArray type = fieldTypeName(fields[i].type).toUtf8();
                sqlite3_bind_int(insertField.get(), 1, i);
                sqlite3_bind_text(insertField.get(), 2, name.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_text(insertField.get(), 3, type.constData(), -1, SQLITE_TRANSIENT);
                sqlite3_bind_int(insertField.get(), 4, fields[i].size);
                insertField.step();
                insertField.reset();
                // Each column is declared INTEGER or TEXT by the same storedAsInteger test that
                // read() applies.
                columns.append(quotedName(fields[i].name) + QLatin1Char(' ') +
                               (storedAsInteger(fields[i].type) ? QStringLiteral("INTEGER")
                                                                : QStringLiteral("TEXT")));
                placeholders.append(QStringLiteral("?"));
            }
        }
        {
            // next_id is stored even for an empty table, so IDs keep counting past deleted
            // records.
            SqliteConnection::Statement meta(
                db, QStringLiteral("INSERT INTO meta VALUES ('next_id', ?)"));
            sqlite3_bind_int64(meta.get(), 1, nextId);
            meta.step();
        }
        // Rows are inserted in vector order, so their implicit rowids follow the order of
        // `records`.
        db.exec(QStringLiteral("CREATE TABLE records(%1)").arg(columns.join(u',')));
        SqliteConnection::Statement insert(
            db, QStringLiteral("INSERT INTO records VALUES (%1)").arg(placeholders.join(u',')));
        sqlite3_stmt* statement = insert.get();
        for (const PackedRecord& record : records) {
            RecordColumns::bind(statement, 1, fields, record);
            insert.step();
            // Reset after each step, so the one prepared statement serves every record.
            sqlite3_reset(statement);
        }
        db.exec(QStringLiteral("COMMIT"));
    } catch (...) {
        QFile::remove(temporary);
        throw;
    }

    // Runs after the connection has gone out of scope, so the database file is complete and closed
    // when it is renamed.
    moveIntoPlace(temporary, path);
    // lstat after the rename gives the identity of the new file now at the path.
    return fileIdentityOf(path);
}

// A byte-for-byte copy. The source must be the user's own table file, and the target passes the
// same refusal checks as write().
void TableFile::copy(const QString& from, const QString& to) {
    if (const QString why = whyNotOwnFile(from); !why.isEmpty())
        refuseRead(from, why);
    if (!looksLikeTableFile(from))
        refuseRead(from, QStringLiteral("it is not a Linkvale table file"));
    refuseForeignTarget(to);
    const QString temporary = to + QStringLiteral(".saving");
    QFile::remove(temporary);
    // Every failure removes the temporary before throwing, so a failed copy leaves only the old
    // target.
    const auto fail = [&](const QString& reason) {
        QFile::remove(temporary);
        throw TableError(QStringLiteral("Cannot copy the table file \"%1\" to \"%2\": %3.")
                             .arg(from, to, reason));
    };
    QFile source(from);
    if (!openWithoutFollowing(source, QIODevice::ReadOnly))
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    // The copy is its owner's alone, as every table file.
    if (!createOwnerOnlyFile(temporary))
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    QFile target(temporary);
    if (!openWithoutFollowing(target, QIODevice::WriteOnly))
        fail(QString::fromLocal8Bit(std::strerror(errno)));
    // Copies in 64 KiB blocks.
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 got = source.read(block.data(), block.size());
        if (got < 0)
            fail(source.errorString());
        // A read of 0 means the end of the source; a negative read is an error.
        if (got == 0)
            break;
        // A short write counts as a failure.
        if (target.write(block.constData(), got) != got)
            fail(target.errorString());
    }
    // flush() only empties Qt's buffer; moveIntoPlace then fsyncs the file before renaming it.
    if (!target.flush())
        fail(target.errorString());
    target.close();
    moveIntoPlace(temporary, to);
}

} // namespace linkvale
