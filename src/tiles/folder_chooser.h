#pragma once

#include "store/record_folder.h"

#include <QStringList>

#include <optional>

class QListWidget;

namespace linkvale {

class Table;

// The text of a folder's entry in the folder lists: parent, separator,
// folder; a top-level folder's entry starts with the separator.
QString folderEntryText(const QString& parent, const QString& folder, const QString& separator);

// Selects the entry of a record's folder in a tab's folder chooser: the first
// entry (".") for a record at the top level, otherwise the entry whose text
// names its folder. When no entry does, none is selected, so that a Save
// keeps the record where it is rather than taking another record's folder.
void selectRecordFolder(QListWidget& chooser, const QString& parent, const QString& folder,
                        const QString& separator);

// Shows the current record's folder in its tab's chooser while the record is
// only browsed. A record being edited or added keeps the entry the person
// chose: that is what its Save writes.
void followRecordFolder(QListWidget& chooser, const Table& records, const QString& parentField,
                        const QString& separator);

// Refills a chooser with new entries; the entry chosen before stays chosen
// when it is still offered, otherwise none is.
void refillFolderChooser(QListWidget& chooser, const QStringList& entries);

// The chooser's selected entry, as the record's folder step reads it.
std::optional<FolderChoice> chosenFolder(const QListWidget& chooser);

} // namespace linkvale
