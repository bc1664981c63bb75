/*
 * Tests the folder-record helpers. FolderPaths rebuilds each record's full name path by climbing
 * parent links. GetFavFolderID finds a record's ID in the folders table, and FolderLookup must
 * give the same answers. The path cases form a table of records given out of order, with repeated
 * names, wrong parent numbers, loops, and names that cannot be folders.
 */
#include "favorites/folder_records.h"

#include "store/table.h"
#include "store/table_definitions.h"

#include "qt_printers.h"

#include <gtest/gtest.h>

#include <ostream>

using namespace linkvale;

namespace {

struct PathsCase {
    const char* name;
    QList<FolderRecord> records;
    QStringList paths; // one per record, names joined by "/"; empty: not written
};

// Lets gtest print a case by its name instead of its raw bytes.
std::ostream& operator<<(std::ostream& out, const PathsCase& c) {
    return out << c.name;
}

class FolderPathsTest : public ::testing::TestWithParam<PathsCase> {};

// Each path is joined with "/" so that a whole case compares as one list; an empty string stands
// for a record whose path is not written.
TEST_P(FolderPathsTest, FollowsTheParentsUp) {
    const PathsCase& c = GetParam();
    QStringList joined;
    for (const QStringList& path : FolderPaths(c.records))
        joined.append(path.join(QLatin1Char('/')));
    EXPECT_EQ(joined, c.paths);
}

// parentId defaults to 0, the value used for a record with no parent number.
FolderRecord folder(qint64 id, const char* parent, const char* name, qint64 parentId = 0) {
    return {id, QString::fromUtf8(parent), QString::fromUtf8(name), parentId};
}

// The parent number is tried first, as "daily" reaching work/news shows. An unknown number (9)
// falls back to the top-level record of that name. With no top-level one, the lowest ID wins (2,
// q/news). An unknown parent name stays as the path's first name, and a repeated record ends the
// climb. Trimmed names are used, while "..", ".", names with "/" and blank names give empty paths,
// and so do their children.
INSTANTIATE_TEST_SUITE_P(
    Records, FolderPathsTest,
    ::testing::Values(
        PathsCase{"TwoLevels",
                  {folder(1, "", "links"), folder(2, "links", "sport", 1)},
                  {"links", "links/sport"}},
        PathsCase{"DeepChainWhateverTheOrder",
                  {folder(4, "c", "d", 3), folder(1, "", "a"), folder(3, "b", "c", 2),
                   folder(2, "a", "b", 1)},
                  {"a/b/c/d", "a", "a/b/c", "a/b"}},
        PathsCase{"ParentByItsNumber",
                  {folder(1, "", "news"), folder(2, "work", "news"), folder(3, "", "work"),
                   folder(4, "news", "daily", 2)},
                  {"news", "work/news", "work", "work/news/daily"}},
        PathsCase{"WrongNumberFallsBackToTheTopLevelName",
                  {folder(1, "x", "news"), folder(2, "", "news"), folder(3, "news", "daily", 9)},
                  {"x/news", "news", "news/daily"}},
        PathsCase{"OldestOfTheNameWithoutATopLevelOne",
                  {folder(5, "p", "news"), folder(2, "q", "news"), folder(7, "news", "daily")},
                  {"p/news", "q/news", "q/news/daily"}},
        PathsCase{"UnknownParentBecomesTopLevel", {folder(1, "gone", "kept")}, {"gone/kept"}},
        PathsCase{
            "LoopEndsTheClimb", {folder(1, "b", "a", 2), folder(2, "a", "b", 1)}, {"b/a", "a/b"}},
        PathsCase{"OwnParent", {folder(1, "a", "a", 1)}, {"a/a"}},
        PathsCase{"NamesTrimmed",
                  {folder(1, "", " links "), folder(2, " links", "sport ", 1)},
                  {"links", "links/sport"}},
        PathsCase{"NamesThatCannotBeFolders",
                  {folder(1, "", ".."), folder(2, "..", "x", 1), folder(3, "", "a/b"),
                   folder(4, "", "."), folder(5, "", "  "), folder(6, "", "")},
                  {"", "", "", "", "", ""}}),
    [](const ::testing::TestParamInfo<PathsCase>& param) { return std::string(param.param.name); });

// Four records, expected to get IDs 1 to 4 in this order, including a second "links" under "x".
class GetFavFolderIDTest : public ::testing::Test {
protected:
    GetFavFolderIDTest() {
        folders.createEmpty();
        for (const auto& [parent, name] : {std::pair{"", "links"}, std::pair{"links", "sport"},
                                           std::pair{"", "work"}, std::pair{"x", "links"}}) {
            folders.append();
            folders.setField(QStringLiteral("ParentFldr"), QString::fromUtf8(parent));
            folders.setField(QStringLiteral("Folder"), QString::fromUtf8(name));
            folders.post();
        }
    }
    Table folders{TableDefinitions::folders()};
};

TEST_F(GetFavFolderIDTest, FindsThePairThenThePlainParent) {
    EXPECT_EQ(GetFavFolderID(folders, QStringLiteral("links"), QStringLiteral("sport")), 2);
    EXPECT_EQ(GetFavFolderID(folders, QString(), QStringLiteral("work")), 3);
    EXPECT_EQ(GetFavFolderID(folders, QStringLiteral("x"), QStringLiteral("links")), 4);
    // No such pair: the first record named like the parent.
    EXPECT_EQ(GetFavFolderID(folders, QStringLiteral("links"), QStringLiteral("golf")), 1);
    // Neither the pair nor a record named like the parent exists, so the answer is -1.
    EXPECT_EQ(GetFavFolderID(folders, QStringLiteral("nowhere"), QStringLiteral("x")), -1);
    EXPECT_EQ(GetFavFolderID(folders, QString(), QString()), -1);
    // Exact, letter case included.
    EXPECT_EQ(GetFavFolderID(folders, QString(), QStringLiteral("Work")), -1);
}

// A FolderLookup built from the table must answer each query, fallbacks included, exactly as the
// table search does. After appending records, add() keeps it in step.
TEST_F(GetFavFolderIDTest, TheLookupAnswersAsTheTableDoes) {
    FolderLookup lookup(folders);
    const auto agree = [&](const char* parent, const char* name) {
        const QString p = QString::fromUtf8(parent);
        const QString f = QString::fromUtf8(name);
        EXPECT_EQ(lookup.GetFavFolderID(p, f), GetFavFolderID(folders, p, f))
            << parent << " / " << name;
    };
    for (const auto& [parent, name] : {std::pair{"links", "sport"},
                                       {"", "work"},
                                       {"x", "links"},
                                       {"links", "golf"},
                                       {"nowhere", "x"},
                                       {"", ""},
                                       {"", "Work"},
                                       {"work", "x"}})
        agree(parent, name);
    EXPECT_TRUE(lookup.contains(QString(), QStringLiteral("links")));
    EXPECT_FALSE(lookup.contains(QStringLiteral("links"), QStringLiteral("golf")));

    // A second record of a known pair or name does not change the answers.
    for (const auto& [parent, name] : {std::pair{"links", "sport"}, {"y", "work"}}) {
        folders.append();
        folders.setField(QStringLiteral("ParentFldr"), QString::fromUtf8(parent));
        folders.setField(QStringLiteral("Folder"), QString::fromUtf8(name));
        folders.post();
        // The new record's ID is read after post() so the lookup receives the same number as the
        // table.
        lookup.add(folders.field(QStringLiteral("ID")).toInt(), QString::fromUtf8(parent),
                   QString::fromUtf8(name));
    }
    for (const auto& [parent, name] : {std::pair{"links", "sport"}, {"work", "new"}, {"y", "work"}})
        agree(parent, name);
}

} // namespace
