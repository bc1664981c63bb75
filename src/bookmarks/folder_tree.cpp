/*
 * Keeps the Internet tab's folder name box, parent list and kind boxes in step with the folder
 * table ClientDataSet13, and adds, edits, saves and deletes folders through the tab's mode
 * toolbar. The shared FolderList drives the widgets: its changed signal refills the name box and
 * parent list, and its pointed signal selects an entry. The flag state_.records.SKIP_FLG, shared
 * with other handlers, is set while a name is typed and held by ScopedFlag while widgets are
 * refilled; the click, activate and kind-box handlers do nothing while it is set. A successful
 * save or delete reloads the folder list and then calls ReloadFolderTiles, so the record tabs
 * follow.
 */
#include "bookmarks/folder_tree.h"

#include "bookmarks/folder_rules.h"
#include "bookmarks/internet_tab.h"
#include "platform/prompter.h"
#include "store/filter_expression.h"
#include "store/scoped_flag.h"
#include "store/table_error.h"
#include "tiles/folder_chooser.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>

namespace linkvale {

namespace {

// Builds a two-field match, e.g. ("ParentFldr", "Work", "Mail") gives [ParentFldr] = followed by
// the quoted Work, then AND [Folder] = followed by the quoted Mail.
QString pairFilter(const QString& parentField, const QString& parent, const QString& folder) {
    return QLatin1Char('[') + parentField + QStringLiteral("] = ") + quoteFilterValue(parent) +
           QStringLiteral(" AND [Folder] = ") + quoteFilterValue(folder);
}

} // namespace

FolderTree::FolderTree(InternetTab& tab, Tables& tables, MainWindowState& state, Prompter& prompter,
                       FolderList& folders, QObject* parent)
    : QObject(parent), tab_(tab), tables_(tables), state_(state), prompter_(prompter),
      folders_(folders) {
    connect(&folders_, &PickList::changed, this, &FolderTree::showFolderList);
    connect(&folders_, &FolderList::pointed, this, &FolderTree::pointAt);
    tab_.CMBEdit1->installEventFilter(this);
    tab_.CMBEdit1->lineEdit()->installEventFilter(this);
    tab_.LISTPTFLDR->installEventFilter(this);
    // Typing sets the flag, so a name picked or clicked elsewhere is ignored until the name box
    // loses focus and eventFilter clears it.
    connect(tab_.CMBEdit1->lineEdit(), &QLineEdit::textEdited, this,
            [this] { state_.records.SKIP_FLG = true; });
    connect(tab_.CMBEdit1, &QComboBox::textActivated, this, &FolderTree::SelectCurrentFolder);
    connect(tab_.LISTPTFLDR, &QListWidget::itemClicked, this, &FolderTree::LISTPTFLDRClick);
    for (QCheckBox* box : {tab_.CHKBOOK, tab_.CHKEMAIL, tab_.CHKPASS})
        connect(box, &QCheckBox::clicked, this, &FolderTree::kindBoxClicked);

    // The five lambdas are add, edit, save, undo and delete, in that order.
    tab_.connectModeActions(InternetTab::FolderMode, this,
                            {[this] { addFolder(); }, [this] { editFolder(); },
                             [this] { SaveFolder(); }, [this] { undoFolder(); },
                             [this] { deleteFolder(); }});
    tab_.watchEdits({&tables_.ClientDataSet13, QStringLiteral("Folder"), QStringLiteral("Folder"),
                     [this] { SaveFolder(); }, [this] { undoFolder(); }});
}

bool FolderTree::eventFilter(QObject* watched, QEvent* event) {
    const bool nameBox = watched == tab_.CMBEdit1 || watched == tab_.CMBEdit1->lineEdit();
    if (event->type() == QEvent::FocusIn) {
        // Focus on the name box always switches to folder mode; focus on the parent list does so
        // only while nothing is being typed.
        if (nameBox || !state_.records.SKIP_FLG)
            chooseFolderMode();
    } else if (event->type() == QEvent::FocusOut && nameBox) {
        // Typing in the name box holds the change handlers off until it is left.
        state_.records.SKIP_FLG = false;
    }
    // The event is not eaten: the base result lets every widget still get its focus events.
    return QObject::eventFilter(watched, event);
}

void FolderTree::chooseFolderMode() {
    tab_.TICMBMODE->setCurrentText(InternetTab::FolderMode);
}

bool FolderTree::isInserting() const {
    return tables_.ClientDataSet13.isOpen() &&
           tables_.ClientDataSet13.state() == Table::State::Inserting;
}

void FolderTree::LoadFavFolders() {
    folders_.reload();
}

void FolderTree::showFolderList() {
    ScopedFlag quiet(state_.records.SKIP_FLG);
    const QString typed = tab_.CMBEdit1->currentText();
    // clear() also wipes the edit text, so what was typed is saved first and put back.
    tab_.CMBEdit1->clear();
    tab_.CMBEdit1->setEditText(typed);
    tab_.LISTPTFLDR->clear();
    QStringList names; // every folder's own name, "." left out
    for (const FolderListEntry& entry : folders_.entries()) {
        tab_.LISTPTFLDR->addItem(entry.text);
        // The first entry is "." and is listed but not offered as a name.
        if (tab_.LISTPTFLDR->count() > 1)
            names.append(entry.folder);
    }
    if (tables_.ClientDataSet13.isOpen()) {
        tab_.CMBEdit1->addItems(names);
        // Adding items to an empty box selects the first one; index -1 and the saved text undo
        // that.
        tab_.CMBEdit1->setCurrentIndex(-1);
        tab_.CMBEdit1->setEditText(typed);
    }
}

void FolderTree::pointAt(const QString& folder) {
    const QList<FolderListEntry>& entries = parentEntries();
    // There is no break, so with duplicate names the last matching row ends up current.
    for (qsizetype row = 0; row < entries.size(); ++row)
        if (entries[row].folder == folder)
            tab_.LISTPTFLDR->setCurrentRow(static_cast<int>(row));
}

void FolderTree::SelectCurrentFolder() {
    Table& folders = tables_.ClientDataSet13;
    // While inserting, the typed text is the new folder's name, not a folder to look up.
    if (state_.records.SKIP_FLG || !folders.isOpen() || isInserting())
        return;
    const QString name = tab_.CMBEdit1->currentText();
    try {
        // Moves to the first record with that name; a name that matches nothing is not reported
        // here.
        folders.locate(QStringLiteral("Folder"), name);
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    for (int row = 0; row < parentEntries().size(); ++row) {
        const QString& text = parentEntries()[row].text;
        const qsizetype at = text.indexOf(separator());
        // An entry without a separator counts as having an empty parent.
        const QString parent = at < 0 ? QString() : text.left(at).trimmed();
        // Selects the first row whose parent part equals the name, i.e. a row of one of that
        // folder's sub-folders.
        if (parent == name) {
            tab_.LISTPTFLDR->setCurrentRow(row);
            break;
        }
    }
    ShowFolderKind();
}

void FolderTree::ShowFolderKind() {
    KindChecks checks;
    const Table& folders = tables_.ClientDataSet13;
    // With no current record every box is left unticked.
    if (folders.hasCurrentRecord())
        checks = kindChecks(folders.text(QStringLiteral("BookOrEMail")));
    tab_.CHKBOOK->setChecked(checks.bookmark);
    tab_.CHKEMAIL->setChecked(checks.email);
    tab_.CHKPASS->setChecked(checks.passwords);
}

void FolderTree::LISTPTFLDRClick() {
    if (state_.records.SKIP_FLG)
        return;
    const int row = tab_.LISTPTFLDR->currentRow();
    Table& folders = tables_.ClientDataSet13;
    // While a folder is added or edited, a click only chooses the parent.
    if (row <= 0 || row >= parentEntries().size() || !folders.isOpen() ||
        folders.state() != Table::State::Browsing)
        return;
    const QString& text = parentEntries()[row].text;
    const qsizetype at = text.indexOf(state_.FILE_DELIM);
    const QString parent = text.left(at).trimmed();
    // Entry text is parent, FILE_DELIM, folder; both parts are trimmed before the lookup.
    const QString folder = text.mid(at + state_.FILE_DELIM.size()).trimmed();
    try {
        if (!folders.locate(QStringLiteral("ParentFldr;Folder"), {parent, folder}))
            return;
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    ShowFolderKind();
    // Held so that writing the name into the box does not start the name box's handlers.
    ScopedFlag quiet(state_.records.SKIP_FLG);
    tab_.CMBEdit1->setEditText(folder);
}

void FolderTree::kindBoxClicked() {
    if (state_.records.SKIP_FLG)
        return;
    chooseFolderMode();
    Table& folders = tables_.ClientDataSet13;
    // An inserted folder takes its kind from the boxes at save; an empty table has nothing to
    // edit.
    if (!folders.isOpen() || isInserting() || folders.isEmpty())
        return;
    try {
        // Putting the folder into edit lets Save store the new kind; a failure is reported and the
        // box keeps its new tick.
        folders.edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
    }
}

void FolderTree::addFolder() {
    Table& folders = tables_.ClientDataSet13;
    if (!folders.isOpen())
        return;
    try {
        folders.append();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    // The empty, focused box is where the new folder's name is typed.
    tab_.CMBEdit1->setEditText(QString());
    tab_.CMBEdit1->setFocus();
}

void FolderTree::editFolder() {
    Table& folders = tables_.ClientDataSet13;
    // Already adding or editing, the edit is still asked for; only browsing an empty table is
    // refused.
    if (!folders.isOpen() || (folders.state() == Table::State::Browsing && folders.isEmpty()))
        return;
    try {
        folders.edit();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    tab_.CMBEdit1->setFocus();
}

void FolderTree::undoFolder() {
    Table& folders = tables_.ClientDataSet13;
    if (!folders.isOpen())
        return;
    folders.cancel();
    // The boxes are redrawn from the record as it is after the cancel.
    ShowFolderKind();
}

void FolderTree::SaveFolder() {
    ScopedFlag quiet(state_.records.SKIP_FLG);
    const QString name = tab_.CMBEdit1->currentText();
    // Checked before the table state, so a refused name leaves any insert or edit pending.
    if (!folderNameAllowed(name)) {
        prompter_.warning(
            QStringLiteral("You cannot use Backslash or Period or Blanks in Folder Name"));
        return;
    }
    Table& folders = tables_.ClientDataSet13;
    if (!folders.isOpen())
        return;
    const bool inserting = isInserting();
    if (folders.state() != Table::State::Browsing && name.trimmed().isEmpty()) {
        // A folder without a name would be stored but never listed.
        prompter_.warning(QStringLiteral("You Must Enter a Folder Name."));
        return;
    }
    try {
        const QString oldName = folders.text(QStringLiteral("Folder"));
        const QString parent = folders.text(QStringLiteral("ParentFldr"));
        // A rename is refused when records in the record tables or sub-folders refer to the old
        // name; the record stays in edit for Undo.
        if (!inserting && folders.state() == Table::State::Editing && oldName != name &&
            (FolderInUse(parent, oldName) || holdsFolders(oldName))) {
            prompter_.warning(
                QStringLiteral("You cannot Rename a Folder that holds Records or Folders."));
            return;
        }
        folders.setField(QStringLiteral("Folder"), name);
        if (inserting) {
            const int row = tab_.LISTPTFLDR->currentRow();
            const bool chosen =
                row > 0 && row < parentEntries().size() && tab_.LISTPTFLDR->item(row)->isSelected();
            const FolderListEntry parentEntry = chosen ? parentEntries()[row] : FolderListEntry{};
            const QString newParent = chosen ? parentEntry.folder : QString();
            // Unique per parent: the same name under another parent is allowed; on refusal the
            // insert stays pending.
            if (folders.countWhere(pairFilter(QStringLiteral("ParentFldr"), newParent, name)) > 0) {
                prompter_.warning(QStringLiteral("The Folder ") + name +
                                  QStringLiteral(" already exists there."));
                return;
            }
            folders.setField(QStringLiteral("ParentFldr"), newParent);
            // E.g. a chosen entry for folder "Work" with id 12 gives ParentFldr "Work" and
            // PrntFolderID 12; none gives an empty parent and 0.
            folders.setField(QStringLiteral("PrntFolderID"), chosen ? parentEntry.id : 0);
        }
        folders.setField(QStringLiteral("BookOrEMail"),
                         folderKind({tab_.CHKBOOK->isChecked(), tab_.CHKEMAIL->isChecked(),
                                     tab_.CHKPASS->isChecked()}));
        folders.post();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    LoadFavFolders();
    state_.records.SKIP_FLG = true; // LoadFavFolders clears it
    if (ReloadFolderTiles)
        ReloadFolderTiles();
}

void FolderTree::deleteFolder() {
    const int row = tab_.LISTPTFLDR->currentRow();
    // Nothing is deleted without a folder chosen; "." is not a folder.
    if (row <= 0 || row >= parentEntries().size() || !tab_.LISTPTFLDR->item(row)->isSelected())
        return;
    const FolderListEntry entry = parentEntries()[row];
    const QString folder = entry.folder;
    QString parent = entry.text.trimmed();
    const qsizetype at = parent.indexOf(state_.FILE_DELIM);
    if (at >= 0)
        parent = parent.left(at).trimmed();
    if (FolderInUse(parent, folder)) {
        prompter_.warning(QStringLiteral(
            "You cannot Delete Parent / Folder Name. Folder Present in Url Databases."));
        if (showPasswordsTab)
            showPasswordsTab();
        return;
    }
    // Its folders name it as their parent: deleted, they and their records
    // would hang from a folder no list offers any more.
    if (holdsFolders(folder)) {
        prompter_.warning(
            QStringLiteral("You cannot Delete a Folder that holds Folders. Delete its Folders "
                           "first."));
        return;
    }
    // The question defaults to No, so the delete needs an explicit Yes.
    if (!prompter_.questionDefaultNo(
            QStringLiteral("Do You want to Delete Parent / Folder Name: ") + parent +
            state_.FILE_DELIM + folder + QStringLiteral(" ?")))
        return;
    Table& folders = tables_.ClientDataSet13;
    try {
        folders.cancel(); // a folder half added or edited is dropped, not stored
        // A folder not found under that pair is silently left alone.
        if (folders.locate(QStringLiteral("ParentFldr;Folder"), {parent, folder}))
            folders.deleteRecord();
    } catch (const TableError& e) {
        prompter_.error(e.message());
        return;
    }
    LoadFavFolders();
    if (ReloadFolderTiles)
        ReloadFolderTiles();
}

bool FolderTree::FolderInUse(const QString& parent, const QString& folder) const {
    const auto holds = [&](const Table& table, const QString& parentField) {
        // A closed table counts as holding nothing.
        return table.isOpen() && table.countWhere(pairFilter(parentField, parent, folder)) > 0;
    };
    if (holds(tables_.ClientDataSet2, QStringLiteral("ParentFldr")))
        return true;
    if (holds(tables_.ClientDataSet3, QStringLiteral("ParentFolder")))
        return true;
    // Saved e-mails are checked only while the e-mail kind box is ticked.
    return tab_.CHKEMAIL->isChecked() &&
           holds(tables_.ClientDataSet6, QStringLiteral("ParentFolder"));
}

bool FolderTree::holdsFolders(const QString& folder) const {
    // A folder is known to its sub-folders by its name alone.
    const Table& folders = tables_.ClientDataSet13;
    return folders.isOpen() &&
           folders.countWhere(QStringLiteral("[ParentFldr] = ") + quoteFilterValue(folder)) > 0;
}

int FolderTree::TopFolderID(const QString& name) const {
    // A top-level entry's text is the separator followed by the name, its parent part being empty.
    const QString text = separator() + name;
    // The "." entry is skipped; the first match wins and -1 means no top-level folder has that
    // name.
    for (const FolderListEntry& entry : parentEntries().mid(1))
        if (entry.text == text)
            return static_cast<int>(entry.id);
    return -1;
}

} // namespace linkvale
