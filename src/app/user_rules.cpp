/*
 * Text rules for users: the entry text of the Users window and reading a name back out of it,
 * whether a name can serve as a folder name, and the checks a new user must pass. ValidateNewUser
 * runs its checks in a fixed order and returns the first failure together with the box to refocus.
 * Name checks come before password checks, so a bad name hides any password problem.
 */
#include "app/user_rules.h"

#include <QDir>
#include <QFile>
#include <QLocale>

namespace linkvale {

namespace {
// The widths of the UserName and Password fields of the user table: a longer
// text would be cut on storing and the user could never sign on again.
constexpr int userNameWidth = 25;
} // namespace

// For "Guest1" with a password, the pieces joined are "Guest1", " - ", " Uses Password ", " - "
// and the date, so the kind sits between double spaces; the date uses the system locale's short
// format.
QString userEntryText(const QString& name, bool usesPassword, const QDateTime& lastUpdated) {
    const QString kind =
        usesPassword ? QStringLiteral(" Uses Password ") : QStringLiteral(" No Password ");
    return name + QStringLiteral(" - ") + kind + QStringLiteral(" - ") +
           QLocale::system().toString(lastUpdated.date(), QLocale::ShortFormat);
}

// Cuts at the first " - ", so a name that itself contains " - " is cut at that point; text with no
// separator is returned whole.
QString chosenUserName(const QString& entryText) {
    const qsizetype end = entryText.indexOf(QStringLiteral(" - "));
    return end < 0 ? entryText : entryText.left(end);
}

bool isUsableFolderName(const QString& name) {
    if (name == QStringLiteral(".") || name == QStringLiteral(".."))
        return false;
    for (const QChar c : name) {
        if (c == QLatin1Char('/') || c == QChar(0) || c.category() == QChar::Other_Control)
            return false;
    }
    // The limit is on the UTF-8 bytes, 255 of them, so a name of multi-byte letters allows fewer
    // than 255 characters; an empty name also fails here.
    return !name.toUtf8().isEmpty() && name.toUtf8().size() <= 255;
}

std::optional<NewUserProblem> ValidateNewUser(const QString& name, const QString& password,
                                              const QString& confirmation, const QString& rootPath,
                                              const QString& currentUserId,
                                              const QStringList& existingUsers) {
    if (name.trimmed().isEmpty())
        return NewUserProblem{QStringLiteral("    User ID cannot be blank."), NewUserBox::UserName};
    if (!isUsableFolderName(name))
        return NewUserProblem{QStringLiteral("    User ID - ") + name +
                                  QStringLiteral(" cannot be the name of a folder. Leave out "
                                                 "\"/\" and control characters."),
                              NewUserBox::UserName};
    // size() counts UTF-16 units, compared with the 25-character width of the UserName field.
    if (name.size() > userNameWidth)
        return NewUserProblem{QStringLiteral("    User ID cannot be longer than 25 characters."),
                              NewUserBox::UserName};
    const QString oldDatabase =
        rootPath + QStringLiteral("/") + name + QStringLiteral("/IntNetDB.MDB");
    // An old database file in a folder of this name blocks the name, unless it is the signed-on
    // user's own.
    if (QFile::exists(oldDatabase) && name != currentUserId)
        return NewUserProblem{QStringLiteral("       User ID - ") + name +
                                  QStringLiteral(" already present."),
                              NewUserBox::UserName};
    // A deleted user's folder keeps its table files, stored passwords among
    // them: a new user of that name must not inherit them.
    const QDir earlierFolder(rootPath + QStringLiteral("/") + name);
    // Names already in the user table skip this check; the case-insensitive loop below reports
    // them instead.
    if (!existingUsers.contains(name, Qt::CaseInsensitive) &&
        !earlierFolder.entryList({QStringLiteral("*.cds")}, QDir::Files).isEmpty())
        return NewUserProblem{QStringLiteral("    User ID - ") + name +
                                  QStringLiteral(": the folder \"") + earlierFolder.path() +
                                  QStringLiteral("\" still holds the files of an earlier user of "
                                                 "that name. Move that folder away, or choose "
                                                 "another name."),
                              NewUserBox::UserName};
    for (const QString& existing : existingUsers) {
        if (existing.compare(name, Qt::CaseInsensitive) != 0)
            continue;
        // For example, typing "guest1" while "Guest1" is in the table gives "already present as
        // Guest1.".
        const QString as = existing == name ? QString() : QStringLiteral(" as ") + existing;
        return NewUserProblem{QStringLiteral("       User ID - ") + name +
                                  QStringLiteral(" already present") + as + QLatin1Char('.'),
                              NewUserBox::UserName};
    }
    // Blank means empty after trimming, but the equality and length checks below use the untrimmed
    // texts.
    const bool noPassword = password.trimmed().isEmpty();
    const bool noConfirmation = confirmation.trimmed().isEmpty();
    if (noPassword && !noConfirmation)
        return NewUserProblem{
            QStringLiteral("    Password cannot be Blank and Confirm Password not Blank."),
            NewUserBox::Password};
    if (!noPassword && noConfirmation)
        return NewUserProblem{
            QStringLiteral("    Confirm Password cannot be Blank while Password is not Blank."),
            NewUserBox::Confirmation};
    if (password != confirmation)
        return NewUserProblem{QStringLiteral("    Confirm Password must be equal to Password."),
                              NewUserBox::Confirmation};
    if (password.size() > userPasswordWidth)
        return NewUserProblem{QStringLiteral("    Password cannot be longer than 25 characters."),
                              NewUserBox::Password};
    return std::nullopt;
}

} // namespace linkvale
