#pragma once

#include "store/owner_only.h"

#include <QString>

namespace linkvale {

// Users.cds and Passwords.cds hold passwords in a reversible form, so a user's
// folder and table files are kept from the other accounts of the machine
// (restrictToOwner, from the store).

// Makes a user's folder, for the owner only, when it is missing; an existing
// one is tightened together with its table files. Returns what went wrong,
// empty when the folder is ready.
QString makeUserFolder(const QString& folder);

} // namespace linkvale
