#include "user_folder_lock.h"

#include "no_follow.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {

QString UserFolderLock::lockFilePath(const QString& userFolder) {
    return QDir(userFolder).filePath(QStringLiteral(".linkvale-signed-on.lock"));
}

UserFolderLock::UserFolderLock(const QString& userFolder, const QString& holderName)
    : folder_(userFolder), path_(lockFilePath(userFolder)),
      holderName_(holderName.isEmpty() ? QCoreApplication::applicationName() : holderName) {}

UserFolderLock::Outcome UserFolderLock::tryLock() {
    if (fd_ >= 0)
        return Outcome::Taken;
    error_ = 0;
    inTheWay_.clear();
    holder_.clear();
    // Each round either takes the lock, finds it held, or sees the file
    // change under it (another process removing or replacing it) and looks
    // again; a few rounds settle any such race.
    for (int round = 0; round < 5; ++round) {
        if (const QString why = whyNotOwnFile(path_); !why.isEmpty()) {
            inTheWay_ = why;
            return Outcome::InTheWay;
        }
        bool made = true;
        int fd = openWithoutFollowing(path_, O_RDWR | O_CREAT | O_EXCL, S_IRUSR | S_IWUSR);
        if (fd < 0 && errno == ELOOP)
            continue; // a link put there meanwhile: named in the next round
        if (fd < 0 && errno == EEXIST) {
            made = false;
            fd = openExisting();
            if (fd < 0 && (errno == ENOENT || errno == ELOOP))
                continue; // removed or replaced meanwhile
        }
        if (fd < 0) {
            if (!inTheWay_.isEmpty())
                return Outcome::InTheWay;
            error_ = errno;
            return Outcome::CannotBeMade;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int failure = errno;
            holder_ = readHolder(fd);
            ::close(fd);
            if (failure == EWOULDBLOCK)
                return Outcome::HeldElsewhere;
            error_ = failure;
            return Outcome::CannotBeMade;
        }
        if (!stillInPlace(fd)) {
            ::close(fd);
            continue;
        }
        if (!made) {
            // No one holds this file: the process that made it has ended.
            // Held by us now, it is removed whatever its mode and made anew.
            ::unlink(QFile::encodeName(path_).constData());
            ::close(fd);
            continue;
        }
        writeHolder(fd);
        fd_ = fd;
        return Outcome::Taken;
    }
    return Outcome::HeldElsewhere;
}

int UserFolderLock::openExisting() {
    int fd = openWithoutFollowing(path_, O_RDONLY);
    if (fd >= 0 || errno != EACCES)
        return fd;
    // A lock file whose mode lets no one read it is not held by a program
    // of ours; the owner may give it back the mode to find that out.
    if (::chmod(QFile::encodeName(path_).constData(), S_IRUSR | S_IWUSR) != 0) {
        inTheWay_ = QStringLiteral("it cannot be read, and Linkvale may not change its mode");
        errno = EACCES;
        return -1;
    }
    return openWithoutFollowing(path_, O_RDONLY);
}

bool UserFolderLock::stillInPlace(int fd) const {
    struct stat open {};
    struct stat named {};
    return ::fstat(fd, &open) == 0 && ::lstat(QFile::encodeName(path_).constData(), &named) == 0 &&
           open.st_dev == named.st_dev && open.st_ino == named.st_ino;
}

// Written as other lock files of Qt programs are: process id, program name
// and host name, one to a line.
void UserFolderLock::writeHolder(int fd) const {
    const QByteArray text = QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
                            holderName_.toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() +
                            '\n';
    [[maybe_unused]] const ssize_t written = ::write(fd, text.constData(), text.size());
}

QString UserFolderLock::readHolder(int fd) {
    QByteArray text(1024, '\0');
    const ssize_t got = ::pread(fd, text.data(), text.size(), 0);
    if (got <= 0)
        return {};
    const QList<QByteArray> lines = text.left(got).split('\n');
    return lines.size() > 1 ? QString::fromUtf8(lines[1]).trimmed() : QString();
}

void UserFolderLock::unlock() {
    if (fd_ < 0)
        return;
    // Removed while still held, so no one takes the file on its way out.
    if (stillInPlace(fd_))
        ::unlink(QFile::encodeName(path_).constData());
    ::close(fd_);
    fd_ = -1;
}

QString UserFolderLock::problem() const {
    if (!QFileInfo(folder_).isDir())
        return QStringLiteral("the folder does not exist");
    if (!inTheWay_.isEmpty())
        return inTheWay_;
    if (error_ == EACCES || error_ == EPERM || error_ == EROFS)
        return QStringLiteral("the folder cannot be written to");
    if (error_ != 0)
        return QStringLiteral("the lock file cannot be made there: %1")
            .arg(QString::fromLocal8Bit(std::strerror(error_)));
    return QStringLiteral("the lock file cannot be made there");
}

} // namespace linkvale
