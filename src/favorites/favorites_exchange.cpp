/*
 * Imports the Favorites directory tree into the folder table (ClientDataSet13) and the bookmark
 * table (ClientDataSet2), and exports those records back out as directories of shortcut files.
 * Both operations return at once while one is running, then ask the user and check that the
 * Favorites folder exists. The import lists the folders afresh and walks them in importTree,
 * adding missing folder records through a FolderLookup and one bookmark for each .url file, then
 * saves both tables together and calls the hooks. The export groups every bookmark by parent and
 * folder in one walk, then makes each folder's directory and writes its shortcuts. done_ drives
 * the progress bar, and unreadable_, notWritten_ and cutFolderNames_ feed the closing status text.
 */
#include "favorites/favorites_exchange.h"

#include "favorites/file_error.h"
#include "favorites/folder_records.h"
#include "favorites/url_file.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "store/date_key.h"
#include "store/scoped_flag.h"
#include "store/table_error.h"
#include "store/tables_saved_together.h"
#include "store/text_cuts.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QPair>

#include <algorithm>

namespace linkvale {

namespace {

const QString kImportQuestion =
    QStringLiteral("Do You want to Add All Windows Favorites to Your Url Bookmarks ?");
const QString kExportQuestion = QStringLiteral(
    "Do You want to Add Your Url Bookkmarks to Windows and Internet Explorer Favorites ?");

// Longer paths cannot be opened everywhere.
constexpr qsizetype kMaxFilePath = 255;

const QLatin1Char kSeparator('/');

// Adds a separator only when the directory lacks one, so "/fav/" and "/fav" with "a.url" both give
// "/fav/a.url".
QString joined(const QString& directory, const QString& name) {
    return directory.endsWith(kSeparator) ? directory + name : directory + kSeparator + name;
}

using FolderKey = QPair<QString, QString>; // ParentFldr, Folder

} // namespace

FavoritesExchange::FavoritesExchange(Tables& tables, MainWindowState& state, Prompter& prompter,
                                     ProgressReporter& progress)
    : tables_(tables), state_(state), prompter_(prompter), progress_(progress) {}

void FavoritesExchange::ScanFavorites() {
    // The view is refreshed before folders_ is listed again, and each may be used without the
    // other.
    if (hooks.LoadFavoritesTiles)
        hooks.LoadFavoritesTiles(state_.STARTPATH);
    listFolders();
}

void FavoritesExchange::listFolders() {
    ScanFavoriteFolders(state_.STARTPATH, state_.TOTFINDARR, folders_,
                        [this] { progress_.keepWindowLive(); });
}

void FavoritesExchange::step(const QString& text) {
    progress_.step(done_, text);
}

// A missing folder is reported by opening the progress window with the message and closing it at
// once. Nothing else runs after that.
bool FavoritesExchange::favoritesFolderExists() {
    if (QFileInfo(state_.STARTPATH).isDir())
        return true;
    const QString text =
        QStringLiteral("The Favorites folder %1 does not exist.").arg(state_.STARTPATH);
    progress_.begin(text, 0);
    progress_.end(text);
    return false;
}

int FavoritesExchange::folderFieldSize() const {
    const Table& folders = tables_.ClientDataSet13;
    // The declared size of the Folder field. An index out of range gives a default-constructed
    // field from value().
    return folders.fields().value(folders.fieldIndex(QStringLiteral("Folder"))).size;
}

QString FavoritesExchange::folderFieldText(const QString& name) const {
    const int size = folderFieldSize();
    // A size of zero or less leaves the name whole. With a size of 40, a 50-character name keeps
    // its first 40 characters.
    return size > 0 ? name.left(size) : name;
}

// --- import ------------------------------------------------------------------

void FavoritesExchange::ImportFavorites() {
    // running_ is tested first, so a call made during a running import asks nothing. The question
    // comes before the disk check.
    if (running_ || !prompter_.question(kImportQuestion) || !favoritesFolderExists())
        return;
    const ScopedFlag running(running_);
    done_ = 0;
    unreadable_ = 0;
    progress_.begin(QStringLiteral("Adding Favorites from %1").arg(state_.STARTPATH), 0);
    // Listed afresh: folders made since the last listing come in too.
    listFolders();
    // There is one step for each listed folder, plus one for the files in the Favorites folder
    // itself, which matches the last ++done_ in importTree.
    progress_.setTotal(folders_.FINDARR_CTN + 1);
    cutFolderNames_.clear();
    const int folderRoom = folderFieldSize();
    QStringList cutTexts; // what the records could not hold whole
    // Any TableError ends the whole import. The progress window closes, the error is shown, and no
    // hook or status text follows.
    try {
        // Each table is written once, at the end, rather than after every
        // folder; the folders go in with the bookmarks filed in them, or
        // neither does.
        TablesSavedTogether together({&tables_.ClientDataSet13, &tables_.ClientDataSet2});
        {
            // The views bound to the two tables follow once, at the end, not
            // with every field of every record.
            const BulkChange bookmarks(tables_.ClientDataSet2);
            const BulkChange folders(tables_.ClientDataSet13);
            // TextCuts watches only the bookmark table. Folder names are cut by folderFieldText
            // before they reach the folder table.
            const TextCuts cuts(tables_.ClientDataSet2);
            importTree();
            QList<TextCuts::Cut> cut = cuts.cuts();
            // Folder cuts are reported as one extra entry, counted by distinct names, ahead of the
            // bookmark fields' cuts.
            if (!cutFolderNames_.isEmpty())
                cut.prepend({QStringLiteral("Folder"), folderRoom,
                             static_cast<int>(cutFolderNames_.size())});
            // Each field name is paired with the singular and plural words the status text uses
            // for it.
            cutTexts = cutNotes(cut, {{"Folder", "folder name", "folder names"},
                                      {"LocationName", "name", "names"},
                                      {"Description", "description", "descriptions"},
                                      {"URLIconLoct", "icon", "icons"},
                                      {"Search1", "search word", "search words"}});
        }
        // The inner scope has already closed the bulk changes and the cut tracking by the time
        // both tables are written.
        together.save();
        // The folder table is closed only when the hook is there to open it again.
        if (hooks.OpenDataFile13) {
            tables_.ClientDataSet13.close();
            hooks.OpenDataFile13();
        }
        if (hooks.LoadFavFolders)
            hooks.LoadFavFolders();
    } catch (const TableError& error) {
        progress_.end(QStringLiteral("Import of Favorites stopped."));
        prompter_.error(error.message());
        return;
    }
    QString text = QStringLiteral("Folder and Urls Added to Bookmarks");
    if (unreadable_ > 0)
        text += QStringLiteral("; %1 Url files could not be read").arg(unreadable_);
    if (!cutTexts.isEmpty())
        text += QStringLiteral(". ") + cutTexts.join(QLatin1Char(' '));
    progress_.end(text);
    if (hooks.showBookmarksTab)
        hooks.showBookmarksTab();
}

void FavoritesExchange::importTree() {
    Table& folders = tables_.ClientDataSet13;
    // The filter is cleared so the lookup and the appends see every folder record.
    if (!folders.filter().isEmpty())
        folders.setFilter(QString());
    folders.setSortKey(QStringLiteral("ParentFldr;Folder"));
    // The lookup is filled from the table once and then kept up to date by AddFavFolder, so no
    // folder costs a table search.
    FolderLookup lookup(folders);
    for (int i = 0; i < folders_.FINDARR_CTN; ++i) {
        ++done_;
        const QStringList& onDisk = folders_.onDisk[i];
        // names is used as the chain from the top folder down to this one. The first name gets an
        // empty parent, and each later name gets the one before it as its parent.
        QStringList names = FavoriteFolderNames(state_.STARTPATH, onDisk.first());
        // A folder removed since the scan gets no record.
        const bool present = std::any_of(onDisk.cbegin(), onDisk.cend(), [](const QString& path) {
            return QFileInfo(path).isDir();
        });
        if (names.isEmpty() || !present)
            continue;
        // Names are cut before any lookup, so the keys match the values the records hold.
        for (QString& name : names) {
            const QString kept = folderFieldText(name);
            if (kept.size() < name.size())
                cutFolderNames_.insert(name);
            name = kept;
        }
        AddFavFolder(lookup, QString(), names.first(), 0);
        // For a new pair, GetFavFolderID finds no match and falls back to the parent's name. For
        // the chain news, local, adding local first looks for the pair (news, local), finds none,
        // and takes the id of the folder named news.
        for (int k = 1; k < names.size(); ++k)
            AddFavFolder(lookup, names[k - 1], names[k],
                         lookup.GetFavFolderID(names[k - 1], names[k]));
        // The parent is the second-to-last name, or empty for a top-level folder.
        const QString parent = names.size() > 1 ? names[names.size() - 2] : QString();
        ImportUrlFiles(lookup, parent, names.last(), onDisk);
        step(QString());
    }
    ++done_;
    // The files directly in the Favorites folder are filed under an empty parent and an empty
    // folder.
    ImportUrlFiles(lookup, QString(), QString(), {state_.STARTPATH});
    step(QString());
}

void FavoritesExchange::AddFavFolder(FolderLookup& lookup, const QString& parent,
                                     const QString& folder, int parentId) {
    // A pair already known is skipped, so a second scan adds no duplicate folder.
    if (lookup.contains(parent, folder))
        return;
    qint64 id = 0;
    {
        const SkippingRules skipping(state_.records);
        id = AppendBookmarkFolder(tables_.ClientDataSet13, parent, folder, parentId);
    }
    // The new id goes into the lookup, so this folder's children, added next, find it as their
    // parent.
    lookup.add(static_cast<int>(id), parent, folder);
    step(QStringLiteral("Added Folder - ") + folder + QStringLiteral(" to ") + parent);
}

void FavoritesExchange::ImportUrlFiles(const FolderLookup& lookup, const QString& parent,
                                       const QString& folder, const QStringList& directories) {
    Table& urls = tables_.ClientDataSet2;
    // For the Favorites folder's own files, the empty pair gives -1 unless the lookup holds that
    // pair or a folder with an empty name.
    const int folderId = lookup.GetFavFolderID(parent, folder);
    const QString place = QStringLiteral(" to ") + parent + QStringLiteral(" / ") + folder;
    // One moment per folder: asking the clock costs more than adding a record.
    const QString created = FlopDate(state_.records.now());
    const auto field = [&urls](const char* name) { return urls.fieldIndex(QLatin1String(name)); };
    // Field indexes are looked up once per call rather than once per record.
    const int locationName = field("LocationName"), address = field("URL"),
              description = field("Description"), icon = field("URLIconLoct"),
              group = field("Group"), priority = field("Priority"), search1 = field("Search1"),
              parentFolder = field("ParentFldr"), folderName = field("Folder"),
              folderNumber = field("FolderID"), dateCreated = field("DateCreated");
    for (const QString& directory : directories) {
        const ShortcutFolder shortcuts(directory);
        // The length includes the separator. A name that would bring the full path to 255
        // characters or more is skipped.
        const qsizetype pathLength = joined(directory, QString()).size();
        // Listed by the scan this import began with, unless it was left out.
        const auto listed = folders_.files.constFind(directory);
        // A directory that the scan did not list is read here directly.
        const QStringList names = listed != folders_.files.constEnd() ? *listed : shortcuts.files();
        for (const QString& name : names) {
            if (pathLength + name.size() >= kMaxFilePath ||
                !name.endsWith(QLatin1String(".url"), Qt::CaseInsensitive))
                continue;
            QString url;
            // A file that cannot be read is counted and skipped, and the rest of its folder still
            // comes in.
            try {
                url = shortcuts.listedAddress(name);
            } catch (const FileError&) {
                ++unreadable_;
                continue;
            }
            {
                const SkippingRules skipping(state_.records);
                urls.append();
                urls.setField(locationName, name);
                urls.setField(address, url);
                // The name fills the name, icon and search word fields and the start of the
                // description. Group and priority take the current selections.
                urls.setField(description, name + QStringLiteral(" Description"));
                urls.setField(icon, name);
                urls.setField(group, state_.records.SETCURGROUP);
                urls.setField(priority, state_.records.SETCURPRIORITY);
                urls.setField(search1, name);
                urls.setField(parentFolder, parent);
                urls.setField(folderName, folder);
                urls.setField(folderNumber, folderId);
                urls.setField(dateCreated, created);
                urls.post();
            }
            step(QStringLiteral("Added URL - ") + name + place);
        }
    }
}

// --- export ------------------------------------------------------------------

void FavoritesExchange::ExportFavorites() {
    if (running_ || !prompter_.question(kExportQuestion) || !favoritesFolderExists())
        return;
    const ScopedFlag running(running_);
    done_ = 0;
    notWritten_ = 0;
    // begun tells the catch whether there is a progress window to close with the stopped message.
    bool begun = false;
    try {
        exportTree(begun);
    } catch (const TableError& error) {
        if (begun)
            progress_.end(QStringLiteral("Export to Favorites stopped."));
        prompter_.error(error.message());
        return;
    }
    // The directories written are listed again and the Favorites view refreshed before the status
    // text is shown.
    ScanFavorites();
    QString text = QStringLiteral("Url Files added to Favorites");
    if (notWritten_ > 0)
        text += QStringLiteral("; %1 could not be written").arg(notWritten_);
    progress_.end(text);
    if (hooks.showInternetTab)
        hooks.showInternetTab();
}

void FavoritesExchange::exportTree(bool& begun) {
    Table& folderTable = tables_.ClientDataSet13;
    // A walk over a closed table finds nothing: that is no export.
    for (const Table* table : {&folderTable, &tables_.ClientDataSet2})
        if (!table->isOpen())
            throw TableError(
                QStringLiteral("Cannot export the bookmarks: the table %1 is not open.")
                    .arg(table->displayName()));
    if (!folderTable.filter().isEmpty())
        folderTable.setFilter(QString());
    // Folder records are read with no filter, so the export covers every folder.
    const QList<FolderRecord> records = ReadFolderRecords(folderTable);

    // One walk over the bookmarks, whatever the bookmark table's filter.
    QHash<FolderKey, QList<Shortcut>> shortcuts;
    {
        Table& urls = tables_.ClientDataSet2;
        // The bookmark filter is saved and put back, so the table's view is the same after the
        // walk.
        const QString filter = urls.filter();
        if (!filter.isEmpty())
            urls.setFilter(QString());
        const int name = urls.fieldIndex(QStringLiteral("LocationName"));
        const int url = urls.fieldIndex(QStringLiteral("URL"));
        const int parent = urls.fieldIndex(QStringLiteral("ParentFldr"));
        const int folder = urls.fieldIndex(QStringLiteral("Folder"));
        urls.forEachRecord([&](const Table::RecordView& record) {
            shortcuts[{record.text(parent), record.text(folder)}].append(
                {record.text(name), record.text(url)});
        });
        if (!filter.isEmpty())
            urls.setFilter(filter);
    }

    progress_.begin(QStringLiteral("Adding Bookmarks to %1").arg(state_.STARTPATH),
                    static_cast<int>(records.size()) + 1);
    begun = true;
    // paths runs parallel to records. A path is empty when any of its names cannot name a
    // directory.
    const QList<QStringList> paths = FolderPaths(records);
    for (int i = 0; i < records.size(); ++i) {
        ++done_;
        const FolderRecord& record = records[i];
        // A record with an empty folder name is passed over but still counted as done.
        if (record.folder.isEmpty())
            continue;
        const QString directory = joined(state_.STARTPATH, paths[i].join(kSeparator));
        // An unusable path, or a directory that cannot be made, counts as one item not written,
        // and that folder's bookmarks are skipped.
        if (paths[i].isEmpty() || !QDir().mkpath(directory)) {
            ++notWritten_;
            step(QStringLiteral("Did Not Add to Favorites - ") + record.folder);
            continue;
        }
        ExportFolderUrls(directory,
                         shortcuts.value({record.parent.trimmed(), record.folder.trimmed()}));
        step(QString());
    }
    ++done_;
    // Bookmarks with an empty parent and an empty folder go into the Favorites folder itself.
    ExportFolderUrls(state_.STARTPATH, shortcuts.value({QString(), QString()}));
    step(QString());
}

void FavoritesExchange::ExportFolderUrls(const QString& directory,
                                         const QList<Shortcut>& shortcuts) {
    for (const Shortcut& shortcut : shortcuts) {
        // Only a failed write is counted. An existing file and a missing directory leave both the
        // count and the progress text unchanged.
        switch (WriteUrlFile(directory, shortcut.name, shortcut.url)) {
        case UrlFileWrite::Written:
            step(QStringLiteral("Added to Favorites - ") + shortcut.name);
            break;
        case UrlFileWrite::Failed:
            ++notWritten_;
            step(QStringLiteral("Did Not Add to Favorites - ") + shortcut.name);
            break;
        case UrlFileWrite::Exists:
        case UrlFileWrite::NoDirectory:
            break; // kept as it is, without a word
        }
    }
}

} // namespace linkvale
