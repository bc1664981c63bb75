#pragma once

#include <QString>

namespace linkvale {

// Table files hold passwords in a reversible form, so only their owner may
// read them: table files are 0600 and the folders that hold them 0700.

// Tightens an existing table file to 0600, or a folder to 0700 together with
// the table files directly in it (other files and sub-folders are left as
// they are). Only others lose rights: a file the owner made read-only stays
// read-only. True when everything named is now its owner's alone.
bool restrictToOwner(const QString& path);

// Creates an empty file that only its owner may read and write, so nothing
// written into it is ever readable by others. False when it cannot be made
// (it exists already, or the folder is not writable).
bool createOwnerOnlyFile(const QString& path);

} // namespace linkvale
