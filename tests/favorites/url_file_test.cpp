/*
 * Exercises the reading and writing of Internet shortcut files. A parameterised table writes each
 * file name and content into a temporary directory and checks what ReadUrlFile returns: the
 * address found, or, for a name that is not a shortcut, the previous address passed in. Further
 * tests cover the FileError thrown for unreadable shortcuts, the one-mebibyte read limit and named
 * pipes, and check that ShortcutFolder's listing and its two read paths agree. The writing half
 * checks how UrlFilePath turns a bookmark title into a file name and how WriteUrlFile lays out,
 * protects and cleans up the file.
 */
#include "favorites/file_error.h"
#include "favorites/url_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>
#include <utility>

#include <sys/stat.h>

using namespace linkvale;

namespace {

// A path without the shortcut extension returns this unchanged, while a shortcut with no address
// line returns a null string, so the two outcomes stay distinguishable.
const QString kPrevious = QStringLiteral("http://previous.example/");

// One row of the read table: name also becomes the gtest case name, and fileName's extension
// decides whether the file is read at all. content is written byte for byte, and expected is a
// null QString where a shortcut holds no address line.
struct UrlCase {
    const char* name;
    const char* fileName;
    QByteArray content;
    QString expected;
};

std::ostream& operator<<(std::ostream& out, const UrlCase& c) {
    return out << c.name;
}

class ReadUrlFileTest : public ::testing::TestWithParam<UrlCase> {
protected:
    // ASSERT_* cannot be used in a function that returns a value, hence EXPECT_TRUE. The QFile
    // closes when it leaves scope at the return, so the bytes are on disk before ReadUrlFile opens
    // the path.
    QString write(const QString& fileName, const QByteArray& content) {
        const QString path = dir_.filePath(fileName);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }

    QTemporaryDir dir_;
};

TEST_P(ReadUrlFileTest, ReadsTheAddress) {
    const UrlCase& c = GetParam();
    ASSERT_TRUE(dir_.isValid());
    const QString path = write(QString::fromUtf8(c.fileName), c.content);
    EXPECT_EQ(ReadUrlFile(path, kPrevious), c.expected);
}

// A minimal CRLF shortcut with its address line between a section header and another property;
// several rows reuse it so that only the file name changes.
const QByteArray kShortcut = "[InternetShortcut]\r\nURL=http://example.com/\r\nIconIndex=0\r\n";

INSTANTIATE_TEST_SUITE_P(
    Shortcuts, ReadUrlFileTest,
    ::testing::Values(
        UrlCase{"Plain", "a.url", kShortcut, QStringLiteral("http://example.com/")},
        UrlCase{"UpperCaseExtension", "b.URL", kShortcut, QStringLiteral("http://example.com/")},
        UrlCase{"MixedCaseExtension", "c.Url", kShortcut, QStringLiteral("http://example.com/")},
        UrlCase{"UnixLineEnds", "d.url", "[InternetShortcut]\nURL=http://unix/\n",
                QStringLiteral("http://unix/")},
        UrlCase{"NoFinalLineEnd", "e.url", "[X]\nURL=http://last", QStringLiteral("http://last")},
        UrlCase{"OnlyCarriageReturns", "f.url", "[X]\rURL=http://mac/\rIconIndex=1",
                QStringLiteral("http://mac/")},
        UrlCase{"BaseUrlFirstWins", "g.url", "[DEFAULT]\nBASEURL=a\n[InternetShortcut]\nURL=b\n",
                QStringLiteral("a")},
        UrlCase{"UrlBeforeBaseUrlWins", "h.url", "URL=b\nBASEURL=a\n", QStringLiteral("b")},
        UrlCase{"LaterEqualsSignsKept", "i.url", "URL=http://x/?a=b=c\n",
                QStringLiteral("http://x/?a=b=c")},
        UrlCase{"LineTrimmedBeforeSplitting", "j.url", "URL=http://trim/  \t\r\n",
                QStringLiteral("http://trim/")},
        UrlCase{"SpaceAfterEqualsKept", "k.url", "URL = http://x/\n", QStringLiteral(" http://x/")},
        UrlCase{"NoEqualsGivesWholeLine", "l.url", "[X]\nURLS  \n", QStringLiteral("URLS")},
        UrlCase{"LeadingBlankDoesNotMatch", "m.url", " URL=http://indented/\nURL=http://second/\n",
                QStringLiteral("http://second/")},
        UrlCase{"CaseMatters", "n.url", "url=http://lower/\nBaseUrl=x\nURL=http://upper/\n",
                QStringLiteral("http://upper/")},
        UrlCase{"PrefixOnlyMatters", "o.url", "URLCOUNT=3\nURL=http://later/\n",
                QStringLiteral("3")},
        UrlCase{"NoAddressLine", "p.url", "[InternetShortcut]\nIconIndex=0\n", QString()},
        UrlCase{"EmptyFile", "q.url", "", QString()},
        UrlCase{"Utf8Decoded", "r.url", "URL=http://example.com/caf\xc3\xa9\n",
                QStringLiteral("http://example.com/caf\u00e9")},
        UrlCase{"Latin1WhenNotUtf8", "s.url", "URL=http://example.com/caf\xe9\n",
                QStringLiteral("http://example.com/caf\u00e9")},
        UrlCase{"TrailingBlankInExtension", "t.url ", kShortcut,
                QStringLiteral("http://example.com/")},
        // What Windows writes: other sections and property lines around the address.
        UrlCase{"AsWindowsWritesIt", "w.url",
                "[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n"
                "[InternetShortcut]\r\nIDList=\r\nURL=https://www.example.org/a?b=c\r\n"
                "IconFile=https://www.example.org/favicon.ico\r\nIconIndex=1\r\n"
                "HotKey=0\r\n",
                QStringLiteral("https://www.example.org/a?b=c")},
        UrlCase{"WrittenByThisProgram", "x.url",
                "[Default]\r\nBASEURL=http://base/\r\n[InternetShortcut]\r\nURL=http://url/\r\n",
                QStringLiteral("http://base/")},
        UrlCase{"BinaryBytes", "y.url", QByteArray("\x00\xff\xfe[\x01\x02URL\x00", 11), QString()},
        // Not shortcuts: the previous address stays, whatever the file holds.
        UrlCase{"OtherExtension", "u.txt", kShortcut, kPrevious},
        UrlCase{"LongerExtension", "v.urls", kShortcut, kPrevious},
        UrlCase{"NoExtension", "url", kShortcut, kPrevious}),
    [](const ::testing::TestParamInfo<UrlCase>& param) { return std::string(param.param.name); });

// A path without the .url extension is not opened: neither a missing directory nor an empty path
// throws, and the previous address comes back.
TEST(ReadUrlFile, OtherExtensionIsNotOpened) {
    EXPECT_EQ(ReadUrlFile(QStringLiteral("/no/such/dir/page.htm"), kPrevious), kPrevious);
    EXPECT_EQ(ReadUrlFile(QString(), kPrevious), kPrevious);
}

// A missing file and a directory given a shortcut's name must both throw FileError whose message
// holds the path plus more than twenty further characters, the test's measure of a stated reason.
TEST(ReadUrlFile, UnreadableShortcutThrowsNamingTheFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folderNamedLikeShortcut = dir.filePath(QStringLiteral("folder.url"));
    ASSERT_TRUE(QDir().mkdir(folderNamedLikeShortcut));
    for (const QString& path :
         {dir.filePath(QStringLiteral("missing.url")), folderNamedLikeShortcut}) {
        SCOPED_TRACE(path.toStdString());
        try {
            ReadUrlFile(path, kPrevious);
            // Reached only when the call returned normally; an exception of another type escapes
            // the try and fails the test by itself.
            ADD_FAILURE() << "no FileError";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_GT(e.message().size(), path.size() + 20) << "no reason given";
        }
    }
}

TEST(ReadUrlFile, LooksAtTheFirstMebibyteOnly) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 3 << 20 is 3 MiB of filler. In early.url the address line comes before it; in late.url the
    // address line starts past the first mebibyte, so the result is a null string rather than the
    // previous address.
    const QByteArray filler(3 << 20, 'x');
    const QString early = dir.filePath(QStringLiteral("early.url"));
    const QString late = dir.filePath(QStringLiteral("late.url"));
    for (const auto& [path, content] : {std::pair{early, "URL=http://early/\n" + filler},
                                        std::pair{late, filler + "\nURL=http://late/\n"}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    EXPECT_EQ(ReadUrlFile(early, kPrevious), QStringLiteral("http://early/"));
    EXPECT_EQ(ReadUrlFile(late, kPrevious), QString());
}

TEST(ReadUrlFile, APipeNamedLikeAShortcutIsRefusedUnopened) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pipe = dir.filePath(QStringLiteral("pipe.url"));
    // mkfifo returns 0 on success; mode 0600 gives the owner read and write.
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    // Opening it would wait for a writer for ever.
    EXPECT_THROW(ReadUrlFile(pipe, kPrevious), FileError);
}

TEST(ShortcutFolder, ListsTheRegularFilesAndLinksToThemAndReadsThem) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.path();
    // The folder holds a directory named folder.url, four regular files, a link to b.url, a
    // dangling link and a pipe. Only regular files and links to them are expected in sorted order:
    // .hidden.url, the directory, the dangling link and the pipe are left out, while notes.txt is
    // listed despite its extension.
    ASSERT_TRUE(QDir(folder).mkdir(QStringLiteral("folder.url")));
    for (const char* name : {"b.url", "a.URL", ".hidden.url", "notes.txt"}) {
        QFile file(folder + QLatin1Char('/') + QLatin1String(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << name;
        file.write(kShortcut);
    }
    ASSERT_TRUE(
        QFile::link(folder + QStringLiteral("/b.url"), folder + QStringLiteral("/link.url")));
    ASSERT_TRUE(
        QFile::link(folder + QStringLiteral("/gone"), folder + QStringLiteral("/dead.url")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(folder + QStringLiteral("/pipe.url")).constData(), 0600),
              0);

    const ShortcutFolder shortcuts(folder);
    EXPECT_EQ(shortcuts.files(), (QStringList{"a.URL", "b.url", "link.url", "notes.txt"}));
    // A second call gives the same list, so the first call does not use the listing up.
    EXPECT_EQ(shortcuts.files(), shortcuts.files()) << "listed again from the start";
    EXPECT_EQ(shortcuts.address(QStringLiteral("link.url")), QStringLiteral("http://example.com/"));
    // Every entry left out of the listing, and a name never created, throws FileError when its
    // address is asked for.
    for (const char* unreadable : {"pipe.url", "dead.url", "folder.url", "missing.url"})
        EXPECT_THROW(shortcuts.address(QString::fromUtf8(unreadable)), FileError) << unreadable;

    // A folder that does not exist lists nothing instead of throwing, yet asking it for an address
    // still throws.
    const ShortcutFolder missing(folder + QStringLiteral("/missing"));
    EXPECT_EQ(missing.files(), QStringList());
    EXPECT_THROW(missing.address(QStringLiteral("a.url")), FileError);
}

// A file its folder's listing found is read without asking its size: short
// files, files longer than one read and files past the first MiB give what
// address() gives; a pipe put in a listed file's place reads as empty at once.
TEST(ShortcutFolder, AListedFileReadsAsItsAddressWithoutWaitingOnAPipe) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QByteArray filler(3 << 20, 'x');
    // long.url puts its address line after 5000 bytes. exact.url is 4076 separators plus a 22-byte
    // address line without a final line end, 4098 bytes in all. early and late repeat the mebibyte
    // cases through the listing path.
    const std::pair<const char*, QByteArray> files[] = {
        {"short.url", kShortcut},
        {"empty.url", ""},
        {"long.url", QByteArray(5000, ';') + "\r\nURL=http://after.example/\r\n"},
        {"exact.url", QByteArray(4096 - 20, ';') + "\nURL=http://x.example/"},
        {"early.url", "URL=http://early/\n" + filler},
        {"late.url", filler + "\nURL=http://late/\n"},
    };
    for (const auto& [name, content] : files) {
        QFile file(dir.filePath(QLatin1StringView(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const ShortcutFolder shortcuts(dir.path());
    for (const auto& [name, content] : files)
        EXPECT_EQ(shortcuts.listedAddress(QLatin1StringView(name)),
                  shortcuts.address(QLatin1StringView(name)))
            << name;
    // The loop only checks agreement; these lines pin the actual values, so a mistake shared by
    // both reads cannot pass.
    EXPECT_EQ(shortcuts.listedAddress(QStringLiteral("long.url")),
              QStringLiteral("http://after.example/"));
    EXPECT_EQ(shortcuts.listedAddress(QStringLiteral("exact.url")),
              QStringLiteral("http://x.example/"));
    EXPECT_EQ(shortcuts.listedAddress(QStringLiteral("late.url")), QString());

    // The pipe and the directory are made after the ShortcutFolder was built. The pipe reads as an
    // empty string without blocking, whereas the directory and a missing name still throw.
    ASSERT_EQ(
        ::mkfifo(QFile::encodeName(dir.filePath(QStringLiteral("pipe.url"))).constData(), 0600), 0);
    EXPECT_EQ(shortcuts.listedAddress(QStringLiteral("pipe.url")), QString());
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.url")));
    for (const char* unreadable : {"folder.url", "missing.url"})
        EXPECT_THROW(shortcuts.listedAddress(QString::fromUtf8(unreadable)), FileError)
            << unreadable;
}

// --- writing ------------------------------------------------------------------

struct NameCase {
    const char* name;
    const char* bookmark;
    const char* fileName; // empty: refused
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.name;
}

class UrlFilePathTest : public ::testing::TestWithParam<NameCase> {};

TEST_P(UrlFilePathTest, NamesTheFile) {
    const NameCase& c = GetParam();
    // *c.fileName == 0 tests for an empty C string: such rows expect a null QString, the others
    // the directory followed by the expected name.
    const QString expected =
        *c.fileName == 0 ? QString() : QStringLiteral("/fav/dir/") + QString::fromUtf8(c.fileName);
    EXPECT_EQ(UrlFilePath(QStringLiteral("/fav/dir/"), QString::fromUtf8(c.bookmark)), expected);
    // The separator is added when the directory lacks it.
    EXPECT_EQ(UrlFilePath(QStringLiteral("/fav/dir"), QString::fromUtf8(c.bookmark)), expected);
}

// In these rows a title gains ".Url" unless it already ends in the extension written other than
// all lower case: "News.url" becomes "News.url.Url", while "News.URL", "News.URl" and "a.Url.b"
// stay as they are. Text from the first '/' is cut before the extension is added, so
// "Sport/News.URL" gives "Sport.Url". Trailing blanks go, while inner blanks and backslashes stay.
// Empty and blank titles, those starting with '.' or '/', and "../../etc/passwd", cut down to
// "..", give a null path.
INSTANTIATE_TEST_SUITE_P(
    Names, UrlFilePathTest,
    ::testing::Values(NameCase{"Plain", "News", "News.Url"},
                      NameCase{"LowerExtensionKept", "News.url", "News.url.Url"},
                      NameCase{"UpperExtension", "News.URL", "News.URL"},
                      NameCase{"MixedExtension", "News.URl", "News.URl"},
                      NameCase{"ProperExtension", "News.Url", "News.Url"},
                      NameCase{"ExtensionInside", "a.Url.b", "a.Url.b"},
                      NameCase{"SeparatorCutsTheName", "Sport/News", "Sport.Url"},
                      NameCase{"SeparatorCutsTheExtensionToo", "Sport/News.URL", "Sport.Url"},
                      NameCase{"BlanksTrimmed", "News  ", "News.Url"},
                      NameCase{"InnerBlanksKept", "Daily News", "Daily News.Url"},
                      NameCase{"BackslashIsJustACharacter", "a\\b", "a\\b.Url"},
                      NameCase{"Unicode", "Caf\xc3\xa9", "Caf\xc3\xa9.Url"},
                      NameCase{"EmptyRefused", "", ""}, NameCase{"BlankRefused", "   ", ""},
                      NameCase{"LeadingSeparatorRefused", "/News", ""},
                      NameCase{"HiddenRefused", ".profile", ""},
                      NameCase{"DotDotRefused", "..", ""},
                      NameCase{"ParentEscapeCut", "../../etc/passwd", ""}),
    [](const ::testing::TestParamInfo<NameCase>& param) { return std::string(param.param.name); });

TEST(UrlFilePath, NulCharacterRefused) {
    EXPECT_EQ(UrlFilePath(QStringLiteral("/fav/"), QStringLiteral("a") + QChar(0) + "b"),
              QString());
}

class WriteUrlFileTest : public ::testing::Test {
protected:
    QByteArray content(const QString& name) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        return file.readAll();
    }
    // Hidden files are included so that a stray dot-file left by a failed write would show.
    QStringList files() { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden); }

    QTemporaryDir dir;
};

// The expected bytes are four CRLF-ended lines, BASEURL under [Default] and then URL under
// [InternetShortcut], with é in UTF-8. The title gains ".Url", and reading the file back returns
// the address.
TEST_F(WriteUrlFileTest, WritesFourLinesWithCrLfInUtf8) {
    ASSERT_EQ(WriteUrlFile(dir.path(), QStringLiteral("Caf\u00e9"),
                           QStringLiteral("http://example.com/caf\u00e9?a=b")),
              UrlFileWrite::Written);
    EXPECT_EQ(content(QStringLiteral("Caf\u00e9.Url")),
              QByteArray("[Default]\r\nBASEURL=http://example.com/caf\xc3\xa9?a=b\r\n"
                         "[InternetShortcut]\r\nURL=http://example.com/caf\xc3\xa9?a=b\r\n"));
    EXPECT_EQ(ReadUrlFile(dir.filePath(QStringLiteral("Caf\u00e9.Url")), kPrevious),
              QStringLiteral("http://example.com/caf\u00e9?a=b"));
}

// The address carries a CR LF and a bare LF, yet the file holds exactly the four LFs of its own
// line ends and no line starting with IconFile.
TEST_F(WriteUrlFileTest, LineBreaksInTheAddressCannotAddLines) {
    ASSERT_EQ(WriteUrlFile(dir.path(), QStringLiteral("a"),
                           QStringLiteral("http://x/\r\nIconFile=evil\n")),
              UrlFileWrite::Written);
    EXPECT_EQ(content(QStringLiteral("a.Url")).count('\n'), 4);
    EXPECT_FALSE(content(QStringLiteral("a.Url")).contains("\nIconFile"));
}

// A regular file and a dangling link at the target name both count as existing. WriteUrlFile
// returns Exists, the old content stays, and the link's target is not created, so the write does
// not go through the link.
TEST_F(WriteUrlFileTest, AnExistingFileIsNeverReplaced) {
    QFile old(dir.filePath(QStringLiteral("News.Url")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("mine");
    old.close();
    const QString dangling = dir.filePath(QStringLiteral("Gone.Url"));
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nowhere")), dangling));

    EXPECT_EQ(WriteUrlFile(dir.path(), QStringLiteral("News"), QStringLiteral("http://new/")),
              UrlFileWrite::Exists);
    EXPECT_EQ(WriteUrlFile(dir.path(), QStringLiteral("Gone"), QStringLiteral("http://new/")),
              UrlFileWrite::Exists);
    EXPECT_EQ(content(QStringLiteral("News.Url")), QByteArray("mine"));
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("nowhere"))));
}

// A missing directory gives NoDirectory and is not created, while a 300-character title and an
// empty title give Failed. The final listing shows that none of the three left a file behind.
TEST_F(WriteUrlFileTest, FailuresLeaveNoFile) {
    const QString missing = dir.filePath(QStringLiteral("missing"));
    EXPECT_EQ(WriteUrlFile(missing, QStringLiteral("a"), QStringLiteral("http://a/")),
              UrlFileWrite::NoDirectory);
    EXPECT_FALSE(QFileInfo::exists(missing));
    // Longer than a file name may be.
    EXPECT_EQ(WriteUrlFile(dir.path(), QString(300, QLatin1Char('n')), QStringLiteral("http://a/")),
              UrlFileWrite::Failed);
    EXPECT_EQ(WriteUrlFile(dir.path(), QString(), QStringLiteral("http://a/")),
              UrlFileWrite::Failed);
    EXPECT_EQ(files(), QStringList());
}

} // namespace
