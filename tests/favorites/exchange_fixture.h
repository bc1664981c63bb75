/*
 * Provides the shared setting for the favorites exchange tests: a temporary program folder holding
 * one user's table files and a Favorites folder, the two tables opened there, and a
 * FavoritesExchange. The exchange is wired to a scripted prompter, a recording progress reporter
 * and hook lambdas that count or list what the windows would be asked to do. Tests fill the tables
 * or the folder with the helpers, call the exchange, then compare its effect through string views
 * of the records and a sorted listing of the folder tree. Members are built in declared order, so
 * the tables, openers and exchange are made from members already constructed.
 */
#pragma once

#include "favorites/favorites_exchange.h"
#include "platform/progress_reporter.h"
#include "qt_printers.h"
#include "scripted_prompter.h"
#include "state/main_window_state.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

namespace linkvale::testing {

// Keeps what the exchange shows of its progress, and checks that every
// begin has its end.
class RecordingProgress : public ProgressReporter {
public:
    // Each begin deepens the nesting, so depth returns to zero only when every begin has met its
    // end; the begin text and its total are both kept.
    void begin(const QString& text, int total) override {
        ++depth;
        begun.append(text);
        totals.append(total);
    }
    void setTotal(int total) override {
        EXPECT_GT(depth, 0) << "a total outside begin and end";
        totals.append(total);
    }
    // Empty step texts are left out of steps, so a test can assert that skipped items were not
    // reported, while lastDone follows every step.
    void step(int done, const QString& text) override {
        EXPECT_GT(depth, 0) << "a step outside begin and end";
        if (!text.isEmpty())
            steps.append(text);
        lastDone = done;
    }
    void end(const QString& text) override {
        EXPECT_GT(depth, 0) << "an end without a begin";
        --depth;
        ended.append(text);
    }

    // Begins minus ends; tests expect 0 once an operation is over, including one that stopped on
    // an error.
    int depth = 0;
    QStringList begun;
    QList<int> totals;
    QStringList steps;
    int lastDone = 0;
    QStringList ended;
};

// A user's tables and a Favorites folder in a temporary program folder, and
// an exchange working on them. The windows' hooks are recorded.
class ExchangeTest : public ::testing::Test {
protected:
    // The clock is pinned so any record stamped with the time is the same on every run. Both
    // folders are made before the tables are opened. Each hook stands in for a window and only
    // records that it was called, except that the folder-table hook also reopens the real table.
    ExchangeTest() {
        ROOTPATH = dir.path();
        CURRENT_PATH = ROOTPATH + QStringLiteral("/Samples");
        state.STARTPATH = ROOTPATH + QStringLiteral("/Favorites");
        state.records.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); };
        EXPECT_TRUE(QDir().mkpath(state.STARTPATH));
        EXPECT_TRUE(QDir().mkpath(CURRENT_PATH));
        openers.OpenDataFile2();
        openers.OpenDataFile13();
        exchange.hooks.LoadFavoritesTiles = [this](const QString& path) {
            favoritesShown.append(path);
        };
        exchange.hooks.OpenDataFile13 = [this] {
            openers.OpenDataFile13();
            ++folderTableOpened;
        };
        exchange.hooks.LoadFavFolders = [this] { ++folderListsLoaded; };
        exchange.hooks.showBookmarksTab = [this] { tabsShown.append(QStringLiteral("BookMarks")); };
        exchange.hooks.showInternetTab = [this] { tabsShown.append(QStringLiteral("Internet")); };
    }

    // With no argument this is the Favorites folder itself, without a trailing slash.
    QString favorites(const QString& relative = QString()) const {
        return relative.isEmpty() ? state.STARTPATH : state.STARTPATH + QLatin1Char('/') + relative;
    }

    // Writes a file below the Favorites folder, making its folders.
    void write(const QString& relative, const QByteArray& content) {
        // A failed ASSERT here returns from this helper only; the calling test goes on with the
        // failure recorded.
        const QString path = favorites(relative);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path())) << path.toStdString();
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
        file.write(content);
    }
    // A shortcut as Windows writes it.
    void shortcut(const QString& relative, const char* url) {
        // Only the URL line varies; the other lines are written as given, so the importer meets a
        // file with more than the one section it reads.
        write(relative, QByteArray("[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n"
                                   "[InternetShortcut]\r\nIDList=\r\nURL=") +
                            url + "\r\nIconIndex=0\r\n");
    }
    QByteArray read(const QString& relative) const {
        QFile file(favorites(relative));
        // A missing file reads as a marker rather than as empty, so a comparison with expected
        // content fails visibly.
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
    }
    // Every file and folder below the Favorites folder, relative, sorted.
    QStringList tree() const {
        // Sorting is by character code, so upper case comes first: "Top.Url" sorts before
        // "links/", and "News.URL" before "News.Url".
        QStringList found;
        collect(favorites(), QString(), found);
        std::sort(found.begin(), found.end());
        return found;
    }

    // Scans as the first show does, then imports.
    void importFavorites() {
        exchange.ScanFavorites();
        exchange.ImportFavorites();
    }

    // The folder records as "parent|folder|parent number|kind", in the order they were made.
    static QStringList folderRecords(const Table& table) {
        // Keyed by ID, so values() yields the rows in ascending record number; a repeated ID would
        // keep only its last row.
        QMap<int, QString> rows;
        const int id = table.fieldIndex(QStringLiteral("ID"));
        const int parent = table.fieldIndex(QStringLiteral("ParentFldr"));
        const int name = table.fieldIndex(QStringLiteral("Folder"));
        const int parentId = table.fieldIndex(QStringLiteral("PrntFolderID"));
        const int kind = table.fieldIndex(QStringLiteral("BookOrEMail"));
        table.forEachRecord([&](const Table::RecordView& r) {
            rows.insert(
                r.field(id).toInt(),
                QStringList{r.text(parent), r.text(name), r.text(parentId), r.text(kind)}.join(
                    QLatin1Char('|')));
        });
        return rows.values();
    }
    QStringList folderRecords() { return folderRecords(tables.ClientDataSet13); }
    // The number of the folder record (parent, folder); -1 when none.
    int folderId(const QString& parent, const QString& folder) {
        // Only the first matching record counts, so a duplicated pair still gives the earlier
        // number.
        int found = -1;
        Table& table = tables.ClientDataSet13;
        const int id = table.fieldIndex(QStringLiteral("ID"));
        table.forEachRecord([&](const Table::RecordView& r) {
            if (found < 0 && r.text(table.fieldIndex(QStringLiteral("ParentFldr"))) == parent &&
                r.text(table.fieldIndex(QStringLiteral("Folder"))) == folder)
                found = r.field(id).toInt();
        });
        return found;
    }

    // The bookmarks as "parent|folder|name|url", sorted.
    static QStringList bookmarks(const Table& table) {
        QStringList rows;
        const int parent = table.fieldIndex(QStringLiteral("ParentFldr"));
        const int folder = table.fieldIndex(QStringLiteral("Folder"));
        const int name = table.fieldIndex(QStringLiteral("LocationName"));
        const int url = table.fieldIndex(QStringLiteral("URL"));
        table.forEachRecord([&](const Table::RecordView& r) {
            rows.append(QStringList{r.text(parent), r.text(folder), r.text(name), r.text(url)}.join(
                QLatin1Char('|')));
        });
        // Sorted so the comparison does not depend on the order of the records in the table.
        return sorted(rows);
    }
    static QStringList sorted(QStringList rows) {
        std::sort(rows.begin(), rows.end());
        return rows;
    }
    QStringList bookmarks() const { return bookmarks(tables.ClientDataSet2); }
    // What the user's file holds, read back without the open table.
    QStringList savedBookmarks() const {
        // A second Table opened on the saved file, so the check sees what the file holds rather
        // than the open table's records.
        Table saved(TableDefinitions::urls());
        saved.setFileName(CURRENT_PATH + QStringLiteral("/Urls.cds"));
        saved.open();
        return bookmarks(saved);
    }
    QStringList savedFolders() const {
        Table saved(TableDefinitions::folders());
        saved.setFileName(CURRENT_PATH + QStringLiteral("/FavFolders.cds"));
        saved.open();
        return folderRecords(saved);
    }

    // Adds a record of each kind as the user would have them.
    void addFolder(const char* parent, const char* name, int parentId = 0) {
        // Kind B marks a bookmark folder; parentId is the number of the parent folder record, and
        // top-level folders keep the default 0.
        Table& table = tables.ClientDataSet13;
        table.append();
        table.setField(QStringLiteral("ParentFldr"), QString::fromUtf8(parent));
        table.setField(QStringLiteral("Folder"), QString::fromUtf8(name));
        table.setField(QStringLiteral("PrntFolderID"), parentId);
        table.setField(QStringLiteral("BookOrEMail"), QStringLiteral("B"));
        table.post();
    }
    void addBookmark(const char* parent, const char* folder, const QString& name, const char* url) {
        Table& table = tables.ClientDataSet2;
        table.append();
        table.setField(QStringLiteral("ParentFldr"), QString::fromUtf8(parent));
        table.setField(QStringLiteral("Folder"), QString::fromUtf8(folder));
        table.setField(QStringLiteral("LocationName"), name);
        table.setField(QStringLiteral("URL"), QString::fromUtf8(url));
        table.post();
    }

    QTemporaryDir dir;
    QString ROOTPATH;
    QString CURRENT_PATH;
    MainWindowState state;
    Tables tables{state.records};
    qint64 WKRECID = 0;
    TableOpeners openers{tables, state.records,
                         TableOpeners::Paths{ROOTPATH, CURRENT_PATH, state.FILE_DELIM}, WKRECID};
    ScriptedPrompter prompter;
    RecordingProgress progress;
    FavoritesExchange exchange{tables, state, prompter, progress};

    QStringList favoritesShown;
    int folderTableOpened = 0;
    int folderListsLoaded = 0;
    QStringList tabsShown;

private:
    // Walks the tree depth first with hidden entries included, so dot files are seen too; each
    // folder is listed with a trailing slash, followed by its contents.
    static void collect(const QString& path, const QString& prefix, QStringList& found) {
        const QDir directory(path);
        for (const QFileInfo& entry :
             directory.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            const QString relative = prefix + entry.fileName();
            found.append(entry.isDir() ? relative + QLatin1Char('/') : relative);
            if (entry.isDir())
                collect(entry.filePath(), relative + QLatin1Char('/'), found);
        }
    }
};

} // namespace linkvale::testing
