/*
 * Tests FileSetReplacement, which replaces a set of files together. New contents are staged beside
 * each target and a manifest in the user folder lists the set. commit sets each earlier file aside
 * under its kept name and renames the staged file into place. recover reads a leftover manifest at
 * the next start and either finishes the set or puts the earlier files back, reporting which it
 * did. It touches nothing when the manifest is damaged. The fixture compares full folder listings,
 * so every leftover counts.
 */
#include "store/file_set_replacement.h"
#include "store/table_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

using Outcome = FileSetReplacement::Recovery::Outcome;

// An unreadable or absent file reads as '(missing)', which tells it apart from an empty one.
QByteArray contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// Truncate makes a rewrite replace the old text rather than overlay it.
void put(const QString& path, const QByteArray& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text);
}

// A set of three: a file in the folder above the manifest's (as the user
// table is above the user's folder), one beside it, and one new.
class FileSetReplacementTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        QDir(dir.path()).mkdir(QStringLiteral("user"));
        put(path("Above"), "old Above");
        put(path("user/B"), "old B");
    }
    QString path(const QString& relative) const { return dir.filePath(relative); }
    QString manifest() const { return FileSetReplacement::manifestIn(path("user")); }
    // Above lies outside the manifest's folder, B replaces a file beside it, and C has no earlier
    // file.
    QStringList targets() const { return {path("Above"), path("user/B"), path("user/C")}; }

    void stageAll(FileSetReplacement& set) {
        for (const QString& target : targets())
            set.stage(target, [&](const QString& file) {
                put(file, "new " + QFileInfo(target).fileName().toUtf8());
            });
    }

    // What the folders hold, every leftover included.
    QStringList everything() const {
        // Hidden files are listed too, so staged, kept and manifest files show up. Sorting makes
        // the comparison independent of directory order.
        QStringList names;
        for (const QString& folder : {QString(), QStringLiteral("user/")})
            for (const QString& name :
                 QDir(dir.filePath(folder)).entryList(QDir::Files | QDir::Hidden))
                names.append(folder + name + QLatin1Char('=') +
                             QString::fromUtf8(contents(dir.filePath(folder + name))));
        names.sort();
        return names;
    }
    QStringList oldSet() const {
        return {QStringLiteral("Above=old Above"), QStringLiteral("user/B=old B")};
    }
    QStringList newSet() const {
        return {QStringLiteral("Above=new Above"), QStringLiteral("user/B=new B"),
                QStringLiteral("user/C=new C")};
    }

    QTemporaryDir dir;
};

TEST_F(FileSetReplacementTest, ACommittedSetStandsWithNothingLeftBeside) {
    {
        FileSetReplacement set(manifest());
        stageAll(set);
        // An empty string from commit means the whole set went in.
        EXPECT_EQ(set.commit(), QString());
    }
    EXPECT_EQ(everything(), newSet());
    // A second recover finds no manifest, so a successful commit removed it.
    EXPECT_EQ(FileSetReplacement::recover(manifest()).outcome, Outcome::NothingFound);
    EXPECT_EQ(FileSetReplacement::recover(manifest()).message(), QString());
}

// A rename that fails part way puts back the files already replaced.
TEST_F(FileSetReplacementTest, AFailedRenamePutsEveryFileBack) {
    {
        FileSetReplacement set(manifest());
        stageAll(set);
        // Without C's staged file the rename for C fails, and the targets staged before it must be
        // restored.
        QFile::remove(FileSetReplacement::stagedName(path("user/C")));
        const QString failure = set.commit();
        EXPECT_TRUE(failure.contains(path("user/C"))) << failure.toStdString();
    }
    EXPECT_EQ(everything(), oldSet());
}

// The files a kill -9 during the renames leaves: the manifest, some targets
// replaced (the earlier file kept aside), some new files still beside theirs.
TEST_F(FileSetReplacementTest, TheNextStartFinishesASetCutShortOrPutsItBack) {
    // NotMoved leaves only the staged file. SetAside has also renamed the earlier file to its kept
    // name. Moved has put the new contents at the target, with the earlier file kept aside if
    // there was one. NewLost leaves nothing of the new file.
    enum class At { NotMoved, SetAside, Moved, NewLost };
    struct Case {
        const char* what;
        const char* direction;
        At above, b, c;
        Outcome expected;
    };
    const QList<Case> cases{
        {"killed before the first rename", "forward", At::NotMoved, At::NotMoved, At::NotMoved,
         Outcome::Finished},
        {"killed between setting a file aside and moving its new one in", "forward", At::Moved,
         At::SetAside, At::NotMoved, Outcome::Finished},
        {"killed after the last rename", "forward", At::Moved, At::Moved, At::Moved,
         Outcome::Finished},
        {"a new file lost before it was moved in", "forward", At::Moved, At::NotMoved, At::NewLost,
         Outcome::RolledBack},
        {"killed while a failed set was being put back", "back", At::NotMoved, At::Moved, At::Moved,
         Outcome::RolledBack},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The originals are rewritten and C removed, so each case starts from the old set.
        put(path("Above"), "old Above");
        put(path("user/B"), "old B");
        QFile::remove(path("user/C"));
        const auto leave = [&](const QString& relative, At at, bool replaces) {
            const QString target = path(relative);
            const QString fresh = "new " + QFileInfo(target).fileName();
            const QString staged = FileSetReplacement::stagedName(target);
            const QString kept = FileSetReplacement::keptName(target);
            switch (at) {
            case At::NotMoved:
                put(staged, fresh.toUtf8());
                break;
            case At::SetAside:
                put(staged, fresh.toUtf8());
                ASSERT_TRUE(QFile::rename(target, kept));
                break;
            case At::Moved:
                if (replaces) {
                    ASSERT_TRUE(QFile::rename(target, kept));
                }
                put(target, fresh.toUtf8());
                break;
            case At::NewLost:
                break;
            }
        };
        leave(QStringLiteral("Above"), c.above, true);
        leave(QStringLiteral("user/B"), c.b, true);
        leave(QStringLiteral("user/C"), c.c, false);
        // Targets are named relative to the user folder, with '../Above' reaching the folder
        // above. The first line carries the direction and the set ends with 'end'.
        put(manifest(), QByteArray(c.direction).prepend("Linkvale file set 1 ") +
                            "\nreplaces\t../Above\nreplaces\tB\nadds\tC\nend\n");

        const FileSetReplacement::Recovery recovery = FileSetReplacement::recover(manifest());
        EXPECT_EQ(recovery.outcome, c.expected);
        // With every new file present, a forward manifest is finished. A lost new file forces a
        // rollback, and the 'back' case is rolled back even though all its files were moved in.
        EXPECT_EQ(everything(), c.expected == Outcome::Finished ? newSet() : oldSet());
        const QString message = recovery.message();
        EXPECT_TRUE(message.contains(c.expected == Outcome::Finished
                                         ? QStringLiteral("has finished it")
                                         : QStringLiteral("has put the earlier files back")))
            << message.toStdString();
        // The message names the set's files in manifest order.
        EXPECT_TRUE(message.contains(QStringLiteral("Above, B, C"))) << message.toStdString();
        // Recovery removes the manifest, so a second recover finds nothing.
        EXPECT_EQ(FileSetReplacement::recover(manifest()).outcome, Outcome::NothingFound);
    }
}

// A manifest that cannot be trusted moves nothing and says so.
TEST_F(FileSetReplacementTest, ADamagedManifestTouchesNoFile) {
    // A staged B lies beside the old B, so a recovery that acted would change the listing.
    put(FileSetReplacement::stagedName(path("user/B")), "new B");
    const QStringList before = everything();
    // The three damaged manifests: one lacking the end line, one whose path climbs out of the
    // folder above, and one with a wrong first line.
    for (const QByteArray& text :
         {QByteArray("Linkvale file set 1 forward\nreplaces\tB\n"),
          QByteArray("Linkvale file set 1 forward\nreplaces\t../../elsewhere\nend\n"),
          QByteArray("something else\nreplaces\tB\nend\n")}) {
        SCOPED_TRACE(text.toStdString());
        put(manifest(), text);
        const FileSetReplacement::Recovery recovery = FileSetReplacement::recover(manifest());
        EXPECT_EQ(recovery.outcome, Outcome::Failed);
        EXPECT_TRUE(recovery.message().contains(manifest())) << recovery.message().toStdString();
        // The test removes the manifest itself, so the listing can be compared with the one taken
        // before the manifest was written.
        QFile::remove(manifest());
        EXPECT_EQ(everything(), before);
    }
}

} // namespace
