/*
 * Checks the rules a new user's name and passwords must meet, and the entries of the users window.
 * ValidateNewUser runs through a table of cases against a temporary program folder whose
 * subfolders hold an old database file, a deleted user's tables, or nothing. Each case gives the
 * exact message, leading spaces included, and the box the refusal points at. userEntryText builds
 * a list entry and chosenUserName reads the name back out of one.
 */
#include "app/user_rules.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// Each case starts from the same folder tree. Only the first problem of a case is reported, so a
// case with two faults shows which rule is checked first.
TEST(ValidateNewUser, RefusesWithTheFirstProblemAndPointsAtItsBox) {
    QTemporaryDir root;
    // A user folder that still holds the previous version's database.
    QDir().mkpath(root.filePath(QStringLiteral("Old")));
    // An empty file is enough: the check looks at which file is present, not at what it holds.
    QFile old(root.filePath(QStringLiteral("Old/IntNetDB.MDB")));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.close();
    // The folder of a deleted user, still holding its tables.
    QDir().mkpath(root.filePath(QStringLiteral("Gone")));
    QFile gone(root.filePath(QStringLiteral("Gone/Passwords.cds")));
    ASSERT_TRUE(gone.open(QIODevice::WriteOnly));
    gone.close();
    // A folder with no table files in it is free to take.
    QDir().mkpath(root.filePath(QStringLiteral("Empty")));

    // One attempt at a new user: the three typed texts, the message expected back, and the box
    // that should take the focus.
    struct Case {
        QString name, password, confirmation;
        QString expected; // empty: accepted
        NewUserBox box;
    };
    // Short aliases keep the case table to one line per case.
    const auto U = NewUserBox::UserName;
    const auto P = NewUserBox::Password;
    const auto C = NewUserBox::Confirmation;
    // Blankness is judged on trimmed text, so "  " and " " count as empty. Equality is judged on
    // the untrimmed text, so "Pass " and "Pass" differ. A blank password with a filled
    // confirmation points at the password box. A filled password with a blank or different
    // confirmation points at the confirmation box.
    const Case cases[] = {
        {"Guest1", "", "", "", U},
        {"Guest1", "Pass", "Pass", "", U},
        {"  ", "", "", "    User ID cannot be blank.", U},
        {"Old", "", "", "       User ID - Old already present.", U},
        {"Guest1", "", "x", "    Password cannot be Blank and Confirm Password not Blank.", P},
        {"Guest1", "x", " ", "    Confirm Password cannot be Blank while Password is not Blank.",
         C},
        {"Guest1", "Pass", "pass", "    Confirm Password must be equal to Password.", C},
        {"Guest1", "Pass ", "Pass", "    Confirm Password must be equal to Password.", C},
        {"a/b", "", "",
         "    User ID - a/b cannot be the name of a folder. Leave out \"/\" and "
         "control characters.",
         U},
        {"..", "", "",
         "    User ID - .. cannot be the name of a folder. Leave out \"/\" and "
         "control characters.",
         U},
        {"tab\there", "", "",
         "    User ID - tab\there cannot be the name of a folder. Leave out "
         "\"/\" and control characters.",
         U},
        {QString(26, QLatin1Char('n')), "", "", "    User ID cannot be longer than 25 characters.",
         U},
        {"Guest1", QString(26, QLatin1Char('p')), QString(26, QLatin1Char('p')),
         "    Password cannot be longer than 25 characters.", P},
        // Names of the user table, whatever their letter case.
        {"Alice", "", "", "       User ID - Alice already present.", U},
        {"alice", "", "", "       User ID - alice already present as Alice.", U},
        {"ALICE", "pw", "pw", "       User ID - ALICE already present as Alice.", U},
        {"Samples", "", "", "       User ID - Samples already present.", U},
        {"Alicia", "", "", "", U},
        {"Gone", "", "",
         "    User ID - Gone: the folder \"" + root.filePath(QStringLiteral("Gone")) +
             "\" still holds the files of an earlier user of that name. Move that folder away, "
             "or choose another name.",
         U},
        {"Empty", "", "", "", U},
    };
    // Names are matched against this list in any letter case, and the stored spelling is named
    // when it differs, as in "alice ... as Alice". "Samples" is refused even though it is also
    // passed as the signed-on user.
    const QStringList existing{QStringLiteral("Samples"), QStringLiteral("Alice")};
    for (const Case& c : cases) {
        const auto problem = ValidateNewUser(c.name, c.password, c.confirmation, root.path(),
                                             QStringLiteral("Samples"), existing);
        if (c.expected.isEmpty()) {
            // The streamed message is evaluated only when the check fails, that is, when a problem
            // exists, so dereferencing it here is sound.
            EXPECT_FALSE(problem.has_value())
                << c.name.toStdString() << ": " << problem->message.toStdString();
            continue;
        }
        // ASSERT rather than EXPECT, because the next lines dereference the optional.
        ASSERT_TRUE(problem.has_value()) << c.name.toStdString();
        EXPECT_EQ(problem->message, c.expected);
        EXPECT_EQ(problem->box, c.box) << c.expected.toStdString();
    }
    // The fifth argument is the signed-on user: here the folder "Old", which holds an old
    // database, is accepted because it belongs to that user.
    EXPECT_FALSE(
        ValidateNewUser(QStringLiteral("Old"), {}, {}, root.path(), QStringLiteral("Old"), {}))
        << "the signed-on user's old database does not stand in the way";
}

TEST(UsersWindowEntry, NamesTheUserThePasswordKindAndTheDay) {
    const QDateTime when(QDate(2026, 3, 4), QTime(10, 0));
    // The day is formatted with the system locale's short form, so the expected text follows the
    // machine the test runs on.
    const QString day = QLocale::system().toString(when.date(), QLocale::ShortFormat);
    EXPECT_EQ(userEntryText(QStringLiteral("Guest1"), true, when),
              QStringLiteral("Guest1 -  Uses Password  - ") + day);
    EXPECT_EQ(userEntryText(QStringLiteral("Pat"), false, when),
              QStringLiteral("Pat -  No Password  - ") + day);

    struct Case {
        const char* entry;
        const char* name;
    };
    // These entries are built by hand, so their fixed day text does not depend on the locale.
    // "Mary-Ann" shows that a hyphen inside a name is not taken as the separator. An entry without
    // a separator, or an empty one, comes back unchanged.
    for (const Case& c : {Case{"Guest1 -  Uses Password  - 3/4/26", "Guest1"},
                          Case{"Mary-Ann -  No Password  - 3/4/26", "Mary-Ann"},
                          Case{"NoSeparator", "NoSeparator"}, Case{"", ""}})
        EXPECT_EQ(chosenUserName(QString::fromLatin1(c.entry)), QString::fromLatin1(c.name));
}

} // namespace
