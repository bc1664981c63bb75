/*
 * Converts between local wall-clock times and UTC moments, caching the local UTC offset in two
 * hashes. Both are keyed by hour (Julian day times 24 plus the hour): one by local hour, one by
 * UTC hour. The time zone is asked only once per distinct hour. moment subtracts the offset from a
 * local time; wallClock adds it to a UTC moment.
 */
#include "bookmark_files/local_clock.h"

namespace linkvale {

namespace {

qint64 hourKey(const QDate& date, const QTime& time) {
    // For example, Julian day 2460000 at 14:05 gives 59040014, and every minute of that hour
    // shares the key.
    return date.toJulianDay() * 24 + time.hour();
}

} // namespace

QDateTime LocalClock::moment(const QDate& date, const QTime& time) {
    if (!date.isValid() || !time.isValid())
        return {};
    const qint64 key = hourKey(date, time);
    auto offset = offsetsByLocalHour_.constFind(key);
    if (offset == offsetsByLocalHour_.constEnd())
        offset = offsetsByLocalHour_.insert(
            key, QDateTime(date, QTime(time.hour(), 30), Qt::LocalTime).offsetFromUtc());
    // Reading the local time as if it were UTC and subtracting the offset gives the moment: 10:00
    // local at offset +3600 becomes 09:00 UTC.
    return QDateTime(date, time, Qt::UTC).addSecs(-*offset);
}

QDateTime LocalClock::wallClock(const QDateTime& moment) {
    if (!moment.isValid())
        return {};
    const QDateTime utc = moment.toUTC();
    const qint64 key = hourKey(utc.date(), utc.time());
    auto offset = offsetsByUtcHour_.constFind(key);
    if (offset == offsetsByUtcHour_.constEnd())
        offset = offsetsByUtcHour_.insert(
            key, QDateTime(utc.date(), QTime(utc.time().hour(), 0), Qt::UTC)
                     .toLocalTime()
                     .offsetFromUtc());
    return utc.addSecs(*offset);
}

} // namespace linkvale
