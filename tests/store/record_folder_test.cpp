/*
 * Tests SetRecordFolder, which writes a folder chosen from a parent list into a bookmark's
 * ParentFldr, Folder and FolderID fields. Each parameter case appends a fresh record holding
 * "Old", "Place" and 42. It then applies one choice against kParentList with the kinds "ABC" and
 * the separator, and checks all three fields. Each test is named after its case's name.
 */
#include "store/record_folder.h"
#include "store/table_definitions.h"

#include "store_test_support.h"

#include <gtest/gtest.h>

#include <optional>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The separator both splits an entry's text into parent and folder and starts the texts of
// top-level entries.
const QString kSeparator = QStringLiteral(" / ");

// The Internet tab's parent list: ".", two top-level folders of different
// kinds and a sub-folder.
const QList<FolderListEntry> kParentList = {
    {QStringLiteral("."), QStringLiteral("."), 0, 0, QString()},
    {QStringLiteral(" / Travel"), QStringLiteral("Travel"), 0, 7, QStringLiteral("C")},
    {QStringLiteral(" / Mail"), QStringLiteral("Mail"), 0, 8, QStringLiteral("E")},
    {QStringLiteral("Travel / Rail"), QStringLiteral("Rail"), 7, 9, QStringLiteral("B")},
};

struct FolderCase {
    const char* name;
    std::optional<FolderChoice> choice;
    const char* parent;
    const char* folder;
    qint64 folderId;
};

// In kParentList, Rail carries 7, Travel's number, before its own 9. Mail's kind "E" lies outside
// the admitted "ABC".
class SetRecordFolderTest : public ::testing::TestWithParam<FolderCase> {};

TEST_P(SetRecordFolderTest, WritesTheChosenFolderIntoTheBookmark) {
    const FolderCase& c = GetParam();
    QTemporaryDir dir;
    Table urls(TableDefinitions::urls());
    urls.setFileName(dir.filePath(QStringLiteral("Urls.cds")));
    urls.createEmpty();
    urls.append();
    urls.setField(QStringLiteral("ParentFldr"), QStringLiteral("Old"));
    urls.setField(QStringLiteral("Folder"), QStringLiteral("Place"));
    urls.setField(QStringLiteral("FolderID"), 42);

    SetRecordFolder(urls, c.choice, kParentList, QStringLiteral("ABC"),
                    {QStringLiteral("ParentFldr")}, kSeparator);

    EXPECT_EQ(urls.text(QStringLiteral("ParentFldr")), QString::fromUtf8(c.parent));
    EXPECT_EQ(urls.text(QStringLiteral("Folder")), QString::fromUtf8(c.folder));
    EXPECT_EQ(urls.field(QStringLiteral("FolderID")).toLongLong(), c.folderId);
}

// The root entry "." clears all three fields. " / Travel" has an empty parent. A choice missing
// from the list still takes its parent, "Gone", from the text before the separator, while the
// folder and its number keep their old values.
INSTANTIATE_TEST_SUITE_P(
    Choices, SetRecordFolderTest,
    ::testing::Values(FolderCase{"NoSelectionKeepsAll", std::nullopt, "Old", "Place", 42},
                      FolderCase{"RootEntry", FolderChoice{QStringLiteral("."), true}, "", "", 0},
                      FolderCase{"TopLevelFolder", FolderChoice{QStringLiteral(" / Travel"), false},
                                 "", "Travel", 7},
                      FolderCase{"SubFolder", FolderChoice{QStringLiteral("Travel / Rail"), false},
                                 "Travel", "Rail", 9},
                      // A folder the bookmarks do not admit: the parent is taken from the
                      // text, the folder and its number stay.
                      FolderCase{"KindNotAdmitted", FolderChoice{QStringLiteral(" / Mail"), false},
                                 "", "Place", 42},
                      FolderCase{"EntryNotInParentList",
                                 FolderChoice{QStringLiteral("Gone / Lost"), false}, "Gone",
                                 "Place", 42}),
    [](const auto& test) { return std::string(test.param.name); });

} // namespace
