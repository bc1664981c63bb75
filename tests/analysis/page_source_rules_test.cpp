/*
 * Checks the plain text rules behind the Source button: how a typed address becomes the one
 * requested, where a page's title and keywords are read, when a title may replace a record's name,
 * how a character position maps to a line, and how a search steps through a page source. Each test
 * runs a table of inputs through one free function and compares the result. It streams the input
 * into the failure message, so a failing row names itself.
 */
#include "analysis/page_source_rules.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// One address as a person typed it and the address that should be requested for it.
struct AddressCase {
    const char* typed;
    const char* requested;
};

TEST(PageSourceAddress, HttpAnywhereOrASchemeKeepsTheAddressElseHttpGoesInFront) {
    const AddressCase cases[] = {
        {"  www.example.org/a  ", "http://www.example.org/a"},
        {"https://example.org/", "https://example.org/"},
        {"ftp://example.org/http/notes", "ftp://example.org/http/notes"},
        {"example.org/about-http.html", "example.org/about-http.html"},
        {"HTTP://EXAMPLE.ORG/", "HTTP://EXAMPLE.ORG/"},
        {"", "http://"},
        // An address that names a scheme of its own is asked for as it is, so the
        // fetch can say it is no web page rather than look for a server "file".
        {"file:///home/me/page.html", "file:///home/me/page.html"},
        {"FILE:///C:/pages/index.htm", "FILE:///C:/pages/index.htm"},
        {"mailto:someone@example.org", "mailto:someone@example.org"},
        {"ftp://ftp.example.org/pub/", "ftp://ftp.example.org/pub/"},
        // A host and port is no scheme.
        {"www.example.org:8080/a", "http://www.example.org:8080/a"},
        {"localhost:631", "http://localhost:631"},
    };
    // The typed text is streamed into the message so the row that failed is named.
    for (const AddressCase& c : cases)
        EXPECT_EQ(pageSourceAddress(QString::fromUtf8(c.typed)), QString::fromUtf8(c.requested))
            << c.typed;
}

// Only a lower-case "<title>" counts, and only the first one. Its text is returned unchanged. An
// empty title, a missing close, or a close that ends more than 150 characters after the opening
// tag gives no title.
TEST(PageTitle, TheFirstLowerCaseTagClosedWithin150Characters) {
    // 142 characters plus the 8 of "</title>" make 150, so this title is kept. One more character
    // makes 151, and it is refused.
    const QString longest(142, QLatin1Char('t')); // with "</title>" exactly 150 characters
    // An empty optional means the page gives no title.
    struct Case {
        QString source;
        std::optional<QString> title;
    } cases[] = {
        {"<html><head><title>Kept Exactly As Written</title></head>",
         QStringLiteral("Kept Exactly As Written")},
        {"<title>first</title><title>second</title>", QStringLiteral("first")},
        {"<TITLE>Capitals</TITLE>", std::nullopt},
        {"<Title>Mixed</Title>", std::nullopt},
        {"<title>" + longest + "</title>", longest},
        {"<title>" + longest + "x</title>", std::nullopt},
        {"<title>never closed", std::nullopt},
        {"<title></title>", std::nullopt},
        {"no tags at all", std::nullopt},
    };
    // Only the first 60 characters go into the message, because the longest rows run past 150.
    for (const Case& c : cases)
        EXPECT_EQ(pageTitle(c.source), c.title) << c.source.left(60).toStdString();
}

// Only the exact capitals and single spaces of <META NAME="keywords" CONTENT= are matched. One
// character after CONTENT= is skipped, whichever quote it is. The next 50 characters go to first
// and up to 50 more go to second, markup included, since nothing stops at the closing quote.
TEST(PageKeywords, FiftyAndFiftyCharactersFromTheContentsQuoteNotCutAtTheClosingQuote) {
    const QString page = QStringLiteral(
        "<head><META NAME=\"keywords\" CONTENT=\"red,green,blue\"><link rel=\"stylesheet\" "
        "href=\"/site.css\"><script src=\"/a.js\"></script></head>");
    const auto words = pageKeywords(page);
    ASSERT_TRUE(words.has_value());
    EXPECT_EQ(words->first,
              QStringLiteral("red,green,blue\"><link rel=\"stylesheet\" href=\"/site"));
    EXPECT_EQ(words->first.size(), 50);
    EXPECT_EQ(words->second, QStringLiteral(".css\"><script src=\"/a.js\"></script></head>"));

    // With single quotes, the skipped character is the opening one, so the closing quote and ">"
    // stay in the words. Nothing is left over for the second part.
    const QString shortPage = QStringLiteral("<META NAME=\"keywords\" CONTENT='a b'>");
    ASSERT_TRUE(pageKeywords(shortPage).has_value());
    EXPECT_EQ(pageKeywords(shortPage)->first, QStringLiteral("a b'>"));
    EXPECT_TRUE(pageKeywords(shortPage)->second.isEmpty());

    // Near misses that are all refused: a lower-case tag, "Keywords" with a capital letter, and
    // two spaces before CONTENT.
    for (const char* other :
         {"<meta name=\"keywords\" content=\"red\">", "<META NAME=\"Keywords\" CONTENT=\"red\">",
          "<META NAME=\"keywords\"  CONTENT=\"red\">"})
        EXPECT_FALSE(pageKeywords(QString::fromUtf8(other)).has_value()) << other;
}

TEST(TitleMayReplaceName, OnlyAnEmptyNameOrAnAddress) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},          {"   ", true},           {"http://example.org", true},
        {"https://x", true}, {"  http://x", true},    {"My Bank", false},
        {"Http://x", false}, {"see http://x", false},
    };
    for (const auto& [name, replaced] : cases)
        EXPECT_EQ(titleMayReplaceName(QString::fromUtf8(name)), replaced) << '"' << name << '"';
}

TEST(SourceLine, FiftyCharactersALineRoundedHalfToEven) {
    const std::pair<int, int> cases[] = {{0, 0},   {24, 0},  {25, 0},  {26, 1},  {50, 1},
                                         {74, 1},  {75, 2},  {125, 2}, {126, 3}, {175, 4},
                                         {225, 4}, {275, 6}, {1, 0},   {99, 2}};
    for (const auto& [position, line] : cases)
        EXPECT_EQ(sourceLineOf(position), line) << position;
}

// Positions count from 1. Each find reports the position, a list line of the text with position +
// 2, and a next start of position + 2. The search is case-sensitive.
TEST(FindInSource, StepsThroughTheOccurrencesInLetterCaseFromTheStart) {
    const QString source = QStringLiteral("<table><tr></tr></table><TABLE>tabletable");
    QStringList lines;
    int start = 1;
    // The loop stops at the first call that finds nothing, here the one starting at 39.
    while (const auto found = findInSource(source, QStringLiteral("table"), start)) {
        lines.append(found->listLine);
        EXPECT_EQ(source.mid(found->position - 1, 5), QStringLiteral("table"));
        EXPECT_EQ(found->nextStart, found->position + 2);
        start = found->nextStart;
    }
    // Found at 2, 19, 32 and 37; "TABLE" is another text.
    EXPECT_EQ(lines, (QStringList{"table - 4", "table - 21", "table - 34", "table - 39"}));
    // The call that failed left start at the last next start it was given, 37 + 2.
    EXPECT_EQ(start, 39);
}

// The found text must begin at or after the start. In "abc abc" the second "abc" begins at 5, so a
// start of 7 finds nothing, and a start below 1 is taken as 1.
TEST(FindInSource, NothingForAnEmptyOrMissingTextAndAStartBelowOneIsTheStart) {
    const QString source = QStringLiteral("abc abc");
    EXPECT_FALSE(findInSource(source, QString(), 1).has_value());
    EXPECT_FALSE(findInSource(source, QStringLiteral("ABC"), 1).has_value());
    EXPECT_FALSE(findInSource(source, QStringLiteral("abc"), 7).has_value());
    ASSERT_TRUE(findInSource(source, QStringLiteral("abc"), 0).has_value());
    EXPECT_EQ(findInSource(source, QStringLiteral("abc"), 0)->position, 1);
    EXPECT_EQ(findInSource(source, QStringLiteral("abc"), 2)->position, 5);
    // The needle begins at position 125. Its scroll line is 125 / 50 = 2.5, which rounds to the
    // even 2.
    const QString far = QString(124, QLatin1Char('x')) + QStringLiteral("needle");
    EXPECT_EQ(findInSource(far, QStringLiteral("needle"), 1)->scrollLine, 2) << "125 / 50";
}

} // namespace
