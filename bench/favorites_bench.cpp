// Favorites exchange benchmarks: the import of a Favorites tree of 20,000
// shortcut files in 1,000 folders, generated in a scratch folder, against a
// floor that does the same job with bare calls: it lists the same folders,
// reads every file once, and inserts the same folder and bookmark rows into
// two fresh SQLite files, one transaction each, as the table files hold them.
//
//   linkvale_favorites_bench [--data <user folder>] [figure name prefix]
//
// The generated user folder is not read: --data is taken so bench/run can
// pass the same arguments to every benchmark program.
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "favorites/favorites_exchange.h"
#include "platform/progress_reporter.h"
#include "scripted_prompter.h"
#include "state/main_window_state.h"
#include "store/date_key.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;
using bench::timeBoth;

constexpr int kTopFolders = 50;
constexpr int kSubfolders = 19; // per top folder: 50 + 50 * 19 = 1,000 folders
constexpr int kFilesPerFolder = 20;
constexpr int kFolders = kTopFolders * (1 + kSubfolders);
constexpr int kFiles = kFolders * kFilesPerFolder;

class NoProgress : public ProgressReporter {
public:
    void begin(const QString&, int) override {}
    void step(int, const QString&) override {}
    void end(const QString& text) override { last = text; }

    QString last;
};

// A Favorites tree as a browser leaves it: shortcut files as Windows writes
// them, with addresses of varied length.
QString makeTree() {
    const QString root = QDir(bench::folders().work).filePath(QStringLiteral("Favorites"));
    int file = 0;
    const auto writeShortcuts = [&](const QString& folder) {
        check(QDir().mkpath(folder), "cannot create " + folder.toStdString());
        for (int i = 0; i < kFilesPerFolder; ++i, ++file) {
            QFile shortcut(folder + QStringLiteral("/Page %1 of the site.url").arg(file));
            check(shortcut.open(QIODevice::WriteOnly), "cannot write a shortcut");
            const QByteArray url = "https://www.site" + QByteArray::number(file) + ".example.com/" +
                                   QByteArray(file % 60, 'p') +
                                   "?id=" + QByteArray::number(file * 7);
            shortcut.write("[{000214A0-0000-0000-C000-000000000046}]\r\nProp3=19,11\r\n"
                           "[InternetShortcut]\r\nIDList=\r\nURL=" +
                           url + "\r\nIconIndex=0\r\nHotKey=0\r\n");
        }
    };
    for (int top = 0; top < kTopFolders; ++top) {
        const QString topFolder = root + QStringLiteral("/Topic %1").arg(top);
        writeShortcuts(topFolder);
        for (int sub = 0; sub < kSubfolders; ++sub)
            writeShortcuts(topFolder + QStringLiteral("/Subject %1").arg(sub));
    }
    return root;
}

// --- the floor ---------------------------------------------------------------

// The rows the import makes, as the bare walk finds them.
struct FolderRow {
    std::string parent;
    std::string folder;
    long long parentId = 0;
};
struct BookmarkRow {
    std::string name;
    std::string url;
    std::size_t folder = 0; // index into the folder rows, 0 for the Favorites folder itself
};
struct Walked {
    std::vector<FolderRow> folders{FolderRow{}}; // [0] stands for the Favorites folder
    std::vector<BookmarkRow> bookmarks;
};

std::string lowerCase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The value of the shortcut's URL line, as the import reads it.
std::string addressIn(const std::vector<char>& buffer, std::size_t size) {
    const std::string_view text(buffer.data(), size);
    std::size_t line = 0;
    while (line < text.size()) {
        const std::size_t end = std::min(text.find('\n', line), text.size());
        const std::string_view row = text.substr(line, end - line);
        if (row.substr(0, 3) == "URL" || row.substr(0, 7) == "BASEURL") {
            const std::size_t equals = row.find('=');
            std::string_view value =
                equals == std::string_view::npos ? row : row.substr(equals + 1);
            while (!value.empty() && std::isspace(static_cast<unsigned char>(value.back())))
                value.remove_suffix(1);
            return std::string(value);
        }
        line = end + 1;
    }
    return {};
}

// Lists `path`, reads each shortcut file once, and goes down into the subfolders.
void walk(const std::string& path, std::size_t folder, Walked& walked, std::vector<char>& buffer) {
    DIR* directory = ::opendir(path.c_str());
    check(directory != nullptr, "cannot list " + path);
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string full = path + '/' + name;
        struct stat info {};
        const bool isFolder = entry->d_type == DT_UNKNOWN
                                  ? ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
                                  : entry->d_type == DT_DIR;
        if (isFolder) {
            subfolders.push_back(name);
            continue;
        }
        const int fd = ::open(full.c_str(), O_RDONLY);
        check(fd >= 0, "cannot open " + full);
        const ssize_t n = ::read(fd, buffer.data(), buffer.size());
        ::close(fd);
        check(n >= 0 && static_cast<std::size_t>(n) < buffer.size(), "cannot read " + full);
        walked.bookmarks.push_back({name, addressIn(buffer, static_cast<std::size_t>(n)), folder});
    }
    ::closedir(directory);
    for (const std::string& name : subfolders) {
        const std::size_t id = walked.folders.size();
        walked.folders.push_back(
            {walked.folders[folder].folder, lowerCase(name), static_cast<long long>(folder)});
        walk(path + '/' + name, id, walked, buffer);
    }
}

// Writes the rows into a fresh SQLite file as one table of the given
// columns, in one transaction, and makes the file durable.
void insertRows(const std::string& path, const std::string& columns, int count,
                const std::function<void(sqlite3_stmt*, int)>& bindRow) {
    sqlite3* db = nullptr;
    check(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) ==
              SQLITE_OK,
          "cannot create " + path);
    const auto run = [&](const std::string& sql) {
        check(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK,
              sql + ": " + sqlite3_errmsg(db));
    };
    run("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN; CREATE TABLE records(" + columns +
        ")");
    const int placeholders = static_cast<int>(std::count(columns.begin(), columns.end(), ',')) + 1;
    std::string sql = "INSERT INTO records VALUES (?";
    for (int i = 1; i < placeholders; ++i)
        sql += ",?";
    sqlite3_stmt* insert = nullptr;
    check(sqlite3_prepare_v2(db, (sql + ")").c_str(), -1, &insert, nullptr) == SQLITE_OK,
          "cannot prepare the insert");
    for (int row = 0; row < count; ++row) {
        bindRow(insert, row);
        check(sqlite3_step(insert) == SQLITE_DONE, "cannot insert a row");
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    run("COMMIT");
    sqlite3_close_v2(db);
    // The file, then the folder that names it, as a table file is saved.
    for (const std::string& synced : {path, path.substr(0, path.rfind('/'))}) {
        const int fd = ::open(synced.c_str(), O_RDONLY);
        check(fd >= 0 && ::fsync(fd) == 0, "cannot sync " + synced);
        ::close(fd);
    }
}

void bindText(sqlite3_stmt* statement, int slot, const std::string& text) {
    sqlite3_bind_text(statement, slot, text.data(), static_cast<int>(text.size()),
                      SQLITE_TRANSIENT);
}

// The folder and bookmark rows of the walked tree, into `folder`.
void insertWalked(const Walked& walked, const std::string& folder) {
    const RecordRuleState defaults;
    const std::string group = defaults.SETCURGROUP.toStdString();
    const std::string priority = defaults.SETCURPRIORITY.toStdString();
    const std::string created = FlopDate(defaults.now()).toStdString();
    const std::string createdAt =
        defaults.now().toString(Qt::ISODate).toStdString(); // a date-time field
    const int folderRows = static_cast<int>(walked.folders.size()) - 1;
    insertRows(folder + "/FavFolders.cds",
               "ID INTEGER,ParentFldr TEXT,Folder TEXT,PrntFolderID INTEGER,DateCreated TEXT,"
               "BookOrEMail TEXT",
               folderRows, [&](sqlite3_stmt* row, int i) {
                   const FolderRow& f = walked.folders[static_cast<std::size_t>(i) + 1];
                   sqlite3_bind_int64(row, 1, i + 1);
                   bindText(row, 2, f.parent);
                   bindText(row, 3, f.folder);
                   sqlite3_bind_int64(row, 4, f.parentId);
                   bindText(row, 5, createdAt);
                   bindText(row, 6, "B");
               });
    insertRows(folder + "/Urls.cds",
               "ID INTEGER,LocationName TEXT,URL TEXT,Description TEXT,URLIconLoct TEXT,"
               "\"Group\" TEXT,Priority TEXT,Search1 TEXT,Search2 TEXT,URLMemo TEXT,"
               "ParentFldr TEXT,Folder TEXT,FolderID INTEGER,DateCreated TEXT,LastUpdated TEXT",
               static_cast<int>(walked.bookmarks.size()), [&](sqlite3_stmt* row, int i) {
                   const BookmarkRow& b = walked.bookmarks[static_cast<std::size_t>(i)];
                   const FolderRow& f = walked.folders[b.folder];
                   sqlite3_bind_int64(row, 1, i + 1);
                   bindText(row, 2, b.name);
                   bindText(row, 3, b.url);
                   bindText(row, 4, b.name + " Description");
                   bindText(row, 5, b.name);
                   bindText(row, 6, group);
                   bindText(row, 7, priority);
                   bindText(row, 8, b.name);
                   sqlite3_bind_null(row, 9);
                   sqlite3_bind_null(row, 10);
                   bindText(row, 11, f.parent);
                   bindText(row, 12, f.folder);
                   sqlite3_bind_int64(row, 13, static_cast<long long>(b.folder));
                   bindText(row, 14, created);
                   sqlite3_bind_null(row, 15);
               });
}

// One user's empty tables and the exchange on them, made before the clock runs.
class User {
public:
    User(const QString& favorites, int number) {
        ROOTPATH_ = bench::folders().work;
        CURRENT_PATH_ = ROOTPATH_ + QStringLiteral("/user%1").arg(number);
        check(QDir().mkpath(CURRENT_PATH_), "cannot create a user folder");
        state_.STARTPATH = favorites;
        openers_.OpenDataFile2();
        openers_.OpenDataFile13();
        exchange_.hooks.OpenDataFile13 = [this] { openers_.OpenDataFile13(); };
    }
    ~User() {
        tables_.ClientDataSet2.close();
        tables_.ClientDataSet13.close();
        QDir(CURRENT_PATH_).removeRecursively();
    }
    User(const User&) = delete;
    User& operator=(const User&) = delete;

    // The import from the Yes to its end; it lists the folders itself.
    void importFavorites() { exchange_.ImportFavorites(); }
    void checkImported() {
        check(prompter_.warnings.isEmpty() && prompter_.errors.isEmpty(),
              "the import said " +
                  (prompter_.warnings + prompter_.errors).join(" / ").toStdString());
        check(progress_.last == QStringLiteral("Folder and Urls Added to Bookmarks"),
              "the import ended with " + progress_.last.toStdString());
        check(tables_.ClientDataSet2.recordCount() == kFiles, "not every shortcut came in");
        check(tables_.ClientDataSet13.recordCount() == kFolders, "not every folder came in");
        check(!tables_.ClientDataSet2.isModified() && !tables_.ClientDataSet13.isModified(),
              "the tables were not written");
    }

private:
    QString ROOTPATH_;
    QString CURRENT_PATH_;
    MainWindowState state_;
    Tables tables_{state_.records};
    qint64 WKRECID_ = 0;
    TableOpeners openers_{tables_, state_.records,
                          TableOpeners::Paths{ROOTPATH_, CURRENT_PATH_, state_.FILE_DELIM},
                          WKRECID_};
    testing::ScriptedPrompter prompter_; // answers Yes
    NoProgress progress_;
    FavoritesExchange exchange_{tables_, state_, prompter_, progress_};
};

void importFigure(benchmark::State& state) {
    const QString favorites = makeTree();
    const std::string favoritesPath = QFile::encodeName(favorites).toStdString();
    std::vector<char> buffer(64 * 1024);
    bench::Pair pair;
    int round = 0;
    int users = 0;
    for (auto _ : state) {
        User user(favorites, users);
        const QString floorFolder = bench::folders().work + QStringLiteral("/floor%1").arg(users++);
        check(QDir().mkpath(floorFolder), "cannot create the floor's folder");
        Walked walked;
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return secondsOf([&] { user.importFavorites(); }); },
            [&] {
                return secondsOf([&] {
                    walk(favoritesPath, 0, walked, buffer);
                    insertWalked(walked, QFile::encodeName(floorFolder).toStdString());
                });
            });
        user.checkImported();
        check(static_cast<int>(walked.folders.size()) == kFolders + 1 &&
                  static_cast<int>(walked.bookmarks.size()) == kFiles,
              "the walk missed files");
        QDir(floorFolder).removeRecursively();
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

const std::vector<bench::Figure> kFigures = {
    {"favorites.import_20k", "1.5", 7, importFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::figureMain(argc, argv, kFigures);
}
