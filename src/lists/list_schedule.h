#pragma once

#include "lists/list_starts.h"
#include "store/table.h"

#include <QDateTime>
#include <QStringList>

#include <functional>
#include <vector>

namespace linkvale {

// The lists that start by themselves: one entry per list with its name and
// the quarter hour of its start time, rebuilt from the list table, each
// entry spent once its quarter hour has come.
class ListSchedule {
public:
    struct Entry {
        QString name;  // trimmed; empty once spent
        int slot = -1; // the start time's quarter hour of the day; -1 once spent or for none
        bool spent() const { return name.isEmpty() && slot < 0; }
    };

    explicit ListSchedule(Table& lists) : lists_(lists) {}

    // Starts the lists that are due, in schedule order; the first is current.
    std::function<void(const QStringList& names)> startLists;

    // One entry per list, in the table's order, whatever its filter shows.
    void LoadListSchedule();
    // A list's record was stored: it may start again in its quarter hour.
    void forgetStart(const QString& listName) { starts_.forget(listName.trimmed()); }
    // A user signed on: the quarter hours their lists started in are read
    // from the file in their folder and kept there from now on; with no
    // file, nothing of the last user's day is remembered.
    void keepStartsIn(const QString& file) {
        if (file.isEmpty())
            starts_.clear();
        else
            starts_.keepIn(file);
    }

    // Finds the lists whose start time is the quarter hour nearest to `now`
    // and spends their entries; the ones marked to run automatically are
    // started. The list shown stays shown unless one starts. A list not in
    // the list table's view stays due for the next check of its quarter hour.
    // A list being edited holds nothing back: the check only reads the table,
    // and the lists it starts wait in the runner's queue until the edit ends.
    void ScheduleCheck(const QDateTime& now);

    const std::vector<Entry>& entries() const { return entries_; }

private:
    Table& lists_;
    std::vector<Entry> entries_;
    // The quarter hour each list last started in: a list starts once in it,
    // even when the schedule is rebuilt, the clock is turned back or the
    // program is started again.
    ListStarts starts_;
};

} // namespace linkvale
