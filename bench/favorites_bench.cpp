// Favorites exchange benchmarks: the import of a Favorites tree of 20,000
// shortcut files in 1,000 folders, generated in a scratch folder, against a
// bare walk that lists the same folders and reads every file once.
//
//   linkvale_favorites_bench [--data <user folder>] [figure name prefix]
//
// The generated user folder is not read: --data is taken so bench/run can
// pass the same arguments to every benchmark program.
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "app/main_window_state.h"
#include "favorites/favorites_exchange.h"
#include "platform/progress_reporter.h"
#include "scripted_prompter.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <QDir>
#include <QFile>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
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

// The floor: every folder listed and every file read once, with the
// system's own calls.
struct Walked {
    int folders = 0;
    int files = 0;
    long long bytes = 0;
};

void walk(const std::string& path, Walked& walked, std::vector<char>& buffer) {
    DIR* directory = ::opendir(path.c_str());
    check(directory != nullptr, "cannot list " + path);
    std::vector<std::string> subfolders;
    while (const dirent* entry = ::readdir(directory)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..")
            continue;
        const std::string full = path + '/' + name;
        struct stat info {};
        const bool folder = entry->d_type == DT_UNKNOWN
                                ? ::stat(full.c_str(), &info) == 0 && S_ISDIR(info.st_mode)
                                : entry->d_type == DT_DIR;
        if (folder) {
            subfolders.push_back(full);
            continue;
        }
        const int fd = ::open(full.c_str(), O_RDONLY);
        check(fd >= 0, "cannot open " + full);
        ssize_t n = 0;
        while ((n = ::read(fd, buffer.data(), buffer.size())) > 0)
            walked.bytes += n;
        ::close(fd);
        ++walked.files;
    }
    ::closedir(directory);
    for (const std::string& folder : subfolders) {
        ++walked.folders;
        walk(folder, walked, buffer);
    }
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

    // What the program does from the first show's scan to the import's end.
    void importFavorites() {
        exchange_.ScanFavorites();
        exchange_.ImportFavorites();
    }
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
        User user(favorites, users++);
        Walked walked;
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return secondsOf([&] { user.importFavorites(); }); },
            [&] { return secondsOf([&] { walk(favoritesPath, walked, buffer); }); });
        user.checkImported();
        check(walked.folders == kFolders && walked.files == kFiles, "the walk missed files");
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

const std::vector<bench::Figure> kFigures = {
    {"favorites.import_20k", "2.0", 7, importFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::figureMain(argc, argv, kFigures);
}
