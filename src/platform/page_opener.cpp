#include "platform/page_opener.h"

#include "platform/page_address.h"
#include "platform/prompter.h"

#include <QDesktopServices>

namespace linkvale {

void DesktopPageOpener::open(const QString& url) {
    // The window refuses such addresses with a message first; this is the
    // last line, so that nothing else reaches the desktop either.
    if (const std::optional<QUrl> page = openablePage(url))
        QDesktopServices::openUrl(*page);
}

LocalFileConsent::Verdict LocalFileConsent::check(const QUrl& page, Attendance attendance) {
    if (!page.isLocalFile())
        return Verdict::Open;
    const QString address = page.toString(QUrl::FullyEncoded);
    if (agreed_.contains(address))
        return Verdict::Open;
    if (attendance == Attendance::Unattended)
        return Verdict::Skipped;
    if (!prompter_.questionDefaultNo(localFileQuestion(page)))
        return Verdict::Declined;
    agreed_.insert(address);
    return Verdict::Open;
}

} // namespace linkvale
