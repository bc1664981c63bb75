/*
 * Keeps one entry per list with its start quarter hour, and at each check starts the lists marked
 * AutoRun whose quarter hour is now. LoadListSchedule rebuilds the entries from the table, and
 * ScheduleCheck spends them; ListStarts holds the dated quarter hour each list started in, so a
 * list starts once in it.
 */
#include "lists/list_schedule.h"

#include "lists/list_rules.h"
#include "store/table_error.h"

namespace linkvale {

namespace {

// The quarter hour nearest to a moment, with its day (11:58 PM belongs to
// the next day's midnight).
QDateTime quarterHourOf(const QDateTime& now) {
    const QTime time = now.time();
    const int minutes = time.hour() * 60 + time.minute();
    // Example: 11:58 PM is 1438 minutes; +7 gives 1445, /15 gives 96, ×15 gives 1440, which
    // addSecs carries to the next day's midnight.
    const int rounded = (minutes + 7) / 15 * 15;
    return QDateTime(now.date(), QTime(0, 0)).addSecs(qint64{rounded} * 60);
}

} // namespace

void ListSchedule::LoadListSchedule() {
    entries_.clear();
    if (!lists_.isOpen())
        return;
    const int name = lists_.fieldIndex(QStringLiteral("ListName"));
    const int start = lists_.fieldIndex(QStringLiteral("StartTime"));
    if (name < 0 || start < 0)
        return;
    lists_.forEachStoredRecord([&](const Table::RecordView& list) {
        // A start text that matches no start time gives slot -1, which is never due.
        entries_.push_back({list.text(name).trimmed(), startTimeIndex(list.text(start))});
    });
}

void ListSchedule::ScheduleCheck(const QDateTime& now) {
    if (!lists_.isOpen())
        return;
    const QDateTime quarter = quarterHourOf(now);
    // Going through slotText matches the start time entries' own text; -1 when none matches.
    const int due = startTimeIndex(slotText(nearestQuarterHour(now.time())));
    const int autoRunField = lists_.fieldIndex(QStringLiteral("AutoRun"));
    QStringList starting;
    for (Entry& entry : entries_) {
        if (entry.slot != due || entry.slot < 0)
            continue;
        try {
            const std::optional<Table::RecordView> list =
                lists_.find(QStringLiteral("ListName"), {entry.name});
            if (!list)
                continue;
            const bool autoRun = autoRunField >= 0 && list->field(autoRunField).toBool();
            const QString name = entry.name;
            // Spent whether or not the list runs automatically; only a list not found, or a table
            // error, leaves it due.
            entry = Entry{};
            if (!autoRun || starts_.startedIn(name, quarter))
                continue;
            starting.append(name);
        } catch (const TableError&) {
            // The entry stays due; the next check tries it again.
        }
    }
    if (starting.isEmpty())
        return;
    starts_.remember(starting, quarter);
    if (startLists)
        startLists(starting);
}

} // namespace linkvale
