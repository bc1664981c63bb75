/*
 * Decides which records a tab is editing must be asked about before they are left, builds the
 * question, and settles them through the Prompter. settleEditedRecords takes the tables in order
 * and runs the tab's Save or Undo for each answer. It stops at the first Cancel, or at a record
 * still being edited or still modified after Save.
 */
#include "tiles/edited_records.h"

#include "platform/prompter.h"
#include "store/table.h"

namespace linkvale {

bool isBeingEdited(const EditedTable& edited) {
    return edited.table != nullptr && edited.table->isOpen() &&
           edited.table->state() != Table::State::Browsing;
}

bool isUnsaved(const EditedTable& edited) {
    // A record being added is always asked about; an edited one is asked about when no changed
    // callback is set, or when that callback reports a change.
    return isBeingEdited(edited) && (edited.table->state() == Table::State::Inserting ||
                                     !edited.changed || edited.changed());
}

bool differsFromStored(const Table& table) {
    // Looks up the stored record by the current record's ID and compares field by field; no stored
    // record counts as differing.
    const std::optional<Table::RecordView> stored =
        table.find(QStringLiteral("ID"), {table.field(QStringLiteral("ID"))});
    if (!stored)
        return true;
    for (int field = 0; field < table.fieldCount(); ++field)
        if (stored->field(field) != table.field(field))
            return true;
    return false;
}

QString unsavedRecordQuestion(const EditedTable& edited) {
    QString name;
    // The name is used only when the field exists; a blank name drops the quoted part, as in "Do
    // You want to Save the new Bookmark?".
    if (!edited.nameField.isEmpty() && edited.table->fieldIndex(edited.nameField) >= 0)
        name = edited.table->text(edited.nameField).trimmed();
    const bool adding = edited.table->state() == Table::State::Inserting;
    QString question = adding ? QStringLiteral("Do You want to Save the new ")
                              : QStringLiteral("Do You want to Save the changes to the ");
    question += edited.kind;
    if (!name.isEmpty())
        question += QStringLiteral(" \"") + name + QLatin1Char('"');
    return question + QLatin1Char('?');
}

bool settleEditedRecords(const QList<EditedTable>& tables, Prompter& prompter) {
    for (const EditedTable& edited : tables) {
        if (!isUnsaved(edited))
            continue;
        const Prompter::Answer answer = prompter.questionWithCancel(unsavedRecordQuestion(edited));
        if (answer == Prompter::Answer::Cancel)
            return false;
        // No runs Undo; a missing callback is skipped, and the check below then stops the loop if
        // the record is still being edited.
        const auto& action = answer == Prompter::Answer::Yes ? edited.save : edited.undo;
        if (action)
            action();
        // A record the tab's Save refused, or whose write failed, is not
        // left behind: the person stays with it.
        if (isBeingEdited(edited) ||
            (answer == Prompter::Answer::Yes && edited.table->isModified()))
            return false;
    }
    return true;
}

} // namespace linkvale
