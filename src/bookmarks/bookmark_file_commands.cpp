/*
 * Runs bookmark file import and export from two top bar menu entries. Each asks for a path, hands
 * it to BookmarkFileExchange, and reports the outcome's text in an error or information box. An
 * empty path from a cancelled dialog ends the command at once.
 */
#include "bookmarks/bookmark_file_commands.h"

#include "bookmark_files/bookmark_file_exchange.h"
#include "platform/prompter.h"

#include <QDir>

namespace linkvale {

namespace {

const QString kFilter = QStringLiteral("Bookmark Files (HTML)|*.html;*.htm|All Files|*");

} // namespace

BookmarkFileCommands::BookmarkFileCommands(BookmarkFileExchange& exchange, Prompter& prompter)
    : exchange_(exchange), prompter_(prompter) {}

void BookmarkFileCommands::importChosenFile() {
    const QString path =
        prompter_.openFileName(QStringLiteral("Import Browser Bookmark File"), kFilter, 1);
    if (path.isEmpty())
        return;
    const BookmarkFileExchange::Outcome outcome = exchange_.importFile(path);
    // A failed import shows only the error; showImported is not called.
    if (!outcome.done) {
        prompter_.error(outcome.text);
        return;
    }
    // The imported bookmarks are shown before the message box, and only when at least one was
    // added.
    if (outcome.counts.added > 0 && showImported)
        showImported();
    prompter_.information(outcome.text);
}

void BookmarkFileCommands::exportChosenFile() {
    const QString path =
        prompter_.chooseFile(QStringLiteral("Export Browser Bookmark File"), kFilter,
                             QDir::home().filePath(QStringLiteral("bookmarks.html")), true);
    if (path.isEmpty())
        return;
    const BookmarkFileExchange::Outcome outcome = exchange_.exportFile(path);
    if (outcome.done)
        prompter_.information(outcome.text);
    else
        prompter_.error(outcome.text);
}

TopBarMenuEntry BookmarkFileCommands::importEntry() {
    // The entries capture this, so they must not be run after this object is gone.
    return {ImportText, [this] { importChosenFile(); }};
}

TopBarMenuEntry BookmarkFileCommands::exportEntry() {
    return {ExportText, [this] { exportChosenFile(); }};
}

} // namespace linkvale
