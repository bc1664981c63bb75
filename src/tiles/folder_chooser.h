#pragma once

#include "store/record_folder.h"

#include <optional>

class QListWidget;

namespace linkvale {

// The text of a folder's entry in the folder lists: parent, separator,
// folder; a top-level folder's entry starts with the separator.
QString folderEntryText(const QString& parent, const QString& folder, const QString& separator);

// Selects the entry of a record's folder in a tab's folder chooser: the first
// entry (".") for a record at the top level, otherwise the entry whose text
// names its folder. When no entry does, the selection stays.
void selectRecordFolder(QListWidget& chooser, const QString& parent, const QString& folder,
                        const QString& separator);

// The chooser's selected entry, as the record's folder step reads it.
std::optional<FolderChoice> chosenFolder(const QListWidget& chooser);

} // namespace linkvale
