#pragma once

#include "lists/list_runner.h"
#include "lists/list_schedule.h"
#include "tiles/room_context.h"

#include <QObject>

#include <memory>

namespace linkvale {

class AddressIntake;
class ListsTab;
class UrlDropTarget;

// Wires the Lists tab: its tiles, fields and pages, the pages dropped on it
// or added with "Add Url To...", the runner of the Run button and the daily
// schedule with its timer.
class ListsRoom : public QObject {
    Q_OBJECT
public:
    ListsRoom(RoomContext& context, ListsTab& tab, AddressIntake& addresses,
              QObject* parent = nullptr);
    ~ListsRoom() override;

    // Every five minutes: the schedule is checked while the option lets
    // scheduled lists run.
    void Timer3Timer();

    ListRunner& runner() { return *runner_; }
    ListSchedule& schedule() { return *schedule_; }

private:
    void connectRunner();
    void connectSchedule();

    RoomContext& context_;
    ListsTab& tab_;
    std::unique_ptr<ListRunner> runner_;
    std::unique_ptr<ListSchedule> schedule_;
    std::unique_ptr<RepeatingTimer> Timer3;
    UrlDropTarget* drops_;
};

} // namespace linkvale
