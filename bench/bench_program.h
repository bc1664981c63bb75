// The real program for the figures that time it: built as it starts in a
// program folder of its own, signed on, with no window on the screen.

#pragma once

#include "figure_harness.h"

#include "recording_page_opener.h"
#include "scripted_prompter.h"
#include "state/globals.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace linkvale {

class ProgramWindows;
class TLinkvale1;
struct TableDefinition;

namespace bench {

// Copies the files of a folder, or only those named, into another, made if
// missing.
void copyFiles(const QString& from, const QString& to, const QStringList& only = {});

// A table of `count` records taken at even steps through the table at
// `from`, so the few still span its folders, groups and dates.
void writeFewRecords(const TableDefinition& definition, const QString& from, const QString& to,
                     int count);

// A program folder `name` in the scratch folder, with the program's pictures
// and styles and a copy of the folder `user` as the user Samples.
QString programFolder(const QString& name, const QString& user);

// The program started in `root` and signed on as Samples. Every message box
// is kept: the prompter answers Yes to questions beyond `answers`. Removes
// its folder when it goes.
class SignedOnProgram {
public:
    explicit SignedOnProgram(const QString& root, std::deque<bool> answers = {});
    ~SignedOnProgram();
    SignedOnProgram(const SignedOnProgram&) = delete;
    SignedOnProgram& operator=(const SignedOnProgram&) = delete;

    TLinkvale1& main();
    const testing::ScriptedPrompter& prompter() const { return prompter_; }

    // Fails the figure when the program has shown any message box.
    void checkQuiet(const std::string& when) const;
    // Every message box shown so far, for a figure's error.
    std::string said() const;

private:
    QString root_;
    Globals globals_;
    testing::ScriptedPrompter prompter_;
    testing::RecordingPageOpener pages_; // no browser is started
    std::unique_ptr<ProgramWindows> windows_;
};

// figureMain with an application object on the offscreen platform;
// `release` drops what the figures kept before the application object goes.
int offscreenFigureMain(int argc, char* argv[], const std::vector<Figure>& figures,
                        const QString& userFile, const std::function<void()>& release = {});

} // namespace bench
} // namespace linkvale
