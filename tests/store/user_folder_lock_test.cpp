/*
 * Tests UserFolderLock, a lock file kept in a folder, both within one process and against a second
 * holder process. The holder prints "locked" or "refused" and keeps its lock until its input ends
 * or it is killed. Killing the holder leaves its lock file behind, which lets tests check two
 * rules: a dead process's lock is taken over whatever the file's mode, and a live holder keeps its
 * lock and is named. OrdinaryRights makes the mode checks bite when the tests run as the
 * superuser, and the fixture kills any holder still running.
 */
#include "store/user_folder_lock.h"

#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

using Outcome = UserFolderLock::Outcome;

// Account id that OrdinaryRights gives the files to and switches to.
constexpr uid_t kNobody = 65534;

// File modes bind no superuser: while alive, the tests that run as one keep
// the rights of an ordinary account, which owns the folder and the files
// named. Nothing changes for tests run by an ordinary account.
class OrdinaryRights {
public:
    explicit OrdinaryRights(const QStringList& owned) {
        if (::geteuid() != 0)
            return;
        // Ownership must change before the rights are dropped, since an ordinary account cannot
        // give files away; lchown changes a link itself and not its target.
        for (const QString& path : owned) {
            EXPECT_EQ(::lchown(QFile::encodeName(path).constData(), kNobody, gid_t(-1)), 0)
                << path.toStdString();
        }
        // Only an effective id that was actually switched is restored by the destructor.
        active_ = ::seteuid(kNobody) == 0;
        EXPECT_TRUE(active_);
    }
    ~OrdinaryRights() {
        if (active_) {
            EXPECT_EQ(::seteuid(0), 0);
        }
    }
    OrdinaryRights(const OrdinaryRights&) = delete;
    OrdinaryRights& operator=(const OrdinaryRights&) = delete;

private:
    bool active_ = false;
};

class UserFolderLockTest : public ::testing::Test {
protected:
    void TearDown() override {
        // Keeps a holder from outliving a failed test.
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
    }

    // Starts the holder process on the folder; returns its first line.
    QByteArray startHolder(const QString& name = QString()) {
        QStringList arguments{folder.path()};
        if (!name.isEmpty())
            arguments.append(name);
        holder.start(QStringLiteral(LOCK_HOLDER), arguments);
        // Waits up to ten seconds for the holder's first line. An empty result makes the caller's
        // comparison with "locked" fail.
        if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
            return {};
        return holder.readLine().trimmed();
    }

    QString lockFile() const { return UserFolderLock::lockFilePath(folder.path()); }
    void setMode(mode_t mode) {
        ASSERT_EQ(::chmod(QFile::encodeName(lockFile()).constData(), mode), 0);
    }

    QTemporaryDir folder;
    QProcess holder;
};

TEST_F(UserFolderLockTest, OneHolderAtATimeWithinOneProcess) {
    UserFolderLock first(folder.path());
    UserFolderLock second(folder.path());
    ASSERT_EQ(first.tryLock(), Outcome::Taken);
    EXPECT_TRUE(QFile::exists(UserFolderLock::lockFilePath(folder.path())));
    // A second object in the same process is refused while the first holds the lock.
    EXPECT_EQ(second.tryLock(), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.isLocked());
    EXPECT_EQ(first.tryLock(), Outcome::Taken) << "asking again keeps the lock";

    first.unlock();
    // unlock removes the lock file.
    EXPECT_FALSE(QFile::exists(UserFolderLock::lockFilePath(folder.path())));
    EXPECT_EQ(second.tryLock(), Outcome::Taken);
}

TEST_F(UserFolderLockTest, ALiveProcessKeepsItsLockAndADeadOnesLockIsTakenOver) {
    ASSERT_EQ(startHolder(), QByteArray("locked"));
    UserFolderLock mine(folder.path());
    EXPECT_EQ(mine.tryLock(), Outcome::HeldElsewhere);

    // A process killed outright leaves its lock file behind.
    holder.kill();
    ASSERT_TRUE(holder.waitForFinished());
    ASSERT_TRUE(QFile::exists(UserFolderLock::lockFilePath(folder.path())));
    // The killed holder's file is still there, but its process is gone, so the lock is taken over.
    EXPECT_EQ(mine.tryLock(), Outcome::Taken);

    EXPECT_EQ(startHolder(), QByteArray("refused")) << "the other process is refused in turn";
}

TEST_F(UserFolderLockTest, AFolderThatIsMissingSaysWhy) {
    UserFolderLock lock(folder.filePath(QStringLiteral("NoSuchUser")));
    EXPECT_EQ(lock.tryLock(), Outcome::CannotBeMade);
    EXPECT_EQ(lock.problem(), QStringLiteral("the folder does not exist"));
}

TEST_F(UserFolderLockTest, ADeadProcesssLockIsTakenOverWhateverItsMode) {
    // Mode 0000 makes the file unreadable even to its owner; the takeover must still succeed.
    for (const mode_t mode : {0644, 0444, 0400, 0200, 0000}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(startHolder(), QByteArray("locked"));
        holder.kill();
        ASSERT_TRUE(holder.waitForFinished());
        ASSERT_TRUE(QFile::exists(lockFile()));
        setMode(mode);
        {
            const OrdinaryRights rights({folder.path(), lockFile()});
            UserFolderLock mine(folder.path(), QStringLiteral("taker"));
            ASSERT_EQ(mine.tryLock(), Outcome::Taken) << mine.problem().toStdString();
            QFile taken(lockFile());
            ASSERT_TRUE(taken.open(QIODevice::ReadOnly));
            // The taken file holds this process's id on its first line and the given name on its
            // second.
            EXPECT_EQ(taken.readLine().trimmed(), QByteArray::number(::getpid()));
            EXPECT_EQ(taken.readLine().trimmed(), QByteArray("taker"));
        }
        // Also lets the next round start its holder on a folder with no lock file.
        EXPECT_FALSE(QFile::exists(lockFile())) << "let go when the object goes";
    }
}

TEST_F(UserFolderLockTest, ALiveHolderKeepsItsLockWhateverItsModeAndIsNamed) {
    // Started under commandLineName, so holder() can be compared with it.
    ASSERT_EQ(startHolder(UserFolderLock::commandLineName()), QByteArray("locked"));
    for (const mode_t mode : {0444, 0000}) {
        SCOPED_TRACE(mode);
        setMode(mode);
        UserFolderLock mine(folder.path());
        EXPECT_EQ(mine.tryLock(), Outcome::HeldElsewhere);
        EXPECT_EQ(mine.holder(), UserFolderLock::commandLineName());
        EXPECT_TRUE(QFile::exists(lockFile()));
    }
}

TEST_F(UserFolderLockTest, AnythingElseInTheLocksPlaceIsNamedAndLeftAlone) {
    QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(QStringLiteral("precious"));
    {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    struct Case {
        const char* what;
        std::function<bool()> put;
        QString problem;
    };
    const Case cases[] = {
        {"a folder", [&] { return QDir().mkdir(lockFile()); }, QStringLiteral("it is a folder")},
        {"a link to a file", [&] { return QFile::link(target, lockFile()); },
         QStringLiteral("it is a symbolic link to \"") + target + QLatin1Char('"')},
        {"a link to nothing",
         [&] { return QFile::link(elsewhere.filePath(QStringLiteral("none")), lockFile()); },
         QStringLiteral("it is a symbolic link")},
        {"a pipe", [&] { return ::mkfifo(QFile::encodeName(lockFile()).constData(), 0600) == 0; },
         QStringLiteral("it is not a plain file")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.put());
        UserFolderLock mine(folder.path());
        EXPECT_EQ(mine.tryLock(), Outcome::InTheWay);
        EXPECT_TRUE(mine.problem().startsWith(c.problem)) << mine.problem().toStdString();
        // exists follows links and is false for a dangling one, so isSymLink covers that case.
        EXPECT_TRUE(QFileInfo(lockFile()).exists() || QFileInfo(lockFile()).isSymLink());
        EXPECT_EQ(contentsOf(target), QByteArray("keep me"));
        // rmdir clears the folder case and remove clears the others, so the next case starts from
        // an empty place.
        ASSERT_TRUE(QDir().rmdir(lockFile()) || QFile::remove(lockFile()));
    }
    EXPECT_FALSE(QFile::exists(elsewhere.filePath(QStringLiteral("none"))))
        << "nothing is made where a link leads";
}

} // namespace
