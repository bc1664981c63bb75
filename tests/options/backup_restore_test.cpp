#include "backup_fixture.h"

#include <QFileInfo>
#include <QLocale>
#include <QProgressBar>
#include <QTemporaryDir>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The one question before a backup replaces the files named.
QString replaceQuestion(const QString& folder, const QStringList& files) {
    return QStringLiteral("Replace the %1 of the backup in %2?\n\n%3")
        .arg(files.size() == 1 ? QStringLiteral("file")
                               : QString::number(files.size()) + QStringLiteral(" files"),
             folder, files.join(QStringLiteral(", ")));
}

// Makes a folder unwritable, even for the superuser (whom a folder's mode
// does not stop) by marking it immutable; undone by calling it with false.
bool setUnwritable(const QString& folder, bool unwritable) {
    const QByteArray path = QFile::encodeName(folder);
    ::chmod(path.constData(), unwritable ? 0500 : 0700);
    if (::geteuid() != 0)
        return true;
    const int fd = ::open(path.constData(), O_RDONLY | O_DIRECTORY);
    if (fd < 0)
        return false;
    int flags = 0;
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = unwritable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

class BackupRestoreTest : public BackupTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "B"}});
        writeBookmarks({{"Root page", "https://root.example.com/"},
                        {"Trains", "https://trains.example.com/", "", "Travel"}});
        writePasswords({{"Bank", "https://bank.example.com/"}});
        startPage();
        ASSERT_TRUE(backups.isValid());
    }
    QString backupFile(const char* name) const { return backups.filePath(QLatin1String(name)); }

    QTemporaryDir backups;
};

TEST_F(BackupRestoreTest, BackingUpTwiceAsksOnceForTheWholeSetAndNoKeepsTheOldBackup) {
    // Only the Travel folder's bookmark passes the tab's filter; the backup holds both.
    urls().setFilter(QStringLiteral("[Folder] = 'Travel'"));
    ASSERT_EQ(urls().recordCount(), 1);
    backUpTo(backups.path());
    EXPECT_TRUE(prompter().questions.isEmpty());
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
    ASSERT_EQ(prompter().chosenFiles.size(), 1);
    EXPECT_EQ(prompter().chosenFiles[0].title, "Save Linkvale's Database Tables");
    EXPECT_EQ(prompter().chosenFiles[0].filter, "CDS Files |*.CDS");
    EXPECT_EQ(prompter().chosenFiles[0].proposed, "Backup");
    EXPECT_TRUE(prompter().chosenFiles[0].toSave);
    EXPECT_EQ(page->WKFOLDER, backups.path());
    EXPECT_FALSE(page->Panel1->isVisible());
    EXPECT_EQ(page->Label10->text(), "Copying Files");

    const QMap<QString, QByteArray> first = filesIn(backups.path());
    // A table that is not open (the attachments, here) has no backup file.
    ASSERT_FALSE(tables().ClientDataSet9.isOpen());
    QStringList names;
    for (const BackupEntry& entry : openEntries())
        names.append(entry.backupName);
    EXPECT_EQ(names.size(), entries().size() - 1);
    QStringList sorted = names;
    sorted.sort();
    EXPECT_EQ(first.keys(), sorted);
    for (const BackupEntry& entry : openEntries()) {
        SCOPED_TRACE(entry.backupName.toStdString());
        QStringList written =
            recordsIn(backups.filePath(entry.backupName), TableDefinitions::urls());
        QStringList held = recordsOf(*entry.table);
        written.sort();
        held.sort();
        EXPECT_EQ(written, held);
    }
    EXPECT_EQ(recordsIn(backupFile("Urls.CDS"), TableDefinitions::urls()).size(), 2);

    // A change since, then a second backup: one question names every file it
    // would replace, No is its default, and No writes nothing at all.
    addRecord(urls(), QStringLiteral("new"));
    prompter().informations.clear();
    prompter().answers = {false};
    backUpTo(backups.path());
    const QStringList asked{replaceQuestion(backups.path(), names)};
    EXPECT_EQ(prompter().questions, asked);
    EXPECT_EQ(prompter().defaultNo, asked) << "replacing the files must default to No";
    EXPECT_EQ(filesIn(backups.path()), first);
    EXPECT_TRUE(prompter().informations.isEmpty()) << "nothing was backed up";
    EXPECT_EQ(prompter().chosenFiles.last().proposed, backups.path() + QStringLiteral("/Backup"));

    // Yes replaces the whole set.
    prompter().questions.clear();
    prompter().answers = {true};
    backUpTo(backups.path());
    EXPECT_EQ(prompter().questions, asked);
    EXPECT_EQ(filesIn(backups.path()).keys(), sorted);
    EXPECT_EQ(recordsIn(backupFile("Urls.CDS"), TableDefinitions::urls()).size(), 3);
    EXPECT_EQ(prompter().informations.size(), 1);
}

// Files of a backup's names that are not this program's tables (an older
// version's, another program's) are replaced once the user agrees, and kept
// as they are on No.
TEST_F(BackupRestoreTest, ABackupReplacesOlderOrForeignFilesTheUserAgreesToReplace) {
    const QByteArray olderHeader = QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\0');
    struct Case {
        const char* what;
        QByteArray contents;
    };
    const QList<Case> cases{
        {"another program's file", QByteArray("GroupName,Description\nWork,Work things\n")},
        {"a table file of an older version", olderHeader},
    };
    Table& groups = tables().ClientDataSet8;
    for (const Case& c : cases) {
        for (const bool agreed : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (agreed ? ", answered Yes" : ", answered No"));
            QTemporaryDir folder;
            for (const char* name : {"Urls.CDS", "Group.CDS"}) {
                QFile file(folder.filePath(QLatin1String(name)));
                ASSERT_TRUE(file.open(QIODevice::WriteOnly));
                file.write(c.contents);
            }
            prompter().errors.clear();
            prompter().questions.clear();
            prompter().answers = {agreed};
            backUpTo(folder.path());

            EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
            EXPECT_EQ(prompter().questions,
                      QStringList{replaceQuestion(folder.path(), {QStringLiteral("Urls.CDS"),
                                                                  QStringLiteral("Group.CDS")})});
            QStringList names;
            for (const BackupEntry& entry : openEntries())
                names.append(entry.backupName);
            names.sort();
            // Nothing is left beside the set: no file kept aside, none half
            // made; No writes none of the set.
            const QMap<QString, QByteArray> written = filesIn(folder.path());
            const QStringList foreign{QStringLiteral("Group.CDS"), QStringLiteral("Urls.CDS")};
            EXPECT_EQ(written.keys(), agreed ? names : foreign);
            if (agreed) {
                for (const auto& [name, table] :
                     {std::pair{"Urls.CDS", &urls()}, std::pair{"Group.CDS", &groups}}) {
                    QStringList inFile =
                        recordsIn(folder.filePath(QLatin1String(name)), TableDefinitions::urls());
                    QStringList held = recordsOf(*table);
                    inFile.sort();
                    held.sort();
                    EXPECT_EQ(inFile, held) << name;
                }
            } else {
                EXPECT_EQ(written.value(QStringLiteral("Urls.CDS")), c.contents);
                EXPECT_EQ(written.value(QStringLiteral("Group.CDS")), c.contents);
            }
        }
    }
}

// What a backup killed while it renamed its files leaves: its manifest, the
// bookmarks already replaced (the older backup's file kept aside), the
// passwords' new file still beside the older one. The next backup or restore
// of that folder finishes it, or puts the older backup back when a new file
// is missing, and says which before it goes on.
TEST_F(BackupRestoreTest, ABackupCutShortIsFinishedOrPutBackByTheNextUseOfItsFolder) {
    struct Case {
        const char* what;
        bool newFileLost;
        bool restoring; // the next use of the folder
    };
    const QList<Case> cases{
        {"finished by the next backup", false, false},
        {"put back by the next backup", true, false},
        {"finished by a restore from it", false, true},
        {"put back by a restore from it", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        const QString folder = scratch.path();
        backUpTo(folder);
        const QMap<QString, QByteArray> older = filesIn(folder);
        addRecord(urls(), QStringLiteral("newer"));
        addRecord(tables().ClientDataSet3, QStringLiteral("newer"));
        const QString bookmarks = QDir(folder).filePath(QStringLiteral("Urls.CDS"));
        const QString passwords = QDir(folder).filePath(QStringLiteral("Passwords.CDS"));
        urls().saveCopy(bookmarks + QStringLiteral(".new"));
        tables().ClientDataSet3.saveCopy(passwords + QStringLiteral(".new"));
        ASSERT_TRUE(QFile::rename(bookmarks, bookmarks + QStringLiteral(".old")));
        ASSERT_TRUE(QFile::rename(bookmarks + QStringLiteral(".new"), bookmarks));
        if (c.newFileLost)
            QFile::remove(passwords + QStringLiteral(".new"));
        QFile manifest(QDir(folder).filePath(QStringLiteral("Replacing.manifest")));
        ASSERT_TRUE(manifest.open(QIODevice::WriteOnly));
        manifest.write("Linkvale file set 1 forward\nreplaces\tUrls.CDS\nreplaces\tPasswords."
                       "CDS\nend\n");
        manifest.close();
        const QStringList bookmarksNow = recordsOf(urls());
        const QStringList passwordsNow = recordsOf(tables().ClientDataSet3);

        prompter().errors.clear();
        prompter().informations.clear();
        prompter().answers.assign(entries().size(), false);
        if (c.restoring)
            restoreFrom(folder);
        else
            backUpTo(folder);

        EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
        ASSERT_EQ(prompter().informations.size(), 1);
        const QString message = prompter().informations[0];
        EXPECT_TRUE(message.contains(c.newFileLost ? QStringLiteral("put the earlier files back")
                                                   : QStringLiteral("has finished it")))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QStringLiteral("Urls.CDS, Passwords.CDS")))
            << message.toStdString();
        const QMap<QString, QByteArray> now = filesIn(folder);
        EXPECT_EQ(now.keys(), older.keys());
        if (c.newFileLost) {
            EXPECT_EQ(now, older);
        } else {
            EXPECT_EQ(recordsIn(bookmarks, TableDefinitions::urls()), bookmarksNow);
            EXPECT_EQ(recordsIn(passwords, TableDefinitions::urls()), passwordsNow);
        }
        // Nothing was restored: every table was answered No.
        EXPECT_EQ(recordsOf(urls()), bookmarksNow);
    }
}

TEST_F(BackupRestoreTest, AFolderHoldingOnlyTheBookmarksRestoresOnlyTheBookmarks) {
    backUpTo(backups.path());
    for (const QString& name : filesIn(backups.path()).keys())
        if (name != QStringLiteral("Urls.CDS"))
            QFile::remove(backups.filePath(name));
    {
        const SkippingRules skipping(state().records);
        urls().append();
        urls().setField(QStringLiteral("LocationName"), QStringLiteral("Dropped"));
        urls().setField(QStringLiteral("URL"), QStringLiteral("https://dropped.example.com/"));
        urls().post();
    }
    program->openers.OpenDataFile13(); // the tiles show it
    ASSERT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Dropped")));
    addRecord(tables().ClientDataSet3, QStringLiteral("kept"));
    const QStringList passwordsBefore = recordsOf(tables().ClientDataSet3);

    restoreFrom(backups.path());
    ASSERT_EQ(prompter().questions.size(), 1);
    EXPECT_TRUE(
        prompter().questions[0].startsWith(QStringLiteral("Restore the 1 table of the backup in ") +
                                           backups.path() + QLatin1Char('?')))
        << prompter().questions[0].toStdString();
    EXPECT_TRUE(prompter().questions[0].contains(QStringLiteral("\nUrls.CDS: 2 bookmarks, saved ")))
        << prompter().questions[0].toStdString();
    EXPECT_EQ(prompter().folderDialogs.last().title, "Restore Linkvale's Database Tables");
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
    EXPECT_EQ(urls().countWhere(QString()), 2);
    EXPECT_EQ(recordsOf(tables().ClientDataSet3), passwordsBefore);
    EXPECT_TRUE(urls().isOpen());
    EXPECT_FALSE(captions(*bookmarks().tileList()).contains(QStringLiteral("Dropped")));
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Root page")));

    // The restored table is the one in memory: the next change is written on
    // top of it, not on top of the records it replaced.
    addRecord(urls(), QStringLiteral("later"));
    const QStringList stored = recordsIn(userFile("Urls.cds"), TableDefinitions::urls());
    EXPECT_EQ(stored.size(), 3);
    EXPECT_EQ(stored.filter(QStringLiteral("Dropped")).size(), 0);
}

TEST_F(BackupRestoreTest, EveryTableComesBackFromABackupThePageAnalysesIncluded) {
    for (const BackupEntry& entry : openEntries())
        addRecord(*entry.table, QStringLiteral("kept"));
    QMap<QString, QStringList> before;
    for (const BackupEntry& entry : openEntries())
        before.insert(entry.backupName, recordsOf(*entry.table));
    backUpTo(backups.path());
    for (const BackupEntry& entry : openEntries())
        addRecord(*entry.table, QStringLiteral("dropped"));

    prompter().questions.clear();
    restoreFrom(backups.path());
    EXPECT_EQ(prompter().questions.size(), 1) << "one question for the whole set";
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
    for (const BackupEntry& entry : openEntries()) {
        SCOPED_TRACE(entry.backupName.toStdString());
        EXPECT_TRUE(entry.table->isOpen());
        EXPECT_EQ(recordsOf(*entry.table), before.value(entry.backupName));
        EXPECT_EQ(entry.table->fileName(), entry.liveFile);
    }
    EXPECT_EQ(recordsIn(userFile("PagAnyls.cds"), TableDefinitions::pageAnalyses()),
              before.value(QStringLiteral("EMailCfg.CDS")));
    EXPECT_FALSE(QFileInfo::exists(userFile("EMailCfg.cds")));
    EXPECT_FALSE(QFileInfo::exists(userFile("EMailCfg.CDS")));
}

// A restore is no sign-on: the options in force are applied again (with the
// start page and start list they open) only when the restore brought them back.
TEST_F(BackupRestoreTest, OptionsAreAppliedAgainOnlyWhenTheRestoreBringsThemBack) {
    addRecord(tables().ClientDataSet10, QStringLiteral("kept"));
    backUpTo(backups.path());
    int applied = 0;
    program->steps.ApplyOptions = [&applied] { ++applied; };

    restoreFrom(backups.path());
    EXPECT_EQ(applied, 1);
    ASSERT_TRUE(QFile::remove(backupFile("Options.CDS")));
    restoreFrom(backups.path());
    EXPECT_EQ(applied, 1);
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
}

TEST_F(BackupRestoreTest, CancellingTheFileDialogDoesNothing) {
    for (QRadioButton* utility : {page->RDBACKREST1, page->RDBACKREST2}) {
        const QMap<QString, QByteArray> live = liveFiles();
        run(utility);
        EXPECT_EQ(liveFiles(), live);
        EXPECT_TRUE(filesIn(backups.path()).isEmpty());
        EXPECT_TRUE(page->WKFOLDER.isEmpty());
    }
}

// Both ways the user is told what was copied, table by table with its
// records counted, and the restore question shows what the chosen folder
// holds, with the date of each file, before anything is replaced.
TEST_F(BackupRestoreTest, BackupAndRestoreSayWhatTheyCopiedAndTheRestoreShowsTheFolderFirst) {
    const QString folder = backups.path();
    const qsizetype open = openEntries().size();
    const QString tablesText = QString::number(open) + QStringLiteral(" tables");
    // Lines of the set as the fixture's user has it: one of each singular kind.
    const QStringList lines{
        QStringLiteral("\nUrls.CDS: 2 bookmarks"), QStringLiteral("\nPasswords.CDS: 1 password"),
        QStringLiteral("\nFavFolders.CDS: 1 folder"), QStringLiteral("\nUsers.CDS: 1 user")};
    backUpTo(folder);
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
    ASSERT_EQ(prompter().informations.size(), 1);
    const QString backedUp = prompter().informations[0];
    EXPECT_TRUE(backedUp.startsWith(tablesText + QStringLiteral(" backed up to ") + folder +
                                    QStringLiteral(":\n")))
        << backedUp.toStdString();
    for (const QString& line : lines)
        EXPECT_TRUE(backedUp.contains(line + QLatin1Char('\n')) || backedUp.endsWith(line))
            << line.toStdString() << " in " << backedUp.toStdString();
    EXPECT_EQ(backedUp.count(u'\n'), open + 1) << "a line for every table written";
    EXPECT_EQ(program->progress.lastEnd, tablesText + QStringLiteral(" backed up to ") + folder);
    EXPECT_EQ(page->ProgressBar1->maximum(), open);

    // The files as a week-old backup: their dates show in the question.
    const QDateTime written(QDate(2024, 3, 4), QTime(5, 6));
    for (const QString& name : filesIn(folder).keys()) {
        QFile file(QDir(folder).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.setFileTime(written, QFileDevice::FileModificationTime));
    }
    addRecord(urls(), QStringLiteral("dropped"));
    const QMap<QString, QByteArray> live = liveFiles();

    struct Case {
        const char* what;
        bool agreed;
    };
    for (const Case c : {Case{"answered No", false}, Case{"answered Yes", true}}) {
        SCOPED_TRACE(c.what);
        prompter().questions.clear();
        prompter().defaultNo.clear();
        prompter().informations.clear();
        prompter().answers = {c.agreed};
        restoreFrom(folder);
        EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
        ASSERT_EQ(prompter().questions.size(), 1);
        const QString question = prompter().questions[0];
        EXPECT_EQ(prompter().defaultNo, prompter().questions) << "restoring defaults to No";
        EXPECT_TRUE(question.startsWith(QStringLiteral("Restore the ") + tablesText +
                                        QStringLiteral(" of the backup in ") + folder +
                                        QLatin1Char('?')))
            << question.toStdString();
        const QString saved =
            QStringLiteral(", saved ") + QLocale::system().toString(written, QLocale::ShortFormat);
        for (const QString& line : lines)
            EXPECT_TRUE(question.contains(line + saved))
                << line.toStdString() << " in " << question.toStdString();
        if (!c.agreed) {
            EXPECT_EQ(liveFiles(), live) << "No restores nothing";
            EXPECT_TRUE(prompter().informations.isEmpty());
            EXPECT_EQ(urls().countWhere(QString()), 3);
            continue;
        }
        EXPECT_EQ(urls().countWhere(QString()), 2);
        ASSERT_EQ(prompter().informations.size(), 1);
        const QString restored = prompter().informations[0];
        EXPECT_TRUE(restored.startsWith(tablesText + QStringLiteral(" restored from ") + folder +
                                        QStringLiteral(":\n")))
            << restored.toStdString();
        for (const QString& line : lines)
            EXPECT_TRUE(restored.contains(line)) << line.toStdString();
        EXPECT_EQ(program->progress.lastEnd,
                  tablesText + QStringLiteral(" restored from ") + folder);
    }
}

// The restore asks for a folder, starting in the last one used, rather than
// for a file in it; a folder without a backup is said to be one and nothing
// is restored from it.
TEST_F(BackupRestoreTest, TheRestoreChoosesAFolderAndOneWithoutABackupRestoresNothing) {
    backUpTo(backups.path());
    const QMap<QString, QByteArray> live = liveFiles();
    struct Case {
        const char* what;
        QStringList files; // what the folder holds
    };
    const QList<Case> cases{
        {"an empty folder", {}},
        {"a folder of other files",
         {QStringLiteral("notes.txt"), QStringLiteral("Urls.cds.bak"), QStringLiteral("Urls")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir other;
        for (const QString& name : c.files) {
            QFile file(other.filePath(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("not a table");
        }
        const QString startedIn = page->WKFOLDER;
        prompter().questions.clear();
        prompter().warnings.clear();
        prompter().informations.clear();
        restoreFrom(other.path());

        ASSERT_FALSE(prompter().folderDialogs.isEmpty()) << "a folder dialog";
        EXPECT_EQ(prompter().folderDialogs.last().title, "Restore Linkvale's Database Tables");
        EXPECT_EQ(prompter().folderDialogs.last().start, startedIn)
            << "the dialog starts in the folder used last";
        EXPECT_EQ(page->WKFOLDER, other.path());
        EXPECT_TRUE(prompter().questions.isEmpty());
        ASSERT_EQ(prompter().warnings.size(), 1);
        EXPECT_TRUE(prompter().warnings[0].startsWith(QStringLiteral("The folder ") + other.path() +
                                                      QStringLiteral(" holds no Linkvale backup")))
            << prompter().warnings[0].toStdString();
        EXPECT_TRUE(prompter().warnings[0].contains(QStringLiteral("Nothing was restored")));
        EXPECT_TRUE(prompter().informations.isEmpty());
        EXPECT_EQ(liveFiles(), live);
    }
    EXPECT_EQ(prompter().folderDialogs.first().start, backups.path());
    EXPECT_EQ(prompter().chosenFiles.size(), 1) << "only the backup chose a file";
}

// A backup that cannot be written, or a restore from a damaged or foreign
// file, names the file and leaves every live table, and every backup file,
// byte for byte as it was.
TEST_F(BackupRestoreTest, AFailingFileIsNamedAndNothingIsHalfReplaced) {
    backUpTo(backups.path());
    const QMap<QString, QByteArray> backup = filesIn(backups.path());
    addRecord(urls(), QStringLiteral("newer"));
    const QMap<QString, QByteArray> live = liveFiles();
    const QStringList bookmarks = recordsOf(urls());

    struct Case {
        const char* what;
        std::function<void(const QString&)> prepare; // given the folder used
        bool restoring;
        const char* named; // the file the message names
        const char* says;
    };
    const QList<Case> cases{
        {"a backup into a read-only folder",
         [](const QString& folder) { ASSERT_TRUE(setUnwritable(folder, true)); }, false,
         "Users.CDS", "no file in"},
        {"a backup where a folder has a table's name",
         [](const QString& folder) { QDir(folder).mkdir(QStringLiteral("Passwords.CDS")); }, false,
         "Passwords.CDS", "a folder has that name"},
        {"a restore with a damaged file",
         [](const QString& folder) {
             QFile file(folder + QStringLiteral("/Passwords.CDS"));
             if (file.open(QIODevice::ReadWrite))
                 file.resize(file.size() / 3);
         },
         true, "Passwords.CDS", "Nothing was restored"},
        {"a restore with another program's file",
         [](const QString& folder) {
             QFile file(folder + QStringLiteral("/Group.CDS"));
             if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
                 file.write("GroupName,Description\nWork,Work things\n");
         },
         true, "Group.CDS", "not a Linkvale table file"},
        {"a restore with a table file of another table",
         [](const QString& folder) {
             QFile::remove(folder + QStringLiteral("/Search.CDS"));
             QFile::copy(folder + QStringLiteral("/Urls.CDS"),
                         folder + QStringLiteral("/Search.CDS"));
         },
         true, "Search.CDS", "does not hold the table Search.cds"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir scratch;
        const QString folder = scratch.path();
        for (auto file = backup.begin(); file != backup.end(); ++file) {
            QFile copy(QDir(folder).filePath(file.key()));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(file.value());
            copy.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        }
        if (!c.restoring)
            for (const QString& name : backup.keys())
                QFile::remove(QDir(folder).filePath(name));
        c.prepare(folder);
        const QMap<QString, QByteArray> before = filesIn(folder);
        prompter().errors.clear();
        if (c.restoring)
            restoreFrom(folder);
        else
            backUpTo(folder);
        setUnwritable(folder, false);

        ASSERT_EQ(prompter().errors.size(), 1);
        const QString message = prompter().errors[0];
        EXPECT_TRUE(message.contains(folder + QLatin1Char('/') + QLatin1String(c.named)))
            << message.toStdString();
        EXPECT_TRUE(message.contains(QLatin1String(c.says))) << message.toStdString();
        EXPECT_EQ(liveFiles(), live);
        EXPECT_EQ(filesIn(folder), before);
        EXPECT_EQ(recordsOf(urls()), bookmarks);
    }
}

} // namespace

namespace {

// A restore is no sign-on either: a list running and the lists waiting behind
// it go on unless the restore replaced the list tables, and no list starts
// twice in its quarter hour either way.
TEST_F(BackupRestoreTest, ListsRunningAndWaitingGoOnUnlessTheListTablesAreReplaced) {
    struct Case {
        const char* restored;
        bool goesOn;
    };
    const Case cases[] = {{"Urls.CDS", true}, {"Lists.CDS", false}, {"ListDetl.CDS", false}};
    const auto pageOf = [](const char* list) {
        return QStringLiteral("https://%1.example/").arg(QLatin1String(list));
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.restored);
        QList<QVariantMap> lists;
        QList<QVariantMap> pages;
        for (const char* name : {"a", "b"}) {
            lists.append({{"ListName", QLatin1String(name)},
                          {"StartTime", QStringLiteral(" 8:00 AM")},
                          {"RunTime", QStringLiteral(" 2 Minutes")},
                          {"AutoRun", true}});
            pages.append({{"ListName", QLatin1String(name)},
                          {"URLName", QLatin1String(name)},
                          {"URLLocation", pageOf(name)}});
        }
        writeTable("Lists.cds", TableDefinitions::lists(), lists);
        writeTable("ListDetl.cds", TableDefinitions::listMembers(), pages);
        QFile::remove(userFile("ListStarts.json"));
        page.reset();
        startPage();
        program->state.records.now = program->timers.clock();
        program->globals.RUNLIST_FLG = true;
        ListRunner& runner = program->listsRoom->runner();
        program->timers.advanceSeconds(5 * 60); // 7:55
        ASSERT_EQ(program->pages.opened, QStringList{pageOf("a")});

        backUpTo(backups.path());
        for (const QString& name : filesIn(backups.path()).keys())
            if (name != QLatin1String(c.restored))
                QFile::remove(backups.filePath(name));
        restoreFrom(backups.path());
        EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
        EXPECT_EQ(runner.LISTRUNG_FLG, c.goesOn);
        EXPECT_EQ(runner.waitingLists(),
                  c.goesOn ? QStringList{QStringLiteral("b")} : QStringList{});
        program->timers.advanceSeconds(60 * 60);
        EXPECT_EQ(program->pages.opened,
                  c.goesOn ? (QStringList{pageOf("a"), pageOf("b")}) : QStringList{pageOf("a")});
        QDir(backups.path()).removeRecursively();
        QDir().mkpath(backups.path());
    }
}

} // namespace
