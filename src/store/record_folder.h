#pragma once

#include "table.h"

#include <QList>
#include <QString>

#include <optional>

namespace linkvale {

// The folder kinds (BookOrEMail) each tab shows.
inline const QString BookmarkFolderKinds = QStringLiteral("ABC");
inline const QString PasswordFolderKinds = QStringLiteral("ACDP");
inline const QString EmailFolderKinds = QStringLiteral("ADE");

// One entry of the Internet tab's parent folder list: what a record's folder
// step needs to know of a folder besides the entry's text.
struct FolderListEntry {
    QString text;        // parent + " / " + folder, " / " + folder at the top level, or "."
    QString folder;      // the folder's own name ("." for the top level)
    qint64 parentId = 0; // the folder's PrntFolderID
    qint64 id = 0;       // the folder record's ID
    QString kind;        // its BookOrEMail letter
};

// The entry selected in a tab's folder chooser.
struct FolderChoice {
    QString text;
    bool isRoot = false; // the first entry, "."
};

// The names of a table's three folder fields.
struct FolderFields {
    QString parent; // ParentFldr or ParentFolder
    QString folder = QStringLiteral("Folder");
    QString folderId = QStringLiteral("FolderID");
};

// The folder step of a record's before-post rule: writes the chosen folder of
// the tab's chooser into the pending record. Without a choice the fields keep
// their values; a folder whose kind is not admitted keeps Folder and FolderID.
// `separator` is the one between parent and folder in an entry (" / ").
void SetRecordFolder(Table& table, const std::optional<FolderChoice>& choice,
                     const QList<FolderListEntry>& parentList, const QString& admittedKinds,
                     const FolderFields& fields, const QString& separator);

} // namespace linkvale
