/*
 * Parses the CLI's arguments into a CommandLine in one pass, then checks the command against a
 * table of allowed argument counts. --data, --user and --password-file take the following
 * argument. The first other argument becomes the command and the rest become its words. The first
 * error ends parsing and is returned in the error field. Help skips every later check.
 */
#include "cli/command_line.h"

namespace linkvale {

namespace {

struct CommandShape {
    const char* name;
    int least;
    int most; // -1: any number
};

// Holds the allowed word count for each command; a most of -1 sets no upper bound. The error texts
// below are chosen from these numbers: least 0 means list, and most below 0 means search.
constexpr CommandShape kCommands[] = {
    {"import-html", 1, 1},      {"export-html", 1, 1}, {"import-passwords", 1, 1},
    {"export-passwords", 1, 1}, {"list", 0, 1},        {"search", 1, -1},
};

} // namespace

CommandLine readCommandLine(const QStringList& arguments, const QString& defaultDataFolder) {
    CommandLine line;
    line.dataFolder = defaultDataFolder;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // Takes the next argument as the option's value and advances i past it, so the loop does
        // not read that argument again. With no argument left it sets the error instead. Example:
        // "--user" as the last argument gives "--user needs a value".
        const auto value = [&](QString& into) {
            if (i + 1 >= arguments.size()) {
                line.error = QStringLiteral("%1 needs a value").arg(argument);
                return;
            }
            into = arguments[++i];
        };
        // Only a leading "--" marks an unknown option. Any other argument with one dash, such as
        // "-v", is taken as the command or as a word.
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            line.help = true;
        else if (argument == QLatin1String("--data"))
            value(line.dataFolder);
        else if (argument == QLatin1String("--user"))
            value(line.user);
        else if (argument == QLatin1String("--password-file"))
            value(line.passwordFile);
        else if (argument.startsWith(QLatin1String("--")))
            line.error = QStringLiteral("unknown option %1").arg(argument);
        else if (line.command.isEmpty())
            line.command = argument;
        else
            line.words.append(argument);
        if (!line.error.isEmpty())
            return line;
    }
    // Help is returned before the command checks, so "--help" alone is no error.
    if (line.help)
        return line;
    if (line.command.isEmpty()) {
        line.error = QStringLiteral("no command given");
        return line;
    }
    for (const CommandShape& shape : kCommands) {
        if (line.command != QLatin1String(shape.name))
            continue;
        const auto count = line.words.size();
        // Example: "search" with no words has a count of 0, below least 1; since most is -1, it
        // gets "search needs the words to look for". "list a b" has a count of 2, above most 1,
        // and gets "list takes at most one folder".
        if (count < shape.least || (shape.most >= 0 && count > shape.most))
            line.error = shape.least == 0
                             ? QStringLiteral("%1 takes at most one folder").arg(line.command)
                         : shape.most < 0
                             ? QStringLiteral("%1 needs the words to look for").arg(line.command)
                             : QStringLiteral("%1 takes one file name").arg(line.command);
        return line;
    }
    line.error = QStringLiteral("unknown command %1").arg(line.command);
    return line;
}

QString commandLineHelp(const QString& defaultDataFolder) {
    return QStringLiteral(
               "Usage: linkvale-cli [options] COMMAND [ARGUMENTS]\n"
               "\n"
               "Works on one Linkvale user's bookmarks and passwords without the window.\n"
               "\n"
               "Commands:\n"
               "  import-html FILE          add the folders and bookmarks of a browser bookmark "
               "file\n"
               "  export-html FILE          write every folder and bookmark as a browser bookmark "
               "file\n"
               "  import-passwords FILE.csv add the log-ins of a browser password file\n"
               "  export-passwords FILE.csv write every password record as a browser password "
               "file\n"
               "  list [FOLDER]             print the bookmarks (of FOLDER and the folders inside "
               "it),\n"
               "                            one a line: folder path, name and address, "
               "tab-separated\n"
               "  search WORDS...           print the bookmarks whose name, address, description "
               "or\n"
               "                            search words hold every one of the words\n"
               "\n"
               "Options:\n"
               "  --data DIR                the Linkvale data folder (default: %1)\n"
               "  --user NAME               the user to work on (default: the user signed on "
               "last)\n"
               "  --password-file FILE      read the user's password from the first line of FILE;\n"
               "                            without it, a user with a password is asked on the "
               "terminal\n"
               "  -h, --help                print this text\n"
               "\n"
               "A user signed on in a Linkvale window is refused: close the window first.\n"
               "\n"
               "Exit codes: 0 done, 1 the command failed, 2 wrong command line,\n"
               "3 the user could not be signed on (unknown, wrong password, or signed on "
               "elsewhere).\n")
        .arg(defaultDataFolder);
}

} // namespace linkvale
