/*
 * Drives the Lists tab as a person would: dropping addresses, files or text on the page box and
 * panels, clicking tiles, choosing sort orders, and pressing Add, Save, Delete and the icon
 * button. Each test writes the list and page tables with the fixture, starts the program, and
 * checks both the screen and the tables. Written changes are checked by opening the stored file in
 * a second Table, which sees only what reached the disk. What Delete acts on depends on
 * state().FOCUSEDCONTROL, set by hand or by a click, and on the prompter's scripted answers. A
 * FullDisk object makes the writes inside its scope fail.
 */
#include "full_disk.h"
#include "lists_fixture.h"
#include "tiles/editing_panel.h"
#include "user_input.h"

#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QUrl>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// An empty subclass that gives these tests their own fixture name.
class ListsTabTest : public ListsTest {};

// The addresses the page box holds for the current list, as the tab reports them.
QStringList pageBox(const ListsTab& tab) {
    return tab.memberAddresses();
}

// Matches the address exactly; an ASSERT failure returns from this helper only, so the test
// carries on. The item is made current before the click signal, as a real click does both, and the
// click is what makes ListBox1 the focused control that Delete reads.
void clickPage(QListWidget& box, const QString& address) {
    const QList<QListWidgetItem*> found = box.findItems(address, Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty()) << address.toStdString();
    box.setCurrentItem(found.first());
    emit box.itemClicked(found.first());
}

TEST_F(ListsTabTest, DroppedPagesShowAsShortNamesAndAClickOpensTheWholeAddress) {
    writeLists({{"Travel"}});
    startLists();
    // The option set here is on whenever these tests expect a page click to open its page.
    state().RUNBRWSR_FLG = true;
    const QString first = QStringLiteral("http://www.example.com/");
    const QString second = QStringLiteral("https://news.example.org/today.html");
    QMimeData dragged;
    // A uri-list of two addresses, each line ended by CR LF.
    dragged.setData(QStringLiteral("text/uri-list"), (first + "\r\n" + second + "\r\n").toUtf8());
    dropOn(tab().ListBox1, dragged);

    EXPECT_EQ(pageBox(tab()), (QStringList{first, second}));
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Travel")});
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("Travel")) << "the list stays current";
    // Clicking a list's tile replaces the list tiles with a Return tile and one tile per page.
    click(tiles(), QStringLiteral("Travel"));
    ASSERT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("example.com"),
                           QStringLiteral("news.example.org/today.htm")}));
    EXPECT_EQ(tiles().tile(2).detail, second);
    EXPECT_EQ(tiles().tile(2).badge, QStringLiteral("URL"));
    click(tiles(), QStringLiteral("news.example.org/today.htm"));
    EXPECT_EQ(opened(), QStringList{second});

    // The pages are in the file, under the list's name.
    Table stored(TableDefinitions::listMembers());
    stored.setFileName(userFile("ListDetl.cds"));
    stored.open();
    EXPECT_EQ(stored.countWhere(QStringLiteral("[ListName] = 'Travel'")), 2);
}

TEST_F(ListsTabTest, PagesWhoseShortNamesAgreeShowTilesThatTellThemApart) {
    writeLists({{"Mail"}});
    startLists();
    // Two addresses that differ only at their end, and a third unlike either.
    const QStringList addresses{QStringLiteral("https://mail.example.com/msg/1001"),
                                QStringLiteral("https://mail.example.com/msg/1002"),
                                QStringLiteral("http://www.example.com/")};
    QMimeData dragged;
    dragged.setData(QStringLiteral("text/uri-list"), (addresses.join("\r\n") + "\r\n").toUtf8());
    dropOn(tab().ListBox1, dragged);
    // Cut the same way, their short names end up equal in the table.
    ASSERT_EQ(pageTable().countWhere(QStringLiteral("[URLName] = 'mail.example.com/msg/100'")), 2)
        << "the stored names agree";

    click(tiles(), QStringLiteral("Mail"));
    // Such captions fall back to the part that tells the pages apart, after an ellipsis; the third
    // keeps its short name.
    ASSERT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("\u2026/1001"),
                           QStringLiteral("\u2026/1002"), QStringLiteral("example.com")}));
    for (int tile = 1; tile <= 3; ++tile) {
        EXPECT_EQ(tiles().tile(tile).detail, addresses[tile - 1]);
        EXPECT_TRUE(tiles().toolTipText(tile).contains(addresses[tile - 1]))
            << "the whole address rests under the pointer: " << tile;
    }
    state().RUNBRWSR_FLG = true;
    // The click goes by caption and opens the whole address behind it.
    click(tiles(), QStringLiteral("\u2026/1002"));
    EXPECT_EQ(opened(), QStringList{addresses[1]});
}

TEST_F(ListsTabTest, DroppedFilesBecomePagesAndEmptyAddressesNothing) {
    writeLists({{"Reading"}});
    startLists();
    QMimeData files;
    // Local files, one with a blank in its name.
    files.setUrls({QUrl::fromLocalFile(QStringLiteral("/home/ann/notes.html")),
                   QUrl::fromLocalFile(QStringLiteral("/home/ann/My Page.htm"))});
    // Dropped on Panel4 instead of the page box.
    dropOn(tab().Panel4, files);
    EXPECT_EQ(pageBox(tab()), (QStringList{QStringLiteral("/home/ann/notes.html"),
                                           QStringLiteral("/home/ann/My Page.htm")}));
    ASSERT_TRUE(
        pageTable().locate(QStringLiteral("URLLocation"), QStringLiteral("/home/ann/notes.html")));
    // A file's page is named by its whole path, not cut short.
    EXPECT_EQ(pageTable().text(QStringLiteral("URLName")), QStringLiteral("/home/ann/notes.html"));

    // Empty and all-blank text dropped on Memo3.
    dropText(tab().Memo3, QString());
    dropText(tab().Memo3, QStringLiteral("   "));
    // An empty filter counts every row; there are still only the two file pages.
    EXPECT_EQ(pageTable().countWhere(QString()), 2);
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(ListsTabTest, WithoutAListADropIsRefusedWithAReason) {
    // No list was written, so none is current.
    startLists();
    dropText(tab().ListBox1, QStringLiteral("https://lost.example/"));
    EXPECT_EQ(pageTable().countWhere(QString()), 0);
    ASSERT_EQ(prompter().warnings.size(), 1);
    // The warning tells the user to add a list first.
    EXPECT_TRUE(prompter().warnings.first().contains(QStringLiteral("Click Add")));
}

TEST_F(ListsTabTest, AListGivenAnotherNameLeavesItsPagesUnderTheOldName) {
    writeLists({{"Travel"}});
    // Both pages are stored under Travel.
    writePages({{"Travel", "https://a.example/"}, {"Travel", "https://b.example/"}});
    startLists();
    ASSERT_EQ(pageBox(tab()).size(), 2) << "the current list's pages show at sign-on";

    tab().Edit29->selectAll();
    // Typing over the name in Edit29 and saving renames the current list.
    typeKeys(tab().Edit29, QStringLiteral("Trips"));
    EXPECT_TRUE(pageBox(tab()).isEmpty()) << "the pages follow the name typed";
    tab().TLSaveBtn->click();

    EXPECT_EQ(listTable().text(QStringLiteral("ListName")), QStringLiteral("Trips"));
    EXPECT_TRUE(pageBox(tab()).isEmpty());
    // Saving renames only the list; its pages stay stored under Travel, and the page box, which
    // looks pages up by the new name, shows none.
    EXPECT_EQ(pageTable().countWhere(QStringLiteral("[ListName] = 'Travel'")), 2);
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Trips")});
    // CMBLIST, the names listed, follows the rename too.
    EXPECT_EQ(state().CMBLIST, QStringList{QStringLiteral("Trips")});
}

TEST_F(ListsTabTest, APageChosenWithTheKeyboardIsThePageDeleteRemoves) {
    writeLists({{"Travel"}});
    writePages({{"Travel", "https://a.example/"}, {"Travel", "https://b.example/"}});
    startLists();
    show(QStringLiteral("Travel"));
    // With Edit29 marked as last used, Delete on a list with pages would warn, as the next test
    // shows; the keyboard choice below has to take precedence.
    state().FOCUSEDCONTROL = QStringLiteral("Edit29");

    // Two presses of Down make the second page current.
    pressKey(tab().ListBox1, Qt::Key_Down, Qt::NoModifier);
    pressKey(tab().ListBox1, Qt::Key_Down, Qt::NoModifier);
    ASSERT_EQ(tab().ListBox1->currentItem()->text(), QStringLiteral("https://b.example/"));
    tab().TLDelBtn->click();

    // No warning, because the chosen page, not the list, is what Delete acts on.
    EXPECT_TRUE(prompter().warnings.isEmpty());
    // defaultNo records the question asked before the delete.
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete URL: https://b.example/?"));
    EXPECT_EQ(pageBox(tab()), QStringList{QStringLiteral("https://a.example/")});
}

TEST_F(ListsTabTest, DeleteRemovesAPageOrAnEmptyListAsTheFieldUsedLastSays) {
    writeLists({{"Travel"}, {"Work"}});
    writePages({{"Travel", "https://a.example/"},
                {"Travel", "https://b.example/"},
                {"Work", "https://a.example/"}});
    startLists();
    show(QStringLiteral("Travel"));
    ASSERT_EQ(pageBox(tab()).size(), 2);

    // The name box was used last: a list with pages is not deleted.
    state().FOCUSEDCONTROL = QStringLiteral("Edit29");
    // With the name box last used, a list that has pages is refused without a question.
    tab().TLDelBtn->click();
    EXPECT_EQ(prompter().warnings,
              QStringList{QStringLiteral("You Cannot Delete Travel since URLs are attached to "
                                         "List. Please Delete the URLs on the List below first.")});
    EXPECT_TRUE(prompter().questions.isEmpty());

    // The page box used last, but none of its pages chosen: Delete says how.
    state().FOCUSEDCONTROL = QStringLiteral("ListBox1");
    // Nothing in the box has been chosen yet.
    ASSERT_EQ(tab().ListBox1->currentItem(), nullptr);
    tab().TLDelBtn->click();
    EXPECT_EQ(prompter().warnings.last(),
              QStringLiteral("Click the Web Page to Delete in the List below, then click Delete."));
    EXPECT_TRUE(prompter().questions.isEmpty());
    EXPECT_EQ(pageBox(tab()).size(), 2);

    // A page clicked, then Delete: that page of this list only.
    clickPage(*tab().ListBox1, QStringLiteral("https://a.example/"));
    // The click also moves the focused control to the page box.
    EXPECT_EQ(state().FOCUSEDCONTROL, QStringLiteral("ListBox1"));
    // Only the first question is answered No; once the scripted answers run out, the deletes below
    // go ahead.
    prompter().answers = {false};
    tab().TLDelBtn->click();
    EXPECT_EQ(pageBox(tab()).size(), 2) << "No keeps the page";
    tab().TLDelBtn->click();
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete URL: https://a.example/?"));
    EXPECT_EQ(pageBox(tab()), QStringList{QStringLiteral("https://b.example/")});
    // The delete matches the list as well as the address.
    EXPECT_EQ(pageTable().countWhere(QStringLiteral("[ListName] = 'Work'")), 1)
        << "the same address in another list stays";
    clickPage(*tab().ListBox1, QStringLiteral("https://b.example/"));
    tab().TLDelBtn->click();
    EXPECT_TRUE(pageBox(tab()).isEmpty());

    // The page box is empty: Delete asks for the list itself.
    tab().TLDelBtn->click();
    // With the page box empty, Delete turns to the list itself.
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete the List: Travel? It has no Web Pages."));
    EXPECT_FALSE(listTable().locate(QStringLiteral("ListName"), QStringLiteral("Travel")));
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Work")});
    // Reopened from the file to show that the delete was written.
    Table stored(TableDefinitions::lists());
    stored.setFileName(userFile("Lists.cds"));
    stored.open();
    EXPECT_EQ(stored.recordCount(), 1) << "the delete is in the file";

    // With the name box used last, a list without pages goes too, once asked.
    listTable().append();
    // An appended list saved without typing takes the default name New List 1.
    tab().TLSaveBtn->click();
    ASSERT_EQ(listTable().recordCount(), 2);
    state().FOCUSEDCONTROL = QStringLiteral("Edit29");
    // Counted now, so the checks below show that deleting a list with no pages raises no further
    // warning.
    const int warned = static_cast<int>(prompter().warnings.size());
    prompter().answers = {false};
    tab().TLDelBtn->click();
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete the List: New List 1? It has no Web Pages."));
    EXPECT_EQ(listTable().recordCount(), 2) << "No keeps the list";
    tab().TLDelBtn->click();
    EXPECT_EQ(listTable().recordCount(), 1);
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Work")});
    EXPECT_EQ(prompter().warnings.size(), warned);
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(ListsTabTest, AListsPagesTheBoxCannotShowGoWithTheListAndTheQuestionCountsThem) {
    // Pages stored under the list's name as typed, a blank at its end, which
    // the page box (the name without blanks around) does not find.
    writeLists({{"Travel "}, {"Work"}});
    // Pages are keyed by the name with its trailing blank.
    writePages({{"Travel ", "https://a.example/"},
                {"Travel ", "https://b.example/"},
                {"Work", "https://w.example/"}});
    startLists();
    show(QStringLiteral("Travel "));
    ASSERT_TRUE(pageBox(tab()).isEmpty());
    // With the box showing nothing, Delete turns to the list, as for an empty box.
    tab().TLDelBtn->click();
    ASSERT_EQ(prompter().defaultNo.size(), 1) << "the list's deletion is asked";
    EXPECT_EQ(prompter().defaultNo.last(),
              QStringLiteral("Do You want to Delete the List: Travel  and its 2 Web Pages?"));
    EXPECT_FALSE(listTable().locate(QStringLiteral("ListName"), QStringLiteral("Travel ")));
    // Travel's pages went with it, leaving Work's single page.
    EXPECT_EQ(pageTable().countWhere(QString()), 1) << "no page is left without its list";
    Table stored(TableDefinitions::listMembers());
    stored.setFileName(userFile("ListDetl.cds"));
    stored.open();
    EXPECT_EQ(stored.countWhere(QStringLiteral("[ListName] = 'Work'")), 1);
    EXPECT_EQ(stored.recordCount(), 1);
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(ListsTabTest, APageWhoseRemovalCouldNotBeWrittenStaysOnScreenAndStored) {
    writeLists({{"Travel"}});
    writePages({{"Travel", "https://a.example/"}, {"Travel", "https://b.example/"}});
    startLists();
    // Opens Travel so that the tiles show its pages.
    click(tiles(), QStringLiteral("Travel"));
    const QStringList shownPages{QStringLiteral("Return"), QStringLiteral("https://a.example/"),
                                 QStringLiteral("https://b.example/")};
    ASSERT_EQ(captions(tiles()), shownPages);
    clickPage(*tab().ListBox1, QStringLiteral("https://a.example/"));
    {
        // While full lives, writing the table fails.
        const FullDisk full;
        // Deletes the page clicked, with no answer scripted.
        tab().TLDelBtn->click();
    }
    EXPECT_EQ(prompter().errors.size(), 1) << "the failed write is told";
    // The box still shows the page whose removal failed.
    EXPECT_EQ(pageBox(tab()), (QStringList{QStringLiteral("https://a.example/"),
                                           QStringLiteral("https://b.example/")}));
    EXPECT_EQ(captions(tiles()), shownPages);
    EXPECT_EQ(pageTable().countWhere(QStringLiteral("[URLLocation] = 'https://a.example/'")), 1)
        << "the page is still stored";

    // Room again: the next delete writes the table as the screen shows it.
    clickPage(*tab().ListBox1, QStringLiteral("https://b.example/"));
    // With the disk writable again, removing the second page writes the whole table.
    tab().TLDelBtn->click();
    EXPECT_EQ(pageBox(tab()), QStringList{QStringLiteral("https://a.example/")});
    Table stored(TableDefinitions::listMembers());
    stored.setFileName(userFile("ListDetl.cds"));
    stored.open();
    // The page whose removal failed is still in the file, and the other page is gone.
    EXPECT_EQ(stored.countWhere(QStringLiteral("[URLLocation] = 'https://a.example/'")), 1);
    EXPECT_EQ(stored.recordCount(), 1);
    // No new error from the write that succeeded.
    EXPECT_EQ(prompter().errors.size(), 1);
}

TEST_F(ListsTabTest, AListWhoseRemovalCouldNotBeWrittenLosesItsTileAndSaveWritesIt) {
    writeLists({{"Travel"}, {"Work"}});
    startLists();
    show(QStringLiteral("Travel"));
    // With no pages, Delete from the page box turns to the list itself.
    state().FOCUSEDCONTROL = QStringLiteral("ListBox1");
    // Yes to deleting the list.
    prompter().answers = {true};
    {
        const FullDisk full;
        tab().TLDelBtn->click();
    }
    EXPECT_EQ(prompter().errors.size(), 1) << "the failed write is told";
    // Unlike a page, the list leaves the table and its tile even though the write failed.
    EXPECT_FALSE(listTable().locate(QStringLiteral("ListName"), QStringLiteral("Travel")));
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Work")});

    // Save writes the table as it now stands.
    tab().TLSaveBtn->click();
    Table stored(TableDefinitions::lists());
    stored.setFileName(userFile("Lists.cds"));
    stored.open();
    EXPECT_EQ(stored.recordCount(), 1) << "Save writes the removal";
    EXPECT_EQ(prompter().errors.size(), 1);
}

TEST_F(ListsTabTest, PrioritiesComeWithoutAReturnTileAndOpenTheirListsPages) {
    // Travel and Work share a priority; Fun keeps the default one.
    writeLists({{"Travel", " 8:00 AM", false, " 1 Minute", "01-Must Delete"},
                {"Work", " 8:00 AM", false, " 1 Minute", "01-Must Delete"},
                {"Fun"}});
    writePages({{"Travel", "https://t.example/"},
                {"Work", "https://w.example/"},
                {"Fun", "https://f.example/"}});
    startLists();
    chooseSort(QStringLiteral("Sort by Priorities"));
    // LST_INDEX records the sort as P.
    EXPECT_EQ(state().LST_INDEX, QStringLiteral("P"));
    // The tiles are the names of every priority in pickLists, with no Return tile first.
    EXPECT_EQ(captions(tiles()), program->pickLists.priorities.names());
    EXPECT_EQ(tiles().columns(), 2);
    EXPECT_EQ(tiles().rows(), 4);
    // A priority's tile opens the pages of all its lists, here Travel's and Work's.
    click(tiles(), QStringLiteral("01-Must Delete"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("https://t.example/"),
                           QStringLiteral("https://w.example/")}));
    // Return leads back to the priorities, not to the lists.
    click(tiles(), QStringLiteral("Return"));
    EXPECT_EQ(captions(tiles()), program->pickLists.priorities.names());
}

TEST_F(ListsTabTest, ASignOnShowsEveryListAfreshWhateverTheLastUserOpened) {
    writeLists({{"Travel", " 8:00 AM", false, " 1 Minute", "06-Good to Keep", "News"}, {"Fun"}});
    writePages({{"Travel", "https://t.example/"}, {"Fun", "https://f.example/"}});
    startLists();
    chooseSort(QStringLiteral("Sort by Group"));
    // The view is narrowed to group News.
    click(tiles(), QStringLiteral("News"));
    program->steps.LoadListTiles(); // as the opening of a user's tables runs it
    // The sign-on drops the group narrowing and shows every list by name.
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("Fun"), QStringLiteral("Travel")}));
    click(tiles(), QStringLiteral("Fun"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("https://f.example/")}));
}

TEST_F(ListsTabTest, AQuoteInAListsNameFindsItsPages) {
    // A single quote in the name, inside a filter that wraps names in single quotes.
    writeLists({{"Bob's sites"}, {"Other"}});
    writePages({{"Bob's sites", "https://bob.example/"}, {"Other", "https://o.example/"}});
    startLists();
    click(tiles(), QStringLiteral("Bob's sites"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("https://bob.example/")}));
    // The pages show both as tiles and in the page box.
    EXPECT_EQ(pageBox(tab()), QStringList{QStringLiteral("https://bob.example/")});
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("Bob's sites"));
    // Looking the pages up raised no error.
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(ListsTabTest, ANewListTakesTheDefaultsAndAnOverlongNameIsCut) {
    startLists();
    // Add fills the new list's fields with the defaults checked below.
    tab().TLAddBtn->click();
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("New List 1"));
    EXPECT_EQ(tab().CMBTIME->currentText(), QStringLiteral(" 8:00 AM"));
    EXPECT_EQ(tab().CMBDURT->currentText(), QStringLiteral(" 1 Minute"));
    EXPECT_FALSE(tab().CHKAUTORUN->isChecked());
    tab().Edit29->selectAll();
    typeKeys(tab().Edit29, QStringLiteral("A list name far longer than any list may have"));
    // Index 24 of the start times is 6:00 AM. activated is emitted by hand because setCurrentIndex
    // alone does not send it.
    tab().CMBTIME->setCurrentIndex(24);
    emit tab().CMBTIME->activated(24);
    tab().CHKAUTORUN->click();
    tab().TLSaveBtn->click();

    // The name is cut to its first 25 characters.
    const QString cut = QStringLiteral("A list name far longer th");
    EXPECT_EQ(listTable().text(QStringLiteral("ListName")), cut);
    EXPECT_EQ(tab().Edit29->text(), cut);
    EXPECT_EQ(listTable().text(QStringLiteral("StartTime")), QStringLiteral(" 6:00 AM"));
    EXPECT_TRUE(listTable().field(QStringLiteral("AutoRun")).toBool());
    EXPECT_FALSE(tab().Label24->text().isEmpty()) << "the time it was stored shows";

    // A page dropped now is stored under the cut name, which it has to match for the page box to
    // find it.
    dropText(tab().ListBox1, QStringLiteral("https://long.example/"));
    EXPECT_EQ(pageTable().countWhere(QStringLiteral("[ListName] = '") + cut + QStringLiteral("'")),
              1);
    EXPECT_EQ(pageBox(tab()), QStringList{QStringLiteral("https://long.example/")});
}

TEST_F(ListsTabTest, AListAddedWhileOneListsPagesShowIsSavedAndStaysCurrent) {
    writeLists({{"Travel"}, {"Work"}});
    writePages({{"Travel", "https://t.example/"}});
    startLists();
    // Travel's pages are showing when Add is pressed.
    click(tiles(), QStringLiteral("Travel"));
    tab().TLAddBtn->click();
    tab().Edit29->selectAll();
    typeKeys(tab().Edit29, QStringLiteral("Fresh"));
    tab().TLSaveBtn->click();
    // After Save, the tiles are lists again, with the new one among them.
    EXPECT_EQ(captions(tiles()), (QStringList{QStringLiteral("Fresh"), QStringLiteral("Travel"),
                                              QStringLiteral("Work")}));
    EXPECT_EQ(tab().Edit29->text(), QStringLiteral("Fresh"));
    EXPECT_EQ(listTable().text(QStringLiteral("ListName")), QStringLiteral("Fresh"));
    // Fresh has no pages, and Travel's do not show.
    EXPECT_TRUE(pageBox(tab()).isEmpty());
    EXPECT_TRUE(prompter().errors.isEmpty());
}

TEST_F(ListsTabTest, TheIconChosenShowsOnTheListsTileAndCancelKeepsIt) {
    writeLists({{"Travel"}});
    startLists();
    const QString picture = dir.filePath(QStringLiteral("globe.png"));
    // The chosen file comes back with blanks around it; the stored icon is the path without them.
    prompter().files = {QStringLiteral(" ") + picture + QStringLiteral(" ")};
    tab().TLIconBtn->click();
    ASSERT_EQ(prompter().fileDialogs.size(), 1);
    EXPECT_EQ(prompter().fileDialogs.first().title, QStringLiteral("Select Icon or Picture"));
    // The pick leaves the list in edit instead of saving it.
    EXPECT_EQ(listTable().state(), Table::State::Editing) << "left for the user to save";
    tab().TLSaveBtn->click();
    EXPECT_EQ(listTable().text(QStringLiteral("ListIcon")), picture);
    ASSERT_EQ(tiles().count(), 1);
    EXPECT_EQ(tiles().tile(0).iconFile, picture);
    // A list's tile falls back to the program's List picture.
    EXPECT_EQ(tiles().tile(0).fallbackIconFile, pictureFile(state(), QStringLiteral("List")));

    // No file is scripted for the second pick, so it is cancelled.
    tab().TLIconBtn->click(); // cancelled: the list keeps its picture
    EXPECT_EQ(listTable().state(), Table::State::Browsing) << "nothing to save";
    tab().TLSaveBtn->click();
    EXPECT_EQ(listTable().text(QStringLiteral("ListIcon")), picture);
    EXPECT_EQ(tiles().tile(0).iconFile, picture);
}

TEST_F(ListsTabTest, AListWithoutNameOrDescriptionHasNoTileButItsNameIsListed) {
    // Written directly: the second row has a name and nothing else.
    writeTable("Lists.cds", TableDefinitions::lists(),
               {{{"ListName", QStringLiteral("Named")}, {"ListDescription", QStringLiteral("d")}},
                {{"ListName", QStringLiteral("No description")}}});
    startLists();
    // Only Named has a tile.
    EXPECT_EQ(captions(tiles()), QStringList{QStringLiteral("Named")});
    // CMBLIST still lists both names.
    EXPECT_EQ(state().CMBLIST,
              (QStringList{QStringLiteral("Named"), QStringLiteral("No description")}));
}

TEST_F(ListsTabTest, AGroupOpensThePagesOfItsListsAndReturnLeavesTheViewNarrowed) {
    // Travel and Work are in group News, and Fun is in the default group.
    writeLists({{"Travel", " 8:00 AM", false, " 1 Minute", "06-Good to Keep", "News"},
                {"Work", " 8:00 AM", false, " 1 Minute", "06-Good to Keep", "News"},
                {"Fun"}});
    writePages({{"Travel", "https://t.example/"},
                {"Work", "https://w.example/"},
                {"Fun", "https://f.example/"}});
    startLists();
    chooseSort(QStringLiteral("Sort by Group"));
    // The group view begins with a Return tile.
    ASSERT_EQ(captions(tiles()).first(), QStringLiteral("Return"));
    // A group's tile opens the pages of all its lists.
    click(tiles(), QStringLiteral("News"));
    EXPECT_EQ(captions(tiles()),
              (QStringList{QStringLiteral("Return"), QStringLiteral("https://t.example/"),
                           QStringLiteral("https://w.example/")}));
    click(tiles(), QStringLiteral("Return"));
    EXPECT_EQ(listTable().recordCount(), 2) << "the panel moves among the group's lists";
    chooseSort(QStringLiteral("Sort by Name"));
    // Sorting by name lifts the group filter, so all three lists are back.
    EXPECT_EQ(listTable().recordCount(), 3);
}

} // namespace
