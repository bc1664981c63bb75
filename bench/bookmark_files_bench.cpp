// Bookmark HTML files in and out.
//
//   linkvale_bookmark_files_bench [--data <user folder>] [figure name prefix]
//
// bookmarks.html_import_20k: linkvale-cli import-html of a generated browser
// export of 20,000 bookmarks (nested folders, descriptions, tags, a few
// icons) into an empty user, against buku --tacit --import of the same file
// into an empty database, both as processes.
// bookmarks.html_export_100k: the export of the generated user's 100,000
// bookmarks, against writing the same lines with one QFile::write per line.
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "figure_harness.h"

#include "bookmark_files/bookmark_file_exchange.h"
#include "bookmark_files/bookmark_html.h"
#include "platform/progress_reporter.h"
#include "state/main_window_state.h"
#include "store/table_openers.h"
#include "store/tables.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>

namespace linkvale {
namespace {

using bench::check;
using bench::secondsOf;
using bench::timeBoth;

// The bookmark count the generated file must hold: 20 × 10 × 5 innermost folders × 20 = 20,000. It
// is checked after the file is made and after each import.
constexpr int kImported = 20'000;

// Drops every progress call, since no window shows the export.
class NoProgress : public ProgressReporter {
public:
    void begin(const QString&, int) override {}
    void step(int, const QString&) override {}
    void end(const QString&) override {}
};

// A browser export: 20 top folders of 10 folders of 5 folders, 20 bookmarks
// in each innermost folder, every 100th with an icon.
QString makeImportFile() {
    // Fixed picture bytes, written again as a data URL for the icon of each icon-bearing bookmark.
    const QByteArray png =
        QByteArray::fromBase64("iVBORw0KGgoAAAANSUhEUgAAAAEAAAABCAYAAAAfFcSJAAAADUlEQVR42mP8z8BQDwA"
                               "EhQGAhKmMIQAAAABJRU5ErkJggg==");
    BookmarkTree tree;
    // A fixed time, so every run writes the same file. Each bookmark is added this many seconds
    // plus its number, and modified 60 seconds after that.
    const QDateTime added = QDateTime::fromSecsSinceEpoch(1700000000);
    for (int top = 0; top < 20; ++top) {
        // Folders refer to their parent by position in tree.folders, with -1 for the top. Only top
        // folders carry the time in both date fields.
        tree.folders.append({QStringLiteral("Topic %1").arg(top), -1, added, added});
        // The index is read right after the append, so it is the position of the folder just
        // added. Its children use it as their parent.
        const int topIndex = static_cast<int>(tree.folders.size() - 1);
        for (int middle = 0; middle < 10; ++middle) {
            tree.folders.append({QStringLiteral("Subject %1").arg(middle), topIndex, added, {}});
            const int middleIndex = static_cast<int>(tree.folders.size() - 1);
            for (int inner = 0; inner < 5; ++inner) {
                tree.folders.append(
                    {QStringLiteral("Area %1-%2").arg(middle).arg(inner), middleIndex, added, {}});
                const int folder = static_cast<int>(tree.folders.size() - 1);
                for (int i = 0; i < 20; ++i) {
                    // n counts bookmarks across the whole tree, from 0 to 19,999, so each title
                    // and address is distinct. n % 997 spreads the addresses over 997 hosts.
                    const int n = static_cast<int>(tree.bookmarks.size());
                    HtmlBookmark bookmark;
                    bookmark.title =
                        QStringLiteral("Example page %1 about topic %2").arg(n).arg(top);
                    bookmark.url = QStringLiteral("https://site%1.example.org/articles/%2?ref=%3")
                                       .arg(n % 997)
                                       .arg(n)
                                       .arg(top);
                    // The "&" in the text has to be escaped when written as HTML.
                    bookmark.description =
                        QStringLiteral("What page %1 says about subject %2 & more")
                            .arg(n)
                            .arg(middle);
                    bookmark.tags = {QStringLiteral("topic%1").arg(top), QStringLiteral("reading")};
                    bookmark.added = added.addSecs(n);
                    bookmark.modified = added.addSecs(n + 60);
                    // Bookmarks 0, 100, …, 19,900 get an icon: 200 in all.
                    if (n % 100 == 0)
                        bookmark.icon = "data:image/png;base64," + png.toBase64();
                    bookmark.folder = folder;
                    tree.bookmarks.append(bookmark);
                }
            }
        }
    }
    check(tree.bookmarks.size() == kImported, "the generated file has the wrong size");
    const QString path = bench::folders().work + QStringLiteral("/browser-export.html");
    QFile file(path);
    // The tree is written only if the file opened. The file closes when `file` goes out of scope.
    check(file.open(QIODevice::WriteOnly) && writeBookmarkHtml(tree, file),
          "cannot write the file");
    return path;
}

// An empty data folder with the user Samples.
QString makeDataFolder(int number) {
    // `number` keeps each round's folder apart: data0, data1, and so on.
    const QString root = bench::folders().work + QStringLiteral("/data%1").arg(number);
    check(QDir().mkpath(root + QStringLiteral("/Samples")), "cannot make a data folder");
    Table users(TableDefinitions::users());
    users.setFileName(root + QStringLiteral("/Users.cds"));
    // The Users table holds one record for Samples, whose folder was made above. Samples/Urls.cds
    // is later counted as the import's result.
    users.createEmpty();
    appendUserRecord(users, QStringLiteral("Samples"), QString(), false,
                     QDateTime::currentDateTime());
    users.close();
    return root;
}

QString
runProcess(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // With its input closed, a child that reads stdin sees the end at once instead of waiting.
    process.closeWriteChannel();
    // waitForFinished(-1) waits with no time limit. A crash or a nonzero exit fails the figure and
    // shows the child's stderr.
    check(process.waitForFinished(-1), "cannot run " + program.toStdString());
    check(process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0,
          program.toStdString() + " failed: " + process.readAllStandardError().toStdString());
    return QString::fromUtf8(process.readAllStandardOutput());
}

int bookmarksIn(const QString& file) {
    Table urls(TableDefinitions::urls());
    urls.setFileName(file);
    urls.open();
    return urls.recordCount();
}

void importFigure(benchmark::State& state) {
    const QString buku = QStandardPaths::findExecutable(QStringLiteral("buku"));
    // Without buku the figure fails before anything is timed.
    check(!buku.isEmpty(), "buku is not installed (bench/run installs it)");
    const QString file = makeImportFile();
    bench::Pair pair;
    int round = 0;
    int run = 0;
    // Each round gets a fresh data folder and a fresh buku folder, so neither import adds to the
    // previous round's records. `run` numbers them.
    for (auto _ : state) {
        const QString data = makeDataFolder(run);
        // buku keeps its database below XDG_DATA_HOME: a fresh one each time.
        const QString bukuHome = bench::folders().work + QStringLiteral("/buku%1").arg(run++);
        check(QDir().mkpath(bukuHome), "cannot make buku's folder");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("XDG_DATA_HOME"), bukuHome);
        QString said;
        // Both sides run as separate processes, so process start-up counts in both times.
        const auto [oursTime, floorTime] = timeBoth(
            round,
            [&] {
                return secondsOf([&] {
                    said = runProcess(
                        QStringLiteral(LINKVALE_CLI),
                        {QStringLiteral("--data"), data, QStringLiteral("import-html"), file});
                });
            },
            [&] {
                return secondsOf([&] {
                    runProcess(buku,
                               {QStringLiteral("--nostdin"), QStringLiteral("--tacit"),
                                QStringLiteral("--import"), file},
                               environment);
                });
            });
        // Either form of the count is accepted, with or without the thousands separator.
        check(said.contains(QStringLiteral("20,000 bookmarks added")) ||
                  said.contains(QStringLiteral("20000 bookmarks added")),
              "the import said " + said.toStdString());
        // Correctness is checked after timing, so opening the table is not counted.
        check(bookmarksIn(data + QStringLiteral("/Samples/Urls.cds")) == kImported,
              "not every bookmark came in");
        check(QFileInfo::exists(bukuHome + QStringLiteral("/buku/bookmarks.db")),
              "buku wrote no database");
        // Both folders go before the next round, so the scratch folder does not grow with the
        // rounds.
        QDir(data).removeRecursively();
        QDir(bukuHome).removeRecursively();
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

// The generated user's tables, opened before the clock runs.
class GeneratedUser {
public:
    // Only the two tables the export reads are opened, and ROOTPATH is set in the state they
    // share. All of this happens before any clock runs.
    GeneratedUser() {
        state_.ROOTPATH = ROOTPATH_;
        openers_.OpenDataFile2();
        openers_.OpenDataFile13();
    }
    BookmarkFileExchange::Outcome exportTo(const QString& path) {
        return exchange_.exportFile(path);
    }
    int bookmarks() const { return tables_.ClientDataSet2.recordCount(); }

private:
    // Members are built in declaration order, and this order depends on it. ROOTPATH_ needs
    // CURRENT_PATH_, tables_ needs state_, openers_ needs both paths and the tables, and exchange_
    // comes last.
    QString CURRENT_PATH_ = bench::folders().data;
    // ROOTPATH_ is the folder holding the user folder: for example, .../data/Samples gives
    // .../data.
    QString ROOTPATH_ = QFileInfo(CURRENT_PATH_).path();
    MainWindowState state_;
    Tables tables_{state_.records};
    qint64 WKRECID_ = 0;
    TableOpeners openers_{tables_, state_.records,
                          TableOpeners::Paths{ROOTPATH_, CURRENT_PATH_, state_.FILE_DELIM},
                          WKRECID_};
    NoProgress progress_;
    BookmarkFileExchange exchange_{tables_, state_, progress_};
};

void exportFigure(benchmark::State& state) {
    GeneratedUser user;
    const QString ours = bench::folders().work + QStringLiteral("/export.html");
    const QString floor = bench::folders().work + QStringLiteral("/floor.html");
    // The lines the floor writes: those of the file the export writes.
    check(user.exportTo(ours).done, "the export failed");
    QFile written(ours);
    check(written.open(QIODevice::ReadOnly), "cannot read the export");
    QStringList lines;
    while (!written.atEnd())
        lines.append(QString::fromUtf8(written.readLine()));
    written.close();
    bench::Pair pair;
    int round = 0;
    for (auto _ : state) {
        BookmarkFileExchange::Outcome outcome;
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return secondsOf([&] { outcome = user.exportTo(ours); }); },
            [&] {
                return secondsOf([&] {
                    // WriteOnly truncates the file from the last round. The file closes at the end
                    // of the timed block, so closing counts in the floor's time.
                    QFile file(floor);
                    check(file.open(QIODevice::WriteOnly), "cannot write the floor's file");
                    for (const QString& line : lines)
                        file.write(line.toUtf8());
                });
            });
        // The count the export reports must equal the bookmarks table's records; otherwise its
        // text is shown.
        check(outcome.done && outcome.bookmarksWritten == user.bookmarks(),
              "the export wrote " + outcome.text.toStdString());
        check(QFileInfo(ours).size() == QFileInfo(floor).size(), "the two files differ");
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

const std::vector<bench::Figure> kFigures = {
    {"bookmarks.html_import_20k", "0.05", 3, importFigure},
    {"bookmarks.html_export_100k", "1.5", 7, exportFigure},
};

} // namespace
} // namespace linkvale

int main(int argc, char* argv[]) {
    return linkvale::bench::figureMain(argc, argv, linkvale::kFigures, QStringLiteral("Urls.cds"));
}
