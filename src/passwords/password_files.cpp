/*
 * Imports a browser password CSV into the password table and exports the table to one. The import
 * refuses empty names, folders and files without the exact header. It then scans the whole file
 * for a record count and errors, and makes sure the import folder exists, keeping its ID in
 * PASSWRD_FLDRID. Rows are appended under one bulk change, with one sort and one save at the end.
 * The export writes every record that passes the table's filter combined with the tab's filter,
 * through QSaveFile. Hooks let the main window refresh its views, and any hook left unset is
 * skipped.
 */
#include "passwords/password_files.h"

#include "passwords/password_csv.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "store/counted_text.h"
#include "store/password_scrambler.h"
#include "store/table_error.h"
#include "store/text_cuts.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>

namespace linkvale {

namespace {

QString passwordsCounted(int count) {
    return counted(count, QStringLiteral("Password"), QStringLiteral("Passwords"));
}

const QString kFormatRefused =
    QStringLiteral("The CSV file selected does not have the Format required to Update the "
                   "Linkvale Password Database.");

} // namespace

PasswordFiles::PasswordFiles(Tables& tables, MainWindowState& state, Prompter& prompter,
                             ProgressReporter& progress)
    : tables_(tables), state_(state), prompter_(prompter), progress_(progress) {}

// Returns true once the user has been told why the name cannot be used. A file that does not exist
// is left for the open that follows to report.
bool PasswordFiles::refuseFolder(const QString& fileName) {
    if (fileName.trimmed().isEmpty()) {
        prompter_.warning(QStringLiteral("Enter the name of the CSV File first."));
        return true;
    }
    if (QFileInfo(fileName).isDir()) {
        prompter_.error(QStringLiteral("%1 is a folder, not a CSV File.").arg(fileName));
        return true;
    }
    return false;
}

void PasswordFiles::ensureImportFolder() {
    Table& folders = tables_.ClientDataSet13;
    // A closed folder table is opened through the hook; without the hook it stays closed.
    if (!folders.isOpen() && hooks.OpenDataFile13)
        hooks.OpenDataFile13();
    folders.setFilter(QString());
    const auto pair = [&] {
        return folders.locate(QStringLiteral("ParentFldr;Folder"), {QString(), ImportFolder});
    };
    // The folder is matched as a root folder (empty ParentFldr) named ImportFolder. When none is
    // found, it is added as a password folder.
    if (!pair()) {
        folders.append();
        folders.setField(QStringLiteral("ParentFldr"), QString());
        folders.setField(QStringLiteral("Folder"), ImportFolder);
        folders.setField(QStringLiteral("PrntFolderID"), 0);
        folders.setField(QStringLiteral("BookOrEMail"), QStringLiteral("P"));
        folders.setField(QStringLiteral("DateCreated"), state_.records.now());
        folders.post();
        if (hooks.OpenDataFile13)
            hooks.OpenDataFile13();
        // The folder lists are refilled too, or the new folder could not be
        // chosen in them and the records would land elsewhere.
        if (hooks.LoadFavFolders)
            hooks.LoadFavFolders();
        if (hooks.showFirstPasswordPage)
            hooks.showFirstPasswordPage();
    }
    if (hooks.selectImportFolder)
        hooks.selectImportFolder();
    // The second locate moves the cursor back onto the folder record before its ID is read, since
    // the hooks in between may have moved it. The result is 0 when the folder cannot be found.
    PASSWRD_FLDRID = pair() ? folders.field(QStringLiteral("ID")).toLongLong() : 0;
}

void PasswordFiles::importFile(const QString& fileName) {
    if (refuseFolder(fileName))
        return;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter_.error(
            QStringLiteral("Cannot open the CSV File %1: %2").arg(fileName, file.errorString()));
        return;
    }
    // The header is read here only to check it; the scan and the reader both start again from the
    // beginning of the file.
    if (!PasswordCsvReader(file).readHeader()) {
        prompter_.warning(kFormatRefused);
        return;
    }

    // The whole file is looked through once before anything is stored, so a
    // file that cannot be read to its end changes nothing.
    const QString name = QFileInfo(fileName).fileName();
    progress_.begin(QStringLiteral("Reading %1").arg(name), 0);
    const PasswordCsvScan scan = scanPasswordCsv(file);
    progress_.end(QString());
    if (!scan.error.isEmpty()) {
        prompter_.warning(QStringLiteral("The CSV File %1 cannot be read to its end: %2 "
                                         "Nothing was imported.")
                              .arg(fileName, scan.error));
        return;
    }
    // The scanned record count is used both as the progress maximum and afterwards to judge
    // whether every record arrived.
    const int lines = scan.records;

    Table& passwords = tables_.ClientDataSet3;
    int imported = 0;
    QStringList cutTexts; // what the records could not hold whole
    // Each record's password goes to the before-post rule as if typed into
    // the password box; the box counts again afterwards.
    struct PassedPasswords {
        const Hooks& hooks;
        // Hands the hook nullptr however the function exits, including through a thrown
        // TableError.
        ~PassedPasswords() {
            if (hooks.passPassword)
                hooks.passPassword(nullptr);
        }
    } passed{hooks};
    try {
        ensureImportFolder();
        // Counted after ensureImportFolder. Example: with 10 records before and 5 scanned,
        // deletion is offered only when the table ends with at least 15.
        const int before = passwords.recordCount();
        progress_.begin(QStringLiteral("Importing %1").arg(name), lines);
        // The scan left the device at its end, so the file is rewound and the header skipped
        // again.
        file.seek(0);
        PasswordCsvReader reader(file);
        reader.readHeader();
        {
            // The tab's boxes follow the table once, and the table is written
            // once, at the end; the records go in in stored order and are
            // sorted once, at the end, rather than each put in its place as
            // it comes.
            const BulkChange bulk(passwords);
            const TextCuts cuts(passwords);
            const QString sortKey = passwords.sortKey();
            passwords.setSortKey(QString());
            // Runs when the block ends, normally or by exception: any record still being edited is
            // cancelled first, then the saved sort key is restored.
            const auto sortAgain = qScopeGuard([&] {
                if (passwords.state() != Table::State::Browsing)
                    passwords.cancel();
                passwords.setSortKey(sortKey);
            });
            // Field indexes are looked up once, before the loop.
            const auto field = [&](const char* fieldName) {
                return passwords.fieldIndex(QLatin1String(fieldName));
            };
            const int passName = field("URLPassName"), company = field("CompanyName"),
                      search1 = field("Search1"), description = field("PassDescrp"),
                      url = field("URLPassLoct"), user = field("UserID"), folder = field("Folder"),
                      folderId = field("FolderID"), password = field("Password");
            const QString descriptionSuffix = QStringLiteral(" Decription");
            PasswordCsvRow row;
            while (reader.next(row)) {
                passwords.append();
                // The CSV name fills the name, company and search word fields, and, with
                // descriptionSuffix appended, the description.
                passwords.setField(passName, row.name);
                passwords.setField(company, row.name);
                passwords.setField(search1, row.name);
                passwords.setField(description, row.name + descriptionSuffix);
                passwords.setField(url, row.url);
                passwords.setField(user, row.username);
                // Group, Priority and the empty fields come with the new
                // record (its rule gives the default group and priority).
                passwords.setField(folder, ImportFolder);
                passwords.setField(folderId, PASSWRD_FLDRID);
                // When no hook is set, the password is scrambled here with ConvertPassword and
                // stored directly.
                if (hooks.passPassword)
                    hooks.passPassword(&row.password);
                else // a table without the tab's rule
                    passwords.setField(password, passwordScrambler().ConvertPassword(row.password));
                passwords.post();
                progress_.step(++imported);
            }
            // Each triple names a field and the singular and plural words its cuts are reported
            // with.
            cutTexts = cutNotes(cuts.cuts(), {{"URLPassName", "name", "names"},
                                              {"CompanyName", "company name", "company names"},
                                              {"PassDescrp", "description", "descriptions"},
                                              {"URLPassLoct", "address", "addresses"},
                                              {"UserID", "user ID", "user IDs"},
                                              {"Search1", "search word", "search words"}});
        }
        // The save runs after the BulkChange and the sort guard have gone out of scope.
        passwords.save();
        QString closing = QStringLiteral("Imported %1 from %2 into %3")
                              .arg(passwordsCounted(imported), name, ImportFolder);
        if (!cutTexts.isEmpty())
            closing += QStringLiteral(". ") + cutTexts.join(QLatin1Char(' '));
        // The deletion offer follows the closing message and defaults to No. If the file is
        // already gone, nothing more is said.
        progress_.end(closing);
        // A file whose texts were cut holds the only whole copy: it is not offered for deletion.
        if (cutTexts.isEmpty() && passwords.recordCount() >= before + lines &&
            prompter_.questionDefaultNo(
                QStringLiteral("Export Successful. Do You want to Delete the CSV "
                               "File from Passwords Exported ?")) &&
            QFile::exists(fileName) && !QFile::remove(fileName))
            prompter_.error(QStringLiteral("Cannot delete %1.").arg(fileName));
    } catch (const TableError& e) {
        // A record left in editing by the error is cancelled before the message is shown.
        if (passwords.isOpen() && passwords.state() != Table::State::Browsing)
            passwords.cancel();
        progress_.end(QString());
        prompter_.error(e.message());
    }
}

void PasswordFiles::exportFile(const QString& fileName) {
    if (refuseFolder(fileName))
        return;
    Table& passwords = tables_.ClientDataSet3;
    // A closed password table makes the export do nothing, without any message.
    if (!passwords.isOpen())
        return;
    // Written whole or not at all, and readable by its owner only: the file
    // holds the passwords in plain text.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        prompter_.error(
            QStringLiteral("Cannot create the CSV File %1: %2").arg(fileName, file.errorString()));
        return;
    }
    progress_.begin(QStringLiteral("Exporting Passwords to %1").arg(fileName),
                    passwords.recordCount());
    // The header ends in CR LF, like the lines from passwordCsvLine.
    file.write((PasswordCsvHeader + QStringLiteral("\r\n")).toUtf8());
    int written = 0;
    try {
        // What the tab shows is what goes out; the table's own filter stays.
        const QString shown = hooks.shownRecordsFilter ? hooks.shownRecordsFilter() : QString();
        const QString ownFilter = passwords.filter();
        // Example: a table filter X and a shown-records filter Y give "X AND Y" while the records
        // are written.
        if (!shown.isEmpty())
            passwords.setFilter(
                ownFilter.isEmpty() ? shown : QStringLiteral("%1 AND %2").arg(ownFilter, shown));
        const int name = passwords.fieldIndex(QStringLiteral("URLPassName"));
        const int url = passwords.fieldIndex(QStringLiteral("URLPassLoct"));
        const int user = passwords.fieldIndex(QStringLiteral("UserID"));
        const int password = passwords.fieldIndex(QStringLiteral("Password"));
        passwords.forEachRecord([&](const Table::RecordView& record) {
            // An empty stored password is written empty rather than unscrambled.
            const QString stored = record.text(password);
            file.write(passwordCsvLine(
                {record.text(name), record.text(url), record.text(user),
                 stored.isEmpty() ? QString() : passwordScrambler().UnConvertPassword(stored)}));
            progress_.step(++written);
        });
        if (!shown.isEmpty())
            passwords.setFilter(ownFilter);
        // A failed commit is thrown as a TableError, so it takes the same path as table errors.
        if (!file.commit())
            throw TableError(QStringLiteral("Cannot write the CSV File %1: %2")
                                 .arg(fileName, file.errorString()));
        passwords.last();
    } catch (const TableError& e) {
        // cancelWriting discards the unfinished output, so any existing file of that name is left
        // as it was.
        file.cancelWriting();
        progress_.end(QString());
        prompter_.error(e.message());
        return;
    }
    progress_.end(QStringLiteral("Exported %1 to %2").arg(passwordsCounted(written), fileName));
}

} // namespace linkvale
