/*
 * Checks how platform paths are derived. windowsFavoritesFolder maps a start folder to a Favorites
 * folder, linuxProfile hangs the bitmap and favorites paths and the window caption below a program
 * folder, and createProgramFolders makes a profile's folders inside a temporary root. Each test
 * loops over a table of cases and labels any failure with that case's input.
 */
#include "state/platform_profile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(WindowsFavoritesFolder, FollowsTheUserFolderOfTheStartFolder) {
    struct Case {
        const char* start;
        const char* favorites;
    };
    const Case cases[] = {
        {R"(C:\Users\guest1\Documents\App)", R"(C:\Users\guest1\Favorites)"},
        {R"(D:\Users\guest1\Documents\App)", R"(C:\Users\guest1\Favorites)"}, // always C:
        {R"(C:\Users\guest1\App)", R"(C:\Favorites)"}, // too little below the user folder
        {R"(C:\Users\ab\123456789012)", R"(C:\Users\ab\Favorites)"}, // 12 below the user
        {R"(C:\Users\ab\12345678901)", R"(C:\Favorites)"},           // only 11
        {R"(C:\Data\Users\pat\Documents\Linkvale)", R"(C:\Users\pat\Favorites)"},
        {R"(C:\users\guest1\Documents\App)", R"(C:\users\guest1\Documents\App)"}, // case matters
        {R"(C:\Program Files\Linkvale)", R"(C:\Program Files\Linkvale)"},
    };
    // The loop gives no case names, so streaming c.start is what tells a failing case apart.
    for (const Case& c : cases)
        EXPECT_EQ(windowsFavoritesFolder(QString::fromLatin1(c.start)),
                  QString::fromLatin1(c.favorites))
            << c.start;
}

TEST(LinuxProfile, PathsAndCaptionsHangBelowTheProgramFolder) {
    const PlatformProfile p = linuxProfile(QStringLiteral("/home/pat/.local/share/linkvale"));
    // The program folder is joined as given: Bmps ends with a slash and Favorites does not.
    EXPECT_EQ(p.BMP_PATH, QStringLiteral("/home/pat/.local/share/linkvale/Bmps/"));
    EXPECT_EQ(p.favoritesPath, QStringLiteral("/home/pat/.local/share/linkvale/Favorites"));
    // The caption puts program name, version and platform before the user name passed in.
    EXPECT_EQ(p.signedOnCaption(QStringLiteral("Samples")),
              QStringLiteral("Linkvale 10.1 for Linux - Samples"));
}

// The expected sets show that folders are made in the profile's order. A plain file with a
// folder's name stops creation at that name, so the folders after it are not made either: with
// Bmps blocked only Styles and Samples exist.
TEST(ProgramFolders, AreMadeInOrderUntilTheFirstThatCannotBe) {
    // Only the folder names are used here, so the profile is built from an empty program folder.
    const QStringList folders = linuxProfile(QString()).programFolders;
    struct Case {
        const char* blocker; // a plain file where a folder should go
        QStringList made;
    };
    const Case cases[] = {
        {nullptr, {"Styles", "Samples", "Bmps", "Images", "Help", "Favorites"}},
        {"Styles", {}},
        {"Bmps", {"Styles", "Samples"}},
    };
    for (const Case& c : cases) {
        // Each case gets a fresh temporary folder, removed at the end of its iteration, so a
        // blocker never carries into the next case.
        QTemporaryDir dir;
        if (c.blocker != nullptr) {
            // Opening for writing creates an empty file under the folder's name, and that file
            // then stands where the folder would go.
            QFile file(dir.filePath(QLatin1String(c.blocker)));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        createProgramFolders(dir.path(), folders);
        // QDir::Dirs leaves the blocker file out of the listing. The two lists are compared as
        // sets because entryList returns its own sort order, not the order of creation.
        const QStringList made = QDir(dir.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        EXPECT_EQ(QSet<QString>(made.begin(), made.end()),
                  QSet<QString>(c.made.begin(), c.made.end()))
            << (c.blocker ? c.blocker : "none");
    }
}

} // namespace
