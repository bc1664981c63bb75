/*
 * Copies a folder chooser's selection into a record's parent, folder and folder-ID fields, looking
 * up the selected text in the parent list and admitting only the given folder kinds.
 */
#include "record_folder.h"

namespace linkvale {

void SetRecordFolder(Table& table, const std::optional<FolderChoice>& choice,
                     const QList<FolderListEntry>& parentList, const QString& admittedKinds,
                     const FolderFields& fields, const QString& separator) {
    if (!choice)
        return;
    const QString& text = choice->text;
    const qsizetype at = text.indexOf(separator);
    // "Work / Mail" with " / " gives at = 4 and parent "Work". " / Mail" (at = 0) and "." (at =
    // -1) give an empty parent.
    table.setField(fields.parent, at > 0 ? text.left(at).trimmed() : QString());
    if (choice->isRoot) {
        table.setField(fields.folder, QString());
        table.setField(fields.folderId, 0);
        return;
    }
    for (const FolderListEntry& entry : parentList) {
        if (entry.text == text && !entry.kind.isEmpty() && admittedKinds.contains(entry.kind)) {
            table.setField(fields.folder, entry.folder);
            table.setField(fields.folderId, entry.id);
            return;
        }
    }
}

} // namespace linkvale
