#pragma once

#include "state/main_window_state.h"
#include "store/tables.h"

#include <QObject>

namespace linkvale {

class FieldBinding;
class InternetTab;
class Prompter;

// The Internet tab's group mode: the group name and description boxes bound
// to the group table, and adding, saving and deleting groups.
//
// A name typed into the group box either looks a group up (when it is the
// name of a stored group, that group becomes current) or renames the group
// shown. So that looking a group up never renames the one shown before, a
// name typed or chosen over a half-typed one puts the old name back before
// the cursor moves; a group being added is stored only by Save. A rename is
// saved only while no record carries the group: records keep the group they
// were given, which no box would offer under its old name.
class GroupEditor : public QObject {
    Q_OBJECT
public:
    GroupEditor(InternetTab& tab, Tables& tables, MainWindowState& state, Prompter& prompter,
                QObject* parent = nullptr);

    // A name typed into or chosen in the group box.
    void CMBGROUP1Change(const QString& name, bool typed);

    // The toolbar while the mode box shows "Add Group".
    void addGroup();
    void editGroup();
    void saveGroup();
    void undoGroup();
    void deleteGroup();

    // True when a bookmark, password record or list carries the group.
    bool GroupInUse(const QString& name) const;
    // The same, saved e-mails included: a group is renamed only when no
    // record at all carries it.
    bool GroupUsedAnywhere(const QString& name) const;
    // The group chosen in the group box: the entry selected there while the
    // box shows it; empty when none is.
    QString selectedGroup() const;

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    Table& groups() const { return tables_.ClientDataSet8; }
    bool hasRecord() const;
    // The ID of the first group, in name order, with exactly this name; -1 if none.
    qint64 groupNamed(const QString& name) const;
    QString storedName(qint64 id) const;
    // Before the cursor moves: a group being added is dropped, and a name
    // typed over the edited group's own is put back.
    void settlePending();

    InternetTab& tab_;
    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    FieldBinding* binding_;
};

} // namespace linkvale
