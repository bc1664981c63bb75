/*
 * Backs up the open tables to a chosen folder and restores them from one. Files are written
 * through FileSetReplacement, so one set of files is put in place together or not at all.
 * backupEntries ties each table to its backup name, its live file (Users under ROOTPATH, the
 * others under CURRENT_PATH) and the words the reports use. backUp and restore both follow the
 * same order: settle a replacement left cut short, count and check everything, ask before anything
 * is replaced, then stage and commit. Messages are shown only after the progress span has ended.
 * restore closes the tables it replaces before the commit and hands them to the caller's reopen
 * callback.
 */
#include "options/table_backup.h"

#include "options/backup_report.h"

#include "store/file_set_replacement.h"
#include "store/table_error.h"
#include "store/table_file.h"

#include <QFileInfo>

namespace linkvale {

namespace {

// Why a file's fields do not fit a table; empty when they do. Extra fields
// are let through: a file keeps its own fields when opened.
QString fieldMismatch(const QList<FieldDef>& found, const QList<FieldDef>& wanted) {
    // Every wanted field must be in the file with the same type; only the first mismatch is
    // reported.
    for (const FieldDef& field : wanted) {
        const int at = fieldIndex(found, field.name);
        if (at < 0)
            return QStringLiteral("it has no field \"%1\"").arg(field.name);
        if (found[at].type != field.type)
            return QStringLiteral("its field \"%1\" holds %2 values, not %3")
                .arg(field.name, fieldTypeName(found[at].type), fieldTypeName(field.type));
    }
    return {};
}

TableRecords recordsOf(const BackupEntry& entry, qint64 records, const QDateTime& written) {
    // Fills TableRecords in order: backup name, singular word, plural word, record count, time.
    return {entry.backupName, entry.one, entry.many, records, written};
}

// Ends the progress however the work ends; `text` is left in the status line.
class ProgressSpan {
public:
    // Progress begins here and ends in the destructor with endText. A throw or early return
    // therefore still ends it, and endText is empty unless it was set.
    ProgressSpan(ProgressReporter& progress, const QString& text, int total) : progress_(progress) {
        progress_.begin(text, total);
    }
    ~ProgressSpan() { progress_.end(endText); }
    ProgressSpan(const ProgressSpan&) = delete;
    ProgressSpan& operator=(const ProgressSpan&) = delete;
    void step(int done, const QString& text) { progress_.step(done, text); }

    QString endText;

private:
    ProgressReporter& progress_;
};

} // namespace

// "/bk/Urls.CDS" with "/" gives "/bk". Text without the separator comes back whole.
QString folderOfChosenFile(const QString& chosen, const QString& separator) {
    const qsizetype at = chosen.lastIndexOf(separator);
    return at < 0 ? chosen : chosen.left(at);
}

QList<BackupEntry> backupEntries(Tables& tables, const BackupPaths& paths) {
    // Path of a table's live file in the signed-on user's folder.
    const auto user = [&](const Table& table) {
        return paths.CURRENT_PATH + paths.FILE_DELIM + table.standardFileName();
    };
    const auto entry = [&](const char* name, Table& table, const char* one, const char* many) {
        return BackupEntry{QString::fromLatin1(name), &table, user(table), QString::fromLatin1(one),
                           QString::fromLatin1(many)};
    };
    return {
        {QStringLiteral("Users.CDS"), &tables.ClientDataSet1,
         paths.ROOTPATH + paths.FILE_DELIM + tables.ClientDataSet1.standardFileName(),
         QStringLiteral("user"), QStringLiteral("users")},
        entry("Urls.CDS", tables.ClientDataSet2, "bookmark", "bookmarks"),
        entry("Passwords.CDS", tables.ClientDataSet3, "password", "passwords"),
        entry("Lists.CDS", tables.ClientDataSet4, "list", "lists"),
        entry("ListDetl.CDS", tables.ClientDataSet5, "list web site", "list web sites"),
        entry("EMail.CDS", tables.ClientDataSet6, "saved e-mail", "saved e-mails"),
        entry("EMailAddr.CDS", tables.ClientDataSet7, "e-mail address", "e-mail addresses"),
        entry("Group.CDS", tables.ClientDataSet8, "group", "groups"),
        entry("EMailAtth.CDS", tables.ClientDataSet9, "e-mail attachment", "e-mail attachments"),
        entry("Options.CDS", tables.ClientDataSet10, "options record", "options records"),
        entry("EMailCfg.CDS", tables.ClientDataSet11, "page analysis", "page analyses"),
        entry("Search.CDS", tables.ClientDataSet12, "search engine", "search engines"),
        entry("FavFolders.CDS", tables.ClientDataSet13, "folder", "folders"),
    };
}

TableBackup::TableBackup(Tables& tables, Prompter& prompter, ProgressReporter& progress,
                         BackupPaths paths)
    : tables_(tables), prompter_(prompter), progress_(progress), paths_(std::move(paths)) {}

// NothingFound passes silently, while Finished and RolledBack are reported and then pass. Failed
// shows its message and returns false, so the caller stops before touching the folder.
bool TableBackup::settleCutShort(const QString& folder) {
    const FileSetReplacement::Recovery recovery =
        FileSetReplacement::recover(FileSetReplacement::manifestIn(folder));
    switch (recovery.outcome) {
    case FileSetReplacement::Recovery::Outcome::NothingFound:
        return true;
    case FileSetReplacement::Recovery::Outcome::Finished:
    case FileSetReplacement::Recovery::Outcome::RolledBack:
        prompter_.information(recovery.message());
        return true;
    case FileSetReplacement::Recovery::Outcome::Failed:
        break;
    }
    prompter_.error(recovery.message());
    return false;
}

// Returns the number of tables written, or 0 when it stops at any point.
int TableBackup::backUp(const QString& folder) {
    if (!settleCutShort(folder))
        return 0;
    const auto targetOf = [&](const BackupEntry& entry) {
        return folder + paths_.FILE_DELIM + entry.backupName;
    };
    // A table that is not open has nothing to write; its older file stays.
    QList<BackupEntry> written;
    QStringList replaced;
    for (const BackupEntry& entry : backupEntries(tables_, paths_)) {
        // A closed table is not written or counted, and no question is asked about its file.
        if (!entry.table->isOpen())
            continue;
        written.append(entry);
        if (QFileInfo::exists(targetOf(entry)))
            replaced.append(entry.backupName);
    }
    // The question appears only when some target file already exists. Declining returns before
    // anything is staged.
    if (!replaced.isEmpty() &&
        !prompter_.questionDefaultNo(replaceBackupQuestion(folder, replaced)))
        return 0;

    QList<TableRecords> counts;
    // The manifest lies in the backup folder itself, where settleCutShort looks on the next backup
    // or restore.
    FileSetReplacement staged(FileSetReplacement::manifestIn(folder));
    QString failure;
    {
        ProgressSpan progress(progress_, QStringLiteral("Backing up the tables to ") + folder,
                              static_cast<int>(written.size()));
        // Set before the loop, so a throw ends with "stopped". The headline replaces it only after
        // a successful commit.
        progress.endText = QStringLiteral("The backup was stopped");
        try {
            for (const BackupEntry& entry : std::as_const(written)) {
                progress.step(static_cast<int>(counts.size()),
                              QStringLiteral("Backing up ") + entry.backupName);
                // The record count and current time are taken per table as it is staged.
                counts.append(recordsOf(entry, entry.table->countWhere(QString()),
                                        QDateTime::currentDateTime()));
                // Each table writes its copy to the file that stage passes to the callback.
                // Targets are replaced only at commit, which is skipped after a throw.
                staged.stage(targetOf(entry),
                             [&](const QString& file) { entry.table->saveCopy(file); });
            }
        } catch (const TableError& e) {
            failure = e.message() +
                      QStringLiteral("\n\nThe backup was stopped; no file in %1 was changed.")
                          .arg(folder);
        }
        if (failure.isEmpty()) {
            // commit returns the file it could not put in place, or empty when all went in.
            if (const QString notPut = staged.commit(); !notPut.isEmpty())
                failure = QStringLiteral("The backup could not put this file in place:\n") +
                          notPut + QStringLiteral("\n\nNo file in %1 was changed.").arg(folder);
            else
                progress.endText = backedUpHeadline(folder, counts.size());
        }
    }
    // The boxes come once the hourglass is gone.
    if (!failure.isEmpty()) {
        prompter_.error(failure);
        return 0;
    }
    prompter_.information(backedUpMessage(folder, counts));
    return static_cast<int>(counts.size());
}

// Returns the number of tables restored, or 0 when it stops; reopen receives the tables that were
// closed.
int TableBackup::restore(const QString& folder, const std::function<void(QList<Table*>)>& reopen) {
    const auto sourceOf = [&](const BackupEntry& entry) {
        return folder + paths_.FILE_DELIM + entry.backupName;
    };
    // A backup cut short is made whole (or put back) before it is read.
    if (!settleCutShort(folder))
        return 0;
    const QList<BackupEntry> all = backupEntries(tables_, paths_);
    QList<BackupEntry> chosen;
    // Only tables whose backup file exists are restored; the others stay as they are.
    for (const BackupEntry& entry : all)
        if (QFileInfo::exists(sourceOf(entry)))
            chosen.append(entry);
    if (chosen.isEmpty()) {
        QStringList names;
        for (const BackupEntry& entry : all)
            names.append(entry.backupName);
        // The message names every expected backup file, since none was found.
        prompter_.warning(noBackupMessage(folder, names));
        return 0;
    }
    const QString untouched = QStringLiteral("\n\nNothing was restored; every table is as it was.");

    // Every file is read, and so checked, before the question shows what it holds.
    QList<TableRecords> counts;
    try {
        ProgressSpan progress(progress_, QStringLiteral("Reading the backup in ") + folder,
                              static_cast<int>(chosen.size()));
        progress.endText = QStringLiteral("Read the backup in ") + folder;
        for (const BackupEntry& entry : std::as_const(chosen)) {
            progress.step(static_cast<int>(counts.size()),
                          QStringLiteral("Reading ") + entry.backupName);
            const QString source = sourceOf(entry);
            // A file that cannot be read or lacks a needed field throws, so the question below is
            // never asked.
            const TableFileContents contents = TableFile::read(source);
            if (const QString why = fieldMismatch(contents.fields, entry.table->fields());
                !why.isEmpty())
                throw TableError(QStringLiteral("The backup file \"%1\" does not hold the table "
                                                "%2: %3.")
                                     .arg(source, entry.table->standardFileName(), why));
            // The count comes from the file's records, and the date is the file's modification
            // time.
            counts.append(recordsOf(entry, static_cast<qint64>(contents.records.size()),
                                    QFileInfo(source).lastModified()));
        }
    } catch (const TableError& e) {
        prompter_.error(e.message() + untouched);
        return 0;
    }
    // Declining returns 0 before any live file is staged or any table closed.
    if (!prompter_.questionDefaultNo(restoreQuestion(folder, counts)))
        return 0;

    QString failure;
    {
        ProgressSpan progress(progress_, QStringLiteral("Restoring the tables from ") + folder,
                              static_cast<int>(chosen.size()));
        progress.endText = QStringLiteral("Nothing was restored");
        // replaceLiveTables steps progress_ directly while this span is open.
        failure = replaceLiveTables(chosen, sourceOf, reopen);
        if (failure.isEmpty())
            progress.endText = restoredHeadline(folder, counts.size());
    }
    if (!failure.isEmpty()) {
        prompter_.error(failure + untouched);
        return 0;
    }
    prompter_.information(restoredMessage(folder, counts));
    return static_cast<int>(chosen.size());
}

// Stages copies of every chosen backup, closes the tables, then commits. Returns the failure text,
// or empty on success.
QString TableBackup::replaceLiveTables(const QList<BackupEntry>& chosen,
                                       const std::function<QString(const BackupEntry&)>& sourceOf,
                                       const std::function<void(QList<Table*>)>& reopen) {
    // Recorded in the user's folder, where the next sign-on looks.
    FileSetReplacement staged(FileSetReplacement::manifestIn(paths_.CURRENT_PATH));
    try {
        int done = 0;
        for (const BackupEntry& entry : chosen) {
            // Steps run from 0 to n-1 here; step n is the reopening below.
            progress_.step(done++, QStringLiteral("Restoring ") + entry.backupName);
            staged.stage(entry.liveFile,
                         [&](const QString& file) { TableFile::copy(sourceOf(entry), file); });
        }
    } catch (const TableError& e) {
        return e.message();
    }

    // A table left open would write its old records over the restored file
    // at its next save; closing writes any change it still holds first.
    QList<Table*> replaced;
    for (const BackupEntry& entry : chosen)
        replaced.append(entry.table);
    try {
        for (Table* table : std::as_const(replaced))
            table->close();
    } catch (const TableError& e) {
        // When a close throws, every chosen table is reopened, even those not yet closed, and
        // nothing is committed.
        reopen(replaced);
        return e.message();
    }
    // The commit follows the closes, and reopen runs whether or not it succeeded, so the tables
    // come back over whichever files are in place.
    const QString failure = staged.commit();
    progress_.step(static_cast<int>(chosen.size()), QStringLiteral("Opening the restored tables"));
    reopen(replaced);
    if (!failure.isEmpty())
        return QStringLiteral("The restore could not put this file in place:\n") + failure;
    return {};
}

} // namespace linkvale
