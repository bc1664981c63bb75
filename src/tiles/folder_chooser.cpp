/*
 * Keeps a folder list widget's selection in step with records. An entry's text is the parent and
 * folder joined by a separator, row 0 stands for a record with neither, and a value with no
 * matching entry leaves nothing selected. A refill keeps the chosen entry by its text.
 */
#include "tiles/folder_chooser.h"

#include "store/table.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace linkvale {

namespace {

void chooseRow(QListWidget& chooser, int row) {
    // For -1 both the current row and the selection are cleared, so chosenFolder then reports no
    // choice.
    if (row < 0) {
        chooser.setCurrentRow(-1);
        chooser.clearSelection();
    } else {
        chooser.setCurrentRow(row);
    }
}

} // namespace

QString folderEntryText(const QString& parent, const QString& folder, const QString& separator) {
    // For example, parent "Work", folder "Reports" and separator "/" give "Work/Reports"; an empty
    // parent gives "/Reports".
    return parent + separator + folder;
}

void selectRecordFolder(QListWidget& chooser, const QString& parent, const QString& folder,
                        const QString& separator) {
    if (chooser.count() == 0)
        return;
    if (parent.isEmpty() && folder.isEmpty()) {
        chooseRow(chooser, 0);
        return;
    }
    const QList<QListWidgetItem*> found =
        chooser.findItems(folderEntryText(parent, folder, separator), Qt::MatchExactly);
    chooseRow(chooser, found.isEmpty() ? -1 : chooser.row(found.first()));
}

void followRecordFolder(QListWidget& chooser, const Table& records, const QString& parentField,
                        const QString& separator) {
    // Only a record being browsed is followed; while one is edited or added, the chooser keeps its
    // choice.
    if (!records.isOpen() || records.state() != Table::State::Browsing)
        return;
    if (records.isEmpty()) {
        chooseRow(chooser, -1);
        return;
    }
    selectRecordFolder(chooser, records.text(parentField), records.text(QStringLiteral("Folder")),
                       separator);
}

void refillFolderChooser(QListWidget& chooser, const QStringList& entries) {
    const std::optional<FolderChoice> chosen = chosenFolder(chooser);
    const QSignalBlocker quiet(&chooser);
    chooser.clear();
    chooser.addItems(entries);
    // indexOf gives -1 when the chosen text is no longer offered, so nothing is chosen; the
    // blocker hides the refill from the chooser's handlers.
    chooseRow(chooser, chosen ? static_cast<int>(entries.indexOf(chosen->text)) : -1);
}

std::optional<FolderChoice> chosenFolder(const QListWidget& chooser) {
    const QListWidgetItem* item = chooser.currentItem();
    // An item that is current but not selected counts as no choice; the flag marks the first row.
    if (chooser.count() == 0 || item == nullptr || !item->isSelected())
        return std::nullopt;
    return FolderChoice{item->text(), chooser.row(item) == 0};
}

} // namespace linkvale
