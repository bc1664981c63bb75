// linkvale-cli: a user's bookmarks and passwords from scripts, without the window.
#include "bookmark_files/bookmark_file_exchange.h"
#include "cli/command_line.h"
#include "cli/console.h"
#include "cli/user_tables.h"
#include "passwords/password_files.h"
#include "store/local_time_zone.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace linkvale {
namespace {

QString defaultDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
           QStringLiteral("/linkvale");
}

// This is called only through the callable that run() hands to signOn(). It returns either the
// password or a problem text. Without --password-file the terminal is asked. Otherwise a missing
// path, a folder or an unreadable file each give their own message.
UserTables::Password passwordFrom(const CommandLine& line) {
    if (line.passwordFile.isEmpty())
        return {readPassword(QStringLiteral("Password: ")), {}};
    const QFileInfo info(line.passwordFile);
    if (!info.exists())
        return {{}, QStringLiteral("The password file %1 does not exist.").arg(line.passwordFile)};
    if (info.isDir())
        return {
            {},
            QStringLiteral("The password file %1 is a folder, not a file.").arg(line.passwordFile)};
    QFile file(line.passwordFile);
    if (!file.open(QIODevice::ReadOnly))
        return {{},
                QStringLiteral("Cannot read the password file %1: %2")
                    .arg(line.passwordFile, file.errorString())};
    QByteArray first = file.readLine();
    // An empty result with no device error means an empty file and gives an empty password; only a
    // real read error is reported.
    if (first.isEmpty() && file.error() != QFileDevice::NoError)
        return {{},
                QStringLiteral("Cannot read the password file %1: %2")
                    .arg(line.passwordFile, file.errorString())};
    // Line ends of either kind are stripped, so "secret\r\n" gives "secret". The rest of the file
    // is never read.
    while (first.endsWith('\n') || first.endsWith('\r'))
        first.chop(1);
    return {QString::fromUtf8(first), {}};
}

// The folder paths of the tree, "Folder/Inner", as the listing writes them.
QStringList folderPaths(const BookmarkTree& tree) {
    QStringList paths;
    paths.reserve(tree.folders.size());
    // Each path is built from its parent's path, which has already been computed, so a folder's
    // parent must come before it in tree.folders. Example: Linux (parent -1) followed by Tools
    // (parent 0) gives "Linux" and "Linux/Tools".
    for (const HtmlFolder& each : tree.folders)
        paths.append(each.parent < 0 ? each.name
                                     : paths[each.parent] + QLatin1Char('/') + each.name);
    return paths;
}

// Each bookmark under its folder's path, "Folder/Inner<TAB>Name<TAB>Address".
QStringList bookmarkLines(const BookmarkTree& tree, const QString& folder,
                          const QStringList& words) {
    const QStringList paths = folderPaths(tree);
    QStringList lines;
    for (const HtmlBookmark& bookmark : tree.bookmarks) {
        const QString path = bookmark.folder < 0 ? QString() : paths[bookmark.folder];
        // The folder filter ignores case and includes the folders inside it: "linux" keeps
        // bookmarks of "Linux" and "Linux/Tools" but not of "Linuxes". A bookmark outside every
        // folder has an empty path and is left out whenever a folder is given.
        if (!folder.isEmpty() && path.compare(folder, Qt::CaseInsensitive) != 0 &&
            !path.startsWith(folder + QLatin1Char('/'), Qt::CaseInsensitive))
            continue;
        // The four fields are joined with spaces, and each word must occur somewhere in that text,
        // ignoring case. With no words, std::all_of is true and every bookmark is kept.
        const QString searched = QStringList{bookmark.title, bookmark.url, bookmark.description,
                                             bookmark.tags.join(QLatin1Char(' '))}
                                     .join(QLatin1Char(' '));
        const bool found = std::all_of(words.cbegin(), words.cend(), [&](const QString& word) {
            return searched.contains(word, Qt::CaseInsensitive);
        });
        if (found)
            lines.append(QStringList{path, bookmark.title, bookmark.url}.join(QLatin1Char('\t')));
    }
    return lines;
}

// readCommandLine() has already rejected unknown commands, so after the two file branches only
// list and search remain. The bookmark file commands report through their Outcome. The password
// commands report through the prompter's problem count and the progress's final text.
int runCommand(const CommandLine& line, UserTables& user) {
    ConsolePrompter prompter;
    ConsoleProgress progress;
    const QString& command = line.command;
    const QString file = line.words.value(0);
    if (command == QLatin1String("import-html") || command == QLatin1String("export-html")) {
        BookmarkFileExchange exchange(user.tables, user.state, progress);
        const BookmarkFileExchange::Outcome outcome = command == QLatin1String("import-html")
                                                          ? exchange.importFile(file)
                                                          : exchange.exportFile(file);
        if (!outcome.done) {
            printError(outcome.text);
            return ExitCode::Failed;
        }
        printLine(outcome.text);
        return ExitCode::Success;
    }
    if (command == QLatin1String("import-passwords") ||
        command == QLatin1String("export-passwords")) {
        PasswordFiles passwords(user.tables, user.state, prompter, progress);
        if (command == QLatin1String("import-passwords"))
            passwords.importFile(file);
        else
            passwords.exportFile(file);
        if (prompter.problems > 0)
            return ExitCode::Failed;
        printLine(progress.lastEnd);
        return ExitCode::Success;
    }
    BookmarkFileExchange exchange(user.tables, user.state, progress);
    const bool listing = command == QLatin1String("list");
    QString folder = file;
    while (folder.endsWith(QLatin1Char('/'))) // "Linux/" as a shell completes it
        folder.chop(1);
    const BookmarkTree tree = exchange.bookmarkTree();
    // An empty folder lists nothing and is no failure; a folder that is not
    // there is, or a mistyped name would pass for an empty folder.
    if (listing && !folder.isEmpty() && !folderPaths(tree).contains(folder, Qt::CaseInsensitive)) {
        // The message quotes the folder as it was typed, trailing slashes included.
        printError(QStringLiteral("There is no folder \"%1\" among the bookmarks of %2.")
                       .arg(file, user.globals.USER_ID));
        return ExitCode::Failed;
    }
    const QStringList lines =
        bookmarkLines(tree, listing ? folder : QString(), listing ? QStringList() : line.words);
    for (const QString& each : lines)
        printLine(each);
    return ExitCode::Success;
}

int run(const QStringList& arguments) {
    const CommandLine line = readCommandLine(arguments, defaultDataFolder());
    // Help is tested before the error, so "--help --bogus" prints the help and exits with 0.
    if (line.help) {
        printLine(commandLineHelp(defaultDataFolder()));
        return ExitCode::Success;
    }
    if (!line.error.isEmpty()) {
        printError(line.error + QStringLiteral(" (see linkvale-cli --help)"));
        return ExitCode::Usage;
    }
    UserTables user(line.dataFolder);
    // The password is passed as a callable, so passwordFrom() runs only if signOn() invokes it. A
    // non-empty problem from signOn() is printed and ends the run with NotSignedOn.
    if (const QString problem = user.signOn(line.user, [&line] { return passwordFrom(line); });
        !problem.isEmpty()) {
        printError(problem);
        return ExitCode::NotSignedOn;
    }
    // A notice is printed but does not change the exit code.
    if (!user.notice.isEmpty())
        printError(user.notice);
    int code = runCommand(line, user);
    // close() runs after every command. Each failure it reports is printed and changes the exit
    // code to Failed, even after a command that succeeded.
    for (const QString& failure : user.close()) {
        printError(failure);
        code = ExitCode::Failed;
    }
    return code;
}

} // namespace
} // namespace linkvale

int main(int argc, char* argv[]) {
    linkvale::settleLocalTimeZone();
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("linkvale-cli"));
    QStringList arguments = QCoreApplication::arguments();
    // The program's own name is removed, since readCommandLine() expects only the arguments after
    // it.
    arguments.removeFirst();
    return linkvale::run(arguments);
}
