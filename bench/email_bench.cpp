// Saved e-mail benchmarks: the Saved EMail tab of a signed-on program, on the
// offscreen platform, with the generated user's 20,000 e-mails.
//
//   linkvale_email_bench [--data <user folder>] [figure name prefix]
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "bench_program.h"

#include "app/main_window.h"
#include "email/email_range.h"
#include "email/email_tab.h"
#include "email/email_tiles.h"
#include "store/table.h"
#include "tiles/field_binding.h"

#include <QDate>

#include <algorithm>
#include <memory>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;

class Program : public bench::SignedOnProgram {
public:
    using SignedOnProgram::SignedOnProgram;

    EmailTab& tab() { return *main().TabItem5; }
    EmailTiles& view() { return *tab().tiles; }
    TileList& tiles() { return *tab().tileList(); }
    Table& emails() { return main().tables().ClientDataSet6; }
};

std::unique_ptr<Program> program_;

Program& program() {
    if (!program_) {
        program_ = std::make_unique<Program>(
            bench::programFolder(QStringLiteral("email"), bench::folders().data));
        check(program_->emails().recordCount() >= 20'000,
              "the program did not open the generated e-mails");
    }
    return *program_;
}

// "Sort by EMail Date": every e-mail as a tile, in date order, its date as
// the tile's text; against one walk reading what those tiles show.
void dateViewFigure(benchmark::State& state) {
    Program& p = program();
    Table& emails = p.emails();
    const int fields[] = {emails.fieldIndex(QStringLiteral("ID")),
                          emails.fieldIndex(QStringLiteral("FrmAddr")),
                          emails.fieldIndex(QStringLiteral("MsgDate")),
                          emails.fieldIndex(QStringLiteral("SentReceived")),
                          emails.fieldIndex(QStringLiteral("Attchments")),
                          emails.fieldIndex(QStringLiteral("IconPath"))};
    QDate earliest = QDate(9999, 1, 1);
    emails.forEachRecord([&](const Table::RecordView& email) {
        earliest = std::min(earliest, email.field(fields[2]).toDate());
    });
    qsizetype read = 0;
    const auto ours = [&] {
        // The folders first, untimed, so that every click builds the view anew.
        p.view().chooseSortEntry(QStringLiteral("pmnuEMFolders"));
        return secondsOf([&] { p.view().chooseSortEntry(QStringLiteral("pmnuEMDate")); });
    };
    const auto floor = [&] {
        return secondsOf([&] {
            emails.forEachRecord([&](const Table::RecordView& email) {
                for (const int field : fields)
                    read += email.text(field).size();
            });
        });
    };
    bench::timeFigure(state, ours, floor, [&] {
        check(p.tiles().count() == emails.recordCount() &&
                  p.tiles().tile(0).detail == displayText(earliest),
              "date view: not one tile per e-mail, from the earliest date");
    });
    check(read > 0, "date view: the floor read nothing");
    p.checkQuiet("date view");
}

// The e-mails of one month, as the range window's OK shows them; against
// the store counting the same filter.
void rangeFigure(benchmark::State& state) {
    Program& p = program();
    Table& emails = p.emails();
    // The window's defaults, both kinds and the addresses from "a" to "z",
    // over March 2019.
    EmailRange range;
    range.from = QDate(2019, 3, 1);
    range.to = QDate(2019, 3, 31);
    range.beginAddress = QStringLiteral("a");
    range.endAddress = QStringLiteral("z");
    const QString filter = emailRangeFilter(range);
    const int inRange = emails.countWhere(filter);
    check(inRange > 20, "range: the month holds too few e-mails");
    int counted = 0;
    const auto ours = [&] { return secondsOf([&] { p.view().showRange(filter); }); };
    const auto floor = [&] { return secondsOf([&] { counted = emails.countWhere(filter); }); };
    bench::timeFigure(state, ours, floor, [&] {
        check(p.tiles().count() == inRange && counted == inRange && emails.filter().isEmpty(),
              "range: not one tile per e-mail of the month");
    });
    p.checkQuiet("range");
}

const std::vector<bench::Figure> kFigures = {
    {"email.date_view_20k", "2.0", 15, dateViewFigure},
    {"email.range_20k", "1.5", 31, rangeFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::offscreenFigureMain(argc, argv, kFigures, QStringLiteral("EMail.cds"),
                                      [] { program_.reset(); });
}
