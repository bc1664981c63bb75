/*
 * Tests how combo boxes and folder lists that subscribe to the shared pick lists are filled each
 * time a list reloads. Boxes may subscribe before or after a reload. A refill runs no change
 * handlers and clears a chosen index while keeping typed text. A folder chooser keeps its
 * selection only while that folder is still offered.
 */
#include "shared_choices.h"
#include "tiles/choice_boxes.h"

#include <QComboBox>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;
using linkvale::testing::SharedChoices;

namespace {

// Item texts in box order, so a whole box can be compared with the pick list's names in one check.
QStringList itemsOf(const QComboBox& box) {
    QStringList items;
    for (int i = 0; i < box.count(); ++i)
        items.append(box.itemText(i));
    return items;
}

TEST(ChoiceBoxes, ABoxBuiltAfterTheChoicesLoadedIsFilledAtOnce) {
    // A tab added later gets its boxes filled by subscribing, with nothing chosen.
    SharedChoices choices;
    // Loading first means each box is filled from already loaded choices at the moment it
    // subscribes.
    choices.lists.priorities.reload();
    QComboBox early;
    offerPriorities(early, choices.lists.priorities);
    QComboBox late;
    offerPriorities(late, choices.lists.priorities);
    for (const QComboBox* box : {&early, &late}) {
        EXPECT_EQ(itemsOf(*box), choices.lists.priorities.names());
        EXPECT_EQ(box->count(), 10);
        EXPECT_EQ(box->currentIndex(), -1);
    }
}

TEST(ChoiceBoxes, ARefillIsQuietAndKeepsWhatWasTyped) {
    SharedChoices choices;
    QComboBox chosen;
    QComboBox typedInto;
    typedInto.setEditable(true);
    // Both boxes subscribe before any load, so the first reload fills them; the second reload
    // further down is the refill under test.
    for (QComboBox* box : {&chosen, &typedInto})
        offerPriorities(*box, choices.lists.priorities);
    choices.lists.priorities.reload();
    chosen.setCurrentIndex(2);
    typedInto.setEditText(QStringLiteral("half typed"));

    // Connected only after the fill and the user's choices, so the counter sees nothing but the
    // refill.
    int handlersRun = 0;
    QObject::connect(&chosen, &QComboBox::currentIndexChanged, [&] { ++handlersRun; });
    QObject::connect(&typedInto, &QComboBox::currentTextChanged, [&] { ++handlersRun; });
    choices.lists.priorities.reload();
    EXPECT_EQ(handlersRun, 0) << "a refill must not run the boxes' change handlers";
    EXPECT_EQ(chosen.currentIndex(), -1) << "a record or the user chooses again";
    EXPECT_EQ(typedInto.currentText(), QStringLiteral("half typed"));
}

TEST(ChoiceBoxes, AFolderChooserKeepsItsChoiceWhileItIsOffered) {
    SharedChoices choices;
    QTemporaryDir dir;
    Table& folders = choices.tables.ClientDataSet13;
    folders.setFileName(dir.filePath(folders.standardFileName()));
    folders.createEmpty();
    const auto addFolder = [&](const char* name, const char* kind) {
        folders.append();
        folders.setField(QStringLiteral("Folder"), QString::fromLatin1(name));
        folders.setField(QStringLiteral("BookOrEMail"), QString::fromLatin1(kind));
        folders.post();
    };
    addFolder("News", "B");
    addFolder("Mail", "E");
    QListWidget chooser;
    // Two rows are expected: "." and News; Mail, of kind E, is not among the bookmark kinds.
    offerFolders(chooser, choices.lists.folders, BookmarkFolderKinds);
    choices.lists.folders.reload();
    ASSERT_EQ(chooser.count(), 2) << "\".\" and the bookmark folder";
    chooser.setCurrentRow(1);

    // Kind A is offered too, so the count becomes 3 while the chosen row must still read News.
    addFolder("Sport", "A");
    choices.lists.folders.reload();
    ASSERT_EQ(chooser.count(), 3);
    ASSERT_NE(chooser.currentItem(), nullptr);
    EXPECT_EQ(chooser.currentItem()->text(), QStringLiteral(" / News"));

    // Removing the first stored record, News, takes the chosen folder out of the list.
    folders.first();
    folders.deleteRecord();
    choices.lists.folders.reload();
    EXPECT_TRUE(chooser.selectedItems().isEmpty())
        << "a folder no longer offered is not swapped for another";
}

} // namespace
