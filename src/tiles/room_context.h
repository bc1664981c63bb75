#pragma once

#include "platform/page_fetcher.h"
#include "platform/page_opener.h"
#include "platform/page_outcome.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "platform/repeating_timer.h"
#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/opening_steps.h"
#include "state/pick_lists.h"
#include "store/table_openers.h"
#include "store/tables.h"
#include "tiles/folder_tile_lists.h"
#include "tiles/main_tab.h"

class QWidget;

namespace linkvale {

// The main window's tabs, in their order.
enum class MainTabId { Internet, BookMarks, Passwords, Lists, Email };

// What the main window does for the rooms: the status line, the browser,
// help, the style and bringing a tab to the front.
class ProgramWindow {
public:
    virtual ~ProgramWindow() = default;
    // Opens a web page in the default browser, unless it is in the
    // do-not-reload list, and shows its address in the status line. A local
    // file opens only when a person agrees; an unattended one is skipped.
    virtual void RunBrowser(const QString& url) = 0;
    // RunBrowser that says what became of the page. Unattended, nothing
    // waits for an answer: a refused address is told in the status line only.
    virtual PageOutcome openPage(const QString& url, Attendance attendance) = 0;
    // Shows the help window at a page (the page it holds when empty).
    virtual void showHelp(const QString& page) = 0;
    // Puts the chosen style on the program's windows.
    virtual void applyStyle() = 0;
    virtual void showStatus(const QString& text) = 0;
    virtual void showTab(MainTabId tab) = 0;
    // The top bar's Add button takes the address just opened, whatever the tab.
    virtual void enableAddButton() = 0;
    // What the top bar's buttons do on a tab whose room gives them no handler.
    virtual void setDefaultTopBarHandlers(const TopBarRole& handlers) = 0;
    // The parent of the rooms' windows and helpers.
    virtual QWidget& widget() = 0;
};

// Everything a room is wired with. Each room builds its helpers from it and
// connects them; the main window hands the same context to every room.
struct RoomContext {
    Tables& tables;
    Globals& globals;
    MainWindowState& state;
    PickLists& pickLists;
    FolderTileLists& folderTiles;
    OpeningSteps& steps;
    TableOpeners& openers;
    Prompter& prompter;
    ProgressReporter& progress;
    PageOpener& pages;
    PageFetcher& fetcher;
    ProgramWindow& program;
    TimerSource& timers;
};

} // namespace linkvale
