/*
 * Tests folder handling through the Internet tab's widgets on a program started from written
 * folder and bookmark tables. SetUp writes two top-level folders, News (kind B) and Mail (kind E),
 * and one bookmark filed under News, then starts the program. Tests then click buttons as a user
 * would and check the folders table, the folder lists on each tab, the tile list and the messages
 * the prompter recorded.
 */
#include "room_run.h"

#include "bookmarks/folder_tree.h"

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Compared word for word with what the prompter recorded.
const QString kRefusedName =
    QStringLiteral("You cannot use Backslash or Period or Blanks in Folder Name");
const QString kInUse =
    QStringLiteral("You cannot Delete Parent / Folder Name. Folder Present in Url Databases.");
const QString kHoldsFolders =
    QStringLiteral("You cannot Delete a Folder that holds Folders. Delete its Folders first.");

class FolderTreeTest : public RoomTest {
protected:
    void SetUp() override {
        // Each entry is parent, folder and kind; an empty parent means a top-level folder.
        writeFolders({{"", "News", "B"}, {"", "Mail", "E"}});
        writeBookmarks({{"Paper", "http://paper.example/", "", "News"}});
        start();
    }
    FolderTree& tree() { return *bookmarksRoom().folderTree; }
    // Returns the list's item texts in order.
    QStringList entries(const QListWidget& list) {
        QStringList texts;
        for (int i = 0; i < list.count(); ++i)
            texts.append(list.item(i)->text());
        return texts;
    }
    void tick(bool bookmark, bool email, bool passwords) {
        internet().CHKBOOK->setChecked(bookmark);
        internet().CHKEMAIL->setChecked(email);
        internet().CHKPASS->setChecked(passwords);
    }
    void chooseParent(const QString& text) {
        // Exactly one item must match, because the current item serves as the parent for a new
        // folder and as the target of Delete.
        const auto found = internet().LISTPTFLDR->findItems(text, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << text.toStdString();
        internet().LISTPTFLDR->setCurrentItem(found.first());
    }
    // Adds a folder the way the user does: Add, a name, kinds, a parent, Save.
    void saveNewFolder(const QString& name, const QString& parent, bool bookmark, bool email,
                       bool passwords) {
        internet().TIAddBtn->click();
        internet().CMBEdit1->setEditText(name);
        tick(bookmark, email, passwords);
        chooseParent(parent);
        internet().TISaveBtn->click();
    }
    // Moves the table's current record to the match, so later field() and text() calls read that
    // folder.
    bool locateFolder(const QString& parent, const QString& name) {
        return folders().locate(QStringLiteral("ParentFldr;Folder"), {parent, name});
    }
};

TEST_F(FolderTreeTest, TheFolderListsOfferEachFolderWhereItsKindBelongs) {
    // "." stands for the top level, top-level folders appear as " / Name" and subfolders as
    // "Parent / Name". Each tab lists only folders of a kind it accepts: B on Bookmarks, E on
    // EMail, neither on Passwords.
    EXPECT_EQ(entries(*internet().LISTPTFLDR), (QStringList{".", " / Mail", " / News"}));
    EXPECT_EQ(entries(*bookmarks().LISTUFLDR), (QStringList{".", " / News"}));
    EXPECT_EQ(entries(*passwords().LISTPASFLDR), QStringList{"."});
    EXPECT_EQ(entries(*email().LISTEMFLDR), (QStringList{".", " / Mail"}));
    EXPECT_EQ(internet().CMBEdit1->count(), 2);
    EXPECT_FALSE(state().records.SKIP_FLG);
}

TEST_F(FolderTreeTest, ANewTopLevelFolderGetsItsKindFromTheBoxes) {
    // Bookmark and Passwords ticked give kind "C". The folder is saved with parent ID 0 and a
    // creation time, listed on Bookmarks and Passwords but not EMail, shown as a tile, and written
    // to FavFolders.cds.
    saveNewFolder(QStringLiteral("Travel"), QStringLiteral("."), true, false, true);
    ASSERT_TRUE(locateFolder(QString(), QStringLiteral("Travel")));
    EXPECT_EQ(folders().text(QStringLiteral("BookOrEMail")), QStringLiteral("C"));
    EXPECT_EQ(folders().field(QStringLiteral("PrntFolderID")).toLongLong(), 0);
    EXPECT_EQ(folders().field(QStringLiteral("DateCreated")).typeId(), QMetaType::QDateTime);
    EXPECT_TRUE(entries(*bookmarks().LISTUFLDR).contains(QStringLiteral(" / Travel")));
    EXPECT_TRUE(entries(*passwords().LISTPASFLDR).contains(QStringLiteral(" / Travel")));
    EXPECT_FALSE(entries(*email().LISTEMFLDR).contains(QStringLiteral(" / Travel")));
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Travel")));
    EXPECT_TRUE(QFile::exists(userFile("FavFolders.cds")));
    EXPECT_FALSE(state().records.SKIP_FLG);

    // No boxes ticked give kind "A", and a blank inside a name raises no warning.
    saveNewFolder(QStringLiteral("Every Where"), QStringLiteral("."), false, false, false);
    ASSERT_TRUE(locateFolder(QString(), QStringLiteral("Every Where"))) << "blanks are allowed";
    EXPECT_EQ(folders().text(QStringLiteral("BookOrEMail")), QStringLiteral("A"));
    EXPECT_TRUE(program->prompter.warnings.isEmpty());
}

TEST_F(FolderTreeTest, ASubFolderGoesUnderTheChosenParent) {
    folders().locate(QStringLiteral("Folder"), QStringLiteral("News"));
    const qint64 newsId = folders().field(QStringLiteral("ID")).toLongLong();
    // The new record's PrntFolderID is News's ID, read before the save.
    saveNewFolder(QStringLiteral("Sport"), QStringLiteral(" / News"), true, false, false);
    ASSERT_TRUE(locateFolder(QStringLiteral("News"), QStringLiteral("Sport")));
    EXPECT_EQ(folders().field(QStringLiteral("PrntFolderID")).toLongLong(), newsId);
    EXPECT_EQ(folders().text(QStringLiteral("BookOrEMail")), QStringLiteral("B"));
    EXPECT_TRUE(entries(*bookmarks().LISTUFLDR).contains(QStringLiteral("News / Sport")));

    click(*bookmarks().tileList(), QStringLiteral("News"));
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Sport")));

    // The same name under the same parent is one folder already.
    saveNewFolder(QStringLiteral("Sport"), QStringLiteral(" / News"), true, false, false);
    EXPECT_EQ(program->prompter.warnings,
              QStringList{QStringLiteral("The Folder Sport already exists there.")});
    EXPECT_EQ(folders().state(), Table::State::Inserting);
    internet().TIUndoBtn->click();
    EXPECT_EQ(folders().recordCount(), 3);
}

TEST_F(FolderTreeTest, PickingAFolderAndTickingAKindEditsItWhereItIs) {
    saveNewFolder(QStringLiteral("Sport"), QStringLiteral(" / News"), true, false, false);
    chooseParent(QStringLiteral("News / Sport"));
    // Clicking a list item loads that folder into the edit fields and boxes.
    emit internet().LISTPTFLDR->itemClicked(internet().LISTPTFLDR->currentItem());
    EXPECT_EQ(internet().CMBEdit1->currentText(), QStringLiteral("Sport"));
    EXPECT_TRUE(internet().CHKBOOK->isChecked());
    EXPECT_FALSE(internet().CHKPASS->isChecked());

    // Ticking a box on a loaded folder puts the table into Editing, so Save changes Sport from B
    // to C without adding a record.
    internet().CHKPASS->click();
    EXPECT_EQ(folders().state(), Table::State::Editing);
    EXPECT_EQ(internet().TICMBMODE->currentText(), QStringLiteral("Add Folders"));
    internet().TISaveBtn->click();
    ASSERT_TRUE(locateFolder(QStringLiteral("News"), QStringLiteral("Sport")));
    EXPECT_EQ(folders().text(QStringLiteral("BookOrEMail")), QStringLiteral("C"));
    EXPECT_EQ(folders().recordCount(), 3);
}

struct RefusedName {
    const char* name;
};
class RefusedFolderNameTest : public FolderTreeTest,
                              public ::testing::WithParamInterface<RefusedName> {};

TEST_P(RefusedFolderNameTest, IsRefusedWithTheMessageAndStaysPending) {
    // Each refused name leaves the record inserting and SKIP_FLG unset.
    saveNewFolder(QString::fromUtf8(GetParam().name), QStringLiteral("."), true, false, false);
    EXPECT_EQ(program->prompter.warnings, QStringList{kRefusedName});
    EXPECT_EQ(folders().state(), Table::State::Inserting);
    EXPECT_FALSE(state().records.SKIP_FLG);
}

INSTANTIATE_TEST_SUITE_P(Names, RefusedFolderNameTest,
                         ::testing::Values(RefusedName{"v1.2"}, RefusedName{"a/b"},
                                           RefusedName{"a\\b"}));

TEST_F(FolderTreeTest, SavingWithoutAddOrEditIsRefusedByTheTable) {
    internet().CMBEdit1->setEditText(QStringLiteral("Loose"));
    // Without Add or Edit the table is browsing, and the Save gives one error with no record
    // written.
    internet().TISaveBtn->click();
    EXPECT_EQ(program->prompter.errors.size(), 1);
    EXPECT_FALSE(locateFolder(QString(), QStringLiteral("Loose")));
}

TEST_F(FolderTreeTest, DeletingRefusesAFolderInUseAndAsksForAnEmptyOne) {
    // News holds the bookmark Paper, so its delete is refused and the Passwords tab is shown.
    chooseParent(QStringLiteral(" / News"));
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.warnings, QStringList{kInUse});
    EXPECT_EQ(program->window.shownTabs, QList<MainTabId>{MainTabId::Passwords});
    EXPECT_TRUE(locateFolder(QString(), QStringLiteral("News")));

    // A folder only e-mails use is not checked against them unless EMail is ticked.
    tables().ClientDataSet6.append();
    tables().ClientDataSet6.setField(QStringLiteral("Folder"), QStringLiteral("Mail"));
    state().records.SKIP_FLG = true;
    tables().ClientDataSet6.post();
    state().records.SKIP_FLG = false;
    internet().CHKEMAIL->setChecked(true);
    // Mail counts as in use only while EMail is ticked; it is unticked again before the deletes
    // below.
    EXPECT_TRUE(tree().FolderInUse(QString(), QStringLiteral("Mail")));
    internet().CHKEMAIL->setChecked(false);

    chooseParent(QStringLiteral(" / Mail"));
    // The first question is answered No and Mail is kept; the second click asks the same question
    // again and Mail is deleted.
    program->prompter.answers = {false};
    internet().TIDelBtn->click();
    EXPECT_TRUE(locateFolder(QString(), QStringLiteral("Mail"))) << "No keeps it";
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.questions,
              (QStringList{"Do You want to Delete Parent / Folder Name: /Mail ?",
                           "Do You want to Delete Parent / Folder Name: /Mail ?"}));
    EXPECT_FALSE(locateFolder(QString(), QStringLiteral("Mail")));
    EXPECT_EQ(entries(*internet().LISTPTFLDR), (QStringList{".", " / News"}));

    // With no current row and no selection, Delete removes nothing and only News remains.
    internet().LISTPTFLDR->setCurrentRow(-1);
    internet().LISTPTFLDR->clearSelection();
    internet().TIDelBtn->click();
    EXPECT_EQ(folders().recordCount(), 1) << "nothing chosen, nothing deleted";
}

TEST_F(FolderTreeTest, AFolderThatHoldsOnlyFoldersIsNotDeleted) {
    saveNewFolder(QStringLiteral("Inbox"), QStringLiteral(" / Mail"), false, true, false);
    ASSERT_TRUE(locateFolder(QStringLiteral("Mail"), QStringLiteral("Inbox")));

    chooseParent(QStringLiteral(" / Mail"));
    // A folder that holds a subfolder gives a warning and no question.
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.warnings, QStringList{kHoldsFolders});
    EXPECT_TRUE(program->prompter.questions.isEmpty());
    EXPECT_TRUE(locateFolder(QString(), QStringLiteral("Mail")));
    EXPECT_TRUE(locateFolder(QStringLiteral("Mail"), QStringLiteral("Inbox")));

    // Its folder deleted first, it goes.
    chooseParent(QStringLiteral("Mail / Inbox"));
    // Inbox is deleted first, after which Mail goes too; in total there is one warning and two
    // questions.
    internet().TIDelBtn->click();
    chooseParent(QStringLiteral(" / Mail"));
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.warnings.size(), 1);
    EXPECT_EQ(program->prompter.questions.size(), 2);
    EXPECT_EQ(entries(*internet().LISTPTFLDR), (QStringList{".", " / News"}));
}

TEST_F(FolderTreeTest, TopFolderIdAndTheEmptyTable) {
    folders().locate(QStringLiteral("Folder"), QStringLiteral("News"));
    // TopFolderID gives the ID of a top-level folder by name, and -1 for an unknown name.
    EXPECT_EQ(tree().TopFolderID(QStringLiteral("News")),
              folders().field(QStringLiteral("ID")).toInt());
    EXPECT_EQ(tree().TopFolderID(QStringLiteral("Nowhere")), -1);

    // Restarts the program over an empty folders table; only "." is listed, and Delete, Edit and
    // Save ask nothing.
    program.reset();
    writeFolders({});
    start();
    EXPECT_EQ(entries(*internet().LISTPTFLDR), QStringList{"."});
    EXPECT_EQ(entries(*bookmarks().LISTUFLDR), QStringList{"."});
    internet().TIDelBtn->click();
    internet().TIEditBtn->click();
    internet().TISaveBtn->click();
    EXPECT_TRUE(program->prompter.questions.isEmpty());
}

} // namespace
