#pragma once

#include <QString>
#include <QUrl>

#include <optional>

namespace linkvale {

// The address as the desktop would open it, or nothing when it is not a kind
// of page we open. An address without a scheme ("www.example.org/a") is read
// as the desktop reads it, so it opens as http, and a path as a file; any
// other scheme ("javascript:", "data:", a custom handler) is refused, since
// the desktop would hand it to whatever program claims it.
std::optional<QUrl> openablePage(const QString& address);

// What the user is told about a refused address: the warning, and the status
// line. A long address (a whole page in a "data:" address) is cut short.
QString notOpenedWarning(const QString& address);
QString notOpenedStatus(const QString& address);

// The question asked before a local file is handed to the desktop, and the
// status line when it was skipped because nobody could be asked.
QString localFileQuestion(const QUrl& page);
QString localFileSkippedStatus(const QString& address);

} // namespace linkvale
