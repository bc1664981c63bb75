#pragma once

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

namespace linkvale {

// Local dates and times (as the tables keep them) and the moments they stand
// for, asking the system for the local offset from UTC once per hour: asked
// for every record, it reads the time zone file again each time.
class LocalClock {
public:
    // The moment of a local date and time, in UTC.
    QDateTime moment(const QDate& date, const QTime& time);
    // The local date and time of a moment, carried in a UTC date-time so
    // that no time zone is asked again; invalid for an invalid moment.
    QDateTime wallClock(const QDateTime& moment);

private:
    QHash<qint64, int> offsetsByLocalHour_;
    QHash<qint64, int> offsetsByUtcHour_;
};

} // namespace linkvale
