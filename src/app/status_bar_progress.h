#pragma once

#include "platform/progress_reporter.h"

#include <QElapsedTimer>

class QLabel;
class QProgressBar;
class QWidget;

namespace linkvale {

// Long work shown in the main window's status bar: the hourglass, the
// message line and a progress bar beside it. The window is repainted a few
// times a second while the work runs; clicks and keys wait for its end.
class StatusBarProgress : public ProgressReporter {
public:
    StatusBarProgress(QLabel& message, QProgressBar& bar);

    void begin(const QString& text, int total) override;
    void setTotal(int total) override;
    void step(int done, const QString& text = QString()) override;
    void end(const QString& text) override;
    void keepWindowLive() override;

private:
    void showText(const QString& text);
    bool repaintDue() const;
    void repaintNow();

    QLabel& message_;
    QProgressBar& bar_;
    QElapsedTimer sinceRepaint_;
    int depth_ = 0;
};

} // namespace linkvale
