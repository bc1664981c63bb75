/*
 * Keeps bulk work on several tables all or nothing. The constructor writes each table's earlier
 * changes. save() stages every modified table through one FileSetReplacement and commits them
 * together. The destructor undoes any work left unsettled, and settled_ tells it whether a save
 * succeeded or undo already ran.
 */
#include "tables_saved_together.h"

#include "file_set_replacement.h"
#include "table_error.h"

#include <QFileInfo>

#include <utility>

namespace linkvale {
namespace {

const QString kNothingSaved = QStringLiteral("\nNothing was saved; every table is as it was.");

} // namespace

TablesSavedTogether::TablesSavedTogether(QList<Table*> tables) : tables_(std::move(tables)) {
    // Saved before the work, so a later revert reads back every earlier change rather than losing
    // it.
    for (Table* table : std::as_const(tables_))
        if (table->isModified())
            table->save();
}

TablesSavedTogether::~TablesSavedTogether() {
    if (!settled_)
        undo();
}

void TablesSavedTogether::undo() {
    // Set first so the destructor never runs undo again after a failed save.
    settled_ = true;
    for (Table* table : std::as_const(tables_)) {
        // A table that is not open has nothing to read back.
        if (!table->isOpen())
            continue;
        try {
            table->revert();
        } catch (const TableError&) {
            // Its file cannot be read again; the table then refuses to write
            // over it, as after a failed open.
        }
    }
}

void TablesSavedTogether::save() {
    if (tables_.isEmpty())
        return;
    FileSetReplacement set(
        FileSetReplacement::manifestIn(QFileInfo(tables_.first()->fileName()).absolutePath()));
    QList<std::pair<Table*, FileIdentity>> written;
    try {
        for (Table* table : std::as_const(tables_))
            if (table->isModified())
                set.stage(table->fileName(), [&](const QString& path) {
                    // Only tables whose staging ran are in written, each with the identity of the
                    // file it wrote beside its own.
                    written.append({table, table->writeForRename(path)});
                });
    } catch (const TableError& e) {
        undo();
        throw TableError(e.message() + kNothingSaved);
    }
    // commit returns the name of the file it could not put in place, or an empty string when every
    // file was renamed.
    if (const QString failure = set.commit(); !failure.isEmpty()) {
        undo();
        throw TableError(QStringLiteral("Cannot save the table file %1.").arg(failure) +
                         kNothingSaved);
    }
    // Tables take their new file identities only after the commit, so a failed commit leaves each
    // table with its old file.
    for (const auto& [table, identity] : std::as_const(written))
        table->tookRenamedFile(identity);
    settled_ = true;
}

} // namespace linkvale
