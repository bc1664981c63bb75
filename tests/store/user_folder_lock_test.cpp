#include "store/user_folder_lock.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

using Outcome = UserFolderLock::Outcome;

class UserFolderLockTest : public ::testing::Test {
protected:
    void TearDown() override {
        if (holder.state() != QProcess::NotRunning) {
            holder.kill();
            holder.waitForFinished();
        }
    }

    // Starts the holder process on the folder; returns its first line.
    QByteArray startHolder() {
        holder.start(QStringLiteral(LOCK_HOLDER), {folder.path()});
        if (!holder.waitForStarted() || !holder.waitForReadyRead(10000))
            return {};
        return holder.readLine().trimmed();
    }

    QTemporaryDir folder;
    QProcess holder;
};

TEST_F(UserFolderLockTest, OneHolderAtATimeWithinOneProcess) {
    UserFolderLock first(folder.path());
    UserFolderLock second(folder.path());
    ASSERT_EQ(first.tryLock(), Outcome::Taken);
    EXPECT_TRUE(QFile::exists(UserFolderLock::lockFilePath(folder.path())));
    EXPECT_EQ(second.tryLock(), Outcome::HeldElsewhere);
    EXPECT_FALSE(second.isLocked());
    EXPECT_EQ(first.tryLock(), Outcome::Taken) << "asking again keeps the lock";

    first.unlock();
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
    EXPECT_EQ(mine.tryLock(), Outcome::Taken);

    EXPECT_EQ(startHolder(), QByteArray("refused")) << "the other process is refused in turn";
}

TEST_F(UserFolderLockTest, AFolderThatIsMissingSaysWhy) {
    UserFolderLock lock(folder.filePath(QStringLiteral("NoSuchUser")));
    EXPECT_EQ(lock.tryLock(), Outcome::CannotBeMade);
    EXPECT_EQ(lock.problem(), QStringLiteral("the folder does not exist"));
}

} // namespace
