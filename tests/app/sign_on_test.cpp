/*
 * Exercises the sign-on and user-change flow of the main window end to end, each case against a
 * fresh temporary program folder. A case seeds that folder through SignOnTest's helpers (a users
 * table, options, damaged or blocked files, held locks), builds a Program on it, and loads
 * program.script with the entries that the sign-on prompts consume in order: a Typed name and
 * password, or std::nullopt to cancel. It then drives FormShow, ChangeUsers, close or a dialog's
 * buttons. Program keeps in proposed what each prompt offered, and its prompter records warnings,
 * errors, informations, questions and retries, taking its replies from answers. Several cases
 * reuse one Program over a list of steps, so each step starts from the state the step before it
 * left.
 */
#include "app/main_window.h"
#include "app/new_user_dialog.h"
#include "app/program_windows.h"
#include "app/sign_on_dialog.h"
#include "app/users_dialog.h"
#include "email/email_tab.h"
#include "store/options_record.h"
#include "store/password_scrambler.h"
#include "store/table_definitions.h"
#include "store/table_error.h"
#include "store/table_file.h"
#include "store/table_openers.h"
#include "store/user_folder_lock.h"
#include "test_program.h"
#include "tiles/editing_panel.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <deque>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <optional>
#include <sys/file.h>
#include <unistd.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The warning each refused or cancelled sign-on gives. Cases compare whole warning lists against
// copies of it, so every refusal adds exactly one entry.
const QString kInvalidUser =
    QStringLiteral("You must Enter a Valid User ID or Samples to Continue.");
// Bytes written over a table file to make it unreadable. Later checks compare the file against
// these same bytes to show the program never wrote over the damaged file.
const QByteArray kGarbage("not a table at all");
// All nine owner, group and other bits. QFile::permissions also reports the
// ReadUser/WriteUser/ExeUser bits for the current user, and masking with this leaves only the mode
// bits to compare.
constexpr QFile::Permissions kEveryone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                         QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                         QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
// The mode a user's folder is expected to have after a sign-on: rwx for the owner and nothing for
// group or others.
constexpr QFile::Permissions kOwnerFolder = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
// The mode expected for a table file after a sign-on: read and write for the owner only.
constexpr QFile::Permissions kOwnerFile = QFile::ReadOwner | QFile::WriteOwner;

// A program folder whose user table holds the given users.
class SignOnTest : public ::testing::Test {
protected:
    QString root() const { return dir.path(); }
    QString file(const QString& relative) const { return dir.filePath(relative); }

    // Truncates first, so the file holds exactly kGarbage. An ASSERT failing inside a void helper
    // returns only from the helper, and the calling case goes on running.
    static void writeGarbage(const QString& path) {
        QFile bad(path);
        ASSERT_TRUE(bad.open(QIODevice::WriteOnly | QIODevice::Truncate));
        bad.write(kGarbage);
    }
    // Gives an empty array when the file cannot be opened, so a missing file and an empty file
    // compare alike. Cases that need to tell them apart also check existence.
    static QByteArray contents(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // Each tuple is (name, usePassword, password). Every user gets a record in Users.cds and a
    // folder of its own name beside it, so a later sign-on finds both.
    void addUsers(std::initializer_list<std::tuple<const char*, bool, const char*>> users) {
        // Tables needs a rule state to be built. Both exist here only to get the users table,
        // ClientDataSet1, with its definition.
        RecordRuleState state;
        Tables tables(state);
        Table& table = tables.ClientDataSet1;
        table.setFileName(file(QStringLiteral("Users.cds")));
        // An existing Users.cds is opened so its records are kept and the new users are added
        // after them. A fresh folder gets an empty table instead.
        if (table.fileExists())
            table.open();
        else
            table.createEmpty();
        for (const auto& [name, usePassword, password] : users) {
            // The password is stored in scrambled form by the same scrambler whose
            // UnConvertPassword the new-user case uses to read a stored password back.
            appendUserRecord(table, QString::fromUtf8(name),
                             passwordScrambler().ConvertPassword(QString::fromUtf8(password)),
                             usePassword, QDateTime::currentDateTime());
            // QDir::mkdir returns false when the folder already exists, and the result is ignored,
            // so repeated names do not fail here.
            QDir().mkdir(file(QString::fromUtf8(name)));
        }
        // The table is closed before any Program is built on the folder, so the program reads the
        // users from the file.
        table.close();
    }

    // Gives a user an options table file holding the options record.
    void addOptions(const char* user) {
        // Writes one options record holding the default OptionsValues. The placement case uses
        // this to give Guest1 a record in which its window position can later be stored.
        Table options(TableDefinitions::options());
        options.setFileName(file(QLatin1String(user) + QStringLiteral("/Options.cds")));
        options.createEmpty();
        writeOptionsRecord(options, OptionsValues{});
    }

    // Permissions do not bind the superuser the tests may run as: a file put
    // in a folder's place refuses every write below it to anyone.
    void blockFolder(const QString& relative) {
        // The real folder is kept aside under ".away" and a plain empty file takes its name. Any
        // path below it then names something inside a regular file, so every write there fails
        // whatever the permissions.
        ASSERT_TRUE(QDir(root()).rename(relative, relative + QStringLiteral(".away")));
        // Opening for writing creates the empty file; it is closed when `stand` goes out of scope.
        QFile stand(file(relative));
        ASSERT_TRUE(stand.open(QIODevice::WriteOnly));
    }
    void unblockFolder(const QString& relative) {
        // The file must be removed before the rename, because the rename back would fail while a
        // file holds the folder's name.
        ASSERT_TRUE(QFile::remove(file(relative)));
        ASSERT_TRUE(QDir(root()).rename(relative + QStringLiteral(".away"), relative));
    }

    // A change saved while the user's folder is blocked: the table keeps it,
    // its file lacks it, and closing the tables writes it.
    static void editGroupDescription(Tables& tables, const QString& group, const QString& text) {
        // ClientDataSet8 holds the groups with their GroupName and Description fields; callers
        // pass a group name that exists among the default groups.
        Table& groups = tables.ClientDataSet8;
        // locate makes the matching row current, and edit and setField then act on that row. If
        // the group is missing, only this helper returns and the caller's own checks fail instead.
        ASSERT_TRUE(groups.locate(QStringLiteral("GroupName"), group));
        groups.edit();
        groups.setField(QStringLiteral("Description"), text);
        // post cannot write while the folder is blocked. The edit must still be held as modified,
        // which is what the following user change or close must then write or report.
        EXPECT_THROW(groups.post(), TableError) << "the folder is blocked";
        EXPECT_TRUE(groups.isModified());
    }

    // Reads the mode of a path under the root, masked to the nine rwx bits so it compares directly
    // with kOwnerFolder or kOwnerFile.
    QFile::Permissions permissions(const QString& relative) const {
        return QFile::permissions(file(relative)) & kEveryone;
    }

    // A fresh temporary folder for every case, removed with its contents when the fixture is
    // destroyed after the case.
    QTemporaryDir dir;
};

// With no Users.cds yet, the single sign-on proposes Samples with an empty password. Signing on as
// Samples then builds the standard folders, the users table with one record, Samples' options file
// and the 13 default groups, without any message.
TEST_F(SignOnTest, FirstRunProposesSamplesAndMakesTheUserTableWithIt) {
    Program program(root());
    // One entry for the one sign-on FormShow shows. The size of `proposed` counts how many
    // sign-ons were shown.
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    program.main().FormShow();

    ASSERT_EQ(program.proposed.size(), 1);
    EXPECT_EQ(program.proposed[0].user, QStringLiteral("Samples"));
    EXPECT_EQ(program.proposed[0].password, QString());
    for (const char* folder : {"Styles", "Samples", "Bmps", "Images", "Help", "Favorites"})
        EXPECT_TRUE(QDir(file(QLatin1String(folder))).exists()) << folder;
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Samples"));
    Table& users = program.main().tables().ClientDataSet1;
    ASSERT_EQ(users.recordCount(), 1);
    EXPECT_EQ(users.text(QStringLiteral("UserName")), QStringLiteral("Samples"));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Samples/Options.cds"))));
    EXPECT_EQ(program.main().tables().ClientDataSet8.recordCount(), 13);
    EXPECT_FALSE(program.main().state().records.SKIP_FLG);
    EXPECT_FALSE(program.main().state().FIRST_TIME_FLG);
    EXPECT_TRUE(program.prompter.warnings.isEmpty());
    EXPECT_TRUE(program.prompter.errors.isEmpty());
}

// Guest1 exists, so the user table is read, yet "Nobody" is refused and the prompt returns.
// Cancelling there closes the main window without opening the bookmark table or making a folder
// for the refused name.
TEST_F(SignOnTest, AnUnknownUserIsAskedAgainAndCancelEndsTheProgram) {
    addUsers({{"Guest1", false, ""}});
    Program program(root());
    // A name the table lacks, then a cancel. The cancel adds its own kInvalidUser warning, which
    // is why two warnings are expected for two prompts.
    program.script = {Typed{QStringLiteral("Nobody"), QString()}, std::nullopt};
    // Shown first, so that isVisible being false afterwards proves the window was closed rather
    // than never shown.
    program.main().show();
    program.main().FormShow();

    EXPECT_EQ(program.prompter.warnings, (QStringList{kInvalidUser, kInvalidUser}));
    EXPECT_EQ(program.proposed.size(), 2);
    EXPECT_FALSE(program.main().isVisible()) << "the main window closes";
    EXPECT_FALSE(program.main().tables().ClientDataSet2.isOpen());
    EXPECT_FALSE(QDir(file(QStringLiteral("Nobody"))).exists());
}

// Three attempts against Guest1/Secret9: the name in the wrong case, then the password in the
// wrong case, then both right. Only the third signs on, so there are two warnings.
TEST_F(SignOnTest, NamesAndPasswordsMustMatchInLetterCase) {
    addUsers({{"Guest1", true, "Secret9"}});
    Program program(root());
    program.script = {Typed{QStringLiteral("guest1"), QStringLiteral("Secret9")},
                      Typed{QStringLiteral("Guest1"), QStringLiteral("SECRET9")},
                      Typed{QStringLiteral("Guest1"), QStringLiteral("Secret9")}};
    program.main().FormShow();

    EXPECT_EQ(program.prompter.warnings, (QStringList{kInvalidUser, kInvalidUser}));
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Guest1"));
    // CURRENT_PATH becomes the signed-on user's folder under the root.
    EXPECT_EQ(program.main().globals().CURRENT_PATH, file(QStringLiteral("Guest1")));
    // The second sign-on proposes the name typed the first time, never the password.
    EXPECT_EQ(program.proposed[1].user, QStringLiteral("guest1"));
    EXPECT_EQ(program.proposed[1].password, QString());
}

// Options.ini names the user signed on last. It is read to propose Guest1, and after Samples signs
// on and the window closes it holds "Samples" with a CRLF ending.
TEST_F(SignOnTest, OptionsIniProposesTheLastUserAndIsWrittenAtClose) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    QFile ini(file(QStringLiteral("Options.ini")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Written with a CRLF ending, in the same form the program is expected to write back, byte for
    // byte.
    ini.write("Guest1\r\n");
    ini.close();
    {
        // Scoped so the Program is destroyed before Options.ini is read back.
        Program program(root());
        program.script = {Typed{QStringLiteral("Samples"), QString()}};
        program.main().FormShow();
        EXPECT_EQ(program.proposed.at(0).user, QStringLiteral("Guest1"));
        program.main().close();
    }
    // The same QFile object is reopened; the first close released it for the program to write.
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    EXPECT_EQ(ini.readAll(), QByteArray("Samples\r\n"));
}

// The command line takes the user signed on last when it is given none: a
// sign-on in the window is written at once, not only when the window closes.
TEST_F(SignOnTest, EachSignOnWritesItsUserToOptionsIniAtOnce) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}, {"Guest2", false, ""}});
    const QString ini = file(QStringLiteral("Options.ini"));
    // Holding Guest2's lock under the command line's name makes any window's sign-on as Guest2
    // refused, which the second case relies on.
    UserFolderLock held(file(QStringLiteral("Guest2")), UserFolderLock::commandLineName());
    ASSERT_EQ(held.tryLock(), UserFolderLock::Outcome::Taken);
    Program program(root());
    struct Case {
        const char* what;
        std::deque<std::optional<Typed>> script;
        UserSession::Outcome outcome;
        QByteArray written;
    };
    // The cases run in order on one Program. The second expects "Samples" still in the file
    // because the first case wrote it and a refused sign-on writes nothing.
    const Case cases[] = {
        {"a change of user",
         {Typed{QStringLiteral("Samples"), QString()}},
         UserSession::Outcome::SignedOn,
         "Samples\r\n"},
        {"a user another program holds is not written",
         {Typed{QStringLiteral("Guest2"), QString()}, std::nullopt},
         UserSession::Outcome::Cancelled,
         "Samples\r\n"},
    };
    // The first sign-on must write Guest1 at once, before any close, which the check after
    // FormShow shows.
    program.script = {Typed{QStringLiteral("Guest1"), QString()}};
    program.main().FormShow();
    EXPECT_EQ(contents(ini), QByteArray("Guest1\r\n")) << "the first sign-on";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case brings its own script; a refusal followed by std::nullopt makes ChangeUsers
        // report Cancelled.
        program.script = c.script;
        EXPECT_EQ(program.main().ChangeUsers(), c.outcome);
        EXPECT_EQ(contents(ini), c.written);
    }
}

// Styled has a full options record and Plain has none. Signing on as Plain after Styled leaves
// Styled's group, priority and browser setting in place instead of resetting them.
TEST_F(SignOnTest, AUserWithoutOptionsKeepsThePreviousUsersSettings) {
    addUsers({{"Styled", false, ""}, {"Plain", false, ""}});
    {
        // The scope ends this table's life before the Program is built on the same file.
        Table options(TableDefinitions::options());
        options.setFileName(file(QStringLiteral("Styled/Options.cds")));
        options.createEmpty();
        OptionsValues values;
        values.defaultGroup = QStringLiteral("News");
        values.defaultPriority = QStringLiteral("09-Very Valuable");
        values.runBrowser = false;
        values.tileColor = 0xFF204060;
        values.sourceSearchStart = 40;
        writeOptionsRecord(options, values);
    }
    Program program(root());
    // FormShow consumes only the Styled entry. The Plain entry is left queued for the ChangeUsers
    // call further down.
    program.script = {Typed{QStringLiteral("Styled"), QString()},
                      Typed{QStringLiteral("Plain"), QString()}};
    program.main().FormShow();
    const MainWindowState& state = program.main().state();
    EXPECT_EQ(state.records.SETCURGROUP, QStringLiteral("News"));
    EXPECT_EQ(state.records.SETCURPRIORITY, QStringLiteral("09-Very Valuable"));
    EXPECT_FALSE(state.RUNBRWSR_FLG);
    EXPECT_EQ(state.FOLDERTILE_CLR, 0xFF204060u);
    // sourceSearchStart was stored as 40, yet the state shows 1: the value is set back when the
    // sign-on ends, whatever the options hold.
    EXPECT_EQ(state.HTM_SRCHSTRT, 1) << "set back when the sign-on ends";

    // Set before every ChangeUsers in these cases. The sign-on window fills its name box from
    // USER_ID, as the password-hiding case shows.
    program.globals.USER_ID = QStringLiteral("Plain");
    ASSERT_EQ(program.main().ChangeUsers(), UserSession::Outcome::SignedOn);
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Plain"));
    EXPECT_EQ(state.records.SETCURGROUP, QStringLiteral("News"));
    EXPECT_FALSE(state.RUNBRWSR_FLG);
    // Plain's own tables are opened from its folder, which holds no records here, while the
    // settings carried over from Styled stay.
    EXPECT_TRUE(program.main().tables().ClientDataSet10.isEmpty());
}

// Three programs in turn: Guest1 stores its placement at close, the next sign-on as Guest1 applies
// it, and a user without an options record stores nothing.
TEST_F(SignOnTest, TheWindowPlacementIsStoredAtCloseAndAppliedAtTheNextSignOn) {
    addUsers({{"Guest1", false, ""}, {"NoOptions", false, ""}});
    addOptions("Guest1");
    {
        Program program(root());
        program.script = {Typed{QStringLiteral("Guest1"), QString()}};
        program.main().FormShow();
        program.main().move(130, 90);
        program.main().resize(900, 600);
        program.main().close();
    }
    {
        Program program(root());
        program.script = {Typed{QStringLiteral("Guest1"), QString()}};
        // Before FormShow the window has its designed size; the stored placement is only applied
        // by the sign-on.
        EXPECT_EQ(program.main().size(), QSize(1078, 645)) << "the designed size before sign-on";
        program.main().FormShow();
        EXPECT_EQ(program.main().pos(), QPoint(130, 90));
        EXPECT_EQ(program.main().size(), QSize(900, 600));
    }
    {
        // A user without an options record stores no placement.
        Program program(root());
        program.script = {Typed{QStringLiteral("NoOptions"), QString()}};
        program.main().FormShow();
        program.main().close();
    }
    // Options.cds exists for NoOptions after its sign-on, but closing the window left it with no
    // record.
    Table options(TableDefinitions::options());
    options.setFileName(file(QStringLiteral("NoOptions/Options.cds")));
    options.open();
    EXPECT_TRUE(options.isEmpty());
}

// Each damaged table of Guest1 in turn: the sign-on as Guest1 fails with one error naming the file
// and saying how to recover. The prompt comes back, and Samples then signs on fully with its own
// tables open.
TEST_F(SignOnTest, AnUnreadableTableSaysWhatToDoAndAnotherUserMaySignOn) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    for (const char* damaged : {"Guest1/Urls.cds", "Guest1/Passwords.cds"}) {
        SCOPED_TRACE(damaged);
        const QString path = file(QLatin1String(damaged));
        // Written after addUsers, so Guest1's folder already exists and holds only this damaged
        // file.
        writeGarbage(path);
        {
            Program program(root());
            program.script = {Typed{QStringLiteral("Guest1"), QString()},
                              Typed{QStringLiteral("Samples"), QString()}};
            program.main().FormShow();

            ASSERT_EQ(program.prompter.errors.size(), 1);
            const QString& message = program.prompter.errors[0];
            EXPECT_TRUE(message.contains(path)) << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("restore the file from a backup")));
            EXPECT_TRUE(message.contains(QStringLiteral("move it out of the folder \"") +
                                         file(QStringLiteral("Guest1")) + QStringLiteral("\"")));
            EXPECT_EQ(program.proposed.size(), 2) << "back at the sign-on";
            EXPECT_EQ(program.main().windowTitle(),
                      QStringLiteral("Linkvale 10.1 for Linux - Samples"));
            EXPECT_FALSE(program.main().state().records.SKIP_FLG) << "the record rules are on";
            EXPECT_TRUE(program.main().tables().ClientDataSet3.isOpen());
            EXPECT_EQ(program.main().tables().ClientDataSet2.fileName(),
                      file(QStringLiteral("Samples/Urls.cds")));
            // A second lock on Guest1's folder can be taken, so the failed sign-on released the
            // lock it took.
            UserFolderLock other(file(QStringLiteral("Guest1")));
            EXPECT_EQ(other.tryLock(), UserFolderLock::Outcome::Taken) << "Guest1 is let go";
        }
        // Checked after the Program's scope ends, so neither the failed sign-on nor the close
        // wrote over the damaged file.
        EXPECT_EQ(contents(path), kGarbage) << "never written over";
        // Removed so the next pass sees only its own damaged file.
        QFile::remove(path);
    }
}

// What a restore killed while it renamed its files leaves in the user's
// folder: its manifest, the bookmarks already restored (the earlier file kept
// aside), the folders' restored file still beside the earlier one. The next
// sign-on finishes the restore, or puts the earlier files back when a
// restored file is missing, says which, and only then reads the tables.
TEST_F(SignOnTest, ARestoreCutShortIsFinishedOrPutBackAtTheNextSignOn) {
    addUsers({{"Samples", false, ""}});
    // Creates a table file from the given definition holding a single record whose named field has
    // the given value.
    const auto tableFile = [](const TableDefinition& definition, const char* field,
                              const char* value, const QString& path) {
        Table table(definition);
        table.setFileName(path);
        table.createEmpty();
        table.append();
        table.setField(QLatin1String(field), QString::fromLatin1(value));
        table.post();
        table.close();
    };
    const QString bookmarks = file(QStringLiteral("Samples/Urls.cds"));
    const QString folders = file(QStringLiteral("Samples/FavFolders.cds"));
    const QString manifest = file(QStringLiteral("Samples/Replacing.manifest"));
    // Both passes rebuild the same interrupted restore. In the first pass, every restored file is
    // present and the restore is finished; in the second, the folders' restored file is gone and
    // the earlier files are put back.
    for (const bool restoredFileLost : {false, true}) {
        SCOPED_TRACE(restoredFileLost ? "a restored file lost" : "every restored file there");
        // Cleared first, so createEmpty in each pass starts from no file.
        for (const QString& path : {bookmarks, folders})
            QFile::remove(path);
        tableFile(TableDefinitions::urls(), "LocationName", "Earlier", bookmarks);
        tableFile(TableDefinitions::folders(), "Folder", "Earlier", folders);
        tableFile(TableDefinitions::urls(), "LocationName", "Restored",
                  bookmarks + QStringLiteral(".new"));
        tableFile(TableDefinitions::folders(), "Folder", "Restored",
                  folders + QStringLiteral(".new"));
        // The bookmarks swap is done: Urls.cds is now the restored table and Urls.cds.old the
        // earlier one. FavFolders.cds is still the earlier table, with its restored ".new" file
        // beside it.
        ASSERT_TRUE(QFile::rename(bookmarks, bookmarks + QStringLiteral(".old")));
        ASSERT_TRUE(QFile::rename(bookmarks + QStringLiteral(".new"), bookmarks));
        // Without FavFolders.cds.new the restore cannot be finished, so the next sign-on has to
        // move Urls.cds.old back as well.
        if (restoredFileLost)
            QFile::remove(folders + QStringLiteral(".new"));
        QFile record(manifest);
        ASSERT_TRUE(record.open(QIODevice::WriteOnly));
        // The manifest the sign-on reads, naming both replaced files in the order the message
        // lists them.
        record.write("Linkvale file set 1 forward\nreplaces\tUrls.cds\nreplaces\tFavFolders."
                     "cds\nend\n");
        record.close();
        {
            Program program(root());
            program.script = {Typed{QStringLiteral("Samples"), QString()}};
            program.main().FormShow();

            EXPECT_TRUE(program.prompter.errors.isEmpty())
                << program.prompter.errors.join(u'\n').toStdString();
            // One information message names both files and says which of the two outcomes
            // happened; nothing is reported as an error.
            ASSERT_EQ(program.prompter.informations.size(), 1);
            const QString message = program.prompter.informations[0];
            EXPECT_TRUE(message.contains(restoredFileLost
                                             ? QStringLiteral("put the earlier files back")
                                             : QStringLiteral("has finished it")))
                << message.toStdString();
            EXPECT_TRUE(message.contains(QStringLiteral("Urls.cds, FavFolders.cds")))
                << message.toStdString();
            // The quoted value forms a countWhere filter. The expected value is "Earlier" when the
            // files were put back and "Restored" when the restore was finished.
            const QString expected =
                restoredFileLost ? QStringLiteral("'Earlier'") : QStringLiteral("'Restored'");
            Tables& tables = program.main().tables();
            EXPECT_EQ(
                tables.ClientDataSet2.countWhere(QStringLiteral("[LocationName] = ") + expected),
                1);
            EXPECT_EQ(tables.ClientDataSet13.countWhere(QStringLiteral("[Folder] = ") + expected),
                      1);
        }
        // After either outcome, no ".new" or ".old" file and no manifest remain.
        for (const QString& path : {bookmarks, folders}) {
            EXPECT_FALSE(QFile::exists(path + QStringLiteral(".new")));
            EXPECT_FALSE(QFile::exists(path + QStringLiteral(".old")));
        }
        EXPECT_FALSE(QFile::exists(manifest));
    }
}

// The users table itself is unreadable. The error names it, the prompt comes back, the cancel ends
// the program with no user tables opened, and the file keeps its bytes.
TEST_F(SignOnTest, AnUnreadableUserTableIsKeptAsItWasAndCancelEnds) {
    addUsers({{"Samples", false, ""}});
    writeGarbage(file(QStringLiteral("Users.cds")));
    {
        Program program(root());
        program.script = {Typed{QStringLiteral("Samples"), QString()}, std::nullopt};
        program.main().FormShow();
        ASSERT_EQ(program.prompter.errors.size(), 1);
        EXPECT_TRUE(program.prompter.errors[0].contains(file(QStringLiteral("Users.cds"))));
        EXPECT_TRUE(program.prompter.errors[0].contains(QStringLiteral("restore Users.cds")));
        // Two prompts: the one that met the unreadable table and the one that was cancelled.
        EXPECT_EQ(program.proposed.size(), 2);
        EXPECT_FALSE(program.main().tables().ClientDataSet2.isOpen());
    }
    EXPECT_EQ(contents(file(QStringLiteral("Users.cds"))), kGarbage);
}

// The new-user window first refuses a name that cannot be a folder. It then checks the password
// options, and its OK signs the new user on through a sign-on prompt; finally it refuses a name
// already present in another letter case.
TEST_F(SignOnTest, NewUserValidatesMakesTheFolderAndSignsTheUserOn) {
    Program program(root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    program.main().FormShow();
    TNewUser1& newUser = program.windows->newUserWindow();

    // A slash cannot be part of a folder name. The warning comes and no record is added, so only
    // Samples remains.
    newUser.UserId->setText(QStringLiteral("a/b"));
    newUser.OKBtnClick();
    ASSERT_EQ(program.prompter.warnings.size(), 1);
    EXPECT_TRUE(
        program.prompter.warnings[0].contains(QStringLiteral("cannot be the name of a folder")));
    EXPECT_EQ(program.main().tables().ClientDataSet1.recordCount(), 1);

    newUser.UserId->setText(QStringLiteral("Guest1"));
    newUser.Password->setText(QStringLiteral("pw"));
    // Checking the box with no confirmation typed warns at once, and the box stays checked.
    newUser.CHKUSEPASSWORD->setChecked(true);
    EXPECT_EQ(program.prompter.warnings.size(), 2) << "checked without a confirmation";
    EXPECT_EQ(program.prompter.warnings.last(),
              QStringLiteral("You must Enter a Valid Password when Selecting Use Password."));
    EXPECT_TRUE(newUser.CHKUSEPASSWORD->isChecked());
    newUser.ConfPassword->setText(QStringLiteral("pw"));
    // The OK leads to a sign-on as the new user. It proposes Guest1 with an empty password, and
    // the script supplies the password.
    program.script = {Typed{QStringLiteral("Guest1"), QStringLiteral("pw")}};
    newUser.OKBtnClick();

    EXPECT_EQ(program.proposed.last().user, QStringLiteral("Guest1"));
    EXPECT_EQ(program.proposed.last().password, QString()) << "typed again at the sign-on";
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Guest1"));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("Guest1/Options.cds"))));
    Table& users = program.main().tables().ClientDataSet1;
    ASSERT_TRUE(users.locate(QStringLiteral("UserName"), QStringLiteral("Guest1")));
    EXPECT_TRUE(users.field(QStringLiteral("UsePassword")).toBool());
    EXPECT_EQ(passwordScrambler().UnConvertPassword(users.text(QStringLiteral("Password"))),
              QStringLiteral("pw"));

    // A name the user table holds, in any letter case, is refused.
    newUser.UserId->setText(QStringLiteral("GUEST1"));
    // GUEST1 matches Guest1 in another letter case. The warning names both spellings, the count
    // stays at two, and no folder is made.
    newUser.OKBtnClick();
    EXPECT_EQ(program.prompter.warnings.last(),
              QStringLiteral("       User ID - GUEST1 already present as Guest1."));
    EXPECT_EQ(users.recordCount(), 2);
    EXPECT_FALSE(QDir(file(QStringLiteral("GUEST1"))).exists());
}

// Deleting from the users window first asks for a sign-on as the selected user. Only a user with
// no bookmarks who confirms the question is deleted, and OK switches to the selected user.
TEST_F(SignOnTest, UsersWindowListsSwitchesAndDeletesOnlyUsersWithoutBookmarks) {
    addUsers({{"Samples", false, ""}, {"Busy", true, "pw"}, {"Idle", false, ""}});
    {
        // Gives Busy one bookmark record, which must block its deletion.
        Table urls(TableDefinitions::urls());
        urls.setFileName(file(QStringLiteral("Busy/Urls.cds")));
        urls.createEmpty();
        urls.append();
        urls.setField(QStringLiteral("URL"), QStringLiteral("https://example.org/"));
        urls.post();
        urls.close();
    }
    Program program(root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    program.main().FormShow();

    // The window is returned as a raw pointer that the case deletes itself at the end.
    TUsers1* users = program.main().buildUsersWindow();
    users->LoadUserTree();
    QStringList names;
    // The items come in the order Busy, Idle, Samples, each text starting with the name and
    // whether the user has a password.
    for (int i = 0; i < users->TreeView1->topLevelItemCount(); ++i)
        names.append(users->TreeView1->topLevelItem(i)->text(0));
    ASSERT_EQ(names.size(), 3);
    EXPECT_TRUE(names[0].startsWith(QStringLiteral("Busy -  Uses Password  - ")));
    EXPECT_TRUE(names[1].startsWith(QStringLiteral("Idle -  No Password  - ")));

    users->DelBtnClick(); // nothing selected: nothing happens
    // No sign-on was shown for the empty selection.
    EXPECT_EQ(program.proposed.size(), 1);

    users->TreeView1->setCurrentItem(users->TreeView1->topLevelItem(0));
    // Busy signs on with its own password, so the refusal comes from its bookmarks; no question is
    // asked.
    program.script = {Typed{QStringLiteral("Busy"), QStringLiteral("pw")}};
    users->DelBtnClick();
    EXPECT_EQ(program.prompter.warnings.last(),
              QStringLiteral("You Still have Records in the Bookmark Database for this User. "
                             "Delete Bookmarks for this User first."));
    EXPECT_TRUE(program.prompter.questions.isEmpty());

    // Signing on as somebody else deletes nobody.
    users->TreeView1->setCurrentItem(users->TreeView1->topLevelItem(1));
    // The prompt proposes Idle, the selected user. Signing on as Samples instead deletes nothing
    // and says why.
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    users->DelBtnClick();
    EXPECT_EQ(program.proposed.last().user, QStringLiteral("Idle"));
    EXPECT_EQ(program.prompter.warnings.last(),
              QStringLiteral("User Idle was not deleted: only a sign-on as Idle, with the "
                             "password of Idle, can delete that user."));
    EXPECT_TRUE(program.prompter.questions.isEmpty());
    EXPECT_TRUE(program.main().tables().ClientDataSet1.locate(QStringLiteral("UserName"),
                                                              QStringLiteral("Idle")));

    program.script = {Typed{QStringLiteral("Idle"), QString()}};
    // This time the sign-on is right and the question is asked; the queued false declines it, so
    // Idle stays.
    program.prompter.answers = {false};
    users->DelBtnClick();
    EXPECT_EQ(program.prompter.questions.last(),
              QStringLiteral("Do You want to Delete User: Idle?"));
    Table& table = program.main().tables().ClientDataSet1;
    EXPECT_TRUE(table.locate(QStringLiteral("UserName"), QStringLiteral("Idle")));

    // With no false queued, the question is answered yes and the record goes.
    program.script = {Typed{QStringLiteral("Idle"), QString()}};
    users->DelBtnClick();
    EXPECT_FALSE(table.locate(QStringLiteral("UserName"), QStringLiteral("Idle")));
    // The folder stays because Idle's table files are still in it.
    EXPECT_TRUE(QDir(file(QStringLiteral("Idle"))).exists()) << "its table files keep the folder";

    // Item 2 is Samples. OK shows a sign-on, and the title then names Samples.
    users->TreeView1->setCurrentItem(users->TreeView1->topLevelItem(2));
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    users->OKBtnClick();
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Samples"));
    // Destroying the users window clears USERS_FLG.
    delete users;
    EXPECT_FALSE(program.globals.USERS_FLG);
}

TEST_F(SignOnTest, TheTopBarFollowsTheActiveTab) {
    Program program(root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    TLinkvale1& main = program.main();
    // Before the sign-on, the export button reads "Export BookMarks".
    EXPECT_EQ(main.ExpFavBtn->text(), QStringLiteral("Export BookMarks"));
    main.FormShow();
    struct Step {
        int tab;
        const char* import;
        const char* exportText;
        bool add;
        bool source;
    };
    // Steps run in order on one window. Tabs 0 and 3 keep "Export BookMarks" until tab 1 is shown;
    // from then on, every tab but 2 shows the Favorites texts, and tab 2 shows Passwords. Add is
    // enabled only on tabs 1 and 2, and source on tabs 1, 2 and 4.
    const Step steps[] = {
        {0, "Import Favorites", "Export BookMarks", false, false},
        {3, "Import Favorites", "Export BookMarks", false, false},
        {1, "Import Favorites", "Export Favorites", true, true},
        {3, "Import Favorites", "Export Favorites", false, false},
        {2, "Import Passwords", "Export Passwords", true, true},
        // The other tabs' buttons act on Favorites and say so.
        {4, "Import Favorites", "Export Favorites", false, true},
        {3, "Import Favorites", "Export Favorites", false, false},
        {0, "Import Favorites", "Export Favorites", false, false},
    };
    for (const Step& s : steps) {
        main.TabControl1->setCurrentIndex(s.tab);
        EXPECT_EQ(main.ImpFavBtn->text(), QLatin1String(s.import)) << s.tab;
        EXPECT_EQ(main.ExpFavBtn->text(), QLatin1String(s.exportText)) << s.tab;
        EXPECT_EQ(main.TAddBtn->isEnabled(), s.add) << s.tab;
        EXPECT_EQ(main.THTMLBtn->isEnabled(), s.source) << s.tab;
    }
}

TEST_F(SignOnTest, ResizingTheWindowLaysOutTheSavedEMailTabAgain) {
    Program program(root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    TLinkvale1& main = program.main();
    main.show();
    QCoreApplication::processEvents(); // the first show signs on
    // An emptied script shows the sign-on ran and took its one entry.
    ASSERT_TRUE(program.script.empty());
    // Tab 4 holds TabItem5; its layout is measured before and after the window grows.
    main.TabControl1->setCurrentIndex(4);
    QCoreApplication::processEvents();
    const int before = main.TabItem5->Panel6->height();
    main.resize(main.width() + 120, main.height() + 200);
    QCoreApplication::processEvents();
    const int after = main.TabItem5->Panel6->height();
    EXPECT_GT(after, before);
    // After the resize, the memo and edit sizes follow the panel with fixed margins, which shows
    // the layout ran again on the saved tab.
    EXPECT_EQ(main.TabItem5->Memo4->height(), after - 460);
    EXPECT_EQ(main.TabItem5->Edit19->width(), main.TabItem5->Panel6->width() - 235);
}

// A first run signing on under a name other than Samples still makes that user's folder
// owner-only. It makes Samples' folder owner-only too and stores the default groups in the new
// user's folder.
TEST_F(SignOnTest, TheFirstUserOfAnyNameGetsAPrivateFolderAndStoresThere) {
    Program program(root());
    program.script = {Typed{QStringLiteral("Alice"), QString()}};
    program.main().FormShow();

    EXPECT_TRUE(program.prompter.errors.isEmpty())
        << program.prompter.errors.join("\n").toStdString();
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Alice"));
    ASSERT_TRUE(QFileInfo(file(QStringLiteral("Alice"))).isDir());
    EXPECT_EQ(permissions(QStringLiteral("Alice")), kOwnerFolder);
    EXPECT_EQ(permissions(QStringLiteral("Samples")), kOwnerFolder);
    Table groups(TableDefinitions::groups());
    groups.setFileName(file(QStringLiteral("Alice/Group.cds")));
    groups.open();
    EXPECT_EQ(groups.recordCount(), 13) << "the default groups are stored in Alice's folder";
}

TEST_F(SignOnTest, SigningOnTightensTheUsersFolderAndTableFilesToTheOwner) {
    addUsers({{"Samples", false, ""}, {"Guest1", true, "pw"}});
    addOptions("Guest1");
    // Opens the folder and files to group and others, so the checks after sign-on show the sign-on
    // narrowed them.
    const QFile::Permissions openFolder =
        kOwnerFolder | QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
    const QFile::Permissions openFile = kOwnerFile | QFile::ReadGroup | QFile::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(file(QStringLiteral("Guest1")), openFolder));
    for (const char* table : {"Users.cds", "Guest1/Options.cds"})
        ASSERT_TRUE(QFile::setPermissions(file(QLatin1String(table)), openFile));

    Program program(root());
    program.script = {Typed{QStringLiteral("Guest1"), QStringLiteral("pw")}};
    program.main().FormShow();
    EXPECT_EQ(permissions(QStringLiteral("Guest1")), kOwnerFolder);
    EXPECT_EQ(permissions(QStringLiteral("Guest1/Options.cds")), kOwnerFile);
    EXPECT_EQ(permissions(QStringLiteral("Users.cds")), kOwnerFile);

    // A user made through the new-user window gets an owner-only folder too.
    TNewUser1& newUser = program.windows->newUserWindow();
    newUser.UserId->setText(QStringLiteral("Guest2"));
    program.script = {Typed{QStringLiteral("Guest2"), QString()}};
    newUser.OKBtnClick();
    EXPECT_EQ(permissions(QStringLiteral("Guest2")), kOwnerFolder);
}

// A sign-on shown again, after a refusal, keeps the program's title: the
// path of the user table says nothing to the person signing on.
TEST_F(SignOnTest, WhileSigningOnTheTitleIsTheProgramsOwn) {
    // Guest1 is held by the first program, so the second program's sign-on as Guest1 is refused.
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}, {"Guest2", true, "pw"}});
    const QString plain = QStringLiteral("Linkvale 10.1 for Linux");
    Program first(root());
    first.script = {Typed{QStringLiteral("Guest1"), QString()}};
    first.main().FormShow();
    Program second(root());
    QStringList titles;
    // The original signOn is copied before being replaced. The replacement records the title each
    // time a sign-on is shown and then calls that copy; without it, the lambda would call itself.
    const std::function<bool()> shown = second.main().session().signOn;
    second.main().session().signOn = [&] {
        titles.append(second.main().windowTitle());
        return shown();
    };
    struct Case {
        const char* what;
        std::deque<std::optional<Typed>> script;
        QStringList titles; // as each sign-on is shown
        QString after;
    };
    // The first case goes through FormShow, so both prompts carry the plain title. The second goes
    // through ChangeUsers: its first prompt still shows " - Samples", while the prompt after the
    // refused password shows the plain title.
    const Case cases[] = {
        {"a first sign-on refused: the user is held by another copy",
         {Typed{QStringLiteral("Guest1"), QString()}, Typed{QStringLiteral("Samples"), QString()}},
         {plain, plain},
         plain + QStringLiteral(" - Samples")},
        {"a change refused: a wrong password",
         {Typed{QStringLiteral("Guest2"), QStringLiteral("wrong")},
          Typed{QStringLiteral("Guest2"), QStringLiteral("pw")}},
         {plain + QStringLiteral(" - Samples"), plain},
         plain + QStringLiteral(" - Guest2")},
    };
    // Only the first case uses FormShow; every later one changes user on the same window.
    bool started = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        titles.clear();
        second.script = c.script;
        if (started)
            EXPECT_EQ(second.main().ChangeUsers(), UserSession::Outcome::SignedOn);
        else
            second.main().FormShow();
        started = true;
        EXPECT_EQ(titles, c.titles);
        EXPECT_EQ(second.main().windowTitle(), c.after);
    }
}

// A second window asking for a user the first window holds gets a warning and a new prompt. The
// first window's later change releases Guest1, and closing the second window releases Samples to
// the first.
TEST_F(SignOnTest, ASecondWindowOnASignedOnUserIsToldSoAndMayChooseAnother) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    const QString signedOnElsewhere =
        QStringLiteral("Another Linkvale window is signed on as Guest1. Two windows on one user "
                       "would overwrite each other's work: close Linkvale there first, or sign "
                       "on as another user.");
    Program first(root());
    first.script = {Typed{QStringLiteral("Guest1"), QString()}};
    first.main().FormShow();
    // signedOnUser reports the user whose lock this window holds.
    ASSERT_EQ(first.main().session().signedOnUser(), QStringLiteral("Guest1"));
    {
        Program second(root());
        second.script = {Typed{QStringLiteral("Guest1"), QString()},
                         Typed{QStringLiteral("Samples"), QString()}};
        second.main().FormShow();
        EXPECT_EQ(second.prompter.warnings, QStringList{signedOnElsewhere});
        EXPECT_EQ(second.proposed.size(), 2) << "the sign-on is shown again";
        EXPECT_EQ(second.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Samples"));
        EXPECT_EQ(second.main().tables().ClientDataSet2.fileName(),
                  file(QStringLiteral("Samples/Urls.cds")));

        // The first window's user change lets go of Guest1 ...
        first.globals.USER_ID = QStringLiteral("Samples");
        // Samples is still held by the second window, so the first attempt is refused with one
        // warning and Guest1 is taken back.
        first.script = {Typed{QStringLiteral("Samples"), QString()},
                        Typed{QStringLiteral("Guest1"), QString()}};
        ASSERT_EQ(first.main().ChangeUsers(), UserSession::Outcome::SignedOn);
        EXPECT_EQ(first.prompter.warnings.size(), 1) << "Samples is the second window's";
        EXPECT_EQ(first.main().session().signedOnUser(), QStringLiteral("Guest1"));
        // Closing the second window releases Samples before the first window asks for it.
        second.main().close();
    }
    // ... and closing the second window lets go of Samples.
    first.globals.USER_ID = QStringLiteral("Samples");
    // Samples is free now, so the change succeeds with no new warning.
    first.script = {Typed{QStringLiteral("Samples"), QString()}};
    EXPECT_EQ(first.main().ChangeUsers(), UserSession::Outcome::SignedOn);
    EXPECT_EQ(first.main().session().signedOnUser(), QStringLiteral("Samples"));
    EXPECT_EQ(first.prompter.warnings.size(), 1);
}

// A user change meets an unsaved edit that cannot be written. Guest1 stays signed on with every
// table open, the error names the file, and no prompt is shown. Once the folder is unblocked, the
// next change writes the edit and signs on.
TEST_F(SignOnTest, AFailedWriteAtAUserChangeKeepsTheSignedOnUserWorking) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    Program program(root());
    program.script = {Typed{QStringLiteral("Guest1"), QString()}};
    program.main().FormShow();
    Tables& tables = program.main().tables();
    // Invoked at once: it collects the user tables open after the sign-on, so the later loop can
    // check that each of them is still open.
    const QList<Table*> open = [&] {
        QList<Table*> found;
        for (Table* table : tables.userTables())
            if (table->isOpen())
                found.append(table);
        return found;
    }();
    ASSERT_EQ(open.size(), 11);

    blockFolder(QStringLiteral("Guest1"));
    // The edit stays in the table, unwritten, while the folder is blocked.
    editGroupDescription(tables, QStringLiteral("Art"), QStringLiteral("Paintings"));
    program.globals.USER_ID = QStringLiteral("Samples");
    // Kept means the change stopped before any prompt because the pending write failed.
    EXPECT_EQ(program.main().ChangeUsers(), UserSession::Outcome::Kept);

    ASSERT_EQ(program.prompter.errors.size(), 1);
    const QString& message = program.prompter.errors[0];
    EXPECT_TRUE(message.startsWith(
        QStringLiteral("Linkvale could not write these files, so Guest1 stays signed on:")));
    EXPECT_TRUE(message.contains(file(QStringLiteral("Guest1/Group.cds"))));
    EXPECT_EQ(program.proposed.size(), 1) << "no sign-on while Guest1's work is unwritten";
    for (Table* table : open)
        EXPECT_TRUE(table->isOpen()) << table->standardFileName().toStdString();
    EXPECT_FALSE(program.main().state().records.SKIP_FLG) << "the record rules are on";
    EXPECT_EQ(program.globals.USER_ID, QStringLiteral("Guest1"));
    EXPECT_EQ(program.globals.CURRENT_PATH, file(QStringLiteral("Guest1")));
    EXPECT_EQ(program.main().windowTitle(), QStringLiteral("Linkvale 10.1 for Linux - Guest1"));

    unblockFolder(QStringLiteral("Guest1"));
    // Taking the lock from outside fails, so the kept user still holds its folder.
    UserFolderLock other(file(QStringLiteral("Guest1")));
    EXPECT_EQ(other.tryLock(), UserFolderLock::Outcome::HeldElsewhere) << "still Guest1's";
    program.globals.USER_ID = QStringLiteral("Samples");
    program.script = {Typed{QStringLiteral("Samples"), QString()}};
    // With the folder back, the change writes the pending edit; the error count stays at one.
    EXPECT_EQ(program.main().ChangeUsers(), UserSession::Outcome::SignedOn);
    EXPECT_EQ(program.prompter.errors.size(), 1);
    Table groups(TableDefinitions::groups());
    groups.setFileName(file(QStringLiteral("Guest1/Group.cds")));
    groups.open();
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupName"), QStringLiteral("Art")));
    EXPECT_EQ(groups.text(QStringLiteral("Description")), QStringLiteral("Paintings"))
        << "nothing was lost";
}

// Closing while an edit cannot be written asks Retry or Cancel. Cancel keeps the window open and
// the tables open, while a Retry that succeeds writes the edit and closes the window.
TEST_F(SignOnTest, ClosingOverAnUnwritableFolderOffersRetryAndCancelKeepsEverything) {
    addUsers({{"Guest1", false, ""}});
    {
        // Scoped so the first program has closed and left Guest1 free before the second signs on.
        Program program(root()); // makes every table file of Guest1
        program.script = {Typed{QStringLiteral("Guest1"), QString()}};
        program.main().FormShow();
    }
    Program program(root());
    program.script = {Typed{QStringLiteral("Guest1"), QString()}};
    TLinkvale1& main = program.main();
    main.show();
    QCoreApplication::processEvents(); // the first show signs on
    ASSERT_EQ(main.session().signedOnUser(), QStringLiteral("Guest1"));

    // Counts the questions asked by the time the window goes.
    struct OnHide : QObject {
        // Refers to the prompter's list of retry messages, which grows as questions are asked.
        const QStringList& asked;
        // -1 means the window has not been hidden yet.
        qsizetype shownBefore = -1;
        explicit OnHide(const QStringList& a) : asked(a) {}
        bool eventFilter(QObject*, QEvent* event) override {
            // Only the first Hide is recorded, so a later hide cannot change the count.
            if (event->type() == QEvent::Hide && shownBefore < 0)
                shownBefore = asked.size();
            // Returning false lets the Hide event continue to the window.
            return false;
        }
    } onHide(program.prompter.retries);
    main.installEventFilter(&onHide);

    blockFolder(QStringLiteral("Guest1"));
    editGroupDescription(main.tables(), QStringLiteral("Art"), QStringLiteral("Paintings"));
    // The first Retry still fails and asks again, and the Cancel then stops the close, so two
    // retry questions are expected.
    program.prompter.answers = {true, false}; // Retry while still unwritable, then Cancel
    main.close();

    EXPECT_TRUE(main.isVisible()) << "Cancel keeps the window open";
    ASSERT_EQ(program.prompter.retries.size(), 2);
    const QString& message = program.prompter.retries[0];
    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Linkvale could not write these files before closing:")));
    EXPECT_TRUE(message.contains(file(QStringLiteral("Guest1/Group.cds"))));
    EXPECT_TRUE(message.contains(QStringLiteral("Retry")));
    // Only the files whose write failed are listed; tables with nothing pending are left out.
    for (const char* unchanged : {"Urls.cds", "Options.cds", "EMail.cds", "Lists.cds"})
        EXPECT_FALSE(message.contains(QLatin1String(unchanged))) << unchanged;
    EXPECT_TRUE(program.prompter.errors.isEmpty()) << "nothing is said to be lost";
    EXPECT_TRUE(main.tables().ClientDataSet8.isOpen());
    EXPECT_EQ(main.session().signedOnUser(), QStringLiteral("Guest1"));

    // Room is made while the question is shown; Retry then closes.
    program.prompter.beforeRetryAnswer = [&] { unblockFolder(QStringLiteral("Guest1")); };
    program.prompter.answers = {true};
    main.close();
    EXPECT_FALSE(main.isVisible());
    EXPECT_EQ(program.prompter.retries.size(), 3);
    // The third question was asked before the window was hidden.
    EXPECT_EQ(onHide.shownBefore, 3) << "asked while the window is still there";
    // Closing the tables after the successful close has nothing left to report.
    main.closeAllTables();
    EXPECT_TRUE(program.prompter.errors.isEmpty());
    Table groups(TableDefinitions::groups());
    groups.setFileName(file(QStringLiteral("Guest1/Group.cds")));
    groups.open();
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupName"), QStringLiteral("Art")));
    EXPECT_EQ(groups.text(QStringLiteral("Description")), QStringLiteral("Paintings"));
}

// A copy that was refused and cancelled signs no one on. At close it must leave Options.ini absent
// if it was absent, and untouched if it existed.
TEST_F(SignOnTest, ACopyThatSignedNoOneOnWritesNothingAtClose) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    Program first(root());
    first.script = {Typed{QStringLiteral("Guest1"), QString()}};
    first.main().FormShow();
    ASSERT_EQ(first.main().session().signedOnUser(), QStringLiteral("Guest1"));
    const QString ini = file(QStringLiteral("Options.ini"));
    // First with the file removed, then with it rewritten; each pass checks the second copy leaves
    // it exactly so.
    for (const bool iniExists : {false, true}) {
        SCOPED_TRACE(iniExists ? "Options.ini kept" : "no Options.ini yet");
        if (!iniExists)
            QFile::remove(ini); // the first copy's sign-on wrote it
        if (iniExists) {
            QFile kept(ini);
            ASSERT_TRUE(kept.open(QIODevice::WriteOnly));
            kept.write("Guest1\r\n");
        }
        // Taken before the second copy runs and compared after it, to show the file was not
        // written at all, not only left with the same bytes.
        const FileIdentity before = fileIdentityOf(ini);
        {
            Program second(root());
            second.script = {Typed{QStringLiteral("Guest1"), QString()}, std::nullopt};
            second.main().FormShow(); // refused, then cancelled: the copy closes
            EXPECT_TRUE(second.main().session().signedOnUser().isEmpty());
        }
        // The file's existence is unchanged: the copy creates none when there was none.
        EXPECT_EQ(QFileInfo::exists(ini), iniExists);
        if (iniExists) {
            EXPECT_EQ(contents(ini), QByteArray("Guest1\r\n"));
            EXPECT_EQ(fileIdentityOf(ini), before) << "not even written again";
        }
    }
}

// A sign-on shown by a user change proposes no password. The sign-on window shown directly fills
// the name from USER_ID and leaves the password box empty even while PASSWORD holds the last one.
TEST_F(SignOnTest, TheSignOnWindowNeverShowsAPassword) {
    addUsers({{"Guest1", true, "Secret9"}, {"Open", false, ""}});
    Program program(root());
    program.script = {Typed{QStringLiteral("Guest1"), QStringLiteral("Secret9")}};
    program.main().FormShow();
    program.globals.USER_ID = QStringLiteral("Open");
    program.script = {Typed{QStringLiteral("Open"), QString()}};
    ASSERT_EQ(program.main().ChangeUsers(), UserSession::Outcome::SignedOn);
    ASSERT_EQ(program.proposed.size(), 2);
    EXPECT_EQ(program.proposed[1].password, QString());

    // Shown as the user change shows it, with the last password still known.
    program.globals.USER_ID = QStringLiteral("Guest1");
    program.globals.PASSWORD = QStringLiteral("Secret9");
    // Shown directly rather than through a change, so the check reads the boxes as showing fills
    // them.
    TDBLogin1& signOn = program.windows->signOnWindow();
    signOn.show();
    EXPECT_EQ(signOn.UserID->text(), QStringLiteral("Guest1"));
    EXPECT_TRUE(signOn.Password->text().isEmpty());
    signOn.hide();
}

// Samples' Passwords.cds is a symbolic link to Other's file. The sign-on refuses Samples by naming
// the link and its target, opens no table, and leaves both the link and Other's file unchanged.
TEST_F(SignOnTest, ATableFileLinkedIntoAnotherUsersFolderIsRefusedByName) {
    addUsers({{"Samples", false, ""}, {"Other", true, "secret"}});
    {
        Table passwords(TableDefinitions::passwords());
        passwords.setFileName(file(QStringLiteral("Other/Passwords.cds")));
        passwords.createEmpty();
        passwords.append();
        passwords.setField(QStringLiteral("URLPassName"), QStringLiteral("Other's bank"));
        passwords.post();
        passwords.close();
    }
    const QByteArray theirs = contents(file(QStringLiteral("Other/Passwords.cds")));
    const QString link = file(QStringLiteral("Samples/Passwords.cds"));
    // A relative link, as the refusal quotes it exactly.
    ASSERT_TRUE(QFile::link(QStringLiteral("../Other/Passwords.cds"), link));

    Program program(root());
    program.script = {Typed{QStringLiteral("Samples"), QString()}, std::nullopt};
    program.main().FormShow();

    EXPECT_TRUE(program.main().session().signedOnUser().isEmpty());
    ASSERT_EQ(program.prompter.warnings.size(), 2)
        << program.prompter.warnings.join(u'\n').toStdString();
    const QString& refusal = program.prompter.warnings[0];
    EXPECT_TRUE(refusal.startsWith(QStringLiteral("Linkvale has not signed Samples on")))
        << refusal.toStdString();
    EXPECT_TRUE(refusal.contains(QLatin1Char('"') + link +
                                 QStringLiteral("\": it is a symbolic "
                                                "link to "
                                                "\"../Other/Passwords.cds\"")))
        << refusal.toStdString();
    // The second warning comes from the cancel that follows the refusal.
    EXPECT_EQ(program.prompter.warnings[1], kInvalidUser);
    EXPECT_FALSE(program.main().tables().ClientDataSet3.isOpen());
    // Closing every table afterwards must not write through the link; Other's file keeps its
    // bytes.
    program.main().closeAllTables();
    EXPECT_EQ(contents(file(QStringLiteral("Other/Passwords.cds"))), theirs);
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

// Three ways Guest1's lock may be taken or blocked, each giving its own warning. In every one
// Samples then signs on.
TEST_F(SignOnTest, TheLockSaysWhoHoldsItOrWhatStandsInItsPlace) {
    addUsers({{"Samples", false, ""}, {"Guest1", false, ""}});
    const QString folder = file(QStringLiteral("Guest1"));
    // The lock file's path inside Guest1's folder, used to build the lock by hand and to put a
    // folder in its place.
    const QString lockFile = UserFolderLock::lockFilePath(folder);
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString message;
    };
    // Named as the command line, so the first case's message names the command line.
    UserFolderLock commandLine(folder, UserFolderLock::commandLineName());
    // A lock file as older programs wrote it, naming no program: held, but
    // by whom is not known.
    int unnamed = -1;
    // The arrange steps build on each other in order. The second releases the command line's lock
    // and takes a bare flock, and the third closes that descriptor, which releases it, then puts a
    // folder where the lock file was.
    const Case cases[] = {
        {"the command line holds it",
         [&] { ASSERT_EQ(commandLine.tryLock(), UserFolderLock::Outcome::Taken); },
         QStringLiteral("The command line (linkvale-cli) is working on the tables of Guest1. "
                        "Signing on now would overwrite its work: wait until it has finished, "
                        "then sign on again, or sign on as another user.")},
        {"a lock file that names no program",
         [&] {
             commandLine.unlock();
             // Opened with POSIX calls so the lock is taken outside UserFolderLock, as a program
             // that names itself no differently would take it.
             unnamed = ::open(QFile::encodeName(lockFile).constData(), O_RDWR | O_CREAT, 0600);
             ASSERT_GE(unnamed, 0);
             // The line written names no program, so the refusal cannot say who holds the lock.
             ASSERT_EQ(::write(unnamed, "4242\n", 5), 5);
             // LOCK_NB makes a failed lock return at once instead of waiting.
             ASSERT_EQ(::flock(unnamed, LOCK_EX | LOCK_NB), 0);
         },
         QStringLiteral("Another Linkvale program (a window, or the command line) is working on "
                        "the tables of Guest1. Signing on now would overwrite its work: close it "
                        "or wait until it has finished, then sign on again, or sign on as "
                        "another user.")},
        {"a folder has its name",
         [&] {
             ::close(unnamed);
             // The file goes first, because mkdir fails while a file has the name.
             ASSERT_TRUE(QFile::remove(lockFile));
             ASSERT_TRUE(QDir().mkdir(lockFile));
         },
         QStringLiteral("Linkvale cannot sign Guest1 on: \"%1\" has the name of its lock file, "
                        "but it is a folder. Linkvale has left it as it is. Move it out of the "
                        "folder \"%2\" (or delete it, if nothing in it is needed), then sign on "
                        "again.")
             .arg(lockFile, folder)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // An ASSERT inside the arrange lambda returns only from the lambda, so a failure there
        // shows in the case's checks.
        c.arrange();
        Program program(root());
        // Guest1 is refused and Samples, whose folder is free, is signed on.
        program.script = {Typed{QStringLiteral("Guest1"), QString()},
                          Typed{QStringLiteral("Samples"), QString()}};
        program.main().FormShow();
        ASSERT_FALSE(program.prompter.warnings.isEmpty());
        EXPECT_EQ(program.prompter.warnings[0], c.message);
        EXPECT_EQ(program.main().session().signedOnUser(), QStringLiteral("Samples"));
    }
    // The folder at the lock file's path is still there after every sign-on.
    EXPECT_TRUE(QFileInfo(lockFile).isDir()) << "left as it was";
}

} // namespace
