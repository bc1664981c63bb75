#pragma once

#include "platform/page_outcome.h"
#include "platform/repeating_timer.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace linkvale {

// Opens the pages of a list one after another, one display time apart, in
// the default browser. A run always takes the current list of the Lists tab
// as it stands when the run starts: its pages and its display time are
// copied then.
class ListRunner {
public:
    struct Hooks {
        std::function<QString()> currentListName;
        std::function<QStringList()> currentPages;   // the member box, in order
        std::function<QString()> currentDisplayTime; // the display time box
        // Opens a page and says what became of it; a scheduled run opens
        // its pages unattended, so that nothing waits for an answer.
        std::function<PageOutcome(const QString& url, Attendance attendance)> openPage;
        std::function<bool(const QString& question)> ask;
        std::function<void(const QString& text)> tell;
        // The run button's picture: "Stop.ICO", "VCRPlay.Bmp" or "VCRPLAY.Bmp".
        std::function<void(const QString& picture)> showPicture;
        std::function<void(const QString& text)> showStatus;
        // Makes the named list current; false when it is not in view.
        std::function<bool(const QString& listName)> makeCurrent;
        // True while the current list is being edited: a list waiting then
        // waits on, so that no start posts what is being typed.
        std::function<bool()> editing;
    };

    ListRunner(TimerSource& timers, Hooks hooks);

    // The Run button: starts a run of the current list (after asking, unless
    // the schedule starts it), or stops the run in progress. Stopping with
    // lists waiting asks whether they are dropped too; the status line says
    // which were dropped or still wait.
    void TLRunBtnClick();
    // A tick of the run timer: the next page, or the end of the run.
    void Timer2Timer();
    // The schedule starts these lists, one after another, each next one when
    // the one before has opened its last page. They join the end of the
    // lists already waiting, behind a scheduled run in progress; a run
    // started by hand is given up for them.
    void startScheduled(const QStringList& listNames);
    // Another user signs on: the run and the lists waiting are given up,
    // since they were the last user's; the status line names what was dropped.
    void giveUp();

    bool LISTRUNG_FLG = false;    // a run is in progress
    bool SKIPLISTMSG_FLG = false; // the schedule starts the run: no question
    QStringList runPages;
    int CURLST_INDEX = 0; // the next page to open

    const QString& runningList() const { return runningList_; }
    const QStringList& waitingLists() const { return waiting_; }
    // What the status line says about the run in progress.
    QString progressText() const;

private:
    void startNextWaiting();
    // Ends the run in progress as a stop does: no more pages, the play picture.
    void endRun();
    // Opens the run page at CURLST_INDEX and moves on to the next.
    void openRunPage();
    // The pages of the run not opened, for the status line; empty when none.
    QString skippedText() const;
    void showProgress();
    void setPicture(const QString& picture);

    Hooks hooks_;
    std::unique_ptr<RepeatingTimer> Timer2;
    // Counts down to the next page in the status line, once a second.
    std::unique_ptr<RepeatingTimer> progressTimer_;
    QString runningList_;
    bool scheduledRun_ = false; // the run in progress was started by the schedule
    // A page is being opened: a question about it may be on the screen while
    // the run timer ticks on.
    bool openingPage_ = false;
    int openedPages_ = 0;      // of the run, not counting the pages skipped
    QStringList skippedPages_; // each with the reason
    QStringList waiting_;
};

} // namespace linkvale
