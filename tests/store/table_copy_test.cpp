/*
 * Checks Table::saveCopy and deleteAll against a three-record table that is sorted by name and
 * filtered down to one record. The fixture creates the file and posts each record, so the records
 * reach the disk. Only then does it set the sort and the filter, so every test starts with a view
 * narrower than the data. Copies are read back through a fresh Table opened on the copy. The
 * source file's bytes are compared before and after each copy to show that copying leaves the
 * source alone.
 */
#include "store/table.h"
#include "store/table_error.h"
#include "store/table_file.h"

#include "store_test_support.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class TableCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        table.setFileName(path("Kinds.cds"));
        table.createEmpty();
        for (const char* name : {"beta", "alpha", "gamma"})
            addRecord(table, {{"Name", QString::fromLatin1(name)}, {"Count", 7}});
        // Sort and filter are set after the posts, so the file already holds beta, alpha and gamma
        // in the order they were added, while the view holds only alpha.
        table.setSortKey(QStringLiteral("Name"));
        table.setFilter(QStringLiteral("[Name] = 'alpha'"));
    }
    QString path(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // The names a copy holds, opened as a table of its own.
    QStringList namesIn(const QString& file) {
        // A fresh Table has no sort or filter of its own, so walk lists every record the copy
        // holds in the order it reads them.
        Table copy(everyKindDefinition());
        copy.setFileName(file);
        copy.open();
        return walk(copy, QStringLiteral("Name"));
    }

    QTemporaryDir dir;
    Table table{everyKindDefinition()};
};

// A copy holds every record whatever the filter, whether the table's file was
// in step with it (copied whole) or behind it (written from memory).
TEST_F(TableCopyTest, ACopyHoldsEveryRecordWhateverTheFilter) {
    // The in-step pass must come first, because the table persists across passes and the second
    // pass leaves it modified, which the first pass expects to be false.
    for (const bool behindItsFile : {false, true}) {
        SCOPED_TRACE(behindItsFile ? "with a bulk change not yet saved" : "with its file in step");
        const QString copy = path(behindItsFile ? "behind.cds" : "in-step.cds");
        if (behindItsFile) {
            // The bulk change ends at this block's close without a save, so delta exists only in
            // memory and the table's file stays one record behind.
            const BulkChange bulk(table);
            addRecord(table, {{"Name", QStringLiteral("delta")}});
        }
        // Captured after the bulk change, so the later comparison shows that saveCopy itself did
        // not write the table's own file.
        const QByteArray own = contentsOf(table.fileName());
        table.saveCopy(copy);
        const QStringList expected = behindItsFile ? QStringList{"beta", "alpha", "gamma", "delta"}
                                                   : QStringList{"beta", "alpha", "gamma"};
        EXPECT_EQ(namesIn(copy), expected);
        EXPECT_EQ(contentsOf(table.fileName()), own) << "the table's own file was written";
        // Only alpha passes the filter (delta fails it too), so a count of 1 shows the copy left
        // the view as it was.
        EXPECT_EQ(table.recordCount(), 1) << "the filter was lost";
        EXPECT_EQ(table.isModified(), behindItsFile);
        EXPECT_FALSE(QFile::exists(copy + QStringLiteral(".saving")));
    }
}

TEST_F(TableCopyTest, ACopyNeverReplacesAForeignFileOrAFolder) {
    const QString foreign = path("notes.cds");
    {
        QFile file(foreign);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("my notes");
    }
    // The error must name the refused path, and the next check shows the foreign bytes survive
    // untouched.
    expectTableError([&] { table.saveCopy(foreign); }, foreign);
    EXPECT_EQ(contentsOf(foreign), QByteArray("my notes"));

    const QString folder = path("folder.cds");
    ASSERT_TRUE(QDir().mkdir(folder));
    expectTableError([&] { table.saveCopy(folder); }, QStringLiteral("it is a folder"));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST_F(TableCopyTest, DeletingEveryRecordIgnoresTheFilterAndIsWrittenBySave) {
    // deleteAll empties the table even though the filter hides two of the three records, and
    // isEmpty is checked while that filter still applies.
    table.deleteAll();
    EXPECT_TRUE(table.isEmpty());
    EXPECT_TRUE(table.isModified());
    // The file still lists all three names, so deleteAll only marks the table modified and leaves
    // the writing to save.
    EXPECT_EQ(namesIn(table.fileName()).size(), 3) << "written before the save";
    // Clearing the filter shows that the deletion covered every record, not only the visible
    // alpha.
    table.setFilter(QString());
    EXPECT_EQ(table.recordCount(), 0);
    table.save();
    EXPECT_TRUE(namesIn(table.fileName()).isEmpty());
    // A post outside a bulk change writes at once, so the reopened file shows 'after' without any
    // save.
    addRecord(table, {{"Name", QStringLiteral("after")}});
    EXPECT_EQ(namesIn(table.fileName()), QStringList{"after"});
}

} // namespace
