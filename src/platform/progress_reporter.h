#pragma once

#include <QString>

namespace linkvale {

// Shows that a long piece of work is running: the hourglass, a text and a
// progress bar, kept live while the work runs on the window's own thread.
class ProgressReporter {
public:
    virtual ~ProgressReporter() = default;
    // `total` steps are to come; 0 when their number is not known.
    virtual void begin(const QString& text, int total) = 0;
    // The number of steps has become known since `begin`.
    virtual void setTotal(int total) { (void)total; }
    // `done` steps are done; the window is repainted now and then, but user
    // input waits until the work has ended.
    virtual void step(int done, const QString& text = QString()) = 0;
    // Restores the cursor and leaves `text` in the status line.
    virtual void end(const QString& text) = 0;
    // Lets the window repaint now and then during work that shows no
    // progress of its own.
    virtual void keepWindowLive() {}
};

} // namespace linkvale
