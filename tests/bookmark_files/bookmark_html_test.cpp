/*
 * Tests the bookmark HTML reader and writer and the address filter. readBookmarkHtml turns bytes
 * into a BookmarkFileReading: a tree of flat folder and bookmark lists joined by index (parent and
 * folder, -1 for the top), a leftOut count per reason a link was skipped, how many lists the end
 * of the file closed, and an error text that, when set, comes with an empty result.
 * writeBookmarkHtml writes a tree to a QIODevice. Several tests read its output back to check that
 * every field survives. isOpenableAddress decides which schemes are kept.
 */
#include "bookmark_files/bookmark_html.h"
#include "bookmark_samples.h"
#include "qt_printers.h"

#include <QBuffer>

#include <gtest/gtest.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Each folder as "parent name/name", the top as "".
QStringList folderLines(const BookmarkTree& tree) {
    // A parent index of -1 gives an empty prefix, so a top folder reads "/Bookmarks Toolbar". Only
    // the direct parent's name is shown, not the full path.
    QStringList lines;
    for (const HtmlFolder& folder : tree.folders)
        lines.append((folder.parent < 0 ? QString() : tree.folders[folder.parent].name) +
                     QLatin1Char('/') + folder.name);
    return lines;
}

// Each bookmark as "folder|title|address|tags|description".
QStringList bookmarkLines(const BookmarkTree& tree) {
    // A bookmark at the top (folder -1) starts with an empty field, e.g. "|Start & more|…". Tags
    // are joined with commas.
    QStringList lines;
    for (const HtmlBookmark& bookmark : tree.bookmarks)
        lines.append(QStringList{
            bookmark.folder < 0 ? QString() : tree.folders[bookmark.folder].name, bookmark.title,
            bookmark.url, bookmark.tags.join(QLatin1Char(',')), bookmark.description}
                         .join(QLatin1Char('|')));
    return lines;
}

// Dates in the files are seconds since the epoch, so a date read from them can be compared
// directly with at(seconds).
QDateTime at(qint64 seconds) {
    return QDateTime::fromSecsSinceEpoch(seconds);
}

TEST(BookmarkHtmlReading, AFileWrittenLikeFirefoxGivesItsTreeAndFields) {
    const BookmarkFileReading reading = readBookmarkHtml(firefoxFile());
    ASSERT_EQ(reading.error, QString());
    const BookmarkTree& tree = reading.tree;
    // Only three of the sample's links come through. Entities decode in every form used: &amp; and
    // &lt; in titles and descriptions, &#8211; decimal, &#x263A; hex, &eacute; named, and raw
    // UTF-8 bytes kept as they are.
    EXPECT_EQ(folderLines(tree), (QStringList{"/Bookmarks Toolbar", "Bookmarks Toolbar/Linux",
                                              "Linux/Distributions"}));
    EXPECT_EQ(bookmarkLines(tree),
              (QStringList{
                  "|Start & more|https://start.example/|news,daily|The first page <each> day",
                  "Bookmarks Toolbar|Mail|https://mail.example/||",
                  QString::fromUtf8("Distributions|Debian \u2013 the universal OS|"
                                    "https://debian.example/|os|Caf\u00e9 \u263a \u00e9t\u00e9")}));
    ASSERT_EQ(tree.bookmarks.size(), 3);
    EXPECT_EQ(tree.bookmarks[0].added, at(1700000000));
    EXPECT_EQ(tree.bookmarks[0].modified, at(1700000100));
    EXPECT_TRUE(tree.bookmarks[0].icon.startsWith("data:image/png;base64,iVBOR"));
    // Mail carries no LAST_MODIFIED, so its modified date stays invalid rather than becoming zero
    // or taking ADD_DATE.
    EXPECT_FALSE(tree.bookmarks[1].modified.isValid());
    EXPECT_EQ(tree.folders[0].added, at(1690000000));
    EXPECT_EQ(tree.folders[0].modified, at(1690000500));
    EXPECT_TRUE(tree.folders[0].toolbar);
    EXPECT_FALSE(tree.folders[1].toolbar);
    // leftOut maps each reason message to its count. The news link has an https HREF but is still
    // left out because it also carries FEEDURL.
    EXPECT_EQ(reading.leftOut,
              (QMap<QString, int>{
                  {"with a javascript: address (only http, https, ftp, file and mailto addresses "
                   "are taken in)",
                   1},
                  {"with a place: address (only http, https, ftp, file and mailto addresses are "
                   "taken in)",
                   1},
                  {"to a web feed", 1}}));
}

// Chromium writes LAST_MODIFIED="0", which is read as no date. ftp: and mailto: addresses are
// kept, so nothing is left out.
TEST(BookmarkHtmlReading, AFileWrittenLikeChromiumGivesItsTreeAndDates) {
    const BookmarkFileReading reading = readBookmarkHtml(chromiumFile());
    ASSERT_EQ(reading.error, QString());
    EXPECT_EQ(folderLines(reading.tree),
              (QStringList{"/Bookmarks bar", "Bookmarks bar/Work", "/Other bookmarks"}));
    EXPECT_EQ(bookmarkLines(reading.tree),
              (QStringList{"Bookmarks bar|Example|https://www.example.org/||",
                           "Work|Wiki|https://wiki.example.org/||",
                           "Work|Files|ftp://files.example.org/pub/||",
                           "Other bookmarks|Write|mailto:someone@example.org||"}));
    EXPECT_EQ(reading.tree.bookmarks[1].added, at(1700000003));
    EXPECT_FALSE(reading.tree.folders[1].modified.isValid()) << "LAST_MODIFIED=\"0\" is no date";
    EXPECT_TRUE(reading.leftOut.isEmpty());
}

// Lower-case tags, CR LF, no <p>, unquoted values, a declared single-byte
// charset and dates in microseconds: read as browsers read them.
TEST(BookmarkHtmlReading, ReadsTheLooseFilesOtherToolsWrite) {
    // The BOM is skipped and the single byte \xE9 is decoded as é through the declared ISO-8859-1
    // charset. The microsecond ADD_DATE 1700000000000000 becomes 1700000000 seconds. The inner <b>
    // tags are dropped from the title. An unclosed <dd> or <a> ends at the next <dt>. "Empty" has
    // no list of its own, so C after </dl> stays at the top, and its upper-case scheme is kept as
    // written.
    const QByteArray file =
        "\xEF\xBB\xBF\r\n<!doctype netscape-bookmark-file-1>\r\n"
        "<meta http-equiv=Content-Type content=\"text/html; charset=ISO-8859-1\">\r\n"
        "<dl>\r\n"
        "<dt><h3>Caf\xE9</h3>\r\n"
        "<dl>\r\n"
        "<dt><a href=http://a.example/ add_date=1700000000000000>A &quot;quoted&quot; "
        "<b>bold</b> title</a></dt>\r\n"
        "<dd>Line one\r\n"
        "<dt><a href='http://b.example/?x=1&amp;y=2'>B\r\n"
        "</dl>\r\n"
        "<dt><h3>Empty</h3>\r\n"
        "<dt><a HREF=\"HTTPS://C.example/\">C</a>\r\n"
        "</dl>\r\n";
    const BookmarkFileReading reading = readBookmarkHtml(file);
    ASSERT_EQ(reading.error, QString());
    EXPECT_EQ(folderLines(reading.tree), (QStringList{QString::fromUtf8("/Caf\u00e9"), "/Empty"}));
    EXPECT_EQ(bookmarkLines(reading.tree),
              (QStringList{QString::fromUtf8(
                               "Caf\u00e9|A \"quoted\" bold title|http://a.example/||Line one"),
                           QString::fromUtf8("Caf\u00e9|B|http://b.example/?x=1&y=2||"),
                           "|C|HTTPS://C.example/||"}));
    EXPECT_EQ(reading.tree.bookmarks[0].added, at(1700000000));
}

// Every named reference HTML defines is decoded, not only those of Latin-1;
// a name HTML does not define stays as written.
TEST(BookmarkHtmlReading, NamedReferencesBeyondLatin1AreDecodedAndWrittenAsCharacters) {
    struct Case {
        const char* written;
        const char* read;
    };
    // Names are case-sensitive: &AMP; is defined and decodes, &Mdash; is not and stays. &fjlig;
    // gives two letters and &NotNestedGreaterGreater; two code points. A bare & as in AT&T stays
    // as written.
    const Case cases[] = {
        {"A &mdash; B", "A \u2014 B"},
        {"Wait&hellip;", "Wait\u2026"},
        {"It&rsquo;s &lsquo;so&rsquo;", "It\u2019s \u2018so\u2019"},
        {"&euro;5 &ndash; &pound;4", "\u20ac5 \u2013 \u00a34"},
        {"Brand&trade; &copy; &reg;", "Brand\u2122 \u00a9 \u00ae"},
        {"&laquo;&Omega;&raquo; &rarr; &hearts;", "\u00ab\u03a9\u00bb \u2192 \u2665"},
        {"&fjlig; &NotNestedGreaterGreater;", "fj \u2aa2\u0338"},
        {"&CounterClockwiseContourIntegral;", "\u2233"},
        {"&AMP; &amp; &nosuchname; &Mdash; AT&T", "& & &nosuchname; &Mdash; AT&T"},
    };
    for (const Case& c : cases) {
        // The same text goes into both the title and a <DD>, so both decoding paths are checked
        // with one file.
        const QByteArray file = QByteArray("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n"
                                           "<DT><A HREF=\"https://a.example/\">") +
                                c.written + "</A>\n<DD>" + c.written + "\n</DL>\n";
        const BookmarkFileReading reading = readBookmarkHtml(file);
        ASSERT_EQ(reading.error, QString()) << c.written;
        ASSERT_EQ(reading.tree.bookmarks.size(), 1) << c.written;
        const QString expected = QString::fromUtf8(c.read);
        EXPECT_EQ(reading.tree.bookmarks[0].title, expected) << c.written;
        EXPECT_EQ(reading.tree.bookmarks[0].description, expected) << c.written;

        // Written back as the characters themselves, read again the same.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(writeBookmarkHtml(reading.tree, buffer));
        // Had "&mdash;" not been decoded before writing, its & would be escaped and "&amp;mdash;"
        // would appear in the output.
        EXPECT_FALSE(buffer.data().contains("&amp;mdash;")) << buffer.data().toStdString();
        const BookmarkFileReading again = readBookmarkHtml(buffer.data());
        ASSERT_EQ(again.tree.bookmarks.size(), 1);
        EXPECT_EQ(again.tree.bookmarks[0].title, expected) << buffer.data().toStdString();
    }
}

// what names the case and builds the test name, content is the file, and because is a fragment the
// error text must contain.
struct RefusedFile {
    const char* what;
    QByteArray content;
    const char* because;
};

class RefusedFiles : public ::testing::TestWithParam<RefusedFile> {};

// A refused file gives no partial result: the error is set while the folders, bookmarks and
// leftOut are all empty.
TEST_P(RefusedFiles, GiveAClearMessageAndNoTree) {
    const BookmarkFileReading reading = readBookmarkHtml(GetParam().content);
    EXPECT_TRUE(reading.error.contains(QLatin1StringView(GetParam().because)))
        << reading.error.toStdString();
    EXPECT_TRUE(reading.tree.bookmarks.isEmpty());
    EXPECT_TRUE(reading.tree.folders.isEmpty());
    EXPECT_TRUE(reading.leftOut.isEmpty());
}

// A missing NETSCAPE doctype gives "not a bookmark file" even for HTML that holds a link list.
// Cutting at ADD_DATE="1690000200 stops inside the Distributions <H3> tag, and cutting 12 bytes
// after "base64," stops inside the quoted ICON value. A doctype with no <DL> gives "holds no
// bookmark list".
INSTANTIATE_TEST_SUITE_P(
    BookmarkHtmlReading, RefusedFiles,
    ::testing::Values(
        RefusedFile{"an HTML page",
                    "<html><body><dl><dt><a href=\"http://a/\">A</a></dl></body></html>",
                    "not a bookmark file"},
        RefusedFile{"a CSV file", "name,url\nA,http://a/\n", "not a bookmark file"},
        RefusedFile{"an empty file", "", "not a bookmark file"},
        RefusedFile{"cut inside a tag",
                    firefoxFile().left(firefoxFile().indexOf("ADD_DATE=\"1690000200")),
                    "ends inside a tag or a comment"},
        RefusedFile{"cut inside a quoted value",
                    firefoxFile().left(firefoxFile().indexOf("base64,") + 12),
                    "ends inside a tag or a comment"},
        RefusedFile{"cut inside a comment", "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<!-- This is",
                    "ends inside a tag or a comment"},
        RefusedFile{"without a list",
                    "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<TITLE>Bookmarks</TITLE>\n",
                    "holds no bookmark list"}),
    [](const ::testing::TestParamInfo<RefusedFile>& refused) {
        // Test parameter names may hold only letters, digits and underscores, so "cut inside a
        // tag" becomes "cut_inside_a_tag".
        std::string name = refused.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

// Lists left open are closed by the end of the file, as browsers close them.
TEST(BookmarkHtmlReading, ListsLeftOpenAtTheEndAreClosedByIt) {
    const QByteArray whole = firefoxFile();
    struct Case {
        const char* what;
        QByteArray content;
        int closedByEnd;
        int bookmarks;
    };
    // Counting the open lists: removing the last </DL> leaves 1 open. Cutting before the 8-space
    // "</DL><p>" leaves the top, Toolbar and Linux lists open, 3. Cutting before Debian's <DD>
    // leaves 4 open, with Start, Mail and Debian read. Cutting before the first <DD> leaves 1 open
    // and one bookmark.
    const Case cases[] = {
        {"whole", whole, 0, 3},
        {"without its last </DL>", whole.left(whole.lastIndexOf("</DL>")), 1, 3},
        {"without its last three </DL>", whole.left(whole.indexOf("        </DL><p>\n    </DL>")),
         3, 3},
        {"cut after a link in the deepest folder",
         whole.left(whole.indexOf("                <DD>Caf")), 4, 3},
        {"cut after the first link", whole.left(whole.indexOf("    <DD>The first")), 1, 1},
    };
    const BookmarkFileReading full = readBookmarkHtml(whole);
    for (const Case& c : cases) {
        const BookmarkFileReading reading = readBookmarkHtml(c.content);
        ASSERT_EQ(reading.error, QString()) << c.what;
        EXPECT_EQ(reading.listsClosedByEnd, c.closedByEnd) << c.what;
        EXPECT_EQ(bookmarkLines(reading.tree).size(), c.bookmarks) << c.what;
        QStringList titles, wholeTitles;
        for (const HtmlBookmark& bookmark : reading.tree.bookmarks)
            titles.append(bookmark.title);
        for (const HtmlBookmark& bookmark : full.tree.bookmarks)
            wholeTitles.append(bookmark.title);
        // The bookmarks read from a cut file must be the same first ones, in the same order, as
        // those read from the whole file.
        EXPECT_EQ(titles, wholeTitles.first(c.bookmarks)) << c.what;
    }
}

// 1000 nested folders each get the previous one as parent (folder 999 has parent 998), and the
// single link lands in the deepest. Both the depth and the 100000-character title must also
// survive writing and reading again.
TEST(BookmarkHtmlReading, FoldersNestedAThousandDeepAndAHugeTitleAreRead) {
    QByteArray file = "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n<DL><p>\n";
    for (int depth = 0; depth < 1000; ++depth)
        file += "<DT><H3>Level " + QByteArray::number(depth) + "</H3>\n<DL><p>\n";
    file += "<DT><A HREF=\"http://deep.example/\">" + QByteArray(100000, 'x') + "</A>\n";
    for (int depth = 0; depth < 1000; ++depth)
        file += "</DL><p>\n";
    file += "</DL>\n";

    const BookmarkFileReading reading = readBookmarkHtml(file);
    ASSERT_EQ(reading.error, QString());
    ASSERT_EQ(reading.tree.folders.size(), 1000);
    EXPECT_EQ(reading.tree.folders[999].parent, 998);
    ASSERT_EQ(reading.tree.bookmarks.size(), 1);
    EXPECT_EQ(reading.tree.bookmarks[0].folder, 999);
    EXPECT_EQ(reading.tree.bookmarks[0].title.size(), 100000);

    // Written and read back, the depth and the title stay.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeBookmarkHtml(reading.tree, buffer));
    const BookmarkFileReading again = readBookmarkHtml(buffer.data());
    ASSERT_EQ(again.error, QString());
    EXPECT_EQ(folderLines(again.tree), folderLines(reading.tree));
    EXPECT_EQ(bookmarkLines(again.tree), bookmarkLines(reading.tree));
}

TEST(BookmarkHtmlWriting, WhatIsWrittenReadsBackWithEveryField) {
    BookmarkTree tree;
    // Folder fields in order are name, parent, added, modified and toolbar. Names with & < > and
    // quotes check escaping. "Empty" holds nothing yet must still be written and read back.
    tree.folders = {{"Top & <Co>", -1, at(1600000000), at(1600000100), true},
                    {"Inner \"quoted\"", 0, at(1600000200), {}},
                    {"Empty", -1, {}, {}}};
    tree.bookmarks = {{"R\u00e9sum\u00e9 <1>",
                       "https://a.example/?q=1&r=\"2\"",
                       "Line & more",
                       {"x", "y z"},
                       at(1650000000),
                       at(1650000100),
                       "data:image/png;base64," + kPixelPng.toBase64(),
                       -1},
                      {"Inner link", "http://b.example/", "", {}, at(1650000200), {}, {}, 1},
                      {"Top link",
                       "file:///home/someone/notes.txt",
                       "Notes\nover two lines",
                       {"notes"},
                       {},
                       {},
                       {},
                       0}};
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(writeBookmarkHtml(tree, buffer));
    EXPECT_TRUE(buffer.data().startsWith("<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"));
    EXPECT_TRUE(buffer.data().contains("charset=UTF-8"));

    const BookmarkFileReading reading = readBookmarkHtml(buffer.data());
    ASSERT_EQ(reading.error, QString());
    EXPECT_EQ(folderLines(reading.tree), folderLines(tree));
    QStringList expected = bookmarkLines(tree);
    // expected.last() is the "Top link" line, the only description with a line break. It reads
    // back with a space in its place.
    expected.last().replace(QLatin1Char('\n'), QLatin1Char(' ')); // a description is one line
    QStringList read = bookmarkLines(reading.tree);
    // The reader lists bookmarks in the order they appear in the written file, which can differ
    // from the order the tree was built in, so both sides are sorted before comparing.
    std::sort(expected.begin(), expected.end());
    std::sort(read.begin(), read.end());
    EXPECT_EQ(read, expected);
    for (const HtmlBookmark& bookmark : reading.tree.bookmarks) {
        if (bookmark.title == QLatin1StringView("Inner link")) {
            EXPECT_EQ(bookmark.added, at(1650000200));
        }
    }
    EXPECT_EQ(reading.tree.folders[0].added, at(1600000000));
    EXPECT_EQ(reading.tree.folders[0].modified, at(1600000100));
    EXPECT_TRUE(reading.tree.folders[0].toolbar);
    EXPECT_FALSE(reading.tree.folders[1].toolbar);
    for (const HtmlBookmark& bookmark : reading.tree.bookmarks)
        EXPECT_EQ(bookmark.icon, bookmark.url.startsWith(QLatin1StringView("https://a."))
                                     ? "data:image/png;base64," + kPixelPng.toBase64()
                                     : QByteArray());
}

TEST(BookmarkAddresses, OnlyPageSchemesMayBeOpened) {
    // The scheme is matched without regard to case (HTTPS passes). The refused list includes a
    // near miss (httpx), a bare host with no scheme and an empty string.
    for (const char* openable : {"http://a/", "HTTPS://a/", "ftp://a/", "file:///a", "mailto:a@b"})
        EXPECT_TRUE(isOpenableAddress(QLatin1StringView(openable))) << openable;
    for (const char* refused :
         {"javascript:alert(1)", "data:text/html,x", "place:sort=8", "chrome://settings",
          "about:blank", "vbscript:x", "httpx://a/", "www.example.org", ""})
        EXPECT_FALSE(isOpenableAddress(QLatin1StringView(refused))) << refused;
}

} // namespace
