/*
 * Drives the whole Favorites import through the ExchangeTest fixture. Each test writes .url
 * shortcut files under a temporary Favorites folder, runs the import, and then compares several
 * results: the folder and bookmark tables, the prompter's questions and errors, the progress
 * reports and the tabs shown. Folder records are compared as "parent|name|parentId|B" strings.
 * Bookmarks are compared as "parent|folder|name|url" strings, and root bookmarks have both folder
 * fields empty. Some tests call ScanFavorites and ImportFavorites apart, which lets them change
 * the disk or close a table between the two calls. The permission test runs its checks through
 * runUnprivileged so that file modes still apply when the tests run as root.
 */
#include "exchange_fixture.h"

#include "store/date_key.h"

#include <sys/wait.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The one confirmation asked before importing; AnsweringNoChangesNothing answers it with false.
const QString kImportQuestion =
    QStringLiteral("Do You want to Add All Windows Favorites to Your Url Bookmarks ?");
// The final progress message on success; later tests expect notes about cut names or unreadable
// files appended to it.
const QString kDone = QStringLiteral("Folder and Urls Added to Bookmarks");

// Only files ending in .url, in any letter case, are taken; notes.txt is ignored even though it
// holds a URL= line. With no subfolders no folder record is written.
TEST_F(ExchangeTest, RootShortcutsOnlyBecomeRootBookmarks) {
    shortcut(QStringLiteral("Weather.url"), "http://weather.example/");
    shortcut(QStringLiteral("News.URL"), "http://news.example/");
    write(QStringLiteral("notes.txt"), "URL=http://not-a-shortcut/\r\n");
    importFavorites();

    EXPECT_EQ(prompter.questions, QStringList{kImportQuestion});
    EXPECT_EQ(folderRecords(), QStringList());
    EXPECT_EQ(bookmarks(),
              sorted({"||News.URL|http://news.example/", "||Weather.url|http://weather.example/"}));
    // The URL table; the new record takes its description from the file name plus " Description",
    // its icon location and first search word from the file name, group and priority from the
    // current settings, and FolderID -1 for the root.
    Table& urls = tables.ClientDataSet2;
    ASSERT_TRUE(urls.locate(QStringLiteral("LocationName"), QStringLiteral("Weather.url")));
    EXPECT_EQ(urls.text(QStringLiteral("Description")), QStringLiteral("Weather.url Description"));
    EXPECT_EQ(urls.text(QStringLiteral("URLIconLoct")), QStringLiteral("Weather.url"));
    EXPECT_EQ(urls.text(QStringLiteral("Search1")), QStringLiteral("Weather.url"));
    EXPECT_EQ(urls.text(QStringLiteral("Group")), state.records.SETCURGROUP);
    EXPECT_EQ(urls.text(QStringLiteral("Priority")), state.records.SETCURPRIORITY);
    EXPECT_EQ(urls.text(QStringLiteral("DateCreated")), FlopDate(state.records.now()));
    EXPECT_EQ(urls.field(QStringLiteral("FolderID")).toInt(), -1);
    EXPECT_TRUE(urls.isNull(QStringLiteral("Search2")));
    EXPECT_TRUE(urls.isNull(QStringLiteral("LastUpdated")));
    EXPECT_FALSE(state.records.SKIP_FLG);

    EXPECT_EQ(savedBookmarks(), bookmarks()) << "the bookmark table is written";
    EXPECT_EQ(progress.ended, QStringList{kDone});
    EXPECT_EQ(progress.depth, 0);
    // The two spaces are there because the root's parent and folder names are both empty in "to
    // <parent> / <folder>".
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Added URL - Weather.url to  / ")));
    // A successful import shows the BookMarks tab once, reopens the folder table and reloads the
    // folder lists once each, and leaves the folder table sorted by ParentFldr then Folder.
    EXPECT_EQ(tabsShown, QStringList{"BookMarks"});
    EXPECT_EQ(folderTableOpened, 1);
    EXPECT_EQ(folderListsLoaded, 1);
    EXPECT_EQ(tables.ClientDataSet13.sortKey(), QStringLiteral("ParentFldr;Folder"));
}

// Folder names are stored lower-cased, and each record holds its parent's name and ID; a top-level
// folder has an empty parent and parent ID 0.
TEST_F(ExchangeTest, SubfoldersBecomeFolderRecordsNamedInLowerCase) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    shortcut(QStringLiteral("Links/Sport/Golf.url"), "http://golf/");
    shortcut(QStringLiteral("Links/Sport/Tennis.url"), "http://tennis/");
    importFavorites();

    // The ID is generated, so it is looked up by (parent, name) and put into the expected strings.
    const int links = folderId(QString(), QStringLiteral("links"));
    EXPECT_EQ(folderRecords(),
              (QStringList{"|links|0|B", QStringLiteral("links|sport|%1|B").arg(links)}));
    EXPECT_EQ(bookmarks(),
              sorted({"|links|News.url|http://news/", "links|sport|Golf.url|http://golf/",
                      "links|sport|Tennis.url|http://tennis/"}));
    Table& urls = tables.ClientDataSet2;
    ASSERT_TRUE(urls.locate(QStringLiteral("LocationName"), QStringLiteral("News.url")));
    EXPECT_EQ(urls.field(QStringLiteral("FolderID")).toInt(), links);
    ASSERT_TRUE(urls.locate(QStringLiteral("LocationName"), QStringLiteral("Golf.url")));
    EXPECT_EQ(urls.field(QStringLiteral("FolderID")).toInt(),
              folderId(QStringLiteral("links"), QStringLiteral("sport")));
    EXPECT_FALSE(tables.ClientDataSet13.isNull(QStringLiteral("DateCreated")));

    EXPECT_EQ(savedFolders(), folderRecords()) << "the folder table is written";
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Added Folder - sport to links")));
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Added URL - Golf.url to links / sport")));
    // Worked count: 0 while the folders are still being listed, then 2 subfolders + the Favorites
    // folder = 3, which lastDone also reaches.
    EXPECT_EQ(progress.totals, (QList<int>{0, 3}))
        << "not known while the folders are listed, then two folders and the Favorites folder";
    EXPECT_EQ(progress.lastDone, 3);
}

// Existing folders are found again and get no new record, but bookmarks are not matched against
// existing ones, so each one appears twice.
TEST_F(ExchangeTest, ImportingTwiceAddsNoFolderButEveryBookmarkAgain) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    shortcut(QStringLiteral("Top.url"), "http://top/");
    importFavorites();
    const QStringList folders = folderRecords();
    exchange.ImportFavorites();

    EXPECT_EQ(folderRecords(), folders);
    EXPECT_EQ(bookmarks(),
              sorted({"||Top.url|http://top/", "||Top.url|http://top/",
                      "|links|News.url|http://news/", "|links|News.url|http://news/"}));
}

// Links, links and LINKS merge into one "links" record, and Deep and deep merge into one "deep"
// under it; all four files land in the merged folders.
TEST_F(ExchangeTest, FoldersDifferingOnlyInCaseComeInAsOne) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    shortcut(QStringLiteral("links/Sport.url"), "http://sport/");
    shortcut(QStringLiteral("LINKS/Deep/Golf.url"), "http://golf/");
    shortcut(QStringLiteral("links/deep/Polo.url"), "http://polo/");
    importFavorites();

    EXPECT_EQ(
        folderRecords(),
        (QStringList{"|links|0|B", QStringLiteral("links|deep|%1|B").arg(folderId({}, "links"))}));
    EXPECT_EQ(bookmarks(),
              sorted({"|links|News.url|http://news/", "|links|Sport.url|http://sport/",
                      "links|deep|Golf.url|http://golf/", "links|deep|Polo.url|http://polo/"}));
}

// A .url file may use CRLF or LF, may have other sections before [InternetShortcut], and may keep
// '=' inside the address. It may be Latin-1 or UTF-8, and both give the same é. A BASEURL in
// [DEFAULT] wins over the later URL line. Empty, addressless and binary files still become
// bookmarks, with an empty URL.
TEST_F(ExchangeTest, ReadsShortcutsAsOtherProgramsWriteThem) {
    write(QStringLiteral("Windows.url"),
          "[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n[InternetShortcut]\r\n"
          "IDList=\r\nURL=https://example.org/?q=a=b\r\nIconFile=https://example.org/i.ico\r\n"
          "IconIndex=1\r\nHotKey=0\r\n");
    write(QStringLiteral("Unix.url"), "[InternetShortcut]\nURL=http://unix/\n");
    write(QStringLiteral("Latin1.url"), "[InternetShortcut]\r\nURL=http://caf\xe9/\r\n");
    write(QStringLiteral("Utf8.url"), "[InternetShortcut]\r\nURL=http://caf\xc3\xa9/\r\n");
    write(QStringLiteral("Base.url"), "[DEFAULT]\r\nBASEURL=http://base/\r\n"
                                      "[InternetShortcut]\r\nURL=http://later/\r\n");
    write(QStringLiteral("Empty.url"), "");
    write(QStringLiteral("NoAddress.url"), "[InternetShortcut]\r\nIconIndex=0\r\n");
    // The explicit length of 10 keeps the bytes after the embedded zero byte.
    write(QStringLiteral("Binary.url"), QByteArray("\x00\x01\xff\xfe\r\n\x89PNG", 10));
    // 3 << 20 is 3,145,728 filler bytes after the URL line, and the address is still read.
    write(QStringLiteral("Huge.url"),
          "[InternetShortcut]\r\nURL=http://huge/\r\n" + QByteArray(3 << 20, 'z'));
    importFavorites();

    EXPECT_EQ(bookmarks(),
              sorted({"||Base.url|http://base/", "||Binary.url|", "||Empty.url|",
                      "||Huge.url|http://huge/", "||Latin1.url|http://caf\u00e9/",
                      "||NoAddress.url|", "||Unix.url|http://unix/", "||Utf8.url|http://caf\u00e9/",
                      "||Windows.url|https://example.org/?q=a=b"}));
    EXPECT_EQ(progress.ended, QStringList{kDone});
}

// Each record keeps only its own name and its parent's name, so d's parent is "c" and c's is "b";
// only the parent IDs link the whole chain.
TEST_F(ExchangeTest, ADeepTreeKeepsItsTwoNamesPerFolder) {
    shortcut(QStringLiteral("A/B/C/D/Deep.url"), "http://deep/");
    shortcut(QStringLiteral("A/B/Mid.url"), "http://mid/");
    importFavorites();

    const int a = folderId({}, QStringLiteral("a"));
    const int b = folderId(QStringLiteral("a"), QStringLiteral("b"));
    const int c = folderId(QStringLiteral("b"), QStringLiteral("c"));
    EXPECT_EQ(folderRecords(),
              (QStringList{"|a|0|B", QStringLiteral("a|b|%1|B").arg(a),
                           QStringLiteral("b|c|%1|B").arg(b), QStringLiteral("c|d|%1|B").arg(c)}));
    EXPECT_EQ(bookmarks(), sorted({"a|b|Mid.url|http://mid/", "c|d|Deep.url|http://deep/"}));
}

TEST_F(ExchangeTest, AnsweringNoChangesNothing) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    // The scan runs first so the import has a folder list; then the queued answer makes the
    // question come back false.
    exchange.ScanFavorites();
    prompter.answers = {false};
    exchange.ImportFavorites();

    EXPECT_EQ(prompter.questions, QStringList{kImportQuestion});
    EXPECT_EQ(folderRecords(), QStringList());
    EXPECT_EQ(bookmarks(), QStringList());
    // Nothing begins: no progress, no tab, no records.
    EXPECT_TRUE(progress.begun.isEmpty());
    EXPECT_TRUE(tabsShown.isEmpty());
}

// The whole Favorites folder goes after the scan; the import ends with a message naming its path
// and puts the progress depth back to 0.
TEST_F(ExchangeTest, AMissingFavoritesFolderIsReported) {
    shortcut(QStringLiteral("Links/News.url"), "http://news/");
    exchange.ScanFavorites();
    ASSERT_TRUE(QDir(favorites()).removeRecursively());
    exchange.ImportFavorites();

    const QString text = QStringLiteral("The Favorites folder %1 does not exist.").arg(favorites());
    EXPECT_EQ(progress.ended, QStringList{text});
    EXPECT_EQ(progress.depth, 0);
    EXPECT_EQ(folderRecords(), QStringList()) << "no record for a folder that has gone";
    EXPECT_EQ(bookmarks(), QStringList());
    EXPECT_TRUE(tabsShown.isEmpty());
}

// Only Gone vanishes after the scan; its record and bookmark are skipped while Kept still comes
// in.
TEST_F(ExchangeTest, AFolderGoneSinceTheScanGetsNoRecord) {
    shortcut(QStringLiteral("Gone/News.url"), "http://news/");
    shortcut(QStringLiteral("Kept/Sport.url"), "http://sport/");
    exchange.ScanFavorites();
    ASSERT_TRUE(QDir(favorites(QStringLiteral("Gone"))).removeRecursively());
    exchange.ImportFavorites();

    EXPECT_EQ(folderRecords(), QStringList{"|kept|0|B"});
    EXPECT_EQ(bookmarks(), QStringList{"|kept|Sport.url|http://sport/"});
}

// Closing the URL table makes its write fail, giving one error that names Urls.cds and a "stopped"
// message instead of kDone.
TEST_F(ExchangeTest, ATableThatCannotBeWrittenEndsTheImportWithItsMessage) {
    shortcut(QStringLiteral("News.url"), "http://news/");
    exchange.ScanFavorites();
    tables.ClientDataSet2.close();
    exchange.ImportFavorites();

    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.first().contains(QStringLiteral("Urls.cds")))
        << prompter.errors.first().toStdString();
    EXPECT_EQ(progress.ended, QStringList{"Import of Favorites stopped."});
    EXPECT_EQ(progress.depth, 0) << "the cursor is restored";
    EXPECT_TRUE(tabsShown.isEmpty());
}

// Permissions do not bind the superuser: the unprivileged part runs in a child
// process as nobody then, and reports through its exit status.
int runUnprivileged(const std::function<QString()>& body) {
    // Only root forks; any other user runs the body in this process with child set to 0, so the
    // same branch serves both cases.
    const pid_t child = ::geteuid() == 0 ? ::fork() : 0;
    // A failed fork returns -1, which the caller's check reports as a failure.
    if (child < 0)
        return -1;
    if (child == 0) {
        // In a forked child the effective uid is still 0 here; in the in-process case it is not,
        // so this tells the two apart.
        const bool forked = ::geteuid() == 0;
        // The group is dropped before the user, because the process could not change its group
        // after giving up root; status 2 marks this failure.
        if (forked && (::setgid(65534) != 0 || ::setuid(65534) != 0))
            ::_exit(2);
        const QString problem = body();
        // In process, the comma expression records a gtest failure with the problem text and then
        // yields 1.
        if (!forked)
            return problem.isEmpty() ? 0 : (ADD_FAILURE() << problem.toStdString(), 1);
        // A child's gtest failures would not reach the parent, so the problem is printed and
        // turned into exit status 1. _exit skips stdio flushing, which is why stderr is flushed
        // first.
        if (!problem.isEmpty())
            std::fprintf(stderr, "%s\n", qPrintable(problem));
        std::fflush(stderr);
        ::_exit(problem.isEmpty() ? 0 : 1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // A child ended by a signal, rather than an exit, counts as -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Adds read, write and search for others so that an unprivileged process can reach the path.
void openUp(const QString& path) {
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ReadOther |
                                    QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Worked cuts: the 120-character folder name is cut to 100. The 149-character file name gives a
// description of 149 + 12 = 161 characters, cut to 150. Both the 64- and 149-character file names
// used as search words pass 50, which makes 2 cut search words.
TEST_F(ExchangeTest, LongAddressesComeInWholeAndEveryCutIsNamed) {
    QByteArray shared = "https://docs.example/document/d/";
    // Pads the shared prefix with 'k' to exactly 1,596 bytes.
    while (shared.size() < 1596)
        shared += 'k';
    const QString folder(120, QLatin1Char('f'));
    const QString wordName = QString(60, QLatin1Char('w')) + QStringLiteral(".url");
    const QString longName = QString(145, QLatin1Char('d')) + QStringLiteral(".url");
    // The long name's full path must stay under 255 characters so that the test can create the
    // file itself.
    ASSERT_LT(favorites(longName).size(), 255) << "the test's own paths must be readable";
    shortcut(folder + QStringLiteral("/A.url"), shared.constData());
    shortcut(wordName, "http://word.example/");
    shortcut(longName, "http://long.example/");
    importFavorites();

    Table& urls = tables.ClientDataSet2;
    ASSERT_TRUE(urls.locate(QStringLiteral("URL"), QString::fromLatin1(shared)))
        << "a 1,596-character address is kept whole";
    EXPECT_EQ(urls.text(QStringLiteral("Folder")), folder.left(100));
    ASSERT_TRUE(urls.locate(QStringLiteral("URL"), QStringLiteral("http://long.example/")));
    EXPECT_EQ(urls.text(QStringLiteral("Description")).size(), 150);
    EXPECT_EQ(progress.ended,
              QStringList{kDone + QStringLiteral(". Cut to fit: 1 folder name to 100 characters. "
                                                 "Cut to fit: 1 description to 150 characters. "
                                                 "Cut to fit: 2 search words to 50 characters.")});
}

TEST_F(ExchangeTest, UnreadableFilesAndLockedFoldersAreLeftOutAlone) {
    shortcut(QStringLiteral("Open/A.url"), "http://a/");
    shortcut(QStringLiteral("Open/B.url"), "http://b/");
    shortcut(QStringLiteral("Open/C.url"), "http://c/");
    shortcut(QStringLiteral("Locked/Inner/D.url"), "http://d/");
    shortcut(QStringLiteral("Root.url"), "http://root/");
    // Every folder on the way, and each file meant to be read, is opened to others so the
    // unprivileged child can reach them.
    for (const QString& path :
         {ROOTPATH, CURRENT_PATH, favorites(), favorites(QStringLiteral("Open")),
          favorites(QStringLiteral("Open/A.url")), favorites(QStringLiteral("Open/C.url")),
          favorites(QStringLiteral("Root.url"))})
        openUp(path);
    // B.url becomes write-only for its owner and is counted as unreadable; Locked can be listed
    // but not entered, so Inner and D.url are never reached and get no record.
    QFile::setPermissions(favorites(QStringLiteral("Open/B.url")), QFileDevice::WriteOwner);
    QFile::setPermissions(favorites(QStringLiteral("Locked")), QFileDevice::ReadOwner);

    const int status = runUnprivileged([&]() -> QString {
        importFavorites();
        const QStringList expected{"|open|A.url|http://a/", "|open|C.url|http://c/",
                                   "||Root.url|http://root/"};
        if (bookmarks() != expected)
            return QStringLiteral("bookmarks: ") + bookmarks().join(QStringLiteral(", "));
        if (folderRecords() != QStringList{"|open|0|B"})
            return QStringLiteral("folders: ") + folderRecords().join(QStringLiteral(", "));
        const QString text = kDone + QStringLiteral("; 1 Url files could not be read");
        if (progress.ended != QStringList{text})
            return QStringLiteral("status: ") + progress.ended.join(QStringLiteral(", "));
        return {};
    });
    // Gives the owner full rights over Locked again so that the folder can be entered and removed
    // after the test.
    QFile::setPermissions(favorites(QStringLiteral("Locked")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(status, 0) << "1: wrong result (see the output), 2: could not drop privileges";
}

} // namespace
