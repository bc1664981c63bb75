#pragma once

#include <QList>
#include <QString>

#include <functional>

namespace linkvale {

class Prompter;
class Table;

// A table whose records a tab lets the person edit, with the tab's own Save
// and Undo for the record being edited or added.
struct EditedTable {
    Table* table = nullptr;
    QString kind;      // what the question calls a record: "Bookmark"
    QString nameField; // the field the question names the record by
    std::function<void()> save;
    std::function<void()> undo;
    // When set, a record being edited (not one being added) is asked about
    // only when this says it holds a change: for a tab that puts a record
    // into edit state as soon as the person chooses it.
    std::function<bool()> changed = nullptr;
};

// The table has a record being edited or added.
bool isBeingEdited(const EditedTable& edited);
// The table has a record being edited or added that the person is asked about.
bool isUnsaved(const EditedTable& edited);
// The record being edited differs from the one stored (found by its ID).
bool differsFromStored(const Table& table);

// What the person is asked before a record being edited or added is left.
QString unsavedRecordQuestion(const EditedTable& edited);

// Before the person turns away from these tables' records being edited or
// added, asks about each: Yes runs the tab's Save, No its Undo. False, with
// the record still being edited, when the person chose Cancel or the Save
// did not store the record (it says why itself).
bool settleEditedRecords(const QList<EditedTable>& tables, Prompter& prompter);

} // namespace linkvale
