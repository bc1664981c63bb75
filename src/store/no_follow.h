#pragma once

#include <QIODevice>
#include <QString>
#include <QStringList>

#include <sys/types.h>

class QFile;

namespace linkvale {

// A user's files are opened by their own names only. A symbolic link put in
// the place of a table file, of the lock or of a backup file could lead into
// another user's folder: reading through it would show that user's records,
// writing through it would change them. Such a link is refused, never
// followed. Links among the folders above a file (a home folder that is a
// link, say) are the machine's business and are let through.

// Why the path cannot be taken as a file of its own: empty when it holds a
// plain file or nothing at all; otherwise a short reason for a message,
// such as "it is a symbolic link to \"../Other/Passwords.cds\"".
QString whyNotOwnFile(const QString& path);

// open(2) that refuses a link in the file's own place (errno ELOOP) and is
// never inherited by a started program. -1 with errno set when it fails.
int openWithoutFollowing(const QString& path, int flags, mode_t mode = 0);

// Opens a QFile on its file name the same way, for reading or writing (a
// write neither creates nor truncates). False with errno set when it fails.
bool openWithoutFollowing(QFile& file, QIODevice::OpenMode mode);

// The name to hand SQLite together with SQLITE_OPEN_NOFOLLOW, which refuses
// a link anywhere in the name: the folder resolved to its real path, the
// file's own name kept, so that only a link in the file's place is refused.
QString pathForNoFollowOpen(const QString& path);

// What would lead a user's sign-on into files that are not the user's own,
// one line each naming the file: the user's folder being a link or lying
// elsewhere than directly in the program folder, and, in the folder, a
// symbolic link or a file with a second name (a hard link) whose name starts
// with one of `fileNames` (so the files SQLite and the saves make beside a
// table, such as "Urls.cds-journal", count too). Empty when there is none,
// or when the folder does not exist yet.
QStringList filesLeadingElsewhere(const QString& programFolder, const QString& userFolder,
                                  const QStringList& fileNames);

// The sign-on's refusal for what filesLeadingElsewhere found.
QString filesLeadingElsewhereText(const QString& user, const QString& userFolder,
                                  const QStringList& found);

} // namespace linkvale
