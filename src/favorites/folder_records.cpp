/*
 * Finds, adds and reads bookmark folder records and turns them into directory paths.
 * GetFavFolderID searches the table itself, while FolderLookup keeps two hashes filled by one
 * walk, so repeated lookups touch no table. FolderChains climbs each record's parents through
 * ParentFinder, and FolderPaths blanks any chain holding a name that cannot be a directory.
 */
#include "favorites/folder_records.h"

#include "store/table.h"

#include <QSet>

#include <algorithm>

namespace linkvale {

// The pair is tried first, then any folder named like the parent. The sort key is left at
// "ParentFldr;Folder" when the pair is found and at "Folder" otherwise.
int GetFavFolderID(Table& folders, const QString& parent, const QString& folder) {
    folders.setSortKey(QStringLiteral("ParentFldr;Folder"));
    if (folders.locate(QStringLiteral("ParentFldr;Folder"), QVariantList{parent, folder}))
        return folders.field(QStringLiteral("ID")).toInt();
    folders.setSortKey(QStringLiteral("Folder"));
    if (folders.locate(QStringLiteral("Folder"), parent))
        return folders.field(QStringLiteral("ID")).toInt();
    return -1;
}

FolderLookup::FolderLookup(const Table& folders) {
    const int id = folders.fieldIndex(QStringLiteral("ID"));
    const int parent = folders.fieldIndex(QStringLiteral("ParentFldr"));
    const int folder = folders.fieldIndex(QStringLiteral("Folder"));
    folders.forEachRecord([&](const Table::RecordView& record) {
        add(record.field(id).toInt(), record.text(parent), record.text(folder));
    });
}

int FolderLookup::GetFavFolderID(const QString& parent, const QString& folder) const {
    if (const auto found = byPair_.constFind({parent, folder}); found != byPair_.constEnd())
        return *found;
    // This has the same fallback as the table search, but without moving any table cursor.
    return byName_.value(parent, -1);
}

bool FolderLookup::contains(const QString& parent, const QString& folder) const {
    return byPair_.contains({parent, folder});
}

void FolderLookup::add(int id, const QString& parent, const QString& folder) {
    // Duplicate keys keep the lowest id: ids 12 then 7 under the same name leave 7.
    const auto keepFirst = [id](int& known) { known = std::min(known, id); };
    if (const auto found = byPair_.find({parent, folder}); found != byPair_.end())
        keepFirst(*found);
    else
        byPair_.insert({parent, folder}, id);
    if (const auto found = byName_.find(folder); found != byName_.end())
        keepFirst(*found);
    else
        byName_.insert(folder, id);
}

qint64 AppendBookmarkFolder(Table& folders, const QString& parent, const QString& folder,
                            qint64 parentId, const QDateTime& created) {
    folders.append();
    folders.setField(QStringLiteral("ParentFldr"), parent);
    folders.setField(QStringLiteral("Folder"), folder);
    folders.setField(QStringLiteral("PrntFolderID"), parentId);
    folders.setField(QStringLiteral("BookOrEMail"), QStringLiteral("B"));
    if (created.isValid())
        folders.setField(QStringLiteral("DateCreated"), created);
    folders.post();
    // The id is read from the posted record, which is still the current one.
    return folders.field(QStringLiteral("ID")).toLongLong();
}

QList<FolderRecord> ReadFolderRecords(const Table& folders, const QString& kinds) {
    QList<FolderRecord> records;
    const int id = folders.fieldIndex(QStringLiteral("ID"));
    const int parent = folders.fieldIndex(QStringLiteral("ParentFldr"));
    const int folder = folders.fieldIndex(QStringLiteral("Folder"));
    const int parentId = folders.fieldIndex(QStringLiteral("PrntFolderID"));
    const int kind = folders.fieldIndex(QStringLiteral("BookOrEMail"));
    folders.forEachRecord([&](const Table::RecordView& record) {
        // An empty kinds string keeps every record, and so does a record whose letter is blank.
        // With kinds "B", a record with "E" is dropped.
        if (const QString letter = record.text(kind);
            !kinds.isEmpty() && !letter.isEmpty() && !kinds.contains(letter))
            return;
        records.append({record.field(id).toLongLong(), record.text(parent), record.text(folder),
                        record.field(parentId).toLongLong()});
    });
    return records;
}

namespace {

bool canNameFolder(const QString& name) {
    // The name must stand as a single directory name: it cannot be empty, a dot entry, or contain
    // a slash or a null.
    return !name.isEmpty() && name != QLatin1String(".") && name != QLatin1String("..") &&
           !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

class ParentFinder {
public:
    explicit ParentFinder(const QList<FolderRecord>& records) : records_(records) {
        for (int i = 0; i < records.size(); ++i) {
            const FolderRecord& record = records[i];
            byId_.insert(record.id, i);
            const QString name = record.folder.trimmed();
            const bool topLevel = record.parent.trimmed().isEmpty();
            const auto known = byName_.constFind(name);
            // For each name, a top-level record wins over a nested one, and then the lower id
            // wins.
            if (known == byName_.constEnd() || better(i, *known, topLevel))
                byName_.insert(name, i);
        }
    }

    // The record that is the parent of record `i`; -1 when none.
    int parentOf(int i) const {
        const FolderRecord& record = records_[i];
        const QString name = record.parent.trimmed();
        // The parent id is trusted only when it is positive, known, and its record's folder
        // matches the parent text. Otherwise the parent is looked up by name.
        if (const auto numbered = byId_.constFind(record.parentId);
            record.parentId > 0 && numbered != byId_.constEnd() &&
            records_[*numbered].folder.trimmed() == name)
            return *numbered;
        return byName_.value(name, -1);
    }

private:
    bool better(int candidate, int current, bool candidateTopLevel) const {
        const bool currentTopLevel = records_[current].parent.trimmed().isEmpty();
        if (candidateTopLevel != currentTopLevel)
            return candidateTopLevel;
        return records_[candidate].id < records_[current].id;
    }

    const QList<FolderRecord>& records_;
    QHash<qint64, int> byId_;
    QHash<QString, int> byName_;
};

} // namespace

QList<QStringList> FolderChains(const QList<FolderRecord>& records) {
    const ParentFinder parents(records);
    QList<QStringList> paths;
    paths.reserve(records.size());
    for (int i = 0; i < records.size(); ++i) {
        QStringList names{records[i].folder.trimmed()};
        QSet<int> visited{i};
        int current = i;
        // The climb stops at a record with an empty parent.
        while (!records[current].parent.trimmed().isEmpty()) {
            const int parent = parents.parentOf(current);
            // A parent name with no record ends the chain with that name as it stands.
            if (parent < 0) {
                names.prepend(records[current].parent.trimmed());
                break;
            }
            // A loop in the parents makes the chain just the record's own parent and folder.
            if (visited.contains(parent)) {
                names = QStringList{records[i].parent.trimmed(), records[i].folder.trimmed()};
                break;
            }
            visited.insert(parent);
            names.prepend(records[parent].folder.trimmed());
            current = parent;
        }
        paths.append(names);
    }
    return paths;
}

QList<QStringList> FolderPaths(const QList<FolderRecord>& records) {
    QList<QStringList> paths = FolderChains(records);
    for (QStringList& names : paths)
        if (!std::all_of(names.cbegin(), names.cend(), canNameFolder))
            names.clear();
    return paths;
}

} // namespace linkvale
