#pragma once

#include "bookmarks/dropped_links.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace linkvale {

class ProgressReporter;
class Prompter;
class Table;
struct RecordRuleState;

// Addresses taken in as new bookmarks or password records: dropped from a
// browser or a file manager, or added with the top bar's Add button. Each
// record is named from its address and added only when no record holds
// that address yet.
class UrlIntake {
public:
    UrlIntake(Table& urls, Table& passwords, RecordRuleState& rules, Prompter& prompter,
              ProgressReporter& progress);

    // The group chosen on the Internet tab, empty when none is.
    std::function<QString()> chosenGroup;
    // Reload the folder and record tiles of the BookMarks / Passwords tab.
    std::function<void()> reloadBookmarkTiles;
    std::function<void()> reloadPasswordTiles;

    void DropBookmarkUrls(const DroppedLinks& links);
    void DropPasswordUrls(const DroppedLinks& links);

    // Both leave the record found current.
    bool BookmarkExists(const QString& url);
    bool PasswordUrlExists(const QString& url);

    // Store one record at once, reload the tab's tiles, and leave the new
    // record current and in edit state.
    void AddBookmarkUrl(const QString& url);
    void AddPasswordUrl(const QString& url);

    // Drops of more addresses than this are written to the table file once,
    // at the end, instead of once per record.
    static constexpr int kOneByOneLimit = 20;

private:
    enum class Kind { Bookmark, Password };
    void drop(Kind kind, const DroppedLinks& links);
    bool exists(Kind kind, const QString& url);
    // Appends and posts one record; returns its ID.
    qint64 appendRecord(Kind kind, const QString& url);
    void add(Kind kind, const QString& url);
    // Saves the table, reloads the tiles and makes the record current and
    // pending for edits; false (reported) when the file cannot be written.
    void finish(Kind kind, qint64 id);
    Table& table(Kind kind);

    Table& urls_;
    Table& passwords_;
    RecordRuleState& rules_;
    Prompter& prompter_;
    ProgressReporter& progress_;
};

} // namespace linkvale
