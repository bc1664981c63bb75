#pragma once

#include "platform/progress_reporter.h"
#include "platform/prompter.h"

#include <QString>

namespace linkvale {

// Writes a line to standard error, after the program's name.
void printError(const QString& text);
// Writes a line to standard output.
void printLine(const QString& text);

// The message boxes of the shared routines, on a console: warnings and
// errors go to standard error and are counted; a question is answered No,
// which keeps everything as it is; there are no file dialogs.
class ConsolePrompter : public Prompter {
public:
    void warning(const QString& text) override;
    bool question(const QString& text) override;
    bool questionDefaultNo(const QString& text) override;
    void error(const QString& text) override;
    QString openFileName(const QString& title, const QString& filter, int group) override;
    QString chooseFolder(const QString& title, const QString& start) override;

    int problems = 0;
};

// Progress on a terminal: one line rewritten in place on standard error,
// nothing when standard error is not a terminal. The text the work ends
// with is kept for the caller.
class ConsoleProgress : public ProgressReporter {
public:
    ConsoleProgress();
    void begin(const QString& text, int total) override;
    void setTotal(int total) override { total_ = total; }
    void step(int done, const QString& text = QString()) override;
    void end(const QString& text) override;

    QString lastEnd;

private:
    bool shown_;
    QString text_;
    int total_ = 0;
    int lastShown_ = -1;
};

// Reads a password from the terminal without showing it; from standard
// input, a line, when that is no terminal.
QString readPassword(const QString& prompt);

} // namespace linkvale
