/*
 * Moves bookmarks between browser bookmark HTML files and two tables: folder records in
 * ClientDataSet13 and bookmarks in ClientDataSet2. For an import, the whole file is read and
 * parsed into a tree. Each folder in the tree is matched by its path to an existing folder record,
 * or a new record is appended. Each bookmark is then added unless its folder already holds its
 * address. All this happens inside one saved-together change of both tables. For an export, both
 * tables are read back into a tree, ordered by record ID, and written through a save file.
 * FolderPlaces, which maps folder records to paths and names, serves both directions.
 */
#include "bookmark_files/bookmark_file_exchange.h"

#include "bookmark_files/bookmark_icons.h"
#include "bookmark_files/local_clock.h"
#include "bookmark_files/search_words.h"
#include "favorites/folder_records.h"
#include "platform/progress_reporter.h"
#include "store/counted_text.h"
#include "store/date_key.h"
#include "store/record_folder.h"
#include "store/table_error.h"
#include "store/tables_saved_together.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSaveFile>

#include <algorithm>

namespace linkvale {

namespace {

// Used for a file folder whose name is empty once cut to the field width and trimmed.
const QString kUntitledFolder = QStringLiteral("Untitled Folder");

// The folder table keeps no mark for the toolbar folder: the top-level folder
// that carries the name browsers give theirs is written with the mark.
bool isToolbarName(const QString& name) {
    // Matched after trimming and ignoring case. Only the first top-level folder that matches is
    // marked (see the end of bookmarkTree).
    static const QLatin1StringView names[] = {
        QLatin1StringView("Bookmarks Toolbar"), QLatin1StringView("Bookmarks bar"),
        QLatin1StringView("Favorites bar"), QLatin1StringView("Favourites bar")};
    const QString trimmed = name.trimmed();
    return std::any_of(std::begin(names), std::end(names), [&](QLatin1StringView toolbar) {
        return trimmed.compare(toolbar, Qt::CaseInsensitive) == 0;
    });
}

// Search words taken from a page's keywords run on into the markup after them.
bool holdsMarkup(const QString& word) {
    // Export drops any word that matches this, so it never becomes a tag.
    return word.contains(QLatin1Char('<')) || word.contains(QLatin1Char('>')) ||
           word.contains(QLatin1Char('"'));
}

int fieldWidth(const Table& table, const char* name) {
    return table.fields().value(table.fieldIndex(QLatin1StringView(name))).size;
}

// A width of zero or less means the text is not cut. For example, width 5 turns "Bookmarks" into
// "Bookm".
QString cut(const QString& text, int width) {
    return width > 0 ? text.left(width) : text;
}

// The folder records of bookmarks, known by their path from the top.
class FolderPlaces {
public:
    // Every record gets its trimmed names in names_. A record whose folder name is empty gets no
    // path. When two records share a path, the lower ID wins: records 12 and 7 both at
    // ["Work","Tools"] map that path to 7.
    explicit FolderPlaces(const Table& folders) : lookup_(folders) {
        const QList<FolderRecord> records = ReadFolderRecords(folders, BookmarkFolderKinds);
        const QList<QStringList> chains = FolderChains(records);
        for (int i = 0; i < records.size(); ++i) {
            const FolderRecord& record = records[i];
            names_.insert(record.id, {record.parent.trimmed(), record.folder.trimmed()});
            if (record.folder.trimmed().isEmpty())
                continue;
            auto known = byPath_.find(chains[i]);
            if (known == byPath_.end())
                byPath_.insert(chains[i], record.id);
            else
                *known = std::min(*known, record.id);
            paths_.insert(record.id, chains[i]);
        }
    }

    // The folder record of this path; 0 for the top, -1 when none.
    qint64 idOf(const QStringList& path) const {
        return path.isEmpty() ? 0 : byPath_.value(path, -1);
    }
    QStringList pathOf(qint64 id) const { return paths_.value(id); }
    // Called right after a folder record is appended, so later folders in the same import can find
    // it by path or by names.
    void add(qint64 id, const QStringList& path, const QString& parent, const QString& folder) {
        byPath_.insert(path, id);
        paths_.insert(id, path);
        names_.insert(id, {parent, folder});
        lookup_.add(static_cast<int>(id), parent, folder);
    }

    // The folder record a bookmark is filed in: the one its FolderID numbers
    // when that carries its folder's names, else the first of those names;
    // 0 for the top, -1 when no record carries them.
    qint64 folderOf(qint64 folderId, const QString& parent, const QString& folder) const {
        if (folder.trimmed().isEmpty())
            return 0;
        // FolderID wins only when that record's trimmed names match the bookmark's. This tells
        // apart equal name pairs in different branches. Otherwise the lookup by names decides.
        const auto numbered = names_.constFind(folderId);
        if (numbered != names_.constEnd() && numbered->first == parent.trimmed() &&
            numbered->second == folder.trimmed())
            return folderId;
        return lookup_.contains(parent, folder) ? lookup_.GetFavFolderID(parent, folder) : -1;
    }

private:
    FolderLookup lookup_;
    QHash<QStringList, qint64> byPath_;
    QHash<qint64, QStringList> paths_;
    QHash<qint64, std::pair<QString, QString>> names_;
};

} // namespace

BookmarkFileExchange::BookmarkFileExchange(Tables& tables, MainWindowState& state,
                                           ProgressReporter& progress)
    : tables_(tables), state_(state), progress_(progress) {}

// The folder table is checked first, and the message names the first table that is closed.
bool BookmarkFileExchange::tablesOpen(QString& problem) const {
    for (const Table* table : {&tables_.ClientDataSet13, &tables_.ClientDataSet2}) {
        if (!table->isOpen()) {
            problem = QStringLiteral("The table %1 is not open; sign on to a user first.")
                          .arg(table->displayName());
            return false;
        }
    }
    return true;
}

// --- import ------------------------------------------------------------------

BookmarkFileExchange::Outcome BookmarkFileExchange::importFile(const QString& path) {
    Outcome outcome;
    const QString refused = QStringLiteral("Nothing was imported from %1: %2.");
    const QFileInfo info(path);
    // A path that exists but is not a file, such as a folder, is told apart from a missing path.
    if (!info.isFile()) {
        outcome.text = refused.arg(path, info.exists() ? QStringLiteral("it is not a file")
                                                       : QStringLiteral("there is no such file"));
        return outcome;
    }
    // Sizes are in bytes and shown as whole MB. For example, 157286400 bytes shows as 150 MB.
    if (info.size() > maxFileSize) {
        outcome.text = refused.arg(
            path, QStringLiteral("it holds %1 MB, more than the %2 MB a bookmark file may hold")
                      .arg(info.size() / (1024 * 1024))
                      .arg(maxFileSize / (1024 * 1024)));
        return outcome;
    }
    if (QString problem; !tablesOpen(problem)) {
        outcome.text = problem;
        return outcome;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        outcome.text = refused.arg(path, file.errorString());
        return outcome;
    }
    progress_.begin(QStringLiteral("Reading %1").arg(info.fileName()), 0);
    const QByteArray bytes = file.readAll();
    BookmarkFileReading reading = readBookmarkHtml(bytes);
    progress_.end(QString());
    // A read error on the file replaces whatever the parser reported.
    if (file.error() != QFileDevice::NoError)
        reading.error = file.errorString();
    if (!reading.error.isEmpty()) {
        outcome.text = refused.arg(path, reading.error);
        return outcome;
    }

    outcome.counts.leftOut = reading.leftOut;
    outcome.counts.listsClosedByEnd = reading.listsClosedByEnd;
    // The total is one step for each folder and each bookmark, matching the steps importTree
    // reports.
    progress_.begin(QStringLiteral("Importing %1").arg(info.fileName()),
                    static_cast<int>(reading.tree.folders.size() + reading.tree.bookmarks.size()));
    try {
        // The folders go in with the bookmarks filed in them, or neither does.
        TablesSavedTogether together({&tables_.ClientDataSet13, &tables_.ClientDataSet2});
        {
            // The views bound to the two tables follow once, at the end.
            const BulkChange bookmarks(tables_.ClientDataSet2);
            const BulkChange folders(tables_.ClientDataSet13);
            // The BulkChange objects end with this block, so the views catch up before the save.
            importTree(reading.tree, outcome.counts);
        }
        together.save();
    } catch (const TableError& error) {
        progress_.end(QStringLiteral("Import of %1 stopped.").arg(info.fileName()));
        outcome.text = error.message();
        return outcome;
    }
    // The folder table is reopened only if a folder was added and the reopen hook is set.
    // LoadFavFolders then refreshes the folder list.
    if (outcome.counts.folders > 0) {
        if (hooks.OpenDataFile13) {
            tables_.ClientDataSet13.close();
            hooks.OpenDataFile13();
        }
        if (hooks.LoadFavFolders)
            hooks.LoadFavFolders();
    }
    outcome.done = true;
    outcome.text = importClosingText(info.fileName(), outcome.counts);
    progress_.end(
        QStringLiteral("Imported %1 from %2")
            .arg(counted(outcome.counts.added, "bookmark", "bookmarks"), info.fileName()));
    return outcome;
}

void BookmarkFileExchange::importTree(const BookmarkTree& tree, BookmarkImportCounts& counts) {
    Table& folders = tables_.ClientDataSet13;
    Table& urls = tables_.ClientDataSet2;
    // The filter is removed so that FolderPlaces sees every folder record. It is not restored
    // afterwards.
    if (!folders.filter().isEmpty())
        folders.setFilter(QString());
    FolderPlaces places(folders);
    const int folderWidth = fieldWidth(folders, "Folder");
    int foldersCut = 0;
    const QDateTime now = state_.records.now();
    LocalClock clock;
    int done = 0;

    // Each folder of the file as the path of its folder record.
    QList<QStringList> paths;
    // paths and ids follow tree.folders index by index. A folder's parent must be an earlier
    // folder, because only folders already handled are present here.
    QList<qint64> ids;
    paths.reserve(tree.folders.size());
    ids.reserve(tree.folders.size());
    for (const HtmlFolder& folder : tree.folders) {
        const QStringList parentPath = folder.parent < 0 ? QStringList() : paths[folder.parent];
        const qint64 parentId = folder.parent < 0 ? 0 : ids[folder.parent];
        // Matching uses the cut name, so re-importing a folder whose name is too long finds the
        // record made the first time.
        QString name = cut(folder.name, folderWidth).trimmed();
        if (name.isEmpty())
            name = kUntitledFolder;
        QStringList path = parentPath;
        path.append(name);
        qint64 id = places.idOf(path);
        if (id < 0) {
            // Only folders that are newly made are counted as cut. For example, with width 40 a
            // 52-character name counts once.
            if (folderWidth > 0 && folder.name.trimmed().size() > folderWidth)
                ++foldersCut;
            const QString parent = parentPath.isEmpty() ? QString() : parentPath.last();
            const SkippingRules skipping(state_.records);
            id = AppendBookmarkFolder(folders, parent, name, parentId,
                                      folder.added.isValid() ? clock.wallClock(folder.added) : now);
            places.add(id, path, parent, name);
            ++counts.folders;
        }
        paths.append(std::move(path));
        ids.append(id);
        progress_.step(++done);
    }

    // The addresses each folder record holds already, and those this import adds.
    QSet<std::pair<qint64, QString>> stored;
    // Both sets are keyed by folder record and address. stored holds what the tables already had;
    // taken holds what this import adds.
    QSet<std::pair<qint64, QString>> taken;
    const auto field = [&urls](const char* name) {
        return urls.fieldIndex(QLatin1StringView(name));
    };
    const int locationName = field("LocationName"), address = field("URL"),
              description = field("Description"), icon = field("URLIconLoct"),
              group = field("Group"), priority = field("Priority"), search1 = field("Search1"),
              search2 = field("Search2"), parentFolder = field("ParentFldr"),
              folderName = field("Folder"), folderNumber = field("FolderID"),
              dateCreated = field("DateCreated"), lastUpdated = field("LastUpdated");
    {
        // The filter is lifted for the scan so filtered-out records count too, then put back.
        const QString filter = urls.filter();
        if (!filter.isEmpty())
            urls.setFilter(QString());
        urls.forEachRecord([&](const Table::RecordView& record) {
            stored.insert({places.folderOf(record.field(folderNumber).toLongLong(),
                                           record.text(parentFolder), record.text(folderName)),
                           record.text(address).trimmed()});
        });
        if (!filter.isEmpty())
            urls.setFilter(filter);
    }

    const int addressWidth = fieldWidth(urls, "URL");
    const int firstWordsWidth = fieldWidth(urls, "Search1");
    const int secondWordsWidth = fieldWidth(urls, "Search2");
    QSet<QString> tagsNamed;
    const TextCuts cuts(urls);
    const int iconWidth = fieldWidth(urls, "URLIconLoct");
    const QString pictures = state_.ROOTPATH + state_.FILE_DELIM + QStringLiteral("Images");
    // Records go in in stored order and are sorted once, at the end.
    const QString sortKey = urls.sortKey();
    urls.setSortKey(QString());
    for (const HtmlBookmark& bookmark : tree.bookmarks) {
        progress_.step(++done);
        // An address that is too long is not cut: the bookmark is left out and counted under that
        // reason.
        if (addressWidth > 0 && bookmark.url.size() > addressWidth) {
            ++counts.leftOut[QStringLiteral("with an address longer than %1 characters")
                                 .arg(addressWidth)];
            continue;
        }
        // Bookmarks at the file's top level go to folder 0, the top.
        const qint64 folderId = bookmark.folder < 0 ? 0 : ids[bookmark.folder];
        if (stored.contains({folderId, bookmark.url})) {
            ++counts.alreadyStored;
            continue;
        }
        // A link the file gives twice in one folder goes in once; the second
        // was never stored before this import.
        if (taken.contains({folderId, bookmark.url})) {
            ++counts.repeatsInFile;
            continue;
        }
        taken.insert({folderId, bookmark.url});
        const QStringList path = bookmark.folder < 0 ? QStringList() : paths[bookmark.folder];
        // Search words are the tags, as many whole tags as the two search fields hold.
        const SearchWords words =
            searchWordsOfTags(bookmark.tags, firstWordsWidth, secondWordsWidth);
        // Each tag that did not fit is reported once for the whole import.
        for (const QString& tag : words.leftOut)
            if (!tagsNamed.contains(tag)) {
                tagsNamed.insert(tag);
                counts.tagsLeftOut.append(tag);
            }
        QString picture;
        if (!bookmark.icon.isEmpty()) {
            picture = keepIconPicture(bookmark.icon, pictures);
            // A picture whose path does not fit the icon field is not kept at all, and it is
            // counted.
            if (iconWidth > 0 && picture.size() > iconWidth) {
                picture.clear();
                ++counts.iconsNotKept;
            }
        }
        const SkippingRules skipping(state_.records);
        urls.append();
        // A bookmark without a title uses its address as the title.
        urls.setField(locationName, bookmark.title.isEmpty() ? bookmark.url : bookmark.title);
        urls.setField(address, bookmark.url);
        urls.setField(description, bookmark.description);
        urls.setField(icon, picture);
        urls.setField(group, state_.records.SETCURGROUP);
        urls.setField(priority, state_.records.SETCURPRIORITY);
        urls.setField(search1, words.first);
        urls.setField(search2, words.second);
        // The last two parts of the path fill Folder and ParentFldr. For example,
        // ["Work","Tools","Qt"] gives ParentFldr "Tools" and Folder "Qt". At the top level both
        // are empty.
        urls.setField(parentFolder, path.size() > 1 ? path[path.size() - 2] : QString());
        urls.setField(folderName, path.isEmpty() ? QString() : path.last());
        urls.setField(folderNumber, folderId);
        // A link the file gives no date keeps none: an export would pass the
        // moment of this import off as the day it was made.
        urls.setField(dateCreated, bookmark.added.isValid()
                                       ? FlopDate(clock.wallClock(bookmark.added))
                                       : QString());
        // Without a modified time, LastUpdated is the moment of this import.
        urls.setField(lastUpdated,
                      bookmark.modified.isValid() ? clock.wallClock(bookmark.modified) : now);
        urls.post();
        ++counts.added;
    }
    // The saved sort key is put back after every record has been posted.
    urls.setSortKey(sortKey);
    if (foldersCut > 0)
        counts.cuts.append({QStringLiteral("Folder"), folderWidth, foldersCut});
    counts.cuts.append(cuts.cuts());
}

QString importClosingText(const QString& fileName, const BookmarkImportCounts& counts) {
    const QString repeats = counts.repeatsInFile > 0
                                ? QStringLiteral(", %1 repeated in the file")
                                      .arg(QLocale().toString(counts.repeatsInFile))
                                : QString();
    // For example: "Imported from a.html: 3 bookmarks added, 2 already stored, 1 repeated in the
    // file, 1 folder made."
    QString text = QStringLiteral("Imported from %1: %2 added, %3 already stored%4, %5 made.")
                       .arg(fileName, counted(counts.added, "bookmark", "bookmarks"),
                            QLocale().toString(counts.alreadyStored), repeats,
                            counted(counts.folders, "folder", "folders"));
    if (counts.listsClosedByEnd > 0)
        text +=
            QStringLiteral("\nThe file ended with %1 still open: the end of the file closed %2.")
                .arg(counted(counts.listsClosedByEnd, "bookmark list", "bookmark lists"),
                     QLatin1StringView(counts.listsClosedByEnd == 1 ? "it" : "them"));
    // Each reason for leaving bookmarks out gets its own line with its count.
    for (auto reason = counts.leftOut.cbegin(); reason != counts.leftOut.cend(); ++reason)
        text += QStringLiteral("\nLeft out: %1 %2.")
                    .arg(counted(*reason, "link", "links"), reason.key());
    for (const QString& note :
         cutNotes(counts.cuts, {{"LocationName", "title", "titles"},
                                {"Description", "description", "descriptions"},
                                {"Folder", "folder name", "folder names"}}))
        text += QLatin1Char('\n') + note;
    if (!counts.tagsLeftOut.isEmpty())
        text += QStringLiteral("\nTags left out, no room in the search words: %1.")
                    .arg(counts.tagsLeftOut.join(QStringLiteral(", ")));
    if (counts.iconsNotKept > 0)
        text += QStringLiteral("\nIcons not kept: %1 (the picture's path is too long for the "
                               "icon field).")
                    .arg(QLocale().toString(counts.iconsNotKept));
    return text;
}

// --- export ------------------------------------------------------------------

BookmarkFileExchange::Outcome BookmarkFileExchange::exportFile(const QString& path) {
    Outcome outcome;
    if (QString problem; !tablesOpen(problem)) {
        outcome.text = problem;
        return outcome;
    }
    // A folder is refused before anything is written.
    if (QFileInfo(path).isDir()) {
        outcome.text = QStringLiteral("%1 is a folder; choose a file name to export to.").arg(path);
        return outcome;
    }
    progress_.begin(QStringLiteral("Exporting Bookmarks to %1").arg(path), 0);
    const BookmarkTree tree = bookmarkTree();
    // Written whole or not at all: an earlier file of that name stays until then.
    QSaveFile file(path);
    // The checks stop at the first failure. Cancelling discards the temporary file, so a file
    // already at that path stays as it was.
    if (!file.open(QIODevice::WriteOnly) || !writeBookmarkHtml(tree, file) || !file.commit()) {
        outcome.text =
            QStringLiteral("Cannot write the bookmark file %1: %2").arg(path, file.errorString());
        file.cancelWriting();
        progress_.end(QString());
        return outcome;
    }
    outcome.done = true;
    outcome.foldersWritten = static_cast<int>(tree.folders.size());
    outcome.bookmarksWritten = static_cast<int>(tree.bookmarks.size());
    outcome.text = QStringLiteral("Exported %1 in %2 to %3.")
                       .arg(counted(outcome.bookmarksWritten, "bookmark", "bookmarks"),
                            counted(outcome.foldersWritten, "folder", "folders"), path);
    progress_.end(outcome.text);
    return outcome;
}

BookmarkTree BookmarkFileExchange::bookmarkTree() const {
    BookmarkTree tree;
    LocalClock clock;
    const Table& folders = tables_.ClientDataSet13;
    const FolderPlaces places(folders);
    // Each path once, its parents first; a parent no record carries is made.
    QHash<QStringList, int> indexOf;
    // Walks the path one level deeper each time, reusing known levels and appending missing ones
    // with the previous level as parent. Returns the index of the deepest level, or -1 for an
    // empty path, which means the top. For example, with nothing known, ["A","B"] appends A
    // (parent -1) and then B (parent 0), and returns 1.
    const auto place = [&](const QStringList& path) {
        int index = -1;
        for (qsizetype depth = 1; depth <= path.size(); ++depth) {
            const QStringList upper = path.first(depth);
            const auto known = indexOf.constFind(upper);
            if (known != indexOf.constEnd()) {
                index = *known;
                continue;
            }
            tree.folders.append({path[depth - 1], index, {}, {}});
            index = static_cast<int>(tree.folders.size() - 1);
            indexOf.insert(upper, index);
        }
        return index;
    };
    // Folders and bookmarks in the order they were made or imported, not
    // in the order the tables are sorted in.
    const int dateCreated = folders.fieldIndex(QStringLiteral("DateCreated"));
    const int id = folders.fieldIndex(QStringLiteral("ID"));
    std::vector<std::pair<qint64, QDateTime>> folderRecords;
    folders.forEachRecord([&](const Table::RecordView& record) {
        folderRecords.emplace_back(record.field(id).toLongLong(),
                                   record.field(dateCreated).toDateTime());
    });
    // Sorting by ID makes the record with the lowest ID give a path its date. Records without a
    // path place nothing and are skipped.
    std::stable_sort(folderRecords.begin(), folderRecords.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [folderId, created] : folderRecords) {
        const int index = place(places.pathOf(folderId));
        if (index >= 0 && !tree.folders[index].added.isValid())
            tree.folders[index].added = clock.moment(created.date(), created.time());
    }

    const Table& urls = tables_.ClientDataSet2;
    const auto field = [&urls](const char* name) {
        return urls.fieldIndex(QLatin1StringView(name));
    };
    const int recordId = field("ID"), locationName = field("LocationName"), address = field("URL"),
              description = field("Description"), icon = field("URLIconLoct"),
              search1 = field("Search1"), search2 = field("Search2"),
              parentFolder = field("ParentFldr"), folderName = field("Folder"),
              folderNumber = field("FolderID"), created = field("DateCreated"),
              lastUpdated = field("LastUpdated");
    struct Link {
        qint64 id;
        HtmlBookmark bookmark;
        qint64 folderNumber;
        QString parent;
        QString folder;
    };
    std::vector<Link> links;
    links.reserve(static_cast<size_t>(urls.recordCount()));
    // Each picture is turned into data once, however many bookmarks use it.
    QHash<QString, QByteArray> pictures; // many bookmarks share a picture
    urls.forEachRecord([&](const Table::RecordView& record) {
        HtmlBookmark bookmark;
        bookmark.title = record.text(locationName);
        bookmark.url = record.text(address);
        bookmark.description = record.text(description);
        // Both search fields are split at commas and trimmed. Empty words and words holding markup
        // are dropped.
        for (const int words : {search1, search2})
            for (const QString& word :
                 record.text(words).split(QLatin1Char(','), Qt::SkipEmptyParts))
                if (const QString tag = word.trimmed(); !tag.isEmpty() && !holdsMarkup(tag))
                    bookmark.tags.append(tag);
        if (const QString picture = record.text(icon).trimmed(); !picture.isEmpty()) {
            auto known = pictures.constFind(picture);
            if (known == pictures.constEnd())
                known = pictures.insert(picture, iconDataUri(picture));
            bookmark.icon = *known;
        }
        // An empty or unreadable DateCreated leaves the date unset. A bookmark imported without a
        // date is therefore exported without one.
        if (const auto key = ReadDateKey(record.text(created).trimmed()))
            bookmark.added = clock.moment(key->first, key->second);
        const QDateTime updated = record.field(lastUpdated).toDateTime();
        bookmark.modified = clock.moment(updated.date(), updated.time());
        links.push_back({record.field(recordId).toLongLong(), std::move(bookmark),
                         record.field(folderNumber).toLongLong(), record.text(parentFolder),
                         record.text(folderName)});
    });
    // Ordering by record ID restores the order in which bookmarks were made or imported.
    std::stable_sort(links.begin(), links.end(),
                     [](const Link& a, const Link& b) { return a.id < b.id; });

    tree.bookmarks.reserve(static_cast<qsizetype>(links.size()));
    QHash<qint64, int> placeOfFolder; // folder record -> its place in the tree
    for (Link& link : links) {
        // A positive result is a folder record, 0 is the top, and -1 means no record carries the
        // names. For example, parent "Work" with folder "Old" and no record becomes the path
        // ["Work","Old"].
        const qint64 filed = places.folderOf(link.folderNumber, link.parent, link.folder);
        if (filed > 0) {
            // Thousands of bookmarks share a folder: its place is found once.
            auto known = placeOfFolder.constFind(filed);
            if (known == placeOfFolder.constEnd())
                known = placeOfFolder.insert(filed, place(places.pathOf(filed)));
            link.bookmark.folder = *known;
        } else {
            QStringList path;
            if (filed < 0) { // a folder no record carries
                if (!link.parent.trimmed().isEmpty())
                    path.append(link.parent.trimmed());
                path.append(link.folder.trimmed());
            }
            // An empty path places the bookmark at the top, with index -1.
            link.bookmark.folder = place(path);
        }
        tree.bookmarks.append(std::move(link.bookmark));
    }

    // Only top-level folders can carry the toolbar mark, and only the first whose name matches
    // gets it.
    for (HtmlFolder& folder : tree.folders) {
        if (folder.parent < 0 && isToolbarName(folder.name)) {
            folder.toolbar = true;
            break;
        }
    }
    return tree;
}

} // namespace linkvale
