#pragma once

#include "platform/prompter.h"
#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/opening_steps.h"
#include "store/table_openers.h"
#include "store/tables.h"
#include "store/user_folder_lock.h"

#include <functional>
#include <memory>
#include <optional>

namespace linkvale {

// Signing a user on and opening that user's tables. While a user is signed
// on, the session holds the lock on that user's folder, so a second process
// cannot sign on to the same user and overwrite this one's work.
class UserSession {
public:
    UserSession(Globals& globals, MainWindowState& state, Tables& tables, Prompter& prompter);

    enum class Outcome {
        SignedOn,  // a user is signed on and that user's tables are open
        Cancelled, // the sign-on was cancelled: the program must end
        Kept,      // the signed-on user's tables could not be written, or the person stayed
                   // with a record being edited: that user stays on
    };

    // Shows the sign-on window; false when it was left with Cancel.
    std::function<bool()> signOn;
    std::function<void(const QString&)> setCaption;
    // Before the signed-on user's tables close: the person saves or drops
    // each record being edited; false keeps that user on.
    std::function<bool()> settleEdits;
    QString signedOnCaption; // the caption that the user's name follows
    OpeningSteps steps;

    // Writes and closes the signed-on user's tables, signs a user on and opens
    // that user's tables. A user who cannot be signed on (wrong password,
    // signed on in another process, a table file that cannot be read) is told
    // why and the sign-on is shown again, until a user is signed on or the
    // sign-on is cancelled.
    Outcome ChangeUsers();

    // Opens the user table and checks USER_ID and PASSWORD. While a user is
    // being signed on the caption is the program's own, without a user's
    // name; the user windows that only need the table open leave it alone.
    bool OpenDataFile(bool signingOn = true);
    // Writes every user table holding changes its file lacks, then closes them
    // all. When a file cannot be written nothing is closed, and the failures
    // are returned, one message for each file.
    QStringList closeUserTables();
    // Before the window closes: writes every table holding changes its file
    // lacks, leaving the tables open. While a file cannot be written the
    // person is offered Retry (after making room, say) or Cancel; false when
    // cancelled, with everything still kept in memory.
    bool writeBeforeClosing();
    // At the end of the program: writes and closes every table and releases
    // the user's folder. One message lists the files that could not be written.
    void signOff();
    // True once a user has been signed on in this run of the program; a run
    // that never signed anyone on leaves every file of the program alone.
    bool anyoneSignedOn() const { return anyoneSignedOn_; }

    // The user whose tables are open; empty when none is signed on.
    const QString& signedOnUser() const { return signedOnUser_; }

    TableOpeners& openers() { return openers_; }
    Tables& tables() { return tables_; }

private:
    // Signs on the user typed at the sign-on; nothing, once the person has
    // been told why, when another sign-on is needed.
    std::optional<Outcome> signOnTypedUser();
    // The user and folder names go back to the signed-on user's.
    void keepSignedOnUser();
    // Closes what an opening that stopped at an unreadable file had opened.
    std::optional<Outcome> abandonOpening(const QString& error);
    // Makes the user's folder ready and locks it; what went wrong, or empty.
    QString takeUserFolder(const QString& folder);
    // Finishes or puts back a restore a crash cut short, before any of the
    // user's tables is read, and tells the user which.
    void settleCutShortRestore(const QString& folder);
    void releaseUserFolder();
    static QStringList closeTables(const QList<Table*>& tables);
    // Posts a pending record and writes each table whose file lacks changes;
    // one message for each file that could not be written.
    static QStringList writeTables(const QList<Table*>& tables);
    static void run(const std::function<void()>& step) {
        if (step)
            step();
    }

    Globals& globals_;
    MainWindowState& state_;
    Tables& tables_;
    Prompter& prompter_;
    TableOpeners openers_;
    std::unique_ptr<UserFolderLock> lock_;
    QString signedOnUser_;
    bool anyoneSignedOn_ = false;
};

} // namespace linkvale
