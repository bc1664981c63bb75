/*
 * Sets TZ to ":/etc/localtime" and calls tzset, unless TZ is already set or that file is missing.
 */
#include "store/local_time_zone.h"

#include <QFileInfo>
#include <QtGlobal>

#include <ctime>

namespace linkvale {

void settleLocalTimeZone() {
    const char* systemZone = "/etc/localtime";
    if (qEnvironmentVariableIsSet("TZ") || !QFileInfo::exists(QString::fromLatin1(systemZone)))
        return;
    qputenv("TZ", QByteArray(":") + systemZone);
    tzset();
}

} // namespace linkvale
