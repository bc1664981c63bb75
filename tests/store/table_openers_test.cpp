/*
 * Tests TableOpeners, which opens or creates the program's tables in a temporary program folder
 * (root) and in one user's folder below it (current). The fixture shares a single RecordRuleState,
 * with a fixed clock, between the Tables set and the openers. The tests cover sign-on through
 * OpenDataFile, the seeding of a new user folder and its groups, which files get written and when,
 * remembering the current bookmark in wkRecId, and refusing an unreadable table without changing
 * it.
 */
#include "store/table_openers.h"

#include "store/password_scrambler.h"
#include "store_test_support.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// A program folder with one user's data folder below it.
class TableOpenersTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = dir.path();
        current = root + QStringLiteral("/Guest1");
        QDir().mkdir(current);
        // A fixed clock makes the creation stamps stored in user records predictable.
        state.now = [] { return QDateTime(QDate(2026, 12, 11), QTime(9, 5, 7)); };
    }

    // Adds a user to Users.cds in the program folder, creating that table in memory the first
    // time; the password is stored as passwordScrambler's ConvertPassword gives it.
    void addUser(const QString& name, bool usePassword, const QString& password) {
        Table& users = tables.ClientDataSet1;
        users.setFileName(root + QStringLiteral("/Users.cds"));
        if (!users.isOpen())
            users.createEmpty();
        appendUserRecord(users, name, passwordScrambler().ConvertPassword(password), usePassword,
                         state.now());
    }

    // Calls the openers for the user folder one after another; the seeding checked in the tests
    // happens during these calls.
    void openUserFolder() {
        openers.OpenDataFile2();
        openers.OpenDataFile3();
        openers.OpenDataFile4();
        openers.OpenDataFile5();
        openers.OpenDataFile6();
        openers.OpenDataFile7();
        openers.OpenDataFile8();
        openers.OpenDataFile10();
        openers.OpenDataFile11();
        openers.OpenDataFile12();
        openers.OpenDataFile13();
    }

    QTemporaryDir dir;
    QString root, current, delim = QStringLiteral("/");
    qint64 wkRecId = 1;
    RecordRuleState state;
    Tables tables{state};
    TableOpeners openers{tables, state, TableOpeners::Paths{root, current, delim}, wkRecId};
};

TEST_F(TableOpenersTest, FirstRunMakesTheUserTableWithWhoeverSignsOn) {
    struct Case {
        QString asked;
        QString expectedUser;
    };
    for (const Case& c : {Case{QString(), QStringLiteral("Samples")},
                          Case{QStringLiteral("Guest1"), QStringLiteral("Guest1")}}) {
        // Each case starts with the users table closed and no Users.cds, so OpenDataFile sees a
        // first run.
        tables.ClientDataSet1.close();
        QFile::remove(root + QStringLiteral("/Users.cds"));
        QString user = c.asked;
        // On a first run any password is accepted, and user is rewritten in place: an empty name
        // becomes Samples, and a given name is kept.
        EXPECT_TRUE(openers.OpenDataFile(user, QStringLiteral("typed anything")));
        EXPECT_EQ(user, c.expectedUser);
        Table& users = tables.ClientDataSet1;
        EXPECT_TRUE(QFile::exists(root + QStringLiteral("/Users.cds")));
        ASSERT_EQ(users.recordCount(), 1);
        EXPECT_EQ(users.text(QStringLiteral("UserName")), c.expectedUser);
        EXPECT_FALSE(users.field(QStringLiteral("UsePassword")).toBool());
        EXPECT_EQ(users.text(QStringLiteral("Password")), QString());
        // The stamp is the fixed clock's year, month, day, hour, minute and second run together
        // without leading zeros.
        EXPECT_EQ(users.text(QStringLiteral("DateCreated")), QStringLiteral("20261211957"));
    }
}

TEST_F(TableOpenersTest, SignOnMatchesNamesAndPasswordsExactly) {
    addUser(QStringLiteral("Guest1"), true, QStringLiteral("Secret9"));
    addUser(QStringLiteral("Open"), false, QStringLiteral("whatever"));
    // Closing the table makes each OpenDataFile read the users back from the file.
    tables.ClientDataSet1.close();
    struct Case {
        const char* user;
        const char* password;
        bool accepted;
    };
    // Names and passwords must match case for case. A user without UsePassword is accepted with
    // any password, an unknown name is refused, and user is left as typed in every case.
    const Case cases[] = {
        {"Guest1", "Secret9", true}, {"Guest1", "secret9", false}, {"guest1", "Secret9", false},
        {"Guest1", "", false},       {"Open", "", true},           {"Open", "anything", true},
        {"Nobody", "", false},
    };
    for (const Case& c : cases) {
        QString user = QString::fromLatin1(c.user);
        EXPECT_EQ(openers.OpenDataFile(user, QString::fromLatin1(c.password)), c.accepted)
            << c.user << " / " << c.password;
        EXPECT_EQ(user, QString::fromLatin1(c.user));
    }
}

TEST_F(TableOpenersTest, AnEmptyFolderGetsEveryTableTheOptionsFileAndTheThirteenGroups) {
    int reloads = 0;
    openers.reloadFolderTiles = [&] { ++reloads; };
    state.SKIP_FLG = true;
    openUserFolder();
    // reloadFolderTiles is a hook the openers call; a count of 1 shows that it ran once for the
    // whole folder.
    EXPECT_EQ(reloads, 1);
    EXPECT_FALSE(state.SKIP_FLG) << "the group seeding clears the flag";
    EXPECT_TRUE(QFile::exists(current + QStringLiteral("/Options.cds")));
    EXPECT_TRUE(QFile::exists(current + QStringLiteral("/Group.cds")));
    // Urls.cds is written only once a record is stored, so opening an empty table creates no file.
    EXPECT_FALSE(QFile::exists(current + QStringLiteral("/Urls.cds")))
        << "written once a record is stored";

    Table& groups = tables.ClientDataSet8;
    // Thirteen seeded groups in name order; with the ID sort the first three come in the same
    // order, so the seeding added them in this order.
    EXPECT_EQ(
        walk(groups, QStringLiteral("GroupName")),
        (QStringList{"Art", "Business", "Computers", "Downloads", "Finance", "Games", "Health",
                     "Internet", "Music", "News", "Social Media", "Travel", "Videos"}));
    ASSERT_TRUE(groups.locate(QStringLiteral("GroupName"), QStringLiteral("Social Media")));
    EXPECT_EQ(groups.text(QStringLiteral("Description")),
              QStringLiteral("Social Media Description"));
    groups.setSortKey(QStringLiteral("ID"));
    EXPECT_EQ(walk(groups, QStringLiteral("GroupName")).mid(0, 3),
              (QStringList{"Art", "Business", "Computers"}));

    // Closing every user table must not write the ten tables that never changed.
    for (Table* table : tables.userTables())
        table->close();
    for (const char* file :
         {"Urls.cds", "Passwords.cds", "Lists.cds", "ListDetl.cds", "EMail.cds", "EMailAddr.cds",
          "PagAnyls.cds", "Search.cds", "FavFolders.cds", "EMailAtth.cds"})
        EXPECT_FALSE(QFile::exists(current + QLatin1Char('/') + QLatin1String(file)))
            << file << ": a table never changed is not written";
}

TEST_F(TableOpenersTest, AnEmptiedGroupTableIsSeededAgainAndAKeptOneIsNot) {
    openers.OpenDataFile8();
    Table& groups = tables.ClientDataSet8;
    // Emptied one record at a time, and then a single group of our own is stored.
    while (!groups.isEmpty())
        groups.deleteRecord();
    addRecord(groups, {{"GroupName", QStringLiteral("Mine")}});
    groups.close();
    // A table that still holds a record is kept as it is, without seeding.
    openers.OpenDataFile8();
    EXPECT_EQ(walk(groups, QStringLiteral("GroupName")), QStringList{"Mine"});

    // Deleting the last record and reopening leaves the table empty, so OpenDataFile8 seeds the 13
    // groups again.
    groups.deleteRecord();
    groups.close();
    openers.OpenDataFile8();
    EXPECT_EQ(groups.recordCount(), 13);
}

TEST_F(TableOpenersTest, OpeningBookmarksRemembersTheCurrentOne) {
    wkRecId = 99;
    openers.OpenDataFile2();
    // With no record to be current, wkRecId keeps the value it had.
    EXPECT_EQ(wkRecId, 99) << "an empty table leaves it";
    Table& urls = tables.ClientDataSet2;
    for (const char* url : {"https://c.example/", "https://b.example/", "https://a.example/"})
        addRecord(urls, {{"URL", QLatin1String(url)}});
    // The first record, ID 1, is removed, so the remembered value cannot simply be the first ID
    // ever issued.
    ASSERT_TRUE(urls.locate(QStringLiteral("ID"), 1));
    urls.deleteRecord();
    urls.close();
    openers.OpenDataFile2();
    // Reopened sorted by URL; wkRecId must then hold the ID of whatever record is current after
    // opening, not 99.
    EXPECT_EQ(urls.sortKey(), QStringLiteral("URL"));
    EXPECT_EQ(wkRecId, urls.field(QStringLiteral("ID")).toLongLong());
    EXPECT_NE(wkRecId, 99);
}

TEST_F(TableOpenersTest, AnUnreadableTableIsRefusedByNameAndKeptAsItWas) {
    const QString path = current + QStringLiteral("/Urls.cds");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // The explicit length of 25 leaves out the terminating null, so the bytes read back compare
    // exactly.
    const QByteArray garbage("this is not a table file\n", 25);
    file.write(garbage);
    file.close();

    // The error names the file, and the closes that follow must not replace its bytes.
    expectTableError([&] { openers.OpenDataFile2(); }, QStringLiteral("Urls.cds"));
    for (Table* table : tables.userTables())
        table->close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), garbage);
}

TEST_F(TableOpenersTest, TransferTablesLiveInTheProgramFolder) {
    // These openers place their files in root rather than in the user folder; each post writes at
    // once, so the files exist before any close.
    openers.OpenDataFile14();
    openers.OpenDataFile15();
    addRecord(tables.ClientDataSet14, {{"ListName", QStringLiteral("Daily")}});
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/TranLists.cds")));
    // Opening again reads back the record that was just written.
    openers.OpenDataFile14();
    EXPECT_EQ(tables.ClientDataSet14.recordCount(), 1);
    addRecord(tables.ClientDataSet15, {{"URL", QStringLiteral("https://example.org/")}});
    EXPECT_TRUE(QFile::exists(root + QStringLiteral("/TranBookMrks.cds")));
}

} // namespace
