/*
 * Checks the pure folder rules: how the Bookmark, EMail and Passwords boxes map to a one-letter
 * folder kind and back, and which folder names are allowed.
 */
#include "bookmarks/folder_rules.h"

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(FolderKind, TheBoxesGiveTheKind) {
    // Bookmark, EMail, Passwords.
    const struct {
        KindChecks ticked;
        const char* kind;
    } cases[] = {{{true, false, false}, "B"}, {{true, false, true}, "C"},
                 {{false, true, false}, "E"}, {{false, false, true}, "P"},
                 {{false, true, true}, "D"},  {{true, true, true}, "A"},
                 {{true, true, false}, "A"},  {{false, false, false}, "A"}};
    // All three boxes, Bookmark with EMail, and no boxes at all each give "A".
    for (const auto& c : cases)
        EXPECT_EQ(folderKind(c.ticked), QString::fromLatin1(c.kind))
            << c.ticked.bookmark << c.ticked.email << c.ticked.passwords;
}

TEST(FolderKindChecks, EachKindTicksItsTabsAndSavesBackTheSame) {
    const struct {
        const char* kind;
        KindChecks ticked;
    } cases[] = {{"A", {true, true, false}},  {"B", {true, false, false}},
                 {"C", {true, false, true}},  {"D", {false, true, true}},
                 {"E", {false, true, false}}, {"P", {false, false, true}},
                 {"", {false, false, false}}};
    // kindChecks("A") ticks Bookmark and EMail, so every non-empty kind survives the round trip;
    // "" gives no ticks and is left out, because no ticks map back to "A".
    for (const auto& c : cases) {
        const QString kind = QString::fromLatin1(c.kind);
        EXPECT_EQ(kindChecks(kind), c.ticked) << c.kind;
        if (!kind.isEmpty()) {
            EXPECT_EQ(folderKind(kindChecks(kind)), kind) << c.kind;
        }
    }
}

TEST(FolderNames, PeriodsAndSeparatorsAreRefusedBlanksAreNot) {
    // This rule allows an empty name and blanks, and refuses any period and both separators.
    for (const char* name : {"Travel", "Every Where", "Ünïcode", ""})
        EXPECT_TRUE(folderNameAllowed(QString::fromUtf8(name))) << name;
    for (const char* name : {"a.b", ".", "a/b", "a\\b", "end."})
        EXPECT_FALSE(folderNameAllowed(QString::fromUtf8(name))) << name;
}

} // namespace
