#include "bookmarks/group_editor.h"

#include "bookmarks/internet_tab.h"
#include "platform/prompter.h"
#include "store/filter_expression.h"
#include "store/table_error.h"
#include "tiles/edited_records.h"
#include "tiles/field_binding.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QToolButton>

namespace linkvale {

GroupEditor::GroupEditor(InternetTab& tab, Tables& tables, MainWindowState& state,
                         Prompter& prompter, QObject* parent)
    : QObject(parent), tab_(tab), tables_(tables), state_(state), prompter_(prompter),
      binding_(new FieldBinding(tables.ClientDataSet8, this)) {
    QLineEdit* nameEdit = tab_.CMBGROUP1->lineEdit();
    // Connected before the binding, so a typed name is looked up before the
    // binding writes it into the group shown.
    connect(nameEdit, &QLineEdit::textEdited, this,
            [this](const QString& text) { CMBGROUP1Change(text, true); });
    connect(tab_.CMBGROUP1, &QComboBox::textActivated, this,
            [this](const QString& text) { CMBGROUP1Change(text, false); });
    binding_->reportError = [this](const QString& message) { prompter_.error(message); };
    binding_->bind(nameEdit, QStringLiteral("GroupName"));
    binding_->bind(tab_.Edit2, QStringLiteral("Description"));

    for (QObject* control : std::initializer_list<QObject*>{tab_.CMBGROUP1, nameEdit, tab_.Edit2})
        control->installEventFilter(this);

    tab_.connectModeActions(InternetTab::GroupMode, this,
                            {[this] { addGroup(); }, [this] { editGroup(); },
                             [this] { saveGroup(); }, [this] { undoGroup(); },
                             [this] { deleteGroup(); }});
    // Choosing a group in the box starts its edit: only a change is asked about.
    tab_.watchEdits({&groups(), QStringLiteral("Group"), QStringLiteral("GroupName"),
                     [this] { saveGroup(); }, [this] { undoGroup(); },
                     [this] { return differsFromStored(groups()); }});
}

bool GroupEditor::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::FocusIn)
        tab_.TICMBMODE->setCurrentText(InternetTab::GroupMode);
    return QObject::eventFilter(watched, event);
}

bool GroupEditor::hasRecord() const {
    return groups().hasCurrentRecord();
}

qint64 GroupEditor::groupNamed(const QString& name) const {
    qint64 id = -1;
    const Table& table = groups();
    if (!table.isOpen())
        return id;
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int nameField = table.fieldIndex(QStringLiteral("GroupName"));
    table.forEachRecord([&](const Table::RecordView& group) {
        if (id < 0 && group.text(nameField) == name)
            id = group.field(idField).toLongLong();
    });
    return id;
}

QString GroupEditor::storedName(qint64 id) const {
    QString name;
    const Table& table = groups();
    const int idField = table.fieldIndex(QStringLiteral("ID"));
    const int nameField = table.fieldIndex(QStringLiteral("GroupName"));
    table.forEachRecord([&](const Table::RecordView& group) {
        if (group.field(idField).toLongLong() == id)
            name = group.text(nameField);
    });
    return name;
}

void GroupEditor::settlePending() {
    Table& table = groups();
    if (table.state() == Table::State::Inserting) {
        table.cancel();
    } else if (table.state() == Table::State::Editing) {
        const QString stored = storedName(table.field(QStringLiteral("ID")).toLongLong());
        if (table.text(QStringLiteral("GroupName")) != stored)
            table.setField(QStringLiteral("GroupName"), stored);
    }
}

void GroupEditor::CMBGROUP1Change(const QString& name, bool typed) {
    Table& table = groups();
    if (state_.records.SKIP_FLG || !table.isOpen())
        return;
    // While a group is being added, what is typed is its name.
    if (typed && table.state() == Table::State::Inserting)
        return;
    const qint64 id = groupNamed(name);
    if (id < 0) {
        // A typed name that is no group's renames the group shown (the
        // binding writes it); a chosen one is a group deleted since the box
        // was filled, and the box shows the current group again.
        if (!typed)
            binding_->refresh();
        return;
    }
    QScopedValueRollback<bool> quiet(state_.records.SKIP_FLG, true);
    try {
        const bool current = table.state() != Table::State::Inserting && !table.isEmpty() &&
                             table.field(QStringLiteral("ID")).toLongLong() == id;
        settlePending();
        if (current || table.locate(QStringLiteral("ID"), id))
            table.edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    if (typed) {
        // The group typed is the one chosen, as if picked from the drop-down.
        QComboBox* box = tab_.CMBGROUP1;
        const int at = box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (at >= 0 && at != box->currentIndex()) {
            const QSignalBlocker blocker(box);
            const int cursor = box->lineEdit()->cursorPosition();
            box->setCurrentIndex(at);
            box->lineEdit()->setCursorPosition(cursor);
        }
    }
}

QString GroupEditor::selectedGroup() const {
    const QComboBox* box = tab_.CMBGROUP1;
    const int at = box->currentIndex();
    if (at < 0 || box->itemText(at) != box->currentText())
        return {};
    return box->itemText(at);
}

void GroupEditor::addGroup() {
    Table& table = groups();
    if (!table.isOpen())
        return;
    try {
        settlePending();
        table.append();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    tab_.Edit2->setFocus();
}

void GroupEditor::editGroup() {
    if (!hasRecord())
        return;
    try {
        groups().edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    tab_.Edit2->setFocus();
}

void GroupEditor::saveGroup() {
    Table& table = groups();
    if (!table.isOpen() || table.state() == Table::State::Browsing)
        return;
    if (table.text(QStringLiteral("GroupName")).trimmed().isEmpty()) {
        // A group without a name would be offered as an empty entry by every group box.
        prompter_.warning(QStringLiteral("You Must Enter a Group Name."));
        return;
    }
    if (table.state() == Table::State::Editing) {
        // Records keep the name they were given: renamed, their group would be
        // one no box offers. The record stays in edit, for Undo.
        const QString stored = storedName(table.field(QStringLiteral("ID")).toLongLong());
        if (table.text(QStringLiteral("GroupName")) != stored && GroupUsedAnywhere(stored)) {
            prompter_.warning(
                QStringLiteral("You cannot Rename Group Name. Group Present in Url Databases."));
            return;
        }
    }
    try {
        table.post();
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

void GroupEditor::undoGroup() {
    if (groups().isOpen())
        groups().cancel();
}

void GroupEditor::deleteGroup() {
    // Nothing is deleted unless a group is chosen in the group box.
    const QString name = selectedGroup();
    if (name.isEmpty() || !groups().isOpen())
        return;
    if (GroupInUse(name)) {
        prompter_.warning(
            QStringLiteral("You cannot Delete Group Name. Group Present in Url Databases."));
        return;
    }
    if (!prompter_.questionDefaultNo(QStringLiteral("Do You want to Group Name: ") + name +
                                     QStringLiteral(" ?")))
        return;
    // The group named in the question is the one deleted, whichever is current.
    Table& table = groups();
    try {
        settlePending();
        if (table.locate(QStringLiteral("GroupName"), name))
            table.deleteRecord();
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

namespace {

bool anyCarries(std::initializer_list<const Table*> tables, const QString& group) {
    const QString filter = QStringLiteral("[Group] = ") + quoteFilterValue(group);
    for (const Table* table : tables)
        if (table->isOpen() && table->countWhere(filter) > 0)
            return true;
    return false;
}

} // namespace

bool GroupEditor::GroupInUse(const QString& name) const {
    return anyCarries({&tables_.ClientDataSet2, &tables_.ClientDataSet3, &tables_.ClientDataSet4},
                      name);
}

bool GroupEditor::GroupUsedAnywhere(const QString& name) const {
    return anyCarries({&tables_.ClientDataSet2, &tables_.ClientDataSet3, &tables_.ClientDataSet4,
                       &tables_.ClientDataSet6},
                      name);
}

} // namespace linkvale
