/*
 * Opens one user's tables in a data folder for the command-line program, following the same
 * sign-on steps as the window. signOn checks the data folder and then the user and password. It
 * checks the user's folder, takes the folder lock, recovers a cut-short file-set replacement and
 * runs the opening sequence, giving text instead of throwing. close posts pending edits, closes
 * the open tables and then drops the lock. The destructor calls close, so the lock is never left
 * held by a destroyed object.
 */
#include "cli/user_tables.h"

#include "state/opening_steps.h"
#include "state/program_start.h"
#include "store/file_set_replacement.h"
#include "store/no_follow.h"
#include "store/table_error.h"

#include <QDir>
#include <QFileInfo>

namespace linkvale {

namespace {

// Who holds the user's lock, by the name its lock file gives; a lock file
// that names no program (written before the name was kept) is not guessed at.
QString heldElsewhereText(const QString& user, const QString& holder) {
    if (holder == UserFolderLock::commandLineName())
        return QStringLiteral("Another %1 is working on %2: wait until it has finished, then run "
                              "this again.")
            .arg(holder, user);
    if (holder.isEmpty())
        return QStringLiteral("%1 is signed on in a Linkvale window (or another linkvale-cli is "
                              "working on %1): close Linkvale there first, then run this again.")
            .arg(user);
    // Any other name the lock file gives is reported as a window.
    return QStringLiteral("%1 is signed on in a Linkvale window: close Linkvale there first, then "
                          "run this again.")
        .arg(user);
}

} // namespace

UserTables::UserTables(const QString& dataFolder) : dataFolder_(dataFolder) {}

UserTables::~UserTables() {
    // The failures close returns are dropped here, since a destructor has no one to give them to.
    close();
}

// Reads the users table from the openers' path, keyed by UserName; an unknown user gives false, so
// no password is asked and OpenDataFile then refuses the sign-on.
bool UserTables::usesPassword(const QString& user) {
    Table& users = tables.ClientDataSet1;
    users.setFileName(openers_.usersFilePath());
    users.open();
    users.setSortKey(QStringLiteral("UserName"));
    return users.locate(QStringLiteral("UserName"), user) &&
           users.field(QStringLiteral("UsePassword")).toBool();
}

QString UserTables::signOn(const QString& user, const std::function<Password()>& password) {
    const QString root = QDir(dataFolder_).absolutePath();
    if (!QFileInfo::exists(root + QStringLiteral("/Users.cds")))
        return QStringLiteral("%1 holds no Linkvale users (no Users.cds): give the data folder "
                              "with --data, or sign on in the window once to make the first user.")
            .arg(root);
    // An empty user keeps whatever USER_ID this start leaves in globals.
    startProgramState(globals, state, root);
    if (!user.isEmpty())
        globals.USER_ID = user;
    try {
        // Cleared first so a user without a password signs on with an empty one, not a leftover.
        globals.PASSWORD.clear();
        if (usesPassword(globals.USER_ID)) {
            const Password given = password();
            if (!given.problem.isEmpty())
                return given.problem;
            globals.PASSWORD = given.text;
        }
        // A false result covers both an unknown user and a wrong password, hence one message for
        // both.
        if (!openers_.OpenDataFile(globals.USER_ID, globals.PASSWORD))
            return QStringLiteral("Cannot sign %1 on: there is no such user, or the password is "
                                  "wrong.")
                .arg(globals.USER_ID);
    } catch (const TableError& error) {
        return error.message();
    }
    const QString folder = root + state.FILE_DELIM + globals.USER_ID;
    if (!QFileInfo(folder).isDir())
        return QStringLiteral("The folder of %1, %2, is missing.").arg(globals.USER_ID, folder);
    // The lock file and each user table's standard file are the folder's own names; anything
    // filesLeadingElsewhere finds among them stops the sign-on before the lock is taken.
    QStringList ownFiles{QFileInfo(UserFolderLock::lockFilePath(folder)).fileName()};
    for (const Table* table : tables.userTables())
        ownFiles.append(table->standardFileName());
    if (const QStringList found = filesLeadingElsewhere(root, folder, ownFiles); !found.isEmpty())
        return filesLeadingElsewhereText(globals.USER_ID, folder, found);
    // The lock stays local until Taken, so every early return leaves lock_ empty and close() then
    // touches nothing.
    auto lock = std::make_unique<UserFolderLock>(folder);
    switch (lock->tryLock()) {
    case UserFolderLock::Outcome::Taken:
        break;
    case UserFolderLock::Outcome::HeldElsewhere:
        return heldElsewhereText(globals.USER_ID, lock->holder());
    case UserFolderLock::Outcome::CannotBeMade:
        return QStringLiteral("Cannot make the lock file in %1 (%2).").arg(folder, lock->problem());
    case UserFolderLock::Outcome::InTheWay:
        return QStringLiteral("Cannot make the lock file %1: %2. Move it out of %3, then run this "
                              "again.")
            .arg(lock->lockFile(), lock->problem(), folder);
    }
    lock_ = std::move(lock);
    globals.CURRENT_PATH = folder;
    // A restore or import a crash cut short is finished or put back before
    // any table is read.
    notice = FileSetReplacement::recover(FileSetReplacement::manifestIn(folder)).message();
    try {
        runOpeningSequence(openers_, tables, state, OpeningSteps{});
    } catch (const TableError& error) {
        // Tables opened before the failure are posted and closed and the lock dropped, so a failed
        // sign-on holds no lock.
        close();
        return error.message();
    }
    // Empty text means signed on.
    return {};
}

QStringList UserTables::close() {
    QStringList failures;
    // Without a lock nothing was opened by signOn, so there is nothing to write.
    if (!lock_)
        return failures;
    for (Table* table : tables.all()) {
        if (!table->isOpen())
            continue;
        try {
            // A table still inserting or editing is posted before closing; a failure on one table
            // is collected and the loop goes on.
            if (table->state() != Table::State::Browsing)
                table->post();
            table->close();
        } catch (const TableError& error) {
            failures.append(error.message());
        }
    }
    // Released only after every table has been tried, even when some failed.
    lock_.reset();
    return failures;
}

} // namespace linkvale
