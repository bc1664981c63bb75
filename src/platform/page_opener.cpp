#include "platform/page_opener.h"

#include "platform/page_address.h"

#include <QDesktopServices>

namespace linkvale {

void DesktopPageOpener::open(const QString& url) {
    // The window refuses such addresses with a message first; this is the
    // last line, so that nothing else reaches the desktop either.
    if (const std::optional<QUrl> page = openablePage(url))
        QDesktopServices::openUrl(*page);
}

} // namespace linkvale
