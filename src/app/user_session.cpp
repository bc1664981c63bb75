/*
 * Signs users on and off and writes their tables. ChangeUsers first asks settleEdits, closes the
 * signed-on user's tables and releases the folder lock. It then loops on the sign-on callback
 * until signOnTypedUser opens the user table, takes the user's folder and lock, settles any
 * cut-short restore and runs the opening sequence. Each failed change leaves either the old user
 * signed on with tables open, or no one signed on with the lock released. While signedOnUser_ is
 * empty, signOff and writeBeforeClosing treat open tables as leftovers of a stopped opening and do
 * not write them.
 */
#include "app/user_session.h"

#include "app/user_folder.h"
#include "state/opening_steps.h"
#include "state/program_start.h"
#include "store/file_set_replacement.h"
#include "store/no_follow.h"
#include "store/options_record.h"
#include "store/table_error.h"

#include <QFileInfo>

namespace linkvale {

namespace {

const QString kInvalidUser =
    QStringLiteral("You must Enter a Valid User ID or Samples to Continue.");

QString fileList(const QStringList& failures) {
    return failures.join(QLatin1Char('\n'));
}

QString changeStoppedText(const QString& user, const QStringList& failures) {
    return QStringLiteral("Linkvale could not write these files, so %1 stays signed on:\n\n%2\n\n"
                          "Nothing has been closed, and what could not be written is still kept. "
                          "Make the folder writable (check its permissions and the free disk "
                          "space), then change users again.")
        .arg(user, fileList(failures));
}

QString closingText(const QStringList& failures) {
    return QStringLiteral("Linkvale could not write these files before closing:\n\n%1\n\nThe "
                          "changes not yet written to them are lost; each file keeps what it "
                          "held before.")
        .arg(fileList(failures));
}

QString retryClosingText(const QStringList& failures) {
    return QStringLiteral("Linkvale could not write these files before closing:\n\n%1\n\nWhat "
                          "they lack is still kept. Make room on the disk (or make the folder "
                          "writable), then choose Retry. Cancel leaves Linkvale open with "
                          "nothing lost, so that you can try again later.")
        .arg(fileList(failures));
}

QString unreadableTableText(const QString& error, const QString& user, const QString& folder) {
    return QStringLiteral("%1\n\nLinkvale has left the file as it is and has not signed %2 on. "
                          "To go on as %2, restore the file from a backup, or move it out of the "
                          "folder \"%3\" and sign on again to start that table empty. You may "
                          "also sign on as another user now.")
        .arg(error, user, folder);
}

QString unreadableUsersText(const QString& error, const QString& rootPath) {
    return QStringLiteral("%1\n\nLinkvale has left the file as it is, and no one can sign on "
                          "until it is mended: restore Users.cds from a backup, or move it out "
                          "of the folder \"%2\"; the next sign-on then makes a new user table "
                          "with the user who signs on.")
        .arg(error, rootPath);
}

QString signedOnElsewhereText(const QString& user) {
    return QStringLiteral("Another Linkvale window is signed on as %1. Two windows on one user "
                          "would overwrite each other's work: close Linkvale there first, or "
                          "sign on as another user.")
        .arg(user);
}

QString commandLineHoldsText(const QString& user) {
    return QStringLiteral("The command line (%1) is working on the tables of %2. Signing on now "
                          "would overwrite its work: wait until it has finished, then sign on "
                          "again, or sign on as another user.")
        .arg(UserFolderLock::commandLineName(), user);
}

QString unnamedHolderText(const QString& user) {
    return QStringLiteral("Another Linkvale program (a window, or the command line) is working on "
                          "the tables of %1. Signing on now would overwrite its work: close it or "
                          "wait until it has finished, then sign on again, or sign on as another "
                          "user.")
        .arg(user);
}

// Who holds the lock, by the name its lock file gives; a lock file that
// names no program (written before the name was kept) is not guessed at.
QString heldElsewhereText(const QString& user, const QString& holder) {
    if (holder == UserFolderLock::commandLineName())
        return commandLineHoldsText(user);
    if (holder.isEmpty())
        return unnamedHolderText(user);
    return signedOnElsewhereText(user);
}

QString lockInTheWayText(const QString& user, const UserFolderLock& lock) {
    return QStringLiteral("Linkvale cannot sign %1 on: \"%2\" has the name of its lock file, but "
                          "%3. Linkvale has left it as it is. Move it out of the folder \"%4\" "
                          "(or delete it, if nothing in it is needed), then sign on again.")
        .arg(user, lock.lockFile(), lock.problem(), lock.folder());
}

QString lockProblemText(const QString& user, const UserFolderLock& lock) {
    return QStringLiteral("Linkvale cannot sign %1 on: it cannot make its lock file in the "
                          "folder \"%2\" (%3). Check that the folder can be written to, then "
                          "sign on again.")
        .arg(user, lock.folder(), lock.problem());
}

QString abandonedOpeningText(const QString& unreadable, const QStringList& failures) {
    return unreadable +
           QStringLiteral("\n\nLinkvale could not write these files either, and "
                          "ends:\n\n") +
           fileList(failures);
}

} // namespace

UserSession::UserSession(Globals& globals, MainWindowState& state, Tables& tables,
                         Prompter& prompter)
    : globals_(globals), state_(state), tables_(tables), prompter_(prompter),
      openers_(tables, state.records,
               TableOpeners::Paths{globals.ROOTPATH, globals.CURRENT_PATH, state.FILE_DELIM},
               state.WKRECID) {
    // Opening can ask for the folder tiles to be reloaded; that request runs through this
    // session's steps.
    openers_.reloadFolderTiles = [this] { run(steps.ReloadFolderTiles); };
}

// Reads the user table with the user ID and password held in the globals; sign-on treats false as
// an invalid user. Callers that are not signing on pass false, so the caption stays as it is.
bool UserSession::OpenDataFile(bool signingOn) {
    // No user is signed on until the sign-on succeeds: the program's own
    // caption, without a user's name (nor the user table's path).
    if (signingOn && setCaption)
        setCaption(signedOnCaption);
    return openers_.OpenDataFile(globals_.USER_ID, globals_.PASSWORD);
}

// Posts any pending edit, then saves each open table that was changed. A TableError from one table
// is recorded and the loop goes on, so the result lists every failure, and an empty list means all
// were written. Closed tables are skipped.
QStringList UserSession::writeTables(const QList<Table*>& tables) {
    QStringList failures;
    for (Table* table : tables) {
        if (!table->isOpen())
            continue;
        try {
            if (table->state() != Table::State::Browsing)
                table->post();
            if (table->isModified())
                table->save();
        } catch (const TableError& e) {
            failures.append(e.message());
        }
    }
    return failures;
}

// All or nothing: if any write fails, no table is closed, so the unsaved changes stay in memory
// for another attempt.
QStringList UserSession::closeTables(const QList<Table*>& tables) {
    if (QStringList failures = writeTables(tables); !failures.isEmpty())
        return failures;
    for (Table* table : tables)
        table->close(); // nothing is left to write
    return {};
}

QStringList UserSession::closeUserTables() {
    return closeTables(tables_.userTables());
}

// Returns false only when the person declines a retry; otherwise it keeps writing every table
// until all of them succeed.
bool UserSession::writeBeforeClosing() {
    if (signedOnUser_.isEmpty())
        return true; // what a stopped opening left holds nothing the person made
    for (;;) {
        const QStringList failures = writeTables(tables_.all());
        if (failures.isEmpty())
            return true;
        if (!prompter_.retry(retryClosingText(failures)))
            return false;
    }
}

// When writing fails, closeTables leaves every table open and only the failures are reported; the
// folder lock and the signed-on name are released either way.
void UserSession::signOff() {
    // With no one signed on, open tables are what a stopped opening left:
    // they hold nothing the person made.
    const QStringList failures =
        signedOnUser_.isEmpty() ? QStringList() : closeTables(tables_.all());
    releaseUserFolder();
    if (!failures.isEmpty())
        prompter_.error(closingText(failures));
}

// Returns an empty string when the folder is ready and locked, and otherwise the message to show;
// lock_ is set only on Taken, so no failure path keeps a lock.
QString UserSession::takeUserFolder(const QString& folder) {
    // Checked before anything in the folder is touched or opened.
    QStringList ownFiles{QFileInfo(UserFolderLock::lockFilePath(folder)).fileName()};
    for (const Table* table : tables_.userTables())
        ownFiles.append(table->standardFileName());
    if (const QStringList found = filesLeadingElsewhere(globals_.ROOTPATH, folder, ownFiles);
        !found.isEmpty())
        return filesLeadingElsewhereText(globals_.USER_ID, folder, found);
    if (const QString problem = makeUserFolder(folder); !problem.isEmpty())
        return problem;
    auto lock = std::make_unique<UserFolderLock>(folder);
    switch (lock->tryLock()) {
    case UserFolderLock::Outcome::Taken:
        break;
    case UserFolderLock::Outcome::HeldElsewhere:
        return heldElsewhereText(globals_.USER_ID, lock->holder());
    case UserFolderLock::Outcome::CannotBeMade:
        return lockProblemText(globals_.USER_ID, *lock);
    case UserFolderLock::Outcome::InTheWay:
        return lockInTheWayText(globals_.USER_ID, *lock);
    }
    // Kept only after success; on the other outcomes the local lock is destroyed on return.
    lock_ = std::move(lock);
    // The user table file in the program folder is also narrowed to the owner on each sign-on.
    restrictToOwner(openers_.usersFilePath());
    return {};
}

void UserSession::releaseUserFolder() {
    lock_.reset();
    signedOnUser_.clear();
}

// Puts USER_ID and CURRENT_PATH back to the signed-on user after a stopped change may have
// replaced them; for example, root "/data", FILE_DELIM "/" and user "Guest1" give "/data/Guest1".
void UserSession::keepSignedOnUser() {
    globals_.USER_ID = signedOnUser_;
    globals_.CURRENT_PATH = globals_.ROOTPATH + state_.FILE_DELIM + signedOnUser_;
}

UserSession::Outcome UserSession::ChangeUsers() {
    // If someone is signed on and a settleEdits callback refuses, that user is kept. With no one
    // signed on, or no callback, the change goes ahead.
    if (!signedOnUser_.isEmpty() && settleEdits && !settleEdits()) {
        keepSignedOnUser();
        return Outcome::Kept;
    }
    // Raised while the tables close and left raised on success; it is lowered again only when the
    // change is stopped.
    state_.records.SKIP_FLG = true;
    if (const QStringList failures = closeUserTables(); !failures.isEmpty()) {
        // The signed-on user goes on working: every table open, the record
        // rules on, and what failed still in memory for a later attempt.
        state_.records.SKIP_FLG = false;
        keepSignedOnUser();
        prompter_.error(changeStoppedText(signedOnUser_, failures));
        return Outcome::Kept;
    }
    releaseUserFolder();
    // signOnTypedUser returns nullopt after showing why an attempt failed, and the sign-on dialog
    // is offered again. A refused or missing sign-on callback ends the change as Cancelled with no
    // one signed on.
    for (;;) {
        if (!signOn || !signOn()) {
            prompter_.warning(kInvalidUser);
            return Outcome::Cancelled;
        }
        if (const std::optional<Outcome> outcome = signOnTypedUser())
            return *outcome;
    }
}

std::optional<UserSession::Outcome> UserSession::signOnTypedUser() {
    try {
        if (!OpenDataFile()) {
            prompter_.warning(kInvalidUser);
            return std::nullopt;
        }
    } catch (const TableError& e) {
        prompter_.error(unreadableUsersText(e.message(), globals_.ROOTPATH));
        return std::nullopt;
    }
    // Built from the typed USER_ID; CURRENT_PATH is set to it only after the folder has been
    // taken.
    const QString folder = globals_.ROOTPATH + state_.FILE_DELIM + globals_.USER_ID;
    if (const QString problem = takeUserFolder(folder); !problem.isEmpty()) {
        prompter_.warning(problem);
        return std::nullopt;
    }
    globals_.CURRENT_PATH = folder;
    // Runs after the lock is taken and before the opening sequence reads the user's tables.
    settleCutShortRestore(folder);
    globals_.LAST_USER = globals_.USER_ID;
    if (setCaption)
        setCaption(signedOnCaption + QStringLiteral(" - ") + globals_.USER_ID);
    try {
        runOpeningSequence(openers_, tables_, state_, steps);
    } catch (const TableError& e) {
        return abandonOpening(e.message());
    }
    // Set only after the whole opening has succeeded; from here on, signOff and writeBeforeClosing
    // write the tables.
    signedOnUser_ = globals_.USER_ID;
    anyoneSignedOn_ = true;
    // Written now, not only at close: the command line takes the user signed
    // on last, and a window may stay open for days. Failing is harmless: the
    // file is written again at close.
    SaveLastUser(lastUserFile(globals_, state_), globals_.LAST_USER);
    return Outcome::SignedOn;
}

// A restore that was cut short leaves a manifest in the folder, and recover settles it and reports
// the files involved. NothingFound returns at once, Failed is shown as an error and success as
// information.
void UserSession::settleCutShortRestore(const QString& folder) {
    const FileSetReplacement::Recovery recovery =
        FileSetReplacement::recover(FileSetReplacement::manifestIn(folder));
    using Settled = FileSetReplacement::Recovery::Outcome;
    if (recovery.outcome == Settled::NothingFound)
        return;
    if (recovery.outcome == Settled::Failed) {
        prompter_.error(recovery.message());
        return;
    }
    prompter_.information(recovery.message());
    // The user table was read before its file was settled.
    Table& users = tables_.ClientDataSet1;
    // Reopened only when the restore touched the user table's own file; it is then sorted and
    // moved back to the signed-on user's row. An error here is shown but does not stop the
    // sign-on.
    if (recovery.files.contains(users.standardFileName()) && users.isOpen()) {
        try {
            users.close();
            users.open();
            users.setSortKey(QStringLiteral("UserName"));
            users.locate(QStringLiteral("UserName"), globals_.USER_ID);
        } catch (const TableError& e) {
            prompter_.error(e.message());
        }
    }
}

// Closes the user tables and releases the lock. When the tables close, nullopt lets ChangeUsers
// offer the sign-on again. When some could not be written, the change ends as Cancelled with those
// tables still open.
std::optional<UserSession::Outcome> UserSession::abandonOpening(const QString& error) {
    const QString unreadable = unreadableTableText(error, globals_.USER_ID, globals_.CURRENT_PATH);
    const QStringList failures = closeUserTables();
    releaseUserFolder();
    if (failures.isEmpty()) {
        prompter_.error(unreadable);
        return std::nullopt;
    }
    // Tables that stay open would carry this user's records into the next
    // user's files; only the end of the program lets go of them safely.
    prompter_.error(abandonedOpeningText(unreadable, failures));
    return Outcome::Cancelled;
}

} // namespace linkvale
