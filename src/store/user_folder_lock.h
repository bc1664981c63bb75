#pragma once

#include <QLockFile>
#include <QString>

namespace linkvale {

// Keeps two processes off one user's tables: each keeps the tables in memory
// and writes them back, so the last to write would throw away the other's
// work. Whoever opens a user's tables holds this lock on the user's folder
// until the tables are closed. A lock left by a process that has died is
// taken over; a lock held by a live process is never broken.
class UserFolderLock {
public:
    // The lock file in the user's folder; its name cannot clash with a table file.
    static QString lockFilePath(const QString& userFolder);

    explicit UserFolderLock(const QString& userFolder);
    UserFolderLock(const UserFolderLock&) = delete;
    UserFolderLock& operator=(const UserFolderLock&) = delete;
    ~UserFolderLock() = default; // releases the lock

    enum class Outcome {
        Taken,         // this object holds the lock
        HeldElsewhere, // a live process (or another object of this one) holds it
        CannotBeMade,  // the lock file cannot be written (see problem())
    };
    // Tries once, without waiting.
    Outcome tryLock();
    bool isLocked() const { return file_.isLocked(); }
    void unlock() { file_.unlock(); }

    const QString& folder() const { return folder_; }
    // Why the lock file could not be made (after CannotBeMade), for a message
    // that names the folder.
    QString problem() const;

private:
    QString folder_;
    QLockFile file_;
};

} // namespace linkvale
