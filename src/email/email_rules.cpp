#include "email/email_rules.h"

#include "store/date_key.h"

#include <QDateTime>
#include <QTimeZone>

namespace linkvale {

QString emailShortName(const QString& address) {
    QString name = address;
    for (const QLatin1String marker : {QLatin1String("www."), QLatin1String("://")}) {
        const qsizetype at = address.indexOf(marker);
        if (at >= 0) {
            name = address.mid(at + marker.size());
            name.chop(1);
            break;
        }
    }
    return name.isEmpty() || address.isEmpty() ? kShortNameError : name;
}

QString messageDateKey(const QDate& day) {
    // Midnight in UTC always exists; a local midnight skipped by a clock
    // change would give the key a time of day.
    return FlopDate(QDateTime(day, QTime(0, 0), QTimeZone::utc()));
}

QString emailTilePicture(const EmailPictures& pictures, const QString& ownPicture,
                         const QString& sentReceived, const QString& attachments) {
    if (!ownPicture.isEmpty())
        return ownPicture;
    if (sentReceived == QLatin1String("R"))
        return attachments.trimmed().isEmpty() ? pictures.received : pictures.attachment;
    return pictures.sent;
}

} // namespace linkvale
