#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

namespace linkvale {

// One table file of a backup set as the messages about the set name it: its
// file, how many records it holds, of which kind, and when it was written.
struct TableRecords {
    QString backupName;
    QString one;  // the kind of record, e.g. "bookmark"
    QString many; // e.g. "bookmarks"
    qint64 records = 0;
    QDateTime written;
};

// "1 bookmark", "100,000 bookmarks": the number written as the user's locale
// writes numbers.
QString recordCount(const TableRecords& table);

// The single question before a backup replaces files already in its folder.
QString replaceBackupQuestion(const QString& folder, const QStringList& files);
// "12 tables backed up to …", "12 tables restored from …": the first line of
// the messages below, and what the status line keeps.
QString backedUpHeadline(const QString& folder, qsizetype tables);
QString restoredHeadline(const QString& folder, qsizetype tables);
// What a finished backup wrote, one line per table.
QString backedUpMessage(const QString& folder, const QList<TableRecords>& tables);

// The single question before a restore, showing what the folder holds.
QString restoreQuestion(const QString& folder, const QList<TableRecords>& tables);
// What a finished restore brought back, one line per table.
QString restoredMessage(const QString& folder, const QList<TableRecords>& tables);
// A folder without any file of a backup set.
QString noBackupMessage(const QString& folder, const QStringList& backupNames);

} // namespace linkvale
