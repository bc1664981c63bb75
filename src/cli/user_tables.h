#pragma once

#include "state/globals.h"
#include "state/main_window_state.h"
#include "store/table_openers.h"
#include "store/tables.h"
#include "store/user_folder_lock.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace linkvale {

// One user's tables in a data folder, opened as the window's sign-on opens
// them, and held under the user-folder lock so a window and this program never
// write the same tables at once.
class UserTables {
public:
    explicit UserTables(const QString& dataFolder);
    ~UserTables();
    UserTables(const UserTables&) = delete;
    UserTables& operator=(const UserTables&) = delete;

    // A password as given, or why none could be had (a password file that
    // cannot be read); the sign-on then stops with that text alone.
    struct Password {
        QString text;
        QString problem;
    };
    // Checks the user (the one signed on last when `user` is empty) and the
    // password, which `password` is asked for only when the user has one;
    // takes the lock and opens the tables. Empty when done, else why not.
    QString signOn(const QString& user, const std::function<Password()>& password);
    // Writes every table holding changes and closes them; the failures.
    QStringList close();

    // What the sign-on found and set right (files a crash left half
    // replaced), for the user to be told; empty when nothing.
    QString notice;

    Globals globals;
    MainWindowState state;
    Tables tables{state.records};

private:
    bool usesPassword(const QString& user);

    QString dataFolder_;
    TableOpeners openers_{
        tables, state.records,
        TableOpeners::Paths{globals.ROOTPATH, globals.CURRENT_PATH, state.FILE_DELIM},
        state.WKRECID};
    std::unique_ptr<UserFolderLock> lock_;
};

} // namespace linkvale
