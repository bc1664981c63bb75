#pragma once

#include <QString>

namespace linkvale {

// Users.cds and Passwords.cds hold passwords in a reversible form, so a user's
// folder and table files are kept from the other accounts of the machine.

// Gives only the owner access to an existing file (read and write) or folder
// (read, write and enter). False when the permissions could not be changed.
bool restrictToOwner(const QString& path);

// Makes a user's folder, for the owner only, when it is missing; an existing
// one is tightened together with its table files. Returns what went wrong,
// empty when the folder is ready.
QString makeUserFolder(const QString& folder);

} // namespace linkvale
