// Runs the built linkvale-cli as a process against a temporary data folder.
#include "bookmark_samples.h"
#include "qt_printers.h"

#include "store/password_scrambler.h"
#include "store/table.h"
#include "store/table_definitions.h"
#include "store/table_openers.h"
#include "store/user_folder_lock.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// What one run left: exitCode is -1 unless the process ended normally, and out and err hold its
// decoded standard output and error.
struct Finished {
    int exitCode = -1;
    QString out;
    QString err;
};

// A data folder with two users: Samples without a password, Guarded with "secret".
class CliTest : public ::testing::Test {
protected:
    // Each test gets its own temporary data folder holding Users.cds and a folder for each user;
    // only Guarded's record holds a scrambled password.
    CliTest() {
        Table users(TableDefinitions::users());
        users.setFileName(dir.filePath(QStringLiteral("Users.cds")));
        users.createEmpty();
        const QDateTime now(QDate(2024, 3, 5), QTime(9, 7, 3));
        appendUserRecord(users, QStringLiteral("Samples"), QString(), false, now);
        appendUserRecord(users, QStringLiteral("Guarded"),
                         passwordScrambler().ConvertPassword(QStringLiteral("secret")), true, now);
        users.close();
        for (const char* user : {"Samples", "Guarded"})
            EXPECT_TRUE(QDir(dir.path()).mkpath(QLatin1StringView(user)));
    }

    // withData puts --data and the temporary folder ahead of the other arguments. The input is
    // written to standard input and the channel is closed, so a password prompt reads just these
    // bytes and then end of input. The process is given up to 60 seconds.
    Finished run(QStringList arguments, const QByteArray& input = QByteArray(),
                 bool withData = true) {
        if (withData)
            arguments = QStringList{QStringLiteral("--data"), dir.path()} + arguments;
        QProcess process;
        process.start(QStringLiteral(LINKVALE_CLI), arguments);
        EXPECT_TRUE(process.waitForStarted());
        process.write(input);
        process.closeWriteChannel();
        EXPECT_TRUE(process.waitForFinished(60000));
        return {process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                QString::fromUtf8(process.readAllStandardOutput()),
                QString::fromUtf8(process.readAllStandardError())};
    }
    QString file(const QString& name, const QByteArray& content) {
        return writeFile(dir, name, content);
    }
    // Returns empty when the file cannot be opened, so a missing file compares equal to an empty
    // one.
    QByteArray bytes(const QString& path) {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    int bookmarkCount(const char* user = "Samples") {
        Table urls(TableDefinitions::urls());
        urls.setFileName(dir.filePath(QLatin1StringView(user) + QStringLiteral("/Urls.cds")));
        // A user without a bookmarks file has 0 bookmarks rather than an error.
        if (!urls.fileExists())
            return 0;
        urls.open();
        return urls.recordCount();
    }

    QTemporaryDir dir;
};

TEST_F(CliTest, HelpListsEveryCommandAndOption) {
    // The data folder is left out, so help must work without one.
    const Finished help = run({QStringLiteral("--help")}, {}, false);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* word : {"import-html FILE", "export-html FILE", "import-passwords FILE.csv",
                             "export-passwords FILE.csv", "list [FOLDER]", "search WORDS",
                             "--data DIR", "--user NAME", "--password-file FILE", "Exit codes"})
        EXPECT_TRUE(help.out.contains(QLatin1StringView(word))) << word;
    EXPECT_EQ(help.err, QString());
}

TEST_F(CliTest, AWrongCommandLineIsAUsageError) {
    struct Case {
        QStringList arguments;
        const char* message;
    };
    const QList<Case> cases{
        {{}, "no command given"},
        {{"frobnicate"}, "unknown command frobnicate"},
        {{"import-html"}, "import-html takes one file name"},
        {{"export-html", "a.html", "b.html"}, "export-html takes one file name"},
        {{"search"}, "search needs the words to look for"},
        {{"list", "--user"}, "--user needs a value"},
        {{"list", "--colour"}, "unknown option --colour"},
    };
    for (const Case& each : cases) {
        const Finished result = run(each.arguments);
        // Every usage error exits 2 and prints one line to standard error, in the form checked
        // below, with nothing on standard output.
        EXPECT_EQ(result.exitCode, 2) << each.message;
        EXPECT_EQ(result.err, QStringLiteral("linkvale-cli: %1 (see linkvale-cli --help)\n")
                                  .arg(QLatin1StringView(each.message)));
        EXPECT_EQ(result.out, QString());
    }
}

TEST_F(CliTest, AUserWhoCannotBeSignedOnIsRefused) {
    const QString wrong = file(QStringLiteral("wrong.txt"), "guess\n");
    const QString right = file(QStringLiteral("right.txt"), "secret\n");
    QTemporaryDir empty;
    struct Case {
        QStringList arguments;
        QByteArray input;
        // An empty message marks a sign-on that must succeed.
        const char* message; // empty: signed on
    };
    const QList<Case> cases{
        {{"--user", "Nobody", "list"}, {}, "Cannot sign Nobody on: there is no such user"},
        {{"--user", "Guarded", "--password-file", wrong, "list"}, {}, "Cannot sign Guarded on"},
        {{"--user", "Guarded", "list"}, "wrong\n", "Cannot sign Guarded on"},
        {{"--data", empty.path(), "list"}, {}, "holds no Linkvale users (no Users.cds)"},
        {{"--user", "Guarded", "--password-file", right, "list"}, {}, ""},
        {{"--user", "Guarded", "list"}, "secret\n", ""},
    };
    for (const Case& each : cases) {
        const Finished result = run(each.arguments, each.input);
        const bool refused = *each.message != '\0';
        // Refusals exit 3. The contains check always passes for an empty message, so the
        // empty-error check below is what tests the cases that sign on.
        EXPECT_EQ(result.exitCode, refused ? 3 : 0) << each.arguments.join(' ').toStdString();
        EXPECT_TRUE(result.err.contains(QLatin1StringView(each.message)))
            << result.err.toStdString();
        EXPECT_EQ(result.err.isEmpty(), !refused) << result.err.toStdString();
    }
}

TEST_F(CliTest, BookmarkFilesGoInAndOutAndAreListedAndSearched) {
    const QString firefox = file(QStringLiteral("firefox.html"), firefoxFile());
    const Finished imported = run({"import-html", firefox});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The import reports the added, already stored and made counts, plus a separate line for the
    // link left out for its address kind.
    EXPECT_TRUE(imported.out.startsWith(QStringLiteral(
        "Imported from firefox.html: 3 bookmarks added, 0 already stored, 3 folders made.\n")))
        << imported.out.toStdString();
    EXPECT_TRUE(
        imported.out.contains(QStringLiteral("Left out: 1 link with a javascript: address")))
        << imported.out.toStdString();
    EXPECT_EQ(bookmarkCount(), 3);

    // Importing the same file twice adds nothing and counts all three as already stored.
    const Finished again = run({"import-html", firefox});
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_TRUE(again.out.contains(QStringLiteral("0 bookmarks added, 3 already stored")))
        << again.out.toStdString();
    EXPECT_EQ(bookmarkCount(), 3);

    const Finished all = run({"list"});
    EXPECT_EQ(all.exitCode, 0);
    // list prints one line per bookmark: folder path, name and address, separated by tabs.
    EXPECT_EQ(all.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts).size(), 3);
    EXPECT_TRUE(all.out.contains(
        QString::fromUtf8("Bookmarks Toolbar/Linux/Distributions\tDebian \u2013 the universal OS\t"
                          "https://debian.example/\n")))
        << all.out.toStdString();
    const Finished inFolder = run({"list", "Bookmarks Toolbar/Linux"});
    EXPECT_EQ(inFolder.out.count(QLatin1Char('\n')), 1) << inFolder.out.toStdString();
    // The search ignores letter case and takes several words. A top-level bookmark prints an empty
    // folder before its first tab.
    const Finished found = run({"search", "DAILY", "start"});
    EXPECT_EQ(found.out, QStringLiteral("\tStart & more\thttps://start.example/\n"));

    const QString exported = dir.filePath(QStringLiteral("out.html"));
    const Finished out = run({"export-html", exported});
    EXPECT_EQ(out.exitCode, 0) << out.err.toStdString();
    EXPECT_EQ(out.out, QStringLiteral("Exported 3 bookmarks in 3 folders to %1.\n").arg(exported));
    EXPECT_TRUE(bytes(exported).contains("<DT><A HREF=\"https://debian.example/\""));
    // The exported file is read back in for the second user, whose password comes on standard
    // input.
    const Finished guarded = run({"--user", "Guarded", "import-html", exported}, "secret\n");
    EXPECT_EQ(guarded.exitCode, 0) << guarded.err.toStdString();
    EXPECT_TRUE(guarded.out.contains(QStringLiteral("3 bookmarks added")))
        << guarded.out.toStdString();
    EXPECT_EQ(bookmarkCount("Guarded"), 3);
}

TEST_F(CliTest, AFileThatCannotBeReadFailsAndWritesNothing) {
    // The first import gives the user a bookmarks file, so the later check can show the failed
    // import left it byte for byte unchanged.
    ASSERT_EQ(run({"import-html", file(QStringLiteral("a.html"), chromiumFile())}).exitCode, 0);
    const QByteArray before = bytes(dir.filePath(QStringLiteral("Samples/Urls.cds")));
    // Only the first 600 bytes of a good file are kept, so the file ends inside markup.
    const QString cut = file(QStringLiteral("cut.html"), firefoxFile().left(600));
    const Finished result = run({"import-html", cut});
    // A file that cannot be read exits 1 and writes nothing to standard output.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(
        result.err.startsWith(QStringLiteral("linkvale-cli: Nothing was imported from %1: the file "
                                             "ends inside a tag or a comment")
                                  .arg(cut)))
        << result.err.toStdString();
    EXPECT_EQ(result.out, QString());
    EXPECT_EQ(bytes(dir.filePath(QStringLiteral("Samples/Urls.cds"))), before);

    // Export into a folder that does not exist exits 1 rather than creating the folder.
    const Finished unwritable =
        run({"export-html", dir.filePath(QStringLiteral("missing/out.html"))});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(QStringLiteral("Cannot write the bookmark file")))
        << unwritable.err.toStdString();
}

// What an import killed while it replaced its tables leaves: its manifest,
// the folders already replaced (the earlier file kept aside), the bookmarks'
// new file still beside the earlier one, and a bookmark save's temporary.
// The next run finishes the import before it reads a table, says so, and
// removes the temporary.
TEST_F(CliTest, AnImportCutShortIsFinishedAtTheNextRun) {
    ASSERT_EQ(run({"import-html", file(QStringLiteral("a.html"), chromiumFile())}).exitCode, 0);
    const QString urls = dir.filePath(QStringLiteral("Samples/Urls.cds"));
    const QString folders = dir.filePath(QStringLiteral("Samples/FavFolders.cds"));
    const QByteArray earlierUrls = bytes(urls);
    const QByteArray earlierFolders = bytes(folders);
    ASSERT_EQ(run({"import-html", file(QStringLiteral("f.html"), firefoxFile())}).exitCode, 0);
    const int imported = bookmarkCount();
    ASSERT_GT(imported, 0);
    // The full listing after the second import is what the finished import must show again.
    const QString all = run({"list"}).out;

    // Put back as the kill found them.
    const auto write = [](const QString& path, const QByteArray& content) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(content);
    };
    // The bookmarks file from the second import becomes the .new file and the first import's copy
    // is put back as Urls.cds. The first import's folders become FavFolders.cds.old, while
    // FavFolders.cds keeps the second import's folders.
    ASSERT_TRUE(QFile::rename(urls, urls + QStringLiteral(".new")));
    write(urls, earlierUrls);
    write(folders + QStringLiteral(".old"), earlierFolders);
    // A one-megabyte leftover from a save, which the next run must remove.
    write(urls + QStringLiteral(".saving"), QByteArray(1 << 20, 'x'));
    write(dir.filePath(QStringLiteral("Samples/Replacing.manifest")),
          "Linkvale file set 1 forward\nreplaces\tFavFolders.cds\nreplaces\tUrls.cds\nend\n");

    // The report of the finished import goes to standard error, so the listing on standard output
    // must match the listing taken before the kill.
    const Finished next = run({"list"});
    EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
    EXPECT_TRUE(next.err.contains(QStringLiteral("has finished it"))) << next.err.toStdString();
    EXPECT_TRUE(next.err.contains(QStringLiteral("FavFolders.cds, Urls.cds")))
        << next.err.toStdString();
    EXPECT_EQ(next.out, all);
    EXPECT_EQ(bookmarkCount(), imported);
    // No .new, .old, .saving or manifest file may be left in the user's folder.
    const QStringList left =
        QDir(dir.filePath(QStringLiteral("Samples")))
            .entryList({QStringLiteral("*.new"), QStringLiteral("*.old"),
                        QStringLiteral("*.saving"), QStringLiteral("*.manifest")},
                       QDir::Files);
    EXPECT_TRUE(left.isEmpty()) << left.join(u' ').toStdString();
}

TEST_F(CliTest, APasswordFileThatCannotBeReadIsNamedAlone) {
    const QString missing = dir.filePath(QStringLiteral("no-such-file.txt"));
    const QString folder = dir.filePath(QStringLiteral("Samples"));
    struct Case {
        QStringList arguments;
        int exitCode;
        QString err;
    };
    const QList<Case> cases{
        {{"--user", "Guarded", "--password-file", missing, "list"},
         3,
         QStringLiteral("linkvale-cli: The password file %1 does not exist.\n").arg(missing)},
        {{"--user", "Guarded", "--password-file", folder, "list"},
         3,
         QStringLiteral("linkvale-cli: The password file %1 is a folder, not a file.\n")
             .arg(folder)},
        // A user without a password needs no file.
        {{"--user", "Samples", "--password-file", missing, "list"}, 0, QString()},
    };
    for (const Case& each : cases) {
        const Finished result = run(each.arguments);
        EXPECT_EQ(result.exitCode, each.exitCode) << each.arguments.join(' ').toStdString();
        // Standard error must hold exactly the one line that names the file, or nothing.
        EXPECT_EQ(result.err, each.err);
    }
}

TEST_F(CliTest, ListingAFolderThatIsNotThereFails) {
    // Linux holds one bookmark and a subfolder named Empty with nothing in it. There is no
    // top-level folder named Empty.
    const QString html =
        file(QStringLiteral("folders.html"), "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                                             "<DT><H3>Linux</H3>\n<DL><p>\n"
                                             "<DT><A HREF=\"https://debian.example/\">Debian</A>\n"
                                             "<DT><H3>Empty</H3>\n<DL><p>\n</DL><p>\n"
                                             "</DL><p>\n</DL>\n");
    ASSERT_EQ(run({"import-html", html}).exitCode, 0);
    struct Case {
        const char* folder;
        int exitCode;
        const char* out;
        const char* err;
    };
    const Case cases[] = {
        {"Linux", 0, "Linux\tDebian\thttps://debian.example/\n", ""},
        {"linux", 0, "Linux\tDebian\thttps://debian.example/\n", ""},
        {"Linux/Empty", 0, "", ""},
        {"Linux/", 0, "Linux\tDebian\thttps://debian.example/\n", ""},
        {"No such folder", 1, "",
         "linkvale-cli: There is no folder \"No such folder\" among the bookmarks of Samples.\n"},
        {"Empty", 1, "",
         "linkvale-cli: There is no folder \"Empty\" among the bookmarks of Samples.\n"},
    };
    for (const Case& each : cases) {
        const Finished result = run({"list", each.folder});
        EXPECT_EQ(result.exitCode, each.exitCode) << each.folder;
        EXPECT_EQ(result.out, QString::fromUtf8(each.out)) << each.folder;
        EXPECT_EQ(result.err, QString::fromUtf8(each.err)) << each.folder;
    }
}

// Each count names one thing or many as its number asks; a link the file
// gives twice in one folder is a repeat, not something stored before.
TEST_F(CliTest, CountsNameOneOrManyAndRepeatsInTheFileAreTheirOwn) {
    const auto links = [](const QByteArray& items) {
        return "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n" + items + "</DL>\n";
    };
    struct Case {
        const char* what;
        QStringList arguments;
        const char* out; // the first line, or the line the output holds
    };
    // Every case runs against the same data folder, in order: the last two need the file and
    // passwords stored by earlier cases.
    const QList<Case> cases{
        {"one link left out",
         {"import-html",
          file("one-left.html", links("<DT><A HREF=\"javascript:void(0)\">Script</A>\n"
                                      "<DT><A HREF=\"https://a.example/\">A</A>\n"))},
         "Left out: 1 link with a javascript: address (only http, https, ftp, file and mailto "
         "addresses are taken in).\n"},
        {"two links left out",
         {"import-html", file("two-left.html", links("<DT><A HREF=\"javascript:a()\">A</A>\n"
                                                     "<DT><A HREF=\"javascript:b()\">B</A>\n"))},
         "Left out: 2 links with a javascript: address"},
        {"a link given twice in one folder",
         {"import-html",
          file("twice.html", links("<DT><H3>News</H3>\n<DL><p>\n"
                                   "<DT><A HREF=\"https://news.example/\">News</A>\n"
                                   "<DT><A HREF=\"https://news.example/\">News again</A>\n"
                                   "</DL><p>\n"))},
         "Imported from twice.html: 1 bookmark added, 0 already stored, 1 repeated in the file, "
         "1 folder made.\n"},
        {"the same file again",
         {"import-html", dir.filePath("twice.html")},
         "Imported from twice.html: 0 bookmarks added, 2 already stored, 0 folders made.\n"},
        {"one password in",
         {"import-passwords", file("one.csv", "name,url,username,password,note\n"
                                              "Mail,https://mail.example/,me,pw,\n")},
         "Imported 1 Password from one.csv into Imported Passwords\n"},
        {"one password out",
         {"export-passwords", dir.filePath("out.csv")},
         "Exported 1 Password to "},
    };
    for (const Case& each : cases) {
        const Finished result = run(each.arguments);
        EXPECT_EQ(result.exitCode, 0) << each.what << ": " << result.err.toStdString();
        EXPECT_TRUE(result.out.contains(QString::fromUtf8(each.out)))
            << each.what << ": " << result.out.toStdString();
    }
    // The bookmarks stored are a.example from the first case and news.example once from the third;
    // the two-link case adds none.
    EXPECT_EQ(bookmarkCount(), 2) << "the repeat went in once";
}

TEST_F(CliTest, AUserSignedOnInAWindowIsLeftAlone) {
    const QString folder = dir.filePath(QStringLiteral("Samples"));
    const QString html = file(QStringLiteral("a.html"), chromiumFile());
    // The lock names the program holding it; one that names none is told apart.
    struct Case {
        const char* holder; // nullptr: a lock file naming no program
        QString err;
    };
    const Case cases[] = {
        {"Linkvale", QStringLiteral("linkvale-cli: Samples is signed on in a Linkvale window: "
                                    "close Linkvale there first, then run this again.\n")},
        {"linkvale-cli",
         QStringLiteral("linkvale-cli: Another linkvale-cli is working on Samples: wait until "
                        "it has finished, then run this again.\n")},
        {nullptr,
         QStringLiteral("linkvale-cli: Samples is signed on in a Linkvale window (or another "
                        "linkvale-cli is working on Samples): close Linkvale there first, then "
                        "run this again.\n")},
    };
    // Three locks on the user's folder: two taken by UserFolderLock with a program name, one made
    // by hand with flock whose file names no program.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.holder == nullptr ? "no name" : each.holder);
        // Both are declared inside the loop, so the named lock goes when each case ends. The
        // hand-made lock is closed and its file removed at the end of the case.
        std::optional<UserFolderLock> named;
        int unnamed = -1;
        if (each.holder != nullptr) {
            named.emplace(folder, QString::fromUtf8(each.holder));
            ASSERT_EQ(named->tryLock(), UserFolderLock::Outcome::Taken);
        } else {
            unnamed = ::open(QFile::encodeName(UserFolderLock::lockFilePath(folder)).constData(),
                             O_RDWR | O_CREAT, 0600);
            ASSERT_GE(unnamed, 0);
            ASSERT_EQ(::write(unnamed, "4242\n", 5), 5);
            // LOCK_NB makes the lock fail at once instead of waiting if the folder is already
            // locked.
            ASSERT_EQ(::flock(unnamed, LOCK_EX | LOCK_NB), 0);
        }
        const Finished result = run({"import-html", html});
        EXPECT_EQ(result.exitCode, 3);
        EXPECT_EQ(result.err, each.err);
        // A refused run exits 3 and creates no bookmarks file.
        EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("Samples/Urls.cds"))));
        if (unnamed >= 0) {
            ::close(unnamed);
            QFile::remove(UserFolderLock::lockFilePath(folder));
        }
    }

    // This lock is built but not taken, so the command line may run. Taking it afterwards shows
    // the command line released its own lock.
    UserFolderLock window(folder);
    EXPECT_EQ(run({"import-html", dir.filePath(QStringLiteral("a.html"))}).exitCode, 0);
    EXPECT_EQ(bookmarkCount(), 4);
    EXPECT_EQ(window.tryLock(), UserFolderLock::Outcome::Taken)
        << "the command line let the lock go";
}

TEST_F(CliTest, PasswordFilesGoInAndOut) {
    const QString csv =
        file(QStringLiteral("passwords.csv"), "name,url,username,password,note\n"
                                              "Mail,https://mail.example/,someone,\"p,w\",\n"
                                              "Bank,https://bank.example/,me,1234,\n");
    const Finished imported = run({"import-passwords", csv});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    EXPECT_TRUE(imported.out.contains(QStringLiteral("Imported 2 Passwords from passwords.csv")))
        << imported.out.toStdString();
    EXPECT_TRUE(QFile::exists(csv)) << "the file is deleted only when a person says so";

    const QString exported = dir.filePath(QStringLiteral("out.csv"));
    const Finished out = run({"export-passwords", exported});
    EXPECT_EQ(out.exitCode, 0) << out.err.toStdString();
    const QByteArray written = bytes(exported);
    EXPECT_TRUE(written.contains("Mail,https://mail.example/,someone,\"p,w\""))
        << written.toStdString();
    EXPECT_TRUE(written.contains("Bank,https://bank.example/,me,1234")) << written.toStdString();

    // A file that does not hold the expected columns is refused with exit 1.
    const Finished refused = run({"import-passwords", file(QStringLiteral("not.csv"), "hello\n")});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("does not have the Format required")))
        << refused.err.toStdString();
}

TEST_F(CliTest, ImportsTakeLongTextsWholeAndNameWhatTheyCut) {
    // An address far longer than a typical field is stored and exported whole.
    const QByteArray longUrl = "https://docs.example/document/d/" + QByteArray(1564, 'k');
    const QByteArray password = "k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h";
    const QString csv =
        file(QStringLiteral("long.csv"), "name,url,username,password,note\n"
                                         "Docs," +
                                             longUrl + ",someone.with.a.long.name@a.example," +
                                             password + ",\n");
    const Finished imported = run({"import-passwords", csv});
    EXPECT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Only the user ID is cut, to 25 characters, and the report names that one cut.
    EXPECT_EQ(imported.out, QStringLiteral("Imported 1 Password from long.csv into Imported "
                                           "Passwords. Cut to fit: 1 user ID to 25 "
                                           "characters.\n"));
    const QString exported = dir.filePath(QStringLiteral("out.csv"));
    ASSERT_EQ(run({"export-passwords", exported}).exitCode, 0);
    // Export shows the user ID cut to its first 25 characters, ending at the @.
    EXPECT_TRUE(bytes(exported).contains("Docs," + longUrl + ",someone.with.a.long.name@," +
                                         password + ","))
        << bytes(exported).toStdString();

    // Three tags: one of 44 characters, linuxtools, and one of 45 characters. Only the
    // 45-character tag is left out, and the report names it.
    const QString html = file(QStringLiteral("tags.html"),
                              "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n<DT><A HREF=\"" +
                                  longUrl + "\" TAGS=\"" + QByteArray(44, 'a') + ",linuxtools," +
                                  QByteArray(45, 'z') + "\">Docs</A>\n</DL>\n");
    const Finished tagged = run({"import-html", html});
    EXPECT_EQ(tagged.exitCode, 0) << tagged.err.toStdString();
    EXPECT_EQ(tagged.out, QStringLiteral("Imported from tags.html: 1 bookmark added, 0 already "
                                         "stored, 0 folders made.\n"
                                         "Tags left out, no room in the search words: %1.\n")
                              .arg(QString(45, QLatin1Char('z'))));
    // A tag taken in becomes a search word, so searching for it finds the bookmark; it is
    // top-level, so the folder before the first tab is empty.
    const Finished found = run({"search", "linuxtools"});
    EXPECT_EQ(found.out, QStringLiteral("\tDocs\t%1\n").arg(QString::fromLatin1(longUrl)));
}

} // namespace
