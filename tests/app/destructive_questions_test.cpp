/*
 * Drives five delete actions through the window and checks that each asks exactly the expected
 * question with No as its default button. Each DestructiveCase pairs a readable name with a
 * member-function pointer and the exact question text. The pointer's action writes the data, signs
 * on, selects the item and presses delete. The single TEST_P calls the pointer on the fixture. It
 * then compares both the prompter's recorded questions and its default-No questions with a
 * one-element list, so an extra question or a missing No default fails the case.
 */
#include "bookmarks/bookmarks_room.h"
#include "browsing_fixture.h"

#include "app/users_dialog.h"
#include "bookmarks/search_engines.h"
#include "store/table_openers.h"

#include <QTreeWidget>

#include <ostream>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Every question whose Yes deletes something is asked with No as its default
// answer, so that Enter pressed by habit keeps what is there.
class DestructiveQuestionTest;

// One deletion to try: the name names the generated test and is what a failure prints, ask is
// called on the fixture to reach the question, and question is the text expected word for word.
struct DestructiveCase {
    const char* name;
    // A pointer to member, so the test body can call whichever action with this->*; the forward
    // declaration above is enough to form this pointer type.
    void (DestructiveQuestionTest::*ask)();
    const char* question;
};

// Lets googletest print a failing parameter by its name instead of dumping the struct's bytes.
void PrintTo(const DestructiveCase& deleted, std::ostream* out) {
    *out << deleted.name;
}

class DestructiveQuestionTest : public BrowsingTest,
                                public ::testing::WithParamInterface<DestructiveCase> {
public:
    // Writes one bookmark before start() so the tile list opens holding Alpha, then selects it
    // with a click and presses the bookmarks delete button.
    void deleteBookmark() {
        writeBookmarks({{"Alpha", "http://a.example/"}});
        start();
        main().TabControl1->setCurrentWidget(&bookmarks());
        click(*bookmarks().tileList(), QStringLiteral("Alpha"));
        bookmarks().TUDelBtn->click();
    }
    // A top-level folder has an empty parent, so the folder list shows it as " / Mail"; exactly
    // one match must exist before it is selected. A failing ASSERT only returns from this helper,
    // and the test body then reports what was or was not asked.
    void deleteFolder() {
        writeFolders({{"", "Mail", "E"}});
        start();
        setMode(InternetTab::FolderMode);
        const auto entries =
            internet().LISTPTFLDR->findItems(QStringLiteral(" / Mail"), Qt::MatchExactly);
        ASSERT_EQ(entries.size(), 1);
        internet().LISTPTFLDR->setCurrentItem(entries.first());
        internet().TIDelBtn->click();
    }
    // setCurrentIndex made by code does not emit textActivated, so the signal is emitted by hand
    // to make the Internet tab act on Art as if a person had picked it.
    void deleteGroup() {
        start(); // with the standard groups, none of them in use
        setMode(InternetTab::GroupMode);
        QComboBox& groups = *internet().CMBGROUP1;
        groups.setCurrentIndex(groups.findText(QStringLiteral("Art")));
        emit groups.textActivated(QStringLiteral("Art"));
        internet().TIDelBtn->click();
    }
    // The engine is added to the table after sign-on, so the list is reloaded for the box to offer
    // Finder; the box entry is matched by its end, so any text before the name does not matter.
    void deleteSearchEngine() {
        start();
        Table& engines = main().tables().ClientDataSet12;
        engines.append();
        engines.setField(QStringLiteral("SearchName"), QStringLiteral("Finder"));
        engines.setField(QStringLiteral("SearchURL"), QStringLiteral("https://find.example/?q="));
        engines.post();
        main().bookmarksRoom().searchEngines->LoadSearchEngineList();
        setMode(InternetTab::SearchEngineMode);
        QComboBox& list = *internet().CMBSEARCHENG;
        list.setCurrentIndex(list.findText(QStringLiteral("Finder"), Qt::MatchEndsWith));
        internet().TIDelBtn->click();
    }
    void deleteUser() {
        start();
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Idle"))));
        appendUserRecord(main().tables().ClientDataSet1, QStringLiteral("Idle"), QString(), false,
                         QDateTime::currentDateTime());
        // The users window is built and its tree loaded here; the entry is found by prefix because
        // the tree text only has to start with the name.
        TUsers1& users = *main().buildUsersWindow();
        users.LoadUserTree();
        const auto entries =
            users.TreeView1->findItems(QStringLiteral("Idle"), Qt::MatchStartsWith);
        ASSERT_EQ(entries.size(), 1);
        users.TreeView1->setCurrentItem(entries.first());
        // Replaces the script start() used, queueing Idle with an empty second value for the
        // delete to read.
        program->script = {Typed{QStringLiteral("Idle"), QString()}};
        users.DelBtnClick();
    }

private:
    // Picks the Internet tab's mode by setting the mode box's text to one of the InternetTab mode
    // names.
    void setMode(const QString& mode) { internet().TICMBMODE->setCurrentText(mode); }
};

// Runs the case's action on this fixture; both recorded lists must equal the one expected
// question, so asking it twice or asking another question also fails.
TEST_P(DestructiveQuestionTest, IsAskedWithNoAsItsDefault) {
    (this->*GetParam().ask)();
    const QStringList asked{QString::fromUtf8(GetParam().question)};
    EXPECT_EQ(program->prompter.questions, asked);
    EXPECT_EQ(program->prompter.defaultNo, asked);
}

// The last argument names each test after its case, e.g.
// Deleting/DestructiveQuestionTest.IsAskedWithNoAsItsDefault/Folder.
INSTANTIATE_TEST_SUITE_P(
    Deleting, DestructiveQuestionTest,
    ::testing::Values(DestructiveCase{"Bookmark", &DestructiveQuestionTest::deleteBookmark,
                                      "Do You want to Delete URL: Alpha?"},
                      DestructiveCase{"Folder", &DestructiveQuestionTest::deleteFolder,
                                      "Do You want to Delete Parent / Folder Name: /Mail ?"},
                      DestructiveCase{"Group", &DestructiveQuestionTest::deleteGroup,
                                      "Do You want to Group Name: Art ?"},
                      DestructiveCase{"SearchEngine", &DestructiveQuestionTest::deleteSearchEngine,
                                      "Do You want to Delete Search URL: Finder?"},
                      DestructiveCase{"User", &DestructiveQuestionTest::deleteUser,
                                      "Do You want to Delete User: Idle?"}),
    [](const ::testing::TestParamInfo<DestructiveCase>& deleted) {
        // googletest accepts only letters, digits and underscores in these names, which every case
        // name here meets.
        return std::string(deleted.param.name);
    });

} // namespace
