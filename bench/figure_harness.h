// What a benchmark program needs to time its figures and print them: each
// figure times our code ("ours") and a floor doing the least the same job
// needs, alternately and in the same run, and prints the ratio of their
// medians, so the figure means the same on any machine.
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#pragma once

#include <benchmark/benchmark.h>

#include <QString>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace linkvale::bench {

// Throws std::runtime_error with `what` when the condition fails; a figure
// whose result is wrong fails rather than prints a ratio.
void check(bool condition, const std::string& what);

template <typename Job> double secondsOf(Job&& job) {
    const auto start = std::chrono::steady_clock::now();
    job();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Times both sides of a figure, alternating which runs first so neither
// always finds the warmer caches. Returns {ours, floor} in seconds.
template <typename Ours, typename Floor>
std::pair<double, double> timeBoth(int& round, Ours&& ours, Floor&& floor) {
    if (round++ % 2) {
        const double floorTime = floor();
        return {ours(), floorTime};
    }
    const double oursTime = ours();
    return {oursTime, floor()};
}

double median(std::vector<double> values);

// Per-iteration times of both sides; the figure uses their medians, which a
// single disturbed iteration does not move.
class Pair {
public:
    void add(benchmark::State& state, double ours, double floor);
    void report(benchmark::State& state) const;

private:
    std::vector<double> ours_;
    std::vector<double> floor_;
};

// Runs both sides once to warm them, then times them alternately at every
// iteration; `checkRound` fails the figure when a round's result is wrong.
template <typename Ours, typename Floor, typename CheckRound>
void timeFigure(benchmark::State& state, Ours&& ours, Floor&& floor, CheckRound&& checkRound) {
    ours();
    floor();
    Pair pair;
    int round = 0;
    for (auto _ : state) {
        const auto [oursTime, floorTime] = timeBoth(round, ours, floor);
        checkRound();
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);
}

// What the two sides of a figure count, for the times shown on stderr.
enum class Unit { seconds, bytes };

struct Figure {
    const char* name;
    const char* target;
    int iterations;
    void (*run)(benchmark::State&);
    Unit unit = Unit::seconds;
};

// True when some figure's name begins with the prefix.
bool anyFigureMatches(const std::vector<Figure>& figures, const std::string& prefix);

// Runs the figures whose names begin with the prefix and prints their lines.
// Returns the program's exit status: non-zero when a figure failed.
int runFigures(const std::vector<Figure>& figures, const std::string& prefix, char* program);

// Where the figures read and write, absolute; set before any figure runs.
struct Folders {
    QString data;   // the generated user folder
    QString source; // the program's own pictures and styles
    QString work;   // scratch, removed on exit
};
const Folders& folders();

// Runs the figures through `run`, for figures that need something alive
// around them (an application object); returns what `run` returned.
using Around = std::function<int(const std::function<int()>& run)>;

// The main of a benchmark program:
//
//   <program> [--data <user folder>] [figure name prefix]
//
// `userFile` is a file the generated user folder must hold, empty when no
// figure reads the folder. Prints nothing and returns 0 when no figure of
// this program matches the prefix.
int figureMain(int argc, char* argv[], const std::vector<Figure>& figures,
               const QString& userFile = {}, const Around& around = {});

} // namespace linkvale::bench
