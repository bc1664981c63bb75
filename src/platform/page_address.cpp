/*
 * Decides which addresses the program hands to the desktop as pages, and builds the texts shown
 * when an address is refused or is a local file. openablePage reads the address the way
 * QUrl::fromUserInput does and keeps it only when it is valid and its scheme is one of a fixed
 * five. Every message passes the address through shortened, so a long address cannot swell a box
 * or a status line.
 */
#include "platform/page_address.h"

#include <QStringList>

namespace linkvale {

std::optional<QUrl> openablePage(const QString& address) {
    static const QStringList opened = {QStringLiteral("http"), QStringLiteral("https"),
                                       QStringLiteral("ftp"), QStringLiteral("file"),
                                       QStringLiteral("mailto")};
    const QUrl url = QUrl::fromUserInput(address);
    // An invalid result, or any scheme outside the list, gives nullopt, so the caller has nothing
    // to open.
    if (!url.isValid() || !opened.contains(url.scheme()))
        return std::nullopt;
    return url;
}

namespace {

QString shortened(const QString& address) {
    constexpr qsizetype kLongest = 200;
    const QString trimmed = address.trimmed();
    // Trimming comes first, so surrounding spaces neither count nor show. Example: a 250-character
    // address becomes its first 200 characters plus one closing marker character, 201 in all.
    return trimmed.size() <= kLongest ? trimmed : trimmed.left(kLongest) + QChar(0x2026);
}

} // namespace

QString notOpenedWarning(const QString& address) {
    return QStringLiteral("The address \"%1\" was not opened. Only http, https, ftp, file and "
                          "mailto addresses are opened as pages.")
        .arg(shortened(address));
}

QString notOpenedStatus(const QString& address) {
    return QStringLiteral("Not opened: %1").arg(shortened(address));
}

QString localFileQuestion(const QUrl& page) {
    return QStringLiteral("Open the local file %1?").arg(shortened(page.toLocalFile()));
}

QString localFileSkippedStatus(const QString& address) {
    return QStringLiteral("Skipped the local file %1: a local file opens only when someone "
                          "agrees, and nobody is asked while a List runs by the schedule.")
        .arg(shortened(address));
}

} // namespace linkvale
