#include "user_folder_lock.h"

#include <QDir>
#include <QFileInfo>

namespace linkvale {

QString UserFolderLock::lockFilePath(const QString& userFolder) {
    return QDir(userFolder).filePath(QStringLiteral(".linkvale-signed-on.lock"));
}

UserFolderLock::UserFolderLock(const QString& userFolder)
    : folder_(userFolder), file_(lockFilePath(userFolder)) {
    // Held for a whole session, so its age says nothing: a lock is stale only
    // when the process written into it is no longer running.
    file_.setStaleLockTime(0);
}

UserFolderLock::Outcome UserFolderLock::tryLock() {
    if (file_.isLocked())
        return Outcome::Taken;
    if (file_.tryLock(0))
        return Outcome::Taken;
    return file_.error() == QLockFile::LockFailedError ? Outcome::HeldElsewhere
                                                       : Outcome::CannotBeMade;
}

QString UserFolderLock::problem() const {
    if (!QFileInfo(folder_).isDir())
        return QStringLiteral("the folder does not exist");
    if (file_.error() == QLockFile::PermissionError)
        return QStringLiteral("the folder cannot be written to");
    return QStringLiteral("the lock file cannot be made there");
}

} // namespace linkvale
