/*
 * Pins two rules for incoming addresses through tables of inputs and results. ShortUrlName turns
 * an address into a short default name, falling back to an error text when nothing is left.
 * CheckNoReload keeps a fixed list of remembered addresses, trimmed and compared with letter case,
 * and reports whether an address was already there.
 */
#include "bookmarks/url_intake_rules.h"

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(ShortUrlName, DropsTheSchemeOrWwwAndTheLastCharacter) {
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"https://www.example.org/", "example.org"},
        {"http://www.example.org", "example.or"}, // the last character goes, slash or not
        {"https://news.example.org/today/", "news.example.org/today"},
        {"www.example.org/", "example.org"},
        {"ftp://files.example/x", "files.example/"},
        {"https://www.a.example/?q=www.b.example/", "a.example/?q=www.b.example"},
        {"/home/ann/page.html", "/home/ann/page.html"},
        {"example", "example"},
        {"", "ERROR Adding URL"},
        {"https://x", "ERROR Adding URL"},
        {"www.x", "ERROR Adding URL"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ShortUrlName(QString::fromUtf8(c.url)), QString::fromUtf8(c.name)) << c.url;
}

TEST(CheckNoReload, RemembersEachAddressOnceUntilTheListIsFull) {
    // Three empty boxes. The result is -1 for an address not yet stored, which is then written
    // into the first empty box, or the 1-based number of the box already holding it.
    QStringList entries(3);
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://a.example/")), -1);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("https://a.example/"), QString(), QString()}));
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://a.example/")), 1);

    // A box the user filled with blanks around the address still blocks it.
    entries[1] = QStringLiteral("  https://b.example/ ");
    // The stored entry is trimmed before comparing, so the padded box 2 matches and 2 is returned.
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://b.example/")), 2);
    // Letter case counts.
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://A.example/")), -1);
    EXPECT_EQ(entries[2], QStringLiteral("https://A.example/"));

    // Full: opened every time, remembered nowhere.
    const QStringList full = entries;
    // With no free box the address is reported new every time and nothing is overwritten.
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://c.example/")), -1);
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://c.example/")), -1);
    EXPECT_EQ(entries, full);

    // An emptied box takes the next address.
    entries[0].clear();
    // The address is trimmed before it is stored in the emptied first box.
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral(" https://d.example/ ")), -1);
    EXPECT_EQ(entries[0], QStringLiteral("https://d.example/"));
}

TEST(CheckNoReload, AnAddressWithBlanksIsRememberedOnceAndABlankBoxTakesTheNext) {
    // A box holding only blanks counts as empty.
    QStringList entries = {QStringLiteral("   "), QString(), QString()};
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral(" https://e.example/ ")), -1);
    EXPECT_EQ(entries[0], QStringLiteral("https://e.example/"));
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral(" https://e.example/ ")), 1);
    // Once stored trimmed, the address matches both with and without its blanks, and it is never
    // stored a second time.
    EXPECT_EQ(CheckNoReload(entries, QStringLiteral("https://e.example/")), 1);
    EXPECT_EQ(entries, (QStringList{QStringLiteral("https://e.example/"), QString(), QString()}));
}

} // namespace
