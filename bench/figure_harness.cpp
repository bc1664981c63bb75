/*
 * Runs a program's figures under the benchmark library and turns each into one ratio line.
 * figureMain reads the arguments, fills the shared folders, makes a scratch folder and calls
 * runFigures, through `around` when one is given. runFigures registers every figure with manual
 * timing, keeps only those whose names begin with the escaped prefix, and runs them with a
 * Collector in place of the library's own printing. Each figure's Pair stores the medians of its
 * two sides as the counters "ours" and "floor", which the Collector files by figure name.
 * runFigures then writes the times and verdict to stderr and the ratio line to stdout, or counts
 * the figure as failed when it threw or left no floor time.
 */
#include "figure_harness.h"

#include "store/local_time_zone.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string_view>

#ifndef LINKVALE_BENCH_DATA
// Default user folder, which the build may replace by defining the macro; figureMain turns the
// relative path into an absolute one against the current folder.
#define LINKVALE_BENCH_DATA "bench/data/user"
#endif
#ifndef LINKVALE_SOURCE_DATA
#define LINKVALE_SOURCE_DATA "data"
#endif

namespace linkvale::bench {

namespace {

// Shared by every figure through folders(); filled once in figureMain before any figure runs.
Folders folders_;

// Zeros stay in ours and floor when a run brought no counters, and runFigures counts a zero floor
// as a failure.
struct Outcome {
    bool failed = false;
    std::string error;
    double ours = 0;
    double floor = 0;
};

// Collects the runs instead of printing them: stdout is for figures only.
class Collector : public benchmark::BenchmarkReporter {
public:
    // Returning true lets the run go on; nothing is printed.
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // Keyed by the function name, which is the name the figure was registered under, so
            // runFigures can find it again; operator[] creates the entry on first sight.
            Outcome& outcome = outcomes[run.run_name.function_name];
            outcome.failed = run.error_occurred;
            outcome.error = run.error_message;
            const auto ours = run.counters.find("ours");
            const auto floor = run.counters.find("floor");
            // The counters exist only when Pair::report had at least one iteration to take medians
            // of.
            if (ours != run.counters.end() && floor != run.counters.end()) {
                outcome.ours = ours->second.value;
                outcome.floor = floor->second.value;
            }
        }
    }
    std::map<std::string, Outcome> outcomes;
};

// Backslashes every regex special character so the prefix matches literally, e.g. "analysis.fetch"
// becomes "analysis\.fetch" and the dot no longer matches any character.
std::string regexEscaped(const std::string& text) {
    std::string escaped;
    for (const char c : text) {
        if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos)
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

// Seconds are shown as milliseconds, e.g. 0.0123 gives "12.300 ms"; bytes as decimal megabytes,
// e.g. 2500000 gives "2.5 MB".
std::string shown(double value, Unit unit) {
    char text[64];
    if (unit == Unit::seconds)
        std::snprintf(text, sizeof text, "%.3f ms", value * 1e3);
    else
        std::snprintf(text, sizeof text, "%.1f MB", value / 1e6);
    return text;
}

// Returns 2 so figureMain can pass it straight out as the exit status.
int usage(const char* program) {
    std::fprintf(stderr, "usage: %s [--data <user folder>] [figure name prefix]\n", program);
    return 2;
}

} // namespace

// Takes the vector by value and sorts the copy; the caller must pass at least one value. Example:
// {3, 1, 2} gives 2, and {4, 1, 3, 2} gives (2 + 3) / 2 = 2.5.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void check(bool condition, const std::string& what) {
    if (!condition)
        throw std::runtime_error(what);
}

// Manual time is the sum of both sides, so the library's own per-iteration time covers the whole
// round; the printed ratio uses the medians instead.
void Pair::add(benchmark::State& state, double ours, double floor) {
    ours_.push_back(ours);
    floor_.push_back(floor);
    state.SetIterationTime(ours + floor);
}

// With no iterations the counters are left unset, and runFigures then reports the figure as
// failed.
void Pair::report(benchmark::State& state) const {
    if (ours_.empty())
        return;
    state.counters["ours"] = median(ours_);
    state.counters["floor"] = median(floor_);
}

bool anyFigureMatches(const std::vector<Figure>& figures, const std::string& prefix) {
    return std::any_of(figures.begin(), figures.end(), [&](const Figure& figure) {
        // substr clamps to the name's length, so a prefix longer than the name does not match; an
        // empty prefix matches every figure.
        return std::string_view(figure.name).substr(0, prefix.size()) == prefix;
    });
}

int runFigures(const std::vector<Figure>& figures, const std::string& prefix, char* program) {
    for (const Figure& figure : figures) {
        const auto run = figure.run;
        benchmark::RegisterBenchmark(figure.name,
                                     [run](benchmark::State& state) {
                                         // A failed check or any other exception becomes
                                         // SkipWithError, which marks the run as errored and lets
                                         // the remaining figures still run.
                                         try {
                                             run(state);
                                         } catch (const std::exception& error) {
                                             state.SkipWithError(error.what());
                                         }
                                     })
            ->Iterations(figure.iterations)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond);
    }
    // The caret anchors the escaped prefix at the start of the name, making the filter a prefix
    // match; an empty prefix leaves "^", which matches all.
    std::string filter = "--benchmark_filter=^" + regexEscaped(prefix);
    // Only the program name and the filter reach the library, so the program's own arguments never
    // do; `filter` outlives Initialize.
    std::vector<char*> benchmarkArgs{program, filter.data()};
    int benchmarkArgc = static_cast<int>(benchmarkArgs.size());
    benchmark::Initialize(&benchmarkArgc, benchmarkArgs.data());
    Collector collector;
    // The Collector is the only reporter, so the library writes nothing to stdout.
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    int failures = 0;
    for (const Figure& figure : figures) {
        const auto found = collector.outcomes.find(figure.name);
        // Figures the filter left out have no outcome and print nothing.
        if (found == collector.outcomes.end())
            continue;
        const Outcome& outcome = found->second;
        if (outcome.failed || outcome.floor <= 0) {
            std::fprintf(stderr, "%s: FAILED: %s\n", figure.name, outcome.error.c_str());
            ++failures;
            continue;
        }
        // Example: ours 0.012 s and floor 0.008 s give 1.5, which meets a target of "1.5" since
        // the test is ratio <= target.
        const double ratio = outcome.ours / outcome.floor;
        std::fprintf(stderr, "%s: ours %s, floor %s (%s)\n", figure.name,
                     shown(outcome.ours, figure.unit).c_str(),
                     shown(outcome.floor, figure.unit).c_str(),
                     ratio <= std::stod(figure.target) ? "meets the target" : "MISSES the target");
        // Three decimals, or three significant digits for ratios far below 1.
        std::printf(ratio >= 0.01 ? "figure=%s ratio=%.3f target=%s\n"
                                  : "figure=%s ratio=%.3g target=%s\n",
                    figure.name, ratio, figure.target);
        std::fflush(stdout);
    }
    // Any failed figure makes the exit status 1; a run with no failures returns 0.
    return failures ? 1 : 0;
}

const Folders& folders() {
    return folders_;
}

int figureMain(int argc, char* argv[], const std::vector<Figure>& figures, const QString& userFile,
               const Around& around) {
    settleLocalTimeZone(); // as the programs do at start
    std::string prefix;
    QString data = QStringLiteral(LINKVALE_BENCH_DATA);
    // "--data" takes the next argument as the user folder; "--data" as the last argument, any
    // other argument starting with a dash, or a second prefix all end in usage and status 2.
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--data" && i + 1 < argc)
            data = QString::fromLocal8Bit(argv[++i]);
        else if (argument.rfind("-", 0) == 0 || !prefix.empty())
            return usage(argv[0]);
        else
            prefix = argument;
    }
    // Another program's figures: nothing of ours to build or print.
    if (!anyFigureMatches(figures, prefix))
        return 0;
    // Absolute, since a figure may start the program in a folder of its own.
    folders_.data = QFileInfo(data).absoluteFilePath();
    folders_.source = QFileInfo(QStringLiteral(LINKVALE_SOURCE_DATA)).absoluteFilePath();
    // Checked only when the program names a file its figures read, before any scratch folder is
    // made.
    if (!userFile.isEmpty()) {
        const QString file = QDir(folders_.data).filePath(userFile);
        if (!QFileInfo(file).isFile()) {
            std::fprintf(stderr, "no %s: generate the user folder first (bench/run does)\n",
                         qPrintable(file));
            return 2;
        }
    }
    // Lives until figureMain returns, so the scratch folder exists through every figure and is
    // removed afterwards.
    QTemporaryDir work;
    if (!work.isValid()) {
        std::fprintf(stderr, "cannot create a scratch folder\n");
        return 1;
    }
    folders_.work = work.path();
    const auto run = [&] { return runFigures(figures, prefix, argv[0]); };
    // With an `around`, the figures run inside it (an application object, for example), and its
    // result is returned.
    return around ? around(run) : run();
}

} // namespace linkvale::bench
