#pragma once

#include "bookmarks/bookmarks_room.h"
#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/internet_tab.h"
#include "email/email_room.h"
#include "email/email_tab.h"
#include "lists/lists_room.h"
#include "lists/lists_tab.h"
#include "manual_timers.h"
#include "passwords/password_file_windows.h"
#include "passwords/passwords_room.h"
#include "passwords/passwords_tab.h"
#include "platform/http_page_fetcher.h"
#include "platform/progress_reporter.h"
#include "qt_printers.h"
#include "recording_page_opener.h"
#include "scripted_prompter.h"
#include "state/program_start.h"
#include "tile_clicks.h"
#include "tiles/room_context.h"
#include "user_table_files.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QWidget>

#include <memory>
#include <ostream>

namespace linkvale {

// Names a tab in failure messages.
inline void PrintTo(MainTabId tab, std::ostream* out) {
    const char* names[] = {"Internet", "BookMarks", "Passwords", "Lists", "Saved EMail"};
    *out << names[static_cast<int>(tab)];
}

} // namespace linkvale

namespace linkvale::testing {

// Stands in for the main window: the pages a room opens go to the page
// opener, and the tabs it brings to the front are kept in order.
class RecordingProgramWindow : public ProgramWindow {
public:
    explicit RecordingProgramWindow(PageOpener& pages) : pages_(pages) {}
    void RunBrowser(const QString& url) override { openPage(url, Attendance::Attended); }
    // Like the main window, an empty address opens nothing; an address the
    // test gives an outcome in `refusals` is not opened either.
    PageOutcome openPage(const QString& url, Attendance attendance) override {
        attendances.append(attendance);
        if (url.trimmed().isEmpty())
            return PageOutcome::NoAddress;
        if (const auto refusal = refusals.constFind(url); refusal != refusals.cend())
            return *refusal;
        pages_.open(url);
        return PageOutcome::Opened;
    }
    void showHelp(const QString&) override {}
    void applyStyle() override {}
    void showStatus(const QString& text) override { lastStatus = text; }
    void showTab(MainTabId tab) override { shownTabs.append(tab); }
    void enableAddButton() override {}
    void setDefaultTopBarHandlers(const TopBarRole&) override {}
    QWidget& widget() override { return window_; }

    QList<MainTabId> shownTabs;
    QString lastStatus;
    QHash<QString, PageOutcome> refusals;
    QList<Attendance> attendances; // of every page asked for, in order

private:
    PageOpener& pages_;
    QWidget window_;
};

class QuietProgress : public ProgressReporter {
public:
    void begin(const QString&, int) override {}
    void step(int, const QString&) override {}
    void end(const QString& text) override { lastEnd = text; }

    QString lastEnd; // the text the last piece of work ended with
};

// The five tabs wired by their rooms as the program wires them, with the
// Samples user of a program folder signed on; their timers run on the test's
// clock.
class RoomRun {
public:
    explicit RoomRun(const QString& root) {
        startProgramState(globals, state, root);
        pickLists.fillOpeningSteps(steps);
        steps.ReloadFolderTiles = [this] { folderTiles.tableOpened(); };
        openers.reloadFolderTiles = [this] { steps.ReloadFolderTiles(); };
        bookmarksRoom = std::make_unique<BookmarksRoom>(context, internet, bookmarks);
        passwordsRoom =
            std::make_unique<PasswordsRoom>(context, passwords, *bookmarksRoom->addresses);
        passwordsRoom->attachWindows(&importPasswords, &exportPasswords);
        listsRoom = std::make_unique<ListsRoom>(context, lists, *bookmarksRoom->addresses);
        emailRoom = std::make_unique<EmailRoom>(context, email, *bookmarksRoom->addresses);
        for (RecordTab* tab : tabs())
            tab->layoutTab();
        signOn();
        for (RecordTab* tab : tabs())
            tab->reloadAfterOpening();
    }

    QList<RecordTab*> tabs() { return {&internet, &bookmarks, &passwords, &lists, &email}; }

    Globals globals;
    MainWindowState state;
    Tables tables{state.records};
    PickLists pickLists{tables, state};
    FolderTileLists folderTiles{tables.ClientDataSet13, state};
    OpeningSteps steps;
    TableOpeners openers{
        tables, state.records,
        TableOpeners::Paths{globals.ROOTPATH, globals.CURRENT_PATH, state.FILE_DELIM},
        state.WKRECID};
    ScriptedPrompter prompter;
    QuietProgress progress;
    RecordingPageOpener pages;
    HttpPageFetcher fetcher;
    InternetTab internet{pickLists};
    BookmarksTab bookmarks{pickLists};
    PasswordsTab passwords{pickLists};
    ListsTab lists{pickLists};
    EmailTab email{pickLists};
    RecordingProgramWindow window{pages};
    ManualTimers timers;
    RoomContext context{tables,   globals,  state, pickLists, folderTiles, steps, openers,
                        prompter, progress, pages, fetcher,   window,      timers};
    // The password files' windows, built after the main window as the program does.
    TImpPswd1 importPasswords{prompter, &window.widget()};
    TExpPswd1 exportPasswords{prompter, &window.widget()};
    std::unique_ptr<BookmarksRoom> bookmarksRoom;
    std::unique_ptr<PasswordsRoom> passwordsRoom;
    std::unique_ptr<ListsRoom> listsRoom;
    std::unique_ptr<EmailRoom> emailRoom;

private:
    // The user's tables are opened, and the choices loaded, as a sign-on does;
    // the steps of rooms not built here are left out.
    void signOn() { runOpeningSequence(openers, tables, state, steps); }
};

// A test writes the Samples user's table files first, then starts the tabs.
class RoomTest : public UserTableFilesTest {
protected:
    void start() { program = std::make_unique<RoomRun>(dir.path()); }

    InternetTab& internet() { return program->internet; }
    BookmarksTab& bookmarks() { return program->bookmarks; }
    PasswordsTab& passwords() { return program->passwords; }
    ListsTab& lists() { return program->lists; }
    EmailTab& email() { return program->email; }
    BookmarksRoom& bookmarksRoom() { return *program->bookmarksRoom; }
    MainWindowState& state() { return program->state; }
    Tables& tables() { return program->tables; }
    Table& urls() { return tables().ClientDataSet2; }
    Table& folders() { return tables().ClientDataSet13; }

    std::unique_ptr<RoomRun> program;
};

} // namespace linkvale::testing
