#include "lists/list_rules.h"

#include "bookmarks/url_intake_rules.h"

#include <QHash>

namespace linkvale {

namespace {

QString twelveHourText(int hour, int minute, bool padHour) {
    const int shown = hour % 12 == 0 ? 12 : hour % 12;
    return QStringLiteral("%1:%2 %3")
        .arg(shown, padHour ? 2 : 0, 10, QLatin1Char(' '))
        .arg(minute, 2, 10, QLatin1Char('0'))
        .arg(hour < 12 ? QStringLiteral("AM") : QStringLiteral("PM"));
}

} // namespace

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

int startTimeIndex(const QString& text) {
    static const QHash<QString, int> positions = [] {
        QHash<QString, int> byText;
        const QStringList& entries = startTimeEntries();
        for (int i = 0; i < entries.size(); ++i)
            byText.insert(entries[i].trimmed(), i);
        return byText;
    }();
    return positions.value(text.trimmed(), -1);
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
    const int quarters = (time.minute() + 7) / 15; // 0 to 4
    const int minutes = (time.hour() * 60 + quarters * 15) % (24 * 60);
    return QTime(minutes / 60, minutes % 60);
}

QString slotText(QTime time) {
    return twelveHourText(time.hour(), time.minute(), false);
}

QString listMemberName(const QString& address) {
    return nameFromAddress(address);
}

} // namespace linkvale
