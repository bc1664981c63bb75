/*
 * Opens a list's pages one per tick of the run timer and queues the lists the schedule starts,
 * running each after the one before has ended. TLRunBtnClick starts a run from a copy of the
 * current pages and display time, or stops the run; Timer2Timer opens the next page, ends the run
 * and pulls the next waiting list; startScheduled and giveUp fill or empty the queue. Timer2 ticks
 * once a second between runs and once per display time during one, while progressTimer_ refreshes
 * the countdown. Every question and message goes through the Hooks, and ticks can arrive while a
 * question is open.
 */
#include "lists/list_runner.h"

#include "lists/list_rules.h"

#include <QSet>

#include <utility>

namespace linkvale {

namespace {

// The run timer's period between runs; each idle tick gives a waiting list the chance to start.
constexpr int kIdleInterval = 1000;

QString minutesAndSeconds(int milliseconds) {
    // Rounds up to whole seconds and shows any negative value as 0:00; 61001 ms gives 62 seconds,
    // shown as "1:02".
    const int seconds = (std::max(milliseconds, 0) + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

ListRunner::ListRunner(TimerSource& timers, Hooks hooks)
    : hooks_(std::move(hooks)), Timer2(timers.makeTimer([this] { Timer2Timer(); })),
      progressTimer_(timers.makeTimer([this] { showProgress(); })) {
    // Started at once, so queued lists are tried even before the first run.
    Timer2->start(kIdleInterval);
}

void ListRunner::setPicture(const QString& picture) {
    if (hooks_.showPicture)
        hooks_.showPicture(picture);
}

// Says nothing on the status line; each caller writes its own text.
void ListRunner::endRun() {
    LISTRUNG_FLG = false;
    progressTimer_->stop();
    setPicture(QStringLiteral("VCRPlay.Bmp"));
}

void ListRunner::openRunPage() {
    const QString& url = runPages.at(CURLST_INDEX);
    // Moved on before the page opens, so CURLST_INDEX counts the pages already handed to openPage.
    ++CURLST_INDEX;
    // Set around the hook so that Timer2Timer drops any tick that comes while the page's question
    // is open.
    openingPage_ = true;
    const PageOutcome outcome =
        hooks_.openPage(url, scheduledRun_ ? Attendance::Unattended : Attendance::Attended);
    openingPage_ = false;
    if (outcome == PageOutcome::Opened)
        ++openedPages_;
    else
        skippedPages_.append(skippedPageText(url, outcome));
}

QString ListRunner::skippedText() const {
    if (skippedPages_.isEmpty())
        return QString();
    return QStringLiteral(" Skipped: %1.").arg(someNames(skippedPages_));
}

void ListRunner::TLRunBtnClick() {
    if (LISTRUNG_FLG) {
        endRun();
        QString text = QStringLiteral("List - %1 stopped after %2 of %3 Web Pages.")
                           .arg(runningList_)
                           .arg(CURLST_INDEX)
                           .arg(runPages.size()) +
                       skippedText();
        // Taken out while the question is open, so that no tick starts one.
        QStringList waiting = std::exchange(waiting_, {});
        // If the lists are kept, they go back in front of any the schedule added while the
        // question was open: A, B taken out, C added meanwhile, "no" gives A, B, C.
        if (!waiting.isEmpty()) {
            if (hooks_.ask(QStringLiteral("Drop the Lists waiting to run after List - %1 too (%2)?")
                               .arg(runningList_, someNames(waiting)))) {
                text += QStringLiteral(" Lists dropped: %1.").arg(someNames(waiting));
            } else {
                text += QStringLiteral(" Lists still waiting: %1.").arg(someNames(waiting));
                waiting_ = waiting + waiting_;
            }
        }
        hooks_.showStatus(text);
        return;
    }
    const QString name = hooks_.currentListName();
    const QStringList pages = hooks_.currentPages();
    if (pages.isEmpty()) {
        // Nothing to open: a run would only flash the stop picture.
        const QString text = QStringLiteral("List - %1 has no Web Pages to run.").arg(name);
        // A scheduled run reports on the status line, so no message box blocks the queue.
        if (SKIPLISTMSG_FLG)
            hooks_.showStatus(text);
        else
            hooks_.tell(text);
        return;
    }
    if (!SKIPLISTMSG_FLG &&
        !hooks_.ask(QStringLiteral("Do You want to Run List - ") + name + QStringLiteral("?")))
        return;
    LISTRUNG_FLG = true;
    runningList_ = name;
    // SKIPLISTMSG_FLG is true only inside startNextWaiting, so this marks a run the schedule
    // started.
    scheduledRun_ = SKIPLISTMSG_FLG;
    setPicture(QStringLiteral("Stop.ICO"));
    runPages = pages;
    CURLST_INDEX = 0;
    openedPages_ = 0;
    skippedPages_.clear();
    // The first page opens now, the second one display time later.
    Timer2->start(displayInterval(hooks_.currentDisplayTime()));
    openRunPage();
    progressTimer_->start(1000);
    showProgress();
}

void ListRunner::Timer2Timer() {
    // The tick that came while a page waits on its question is left out.
    if (openingPage_)
        return;
    // Taken before the end check, which needs to know whether this tick opened a page.
    const bool opening = LISTRUNG_FLG && CURLST_INDEX < runPages.size();
    if (opening) {
        openRunPage();
    } else {
        if (Timer2->interval() != kIdleInterval)
            Timer2->start(kIdleInterval);
        if (!LISTRUNG_FLG && !waiting_.isEmpty()) {
            startNextWaiting(); // the last page before has had its display time
            return;
        }
    }
    // When the last page opened on this very tick, the run ends now but the next waiting list is
    // left to a later tick, a display time on, so the last page gets its full display time.
    if (LISTRUNG_FLG && CURLST_INDEX >= runPages.size()) {
        LISTRUNG_FLG = false;
        progressTimer_->stop();
        setPicture(QStringLiteral("VCRPLAY.Bmp"));
        hooks_.showStatus(QStringLiteral("List - %1 has run: %2 Web Pages opened.")
                              .arg(runningList_)
                              .arg(openedPages_) +
                          skippedText());
        // A run whose last page opened at its start ends a display time
        // later: the next list waiting starts now, not a display time on.
        if (!opening)
            startNextWaiting();
    }
}

void ListRunner::startScheduled(const QStringList& listNames) {
    // A list still waiting from an earlier quarter hour keeps its place.
    const QSet<QString> waiting(waiting_.cbegin(), waiting_.cend());
    for (const QString& name : listNames)
        if (!waiting.contains(name))
            waiting_.append(name);
    // A run started by hand ends silently; a scheduled run goes on, and the new lists wait behind
    // it.
    if (LISTRUNG_FLG && !scheduledRun_)
        endRun();
    startNextWaiting();
}

void ListRunner::giveUp() {
    QStringList dropped = std::exchange(waiting_, {});
    if (LISTRUNG_FLG) {
        endRun();
        dropped.prepend(runningList_);
    }
    if (!dropped.isEmpty())
        hooks_.showStatus(QStringLiteral("Lists stopped: %1.").arg(someNames(dropped)));
}

void ListRunner::startNextWaiting() {
    // Tried again at the next tick of the idle run timer.
    if (hooks_.editing && hooks_.editing())
        return;
    // Loops so that a list not in view, or one with no pages (which never sets LISTRUNG_FLG), lets
    // the next one try at once.
    while (!waiting_.isEmpty() && !LISTRUNG_FLG) {
        const QString name = waiting_.takeFirst();
        if (!hooks_.makeCurrent(name))
            continue; // no longer in view
        SKIPLISTMSG_FLG = true;
        TLRunBtnClick();
        SKIPLISTMSG_FLG = false;
    }
}

QString ListRunner::progressText() const {
    if (!LISTRUNG_FLG)
        return QString();
    // CURLST_INDEX counts the pages opened, so "Web Page 3 of 5" means the third is on screen.
    const QString next = CURLST_INDEX < runPages.size() ? QStringLiteral("next Web Page in %1")
                                                        : QStringLiteral("run ends in %1");
    QString text = QStringLiteral("Running List - %1: Web Page %2 of %3, ")
                       .arg(runningList_)
                       .arg(CURLST_INDEX)
                       .arg(runPages.size()) +
                   next.arg(minutesAndSeconds(Timer2->remainingTime()));
    if (!waiting_.isEmpty())
        text += QStringLiteral(" (%1 more Lists waiting)").arg(waiting_.size());
    return text;
}

void ListRunner::showProgress() {
    // Guards a progress tick that arrives after the run has ended.
    if (LISTRUNG_FLG)
        hooks_.showStatus(progressText());
}

} // namespace linkvale
