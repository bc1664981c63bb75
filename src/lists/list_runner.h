#pragma once

#include "platform/page_opener.h"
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
        std::function<void(const QString& url, PageRequest request)> openPage;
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
    // the schedule starts it), or stops the run in progress.
    void TLRunBtnClick();
    // A tick of the run timer: the next page, or the end of the run.
    void Timer2Timer();
    // The schedule starts these lists, one after another: the first at once
    // (a run in progress is given up), each next one when the one before
    // has opened its last page. Stopping a run stops the rest too.
    void startScheduled(const QStringList& listNames);
    // Another user signs on: the run and the lists waiting are given up
    // without a word, since they were the last user's.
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
    void showProgress();
    void setPicture(const QString& picture);
    void openRunPage();

    Hooks hooks_;
    std::unique_ptr<RepeatingTimer> Timer2;
    // Counts down to the next page in the status line, once a second.
    std::unique_ptr<RepeatingTimer> progressTimer_;
    QString runningList_;
    // The run was started by the schedule: nobody is there to be asked.
    bool scheduledRun_ = false;
    // A page is being opened: a question about it may be on the screen while
    // the run timer ticks on.
    bool openingPage_ = false;
    QStringList waiting_;
};

} // namespace linkvale
