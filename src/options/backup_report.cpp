/*
 * Composes the texts shown around a backup or restore: the questions asked before one and the
 * headlines and messages shown after it. Each message is a headline, a blank line, and one "name:
 * count" line per table. Only the restore question adds each table's save time. Counts with their
 * nouns come from counted(), which is fed the singular and plural a TableRecords carries.
 */
#include "options/backup_report.h"

#include "store/counted_text.h"

#include <QLocale>

namespace linkvale {

namespace {

// A table whose `written` time is invalid still gets its line, only without the ", saved" part.
// With dates, one table reads "Search.cds: 3 bookmarks, saved" followed by the short locale date.
QString tableLines(const QList<TableRecords>& tables, bool withDates) {
    QStringList lines;
    for (const TableRecords& table : tables) {
        QString line = table.backupName + QStringLiteral(": ") + recordCount(table);
        if (withDates && table.written.isValid())
            line += QStringLiteral(", saved ") +
                    QLocale::system().toString(table.written, QLocale::ShortFormat);
        lines.append(line);
    }
    // The lines are joined without a trailing newline, so an empty list gives an empty string.
    return lines.join(QLatin1Char('\n'));
}

QString tablesText(qsizetype count) {
    return counted(count, QStringLiteral("table"), QStringLiteral("tables"));
}

} // namespace

QString recordCount(const TableRecords& table) {
    return counted(table.records, table.one, table.many);
}

// A single file reads "the file". Several files read as a locale-formatted count, so three files
// give "Replace the 3 files of the backup in D:/Saves?" followed by a blank line and the names
// separated by commas.
QString replaceBackupQuestion(const QString& folder, const QStringList& files) {
    const QString which = files.size() == 1
                              ? QStringLiteral("file")
                              : QLocale::system().toString(files.size()) + QStringLiteral(" files");
    // arg with several strings fills %1 to %3 in one pass, so a "%" inside a folder or file name
    // is not taken for a placeholder.
    return QStringLiteral("Replace the %1 of the backup in %2?\n\n%3")
        .arg(which, folder, files.join(QStringLiteral(", ")));
}

QString backedUpHeadline(const QString& folder, qsizetype tables) {
    return QStringLiteral("%1 backed up to %2").arg(tablesText(tables), folder);
}

QString restoredHeadline(const QString& folder, qsizetype tables) {
    return QStringLiteral("%1 restored from %2").arg(tablesText(tables), folder);
}

QString backedUpMessage(const QString& folder, const QList<TableRecords>& tables) {
    return backedUpHeadline(folder, tables.size()) + QStringLiteral(":\n\n") +
           tableLines(tables, false);
}

QString restoreQuestion(const QString& folder, const QList<TableRecords>& tables) {
    // The dates are included here so the user can judge the age of the backup before it replaces
    // the current tables.
    return QStringLiteral("Restore the %1 of the backup in %2? They replace these tables of the "
                          "signed-on user as they are now.\n\n%3")
        .arg(tablesText(tables.size()), folder, tableLines(tables, true));
}

QString restoredMessage(const QString& folder, const QList<TableRecords>& tables) {
    return restoredHeadline(folder, tables.size()) + QStringLiteral(":\n\n") +
           tableLines(tables, false);
}

QString noBackupMessage(const QString& folder, const QStringList& backupNames) {
    return QStringLiteral("The folder %1 holds no Linkvale backup: none of the files %2 is in "
                          "it. Nothing was restored.")
        .arg(folder, backupNames.join(QStringLiteral(", ")));
}

} // namespace linkvale
