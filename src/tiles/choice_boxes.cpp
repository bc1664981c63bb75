/*
 * Connects combo boxes and a folder list to shared pick lists. Each offer function subscribes the
 * control to the list's changed signal and fills it at once when the list already holds entries;
 * each refill runs with the control's signals blocked.
 */
#include "tiles/choice_boxes.h"

#include "tiles/folder_chooser.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

namespace linkvale {

namespace {

void refillBox(QComboBox& box, const QStringList& names) {
    const QSignalBlocker quiet(&box);
    const QString typed = box.isEditable() ? box.currentText() : QString();
    box.clear();
    box.addItems(names);
    // Index -1 leaves no entry chosen until a record or the user picks one; setEditText then
    // restores the text typed before the clear.
    box.setCurrentIndex(-1);
    if (box.isEditable())
        box.setEditText(typed);
}

template <typename List> void offerNames(QComboBox& box, List& list) {
    QObject::connect(&list, &PickList::changed, &box,
                     [&box, &list] { refillBox(box, list.names()); });
    if (!list.names().isEmpty())
        refillBox(box, list.names());
}

} // namespace

void offerGroups(QComboBox& box, GroupList& groups) {
    offerNames(box, groups);
}

void offerPriorities(QComboBox& box, PriorityList& priorities) {
    offerNames(box, priorities);
}

void offerFolders(QListWidget& chooser, FolderList& folders, const QString& kinds) {
    const auto refill = [&chooser, &folders, kinds] {
        refillFolderChooser(chooser, folders.entryTexts(kinds));
    };
    QObject::connect(&folders, &PickList::changed, &chooser, refill);
    if (!folders.entries().isEmpty())
        refill();
}

} // namespace linkvale
