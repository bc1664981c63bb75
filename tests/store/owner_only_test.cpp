/*
 * Tests that table files end up readable and writable by their owner alone. modeOf and setMode
 * read and set permission bits through stat and chmod. Umask sets the process's creation mask for
 * one scope, so a new file's mode cannot come from the mask. The tests cover each way a table
 * reaches disk, and what restrictToOwner changes in a folder.
 */
#include "store/owner_only.h"
#include "store/table.h"

#include "store_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Returns the permission bits, including the setuid, setgid and sticky bits, or 0 when stat fails,
// so a missing file matches no real mode.
mode_t modeOf(const QString& path) {
    struct stat info {};
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? info.st_mode & 07777 : 0;
}

void setMode(const QString& path, mode_t mode) {
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), mode), 0) << path.toStdString();
}

// Sets the process's file creation mask for the life of the guard.
class Umask {
public:
    // umask returns the mask it replaces; the destructor restores that mask.
    explicit Umask(mode_t mask) : previous_(::umask(mask)) {}
    ~Umask() { ::umask(previous_); }
    Umask(const Umask&) = delete;
    Umask& operator=(const Umask&) = delete;

private:
    mode_t previous_;
};

class OwnerOnlyTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Kinds.cds"));
    Table table{everyKindDefinition()};
};

TEST_F(OwnerOnlyTest, TableFilesAreTheirOwnersAloneWhateverTheMaskOrTheOldMode) {
    // With a zero mask nothing is cleared at creation, so any 0600 seen below must come from the
    // table code.
    const Umask permissive(0);
    table.setFileName(file);
    table.createEmpty();
    addRecord(table, {{"Name", QStringLiteral("first")}}); // the new file, written whole
    EXPECT_EQ(modeOf(file), 0600u);

    // Each of the three write paths starts from 0644: the new file written whole, a BulkChange
    // followed by save, and a record written in place after reopening.
    setMode(file, 0644); // as older versions left it
    {
        const BulkChange bulk(table);
        addRecord(table, {{"Name", QStringLiteral("second")}});
    }
    table.save();
    EXPECT_EQ(modeOf(file), 0600u) << "a whole write";

    table.close();
    setMode(file, 0644);
    table.open();
    addRecord(table, {{"Name", QStringLiteral("third")}});
    EXPECT_EQ(modeOf(file), 0600u) << "a record written in place";
}

TEST_F(OwnerOnlyTest, RestrictingAFolderTightensItAndItsTableFilesOnly) {
    const QString folder = dir.filePath(QStringLiteral("Guest1"));
    ASSERT_TRUE(QDir().mkdir(folder));
    const QString tableFile = folder + QStringLiteral("/Kinds.cds");
    table.setFileName(tableFile);
    table.createEmpty();
    table.save();
    const QString notes = folder + QStringLiteral("/notes.txt");
    QFile text(notes);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.close();
    const QString below = folder + QStringLiteral("/Images");
    ASSERT_TRUE(QDir().mkdir(below));
    for (const QString& path : {folder, below})
        setMode(path, 0755);
    for (const QString& path : {tableFile, notes})
        setMode(path, 0644);

    // On a folder, restrictToOwner sets the folder to 0700 and its table files to 0600. Other
    // files and sub-folders keep their modes.
    EXPECT_TRUE(restrictToOwner(folder));
    EXPECT_EQ(modeOf(folder), 0700u);
    EXPECT_EQ(modeOf(tableFile), 0600u);
    EXPECT_EQ(modeOf(notes), 0644u) << "not a table file";
    EXPECT_EQ(modeOf(below), 0755u) << "sub-folders are not walked";

    struct Case {
        mode_t before;
        mode_t after;
    };
    // On a table file, the group and other bits are cleared and the owner bits are kept, so 0444
    // becomes 0400, not 0600. A missing file returns false.
    for (const Case c : {Case{0666, 0600}, Case{0444, 0400}, Case{0600, 0600}}) {
        setMode(tableFile, c.before);
        EXPECT_TRUE(restrictToOwner(tableFile));
        EXPECT_EQ(modeOf(tableFile), c.after) << "from " << std::oct << c.before;
    }
    EXPECT_FALSE(restrictToOwner(dir.filePath(QStringLiteral("missing.cds"))));
}

} // namespace
