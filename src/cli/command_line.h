#pragma once

#include <QString>
#include <QStringList>

namespace linkvale {

// What linkvale-cli was asked to do.
struct CommandLine {
    QString command;   // import-html, export-html, import-passwords, export-passwords, list, search
    QStringList words; // the command's arguments
    QString dataFolder;
    QString user;         // empty: the user signed on last
    QString passwordFile; // empty: asked for on the terminal when the user has a password
    bool help = false;
    QString error; // not empty: the command line cannot be used, and why
};

// Reads the arguments after the program's name. `defaultDataFolder` is used
// without --data.
CommandLine readCommandLine(const QStringList& arguments, const QString& defaultDataFolder);

// The text --help prints.
QString commandLineHelp(const QString& defaultDataFolder);

// The exit codes, as scripts test them.
enum ExitCode : int {
    Success = 0,
    Failed = 1,     // the command ran and failed (a file that cannot be read or written)
    Usage = 2,      // the command line is wrong
    NotSignedOn = 3 // the user is unknown, the password wrong, or the user is signed on elsewhere
};

} // namespace linkvale
