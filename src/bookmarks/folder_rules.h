#pragma once

#include "store/record_folder.h"

#include <QString>

namespace linkvale {

// The three kind check boxes of the Internet tab.
struct KindChecks {
    bool bookmark = false;
    bool email = false;
    bool passwords = false;
    bool operator==(const KindChecks&) const = default;
};

// The kind a folder is saved with: one tab's letter, a pair's letter, or "A"
// (every tab) for all three and for none.
QString folderKind(const KindChecks& checks);
// The boxes ticked for a folder's kind ("A" leaves Passwords unticked).
KindChecks kindChecks(const QString& kind);

// A folder name may not hold "\", "." or "/".
bool folderNameAllowed(const QString& name);

} // namespace linkvale
