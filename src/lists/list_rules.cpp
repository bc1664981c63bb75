/*
 * Builds and reads the texts of the list screens: the quarter-hour start times, the display-time
 * choices, a page's name, the delete question and the lines for skipped pages. startTimeIndex
 * reads a start time back to its position in startTimeEntries, and displayInterval turns a
 * display-time entry into milliseconds, so both depend on the exact wording of those tables.
 */
#include "lists/list_rules.h"

#include "bookmarks/url_intake_rules.h"

namespace linkvale {

namespace {

// Hour 0 shows as 12 AM and 13 as 1 PM; with padHour the hour is padded with a space to two
// characters, as in " 9:15 AM".
QString twelveHourText(int hour, int minute, bool padHour) {
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(shown, padHour ? 2 : 0, 10, QLatin1Char(' '))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace

// Built once, on the first call: 24 hours of 4 quarters give 96 entries, each at position hour * 4
// + minute / 15, the value startTimeIndex returns.
const QStringList& startTimeEntries() {
    static const QStringList entries = [] {
        QStringList texts;
        for (int hour = 0; hour < 24; ++hour)
            for (int minute = 0; minute < 60; minute += 15)
                texts.append(twelveHourText(hour, minute, true));
        return texts;
    }();
    return entries;
}

int startTimeIndex(QStringView text) {
    // Read as the entries are written ("h:mm AM", the hour without a leading
    // zero), since the schedule reads every list's start time at each rebuild.
    text = text.trimmed();
    const qsizetype colon = text.indexOf(QLatin1Char(':'));
    // Valid text is one or two hour digits, a colon, two minute digits, a space and AM or PM, so
    // its length is the colon's position plus six: "9:15 AM" has its colon at 1 and length 7.
    if (colon < 1 || colon > 2 || text.size() != colon + 6)
        return -1;
    const auto digit = [&](qsizetype at) {
        const char16_t c = text[at].unicode();
        return c >= u'0' && c <= u'9' ? c - u'0' : -1;
    };
    int hour = digit(0);
    if (colon == 2)
        hour = hour == 1 && digit(1) >= 0 ? 10 + digit(1) : -1;
    const int tens = digit(colon + 1);
    const int ones = digit(colon + 2);
    const QStringView half = text.sliced(colon + 4);
    if (hour < 1 || hour > 12 || tens < 0 || ones < 0 || text[colon + 3] != QLatin1Char(' '))
        return -1;
    const int minute = tens * 10 + ones;
    if (minute % 15 != 0 || minute >= 60)
        return -1;
    // "12:30 AM" gives hour of day 0 and position 2; "1:45 PM" gives 13 * 4 + 3 = 55.
    int hourOfDay = hour % 12;
    if (half == QLatin1String("PM"))
        hourOfDay += 12;
    else if (half != QLatin1String("AM"))
        return -1;
    return hourOfDay * 4 + minute / 15;
}

const QStringList& displayTimeEntries() {
    static const QStringList entries{
        QStringLiteral("30 Seconds"), QStringLiteral(" 1 Minute"),  QStringLiteral(" 2 Minutes"),
        QStringLiteral(" 3 Minutes"), QStringLiteral(" 4 Minutes"), QStringLiteral(" 5 Minutes"),
        QStringLiteral(" 6 Minutes"), QStringLiteral(" 7 Minutes"), QStringLiteral(" 8 Minutes"),
        QStringLiteral(" 9 Minutes"), QStringLiteral("10 Minutes"), QStringLiteral("12 Minutes"),
        QStringLiteral("15 Minutes"), QStringLiteral("20 Minutes"), QStringLiteral("30 Minutes"),
    };
    return entries;
}

// Unknown text falls back to one minute; the first entry is thirty seconds, whose number counts
// seconds; the others read their first two characters, so " 5 Minutes" gives 5 * 60000 = 300000.
int displayInterval(const QString& runTime) {
    constexpr int kMinute = 60000;
    const qsizetype entry = displayTimeEntries().indexOf(runTime);
    if (entry < 0)
        return kMinute;
    if (entry == 0)
        return kMinute / 2;
    return runTime.left(2).trimmed().toInt() * kMinute;
}

QTime nearestQuarterHour(QTime time) {
    // Adding 7 before dividing rounds to the nearest quarter: 10:07 gives 10:00, 10:08 gives
    // 10:15, and 23:53 wraps through the modulo to 0:00.
    const int quarters = (time.minute() + 7) / 15; // 0 to 4
    const int minutes = (time.hour() * 60 + quarters * 15) % (24 * 60);
    return QTime(minutes / 60, minutes % 60);
}

// Unpadded, so 9:15 gives "9:15 AM", a form startTimeIndex reads back.
QString slotText(QTime time) {
    return twelveHourText(time.hour(), time.minute(), false);
}

QString listMemberName(const QString& address) {
    return nameFromAddress(address);
}

QString listDeleteQuestion(const QString& listName, int pages) {
    const QString asked = QStringLiteral("Do You want to Delete the List: ") + listName;
    if (pages <= 0)
        return asked + QStringLiteral("? It has no Web Pages.");
    return asked + (pages == 1 ? QStringLiteral(" and its 1 Web Page?")
                               : QStringLiteral(" and its %1 Web Pages?").arg(pages));
}

QString skippedPageText(const QString& url, PageOutcome outcome) {
    constexpr qsizetype kLongest = 100;
    QString address = url.trimmed();
    // An address longer than 100 characters keeps its first 100 followed by an ellipsis.
    if (address.size() > kLongest)
        address = address.left(kLongest) + QChar(0x2026);
    switch (outcome) {
    // An opened page is reported by its address alone, after the switch.
    case PageOutcome::Opened:
        break;
    case PageOutcome::NoAddress:
        return QStringLiteral("a page without an address");
    case PageOutcome::Refused:
        return address + QStringLiteral(" (not an http, https, ftp, file or mailto address)");
    case PageOutcome::OpenedBefore:
        return address + QStringLiteral(" (opened before: a Do Not Reload address)");
    case PageOutcome::NotAgreed:
        return address + QStringLiteral(" (a local file nobody agreed to open)");
    }
    return address;
}

QString someNames(const QStringList& names) {
    constexpr qsizetype kNamed = 5;
    // Beyond five, only the first five are named: seven names give those five plus " and 2 more".
    if (names.size() <= kNamed)
        return names.join(QStringLiteral(", "));
    return names.first(kNamed).join(QStringLiteral(", ")) +
           QStringLiteral(" and %1 more").arg(names.size() - kNamed);
}

} // namespace linkvale
