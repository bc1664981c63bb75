#pragma once

#include "tiles/main_tab.h"

#include <QList>

#include <functional>

namespace linkvale {

class BookmarkFileExchange;
class Prompter;

// The top bar's "Import Browser Bookmark File..." and "Export Browser
// Bookmark File...": a file dialog, the exchange (its progress shows in the
// status bar under the busy cursor), and a closing box with the counts.
class BookmarkFileCommands {
public:
    BookmarkFileCommands(BookmarkFileExchange& exchange, Prompter& prompter);

    // Shows the bookmarks an import has added.
    std::function<void()> showImported;

    void importChosenFile();
    void exportChosenFile();
    TopBarMenuEntry importEntry();
    TopBarMenuEntry exportEntry();

    static inline const QString ImportText = QStringLiteral("Import Browser Bookmark File...");
    static inline const QString ExportText = QStringLiteral("Export Browser Bookmark File...");

private:
    BookmarkFileExchange& exchange_;
    Prompter& prompter_;
};

} // namespace linkvale
