/*
 * Tests ScanFavoriteFolders and FavoriteFolderNames. The scan walks the Favorites folder breadth
 * first and records each folder as a lower-cased full path, together with the real-case paths on
 * disk behind each entry. It calls a callback once per folder listed. FavoriteFolderNames splits a
 * path below the Favorites folder into trimmed, lower-cased names, or into nothing when the path
 * is refused.
 */
#include "favorites/folder_scan.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace linkvale;

namespace {

class FolderScanTest : public ::testing::Test {
protected:
    // The Favorites folder is not created here; makeFolders creates it along with its subfolders,
    // and one test leaves it missing.
    FolderScanTest() { start = dir.filePath(QStringLiteral("Favorites")); }

    void makeFolders(std::initializer_list<const char*> paths) {
        for (const char* path : paths)
            ASSERT_TRUE(QDir(start).mkpath(QString::fromUtf8(path))) << path;
    }
    FavoritesFolderList scan(int capacity = 10000) {
        FavoritesFolderList list;
        ScanFavoriteFolders(start, capacity, list, [&] { ++listings; });
        return list;
    }
    // The entries below the Favorites folder, without its own lower-cased path.
    QStringList entries(const FavoritesFolderList& list) {
        QStringList relative;
        // Each entry starts with the lower-cased start path, so cutting that length plus one for
        // the separator leaves the relative part.
        for (const QString& entry : list.FIND_ARR)
            relative.append(entry.mid(start.toLower().size() + 1));
        return relative;
    }

    QTemporaryDir dir;
    QString start;
    int listings = 0;
};

// Breadth first with names sorted within each level; 7 listings = the Favorites folder + 6
// entries. Entry 3, "links/sport", keeps its real-case path in onDisk.
TEST_F(FolderScanTest, ListsEveryFolderBreadthFirstInLowerCase) {
    makeFolders({"Links/Sport/Football", "Links/News", "Work", "Work/Archive"});
    const FavoritesFolderList list = scan();
    EXPECT_EQ(entries(list), (QStringList{"links", "work", "links/news", "links/sport",
                                          "work/archive", "links/sport/football"}));
    EXPECT_EQ(list.FINDARR_CTN, 6);
    EXPECT_EQ(list.FINDARR_POS, 6);
    EXPECT_EQ(list.onDisk.value(3), QStringList{start + QStringLiteral("/Links/Sport")});
    EXPECT_EQ(listings, 7) << "once for the Favorites folder and once per entry";
}

// The three casings share one entry, and their children merge under it; onDisk keeps all three
// real paths, with upper case sorting first.
TEST_F(FolderScanTest, FoldersDifferingOnlyInCaseShareAnEntry) {
    makeFolders({"News/a", "news/b", "NEWS"});
    const FavoritesFolderList list = scan();
    EXPECT_EQ(entries(list), (QStringList{"news", "news/a", "news/b"}));
    EXPECT_EQ(list.onDisk.value(0),
              (QStringList{start + QStringLiteral("/NEWS"), start + QStringLiteral("/News"),
                           start + QStringLiteral("/news")}));
}

// Worked case with capacity 5: a and b fill 2 places, and a's six children would reach 8, so only
// a/1 to a/3 are kept and b/7 is never reached.
TEST_F(FolderScanTest, KeepsTheFirstEntriesWhenOneFolderWouldPassTheCapacity) {
    makeFolders({"a/1", "a/2", "a/3", "a/4", "a/5", "a/6", "b/7"});
    const FavoritesFolderList list = scan(5);
    EXPECT_EQ(entries(list), (QStringList{"a", "b", "a/1", "a/2", "a/3"}));
    EXPECT_EQ(list.FINDARR_CTN, 5);
}

// The link a/b/up leads back to a and gives no entry. The link to a folder outside is followed
// once, giving linked and linked/inner.
TEST_F(FolderScanTest, LinksAreFollowedOnceAndNeverInALoop) {
    makeFolders({"a/b", "elsewhere"});
    const QString outside = dir.filePath(QStringLiteral("outside"));
    ASSERT_TRUE(QDir().mkpath(outside + QStringLiteral("/inner")));
    ASSERT_TRUE(QFile::link(start + QStringLiteral("/a"), start + QStringLiteral("/a/b/up")));
    ASSERT_TRUE(QFile::link(outside, start + QStringLiteral("/linked")));
    EXPECT_EQ(entries(scan()), (QStringList{"a", "elsewhere", "linked", "a/b", "linked/inner"}));
}

TEST_F(FolderScanTest, LeavesOutHiddenAndOverlongFoldersAndFiles) {
    makeFolders({".hidden/inner", "shown"});
    // Sized so that start + "/" + deep is exactly 250 characters.
    const QString deep = QString(250 - start.size() - 1, QLatin1Char('d'));
    ASSERT_TRUE(QDir(start).mkpath(deep + QStringLiteral("/x")));
    QFile file(start + QStringLiteral("/notes.url"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    // The folder of exactly 250 characters is kept, its subfolder is not.
    EXPECT_EQ(entries(scan()), (QStringList{deep, "shown"}));
}

// A missing start folder clears what the list held before.
TEST_F(FolderScanTest, AMissingFavoritesFolderGivesAnEmptyList) {
    FavoritesFolderList list;
    list.FIND_ARR = {QStringLiteral("stale")};
    list.FINDARR_CTN = 1;
    ScanFavoriteFolders(start, 10000, list);
    EXPECT_EQ(list.FINDARR_CTN, 0);
    EXPECT_TRUE(list.FIND_ARR.isEmpty());
    // No callback is passed here, and an empty start path gives an empty list rather than a scan
    // of the working folder.
    ScanFavoriteFolders(QString(), 10000, list);
    EXPECT_EQ(list.FINDARR_CTN, 0) << "an empty path is not the current directory";
}

struct NamesCase {
    const char* name;
    const char* start;
    const char* folder;
    QStringList names;
};

std::ostream& operator<<(std::ostream& out, const NamesCase& c) {
    return out << c.name;
}

class FavoriteFolderNamesTest : public ::testing::TestWithParam<NamesCase> {};

TEST_P(FavoriteFolderNamesTest, SplitsThePathBelowTheFavoritesFolder) {
    const NamesCase& c = GetParam();
    EXPECT_EQ(FavoriteFolderNames(QString::fromUtf8(c.start), QString::fromUtf8(c.folder)),
              c.names);
}

// A trailing separator on start is ignored, and each name is trimmed and lower-cased, non-ASCII
// letters included. A single blank name refuses the whole path. Favorites2 is not below Favorites
// despite the shared prefix, and the folder itself or an empty start give no names.
INSTANTIATE_TEST_SUITE_P(
    Paths, FavoriteFolderNamesTest,
    ::testing::Values(
        NamesCase{"TopLevel", "/home/u/Favorites", "/home/u/Favorites/Links", {"links"}},
        NamesCase{"Nested", "/home/u/Favorites", "/home/u/Favorites/Links/News", {"links", "news"}},
        NamesCase{"Deep", "/f", "/f/A/B/C/D", {"a", "b", "c", "d"}},
        NamesCase{"StartWithSeparator", "/home/u/Favorites/", "/home/u/Favorites/Links", {"links"}},
        NamesCase{"BlanksTrimmedPerName", "/f", "/f/ Travel /Rome ", {"travel", "rome"}},
        NamesCase{"NonAsciiLowerCased", "/f", "/f/\xc3\x89t\xc3\xa9", {"\xc3\xa9t\xc3\xa9"}},
        NamesCase{"BlankNameRefused", "/f", "/f/a/  /b", {}},
        NamesCase{"NotBelow", "/home/u/Favorites", "/home/u/Favorites2/Links", {}},
        NamesCase{"TheFolderItself", "/f", "/f", {}}, NamesCase{"NoStart", "", "/f/a", {}}),
    [](const ::testing::TestParamInfo<NamesCase>& param) { return std::string(param.param.name); });

} // namespace
