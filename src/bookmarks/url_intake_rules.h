#pragma once

#include <QString>
#include <QStringList>

namespace linkvale {

// A short name for an address: what follows the first "www.", else the
// first "://", without its last character (a trailing "/" or not); else the
// address itself.
QString nameFromAddress(const QString& url);

// The name of a record made from an address: nameFromAddress, except that an
// empty address or name gives "ERROR Adding URL".
QString ShortUrlName(const QString& url);

// The addresses already opened that must not be opened again: returns the
// position (1 to entries.size()) of the entry that holds `url`, trimmed
// entries and address compared exactly; otherwise puts `url`, trimmed, into
// the first empty or blank entry (if any) and returns -1.
int CheckNoReload(QStringList& entries, const QString& url);

} // namespace linkvale
