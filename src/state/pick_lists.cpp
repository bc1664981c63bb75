/*
 * Fills the shared choice lists from their tables and announces each refill through changed, which
 * the boxes offering a list subscribe to. A reload clears its list and reads the table only when
 * it is open. It still emits changed when the table is closed, so subscribers empty their boxes
 * too. PickLists builds the lists and hands their reloads to the opening sequence and to the
 * tables.
 */
#include "state/pick_lists.h"

#include "store/scoped_flag.h"
#include "store/standard_values.h"

namespace linkvale {

GroupList::GroupList(Table& groups, RecordRuleState& rules, QObject* parent)
    : PickList(parent), groups_(groups), rules_(rules) {}

void GroupList::reload() {
    names_.clear();
    if (groups_.isOpen()) {
        const int name = groups_.fieldIndex(QStringLiteral("GroupName"));
        groups_.forEachRecord(
            [&](const Table::RecordView& group) { names_.append(group.text(name)); });
    }
    // The earlier value is restored rather than cleared, so a reload during the opening sequence,
    // where SKIP_FLG is already true, leaves it true.
    const bool wasSkipping = rules_.SKIP_FLG;
    rules_.SKIP_FLG = true;
    emit changed();
    rules_.SKIP_FLG = wasSkipping;
}

void PriorityList::reload() {
    // The first entry of PRIORITY_ARR is passed over, and the next ten are kept.
    names_ = PRIORITY_ARR().mid(1, 10);
    emit changed();
}

FolderList::FolderList(Table& folders, MainWindowState& state, QObject* parent)
    : PickList(parent), folders_(folders), state_(state) {}

void FolderList::reload() {
    {
        ScopedFlag quiet(state_.records.SKIP_FLG);
        entries_.clear();
        const QString root = QStringLiteral(".");
        entries_.append({root, root, 0, 0, QString()});
        if (folders_.isOpen()) {
            const int id = folders_.fieldIndex(QStringLiteral("ID"));
            const int parent = folders_.fieldIndex(QStringLiteral("ParentFldr"));
            const int folder = folders_.fieldIndex(QStringLiteral("Folder"));
            const int parentId = folders_.fieldIndex(QStringLiteral("PrntFolderID"));
            const int kind = folders_.fieldIndex(QStringLiteral("BookOrEMail"));
            const QString separator = folderSeparator(state_);
            folders_.forEachRecord([&](const Table::RecordView& record) {
                const QString name = record.text(folder);
                // A record without a folder name is left out. With parent "Work", folder "Mail"
                // and FILE_DELIM "/", the entry text is "Work / Mail".
                if (name.isEmpty())
                    return;
                entries_.append({record.text(parent) + separator + name, name,
                                 record.field(parentId).toLongLong(), record.field(id).toLongLong(),
                                 record.text(kind)});
            });
        }
    }
    emit changed();
}

QStringList FolderList::entryTexts(const QString& kinds) const {
    QStringList texts;
    // The first entry, "." after a reload, is kept whatever its kind. After it, an entry needs a
    // non-empty kind letter found in kinds, so kinds "B" keeps "." and the folders of kind B.
    for (const FolderListEntry& entry : entries_)
        if (texts.isEmpty() || (!entry.kind.isEmpty() && kinds.contains(entry.kind)))
            texts.append(entry.text);
    return texts;
}

SearchEngineList::SearchEngineList(Table& engines, QObject* parent)
    : PickList(parent), table_(engines) {}

void SearchEngineList::reload() {
    engines_.clear();
    if (table_.isOpen()) {
        const int id = table_.fieldIndex(QStringLiteral("ID"));
        const int name = table_.fieldIndex(QStringLiteral("SearchName"));
        const int url = table_.fieldIndex(QStringLiteral("SearchURL"));
        const int icon = table_.fieldIndex(QStringLiteral("SearchIcon"));
        table_.forEachRecord([&](const Table::RecordView& engine) {
            const QString address = engine.text(url);
            // An engine whose address is blank or only spaces is left out, but an address that is
            // kept is stored untrimmed.
            if (address.trimmed().isEmpty())
                return;
            engines_.append(
                {engine.field(id).toLongLong(), engine.text(name), address, engine.text(icon)});
        });
    }
    emit changed();
}

PickLists::PickLists(Tables& tables, MainWindowState& state)
    : groups(tables.ClientDataSet8, state.records), folders(tables.ClientDataSet13, state),
      searchEngines(tables.ClientDataSet12) {
    // Sends a change to a group record into the same reload that the opening sequence uses.
    tables.setLoadGroupLists([this] { groups.reload(); });
}

void PickLists::fillOpeningSteps(OpeningSteps& steps) {
    steps.LoadGroupLists = [this] { groups.reload(); };
    steps.LoadPriorityLists = [this] { priorities.reload(); };
    steps.LoadFavFolders = [this] { folders.reload(); };
}

} // namespace linkvale
