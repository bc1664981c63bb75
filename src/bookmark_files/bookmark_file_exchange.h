#pragma once

#include "bookmark_files/bookmark_html.h"
#include "state/main_window_state.h"
#include "store/tables.h"
#include "store/text_cuts.h"

#include <QMap>
#include <QString>

#include <functional>

namespace linkvale {

class ProgressReporter;

// What one import of a bookmark file did.
struct BookmarkImportCounts {
    int folders = 0;            // folder records made
    int added = 0;              // bookmark records made
    int alreadyStored = 0;      // links whose address their folder held already
    int repeatsInFile = 0;      // links the file gives again in the same folder
    int listsClosedByEnd = 0;   // lists the file left open
    QMap<QString, int> leftOut; // links not taken in, by the reason (as read)
    // What the added records could not hold whole: texts cut to their
    // fields, tags the search words had no room for (each named once) and
    // icons whose picture path the icon field cannot hold.
    QList<TextCuts::Cut> cuts;
    QStringList tagsLeftOut;
    int iconsNotKept = 0;
};

// Brings a bookmark HTML file in as folder and bookmark records, and writes
// the folder and bookmark tables out as such a file.
//
// The whole file is read before a record is made, so a file that cannot be
// read changes nothing; the two tables are then written once, at the end.
// A folder's path is kept through PrntFolderID, however deep it lies, and an
// address its folder holds already is not added again. A link's icon, when
// it is a picture, is kept as a file in the program's "Images" folder.
class BookmarkFileExchange {
public:
    BookmarkFileExchange(Tables& tables, MainWindowState& state, ProgressReporter& progress);

    // What the exchange asks of the windows; an empty hook is skipped.
    struct Hooks {
        // Opens the folder table again and refills the tile lists that show folders.
        std::function<void()> OpenDataFile13;
        std::function<void()> LoadFavFolders;
    };
    Hooks hooks;

    // A larger file is refused with a message rather than read into memory.
    qint64 maxFileSize = qint64(512) * 1024 * 1024;

    struct Outcome {
        bool done = false;
        // The closing text with the counts, or why nothing was done.
        QString text;
        BookmarkImportCounts counts; // of an import
        int foldersWritten = 0;      // of an export
        int bookmarksWritten = 0;
    };
    Outcome importFile(const QString& path);
    Outcome exportFile(const QString& path);

    // The folders and bookmarks of the tables as a file would hold them: each
    // folder under its whole path, a folder no record carries made from the
    // names its bookmarks give.
    BookmarkTree bookmarkTree() const;

private:
    bool tablesOpen(QString& problem) const;
    void importTree(const BookmarkTree& tree, BookmarkImportCounts& counts);

    Tables& tables_;
    MainWindowState& state_;
    ProgressReporter& progress_;
};

// The closing text of an import: the file, what became of its folders and
// links, and every cut it made.
QString importClosingText(const QString& fileName, const BookmarkImportCounts& counts);

} // namespace linkvale
