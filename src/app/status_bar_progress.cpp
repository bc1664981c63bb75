/*
 * Drives the status bar while long work runs. begin shows the message, resets the bar, sets the
 * wait cursor and repaints. step and keepWindowLive run queued events other than user input at
 * most once every 100 ms. The bar is hidden only when the outermost piece of work ends. Nested
 * begin/end pairs are counted in depth_, so the override cursor is set and restored once.
 */
#include "app/status_bar_progress.h"

#include <QApplication>
#include <QLabel>
#include <QProgressBar>

namespace linkvale {

namespace {

constexpr int kRepaintMilliseconds = 100;

} // namespace

StatusBarProgress::StatusBarProgress(QLabel& message, QProgressBar& bar)
    : message_(message), bar_(bar) {}

void StatusBarProgress::begin(const QString& text, int total) {
    // Work started inside other work shares its cursor and bar.
    if (depth_++ == 0)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    bar_.setRange(0, total);
    bar_.setValue(0);
    bar_.setVisible(true);
    showText(text);
    repaintNow();
}

void StatusBarProgress::setTotal(int total) {
    bar_.setRange(0, total);
}

void StatusBarProgress::step(int done, const QString& text) {
    // Between repaints even the bar value is skipped, so the bar shows the value given at the last
    // repaint.
    if (!repaintDue())
        return;
    bar_.setValue(done);
    if (!text.isEmpty())
        showText(text);
    repaintNow();
}

void StatusBarProgress::keepWindowLive() {
    if (repaintDue())
        repaintNow();
}

void StatusBarProgress::end(const QString& text) {
    showText(text);
    // An end without a matching begin still shows its text but leaves the cursor and the bar
    // alone.
    if (depth_ == 0)
        return;
    if (--depth_ == 0) {
        bar_.setVisible(false);
        QApplication::restoreOverrideCursor();
    }
}

void StatusBarProgress::showText(const QString& text) {
    message_.setText(text);
    message_.setVisible(true);
}

bool StatusBarProgress::repaintDue() const {
    return !sinceRepaint_.isValid() || sinceRepaint_.elapsed() >= kRepaintMilliseconds;
}

void StatusBarProgress::repaintNow() {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    sinceRepaint_.start();
}

} // namespace linkvale
