/*
 * Carries out a tab's record toolbar on one table. Each action first checks that the table is open
 * or has a current record, then runs its table call through attempt, which shows a TableError as
 * an error message and reports false. Add and delete run the tab's afterAppend and afterDelete
 * callbacks only once the table call has taken effect. connectButtons wires each button that is
 * given to the matching action.
 */
#include "tiles/record_editor.h"

#include "platform/prompter.h"
#include "store/table_error.h"

#include <QToolButton>

namespace linkvale {

// Odd-numbered parts are the pattern lists. For example, "Bitmaps|*.bmp;*.dib|Icons|*.ico" gives
// "All Pictures|*.png;*.bmp;*.dib;*.ico|Bitmaps|*.bmp;*.dib|Icons|*.ico". A pattern already
// gathered, in any letter case, is not added twice.
QString pictureDialogFilter(const QString& groupsByKind) {
    const QStringList parts = groupsByKind.split(QLatin1Char('|'));
    QStringList every{QStringLiteral("*.png")};
    for (int i = 1; i < parts.size(); i += 2)
        for (const QString& pattern : parts[i].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            if (!every.contains(pattern, Qt::CaseInsensitive))
                every.append(pattern);
    return QStringLiteral("All Pictures|") + every.join(QLatin1Char(';')) + QLatin1Char('|') +
           groupsByKind;
}

RecordEditor::RecordEditor(Table& table, Prompter& prompter, Settings settings, QObject* parent)
    : QObject(parent), table_(table), prompter_(prompter), settings_(std::move(settings)) {}

bool RecordEditor::hasRecord() const {
    return table_.hasCurrentRecord();
}

// Only TableError is caught here; any other exception thrown by the action passes through to the
// caller.
bool RecordEditor::attempt(const std::function<void()>& action) {
    try {
        action();
        return true;
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return false;
    }
}

void RecordEditor::add() {
    if (!table_.isOpen())
        return;
    // afterAppend runs only when the append succeeded, and it goes through attempt too, so a
    // refusal inside it is shown rather than thrown.
    if (attempt([this] { table_.append(); }) && afterAppend)
        attempt(afterAppend);
}

void RecordEditor::editRecord() {
    if (hasRecord())
        attempt([this] { table_.edit(); });
}

void RecordEditor::save() {
    if (!table_.isOpen())
        return;
    // A post writes whatever an earlier failed write left waiting too.
    if (table_.state() != Table::State::Browsing)
        attempt([this] { table_.post(); });
    else if (table_.isModified())
        attempt([this] { table_.save(); }); // the file lacks what failed before
}

void RecordEditor::deleteRecord() {
    if (!hasRecord())
        return;
    const QString question =
        settings_.deleteQuestion + table_.text(settings_.deleteNameField) + QStringLiteral("?");
    if (!prompter_.questionDefaultNo(question))
        return;
    // The count taken before the delete tells whether the record left the table even when the
    // delete threw.
    const int before = table_.recordCount();
    const bool deleted = attempt([this] { table_.deleteRecord(); });
    // A record whose removal could not be written is gone all the same (the
    // table writes it later): its tile goes with it.
    if ((deleted || table_.recordCount() != before) && afterDelete)
        attempt(afterDelete);
}

void RecordEditor::undo() {
    if (table_.isOpen())
        table_.cancel();
}

void RecordEditor::chooseIcon() {
    if (!hasRecord())
        return;
    const QString chosen = prompter_
                               .openFileName(QStringLiteral("Select Icon or Picture"),
                                             settings_.iconFilter, settings_.iconFilterGroup)
                               .trimmed();
    // Cancel leaves the record and its picture as they were.
    if (chosen.isEmpty())
        return;
    // A browsing record is put into edit mode first; if the table refuses, the field is not set.
    if (table_.state() == Table::State::Browsing && !attempt([this] { table_.edit(); }))
        return;
    if (attempt([&] { table_.setField(settings_.iconField, chosen); }) && settings_.iconPosts)
        attempt([this] { table_.post(); });
}

void RecordEditor::back() {
    if (table_.isOpen())
        attempt([this] { table_.prior(); });
}

void RecordEditor::next() {
    if (table_.isOpen())
        attempt([this] { table_.next(); });
}

void RecordEditor::connectButtons(const Buttons& buttons) {
    // Takes the action as a pointer to a member, so one lambda connects all eight buttons.
    const auto link = [this](QToolButton* button, void (RecordEditor::*action)()) {
        if (button != nullptr)
            connect(button, &QToolButton::clicked, this, action);
    };
    link(buttons.add, &RecordEditor::add);
    link(buttons.edit, &RecordEditor::editRecord);
    link(buttons.save, &RecordEditor::save);
    link(buttons.remove, &RecordEditor::deleteRecord);
    link(buttons.undo, &RecordEditor::undo);
    link(buttons.icon, &RecordEditor::chooseIcon);
    link(buttons.back, &RecordEditor::back);
    link(buttons.next, &RecordEditor::next);
}

} // namespace linkvale
