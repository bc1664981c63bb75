#include "platform/page_opener.h"

#include <QDesktopServices>
#include <QUrl>

namespace linkvale {

void DesktopPageOpener::open(const QString& url) {
    QDesktopServices::openUrl(QUrl::fromUserInput(url));
}

} // namespace linkvale
