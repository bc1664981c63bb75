// The link scan of the link extract window, without a window.
#include "analysis/link_scan.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>

namespace linkvale {
namespace {

// ---------------------------------------------------------------- FindFrom

TEST(FindFrom, CountsFromOneAndAnswersZeroWhenNoneFollows) {
    // Positions count from one, and 0 means no match. In "a<b<c" the "<" stands at 2 and 4, so a
    // search from 2 finds 2 and a search from 5 finds nothing.
    const QString text = QStringLiteral("a<b<c");
    EXPECT_EQ(FindFrom(1, text, u"<"), 2);
    EXPECT_EQ(FindFrom(2, text, u"<"), 2); // at the start itself
    EXPECT_EQ(FindFrom(3, text, u"<"), 4);
    EXPECT_EQ(FindFrom(5, text, u"<"), 0);
    EXPECT_EQ(FindFrom(1, text, u"x"), 0);
}

// ---------------------------------------------------------------- ClassifyLink

struct ClassCase {
    const char* link;
    LinkKind kind;
    int cut;
};

// gtest uses this to name the failing case by its link.
void PrintTo(const ClassCase& c, std::ostream* out) {
    *out << c.link;
}

class ClassifyLinkCases : public ::testing::TestWithParam<ClassCase> {};

TEST_P(ClassifyLinkCases, GivesTheKindAndWhereTheMediaExtensionStands) {
    const ClassCase& c = GetParam();
    const LinkClass found = ClassifyLink(QString::fromUtf8(c.link));
    EXPECT_EQ(found.kind, c.kind);
    EXPECT_EQ(found.CUTLENGTHMEDIA, c.cut);
}

// Every link here is upper case, as ClassifyLink is given it in these cases.
INSTANTIATE_TEST_SUITE_P(Table, ClassifyLinkCases,
                         ::testing::Values(
                             // an FTP address wins over every extension
                             ClassCase{"FTP://FILES.EXAMPLE.COM/A.GIF", LinkKind::Ftp, 0},
                             ClassCase{"HTTP://H.ORG/PAGE.HTML", LinkKind::Web, 0},
                             ClassCase{"HTTP://SHOP.BIZ/", LinkKind::Web, 0},
                             // a media extension in the path wins over the host's ".COM"
                             ClassCase{"HTTP://PICS.COM/A.PNG", LinkKind::Media, 18},
                             // the last occurrence of the first extension of the table found
                             ClassCase{"A.GIF/B.GIF", LinkKind::Media, 8},
                             // ".JPG" comes before ".PNG" in the table, wherever they stand
                             ClassCase{"A.PNG.JPG", LinkKind::Media, 6},
                             ClassCase{"PHOTO.JPEG", LinkKind::Media, 6},
                             ClassCase{"MAILTO:SOMEONE", LinkKind::None, 0},
                             ClassCase{"", LinkKind::None, 0}));

// A text given to a rule and the text it gives back.
struct TextCase {
    const char* given;
    const char* expected;

    QString input() const { return QString::fromUtf8(given); }
    QString output() const { return QString::fromUtf8(expected); }
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << '"' << c.given << '"';
}

// ---------------------------------------------------------------- WKDOMAIN

class SiteCases : public ::testing::TestWithParam<TextCase> {};

// Surrounding spaces are dropped first, as the second case shows, and an empty address gives an
// empty site.
TEST_P(SiteCases, TakesTheSitePartOfTheAddress) {
    EXPECT_EQ(siteOfAddress(GetParam().input()), GetParam().output());
}

INSTANTIATE_TEST_SUITE_P(
    Table, SiteCases,
    ::testing::Values(TextCase{"http://www.example.com/", "www.example.com"},
                      TextCase{"  https://example.org/dir/page.html  ", "example.org"},
                      // without a path the last character goes as well
                      TextCase{"http://example.org", "example.or"},
                      // a local file: "File://" and then the same rule
                      TextCase{"file:///home/ann/page.html", "home"},
                      // no ":": everything from the third character on
                      TextCase{"www.example.com/a", "w.example.com"}, TextCase{"", ""}));

// ---------------------------------------------------------------- one tag

class TagCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(TagCases, FindsTheLinkWhereTheRulesSay) {
    EXPECT_EQ(linkInTag(GetParam().input()), GetParam().output());
}

// The character right after "src=" or "href=" is skipped whatever it is, normally the opening
// quote. So "href=xpage.htm" gives "page.htm", and with no quote to end it the link runs to the
// ">".
INSTANTIATE_TEST_SUITE_P(
    Table, TagCases,
    ::testing::Values(
        TextCase{R"(<a href="http://example.com/a.html">)", "http://example.com/a.html"},
        TextCase{R"(<a href="HTTP://EXAMPLE.COM/">)", "HTTP://EXAMPLE.COM/"},
        TextCase{R"(<a href="https://example.com/s">)", "https://example.com/s"},
        TextCase{R"(<a href="HTTPS://EXAMPLE.COM/S">)", "HTTPS://EXAMPLE.COM/S"},
        TextCase{R"(<a href="ftp://files.example.com/x.zip">)", "ftp://files.example.com/x.zip"},
        TextCase{R"(<a href="FTP://FILES.EXAMPLE.COM/X">)", "FTP://FILES.EXAMPLE.COM/X"},
        TextCase{R"(<a href="ftps://files.example.com/x">)", "ftps://files.example.com/x"},
        // a scheme anywhere in the tag comes before src= and href=
        TextCase{R"(<img src="a.png" alt="see http://h.org/p.htm">)", "http://h.org/p.htm"},
        // "tp://" is looked for before "tps://", wherever each stands
        TextCase{R"(<a x="https://one.org/" y="http://two.org/">)", "http://two.org/"},
        TextCase{R"(<img SRC="pics/a.gif">)", "pics/a.gif"},
        TextCase{R"(<img src="pics/a.gif">)", "pics/a.gif"},
        // SRC= before src=, then href=
        TextCase{R"(<x href="page.htm" src="b.png" SRC="c.png">)", "c.png"},
        TextCase{R"(<x href="page.htm" src="b.png">)", "b.png"},
        // the link ends before a double quote, else "'", else ">" (which
        // closes every tag, so a "<" never ends a link)
        TextCase{"<a href='page.htm'>", "page.htm"}, TextCase{"<a href=xpage.htm>", "page.htm"},
        TextCase{"<a href=xpage.htm <b>", "page.htm <b"},
        // no start found, or nothing to end it: no link
        TextCase{"<p class=\"x\">", ""}, TextCase{"<img src=>", ""},
        TextCase{"<HREF=\"a.htm\">", ""}));

// ---------------------------------------------------------------- the listed form

TEST(ListedLink, AWebLinkEndingInMAndAQuoteLosesTheQuote) {
    // The quote goes only when the character before it is "m", as in ".htm\"". A ".xml\"" link
    // keeps it.
    EXPECT_EQ(listedLink(QStringLiteral("http://h.org/page.htm\""), {LinkKind::Web, 0}, "h.org"),
              QStringLiteral("http://h.org/page.htm"));
    // only web links, and only after an "m"
    EXPECT_EQ(listedLink(QStringLiteral("http://h.org/a.xml\""), {LinkKind::Web, 0}, "h.org"),
              QStringLiteral("http://h.org/a.xml\""));
}

struct RelativeCase {
    const char* site;
    const char* link;
    const char* listed;
};

void PrintTo(const RelativeCase& c, std::ostream* out) {
    *out << c.site << " + " << c.link;
}

class RelativeCases : public ::testing::TestWithParam<RelativeCase> {};

// Whether the site ends in "/" and whether the link starts with one, exactly one slash joins them.
TEST_P(RelativeCases, StandBehindTheSiteWithOneSlash) {
    const RelativeCase& c = GetParam();
    EXPECT_EQ(listedLink(QString::fromUtf8(c.link), {LinkKind::Web, 0}, QString::fromUtf8(c.site)),
              QString::fromUtf8(c.listed));
}

INSTANTIATE_TEST_SUITE_P(Table, RelativeCases,
                         ::testing::Values(RelativeCase{"h.org", "a.htm", "h.org/a.htm"},
                                           RelativeCase{"h.org", "/a.htm", "h.org/a.htm"},
                                           RelativeCase{"h.org/", "a.htm", "h.org/a.htm"},
                                           RelativeCase{"h.org/", "/a.htm", "h.org/a.htm"},
                                           // an address with "//" is left as it is
                                           RelativeCase{"h.org", "//cdn.net/a.htm",
                                                        "//cdn.net/a.htm"}));

// ---------------------------------------------------------------- whole pages

ExtractedLinks scan(const QString& page, const char* site = "www.example.com") {
    // The site these scans put in front of relative links.
    return ExtractLinks(page, QString::fromUtf8(site));
}

TEST(ExtractLinks, PageNameAfterAHostGivesTheHostSlashPage) {
    const QString site = siteOfAddress(QStringLiteral("http://www.example.com/"));
    const ExtractedLinks found = ExtractLinks(u"<p><a href=\"news.html\">News</a></p>", site);
    EXPECT_EQ(found.web, QStringList{"www.example.com/news.html"});
}

TEST(ExtractLinks, PictureFromTheRootHasNoDoubledSlash) {
    const ExtractedLinks found = scan(QStringLiteral("<img src=\"/img/logo.png\">"));
    EXPECT_EQ(found.media, QStringList{"www.example.com/img/logo.png"});
}

TEST(ExtractLinks, TheSameAddressTwiceIsListedOnce) {
    const ExtractedLinks found =
        scan(QStringLiteral("<a href=\"http://a.org/x.htm\">one</a><a href=\"http://a.org/x.htm\">"
                            "two</a><a href=\"http://a.org/y.htm\">"));
    EXPECT_EQ(found.web, (QStringList{"http://a.org/x.htm", "http://a.org/y.htm"}));
    // HTTP lists each distinct link once, in the form found in the tag, before any site is put in
    // front.
    EXPECT_EQ(found.HTTP, (QStringList{"http://a.org/x.htm", "http://a.org/y.htm"}));
}

TEST(ExtractLinks, FtpInAnyLetterCaseIsAnFtpLink) {
    const ExtractedLinks found = scan(QStringLiteral(
        "<a href=\"ftp://a.org/f\"><a href=\"FTP://B.ORG/F\"><a href=\"Ftp://c.org/f\">"
        "<a href=\"fTp://d.org/f\">"));
    EXPECT_EQ(found.ftp,
              (QStringList{"ftp://a.org/f", "FTP://B.ORG/F", "Ftp://c.org/f", "fTp://d.org/f"}));
    EXPECT_TRUE(found.web.isEmpty());
}

// A media link keeps its dot and the three characters after it. "a.png?size=2" becomes "a.png",
// and "b.JPEG" becomes "b.JPE".
TEST(ExtractLinks, MediaLinksAreCutRightAfterTheirExtension) {
    const ExtractedLinks found = scan(
        QStringLiteral("<img src=\"http://p.com/a.png?size=2\"><img src=\"http://p.com/b.JPEG\">"
                       "<img src=\"http://p.com/c.jpeg\">"));
    EXPECT_EQ(found.media,
              (QStringList{"http://p.com/a.png", "http://p.com/b.JPE", "http://p.com/c.jpe"}));
}

TEST(ExtractLinks, KeepsTheOrderOfDiscoveryWithinEachList) {
    const ExtractedLinks found = scan(QStringLiteral(
        "<img src=\"b.gif\"><a href=\"http://z.org/\"><a href=\"ftp://f.org/1\">"
        "<img src=\"a.gif\"><a href=\"http://a.org/\"><a href=\"mailto:me@x\"><a href=\"#top\">"));
    EXPECT_EQ(found.web, (QStringList{"http://z.org/", "http://a.org/"}));
    EXPECT_EQ(found.media, (QStringList{"www.example.com/b.gif", "www.example.com/a.gif"}));
    EXPECT_EQ(found.ftp, QStringList{"ftp://f.org/1"});
    // links of no kind are recorded too, though listed nowhere
    EXPECT_EQ(found.HTTP, (QStringList{"b.gif", "http://z.org/", "ftp://f.org/1", "a.gif",
                                       "http://a.org/", "mailto:me@x", "#top"}));
}

TEST(ExtractLinks, OnlyTagsBeginningWithinTheFirst64000CharactersAreScanned) {
    const QString before = QStringLiteral("<a href=\"http://before.org/\">");
    // before plus ScanLength - before.size() - 1 filler characters is ScanLength - 1 characters,
    // so the next tag begins at 1-based position ScanLength.
    QString page = before + QString(ScanLength - before.size() - 1, QLatin1Char('x'));
    // this tag begins at character 64000 and runs past it
    page += QStringLiteral("<a href=\"http://last.org/\">");
    page += QStringLiteral("<a href=\"http://after.org/\">");
    page += QStringLiteral("<img src=\"http://after.org/a.gif\">");
    ASSERT_EQ(page.indexOf(QStringLiteral("<a href=\"http://last")) + 1, ScanLength);
    const ExtractedLinks found = scan(page);
    // The tag that begins at ScanLength is read whole, although it runs past that position. The
    // tags after it are not read at all.
    EXPECT_EQ(found.web, (QStringList{"http://before.org/", "http://last.org/"}));
    EXPECT_TRUE(found.media.isEmpty());
}

TEST(ExtractLinks, ALessThanWithoutAGreaterThanEndsTheScan) {
    // Neither the open "<" nor anything after it is a tag; the links before
    // it are all there.
    const ExtractedLinks found =
        scan(QStringLiteral("<a href=\"http://a.org/\">a < b and <img src=\"http://a.org/x.gif\""));
    EXPECT_EQ(found.web, QStringList{"http://a.org/"});
    EXPECT_TRUE(found.media.isEmpty());
    // A lone "<" and an empty page both give no links, not even in HTTP.
    EXPECT_TRUE(scan(QStringLiteral("<")).HTTP.isEmpty());
    EXPECT_TRUE(scan(QString()).HTTP.isEmpty());
}

// Far more distinct links than the 501 of the old fixed table: the scan goes
// on listing every one within the scanned part of the page, and stops there.
TEST(ExtractLinks, TenThousandLinksAreListedUpToTheScannedLength) {
    QString page;
    int withinScan = 0;
    for (int i = 0; i < 10'000; ++i) {
        // The size is taken before the tag is added, so a tag counts when it begins at or before
        // 1-based position ScanLength, the same rule the scan keeps.
        if (page.size() < ScanLength)
            ++withinScan;
        page += QStringLiteral("<a href=\"http://s%1.org/\">").arg(i);
    }
    const ExtractedLinks found = scan(page);
    // Makes sure the page really holds more than 501 links within the scanned part, so the size
    // check below means something.
    ASSERT_GT(withinScan, 501);
    ASSERT_EQ(found.web.size(), withinScan);
    EXPECT_EQ(found.web.front(), QStringLiteral("http://s0.org/"));
    EXPECT_EQ(found.web.back(), QStringLiteral("http://s%1.org/").arg(withinScan - 1));
    EXPECT_EQ(found.HTTP.size(), withinScan);
}

// ---------------------------------------------------------------- clicks and files

class AddressCases : public ::testing::TestWithParam<TextCase> {};

TEST_P(AddressCases, ALinkWithoutSchemeIsAnHttpAddress) {
    EXPECT_EQ(linkAddress(GetParam().input()), GetParam().output());
}

INSTANTIATE_TEST_SUITE_P(
    Table, AddressCases,
    ::testing::Values(TextCase{"www.example.com/a.html", "http://www.example.com/a.html"},
                      TextCase{"//cdn.example.com/a.png", "http://cdn.example.com/a.png"},
                      TextCase{"http://a.org/", "http://a.org/"},
                      TextCase{"https://a.org/", "https://a.org/"},
                      TextCase{"HTTPS://A.ORG/", "HTTPS://A.ORG/"}));

class PictureNameCases : public ::testing::TestWithParam<TextCase> {};

// The name is the last part of the address, trimmed. "?", ":" and "\\" each become "_", so no
// result can name a folder or a drive. The names "..", "." and empty give "".
TEST_P(PictureNameCases, NeverLeadOutOfThePicturesFolder) {
    const QString name = pictureFileName(GetParam().input());
    EXPECT_EQ(name, GetParam().output());
    EXPECT_FALSE(name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')));
}

INSTANTIATE_TEST_SUITE_P(
    Table, PictureNameCases,
    ::testing::Values(TextCase{"http://h.org/img/logo.png", "logo.png"},
                      TextCase{"http://h.org/img/ logo.png ", "logo.png"},
                      TextCase{"logo.gif", "logo.gif"},
                      TextCase{"h.org/show.php?file=a.png", "show.php_file=a.png"},
                      TextCase{"h.org/..\\..\\evil.png", ".._.._evil.png"},
                      TextCase{"h.org/c:evil.gif", "c_evil.gif"}, TextCase{"http://h.org/", ""},
                      TextCase{"http://h.org/..", ""}, TextCase{"http://h.org/ . ", ""},
                      TextCase{"", ""}));

} // namespace
} // namespace linkvale
