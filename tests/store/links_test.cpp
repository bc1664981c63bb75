/*
 * Tests that table files refuse a symbolic link at the file's own place but follow links in the
 * folders above it. SetUp makes Mine and Other under a temporary root, writes a one-record table
 * into Other/Kinds.cds, links Mine/Kinds.cds to it and keeps that file's bytes. After each refused
 * action, expectTheirFileUntouched compares those bytes, checks that the link is still a link and
 * checks that no journal appeared beside the target. Further tests cover a link swapped in under
 * an open table, permission tightening that stops at a link, and filesLeadingElsewhere.
 */
#include "store/no_follow.h"
#include "store/owner_only.h"
#include "store/record_writer.h"
#include "store/table.h"
#include "store/table_file.h"

#include "store_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Two users' folders side by side; the first user's table file is a link
// into the second user's folder.
class LinksTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Mine")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Other")));
        Table table(everyKindDefinition());
        table.setFileName(theirs);
        table.createEmpty();
        addRecord(table, {{"Name", QStringLiteral("theirs")}});
        table.close();
        // The relative target is resolved from Mine, so "../Other/Kinds.cds" reaches the other
        // user's file.
        ASSERT_TRUE(QFile::link(QStringLiteral("../Other/Kinds.cds"), link));
        theirBytes = contentsOf(theirs);
        ASSERT_FALSE(theirBytes.isEmpty());
    }

    void expectTheirFileUntouched() {
        EXPECT_EQ(contentsOf(theirs), theirBytes) << "the other user's file was written";
        EXPECT_TRUE(QFileInfo(link).isSymLink()) << "the link was replaced";
        // A journal beside their file would show that a write had begun through the link.
        EXPECT_FALSE(QFile::exists(theirs + QStringLiteral("-journal")));
    }

    QTemporaryDir root;
    const QString theirs = root.filePath(QStringLiteral("Other/Kinds.cds"));
    const QString link = root.filePath(QStringLiteral("Mine/Kinds.cds"));
    const QString mine = root.filePath(QStringLiteral("Mine"));
    QByteArray theirBytes;
};

TEST_F(LinksTest, ATableFileThatIsALinkIsNeitherReadNorWrittenAndIsNamed) {
    const QList<FieldDef> fields = everyKindDefinition().fields;
    struct Case {
        const char* what;
        std::function<void()> action;
    };
    // Each action runs twice, once per expectTableError call. Both runs must raise an error naming
    // the link path and saying "symbolic link", and their file must stay as it was after each
    // case.
    const Case cases[] = {
        {"opening a table",
         [&] {
             Table table(everyKindDefinition());
             table.setFileName(link);
             ASSERT_TRUE(table.fileExists()) << "a link is not taken for a missing file";
             table.open();
         }},
        {"reading the file", [&] { TableFile::read(link); }},
        {"writing the file", [&] { TableFile::write(link, fields, {}, 1); }},
        {"copying from it", [&] { TableFile::copy(link, root.filePath(QStringLiteral("c.cds"))); }},
        {"copying over it", [&] { TableFile::copy(theirs, link); }},
        {"changing one record in it", [&] { RecordWriter writer(link, fields); }},
        {"a copy of a table written over it",
         [&] {
             Table table(everyKindDefinition());
             table.setFileName(root.filePath(QStringLiteral("Mine/Own.cds")));
             table.createEmpty();
             addRecord(table, {{"Name", QStringLiteral("mine")}});
             table.saveCopy(link);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        expectTableError(c.action, link);
        expectTableError(c.action, QStringLiteral("symbolic link"));
        expectTheirFileUntouched();
    }
    // looksLikeTableFile answers false for the link; it does not raise.
    EXPECT_FALSE(TableFile::looksLikeTableFile(link));
}

TEST_F(LinksTest, ALinkPutInPlaceOfAnOpenTablesFileIsNotWrittenThrough) {
    const QString own = root.filePath(QStringLiteral("Mine/Own.cds"));
    Table table(everyKindDefinition());
    table.setFileName(own);
    table.createEmpty();
    addRecord(table, {{"Name", QStringLiteral("first")}});
    // Once the first record is on disk, the real file is replaced by a link under the open table's
    // own name.
    ASSERT_TRUE(QFile::remove(own));
    ASSERT_TRUE(QFile::link(QStringLiteral("../Other/Kinds.cds"), own));

    // The next write must be refused, naming own. Their bytes and the link must stay as they are.
    expectTableError([&] { addRecord(table, {{"Name", QStringLiteral("second")}}); }, own);
    EXPECT_EQ(contentsOf(theirs), theirBytes);
    EXPECT_TRUE(QFileInfo(own).isSymLink());
    EXPECT_TRUE(table.isModified()) << "the record waits in memory for a later write";
}

TEST_F(LinksTest, LinksAmongTheFoldersAboveAFileAreFollowed) {
    // A home folder reached through a link is common; only the file's own
    // place must not be a link.
    const QString linkedFolder = root.filePath(QStringLiteral("OtherByLink"));
    // This link is absolute and points at the folder Other. The table is read, written and
    // reopened through it, and the target must still be a regular file holding two records.
    ASSERT_TRUE(QFile::link(root.filePath(QStringLiteral("Other")), linkedFolder));
    Table table(everyKindDefinition());
    table.setFileName(linkedFolder + QStringLiteral("/Kinds.cds"));
    table.open();
    EXPECT_EQ(walk(table, QStringLiteral("Name")), QStringList{QStringLiteral("theirs")});
    addRecord(table, {{"Name", QStringLiteral("added")}});
    table.close();
    EXPECT_FALSE(QFileInfo(theirs).isSymLink());
    table.open();
    EXPECT_EQ(table.recordCount(), 2);
}

TEST_F(LinksTest, TighteningAFolderLeavesTheFileALinkLeadsToAlone) {
    // Their file starts at 0644. Restricting Mine, and the refused call on the link that returns
    // false, must both leave it at 0644.
    ASSERT_EQ(::chmod(QFile::encodeName(theirs).constData(), 0644), 0);
    restrictToOwner(mine);
    EXPECT_FALSE(restrictToOwner(link));
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(theirs).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0644u);
}

TEST_F(LinksTest, TheSignOnCheckNamesWhatLeadsOutOfTheUsersFolder) {
    const QStringList ownFiles{QStringLiteral("Kinds.cds"), QStringLiteral(".lock")};
    const QString clean = root.filePath(QStringLiteral("Clean"));
    ASSERT_TRUE(QDir().mkpath(clean));
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString folder;
        QString named; // empty: nothing is named
        QString why;
    };
    // The cases run in order, and each arrange removes the previous case's entry in Clean, so at
    // most one item is named per case. The named path must appear, quoted, at the start of the
    // only message, and the why text anywhere in it. A link called "notes" is not in ownFiles and
    // is not reported. A folder not made yet reports nothing.
    const Case cases[] = {
        {"a table file that is a link", [] {}, mine, link, QStringLiteral("symbolic link")},
        {"the journal beside a table file",
         [&] { QFile::link(theirs, clean + QStringLiteral("/Kinds.cds-journal")); }, clean,
         clean + QStringLiteral("/Kinds.cds-journal"), QStringLiteral("symbolic link")},
        {"the lock",
         [&] {
             QFile::remove(clean + QStringLiteral("/Kinds.cds-journal"));
             QFile::link(theirs, clean + QStringLiteral("/.lock"));
         },
         clean, clean + QStringLiteral("/.lock"), QStringLiteral("symbolic link")},
        {"a table file with a second name",
         [&] {
             QFile::remove(clean + QStringLiteral("/.lock"));
             // ::link makes a hard link: a second name for their file, with no symbolic link to
             // detect.
             ASSERT_EQ(::link(QFile::encodeName(theirs).constData(),
                              QFile::encodeName(clean + QStringLiteral("/Kinds.cds")).constData()),
                       0);
         },
         clean, clean + QStringLiteral("/Kinds.cds"), QStringLiteral("hard link")},
        {"a user's folder that is a link",
         [&] {
             QFile::remove(clean + QStringLiteral("/Kinds.cds"));
             QFile::link(root.filePath(QStringLiteral("Other")),
                         root.filePath(QStringLiteral("Linked")));
         },
         root.filePath(QStringLiteral("Linked")), root.filePath(QStringLiteral("Linked")),
         QStringLiteral("symbolic link")},
        {"a link of another name", [&] { QFile::link(theirs, clean + QStringLiteral("/notes")); },
         clean, QString(), QString()},
        {"a clean folder", [] {}, clean, QString(), QString()},
        {"a folder not made yet", [] {}, root.filePath(QStringLiteral("New")), QString(),
         QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        const QStringList found = filesLeadingElsewhere(root.path(), c.folder, ownFiles);
        if (c.named.isEmpty()) {
            EXPECT_TRUE(found.isEmpty()) << found.join(u'\n').toStdString();
            continue;
        }
        ASSERT_EQ(found.size(), 1) << found.join(u'\n').toStdString();
        EXPECT_TRUE(found[0].startsWith(QLatin1Char('"') + c.named + QLatin1Char('"')))
            << found[0].toStdString();
        EXPECT_TRUE(found[0].contains(c.why)) << found[0].toStdString();
    }
    // The user named "..": a folder, but not one inside the program folder.
    const QString outside = root.filePath(QStringLiteral(".."));
    // ".." under root leads above root.path(), so it is reported as outside the folder even though
    // it is a real folder.
    const QStringList found = filesLeadingElsewhere(root.path(), outside, ownFiles);
    ASSERT_EQ(found.size(), 1);
    EXPECT_TRUE(found[0].contains(QStringLiteral("outside the folder"))) << found[0].toStdString();
}

} // namespace
