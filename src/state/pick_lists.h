#pragma once

#include "state/main_window_state.h"
#include "state/opening_steps.h"
#include "store/record_folder.h"
#include "store/tables.h"

#include <QObject>
#include <QStringList>

namespace linkvale {

// A choice that several boxes offer (groups, priorities, folders, search
// engines). It reloads from its table and announces the change; every box
// that offers it subscribes to `changed`, so a box added later is filled
// without anyone listing it.
class PickList : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

signals:
    void changed();
};

// The group names, in the group table's order. The change is announced with
// the record rules held off, so that boxes refilled by it write nothing.
class GroupList : public PickList {
    Q_OBJECT
public:
    GroupList(Table& groups, RecordRuleState& rules, QObject* parent = nullptr);
    const QStringList& names() const { return names_; }
    void reload();

private:
    Table& groups_;
    RecordRuleState& rules_;
    QStringList names_;
};

// The ten priorities a record can be given.
class PriorityList : public PickList {
    Q_OBJECT
public:
    using PickList::PickList;
    const QStringList& names() const { return names_; }
    void reload();

private:
    QStringList names_;
};

// Every folder, as the Internet tab's parent list shows it: "." first, then
// each named folder as parent, separator, folder.
class FolderList : public PickList {
    Q_OBJECT
public:
    FolderList(Table& folders, MainWindowState& state, QObject* parent = nullptr);
    const QList<FolderListEntry>& entries() const { return entries_; }
    // The entries of the folders whose kind letter is among `kinds`, "." first.
    QStringList entryTexts(const QString& kinds) const;
    void reload();
    // Points the lists that show every folder at one folder, so that the
    // records filed next go into it.
    void pointAt(const QString& folder) { emit pointed(folder); }

signals:
    void pointed(const QString& folder);

private:
    Table& folders_;
    MainWindowState& state_;
    QList<FolderListEntry> entries_;
};

// The search engines that have an address, in the table's order.
class SearchEngineList : public PickList {
    Q_OBJECT
public:
    struct Engine {
        qint64 id = 0;
        QString name;
        QString url;
        QString icon;
    };
    explicit SearchEngineList(Table& engines, QObject* parent = nullptr);
    const QList<Engine>& engines() const { return engines_; }
    void reload();

private:
    Table& table_;
    QList<Engine> engines_;
};

// The four shared choices. A change to a group record reloads the groups.
class PickLists {
public:
    PickLists(Tables& tables, MainWindowState& state);
    // Fills the opening steps that load the choices.
    void fillOpeningSteps(OpeningSteps& steps);

    GroupList groups;
    PriorityList priorities;
    FolderList folders;
    SearchEngineList searchEngines;
};

} // namespace linkvale
