/*
 * Connects a ListsTab to the shared RoomContext. It attaches the tab to the tables and run-time
 * state and routes dropped or added addresses to the current list's pages. It also fills the
 * opening steps that reload tiles, the page box and the schedule. connectRunner builds a
 * ListRunner whose hooks read the tab's current list and open pages through the program.
 * connectSchedule then builds a ListSchedule over the lists table that hands due lists to that
 * runner. A repeating timer asks the schedule every five minutes whether anything is due.
 */
#include "lists/lists_room.h"

#include "bookmarks/address_intake.h"
#include "bookmarks/url_drop_target.h"
#include "lists/list_tiles.h"
#include "lists/lists_tab.h"
#include "store/table_error.h"

#include <QToolButton>

namespace linkvale {

namespace {

// Five minutes in milliseconds (5 × 60 s × 1000 ms = 300000), the period the schedule timer is
// started with.
constexpr int kScheduleCheckInterval = 5 * 60 * 1000;

} // namespace

ListsRoom::ListsRoom(RoomContext& context, ListsTab& tab, AddressIntake& addresses, QObject* parent)
    : QObject(parent), context_(context), tab_(tab),
      drops_(new UrlDropTarget([this](const DroppedLinks& links) { tab_.DropListUrls(links); },
                               this)) {
    // attach creates tab_.tiles and the page store, which the opening steps set below reach only
    // when they run.
    tab_.attach(context.tables, context.state, context.globals, context.prompter);
    // Tiles and double-clicked pages open through this hook; the tab checks that it is set before
    // calling it.
    tab_.RunBrowser = [&context](const QString& url) { context.program.RunBrowser(url); };
    for (QWidget* target : tab_.dropTargets())
        drops_->watch(target);
    // Addresses sent with "Add Url To..." from elsewhere become pages of whichever list is current
    // in the tab.
    addresses.addListMember = [this](const QString& url) { tab_.AddListMember(url); };

    OpeningSteps& steps = context.steps;
    steps.LoadListTiles = [this] { tab_.tiles->showListsAfresh(); };
    steps.RefillMemberBox = [this] { tab_.RefillMemberBox(); };
    connectRunner();
    connectSchedule();
}

ListsRoom::~ListsRoom() = default;

void ListsRoom::connectRunner() {
    RoomContext& context = context_;
    ListRunner::Hooks hooks;
    hooks.currentListName = [this] { return tab_.currentListName(); };
    hooks.currentPages = [this] { return tab_.memberAddresses(); };
    hooks.currentDisplayTime = [this] { return tab_.displayTime(); };
    hooks.openPage = [&context](const QString& url, Attendance attendance) {
        return context.program.openPage(url, attendance);
    };
    hooks.ask = [&context](const QString& text) { return context.prompter.question(text); };
    hooks.tell = [&context](const QString& text) { context.prompter.warning(text); };
    hooks.showPicture = [this](const QString& picture) { tab_.showRunPicture(picture); };
    hooks.showStatus = [&context](const QString& text) { context.program.showStatus(text); };
    // Finds the list by name in ClientDataSet4; a closed table or a TableError from locate yields
    // false instead of reaching the runner.
    hooks.makeCurrent = [&context](const QString& listName) {
        try {
            return context.tables.ClientDataSet4.isOpen() &&
                   context.tables.ClientDataSet4.locate(QStringLiteral("ListName"), listName);
        } catch (const TableError&) {
            return false;
        }
    };
    // True in any table state other than Browsing, so a list being edited or inserted counts as
    // editing.
    hooks.editing = [&context] {
        return context.tables.ClientDataSet4.state() != Table::State::Browsing;
    };
    // connectRunner runs before connectSchedule, so runner_ exists by the time any schedule
    // callback can reach it.
    runner_ = std::make_unique<ListRunner>(context.timers, std::move(hooks));
    connect(tab_.TLRunBtn, &QToolButton::clicked, this, [this] { runner_->TLRunBtnClick(); });
    // The Run button starts with the play picture; the runner changes it through showPicture.
    tab_.showRunPicture(QStringLiteral("VCRPlay.Bmp"));
}

void ListsRoom::connectSchedule() {
    RoomContext& context = context_;
    Table& lists = context.tables.ClientDataSet4;
    schedule_ = std::make_unique<ListSchedule>(lists);
    schedule_->startLists = [this](const QStringList& names) { runner_->startScheduled(names); };
    // Runs at every sign-on, with the new user's lists open.
    context.steps.LoadListSchedule = [this, &context] {
        // Any run still going is given up before the schedule is rebuilt for the newly signed-on
        // user.
        runner_->giveUp();
        const QString& folder = context.globals.CURRENT_PATH;
        // An empty CURRENT_PATH gives an empty file name; otherwise the starts file sits in that
        // folder, joined with FILE_DELIM.
        schedule_->keepStartsIn(folder.isEmpty()
                                    ? QString()
                                    : folder + context.state.FILE_DELIM + ListStarts::fileName());
        schedule_->LoadListSchedule();
    };
    // Runs after a list is stored, with that list current.
    context.tables.setLoadListSchedule([this, &lists] {
        // The stored list's recorded start is forgotten before the schedule is rebuilt, so its
        // possibly changed time is read afresh.
        schedule_->forgetStart(lists.text(QStringLiteral("ListName")));
        schedule_->LoadListSchedule();
    });
    Timer3 = context.timers.makeTimer([this] { Timer3Timer(); });
    Timer3->start(kScheduleCheckInterval);
}

void ListsRoom::Timer3Timer() {
    // The timer keeps firing either way; the schedule is only checked, with the records' current
    // time, while RUNLIST_FLG is set.
    if (context_.globals.RUNLIST_FLG)
        schedule_->ScheduleCheck(context_.state.records.now());
}

} // namespace linkvale
