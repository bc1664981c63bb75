#pragma once

#include "field.h"
#include "packed_record.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace linkvale {

// Which file a path names. A file replaced or removed since the table was
// read from it or written to it no longer holds the rows the table knows.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    bool exists() const { return inode != 0; }
    bool operator==(const FileIdentity&) const = default;
};
FileIdentity fileIdentityOf(const QString& path);

// What a table file holds.
struct TableFileContents {
    QList<FieldDef> fields;
    std::vector<PackedRecord> records;
    // Each record's rowid in the file's records table, in the same order.
    std::vector<std::int64_t> rowIds;
    std::int64_t nextId = 1; // the auto-increment value the next record gets
    FileIdentity identity;   // the file read; none for a table not read from a file
};

// Table files are SQLite databases: the records in a table named "records",
// one column per field in field order, the field definitions in "fields", and
// the next auto-increment value in "meta". The application id marks the file
// as ours; the user version is the format version. Records are read in rowid
// order. Every table file is created readable and writable by its owner only.
namespace TableFile {

constexpr int kApplicationId = 0x4C4B564C; // "LKVL"
constexpr int kFormatVersion = 1;

// Reads a whole file. Throws TableError naming the file when it cannot be
// read, is not a table file of ours, is of a newer format or is damaged. A
// change to one record that was cut short (the program killed, the power
// lost) is rolled back first, when the file can be written.
TableFileContents read(const QString& path);

// Replaces the file with the given records in one step: the records are
// written to a file beside it, flushed to disk and then renamed over it, so
// an interruption leaves the previous file whole. The records get rowids 1 to
// n in order. Returns the identity of the new file. Throws TableError when the
// path holds a file that is not ours (it is never overwritten) or when the
// file cannot be written.
FileIdentity write(const QString& path, const QList<FieldDef>& fields,
                   const std::vector<PackedRecord>& records, std::int64_t nextId);

// Copies a table file of ours to another path in one step, the way write()
// replaces a file: the copy is made beside the target, flushed to disk and
// renamed over it. Throws TableError naming the file when the source is not
// a table file of ours, the target holds a file that is not ours, or the copy
// cannot be written.
void copy(const QString& from, const QString& to);

// True when the path holds a file that carries our mark; a cheap header check.
bool looksLikeTableFile(const QString& path);

} // namespace TableFile
} // namespace linkvale
