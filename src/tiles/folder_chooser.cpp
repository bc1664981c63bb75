#include "tiles/folder_chooser.h"

#include <QListWidget>

namespace linkvale {

QString folderEntryText(const QString& parent, const QString& folder, const QString& separator) {
    return parent + separator + folder;
}

void selectRecordFolder(QListWidget& chooser, const QString& parent, const QString& folder,
                        const QString& separator) {
    if (chooser.count() == 0)
        return;
    if (parent.isEmpty() && folder.isEmpty()) {
        chooser.setCurrentRow(0);
        return;
    }
    const QList<QListWidgetItem*> found =
        chooser.findItems(folderEntryText(parent, folder, separator), Qt::MatchExactly);
    if (!found.isEmpty())
        chooser.setCurrentItem(found.first());
}

std::optional<FolderChoice> chosenFolder(const QListWidget& chooser) {
    const QListWidgetItem* item = chooser.currentItem();
    if (chooser.count() == 0 || item == nullptr || !item->isSelected())
        return std::nullopt;
    return FolderChoice{item->text(), chooser.row(item) == 0};
}

} // namespace linkvale
