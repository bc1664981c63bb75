#include "options/table_backup.h"

#include "store/file_set_replacement.h"
#include "store/table_error.h"
#include "store/table_file.h"

#include <QFileInfo>

namespace linkvale {

namespace {

QString replaceQuestion(const QString& file) {
    return QStringLiteral("File: ") + file +
           QStringLiteral(" AlreadyExists. Do you want to Replace the File ?");
}

// Why a file's fields do not fit a table; empty when they do. Extra fields
// are let through: a file keeps its own fields when opened.
QString fieldMismatch(const QList<FieldDef>& found, const QList<FieldDef>& wanted) {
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

} // namespace

QString folderOfChosenFile(const QString& chosen, const QString& separator) {
    const qsizetype at = chosen.lastIndexOf(separator);
    return at < 0 ? chosen : chosen.left(at);
}

QList<BackupEntry> backupEntries(Tables& tables, const BackupPaths& paths) {
    const auto user = [&](const Table& table) {
        return paths.CURRENT_PATH + paths.FILE_DELIM + table.standardFileName();
    };
    const auto entry = [&](const char* name, Table& table) {
        return BackupEntry{QString::fromLatin1(name), &table, user(table)};
    };
    return {
        {QStringLiteral("Users.CDS"), &tables.ClientDataSet1,
         paths.ROOTPATH + paths.FILE_DELIM + tables.ClientDataSet1.standardFileName()},
        entry("Urls.CDS", tables.ClientDataSet2),
        entry("Passwords.CDS", tables.ClientDataSet3),
        entry("Lists.CDS", tables.ClientDataSet4),
        entry("ListDetl.CDS", tables.ClientDataSet5),
        entry("EMail.CDS", tables.ClientDataSet6),
        entry("EMailAddr.CDS", tables.ClientDataSet7),
        entry("Group.CDS", tables.ClientDataSet8),
        entry("EMailAtth.CDS", tables.ClientDataSet9),
        entry("Options.CDS", tables.ClientDataSet10),
        entry("EMailCfg.CDS", tables.ClientDataSet11),
        entry("Search.CDS", tables.ClientDataSet12),
        entry("FavFolders.CDS", tables.ClientDataSet13),
    };
}

TableBackup::TableBackup(Tables& tables, Prompter& prompter, BackupPaths paths)
    : tables_(tables), prompter_(prompter), paths_(std::move(paths)) {}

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

bool TableBackup::agreesToReplace(const QString& file) {
    return !QFileInfo::exists(file) || prompter_.questionDefaultNo(replaceQuestion(file));
}

void TableBackup::backUp(const QString& folder) {
    if (!settleCutShort(folder))
        return;
    FileSetReplacement staged(FileSetReplacement::manifestIn(folder));
    try {
        for (const BackupEntry& entry : backupEntries(tables_, paths_)) {
            const QString target = folder + paths_.FILE_DELIM + entry.backupName;
            if (!agreesToReplace(target) || !entry.table->isOpen())
                continue;
            staged.stage(target, [&](const QString& file) { entry.table->saveCopy(file); });
        }
    } catch (const TableError& e) {
        prompter_.error(
            e.message() +
            QStringLiteral("\n\nThe backup was stopped; no file in %1 was changed.").arg(folder));
        return;
    }
    if (const QString failure = staged.commit(); !failure.isEmpty())
        prompter_.error(QStringLiteral("The backup could not put this file in place:\n") + failure +
                        QStringLiteral("\n\nNo file in %1 was changed.").arg(folder));
}

int TableBackup::restore(const QString& folder, const std::function<void(QList<Table*>)>& reopen) {
    const auto sourceOf = [&](const BackupEntry& entry) {
        return folder + paths_.FILE_DELIM + entry.backupName;
    };
    // A backup cut short is made whole (or put back) before it is read.
    if (!settleCutShort(folder))
        return 0;
    QList<BackupEntry> chosen;
    for (const BackupEntry& entry : backupEntries(tables_, paths_))
        if (QFileInfo::exists(sourceOf(entry)) && agreesToReplace(entry.liveFile))
            chosen.append(entry);
    const QString untouched = QStringLiteral("\n\nNothing was restored; every table is as it was.");
    // Recorded in the user's folder, where the next sign-on looks.
    FileSetReplacement staged(FileSetReplacement::manifestIn(paths_.CURRENT_PATH));
    try {
        for (const BackupEntry& entry : std::as_const(chosen)) {
            const QString source = sourceOf(entry);
            const TableFileContents contents = TableFile::read(source);
            if (const QString why = fieldMismatch(contents.fields, entry.table->fields());
                !why.isEmpty())
                throw TableError(QStringLiteral("The backup file \"%1\" does not hold the table "
                                                "%2: %3.")
                                     .arg(source, entry.table->standardFileName(), why));
        }
        for (const BackupEntry& entry : std::as_const(chosen))
            staged.stage(entry.liveFile,
                         [&](const QString& file) { TableFile::copy(sourceOf(entry), file); });
    } catch (const TableError& e) {
        prompter_.error(e.message() + untouched);
        return 0;
    }

    // A table left open would write its old records over the restored file
    // at its next save; closing writes any change it still holds first.
    QList<Table*> replaced;
    for (const BackupEntry& entry : std::as_const(chosen))
        replaced.append(entry.table);
    try {
        for (Table* table : std::as_const(replaced))
            table->close();
    } catch (const TableError& e) {
        reopen(replaced);
        prompter_.error(e.message() + untouched);
        return 0;
    }
    const QString failure = staged.commit();
    reopen(replaced);
    if (!failure.isEmpty()) {
        prompter_.error(QStringLiteral("The restore could not put this file in place:\n") +
                        failure + untouched);
        return 0;
    }
    return static_cast<int>(chosen.size());
}

} // namespace linkvale
