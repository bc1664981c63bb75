/*
 * Tests readDroppedLinks, which turns the MIME formats of a drop into two lists: local file paths
 * in files and other addresses or text in texts. It takes either a map from format name to bytes,
 * optionally with a limit on the number of entries, or a QMimeData. carriesLinks tells whether a
 * QMimeData holds a format that can be read. When several formats repeat the same link, the result
 * holds it once, and an empty format falls back to the next one.
 */
#include "bookmarks/dropped_links.h"

#include <QMimeData>
#include <QUrl>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// text/x-moz-url as browsers put it on the wire: UTF-16 in the machine's
// byte order, address and title on alternate lines.
QByteArray mozUrl(const QString& text) {
    // Copies QString's UTF-16 code units as raw bytes, two per character, in the machine's byte
    // order, the way text/x-moz-url arrives.
    return QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
}

TEST(DroppedLinks, ReadsWhatBrowsersAndFileManagersSend) {
    const QString page = QStringLiteral("https://www.example.org/news/");
    // sender labels a failing case, formats maps each MIME name to its bytes, and files and texts
    // are the expected results.
    const struct {
        const char* sender;
        QMap<QString, QByteArray> formats;
        QStringList files;
        QStringList texts;
    } cases[] = {
        {"one link from the first browser",
         {{"text/x-moz-url", mozUrl(page + "\nExample News")},
          {"text/uri-list", page.toUtf8()},
          {"_NETSCAPE_URL", (page + "\nExample News").toUtf8()},
          {"text/plain", page.toUtf8()}},
         {},
         {page}},
        {"one link from the second browser",
         {{"text/uri-list", page.toUtf8()},
          {"text/x-moz-url", mozUrl(page + "\nExample News")},
          {"text/plain", page.toUtf8()}},
         {},
         {page}},
        {"several tabs at once",
         {{"text/x-moz-url", mozUrl("https://a.example/\nA\nhttps://b.example/\nB")},
          {"text/uri-list", "https://a.example/\r\nhttps://b.example/\r\n"}},
         {},
         {"https://a.example/", "https://b.example/"}},
        {"only the UTF-16 format, several entries",
         {{"text/x-moz-url", mozUrl("https://a.example/\nA\nhttps://b.example/\nB")}},
         {},
         {"https://a.example/", "https://b.example/"}},
        {"only the old Netscape format",
         {{"_NETSCAPE_URL", "https://n.example/\nTitle"}},
         {},
         {"https://n.example/"}},
        {"only plain text",
         {{"text/plain", "  https://p.example/  \n"}},
         {},
         {"https://p.example/"}},
        {"files from a file manager",
         {{"text/uri-list", "file:///home/ann/a.txt\r\nfile:///home/ann/b%20c.txt\r\n"},
          {"text/plain", "/home/ann/a.txt\n/home/ann/b c.txt"}},
         {"/home/ann/a.txt", "/home/ann/b c.txt"},
         {}},
        {"a list with a comment line",
         {{"text/uri-list", "# dragged\r\nhttps://c.example/\r\n"}},
         {},
         {"https://c.example/"}},
        {"an empty text is one empty value", {{"text/plain", ""}}, {}, {QString()}},
        {"no format read", {{"image/png", "\x89PNG"}}, {}, {}},
        {"an odd byte count and no line break",
         {{"text/x-moz-url", mozUrl("https://odd.example/") + "x"}},
         {},
         {"https://odd.example/"}},
        {"an empty list falls back to the next format",
         {{"text/uri-list", "\r\n"}, {"text/plain", "https://t.example/"}},
         {},
         {"https://t.example/"}},
    };
    for (const auto& c : cases) {
        const DroppedLinks links = readDroppedLinks(c.formats);
        EXPECT_EQ(links.files, c.files) << c.sender;
        EXPECT_EQ(links.texts, c.texts) << c.sender;
    }
}

// With a limit of 10, the first ten of the 50 entries are kept in order, so the last one is site9.
TEST(DroppedLinks, ManyEntriesAreCutAtTheLimit) {
    QByteArray list;
    for (int i = 0; i < 50; ++i)
        list += "https://site" + QByteArray::number(i) + ".example/\r\n";
    const DroppedLinks links = readDroppedLinks({{QStringLiteral("text/uri-list"), list}}, 10);
    ASSERT_EQ(links.texts.size(), 10);
    EXPECT_EQ(links.texts.last(), QStringLiteral("https://site9.example/"));
}

TEST(DroppedLinks, ReadsADragsMimeData) {
    // setUrls puts the local file into files and the web address into texts. A QMimeData holding
    // only image/png carries no links and reads as empty.
    QMimeData files;
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/one.html")),
                   QUrl(QStringLiteral("https://web.example/"))});
    DroppedLinks links = readDroppedLinks(files);
    EXPECT_EQ(links.files, QStringList{QStringLiteral("/tmp/one.html")});
    EXPECT_EQ(links.texts, QStringList{QStringLiteral("https://web.example/")});
    EXPECT_TRUE(carriesLinks(files));

    QMimeData text;
    text.setText(QStringLiteral("https://typed.example/"));
    links = readDroppedLinks(text);
    EXPECT_EQ(links.texts, QStringList{QStringLiteral("https://typed.example/")});

    QMimeData picture;
    picture.setData(QStringLiteral("image/png"), "\x89PNG");
    EXPECT_FALSE(carriesLinks(picture));
    EXPECT_TRUE(readDroppedLinks(picture).isEmpty());
}

} // namespace
