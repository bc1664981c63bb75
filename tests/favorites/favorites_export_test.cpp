/*
 * Tests FavoritesExchange's export of the user's bookmarks into shortcut files under the Favorites
 * folder, using the exchange fixture's tables and recorders. Each test adds folder and bookmark
 * records, runs ExportFavorites, and checks the file tree, the shortcut contents, the progress
 * texts and the hooks for the view. Together the tests cover the rules for names, repeats,
 * filters, bad names, a missing folder, a closed table and a refusal. The last test imports the
 * result into a second user's tables to check that the two directions agree.
 */
#include "exchange_fixture.h"

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Must match the exporter's question character for character, since questions are compared as
// strings.
const QString kExportQuestion = QStringLiteral(
    "Do You want to Add Your Url Bookkmarks to Windows and Internet Explorer Favorites ?");
const QString kDone = QStringLiteral("Url Files added to Favorites");

QByteArray shortcutOf(const QByteArray& url) {
    // Each written shortcut carries the address twice, once as the base address and once as the
    // URL.
    return "[Default]\r\nBASEURL=" + url + "\r\n[InternetShortcut]\r\nURL=" + url + "\r\n";
}

TEST_F(ExchangeTest, ExportWritesOneShortcutPerBookmarkByTheNameRules) {
    addFolder("", "links");
    addFolder("links", "sport", 1);
    addBookmark("", "links", QStringLiteral("News"), "http://news/");
    addBookmark("", "links", QStringLiteral("News.url"), "http://news-url/");
    addBookmark("", "links", QStringLiteral("News.URL"), "http://news-upper/");
    addBookmark("links", "sport", QStringLiteral("Sport/News"), "http://sport/?a=b");
    addBookmark("", "", QStringLiteral("Top"), "http://top/");
    exchange.ExportFavorites();

    EXPECT_EQ(prompter.questions, QStringList{kExportQuestion});
    // News becomes News.Url, News.URL keeps its own ending, News.url gets .Url added after it, and
    // Sport/News keeps only Sport, the part before the slash.
    EXPECT_EQ(tree(), (QStringList{"Top.Url", "links/", "links/News.URL", "links/News.Url",
                                   "links/News.url.Url", "links/sport/", "links/sport/Sport.Url"}));
    EXPECT_EQ(read(QStringLiteral("links/sport/Sport.Url")), shortcutOf("http://sport/?a=b"));
    EXPECT_EQ(read(QStringLiteral("links/News.URL")), shortcutOf("http://news-upper/"));
    // The step names the bookmark as stored, not the file name that was written.
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Added to Favorites - News.url")));
    EXPECT_EQ(progress.ended, QStringList{kDone});
    EXPECT_EQ(progress.depth, 0);
    EXPECT_EQ(tabsShown, QStringList{"Internet"});
    // The folder list and the Favorites view are brought up to date.
    EXPECT_EQ(favoritesShown, QStringList{favorites()});
    // The folder list is rebuilt from disk as lower-cased full paths.
    EXPECT_EQ(exchange.folderList().FIND_ARR,
              (QStringList{favorites().toLower() + QStringLiteral("/links"),
                           favorites().toLower() + QStringLiteral("/links/sport")}));
}

TEST_F(ExchangeTest, ExportingTwiceWritesNothingTheSecondTime) {
    addFolder("", "links");
    addBookmark("", "links", QStringLiteral("News"), "http://news/");
    addBookmark("", "", QStringLiteral("Top"), "http://top/");
    exchange.ExportFavorites();
    // The user's own edit of a written shortcut is kept.
    write(QStringLiteral("links/News.Url"), "edited");
    progress.steps.clear();
    exchange.ExportFavorites();

    EXPECT_EQ(tree(), (QStringList{"Top.Url", "links/", "links/News.Url"}));
    EXPECT_EQ(read(QStringLiteral("links/News.Url")), QByteArray("edited"));
    EXPECT_EQ(progress.steps, QStringList()) << "skipped files are not reported";
    EXPECT_EQ(progress.ended, (QStringList{kDone, kDone}));
}

TEST_F(ExchangeTest, FoldersDeeperThanTwoLevelsAreWrittenUnderTheirWholePath) {
    addFolder("", "a");
    addFolder("a", "b", 1);
    addFolder("b", "c", 2);
    addFolder("c", "d", 3);
    addBookmark("c", "d", QStringLiteral("Deep"), "http://deep/");
    addBookmark("b", "c", QStringLiteral("Third"), "http://third/");
    exchange.ExportFavorites();

    // Each folder is placed through its parent's name, so d under c under b under a lands four
    // levels deep, although each record names only its direct parent.
    EXPECT_EQ(tree(), (QStringList{"a/", "a/b/", "a/b/c/", "a/b/c/Third.Url", "a/b/c/d/",
                                   "a/b/c/d/Deep.Url"}));
}

TEST_F(ExchangeTest, ExportsEveryBookmarkWhateverTheTableShowsAndLeavesItAsItWas) {
    addFolder("", "links");
    addBookmark("", "links", QStringLiteral("News"), "http://news/");
    addBookmark("", "", QStringLiteral("Top"), "http://top/");
    const QString groupFilter = QStringLiteral("[LocationName] = 'Top'");
    // These filters would hide News and every folder, yet the export must still cover all records.
    tables.ClientDataSet2.setFilter(groupFilter);
    tables.ClientDataSet13.setFilter(QStringLiteral("[Folder] = 'none'"));
    exchange.ExportFavorites();

    EXPECT_EQ(tree(), (QStringList{"Top.Url", "links/", "links/News.Url"}));
    EXPECT_EQ(tables.ClientDataSet2.filter(), groupFilter);
    EXPECT_EQ(tables.ClientDataSet13.filter(), QString()) << "cleared, as the walk needs";
}

TEST_F(ExchangeTest, NamesThatCannotBeFilesAreReportedAndTheRestWritten) {
    // A folder named .. would put files beside the Favorites folder, so it is refused together
    // with its bookmark.
    addFolder("", "..");
    addFolder("", "ok");
    addBookmark("", "..", QStringLiteral("Escaped"), "http://escaped/");
    addBookmark("", "ok", QString(), "http://no-name/");
    addBookmark("", "ok", QStringLiteral(".hidden"), "http://hidden/");
    // Longer in bytes than a file name may be.
    addBookmark("", "ok", QString(200, QChar(0xe9)), "http://long/");
    addBookmark("", "ok", QStringLiteral("Fine"), "http://fine/");
    // The program folder's listing is taken before the export and compared after it, to catch
    // anything written outside through "..".
    const QStringList outside = QDir(ROOTPATH).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    exchange.ExportFavorites();

    EXPECT_EQ(tree(), (QStringList{"ok/", "ok/Fine.Url"}));
    EXPECT_EQ(QDir(ROOTPATH).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), outside)
        << "nothing is written beside the Favorites folder";
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Did Not Add to Favorites - ..")));
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Did Not Add to Favorites - .hidden")));
    EXPECT_TRUE(progress.steps.contains(QStringLiteral("Did Not Add to Favorites - ")));
    // Four fail: the bookmark under "..", the empty name, .hidden and the 200 é, which take 400
    // bytes in UTF-8.
    EXPECT_EQ(progress.ended, QStringList{kDone + QStringLiteral("; 4 could not be written")});
}

TEST_F(ExchangeTest, AFolderThatCannotBeMadeIsReported) {
    addFolder("", "taken");
    addFolder("", "free");
    addBookmark("", "taken", QStringLiteral("News"), "http://news/");
    addBookmark("", "free", QStringLiteral("Sport"), "http://sport/");
    // A plain file named taken stands where that folder must go, so only News fails and Sport is
    // still written.
    write(QStringLiteral("taken"), "a file where the folder would go");
    exchange.ExportFavorites();

    EXPECT_EQ(tree(), (QStringList{"free/", "free/Sport.Url", "taken"}));
    EXPECT_EQ(progress.ended, QStringList{kDone + QStringLiteral("; 1 could not be written")});
}

TEST_F(ExchangeTest, ExportToAMissingFavoritesFolderWritesNothing) {
    addBookmark("", "", QStringLiteral("Top"), "http://top/");
    ASSERT_TRUE(QDir(favorites()).removeRecursively());
    exchange.ExportFavorites();

    // The missing Favorites folder is not made again, and the view is not switched.
    EXPECT_FALSE(QFileInfo::exists(favorites()));
    EXPECT_EQ(
        progress.ended,
        QStringList{QStringLiteral("The Favorites folder %1 does not exist.").arg(favorites())});
    EXPECT_TRUE(tabsShown.isEmpty());
}

TEST_F(ExchangeTest, AClosedTableEndsTheExportWithItsMessage) {
    addFolder("", "links");
    // With the table closed, the export stops before writing any file; its one error names the
    // table's file, and the progress it began is still ended.
    tables.ClientDataSet2.close();
    exchange.ExportFavorites();

    ASSERT_EQ(prompter.errors.size(), 1);
    EXPECT_TRUE(prompter.errors.first().contains(QStringLiteral("Urls.cds")))
        << prompter.errors.first().toStdString();
    EXPECT_EQ(tree(), QStringList());
    EXPECT_EQ(progress.depth, 0);
    EXPECT_TRUE(tabsShown.isEmpty());
}

TEST_F(ExchangeTest, AnsweringNoWritesNothing) {
    addBookmark("", "", QStringLiteral("Top"), "http://top/");
    // A No answer stops the export before any progress begins.
    prompter.answers = {false};
    exchange.ExportFavorites();

    EXPECT_EQ(tree(), QStringList());
    EXPECT_TRUE(progress.begun.isEmpty());
}

// What a user keeps comes back from the Favorites folder into a new user's
// tables: the same folders, addresses and names (a name gets the ".Url" the
// file was given when it had no extension of that kind).
TEST_F(ExchangeTest, ExportThenImportIntoANewUserGivesTheSameFoldersAndBookmarks) {
    // Covers several levels of parents, an empty folder, names with and without their own ending,
    // a query string with several "=", and non-ASCII text, all carried both ways.
    addFolder("", "links");
    addFolder("links", "sport", 1);
    addFolder("sport", "golf", 2);
    addFolder("", "empty");
    addBookmark("", "", QStringLiteral("Top.URL"), "http://top/");
    addBookmark("", "links", QStringLiteral("News.Url"), "http://news/?a=b=c");
    addBookmark("", "links", QStringLiteral("Caf\u00e9"), "http://caf\u00e9.example/");
    addBookmark("links", "sport", QStringLiteral("Tennis.URL"), "http://tennis/");
    addBookmark("sport", "golf", QStringLiteral("Open.URL"), "http://golf/");
    exchange.ExportFavorites();

    const QString otherUser = ROOTPATH + QStringLiteral("/Other");
    ASSERT_TRUE(QDir().mkpath(otherUser));
    // CURRENT_PATH is changed before the second openers are built, so the new user's tables live
    // in Other, while both users share the Favorites folder.
    CURRENT_PATH = otherUser;
    MainWindowState otherState;
    otherState.STARTPATH = state.STARTPATH;
    Tables otherTables(otherState.records);
    TableOpeners otherOpeners(otherTables, otherState.records,
                              TableOpeners::Paths{ROOTPATH, CURRENT_PATH, otherState.FILE_DELIM},
                              WKRECID);
    otherOpeners.OpenDataFile2();
    otherOpeners.OpenDataFile13();
    FavoritesExchange other(otherTables, otherState, prompter, progress);
    other.ScanFavorites();
    other.ImportFavorites();

    // Only parent and folder are compared, because parent numbers may differ between the two
    // tables.
    QStringList pairs;
    for (const QString& row : folderRecords(otherTables.ClientDataSet13))
        pairs.append(row.section(QLatin1Char('|'), 0, 1));
    EXPECT_EQ(sorted(pairs), sorted({"|empty", "|links", "links|sport", "sport|golf"}));
    EXPECT_EQ(bookmarks(otherTables.ClientDataSet2),
              sorted({"||Top.URL|http://top/", "|links|Caf\u00e9.Url|http://caf\u00e9.example/",
                      "|links|News.Url|http://news/?a=b=c", "links|sport|Tennis.URL|http://tennis/",
                      "sport|golf|Open.URL|http://golf/"}));
}

} // namespace
