#include "favorites/file_error.h"
#include "favorites/url_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

using namespace linkvale;

namespace {

const QString kPrevious = QStringLiteral("http://previous.example/");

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
        // Not shortcuts: the previous address stays, whatever the file holds.
        UrlCase{"OtherExtension", "u.txt", kShortcut, kPrevious},
        UrlCase{"LongerExtension", "v.urls", kShortcut, kPrevious},
        UrlCase{"NoExtension", "url", kShortcut, kPrevious}),
    [](const ::testing::TestParamInfo<UrlCase>& param) { return std::string(param.param.name); });

TEST(ReadUrlFile, OtherExtensionIsNotOpened) {
    EXPECT_EQ(ReadUrlFile(QStringLiteral("/no/such/dir/page.htm"), kPrevious), kPrevious);
    EXPECT_EQ(ReadUrlFile(QString(), kPrevious), kPrevious);
}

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
            ADD_FAILURE() << "no FileError";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.message().contains(path)) << e.message().toStdString();
            EXPECT_GT(e.message().size(), path.size() + 20) << "no reason given";
        }
    }
}

} // namespace
