#pragma once

#include <QString>

namespace linkvale {

// Keeps two processes off one user's tables: each keeps the tables in memory
// and writes them back, so the last to write would throw away the other's
// work. Whoever opens a user's tables holds this lock on the user's folder
// until the tables are closed.
//
// The lock is the system's lock on an open lock file, so it ends with the
// process that holds it, however that process ends: a lock file left by a
// process that has died is taken over whatever its mode, and a lock held by
// a live process is never broken. The file names the program holding it.
// Anything else in the lock file's place (a folder, a symbolic link) is
// neither followed nor removed: it is reported.
class UserFolderLock {
public:
    // The lock file in the user's folder; its name cannot clash with a table file.
    static QString lockFilePath(const QString& userFolder);
    // The name the command line writes into the locks it holds.
    static QString commandLineName() { return QStringLiteral("linkvale-cli"); }

    // `holderName` is written into the lock for a refused program to show;
    // by default the application's name.
    explicit UserFolderLock(const QString& userFolder, const QString& holderName = QString());
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;
    ~UserFolderLock() { unlock(); }

    enum class Outcome {
        Taken,         // this object holds the lock
        HeldElsewhere, // a live process (or another object of this one) holds it
        CannotBeMade,  // the lock file cannot be written (see problem())
        InTheWay,      // something that is not a lock file has its name (see problem())
    };
    // Tries once, without waiting.
    Outcome tryLock();
    bool isLocked() const { return fd_ >= 0; }
    void unlock();

    const QString& folder() const { return folder_; }
    const QString& lockFile() const { return path_; }
    // Why the lock could not be taken (after CannotBeMade or InTheWay), for
    // a message that names the folder or the lock file.
    QString problem() const;
    // After HeldElsewhere: the name of the program holding the lock, as it
    // wrote it (commandLineName() for the command line); empty when unknown.
    const QString& holder() const { return holder_; }

private:
    // Opens the lock file someone else made; -1 when it cannot be opened.
    int openExisting();
    // True when the open file is still the one the path names.
    bool stillInPlace(int fd) const;
    void writeHolder(int fd) const;
    static QString readHolder(int fd);

    QString folder_;
    QString path_;
    QString holderName_;
    int fd_ = -1;
    int error_ = 0;    // why the lock file could not be made or opened
    QString inTheWay_; // what stands in the lock file's place
    QString holder_;
};

} // namespace linkvale
