#pragma once

#include "table.h"

#include <QList>

namespace linkvale {

// Bulk work on several tables (an import of folders and of the bookmarks
// filed in them) kept all or nothing. Made before the work, it first writes
// any change a table still holds from before, so each file holds every
// record. save() then writes the tables as one set, in the order given, each
// beside its file and renamed into place together (FileSetReplacement,
// recorded beside the first table's file, so a crash is settled at the next
// sign-on). Work left unsaved, because it failed or its save did, is undone:
// each table reads its file again, and nothing of it is written at close.
class TablesSavedTogether {
public:
    // Throws TableError when a change from before cannot be written.
    explicit TablesSavedTogether(QList<Table*> tables);
    ~TablesSavedTogether();
    TablesSavedTogether(const TablesSavedTogether&) = delete;
    TablesSavedTogether& operator=(const TablesSavedTogether&) = delete;

    // Throws TableError naming the file that could not be written, with
    // every table and file as before the work.
    void save();

private:
    void undo();

    QList<Table*> tables_;
    bool settled_ = false;
};

} // namespace linkvale
