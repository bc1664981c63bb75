#pragma once

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace linkvale {

class Table;

// The folder lookup: the ID of the folder record (parent, folder); when there
// is none, the ID of the first record, in "Folder" order, named `parent`
// (the parent folder's own record); -1 when neither exists. Leaves the folder
// table's sort key at "Folder" when the first lookup fails.
int GetFavFolderID(Table& folders, const QString& parent, const QString& folder);

// The folder lookup over the records of a folder table, kept up to date as
// the caller adds folders: the answers of GetFavFolderID without moving the
// table's cursor or re-sorting it for every question.
class FolderLookup {
public:
    explicit FolderLookup(const Table& folders);

    int GetFavFolderID(const QString& parent, const QString& folder) const;
    bool contains(const QString& parent, const QString& folder) const;
    void add(int id, const QString& parent, const QString& folder);

private:
    // The record each question finds first: equal keys keep their stored
    // order, that is the order of their numbers.
    QHash<QPair<QString, QString>, int> byPair_;
    QHash<QString, int> byName_;
};

// One folder record as the export reads it.
struct FolderRecord {
    qint64 id = 0;
    QString parent;
    QString folder;
    qint64 parentId = 0; // PrntFolderID
};

// Adds a bookmark folder record ("B") and returns its ID; `created` is left
// out when invalid. The caller keeps the record rules off.
qint64 AppendBookmarkFolder(Table& folders, const QString& parent, const QString& folder,
                            qint64 parentId, const QDateTime& created = QDateTime());

// Every folder record the table's filter passes, in its current order; with
// `kinds`, only those whose BookOrEMail letter is one of them or empty.
QList<FolderRecord> ReadFolderRecords(const Table& folders, const QString& kinds = QString());

// For each record, the names of the folders from the top down to it, each
// trimmed, so that folders nested deeper than two levels are found where
// they belong. A record's parent is the record numbered by its PrntFolderID
// when that one carries the parent's name, else the top-level record of that
// name, else the oldest record of that name. A parent name no record carries
// ends the climb as a top-level folder; a record whose chain of parents comes
// back on itself lies under its parent's name.
QList<QStringList> FolderChains(const QList<FolderRecord>& records);

// The chains as directories: empty for a record with an empty name, or with
// a name on its path that cannot name a folder ("." or "..", or holding the
// path separator or a NUL character).
QList<QStringList> FolderPaths(const QList<FolderRecord>& records);

} // namespace linkvale
