/*
 * Tests the shared pick lists of groups, folders and search engines built from three tables.
 * Before each test the tables are created empty in a temporary folder. watch records the
 * record-rules flag at each changed signal. The tests need that flag held on while a list
 * announces and put back to its earlier value afterwards. The folder test also checks how entries
 * are labelled and which kinds each tab is offered.
 */
#include "state/pick_lists.h"
#include "store_test_support.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;
using linkvale::testing::addRecord;

namespace {

// The shared choices over empty tables in a temporary user folder.
class PickListsTest : public ::testing::Test {
protected:
    // Each table gets its standard file name inside the temporary folder and is created empty, so
    // tests share no data.
    void SetUp() override {
        for (Table* table :
             {&tables.ClientDataSet8, &tables.ClientDataSet12, &tables.ClientDataSet13}) {
            table->setFileName(dir.filePath(table->standardFileName()));
            table->createEmpty();
        }
    }
    // Records each announcement of a list: whether the record rules were held off.
    void watch(PickList& list) {
        // Connected with the list as context, so the connection goes away with the list. The
        // lambda stores the flag's value at that moment.
        QObject::connect(&list, &PickList::changed, &list,
                         [this] { announcements_.append(state.records.SKIP_FLG); });
    }

    // Members are built in declaration order, and that order is needed: tables takes
    // state.records, lists takes tables and state, and SetUp uses dir.
    QTemporaryDir dir;
    MainWindowState state;
    Tables tables{state.records};
    PickLists lists{tables, state};
    QList<bool> announcements_;
};

// Each added record makes one announcement, giving two entries, and the flag is off again after
// the second.
TEST_F(PickListsTest, APostedGroupIsAnnouncedWithTheRecordRulesHeldOff) {
    watch(lists.groups);
    addRecord(tables.ClientDataSet8, {{"GroupName", QStringLiteral("Travel")}});
    addRecord(tables.ClientDataSet8, {{"GroupName", QStringLiteral("Books")}});
    // The names follow the order they were added in, not alphabetical order.
    EXPECT_EQ(lists.groups.names(), (QStringList{"Travel", QStringLiteral("Books")}));
    // Boxes refilled by the announcement must not write into the records they show.
    EXPECT_EQ(announcements_, (QList<bool>{true, true}));
    EXPECT_FALSE(state.records.SKIP_FLG);
}

// Checked with the flag both off and on beforehand; in both cases reload must put it back to what
// it was.
TEST_F(PickListsTest, AReloadLeavesTheRecordRulesAsItFoundThem) {
    watch(lists.groups);
    for (const bool before : {false, true}) {
        announcements_.clear();
        state.records.SKIP_FLG = before;
        lists.groups.reload();
        EXPECT_EQ(state.records.SKIP_FLG, before);
        EXPECT_FALSE(announcements_.isEmpty());
        EXPECT_TRUE(announcements_.last());
    }
}

// Kinds used: B, E, P, A, and one folder with no kind. A folder with an empty name does not appear
// at all.
TEST_F(PickListsTest, EachFolderChooserIsOfferedTheFoldersOfItsKinds) {
    Table& folders = tables.ClientDataSet13;
    addRecord(folders, {{"ParentFldr", QStringLiteral("")},
                        {"Folder", QStringLiteral("News")},
                        {"BookOrEMail", QStringLiteral("B")}});
    addRecord(folders, {{"ParentFldr", QStringLiteral("")},
                        {"Folder", QStringLiteral("Mail")},
                        {"BookOrEMail", QStringLiteral("E")}});
    addRecord(folders, {{"ParentFldr", QStringLiteral("News")},
                        {"Folder", QStringLiteral("All")},
                        {"BookOrEMail", QStringLiteral("A")}});
    addRecord(folders, {{"ParentFldr", QStringLiteral("")},
                        {"Folder", QStringLiteral("Keys")},
                        {"BookOrEMail", QStringLiteral("P")}});
    addRecord(folders, {{"ParentFldr", QStringLiteral("")},
                        {"Folder", QStringLiteral("Loose")},
                        {"BookOrEMail", QStringLiteral("")}});
    addRecord(folders, {{"ParentFldr", QStringLiteral("")},
                        {"Folder", QStringLiteral("")},
                        {"BookOrEMail", QStringLiteral("A")}});
    watch(lists.folders);
    lists.folders.reload();
    // The six records were added before watch was called, so only the reload's single announcement
    // is counted.
    ASSERT_EQ(announcements_.size(), 1);
    EXPECT_FALSE(state.records.SKIP_FLG);

    // Every named folder is an entry, "." first; a folder without a kind is
    // offered to no tab.
    QStringList all;
    for (const FolderListEntry& entry : lists.folders.entries())
        all.append(entry.text);
    // A top-level folder has an empty parent, which gives labels such as " / News"; "." always
    // comes first.
    EXPECT_EQ(all, (QStringList{".", " / News", " / Mail", "News / All", " / Keys", " / Loose"}));
    const struct {
        // Held by reference to the shared kind strings, so these cases follow whatever the
        // constants contain.
        const QString& kinds;
        QStringList offered;
    } cases[] = {
        {BookmarkFolderKinds, {".", " / News", "News / All"}},
        {PasswordFolderKinds, {".", "News / All", " / Keys"}},
        {EmailFolderKinds, {".", " / Mail", "News / All"}},
    };
    // A folder of kind A, like "News / All", is offered on every tab, and the folder with no kind
    // is offered on none.
    for (const auto& c : cases)
        EXPECT_EQ(lists.folders.entryTexts(c.kinds), c.offered) << c.kinds.toStdString();
}

// An address made only of spaces counts as no address, so "Blank" is left out.
TEST_F(PickListsTest, OnlySearchEnginesWithAnAddressAreOffered) {
    Table& engines = tables.ClientDataSet12;
    addRecord(engines, {{"SearchName", QStringLiteral("Finder")},
                        {"SearchURL", QStringLiteral("https://find.example/?q=")}});
    addRecord(engines,
              {{"SearchName", QStringLiteral("Blank")}, {"SearchURL", QStringLiteral("   ")}});
    lists.searchEngines.reload();
    ASSERT_EQ(lists.searchEngines.engines().size(), 1);
    EXPECT_EQ(lists.searchEngines.engines().first().name, QStringLiteral("Finder"));
    EXPECT_EQ(lists.searchEngines.engines().first().url,
              QStringLiteral("https://find.example/?q="));
}

} // namespace
