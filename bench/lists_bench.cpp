// Lists benchmarks: the Lists tab of a signed-on program, on the offscreen
// platform, with the generated user's 2,000 lists of 25 pages each.
//
//   linkvale_lists_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "bench_program.h"

#include "app/main_window.h"
#include "lists/list_schedule.h"
#include "lists/list_tiles.h"
#include "lists/lists_room.h"
#include "lists/lists_tab.h"
#include "store/filter_expression.h"
#include "store/table.h"
#include "store/table_definitions.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QSet>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;

constexpr int kSmallLists = 10;

// The generated user, or one keeping only ten of its lists with their pages.
QString programFolder(const QString& name, bool fewLists) {
    const QString root = bench::programFolder(name, bench::folders().data);
    if (!fewLists)
        return root;
    const QString data = bench::folders().data;
    const QString lists = root + QStringLiteral("/Samples/Lists.cds");
    const QString pages = root + QStringLiteral("/Samples/ListDetl.cds");
    check(QFile::remove(lists) && QFile::remove(pages), "cannot replace the list tables");
    bench::writeFewRecords(TableDefinitions::lists(),
                           QDir(data).filePath(QStringLiteral("Lists.cds")), lists, kSmallLists);

    Table kept(TableDefinitions::lists());
    kept.setFileName(lists);
    kept.open();
    QSet<QString> names;
    kept.forEachRecord([&](const Table::RecordView& list) { names.insert(list.text(1)); });
    Table all(TableDefinitions::listMembers());
    all.setFileName(QDir(data).filePath(QStringLiteral("ListDetl.cds")));
    all.open();
    Table few(TableDefinitions::listMembers());
    few.setFileName(pages);
    few.createEmpty();
    {
        const BulkChange bulk(few);
        const int listName = all.fieldIndex(QStringLiteral("ListName"));
        all.forEachRecord([&](const Table::RecordView& page) {
            if (!names.contains(page.text(listName)))
                return;
            few.append();
            for (int field = 1; field < all.fieldCount(); ++field)
                few.setField(field, page.field(field));
            few.post();
        });
    }
    few.close();
    return root;
}

class Program : public bench::SignedOnProgram {
public:
    using SignedOnProgram::SignedOnProgram;

    ListsTab& lists() { return *main().TabItem4; }
    ListsRoom& room() { return main().listsRoom(); }
    Table& listTable() { return main().tables().ClientDataSet4; }
    Table& pageTable() { return main().tables().ClientDataSet5; }
};

std::unique_ptr<Program> bigProgram_;
std::unique_ptr<Program> smallProgram_;

Program& bigProgram() {
    if (!bigProgram_) {
        bigProgram_ = std::make_unique<Program>(programFolder(QStringLiteral("big"), false));
        check(bigProgram_->listTable().recordCount() >= 2'000 &&
                  bigProgram_->pageTable().countWhere(QString()) >= 50'000,
              "the program did not open the generated lists");
    }
    return *bigProgram_;
}

Program& smallProgram() {
    if (!smallProgram_) {
        smallProgram_ = std::make_unique<Program>(programFolder(QStringLiteral("small"), true));
        check(smallProgram_->listTable().recordCount() == kSmallLists,
              "the program did not open the ten lists");
    }
    return *smallProgram_;
}

// --- the figures ------------------------------------------------------------

// Between two clicks a person looks and moves the mouse, and the machine
// does other work: each click finds the caches cold, on both sides alike,
// whatever the untimed step before it touched.
void evictCaches() {
    static std::vector<std::uint64_t> other(std::size_t{8} << 20); // 64 MB
    static std::uint64_t sum = 0;
    for (std::size_t i = 0; i < other.size(); i += 8)
        sum += ++other[i];
    check(sum > 0, "the other work did nothing");
}

void scheduleFigure(benchmark::State& state) {
    Program& program = bigProgram();
    ListSchedule& schedule = program.room().schedule();
    ListRunner& runner = program.room().runner();
    Table& lists = program.listTable();
    const int name = lists.fieldIndex(QStringLiteral("ListName"));
    const int start = lists.fieldIndex(QStringLiteral("StartTime"));
    // A quarter hour some of the generated lists start at; about one in ten
    // of them runs by itself.
    const QDateTime eightAm(QDate(2026, 12, 14), QTime(7, 58));

    qsizetype read = 0;
    const auto ours = [&] {
        const double seconds = secondsOf([&] {
            schedule.LoadListSchedule();
            schedule.ScheduleCheck(eightAm);
        });
        if (runner.LISTRUNG_FLG)
            runner.TLRunBtnClick(); // stopped, so the next check starts afresh
        schedule.keepStartsIn(QString());
        return seconds;
    };
    const auto floor = [&] {
        return secondsOf([&] {
            lists.forEachRecord([&](const Table::RecordView& list) {
                read += list.text(name).size() + list.text(start).size();
            });
        });
    };
    bench::timeFigure(state, ours, floor, [&] {
        check(schedule.entries().size() == static_cast<std::size_t>(lists.recordCount()),
              "schedule: an entry per list");
        int spent = 0;
        for (const ListSchedule::Entry& entry : schedule.entries())
            spent += entry.name.isEmpty() ? 1 : 0;
        check(spent > 5, "schedule: the lists due at 8:00 AM were not spent");
    });
    check(read > 0, "schedule: the floor read nothing");
    program.checkQuiet("schedule");
}

void memberTilesFigure(benchmark::State& state) {
    Program& big = bigProgram();
    Program& small = smallProgram();
    // Both sides click the same ten lists, so their fields and pages are the
    // same and only the size of the tables differs.
    const QStringList names = small.main().state().CMBLIST;
    check(names.size() == kSmallLists, "member tiles: the ten lists are not listed");
    // A batch of clicks per side and iteration: one click is too short to time.
    constexpr int kClicks = 20;
    // Each click opens a list tile of the top view; the view is shown again
    // between clicks, untimed.
    const auto clicks = [&names](Program& program, int& next) {
        TileList& tiles = *program.lists().tileList();
        ListTiles& view = *program.lists().tiles;
        double seconds = 0;
        for (int i = 0; i < kClicks; ++i) {
            view.returnToTop();
            const QString& name = names.at(next++ % names.size());
            int index = 0;
            while (index < tiles.count() && tiles.tile(index).caption != name)
                ++index;
            check(index < tiles.count(), "member tiles: no tile for " + name.toStdString());
            tiles.showPage(index / tiles.tilesPerPage());
            evictCaches();
            seconds += secondsOf([&] {
                tiles.setSelectedIndex(index);
                emit tiles.itemClick(index);
            });
            check(view.CURPARENT_FLDR4 == name && program.lists().Edit29->text() == name,
                  "member tiles: the list clicked is not the one shown");
            check(tiles.count() > 1 && tiles.tile(1).badge == QLatin1String("URL") &&
                      tiles.count() - 1 == program.lists().memberAddresses().size(),
                  "member tiles: the list's pages are not its tiles");
        }
        return seconds;
    };
    int bigNext = 0;
    int smallNext = 0;
    bench::timeFigure(
        state, [&] { return clicks(big, bigNext); }, [&] { return clicks(small, smallNext); },
        [] {});
    big.checkQuiet("member tiles");
    small.checkQuiet("member tiles");
}

const std::vector<bench::Figure> kFigures = {
    {"lists.schedule_2k", "2.0", 15, scheduleFigure},
    {"lists.member_tiles_25", "1.5", 31, memberTilesFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::offscreenFigureMain(argc, argv, kFigures, QStringLiteral("Lists.cds"), [] {
        smallProgram_.reset();
        bigProgram_.reset();
    });
}
