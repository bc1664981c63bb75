#pragma once

#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "store/tables.h"

#include <QList>
#include <QString>

#include <functional>

namespace linkvale {

// The folder of a file chosen in a file dialog: the text before its last
// separator, or the whole text when it has none.
QString folderOfChosenFile(const QString& chosen, const QString& separator);

// One table of a backup set: its file in the backup folder, the table object,
// and the file the table lives in.
// The kind of record it holds names its count in the messages.
struct BackupEntry {
    QString backupName; // e.g. "Urls.CDS"
    Table* table = nullptr;
    QString liveFile;
    QString one;  // "bookmark"
    QString many; // "bookmarks"
};

// Where the tables of the signed-on user are kept.
struct BackupPaths {
    QString ROOTPATH;     // the program folder: the user table
    QString CURRENT_PATH; // the user's data folder: every other table
    QString FILE_DELIM;
};

// The thirteen tables a backup holds, in the order they are written. The page
// analyses travel as "EMailCfg.CDS" and come back into their own file.
QList<BackupEntry> backupEntries(Tables& tables, const BackupPaths& paths);

// Copies the signed-on user's tables into a backup folder and back, each way
// after a single question for the whole set, showing its progress and saying
// at the end what was copied, with the number of records of each table. Both ways
// every file is first written beside its target and only renamed into place
// once every file of the set is complete, so a failure part way leaves every
// target (backup or live table) as it was and is reported naming the file.
// The renames are recorded in a manifest, so a set cut short by a crash is
// finished or put back by the next backup or restore of that folder, or by
// the next sign-on for the live tables.
class TableBackup {
public:
    TableBackup(Tables& tables, Prompter& prompter, ProgressReporter& progress, BackupPaths paths);

    // Writes every open table, all its records whatever its filter, into the
    // folder. When files of the backup's names are there already (an older
    // backup, or files of another program) the user is asked once whether to
    // replace them; No writes nothing. Returns how many tables were written.
    int backUp(const QString& folder);

    // Replaces each table whose backup file the folder holds, once the user
    // has seen what the folder holds and agreed. Every backup file is checked
    // to be a readable table file with the table's fields before the
    // question, so nothing is touched when one is not. The replaced tables
    // are closed while their files change and then handed to `reopen`, which
    // opens them again. A folder without a backup file is reported. Returns
    // how many tables were restored.
    int restore(const QString& folder, const std::function<void(QList<Table*>)>& reopen);

private:
    // Finishes or puts back a set cut short in the folder and says which;
    // false when it cannot be settled (the user is told why).
    bool settleCutShort(const QString& folder);
    // Puts the backup files in place of the live tables, all or none;
    // empty when done, else what failed.
    QString replaceLiveTables(const QList<BackupEntry>& chosen,
                              const std::function<QString(const BackupEntry&)>& sourceOf,
                              const std::function<void(QList<Table*>)>& reopen);

    Tables& tables_;
    Prompter& prompter_;
    ProgressReporter& progress_;
    BackupPaths paths_;
};

} // namespace linkvale
