/*
 * Gives the Prompter and ProgressReporter interfaces a console form for the CLI, together with
 * output helpers and a password reader. All text goes out in the local 8-bit encoding.
 * ConsolePrompter counts warnings and errors in problems, which the caller tests afterwards.
 * ConsoleProgress keeps its final text in lastEnd.
 */
#include "cli/console.h"

#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>
#include <termios.h>
#include <unistd.h>

namespace linkvale {

void printError(const QString& text) {
    std::fprintf(stderr, "linkvale-cli: %s\n", text.toLocal8Bit().constData());
}

void printLine(const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stdout);
    std::fputc('\n', stdout);
}

void ConsolePrompter::warning(const QString& text) {
    ++problems;
    printError(text);
}

bool ConsolePrompter::question(const QString& text) {
    (void)text;
    return false;
}

bool ConsolePrompter::questionDefaultNo(const QString& text) {
    return question(text);
}

void ConsolePrompter::error(const QString& text) {
    ++problems;
    printError(text);
}

QString ConsolePrompter::openFileName(const QString& title, const QString& filter, int group) {
    (void)title;
    (void)filter;
    (void)group;
    return {};
}

QString ConsolePrompter::chooseFolder(const QString& title, const QString& start) {
    (void)title;
    (void)start;
    return {};
}

ConsoleProgress::ConsoleProgress() : shown_(isatty(STDERR_FILENO) != 0) {}

void ConsoleProgress::begin(const QString& text, int total) {
    text_ = text;
    total_ = total;
    // lastShown_ is reset to -1 so that step(0) draws the first line of a new run.
    lastShown_ = -1;
    step(0);
}

void ConsoleProgress::step(int done, const QString& text) {
    (void)text;
    // A few hundred rewrites at most, however long the work.
    const int shown = total_ > 0 ? done * 100 / total_ : 0;
    if (!shown_ || shown == lastShown_)
        return;
    lastShown_ = shown;
    const QString line = total_ > 0 ? QStringLiteral("%1 %2%").arg(text_).arg(shown) : text_;
    // "\r" returns to the start of the line and "\033[K" erases the rest of it, so a shorter line
    // leaves no trace of the previous one.
    std::fprintf(stderr, "\r%s\033[K", line.toLocal8Bit().constData());
    std::fflush(stderr);
}

void ConsoleProgress::end(const QString& text) {
    if (shown_) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
    }
    lastEnd = text;
}

QString readPassword(const QString& prompt) {
    std::string line;
    if (isatty(STDIN_FILENO) == 0) {
        std::getline(std::cin, line);
        return QString::fromLocal8Bit(line);
    }
    std::fprintf(stderr, "%s", prompt.toLocal8Bit().constData());
    std::fflush(stderr);
    termios before{};
    tcgetattr(STDIN_FILENO, &before);
    termios silent = before;
    silent.c_lflag &= ~static_cast<tcflag_t>(ECHO);
    tcsetattr(STDIN_FILENO, TCSANOW, &silent);
    std::getline(std::cin, line);
    // Echo is restored as soon as the line is read. The newline is written because the Enter key
    // was not echoed.
    tcsetattr(STDIN_FILENO, TCSANOW, &before);
    std::fputc('\n', stderr);
    return QString::fromLocal8Bit(line);
}

} // namespace linkvale
