// Tile list benchmarks: the BookMarks tab of a signed-on program, on the
// offscreen platform, showing the generated user's 100,000 bookmarks.
//
//   linkvale_tiles_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "bench_program.h"

#include "app/main_window.h"
#include "bookmarks/bookmarks_tab.h"
#include "store/table.h"
#include "store/table_definitions.h"
#include "tiles/record_browser.h"
#include "tiles/tile_adding.h"
#include "tiles/tile_list.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QMenu>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;
using bench::timeBoth;

constexpr int kSmallBookmarks = 100;

// A program folder whose Samples user holds the generated user's tables;
// `bookmarks` > 0 keeps only that many bookmarks.
QString programFolder(const QString& name, int bookmarks) {
    const QString root = bench::programFolder(name, bench::folders().data);
    if (bookmarks > 0) {
        const QString urls = root + QStringLiteral("/Samples/Urls.cds");
        check(QFile::remove(urls), "cannot replace " + urls.toStdString());
        bench::writeFewRecords(TableDefinitions::urls(),
                               QDir(bench::folders().data).filePath(QStringLiteral("Urls.cds")),
                               urls, bookmarks);
    }
    return root;
}

// The program showing its BookMarks tab.
class Program : public bench::SignedOnProgram {
public:
    using SignedOnProgram::SignedOnProgram;

    BookmarksTab& bookmarks() { return *main().TabItem2; }
    Table& urls() { return main().tables().ClientDataSet2; }

    // The BookMarks tab's sort menu entry.
    QAction& sortEntry(const QString& text) {
        for (QAction* action : bookmarks().browser->sortMenu()->actions())
            if (action->text() == text)
                return *action;
        throw std::runtime_error("no sort menu entry " + text.toStdString());
    }
};

// Built on first use and shared by the figures; destroyed before the
// application object.
std::unique_ptr<Program> bigProgram_;
std::unique_ptr<Program> smallProgram_;

Program& bigProgram() {
    if (!bigProgram_) {
        bigProgram_ = std::make_unique<Program>(programFolder(QStringLiteral("big"), 0));
        check(bigProgram_->urls().recordCount() >= 100'000,
              "the program did not open the generated bookmarks");
    }
    return *bigProgram_;
}

Program& smallProgram() {
    if (!smallProgram_) {
        smallProgram_ =
            std::make_unique<Program>(programFolder(QStringLiteral("small"), kSmallBookmarks));
        check(smallProgram_->urls().recordCount() == kSmallBookmarks,
              "the program did not open the small bookmark table");
    }
    return *smallProgram_;
}

const QString kSortByDate = QStringLiteral("Sort by Date Added");

// --- the figures ------------------------------------------------------------

void sortByDateFigure(benchmark::State& state) {
    Program& program = bigProgram();
    BookmarksTab& tab = program.bookmarks();
    TileList& list = *tab.tileList();
    Table& urls = program.urls();
    QAction& sortByDate = program.sortEntry(kSortByDate);
    const QString home = urls.sortKey();
    const int name = urls.fieldIndex(QStringLiteral("LocationName"));
    const int url = urls.fieldIndex(QStringLiteral("URL"));
    const int icon = urls.fieldIndex(QStringLiteral("URLIconLoct"));

    qsizetype read = 0;
    const auto ours = [&] { return secondsOf([&] { sortByDate.trigger(); }); };
    const auto floor = [&] {
        const double seconds = secondsOf([&] {
            urls.setSortKey(QStringLiteral("DateCreated"));
            urls.forEachRecord([&](const Table::RecordView& record) {
                read +=
                    record.text(name).size() + record.text(url).size() + record.text(icon).size();
            });
        });
        urls.setSortKey(home); // where the view leaves the table
        return seconds;
    };
    // Once each before timing: the first sort by date builds the order that
    // both sides then find cached.
    ours();
    floor();

    bench::Pair pair;
    int round = 0;
    for (auto _ : state) {
        tab.browser->returnToFolders(); // the view a user chooses the entry from
        const auto [oursTime, floorTime] = timeBoth(round, ours, floor);
        check(tab.browser->INDEX == QLatin1String("D"), "sort by date: the view mode is not D");
        check(list.count() == urls.recordCount(), "sort by date: a bookmark has no tile");
        pair.add(state, oursTime, floorTime);
    }
    check(read > 0, "sort by date: the floor read nothing");
    // The tiles stand in the order of the walk.
    urls.setSortKey(QStringLiteral("DateCreated"));
    int index = 0;
    bool inOrder = true;
    urls.forEachRecord([&](const Table::RecordView& record) {
        const Tile& tile = list.tile(index++);
        inOrder = inOrder && tile.caption == record.text(name) && tile.detail == record.text(url);
    });
    urls.setSortKey(home);
    check(inOrder && index == list.count(), "sort by date: tiles out of date order");
    program.checkQuiet("sort by date");
    pair.report(state);
}

void recordClickFigure(benchmark::State& state) {
    Program& big = bigProgram();
    Program& small = smallProgram();
    for (Program* program : {&big, &small}) {
        program->sortEntry(kSortByDate).trigger();
        check(program->bookmarks().tileList()->count() == program->urls().recordCount(),
              "record click: the date view lacks tiles");
    }
    // A batch of clicks per side and iteration: one click is too short to time.
    constexpr int kClicks = 100;
    // The tiles clicked: 47 places spread over the middle half of each list,
    // in an order that never clicks the same tile twice running (the controls
    // would have nothing to refill), each on the page shown, as the mouse
    // finds it.
    const auto clicks = [](Program& program, int& next) {
        TileList& list = *program.bookmarks().tileList();
        const int quarter = list.count() / 4;
        double seconds = 0;
        for (int i = 0; i < kClicks; ++i) {
            const int index = quarter + (next++ * 17 % 47) * 2 * quarter / 47;
            list.showPage(index / list.tilesPerPage());
            seconds += secondsOf([&] {
                list.setSelectedIndex(index);
                emit list.itemClick(index);
            });
        }
        return seconds;
    };
    int bigNext = 0;
    int smallNext = 0;
    // The first clicks fill the controls' caches.
    clicks(big, bigNext);
    clicks(small, smallNext);

    bench::Pair pair;
    int round = 0;
    for (auto _ : state) {
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return clicks(big, bigNext); }, [&] { return clicks(small, smallNext); });
        for (Program* program : {&big, &small}) {
            const Tile* tile = program->bookmarks().tileList()->selectedTile();
            check(tile != nullptr && program->urls().text(QStringLiteral("URL")) == tile->detail &&
                      program->bookmarks().Edit5->text() == tile->detail,
                  "record click: the clicked bookmark is not the current one");
            check(program->main().state().WKRECID ==
                      program->urls().field(QStringLiteral("ID")).toLongLong(),
                  "record click: the page analysis does not follow the click");
        }
        pair.add(state, oursTime, floorTime);
    }
    big.checkQuiet("record click");
    small.checkQuiet("record click");
    pair.report(state);
}

// A list as the BookMarks tab holds it, its tiles showing the program's pictures in turn.
void fillTiles(TileList& list, int count) {
    const QString folder = bench::folders().source + QStringLiteral("/Bmps/");
    QStringList pictures;
    for (const QString& file : QDir(folder).entryList({QStringLiteral("*.png")}, QDir::Files))
        pictures.append(folder + file);
    check(!pictures.isEmpty(), "no pictures in " + folder.toStdString());
    list.beginUpdate();
    list.clear();
    for (int i = 0; i < count; ++i)
        AddTile(list, TileListKind::Records, true,
                QStringLiteral("Alpine Recipes Guide %1 - Summit").arg(i),
                QStringLiteral("https://www.alpine%1.com/recipes/guide/2019/bread-tips").arg(i),
                pictures.at(i % pictures.size()), folder + QStringLiteral("web.png"));
    list.endUpdate();
    list.resize(420, 540);
}

void pageFlipFigure(benchmark::State& state) {
    TileList big(QStringLiteral("TileList2"), 3, 4);
    TileList small(QStringLiteral("TileList2"), 3, 4);
    fillTiles(big, 100'000);
    fillTiles(small, kSmallBookmarks);
    QImage bigImage(big.size(), QImage::Format_ARGB32_Premultiplied);
    QImage smallImage(small.size(), QImage::Format_ARGB32_Premultiplied);

    constexpr int kFlips = 10;
    // Full pages only, spread over the list; the small list has few.
    const auto flips = [](TileList& list, QImage& image, int& next) {
        const int pages = list.count() / list.tilesPerPage();
        return secondsOf([&] {
            for (int i = 0; i < kFlips; ++i) {
                list.showPage(static_cast<int>((next++ * 7919LL) % pages));
                list.render(&image);
            }
        });
    };
    int bigNext = 0;
    int smallNext = 0;
    // The first pages decode the pictures, which every later page finds cached.
    flips(big, bigImage, bigNext);
    flips(small, smallImage, smallNext);

    bench::Pair pair;
    int round = 0;
    for (auto _ : state) {
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return flips(big, bigImage, bigNext); },
            [&] { return flips(small, smallImage, smallNext); });
        // The page shown was painted: the first tile's fill is in the picture.
        for (const auto& [list, image] : {std::pair{&big, &bigImage}, {&small, &smallImage}}) {
            const QRect first = list->tileRect(list->page() * list->tilesPerPage());
            check(!first.isEmpty(), "page flip: the page shows no tile");
            const QRgb fill = image->pixel(first.left() + 3, first.center().y());
            check(qRed(fill) > qBlue(fill) + 40, "page flip: the tiles were not painted");
        }
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

const std::vector<bench::Figure> kFigures = {
    {"tiles.sort_by_date_100k", "2.0", 7, sortByDateFigure},
    {"tiles.record_click_100k", "1.5", 15, recordClickFigure},
    {"tiles.page_flip", "1.2", 15, pageFlipFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::offscreenFigureMain(argc, argv, kFigures, QStringLiteral("Urls.cds"), [] {
        smallProgram_.reset();
        bigProgram_.reset();
    });
}
