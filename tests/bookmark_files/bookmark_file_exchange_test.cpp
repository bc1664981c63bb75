/*
 * Imports browser bookmark files into a user's tables, exports them back, and checks both
 * directions against temporary table files. The fixture's hooks count how often the folder table
 * is reopened and how often the folder lists are reloaded. The import and locate helpers drive
 * BookmarkFileExchange and read the bookmark table's current record. Failure cases check that the
 * tables, in memory and on disk, are left exactly as they were: unreadable files, a table file
 * made immutable, or a file over the size limit. Other cases cover cut texts, tags split over two
 * search-word fields, duplicate imports and a full export-then-import round trip.
 */
#include "bookmark_files/bookmark_file_exchange.h"
#include "bookmark_samples.h"
#include "exchange_fixture.h"

#include "store/date_key.h"

#include <QCryptographicHash>
#include <QDir>
#include <QMap>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// A user's tables in a temporary program folder, and the bookmark file exchange on them.
class BookmarkFileTest : public ExchangeTest {
protected:
    // The hooks wrap the real folder-table opener, so each test can check that an import reopens
    // that table once and reloads the folder lists once.
    BookmarkFileTest() {
        state.ROOTPATH = ROOTPATH;
        files.hooks.OpenDataFile13 = [this] {
            openers.OpenDataFile13();
            ++folderTableOpened;
        };
        files.hooks.LoadFavFolders = [this] { ++folderListsLoaded; };
    }

    QString file(const QString& name, const QByteArray& content) {
        return writeFile(dir, name, content);
    }
    // Each call rewrites the same file name, so the outcome text names "bookmarks.html".
    BookmarkFileExchange::Outcome import(const QByteArray& content) {
        return files.importFile(file(QStringLiteral("bookmarks.html"), content));
    }
    QByteArray fileBytes(const QString& path) const {
        QFile in(path);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray();
    }
    // Moves the bookmark table's current record. text() and field() then read from that record.
    bool locate(const char* url) {
        return tables.ClientDataSet2.locate(QStringLiteral("URL"), QString::fromUtf8(url));
    }
    QString text(const char* field) { return tables.ClientDataSet2.text(QLatin1StringView(field)); }

    // Built from the base fixture's tables, state and progress, which exist before this member is
    // initialised.
    BookmarkFileExchange files{tables, state, progress};
};

TEST_F(BookmarkFileTest, AFirefoxFileBecomesFolderAndBookmarkRecords) {
    const BookmarkFileExchange::Outcome outcome = import(firefoxFile());
    ASSERT_TRUE(outcome.done) << outcome.text.toStdString();

    // Folder ids are looked up by parent and name, because the records store the parent's id,
    // which is 0 at the top level.
    const int toolbar = folderId(QString(), QStringLiteral("Bookmarks Toolbar"));
    const int linux = folderId(QStringLiteral("Bookmarks Toolbar"), QStringLiteral("Linux"));
    EXPECT_EQ(folderRecords(),
              (QStringList{"|Bookmarks Toolbar|0|B",
                           QStringLiteral("Bookmarks Toolbar|Linux|%1|B").arg(toolbar),
                           QStringLiteral("Linux|Distributions|%1|B").arg(linux)}));
    EXPECT_EQ(bookmarks(),
              sorted({"||Start & more|https://start.example/",
                      "|Bookmarks Toolbar|Mail|https://mail.example/",
                      QString::fromUtf8("Linux|Distributions|Debian \u2013 the universal "
                                        "OS|https://debian.example/")}));
    EXPECT_EQ(savedBookmarks(), bookmarks()) << "the bookmark table is written";
    EXPECT_EQ(savedFolders(), folderRecords()) << "the folder table is written";

    ASSERT_TRUE(locate("https://start.example/"));
    // A description keeps angle-bracket text as plain text.
    EXPECT_EQ(text("Description"), QStringLiteral("The first page <each> day"));
    EXPECT_EQ(text("Search1"), QStringLiteral("news,daily"));
    // Group and priority come from the current settings, not from the file.
    EXPECT_EQ(text("Group"), state.records.SETCURGROUP);
    EXPECT_EQ(text("Priority"), state.records.SETCURPRIORITY);
    EXPECT_EQ(text("DateCreated"), FlopDate(QDateTime::fromSecsSinceEpoch(1700000000)));
    EXPECT_EQ(tables.ClientDataSet2.field(QStringLiteral("LastUpdated")).toDateTime(),
              QDateTime::fromSecsSinceEpoch(1700000100));
    EXPECT_EQ(tables.ClientDataSet2.field(QStringLiteral("FolderID")).toInt(), 0);
    // The icon is a picture file in Images, named by its content.
    const QString icon = text("URLIconLoct");
    EXPECT_TRUE(icon.startsWith(ROOTPATH + QStringLiteral("/Images/"))) << icon.toStdString();
    // The stored picture is byte for byte the PNG that the file's data address carried.
    EXPECT_EQ(fileBytes(icon), kPixelPng);

    ASSERT_TRUE(locate("https://mail.example/"));
    EXPECT_EQ(text("URLIconLoct"), QString()) << "a data address that is no picture gives no icon";
    // One picture file in all: Mail's icon added nothing.
    EXPECT_EQ(QDir(ROOTPATH + QStringLiteral("/Images")).entryList(QDir::Files).size(), 1);
    ASSERT_TRUE(locate("https://debian.example/"));
    EXPECT_EQ(tables.ClientDataSet2.field(QStringLiteral("FolderID")).toInt(),
              folderId(QStringLiteral("Linux"), QStringLiteral("Distributions")));

    // Three bookmarks came in. The web-feed link and the javascript: and place: links are counted
    // only as left out.
    EXPECT_EQ(outcome.counts.folders, 3);
    EXPECT_EQ(outcome.counts.added, 3);
    EXPECT_EQ(outcome.counts.alreadyStored, 0);
    EXPECT_EQ(outcome.text,
              QStringLiteral("Imported from bookmarks.html: 3 bookmarks added, 0 already stored, "
                             "3 folders made.\n"
                             "Left out: 1 link to a web feed.\n"
                             "Left out: 1 link with a javascript: address (only http, https, ftp, "
                             "file and mailto addresses are taken in).\n"
                             "Left out: 1 link with a place: address (only http, https, ftp, file "
                             "and mailto addresses are taken in)."));
    // Reopened and reloaded once per import, not once per folder or bookmark.
    EXPECT_EQ(folderTableOpened, 1);
    EXPECT_EQ(folderListsLoaded, 1);
    // Every progress scope opened by the import has been closed again.
    EXPECT_EQ(progress.depth, 0);
    EXPECT_FALSE(state.records.SKIP_FLG);
}

TEST_F(BookmarkFileTest, AFileMissingItsLastListEndsIsImportedAndTheClosingTextSaysSo) {
    // Drops the last "</DL>" and everything after it, leaving one list unclosed at the end of the
    // file.
    const QByteArray file = firefoxFile().left(firefoxFile().lastIndexOf("</DL>"));
    const BookmarkFileExchange::Outcome outcome = import(file);
    ASSERT_TRUE(outcome.done) << outcome.text.toStdString();
    EXPECT_EQ(outcome.counts.added, 3);
    EXPECT_EQ(outcome.counts.folders, 3);
    EXPECT_TRUE(outcome.text.contains(QStringLiteral(
        "\nThe file ended with 1 bookmark list still open: the end of the file closed it.")))
        << outcome.text.toStdString();

    // With the closing tag in place, the remark does not appear.
    const BookmarkFileExchange::Outcome whole = import(firefoxFile());
    EXPECT_FALSE(whole.text.contains(QStringLiteral("still open"))) << whole.text.toStdString();
}

TEST_F(BookmarkFileTest, AChromiumFileKeepsItsTreeAndDates) {
    ASSERT_TRUE(import(chromiumFile()).done);
    const int bar = folderId(QString(), QStringLiteral("Bookmarks bar"));
    EXPECT_EQ(folderRecords(),
              (QStringList{"|Bookmarks bar|0|B", QStringLiteral("Bookmarks bar|Work|%1|B").arg(bar),
                           "|Other bookmarks|0|B"}));
    EXPECT_EQ(bookmarks(), sorted({"|Bookmarks bar|Example|https://www.example.org/",
                                   "Bookmarks bar|Work|Wiki|https://wiki.example.org/",
                                   "Bookmarks bar|Work|Files|ftp://files.example.org/pub/",
                                   "|Other bookmarks|Write|mailto:someone@example.org"}));
    ASSERT_TRUE(locate("https://wiki.example.org/"));
    // Dates come from the file's creation attribute through FlopDate, the text form the table
    // stores.
    EXPECT_EQ(text("DateCreated"), FlopDate(QDateTime::fromSecsSinceEpoch(1700000003)));
    EXPECT_EQ(text("Search1"), QString());
    EXPECT_EQ(text("Description"), QString());
    EXPECT_EQ(tables.ClientDataSet2.field(QStringLiteral("LastUpdated")).toDateTime(),
              state.records.now())
        << "without LAST_MODIFIED the import is the last change";
}

TEST_F(BookmarkFileTest, TheSameFileTwiceAddsNothingTheSecondTime) {
    // A bookmark already stored under the same address and folder. The first import must keep it
    // under its own title.
    addFolder("", "Bookmarks bar");
    addBookmark("", "Bookmarks bar", QStringLiteral("Kept as it was"), "https://www.example.org/");
    ASSERT_TRUE(import(chromiumFile()).done);
    const QStringList folders = folderRecords();
    const QStringList urls = bookmarks();
    // Four = three added plus the one already there.
    EXPECT_EQ(urls.size(), 4) << "the address already in its folder is not added";

    const BookmarkFileExchange::Outcome again = import(chromiumFile());
    ASSERT_TRUE(again.done);
    EXPECT_EQ(again.counts.added, 0);
    EXPECT_EQ(again.counts.folders, 0);
    // All four are found by address and folder, so neither bookmarks nor folders are repeated.
    EXPECT_EQ(again.counts.alreadyStored, 4);
    EXPECT_EQ(folderRecords(), folders);
    EXPECT_EQ(bookmarks(), urls);
    EXPECT_TRUE(
        again.text.contains(QStringLiteral("0 bookmarks added, 4 already stored, 0 folders made")))
        << again.text.toStdString();
}

TEST_F(BookmarkFileTest, ExportThenImportGivesBackEveryFolderAndBookmark) {
    ASSERT_TRUE(import(firefoxFile()).done);
    ASSERT_TRUE(import(chromiumFile()).done);
    // Records made by hand: a folder whose name repeats deeper down, and a
    // bookmark filed by its names alone.
    addFolder("Linux", "Work",
              folderId(QStringLiteral("Bookmarks Toolbar"), QStringLiteral("Linux")));
    addBookmark("Linux", "Work", QStringLiteral("By hand"), "http://hand.example/");
    ASSERT_TRUE(tables.ClientDataSet2.locate(QStringLiteral("URL"),
                                             QStringLiteral("http://hand.example/")));
    tables.ClientDataSet2.edit();
    tables.ClientDataSet2.setField(QStringLiteral("Search1"), QStringLiteral("one,two"));
    tables.ClientDataSet2.setField(QStringLiteral("Search2"), QStringLiteral("three"));
    // A creation date typed as text, in the stored form, must survive the round trip.
    tables.ClientDataSet2.setField(QStringLiteral("DateCreated"), QStringLiteral("20231114221320"));
    tables.ClientDataSet2.post();

    const QString exported = dir.filePath(QStringLiteral("out.html"));
    const BookmarkFileExchange::Outcome outcome = files.exportFile(exported);
    ASSERT_TRUE(outcome.done) << outcome.text.toStdString();
    // 3 + 4 bookmarks from the two files plus the one by hand. The folders come to 3 + 3 + 1 = 7
    // in the same way.
    EXPECT_EQ(outcome.bookmarksWritten, 8);
    EXPECT_EQ(outcome.foldersWritten, 7);
    EXPECT_EQ(outcome.text,
              QStringLiteral("Exported 8 bookmarks in 7 folders to %1.").arg(exported));

    // Into another user's empty tables.
    const QStringList folders = folderRecords();
    const QStringList urls = bookmarks();
    QStringList fields;
    // Sorted rows of the fields that must survive. The two search fields are joined, because a
    // re-import may split the words between them differently.
    const auto collect = [](const Table& table) {
        QStringList rows;
        table.forEachRecord([&](const Table::RecordView& r) {
            QStringList row;
            for (const char* name : {"LocationName", "URL", "Description", "DateCreated"})
                row.append(r.text(table.fieldIndex(QLatin1StringView(name))));
            // The search words, however the two fields share them.
            QStringList words{r.text(table.fieldIndex(QStringLiteral("Search1"))),
                              r.text(table.fieldIndex(QStringLiteral("Search2")))};
            words.removeAll(QString());
            row.append(words.join(QLatin1Char(',')));
            rows.append(row.join(QLatin1Char('|')));
        });
        std::sort(rows.begin(), rows.end());
        return rows;
    };
    fields = collect(tables.ClientDataSet2);
    // Closing writes the tables out. The tables then reopen empty in a fresh user folder.
    for (Table* table : {&tables.ClientDataSet2, &tables.ClientDataSet13})
        table->close();
    CURRENT_PATH = ROOTPATH + QStringLiteral("/Other");
    ASSERT_TRUE(QDir().mkpath(CURRENT_PATH));
    openers.OpenDataFile2();
    openers.OpenDataFile13();
    const BookmarkFileExchange::Outcome back = files.importFile(exported);
    ASSERT_TRUE(back.done) << back.text.toStdString();
    // Nothing that was exported is left out on the way back in.
    EXPECT_EQ(back.counts.leftOut, (QMap<QString, int>{}));

    EXPECT_EQ(sorted(folderRecords()).size(), folders.size());
    EXPECT_EQ(bookmarks(), urls);
    EXPECT_EQ(collect(tables.ClientDataSet2), fields);
    // The folder deeper than two levels sits below its own parents again.
    ASSERT_TRUE(tables.ClientDataSet2.locate(QStringLiteral("URL"),
                                             QStringLiteral("http://hand.example/")));
    const int work = tables.ClientDataSet2.field(QStringLiteral("FolderID")).toInt();
    // The hand-made bookmark's folder must hang under Linux again, not under the other "Work" or
    // at the top level.
    ASSERT_TRUE(tables.ClientDataSet13.locate(QStringLiteral("ID"), work));
    EXPECT_EQ(tables.ClientDataSet13.field(QStringLiteral("PrntFolderID")).toInt(),
              folderId(QStringLiteral("Bookmarks Toolbar"), QStringLiteral("Linux")));
}

// An export keeps what the tables know of each link and folder: the order
// they were made in, the icon, the toolbar folder and the dates a file gave.
TEST_F(BookmarkFileTest, ExportKeepsOrderIconsToolbarAndDatesAndLeavesMarkupOutOfTags) {
    ASSERT_TRUE(import(firefoxFile()).done);
    // A bookmark with no ADD_DATE, to show that the import moment is not stored as its creation
    // date.
    ASSERT_TRUE(import("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                       "<DT><A HREF=\"https://undated.example/\">Undated</A>\n</DL><p>\n")
                    .done);
    ASSERT_TRUE(locate("https://undated.example/"));
    EXPECT_EQ(text("DateCreated"), QString()) << "the import moment is no creation date";
    // Made by hand after the import, in an order no sort gives.
    addBookmark("", "", QStringLiteral("Zulu"), "http://zulu.example/");
    addBookmark("", "", QStringLiteral("Alpha"), "http://alpha.example/");
    addFolder("", "Zeta");
    addFolder("", "Beta");
    ASSERT_TRUE(locate("http://alpha.example/"));
    tables.ClientDataSet2.edit();
    // Page keywords as a page capture stores them, the markup after them included.
    tables.ClientDataSet2.setField(QStringLiteral("Search1"),
                                   QStringLiteral("red,green,blue\"><link rel=\"stylesheet\" "
                                                  "href=\"/site"));
    tables.ClientDataSet2.setField(QStringLiteral("Search2"),
                                   QStringLiteral(".css\"><script src=\"/a.js\"></script>"));
    tables.ClientDataSet2.post();

    // Sorted as the tile lists leave the tables.
    tables.ClientDataSet2.setSortKey(QStringLiteral("URL"));
    tables.ClientDataSet13.setSortKey(QStringLiteral("ParentFldr;Folder"));
    const QString exported = dir.filePath(QStringLiteral("out.html"));
    ASSERT_TRUE(files.exportFile(exported).done);
    const BookmarkFileReading reading = readBookmarkHtml(fileBytes(exported));
    ASSERT_EQ(reading.error, QString());
    QStringList titles, folderNames;
    for (const HtmlBookmark& bookmark : reading.tree.bookmarks)
        titles.append(bookmark.title);
    for (const HtmlFolder& folder : reading.tree.folders)
        folderNames.append(folder.name + (folder.toolbar ? QStringLiteral(" (toolbar)") : ""));
    // Top-level bookmarks come in creation order, with "Zulu" before "Alpha", ahead of those in
    // folders.
    EXPECT_EQ(titles, (QStringList{"Start & more", "Undated", "Zulu", "Alpha", "Mail",
                                   QString::fromUtf8("Debian \u2013 the universal OS")}));
    EXPECT_EQ(folderNames, (QStringList{"Bookmarks Toolbar (toolbar)", "Linux", "Distributions",
                                        "Zeta", "Beta"}));

    ASSERT_EQ(reading.tree.bookmarks.size(), 6);
    const HtmlBookmark& start = reading.tree.bookmarks[0];
    // The stored picture goes out again as a PNG data address.
    EXPECT_EQ(start.icon, "data:image/png;base64," + kPixelPng.toBase64());
    EXPECT_EQ(start.added, QDateTime::fromSecsSinceEpoch(1700000000));
    EXPECT_TRUE(reading.tree.bookmarks[4].icon.isEmpty()) << "Mail has no picture";
    EXPECT_FALSE(reading.tree.bookmarks[1].added.isValid()) << "Undated came without a date";
    // The word whose text runs into markup is dropped, and so is everything in Search2, leaving
    // only the clean tags.
    EXPECT_EQ(reading.tree.bookmarks[3].tags, (QStringList{"red", "green"}));
    EXPECT_EQ(reading.tree.bookmarks[0].tags, (QStringList{"news", "daily"}));
}

TEST_F(BookmarkFileTest, AFileThatCannotBeReadChangesNothing) {
    addFolder("", "Mine");
    addBookmark("", "Mine", QStringLiteral("Mine"), "http://mine.example/");
    const QStringList folders = folderRecords();
    const QStringList urls = bookmarks();
    // Cut just before an attribute, so the file ends inside an open tag.
    const QByteArray cut = firefoxFile().left(firefoxFile().indexOf("TAGS=\"os\""));

    struct Case {
        QString path;
        const char* because;
    };
    // One case each: a broken file, a page that is not a bookmark file, a missing path and a
    // folder.
    const QList<Case> cases{
        {file(QStringLiteral("cut.html"), cut), "ends inside a tag or a comment"},
        {file(QStringLiteral("page.html"), "<html><body>Hello</body></html>"),
         "not a bookmark file"},
        {dir.filePath(QStringLiteral("missing.html")), "there is no such file"},
        {dir.path(), "it is not a file"},
    };
    for (const Case& each : cases) {
        const BookmarkFileExchange::Outcome outcome = files.importFile(each.path);
        EXPECT_FALSE(outcome.done);
        EXPECT_TRUE(outcome.text.startsWith(
            QStringLiteral("Nothing was imported from %1: ").arg(each.path)))
            << outcome.text.toStdString();
        EXPECT_TRUE(outcome.text.contains(QLatin1StringView(each.because)))
            << outcome.text.toStdString();
    }
    // Tables in memory and the saved bookmark file are unchanged, and nothing is marked modified.
    EXPECT_EQ(folderRecords(), folders);
    EXPECT_EQ(bookmarks(), urls);
    EXPECT_EQ(savedBookmarks(), urls);
    EXPECT_FALSE(tables.ClientDataSet2.isModified());
    EXPECT_FALSE(tables.ClientDataSet13.isModified());
    EXPECT_EQ(progress.depth, 0);
}

// Marks a file so that nothing may replace or remove it, whoever runs the
// test; false when the file system (or the user) cannot.
bool setImmutable(const QString& path, bool immutable) {
    // A read-only descriptor is enough for the flag ioctls. Setting FS_IMMUTABLE_FL needs
    // privilege on Linux, so an ordinary user gets false.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    // The flags are read first, so only the immutable bit changes. The second ioctl runs only if
    // the first one succeeded.
    bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    flags = immutable ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
    done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    ::close(fd);
    return done;
}

// Every file of a folder, byte for byte.
QMap<QString, QByteArray> filesIn(const QString& folder) {
    QMap<QString, QByteArray> files;
    // Hidden files are included, so a temporary file left beside the tables would show up in the
    // comparison.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile file(QDir(folder).filePath(name));
        if (file.open(QIODevice::ReadOnly))
            files.insert(name, file.readAll());
    }
    return files;
}

// An import one of whose tables cannot be written (a full disk) leaves every
// table as it was, in memory and in its file, and nothing of it is written
// when the tables close afterwards: no folders without their bookmarks, no
// bookmarks in folders the folder table lacks.
TEST_F(BookmarkFileTest, AnImportThatCannotBeWrittenLeavesEveryTableAsItWas) {
    addFolder("", "Mine");
    addBookmark("", "Mine", QStringLiteral("Mine"), "http://mine.example/");
    // Each table file is blocked in turn, so a failure on either one is covered.
    for (const char* blocked : {"Urls.cds", "FavFolders.cds"}) {
        SCOPED_TRACE(blocked);
        const QString path = CURRENT_PATH + QLatin1Char('/') + QLatin1String(blocked);
        const QMap<QString, QByteArray> before = filesIn(CURRENT_PATH);
        const QStringList folders = folderRecords();
        const QStringList urls = bookmarks();
        // GTEST_SKIP ends the whole test, so the second file is not tried either.
        if (!setImmutable(path, true))
            GTEST_SKIP() << "the file system cannot keep a file from being replaced";

        const BookmarkFileExchange::Outcome outcome = import(firefoxFile());
        // The flag is cleared before any check, so a failing expectation cannot leave an
        // undeletable file in the temporary folder.
        setImmutable(path, false);
        EXPECT_FALSE(outcome.done);
        // The message names the file that could not be written.
        EXPECT_TRUE(outcome.text.contains(path)) << outcome.text.toStdString();
        EXPECT_TRUE(outcome.text.contains(QStringLiteral("every table is as it was")))
            << outcome.text.toStdString();
        EXPECT_EQ(folderRecords(), folders);
        EXPECT_EQ(bookmarks(), urls);
        EXPECT_FALSE(tables.ClientDataSet2.isModified());
        EXPECT_FALSE(tables.ClientDataSet13.isModified());
        EXPECT_EQ(progress.depth, 0);

        // Closing writes whatever the tables still hold. The folder must then match the snapshot
        // byte for byte. Reopening prepares the next round.
        tables.ClientDataSet2.close();
        tables.ClientDataSet13.close();
        EXPECT_EQ(filesIn(CURRENT_PATH), before);
        openers.OpenDataFile2();
        openers.OpenDataFile13();
    }
}

TEST_F(BookmarkFileTest, AFileLargerThanTheLimitIsRefusedUnread) {
    // The limit is in bytes: 1 MiB here.
    files.maxFileSize = 1024 * 1024;
    QByteArray big = chromiumFile();
    // A 2 MiB comment before the title. The contents are unchanged, but the file passes the limit.
    big.insert(big.indexOf("<TITLE>"), "<!--" + QByteArray(2 * 1024 * 1024, 'x') + "-->");
    const BookmarkFileExchange::Outcome outcome = import(big);
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.text.contains(QStringLiteral("it holds 2 MB, more than the 1 MB")))
        << outcome.text.toStdString();
    EXPECT_TRUE(bookmarks().isEmpty());

    // At 4 MiB the same file is read, the comment is ignored, and all four bookmarks come in.
    files.maxFileSize = 4 * 1024 * 1024;
    EXPECT_TRUE(import(big).done) << "below the limit it is read";
    EXPECT_EQ(bookmarks().size(), 4);
}

TEST_F(BookmarkFileTest, LongTextsComeInWholeOrTheirCutsAreNamed) {
    // Padded to 1,596 characters to show that a long address is kept whole. tooLong is 20 + 4,096
    // = 4,116 characters and is left out.
    QByteArray shared = "https://docs.example/document/d/";
    while (shared.size() < 1596)
        shared += 'k';
    const QByteArray tooLong = "http://long.example/" + QByteArray(4096, 'a');
    const QByteArray file =
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
        "<DT><H3>" +
        QByteArray(300, 'F') +
        "</H3>\n<DL><p>\n"
        "<DT><A HREF=\"" +
        shared +
        "\">Shared</A>\n"
        "<DT><A HREF=\"" +
        tooLong +
        "\">Too long</A>\n"
        "<DT><A HREF=\"http://title.example/\">" +
        QByteArray(100000, 'x') + "</A>\n<DD>" + QByteArray(200, 'd') +
        "\n"
        "<DT><H3></H3>\n<DL><p>\n<DT><A HREF=\"http://nameless.example/\"></A>\n</DL><p>\n"
        "</DL><p>\n</DL>\n";
    const BookmarkFileExchange::Outcome outcome = import(file);
    ASSERT_TRUE(outcome.done);
    EXPECT_EQ(outcome.counts.leftOut,
              (QMap<QString, int>{{"with an address longer than 4096 characters", 1}}));
    ASSERT_TRUE(locate(shared.constData())) << "a 1,596-character address is kept whole";
    EXPECT_FALSE(locate(tooLong.constData()));
    ASSERT_TRUE(locate("http://title.example/"));
    // Cut to 200 of 100,000 characters. The description goes from 200 to 150, and the folder name
    // from 300 to 100.
    EXPECT_EQ(text("LocationName"), QString(200, QLatin1Char('x')));
    EXPECT_EQ(text("Description"), QString(150, QLatin1Char('d')));
    EXPECT_EQ(text("Folder"), QString(100, QLatin1Char('F')));
    ASSERT_TRUE(locate("http://nameless.example/"));
    // An empty title takes the address. An empty folder name becomes "Untitled Folder".
    EXPECT_EQ(text("LocationName"), QStringLiteral("http://nameless.example/"));
    EXPECT_EQ(text("Folder"), QStringLiteral("Untitled Folder"));
    EXPECT_EQ(outcome.text,
              QStringLiteral("Imported from bookmarks.html: 3 bookmarks added, 0 "
                             "already stored, 2 folders made.\n"
                             "Left out: 1 link with an address longer than 4096 characters.\n"
                             "Cut to fit: 1 folder name to 100 characters.\n"
                             "Cut to fit: 1 title to 200 characters.\n"
                             "Cut to fit: 1 description to 150 characters."));

    // Nothing new comes in a second time, so nothing new is cut.
    const BookmarkFileExchange::Outcome again = import(file);
    // The left-out line repeats because the file is read again. The cut lines do not, because only
    // newly stored texts are counted.
    EXPECT_EQ(again.text,
              QStringLiteral("Imported from bookmarks.html: 0 bookmarks added, 3 "
                             "already stored, 0 folders made.\n"
                             "Left out: 1 link with an address longer than 4096 characters."));
}

TEST_F(BookmarkFileTest, TagsAreSplitBetweenTheSearchWordsOnlyBetweenTags) {
    // Each search field holds 50 characters. For example, a44 + "," + "linuxtools" is 55, so
    // "linuxtools" moves whole into Search2. b45 + ",web" is 49, so "web" fits after b45. The wide
    // case is 48 + 2 = 50 characters, though it is 52 UTF-16 units. g51 fits neither field.
    const QString a44(44, QLatin1Char('a')), b45(45, QLatin1Char('b')), c48(48, QLatin1Char('c')),
        d30(30, QLatin1Char('d')), e30(30, QLatin1Char('e')), f30(30, QLatin1Char('f')),
        g51(51, QLatin1Char('g'));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");
    const struct {
        const char* url;
        QStringList tags;
        QString search1;
        QString search2;
    } cases[] = {
        {"https://short.example/", {"news", "daily"}, "news,daily", ""},
        // A tag that would straddle the end of the first field goes whole into the second.
        {"https://boundary.example/", {a44, "linuxtools"}, a44, "linuxtools"},
        // A later, shorter tag still takes the room left in the first field.
        {"https://first-fit.example/", {b45, c48, "web"}, b45 + ",web", c48},
        // Tags past the room of both fields are left out; so is one longer than either.
        {"https://full.example/", {d30, e30, f30, g51}, d30, e30},
        {"https://again.example/", {f30, d30, e30}, f30, d30},
        // Field sizes count characters, not halves of one.
        {"https://wide.example/",
         {QString(48, QLatin1Char('w')) + smiley + smiley, "x"},
         QString(48, QLatin1Char('w')) + smiley + smiley,
         "x"},
    };
    QByteArray file = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (const auto& c : cases)
        file += "<DT><A HREF=\"" + QByteArray(c.url) + "\" TAGS=\"" +
                c.tags.join(QLatin1Char(',')).toUtf8() + "\">" + QByteArray(c.url) + "</A>\n";
    file += "</DL>\n";
    const BookmarkFileExchange::Outcome outcome = import(file);
    ASSERT_TRUE(outcome.done) << outcome.text.toStdString();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        ASSERT_TRUE(locate(c.url));
        EXPECT_EQ(text("Search1"), c.search1);
        EXPECT_EQ(text("Search2"), c.search2);
    }
    // The order is that of leaving out: f30 and g51 from "full", then e30 from "again". Repeats
    // are listed once.
    EXPECT_EQ(outcome.counts.tagsLeftOut, (QStringList{f30, g51, e30})) << "each named once";
    EXPECT_TRUE(outcome.text.endsWith(
        QStringLiteral("\nTags left out, no room in the search words: %1, %2, %3.")
            .arg(f30, g51, e30)))
        << outcome.text.toStdString();

    // Whole tags come back out as the tags they were.
    const BookmarkTree tree = files.bookmarkTree();
    const auto boundary =
        std::find_if(tree.bookmarks.cbegin(), tree.bookmarks.cend(), [](const HtmlBookmark& b) {
            return b.url == QLatin1String("https://boundary.example/");
        });
    ASSERT_NE(boundary, tree.bookmarks.cend());
    EXPECT_EQ(boundary->tags, (QStringList{a44, QStringLiteral("linuxtools")}));
}

} // namespace
