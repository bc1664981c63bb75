/*
 * Checks how tiles are chosen and ordered as the user moves through folders and the sort views on
 * the BookMarks and Passwords tabs. The fixture writes folders of several kinds, two of them
 * nested, and bookmarks with set groups, priorities, search words and creation stamps. Each test
 * starts the program, then clicks tiles or chooses menu entries on a RecordBrowser and reads the
 * captions, the grid shape and the browser's state. Moving down a level adds a Return tile and
 * raises PARENT_CNT; Return goes back up. Leaving a sort view restores the folder view, the URL
 * sort key and an empty filter.
 */
#include "room_run.h"
#include "store/date_key.h"

#include "tiles/record_browser.h"
#include "tiles/record_editor.h"
#include "tiles/tile_list.h"

#include <QComboBox>
#include <QListWidget>
#include <QMenu>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Caption of the tile that goes back one level; it is the first tile in every view the tests show
// it in.
const QString kReturn = QStringLiteral("Return");

class TileBrowsingTest : public RoomTest {
protected:
    void SetUp() override {
        // Folder kinds decide the tab: the bookmarks show Shared and Top, the passwords show
        // Shared and Vault, and MailOnly of kind E shows on neither (see the first test).
        writeFolders({{"", "Top", "B"},
                      {"Top", "Sub", "B"},
                      {"", "MailOnly", "E"},
                      {"", "Vault", "P"},
                      {"", "Shared", "A"}});
        // Fields in order: name, address, parent folder, folder, group, priority, first search
        // word, creation stamp. Later fields may be left off.
        writeBookmarks({
            {"Root page", "http://root.example/", "", "", "News", "02-Need to Delete", "zeta",
             "20240301000"},
            {"In top", "http://top.example/", "", "Top", "Games", "06-Good to Keep", "alpha",
             "20240201000"},
            {"In sub", "http://sub.example/", "Top", "Sub", "News", "06-Good to Keep", "alpha",
             "20240101000"},
            {"Nameless", "", "", "", "News"},
            {"", "", "", "", "News"}, // neither name nor address: never a tile
        });
    }
    TileList& list() { return *bookmarks().tileList(); }
    RecordBrowser& browser() { return *bookmarks().browser; }
};

TEST_F(TileBrowsingTest, TopLevelShowsItsFoldersThenOnlyItsOwnBookmarks) {
    start();
    // At the top level the folders come first and there is no Return tile. Only bookmarks stored
    // at the top level follow; those in Top and Sub stay inside their folders.
    EXPECT_EQ(captions(list()), (QStringList{"Shared", "Top", "Root page", "Nameless"}))
        << "kinds A, B and C, no Return tile, then the top-level bookmarks in folder order";
    // A bookmark tile carries a URL badge and its address as detail, while a folder tile has no
    // badge.
    EXPECT_EQ(list().tile(2).badge, QStringLiteral("URL"));
    EXPECT_EQ(list().tile(2).detail, QStringLiteral("http://root.example/"));
    EXPECT_TRUE(list().tile(0).badge.isEmpty());
    EXPECT_EQ(captions(*passwords().tileList()), (QStringList{"Shared", "Vault"}));
}

TEST_F(TileBrowsingTest, FoldersTwoDeepAndBackUp) {
    start();
    click(list(), QStringLiteral("Top"));
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "Sub", "In top"}));
    click(list(), QStringLiteral("Sub"));
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "In sub"}));
    // PARENT_CNT counts the levels opened below the top; it is 2 inside Top, then Sub.
    EXPECT_EQ(browser().PARENT_CNT, 2);
    // The bookmark shown stays, in its own folder; one added now goes into Sub.
    ASSERT_NE(bookmarks().LISTUFLDR->currentItem(), nullptr);
    // Opening folders leaves the bookmark last shown current, and that bookmark is top-level, so
    // its folder reads ".". Add switches the folder to the one being shown, and Undo drops the new
    // record again.
    EXPECT_EQ(bookmarks().LISTUFLDR->currentItem()->text(), QStringLiteral("."));
    bookmarks().TUAddBtn->click();
    EXPECT_EQ(bookmarks().LISTUFLDR->currentItem()->text(), QStringLiteral("Top / Sub"));
    bookmarks().TUUndoBtn->click();

    click(list(), kReturn);
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "Sub", "In top"}));
    click(list(), kReturn);
    EXPECT_EQ(captions(list()), (QStringList{"Shared", "Top", "Root page", "Nameless"}));
    // Going back to the top resets the depth to 0 and clears the current parent folder.
    EXPECT_EQ(browser().PARENT_CNT, 0);
    EXPECT_TRUE(browser().CURPARENT_FLDR.isEmpty());
}

TEST_F(TileBrowsingTest, GroupViewOpensAGroupAndReturnsToTheFolderLastShown) {
    start();
    click(list(), QStringLiteral("Top"));
    choose(browser(), QStringLiteral("Sort by Group"));
    EXPECT_EQ(browser().INDEX, QStringLiteral("G"));
    // The group view lays out a 3 by 3 grid; inside a folder it holds a Return tile then 13 group
    // tiles, each with a description as detail.
    EXPECT_EQ(list().columns(), 3);
    EXPECT_EQ(list().rows(), 3);
    // Inside a folder the group tiles come after a Return tile.
    EXPECT_EQ(list().count(), 1 + 13);
    EXPECT_EQ(list().tile(1).caption, QStringLiteral("Art"));
    EXPECT_EQ(list().tile(1).detail, QStringLiteral("Art Description"));

    // The group's bookmarks in the order the menu set, ties as stored.
    click(list(), QStringLiteral("News"));
    // A group view draws on every folder: Root page and Nameless are top-level and In sub is in
    // Sub.
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "Root page", "In sub", "Nameless"}));
    click(list(), kReturn);
    EXPECT_EQ(list().count(), 14);
    EXPECT_EQ(browser().INDEX, QStringLiteral("G")) << "moving never changes the mode";

    // Return to Folders goes back to the folder shown before the group view (Top), and restores
    // the URL sort key and an empty filter.
    choose(browser(), QStringLiteral("Return to Folders"));
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "Sub", "In top"}));
    EXPECT_EQ(urls().sortKey(), QStringLiteral("URL"));
    EXPECT_TRUE(urls().filter().isEmpty());
}

TEST_F(TileBrowsingTest, PriorityViewHasTenTilesAndNoReturn) {
    start();
    choose(browser(), QStringLiteral("Sort by Priority"));
    // The ten priorities are shown at the top level with no Return tile, in a 2 by 4 grid; each
    // tile's caption and detail are the same text.
    ASSERT_EQ(list().count(), 10);
    EXPECT_EQ(list().tile(0).caption, QStringLiteral("01-Must Delete"));
    EXPECT_EQ(list().tile(0).detail, QStringLiteral("01-Must Delete"));
    EXPECT_EQ(list().columns(), 2);
    EXPECT_EQ(list().rows(), 4);

    click(list(), QStringLiteral("01-Must Delete"));
    // A priority no bookmark carries still opens to a view holding only Return.
    EXPECT_EQ(captions(list()), QStringList{kReturn}) << "a priority no bookmark has";
    click(list(), kReturn);
    EXPECT_EQ(list().count(), 10);
    click(list(), QStringLiteral("02-Need to Delete"));
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "Root page"}));
}

TEST_F(TileBrowsingTest, DateViewListsEveryBookmarkOldestFirstOneAddedNowByItsDate) {
    start();
    // A bookmark added with Add is dated when it is made.
    const QDateTime added(QDate(2024, 1, 15), QTime(9, 30));
    // The clock is replaced, so the date stamped on the new bookmark is known and can be compared.
    state().records.now = [added] { return added; };
    bookmarks().editor->add();
    bookmarks().Edit4->setText(QStringLiteral("Added"));
    // setText alone does not send textEdited, so the signal is sent by hand for the editor to take
    // the text as typed.
    emit bookmarks().Edit4->textEdited(QStringLiteral("Added"));
    bookmarks().Edit5->setText(QStringLiteral("http://added.example/"));
    emit bookmarks().Edit5->textEdited(QStringLiteral("http://added.example/"));
    bookmarks().editor->save();
    // The stored creation field is this time in FlopDate's form.
    EXPECT_EQ(urls().text(QStringLiteral("DateCreated")), FlopDate(added));

    choose(browser(), QStringLiteral("Sort by Date Added"));
    // The date view lists every bookmark from every folder, oldest first, with no folder tiles.
    // The one just added falls among them by its date, not at the end.
    EXPECT_EQ(captions(list()),
              (QStringList{"In sub", "Nameless", "Added", "In top", "Root page"}));
    EXPECT_EQ(list().columns(), 2);
    EXPECT_EQ(list().rows(), 5);
    // Tiles per page is columns times rows: 2 by 5 gives 10.
    EXPECT_EQ(list().tilesPerPage(), 10);
    EXPECT_EQ(urls().sortKey(), QStringLiteral("URL")) << "every load ends in URL order";
}

TEST_F(TileBrowsingTest, SearchWordViewGivesOneTilePerWordInThatOrder) {
    start();
    choose(browser(), QStringLiteral("Sort by Search Word 1"));
    // One tile per distinct first search word, in word order, after a Return tile; the fifth
    // record has no word and makes no tile.
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "alpha", "zeta"}));
    // A word tile's detail names the first bookmark that carries the word.
    EXPECT_EQ(list().tile(1).detail, QStringLiteral("In top")) << "the first bookmark with it";
    click(list(), QStringLiteral("alpha"));
    EXPECT_EQ(captions(list()), (QStringList{kReturn, "In top", "In sub"}));
}

// Runs the same check on both tabs: the parameter is true for Passwords and false for BookMarks.
class SearchWordReturnTest : public TileBrowsingTest, public ::testing::WithParamInterface<bool> {};

TEST_P(SearchWordReturnTest, ShowsEachWordOnceAgainAfterReturn) {
    // In address order the words alternate, so only an order by the word
    // brings each word's records together.
    const std::initializer_list<Record> records = {
        {"First beta", "http://a.example/", "", "", "News", "06-Good to Keep", "beta"},
        {"Only alpha", "http://b.example/", "", "", "News", "06-Good to Keep", "alpha"},
        {"Second beta", "http://c.example/", "", "", "News", "06-Good to Keep", "beta"}};
    // The three records are written to the table of the tab under test only, so the other tab has
    // no records from this test.
    const bool onPasswords = GetParam();
    if (onPasswords)
        writePasswords(records);
    else
        writeBookmarks(records);
    start();
    RecordBrowser& words = onPasswords ? *passwords().browser : browser();
    TileList& tiles = words.tileList();
    choose(words, QStringLiteral("Sort by Search Word 1"));
    const QStringList shown{kReturn, "alpha", "beta"};
    ASSERT_EQ(captions(tiles), shown);
    click(tiles, QStringLiteral("beta"));
    EXPECT_EQ(captions(tiles), (QStringList{kReturn, "First beta", "Second beta"}));
    click(tiles, kReturn);
    EXPECT_EQ(captions(tiles), shown);
    // After Return the beta tile still names First beta, so going back rebuilds the word list from
    // the first record of each word.
    EXPECT_EQ(tiles.tile(2).detail, QStringLiteral("First beta"));
    click(tiles, QStringLiteral("alpha"));
    // A second trip into a different word and back must give the same list again.
    click(tiles, kReturn);
    EXPECT_EQ(captions(tiles), shown);
}

// Gives the two instances readable names instead of 0 and 1.
std::string tabName(const ::testing::TestParamInfo<bool>& tab) {
    return tab.param ? "Passwords" : "BookMarks";
}

INSTANTIATE_TEST_SUITE_P(Tabs, SearchWordReturnTest, ::testing::Bool(), tabName);

TEST_F(TileBrowsingTest, ARecordTileMakesItsBookmarkCurrentAndOpensItsPageOnlyWhenAsked) {
    start();
    click(list(), QStringLiteral("Root page"));
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("Root page"));
    EXPECT_EQ(bookmarks().Edit4->text(), QStringLiteral("Root page"));
    // Clicking a record makes it current: its ID goes to WKRECID and its address to CURWIN_URL.
    EXPECT_EQ(state().WKRECID, urls().field(QStringLiteral("ID")).toLongLong());
    EXPECT_EQ(state().CURWIN_URL, QStringLiteral("http://root.example/"));
    EXPECT_EQ(bookmarks().LISTUFLDR->currentRow(), 0) << "a top-level bookmark shows \".\"";
    EXPECT_EQ(bookmarks().CMBPRIORTY->currentText(), QStringLiteral("02-Need to Delete"));
    // With the open flag at its starting value, clicking the record opens its address once.
    EXPECT_EQ(program->pages.opened, QStringList{"http://root.example/"});

    // Cleared, the next click still makes Nameless current but opens no further page.
    state().RUNBRWSR_FLG = false;
    click(list(), QStringLiteral("Nameless"));
    EXPECT_EQ(urls().text(QStringLiteral("LocationName")), QStringLiteral("Nameless"));
    EXPECT_EQ(program->pages.opened.size(), 1);
}

TEST_F(TileBrowsingTest, SortMenusOfferTheirEntriesInOrderUnderTheirButton) {
    start();
    QStringList entries;
    for (QAction* action : browser().sortMenu()->actions())
        entries.append(action->text());
    // The underscore entry sits between the six sort entries and Return to Folders.
    EXPECT_EQ(entries,
              (QStringList{"Sort by Name", "Sort by Group", "Sort by Priority",
                           "Sort by Search Word 1", "Sort by Search Word 2", "Sort by Date Added",
                           "________________________", "Return to Folders"}));
    choose(browser(), QStringLiteral("Sort by Name"));
    // The name view holds every bookmark from all folders in name order, with no folder tiles.
    EXPECT_EQ(captions(list()), (QStringList{"In sub", "In top", "Nameless", "Root page"}));
    // The toggle button returns to folder mode F with its 3 columns.
    bookmarks().TUToggleBtn->click();
    EXPECT_EQ(browser().INDEX, QStringLiteral("F"));
    EXPECT_EQ(list().columns(), 3);
}

TEST_F(TileBrowsingTest, PasswordsFollowTheirOwnFoldersAndFieldsAndTrimCaptions) {
    writePasswords({{"Bank", "https://bank.example/", "", "Vault"},
                    {"Mail", "https://mail.example/", "", ""}});
    start();
    TileList& tiles = *passwords().tileList();
    // Mail is top-level and Bank is inside Vault, so the Passwords top level shows the two folder
    // tiles and then Mail.
    EXPECT_EQ(captions(tiles), (QStringList{"Shared", "Vault", "Mail"}));
    // A caption with blanks around it must still open the folder, and the stored parent is trimmed
    // to plain Vault.
    tiles.tile(1).caption = QStringLiteral(" Vault ");
    click(tiles, QStringLiteral(" Vault "));
    EXPECT_EQ(passwords().browser->CURPARENT_FLDR, QStringLiteral("Vault"));
    EXPECT_EQ(captions(tiles), (QStringList{kReturn, "Bank"}));
    click(tiles, QStringLiteral("Bank"));
    // A password record goes into the Passwords tab's own name field, and its address is opened.
    EXPECT_EQ(passwords().Edit10->text(), QStringLiteral("Bank"));
    EXPECT_EQ(program->pages.opened, QStringList{"https://bank.example/"});

    // With the Passwords tab inside a folder and the BookMarks tab at the top,
    // the folder reload shows top-level folders under a Return tile.
    program->folderTiles.reload();
    EXPECT_EQ(captions(tiles), (QStringList{kReturn, "Shared", "Vault"}));
    EXPECT_EQ(captions(list()), (QStringList{"Shared", "Top"}));
}

TEST_F(TileBrowsingTest, NothingBreaksOnEmptyTablesOrWithoutASelection) {
    writeFolders({});
    writeBookmarks({});
    start();
    // With both tables empty there are no tiles, and every click below points at a tile that does
    // not exist.
    EXPECT_EQ(list().count(), 0);
    // An index of -1, and 0 on an empty list, are both clicks with no tile under them.
    emit list().itemClick(-1);
    for (const char* entry : {"Sort by Name", "Sort by Group", "Sort by Priority",
                              "Sort by Search Word 1", "Sort by Date Added", "Return to Folders"}) {
        choose(browser(), QString::fromLatin1(entry));
        emit list().itemClick(0); // nothing selected
    }
    // Each editor action is called with no current record; none may raise an error or a question.
    bookmarks().editor->editRecord();
    bookmarks().editor->save();
    bookmarks().editor->deleteRecord();
    bookmarks().editor->chooseIcon();
    bookmarks().editor->back();
    bookmarks().editor->next();
    EXPECT_TRUE(program->prompter.errors.isEmpty())
        << program->prompter.errors.join(u'\n').toStdString();
    EXPECT_TRUE(program->prompter.questions.isEmpty());
    // The name field stays read-only because there is no record to edit.
    EXPECT_TRUE(bookmarks().Edit4->isReadOnly()) << "no record to edit";
}

} // namespace
