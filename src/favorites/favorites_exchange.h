#pragma once

#include "favorites/folder_scan.h"
#include "state/main_window_state.h"
#include "store/tables.h"

#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

namespace linkvale {

class FolderLookup;
class ProgressReporter;
class Prompter;

// Brings the Favorites folder's tree of internet shortcuts in as folder and
// bookmark records, and writes the bookmarks back out as such a tree.
//
// Folder records are named in lower case, whatever the case on disk. A
// shortcut file that cannot be read is left out on its own (the rest of its
// folder still comes in) and counted in the closing status text. The folder
// table is written once, at the end of the import. The export writes a
// folder nested deeper than two levels under its whole path.
class FavoritesExchange {
public:
    FavoritesExchange(Tables& tables, MainWindowState& state, Prompter& prompter,
                      ProgressReporter& progress);

    // What the exchange asks of the windows; an empty hook is skipped.
    struct Hooks {
        std::function<void(const QString& path)> LoadFavoritesTiles;
        // Opens the folder table again and refills the tile lists that show folders.
        std::function<void()> OpenDataFile13;
        std::function<void()> LoadFavFolders;
        std::function<void()> showBookmarksTab;
        std::function<void()> showInternetTab;
    };
    Hooks hooks;

    // Refreshes the Favorites view and lists the folders below the Favorites folder.
    void ScanFavorites();
    const FavoritesFolderList& folderList() const { return folders_; }

    // The two operations, each asked for first. The import lists the folders
    // itself, so it takes in what is on disk when it runs.
    void ImportFavorites();
    void ExportFavorites();

private:
    struct Shortcut {
        QString name;
        QString url;
    };

    void listFolders();
    void importTree();
    void AddFavFolder(FolderLookup& lookup, const QString& parent, const QString& folder,
                      int parentId);
    void ImportUrlFiles(const FolderLookup& lookup, const QString& parent, const QString& folder,
                        const QStringList& directories);
    // Tells through `begun` whether it has shown its progress.
    void exportTree(bool& begun);
    // Writes the shortcuts of one folder's bookmarks into its directory.
    void ExportFolderUrls(const QString& directory, const QList<Shortcut>& shortcuts);
    bool favoritesFolderExists();
    // Cuts a name to what the folder fields hold, so lookups find the stored value.
    QString folderFieldText(const QString& name) const;
    int folderFieldSize() const;
    void step(const QString& text);

    Tables& tables_;
    MainWindowState& state_;
    Prompter& prompter_;
    ProgressReporter& progress_;
    FavoritesFolderList folders_;
    bool running_ = false;
    int done_ = 0;                 // folders handled, for the progress bar
    int unreadable_ = 0;           // shortcut files of the running import left out
    QSet<QString> cutFolderNames_; // folder names of the running import cut to their field
    int notWritten_ = 0;           // shortcuts and folders of the running export not written
};

} // namespace linkvale
