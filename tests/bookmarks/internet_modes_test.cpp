/*
 * Drives the internet room's group mode and search engine mode through its widgets, then checks
 * the stored tables, every group box, the engine list and what the prompter recorded.
 * InternetModesTest writes the Group and Search tables and icon pictures as files before start(),
 * then acts as a user would: choosing or typing a group, clicking an engine entry or focusing a
 * box, by setting the widget and emitting the signal a real user action sends. Tests write their
 * files, call start(), and only then switch mode and act. Parameterised suites cover domain
 * detection, groups carried by other tables, dropped addresses and the icons of well-known
 * engines.
 */
#include "room_run.h"
#include "user_input.h"

#include "bookmarks/group_editor.h"
#include "bookmarks/search_engine_rules.h"
#include "bookmarks/search_engines.h"
#include "store/filter_expression.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QImage>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Warnings shown when a group still carried by other records is deleted or renamed. Tests compare
// them whole, so any change of wording fails them.
const QString kGroupInUse =
    QStringLiteral("You cannot Delete Group Name. Group Present in Url Databases.");
const QString kGroupRenameInUse =
    QStringLiteral("You cannot Rename Group Name. Group Present in Url Databases.");
// Texts of the mode box's entries. setMode switches mode by these texts, so they must match the
// box's items exactly.
const QString kGroupMode = QStringLiteral("Add Group");
const QString kSearchMode = QStringLiteral("Add Search Engine Urls");
// Each engine entry shows ten blanks before its name, so every lookup by name adds this prefix.
const QString kTenBlanks = QString(10, QLatin1Char(' '));
// Warnings for saving an engine with no address, and with an address a stored engine already has.
// %1 takes that address.
const QString kEngineWithoutAddress =
    QStringLiteral("Enter the Search Engine Url, or drop it on the list, before you Save.");
const QString kEngineAddressTaken =
    QStringLiteral("The Search Engine Url %1 is stored already: choose it in the list.");

// One engine row for writeEngines. The icon is empty unless given, so most engines are stored
// without a picture.
struct Engine {
    const char* name;
    const char* url;
    const char* icon = "";
};

class InternetModesTest : public RoomTest {
protected:
    // Each group gets its name plus " Description" as its description, so "Home" is described as
    // "Home Description", the text later checks expect in the description box.
    void writeGroups(const QStringList& names) {
        QList<QVariantMap> rows;
        for (const QString& name : names)
            rows.append({{"GroupName", name}, {"Description", name + " Description"}});
        writeTable("Group.cds", TableDefinitions::groups(), rows);
    }
    // Each engine is stored with its name, address and icon, and a description built from the
    // name, so "Find" gets "Find Description".
    void writeEngines(std::initializer_list<Engine> engines) {
        QList<QVariantMap> rows;
        for (const Engine& e : engines)
            rows.append({{"SearchName", QString::fromUtf8(e.name)},
                         {"SearchURL", QString::fromUtf8(e.url)},
                         {"SearchIcon", QString::fromUtf8(e.icon)},
                         {"Description", QString::fromUtf8(e.name) + " Description"}});
        writeTable("Search.cds", TableDefinitions::searchEngines(), rows);
    }
    // A small picture in the program's icon folder.
    void writeIcon(const QString& name) {
        // The Bmps folder may not exist yet. mkpath creates it, and succeeds when it already
        // exists.
        QDir().mkpath(dir.filePath(QStringLiteral("Bmps")));
        QImage picture(32, 32, QImage::Format_ARGB32);
        picture.fill(Qt::darkCyan);
        // An ASSERT inside a void helper only returns from the helper. A failed save is reported,
        // but the calling test goes on.
        ASSERT_TRUE(picture.save(dir.filePath(QStringLiteral("Bmps/") + name + ".png")));
    }
    // The icon path a well-known engine is expected to get: the icon folder, the engine key
    // exactly as passed, then the icon type.
    QString iconFile(const QString& engine) {
        return state().BMP_PATH + engine + state().ICON_TYPE;
    }
    // Writes "{bmp}" as the program's icon folder.
    QString inIconFolder(const char* text) {
        // "{bmp}google.png" becomes BMP_PATH followed by "google.png". Texts without the marker,
        // including the empty text, come back unchanged.
        return QString::fromUtf8(text).replace(QStringLiteral("{bmp}"), state().BMP_PATH);
    }

    Table& groups() { return tables().ClientDataSet8; }
    Table& engines() { return tables().ClientDataSet12; }
    QComboBox& groupBox() { return *internet().CMBGROUP1; }
    QComboBox& engineList() { return *internet().CMBSEARCHENG; }

    void setMode(const QString& mode) { internet().TICMBMODE->setCurrentText(mode); }
    // Replaces the records' clock so creation stamps compared later are the same on every run.
    // Tests call it after start() and before the save they check.
    void fixClock() {
        state().records.now = [] { return QDateTime(QDate(2024, 3, 5), QTime(9, 7, 3)); };
    }

    // Chooses a group in the group box's drop-down, as the user does.
    void chooseGroup(const QString& name) {
        const int at = groupBox().findText(name);
        // A name missing from the box stops only this helper, with the name in the failure
        // message.
        ASSERT_GE(at, 0) << name.toStdString();
        groupBox().setCurrentIndex(at);
        emit groupBox().textActivated(name);
    }
    // Types a whole text into the group box, one key at a time.
    void typeGroup(const QString& text) {
        // Emits textEdited once for every prefix, so "Work" sends "W", "Wo", "Wor" and "Work", the
        // in-between texts a typist produces. setText and clear do not emit textEdited themselves.
        QLineEdit* edit = groupBox().lineEdit();
        edit->clear();
        for (qsizetype n = 1; n <= text.size(); ++n) {
            edit->setText(text.left(n));
            emit edit->textEdited(text.left(n));
        }
    }
    bool hasGroup(const QString& name) {
        // Reads the table, not the box, so it reports what is stored and not what is shown.
        return groups().countWhere("[GroupName] = " + quoteFilterValue(name)) > 0;
    }

    int entryOf(const QString& name) {
        // Exact, case-sensitive match on the blank-padded text. Returns -1 for a name with no
        // entry, such as an engine stored without an address.
        return engineList().findText(kTenBlanks + name, Qt::MatchExactly | Qt::MatchCaseSensitive);
    }
    void clickEngine(const QString& name) {
        // Works like chooseGroup: select the entry, then emit activated by hand, since
        // setCurrentIndex does not emit it.
        const int at = entryOf(name);
        ASSERT_GE(at, 0) << name.toStdString();
        engineList().setCurrentIndex(at);
        emit engineList().activated(at);
    }
    // The stored value of one field of the engine with this address.
    QString engineField(const QString& url, const char* field) {
        // Scans every record, so when several engines share an address the last one wins. Returns
        // an empty string when none has the address. An empty url matches the engines stored
        // without an address.
        QString value;
        const Table& table = engines();
        const int urlField = table.fieldIndex(QStringLiteral("SearchURL"));
        const int wanted = table.fieldIndex(QLatin1String(field));
        table.forEachRecord([&](const Table::RecordView& engine) {
            if (engine.text(urlField) == url)
                value = engine.text(wanted);
        });
        return value;
    }
    QStringList entryTexts() {
        QStringList texts;
        for (int i = 0; i < engineList().count(); ++i)
            texts.append(engineList().itemText(i));
        return texts;
    }

    static void focus(QWidget* control) {
        // Sent at once with sendEvent, so the widget need not be shown or take real focus. The
        // room picks its mode from the box that gains focus, as the tests that focus Edit2 and
        // Edit30 show.
        QFocusEvent in(QEvent::FocusIn, Qt::MouseFocusReason);
        QCoreApplication::sendEvent(control, &in);
    }
};

// --- the web domains of the well-known engines ---

struct DomainCase {
    const char* text;
    const char* engine;
};
void PrintTo(const DomainCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}
class WellKnownDomainTest : public ::testing::TestWithParam<DomainCase> {};

TEST_P(WellKnownDomainTest, NamesTheEngineWhoseDomainTheTextCarries) {
    // This suite does not derive from InternetModesTest. It calls wellKnownEngineIn on plain text
    // and starts no program.
    EXPECT_EQ(wellKnownEngineIn(QString::fromUtf8(GetParam().text)),
              QString::fromUtf8(GetParam().engine));
}

// Case and leading blanks do not matter. With several domains in one text, the result is neither
// the first nor the last one named: the results fit bing being checked before google, and google
// before yahoo. A bare name, a different top-level domain and empty text all give an empty result.
INSTANTIATE_TEST_SUITE_P(
    Texts, WellKnownDomainTest,
    ::testing::Values(DomainCase{"https://search.yahoo.com/search?p=", "yahoo"},
                      DomainCase{"https://WWW.Google.COM/search?q=", "google"},
                      DomainCase{"          Bing.com", "bing"},
                      DomainCase{"yahoo.com then google.com then bing.com", "bing"},
                      DomainCase{"google.com and yahoo.com", "google"},
                      DomainCase{"https://www.google.example/", ""}, DomainCase{"Google", ""},
                      DomainCase{"", ""}));

// --- group mode ---

struct GroupUse {
    const char* usedBy; // the table whose record carries the group, or none
    // True when the room must warn and leave the group as it is.
    bool refused;
};
// An empty table name prints as "nothing".
void PrintTo(const GroupUse& c, std::ostream* os) {
    *os << "used by " << (*c.usedBy ? c.usedBy : "nothing");
}

// The groups Home, Travel and Work, Travel carried by a record of the table
// named, and chosen in group mode.
class GroupUseTest : public InternetModesTest, public ::testing::WithParamInterface<GroupUse> {
protected:
    // Only one table gets a record carrying Travel, picked by the parameter. An empty name writes
    // none. All rows are written before start() so they are loaded with the groups.
    void startWithTravelChosen() {
        writeGroups({"Home", "Travel", "Work"});
        const QString usedBy = QString::fromUtf8(GetParam().usedBy);
        if (usedBy == "Urls.cds")
            writeBookmarks({{"Trains", "http://trains.example/", "", "", "Travel"}});
        else if (usedBy == "Passwords.cds")
            writePasswords({{"Airline", "http://air.example/", "", "", "Travel"}});
        else if (usedBy == "Lists.cds")
            writeTable("Lists.cds", TableDefinitions::lists(),
                       {{{"ListName", "Trips"}, {"Group", "Travel"}}});
        else if (usedBy == "EMail.cds")
            writeTable("EMail.cds", TableDefinitions::email(),
                       {{{"Subject", "Tickets"}, {"Group", "Travel"}}});
        start();
        setMode(kGroupMode);
        chooseGroup("Travel");
    }
};

class GroupDeleteTest : public GroupUseTest {};

TEST_P(GroupDeleteTest, IsRefusedWhileBookmarksPasswordsOrListsUseTheGroup) {
    startWithTravelChosen();
    internet().TIDelBtn->click();

    // A refused delete asks no question. An allowed one asks once and removes only Travel.
    if (GetParam().refused) {
        EXPECT_EQ(program->prompter.warnings, QStringList{kGroupInUse});
        EXPECT_TRUE(program->prompter.questions.isEmpty());
        EXPECT_TRUE(hasGroup("Travel"));
    } else {
        EXPECT_TRUE(program->prompter.warnings.isEmpty());
        EXPECT_EQ(program->prompter.questions, QStringList{"Do You want to Group Name: Travel ?"});
        EXPECT_FALSE(hasGroup("Travel"));
        EXPECT_TRUE(hasGroup("Home"));
        EXPECT_TRUE(hasGroup("Work"));
    }
    // The folders table stays empty whether or not the delete went ahead.
    EXPECT_EQ(folders().recordCount(), 0);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

// Records in EMail.cds do not block deleting a group, while bookmarks, passwords and lists do.
INSTANTIATE_TEST_SUITE_P(Tables, GroupDeleteTest,
                         ::testing::Values(GroupUse{"Urls.cds", true},
                                           GroupUse{"Passwords.cds", true},
                                           GroupUse{"Lists.cds", true},
                                           GroupUse{"EMail.cds", false}, GroupUse{"", false}));

class GroupRenameTest : public GroupUseTest {};

TEST_P(GroupRenameTest, IsRefusedWhileAnyRecordUsesTheGroup) {
    startWithTravelChosen();
    // "Journeys" is no group's name, so Save treats it as renaming the chosen group, Travel.
    typeGroup("Journeys");
    internet().TISaveBtn->click();

    if (GetParam().refused) {
        EXPECT_EQ(program->prompter.warnings, QStringList{kGroupRenameInUse});
        // A refused rename leaves the record in editing with the new name pending. Undo must run
        // before Travel can be found again.
        EXPECT_EQ(groups().state(), Table::State::Editing) << "Undo puts the name back";
        internet().TIUndoBtn->click();
        EXPECT_TRUE(hasGroup("Travel"));
        EXPECT_FALSE(hasGroup("Journeys"));
    } else {
        EXPECT_TRUE(program->prompter.warnings.isEmpty());
        EXPECT_TRUE(hasGroup("Journeys"));
        EXPECT_FALSE(hasGroup("Travel"));
    }
    // A description changes whoever uses the group.
    chooseGroup(GetParam().refused ? "Travel" : "Journeys");
    // Edit2 is the group description box. textEdited is emitted by hand because setText does not
    // emit it.
    internet().Edit2->setText("Going places");
    emit internet().Edit2->textEdited("Going places");
    internet().TISaveBtn->click();
    EXPECT_EQ(groups().text("Description"), QStringLiteral("Going places"));
    EXPECT_EQ(groups().state(), Table::State::Browsing);
    // No second warning: changing only the description is allowed even while the group is in use.
    EXPECT_EQ(program->prompter.warnings.size(), GetParam().refused ? 1 : 0);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

// Unlike the delete suite, an EMail record carrying the group also blocks renaming.
INSTANTIATE_TEST_SUITE_P(Tables, GroupRenameTest,
                         ::testing::Values(GroupUse{"Urls.cds", true},
                                           GroupUse{"Passwords.cds", true},
                                           GroupUse{"Lists.cds", true}, GroupUse{"EMail.cds", true},
                                           GroupUse{"", false}));

TEST_F(InternetModesTest, NoKeepsTheGroupAndNothingIsDeletedWithoutAChosenGroup) {
    writeGroups({"Home", "Travel", "Work"});
    start();
    setMode(kGroupMode);

    // The box shows the current group, but none has been chosen.
    internet().TIDelBtn->click();
    // "Trav" is only part of a name and matches no group, so this second Delete asks nothing
    // either.
    typeGroup("Trav");
    internet().TIDelBtn->click();
    EXPECT_TRUE(program->prompter.questions.isEmpty());

    chooseGroup("Work");
    // A false answer declines the question, so Work and all three groups stay.
    program->prompter.answers = {false};
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.questions, QStringList{"Do You want to Group Name: Work ?"});
    EXPECT_EQ(groups().recordCount(), 3);

    // A group typed in full is chosen as if picked from the drop-down.
    typeGroup("Home");
    internet().TIDelBtn->click();
    // No answer is queued this time. The deletion goes ahead, and only Home is removed.
    EXPECT_EQ(program->prompter.questions.last(),
              QStringLiteral("Do You want to Group Name: Home ?"));
    EXPECT_FALSE(hasGroup("Home"));
    EXPECT_TRUE(hasGroup("Travel"));
    EXPECT_TRUE(hasGroup("Work"));
}

TEST_F(InternetModesTest, ASavedGroupReachesEveryGroupBox) {
    writeGroups({"Home", "Work"});
    start();
    fixClock();
    // Here the mode comes from focus rather than from setMode.
    focus(internet().Edit2);
    EXPECT_EQ(internet().TICMBMODE->currentText(), kGroupMode);

    internet().TIAddBtn->click();
    ASSERT_EQ(groups().state(), Table::State::Inserting);
    // Saving with no name warns and keeps the insertion open, so the user can still finish it.
    internet().TISaveBtn->click();
    EXPECT_EQ(program->prompter.warnings, QStringList{"You Must Enter a Group Name."});
    EXPECT_EQ(groups().state(), Table::State::Inserting);

    typeGroup("Garden");
    internet().Edit2->setText("Plants");
    emit internet().Edit2->textEdited("Plants");
    internet().TISaveBtn->click();

    ASSERT_TRUE(groups().locate(QStringLiteral("GroupName"), QStringLiteral("Garden")));
    EXPECT_EQ(groups().text("Description"), QStringLiteral("Plants"));
    // The stamp comes from the clock fixed above, which is why it can be compared exactly.
    EXPECT_EQ(groups().text("DateCreated"), QStringLiteral("20240305973"));
    const QStringList expected{"Garden", "Home", "Work"};
    // The save refreshes the group boxes of all five rooms, not only the internet room's own box.
    for (QComboBox* box : {bookmarks().CMBGROUP, internet().CMBGROUP1, passwords().CMBGROUP2,
                           lists().CMBGROUP3, email().CMBGROUP4}) {
        QStringList names;
        for (int i = 0; i < box->count(); ++i)
            names.append(box->itemText(i));
        EXPECT_EQ(names, expected) << box->objectName().toStdString();
    }
    // The other modes' tables were not touched.
    EXPECT_EQ(folders().recordCount(), 0);
    EXPECT_EQ(engines().recordCount(), 0);
    EXPECT_FALSE(state().records.SKIP_FLG);

    internet().TIAddBtn->click();
    // An addition undone before any save leaves no empty record, so the count stays three.
    internet().TIUndoBtn->click();
    EXPECT_EQ(groups().recordCount(), 3);
}

TEST_F(InternetModesTest, LookingAGroupUpByTypingNeverRenamesTheGroupShownBefore) {
    writeGroups({"Home", "Travel", "Work"});
    start();
    setMode(kGroupMode);
    chooseGroup("Home");
    // Choosing a group opens it for editing and fills the description box from its record.
    EXPECT_EQ(groups().state(), Table::State::Editing);
    EXPECT_EQ(internet().Edit2->text(), QStringLiteral("Home Description"));

    // Typing another group's full name moves to that group rather than renaming Home, even though
    // "W", "Wo" and "Wor" were typed while Home was open.
    typeGroup("Work");
    EXPECT_EQ(groups().state(), Table::State::Editing);
    EXPECT_EQ(groups().text("GroupName"), QStringLiteral("Work"));
    EXPECT_EQ(internet().Edit2->text(), QStringLiteral("Work Description"));
    EXPECT_TRUE(hasGroup("Home")) << "the letters typed on the way were not stored as its name";

    // A name that is no group's renames the group shown.
    typeGroup("Workshop");
    internet().TISaveBtn->click();
    EXPECT_TRUE(hasGroup("Workshop"));
    EXPECT_FALSE(hasGroup("Work"));
    EXPECT_TRUE(hasGroup("Home"));
    EXPECT_TRUE(hasGroup("Travel"));
    // A rename changes the record in place, so the count stays three.
    EXPECT_EQ(groups().recordCount(), 3);
}

// --- search engine mode ---

struct DropCase {
    const char* iconBox; // "{bmp}" stands for the program's icon folder
    const char* url;
    // The icon expected in the stored record, using the same "{bmp}" marker.
    const char* storedIcon;
};
void PrintTo(const DropCase& c, std::ostream* os) {
    *os << c.url << " with icon box \"" << c.iconBox << '"';
}

class SearchEngineDropTest : public InternetModesTest,
                             public ::testing::WithParamInterface<DropCase> {};

TEST_P(SearchEngineDropTest, StoresADroppedAddressOnce) {
    writeIcon("google");
    writeIcon("bing");
    start();
    fixClock();
    const QString url = QString::fromUtf8(GetParam().url);
    // Edit30 is the icon box. Its text is what a dropped engine may take as its icon.
    internet().Edit30->setText(inIconFolder(GetParam().iconBox));

    // The same address is dropped twice, on the list's edit line and on the description box. The
    // second drop must find the first record and add nothing, which is why exactly one record is
    // expected.
    dropText(engineList().lineEdit(), url);
    dropText(internet().Edit3, url);

    ASSERT_EQ(engines().recordCount(), 1);
    // A dropped engine is named by its address and described as that address plus " Description".
    EXPECT_EQ(engineField(url, "SearchName"), url);
    EXPECT_EQ(engineField(url, "Description"), url + " Description");
    EXPECT_EQ(engineField(url, "SearchIcon"), inIconFolder(GetParam().storedIcon));
    EXPECT_EQ(engineField(url, "DateCreated"), QStringLiteral("20240305973"));
    EXPECT_EQ(engines().state(), Table::State::Browsing);
    EXPECT_EQ(entryTexts(), QStringList{kTenBlanks + url});
    EXPECT_EQ(engineList().itemData(0, SearchEngines::UrlRole).toString(), url);
    EXPECT_FALSE(state().records.SKIP_FLG);

    // Stored in the file at once.
    Table stored(TableDefinitions::searchEngines());
    stored.setFileName(userFile("Search.cds"));
    stored.open();
    EXPECT_EQ(stored.recordCount(), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Drops, SearchEngineDropTest,
    ::testing::Values(
        DropCase{"/pictures/find.png", "https://find.example/?q=", "/pictures/find.png"},
        DropCase{"", "https://find.example/?q=", ""},
        // The icon box shows a well-known engine's icon; another address does not take it.
        DropCase{"{bmp}google.png", "https://find.example/?q=", ""},
        DropCase{"{bmp}google.png", "https://www.google.com/search?q=", "{bmp}google.png"},
        // With no icon of its own, a well-known engine's address gets its engine's.
        DropCase{"", "https://www.bing.com/search?q=", "{bmp}bing.png"}));

struct IconCase {
    QStringList iconFiles; // the well-known engines whose files exist
};
void PrintTo(const IconCase& c, std::ostream* os) {
    *os << "icon files: " << c.iconFiles.join(QStringLiteral(", ")).toStdString();
}

class WellKnownIconTest : public InternetModesTest,
                          public ::testing::WithParamInterface<IconCase> {};

TEST_P(WellKnownIconTest, GoesOnlyToTheEngineOfItsOwnDomain) {
    // Only the listed engines get a picture file. The others' files are never written.
    for (const QString& engine : GetParam().iconFiles)
        writeIcon(engine);
    // Six engines: three well-known, one well-known address with its own picture, one unknown
    // domain, and one with no address.
    writeEngines({{"Yahoo", "https://search.yahoo.com/search?p="},
                  {"Google", "https://www.google.com/search?q="},
                  {"Bing", "https://www.bing.com/search?q="},
                  {"Own picture", "https://www.google.com/images?q=", "/pictures/own.png"},
                  {"Zed", "https://zed.example/?q="},
                  {"Hidden", ""}});
    start();
    // Checked after start and again after a rebuild. Each well-known engine gets its icon path
    // only when its file exists. Engines with their own picture, an unknown domain or no address
    // keep what was stored.
    const auto expectOwnIcons = [&] {
        const std::pair<const char*, const char*> wellKnown[] = {
            {"yahoo", "https://search.yahoo.com/search?p="},
            {"google", "https://www.google.com/search?q="},
            {"bing", "https://www.bing.com/search?q="}};
        for (const auto& [engine, url] : wellKnown)
            EXPECT_EQ(engineField(url, "SearchIcon"),
                      GetParam().iconFiles.contains(engine) ? iconFile(engine) : QString())
                << engine;
        EXPECT_EQ(engineField("https://www.google.com/images?q=", "SearchIcon"),
                  QStringLiteral("/pictures/own.png"));
        EXPECT_EQ(engineField("https://zed.example/?q=", "SearchIcon"), QString());
        EXPECT_EQ(engineField("", "SearchIcon"), QString());
        EXPECT_EQ(engines().state(), Table::State::Browsing);
    };
    expectOwnIcons();
    // Listed in address order; the engine without an address is not.
    EXPECT_EQ(entryTexts(),
              (QStringList{kTenBlanks + "Yahoo", kTenBlanks + "Bing", kTenBlanks + "Own picture",
                           kTenBlanks + "Google", kTenBlanks + "Zed"}));
    EXPECT_EQ(engineList().itemData(entryOf("Zed"), SearchEngines::UrlRole).toString(),
              QStringLiteral("https://zed.example/?q="));
    // Every row takes SearchEngines::EntryHeight, and icons are drawn at 22 by 22.
    EXPECT_EQ(engineList().view()->sizeHintForRow(0), SearchEngines::EntryHeight);
    EXPECT_EQ(engineList().iconSize(), QSize(22, 22));
    // A picture is shown only where its file exists.
    EXPECT_TRUE(engineList().itemIcon(entryOf("Zed")).isNull());
    // The file of Own picture was never written, so its entry shows no picture even though its
    // record has a path.
    EXPECT_TRUE(engineList().itemIcon(entryOf("Own picture")).isNull());
    EXPECT_EQ(engineList().itemIcon(entryOf("Google")).isNull(),
              !GetParam().iconFiles.contains("google"));

    // A rebuild with another engine current changes no record and moves nothing.
    setMode(kSearchMode);
    // Clicking Zed makes it the current record. Undo drops the edit that opened, so the rebuild
    // runs with Zed current.
    clickEngine("Zed");
    internet().TIUndoBtn->click();
    // A direct rebuild must not write icons onto the wrong records or move the current record and
    // selection away from Zed.
    bookmarksRoom().searchEngines->LoadSearchEngineList();
    expectOwnIcons();
    EXPECT_EQ(engines().text("SearchURL"), QStringLiteral("https://zed.example/?q="));
    EXPECT_EQ(engineList().currentIndex(), entryOf("Zed"));
}

// All three icon files, only one, and none.
INSTANTIATE_TEST_SUITE_P(Files, WellKnownIconTest,
                         ::testing::Values(IconCase{{"yahoo", "google", "bing"}},
                                           IconCase{{"google"}}, IconCase{{}}));

TEST_F(InternetModesTest, ClickingSavingAndDeletingAnEngine) {
    writeIcon("google");
    // The first engine's name mentions a well-known domain while its address is not that engine's,
    // and it has its own picture.
    writeEngines({{"Find at google.com", "https://find.example/", "/pictures/custom.png"},
                  {"Bing", "https://www.bing.com/search?q=", "/pictures/bing-own.png"}});
    start();
    setMode(kSearchMode);

    clickEngine("Find at google.com");
    EXPECT_EQ(engines().state(), Table::State::Editing);
    EXPECT_EQ(internet().Edit3->text(), QStringLiteral("Find at google.com Description"));
    // Double-clicking the list's edit line opens the current engine's address.
    doubleClick(engineList().lineEdit());
    EXPECT_EQ(program->pages.opened, QStringList{"https://find.example/"});

    // Saving with no change still sets the icon. The engine named after google.com leaves with the
    // google icon file. Bing keeps its own picture, since only the current engine is saved.
    internet().TISaveBtn->click();
    EXPECT_EQ(engines().state(), Table::State::Browsing);
    EXPECT_EQ(engineField("https://find.example/", "SearchName"),
              QStringLiteral("Find at google.com"));
    EXPECT_EQ(engineField("https://find.example/", "SearchIcon"), iconFile("google"));
    EXPECT_EQ(engineField("https://www.bing.com/search?q=", "SearchIcon"),
              QStringLiteral("/pictures/bing-own.png"));

    // The first Delete is declined. The second has no answer queued and goes ahead. Both ask the
    // same question.
    program->prompter.answers = {false};
    internet().TIDelBtn->click();
    EXPECT_EQ(engines().recordCount(), 2);
    internet().TIDelBtn->click();
    EXPECT_EQ(program->prompter.questions,
              (QStringList{"Do You want to Delete Search URL: Find at google.com?",
                           "Do You want to Delete Search URL: Find at google.com?"}));
    EXPECT_EQ(engines().recordCount(), 1);
    EXPECT_EQ(engineList().count(), 2) << "the list shows the change at its next rebuild";

    // The entry still selected stands for no engine: nothing is saved onto
    // the engine now current, and nothing more is deleted.
    engineList().setEditText("Renamed");
    // With the deleted engine's entry still selected, Save and Delete do nothing to Bing and ask
    // no question.
    internet().TISaveBtn->click();
    internet().TIDelBtn->click();
    EXPECT_EQ(engineField("https://www.bing.com/search?q=", "SearchName"), QStringLiteral("Bing"));
    EXPECT_EQ(engines().recordCount(), 1);
    EXPECT_EQ(program->prompter.questions.size(), 2);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

TEST_F(InternetModesTest, NothingIsSavedOrDeletedWithoutASelectedEngine) {
    writeEngines({{"Find", "https://find.example/"}});
    start();
    // Focusing the icon box switches the room to search engine mode.
    focus(internet().Edit30);
    EXPECT_EQ(internet().TICMBMODE->currentText(), kSearchMode);

    // Added without an address: Save stores nothing and says what is missing.
    internet().TIAddBtn->click();
    EXPECT_EQ(engines().state(), Table::State::Inserting);
    EXPECT_EQ(engineList().currentIndex(), -1);
    internet().TISaveBtn->click();
    EXPECT_EQ(engines().state(), Table::State::Inserting);
    EXPECT_EQ(program->prompter.warnings, QStringList{kEngineWithoutAddress});
    // Undo drops the insertion, leaving the one stored engine. The groups table stays browsing
    // throughout.
    internet().TIUndoBtn->click();
    EXPECT_EQ(engines().recordCount(), 1);
    EXPECT_EQ(groups().state(), Table::State::Browsing);

    // An engine stored without an address is not listed either.
    internet().TIAddBtn->click();
    // Clicking an entry while an addition is pending drops that addition.
    clickEngine("Find");
    EXPECT_EQ(engines().recordCount(), 1) << "the pending addition is dropped, not stored";

    // With no entry selected, Save and Delete do nothing even though Find is the table's current
    // record, and nothing is asked.
    engineList().setCurrentIndex(-1);
    engineList().setEditText("Other");
    internet().TISaveBtn->click();
    internet().TIDelBtn->click();
    EXPECT_EQ(engineField("https://find.example/", "SearchName"), QStringLiteral("Find"));
    EXPECT_EQ(engines().recordCount(), 1);
    EXPECT_TRUE(program->prompter.questions.isEmpty());
}

TEST_F(InternetModesTest, AnEngineTypedInIsStoredListedAndChosenAsADroppedOneIs) {
    writeIcon("google");
    writeEngines({{"Find", "https://find.example/"}});
    start();
    fixClock();
    setMode(kSearchMode);
    QLineEdit* address = internet().EditSearchURL;
    // Sets the address box and emits textEdited by hand, as a user's typing would.
    const auto typeAddress = [address](const QString& text) {
        address->setText(text);
        emit address->textEdited(text);
    };

    internet().TIAddBtn->click();
    // The name is typed into the list's edit line. Save without an address warns and keeps the
    // insertion.
    engineList().setEditText("Look");
    internet().TISaveBtn->click();
    EXPECT_EQ(program->prompter.warnings, QStringList{kEngineWithoutAddress});
    EXPECT_EQ(engines().state(), Table::State::Inserting) << "the typing is not lost";

    // An address some stored engine already has is refused with a warning naming it, and nothing
    // is added.
    typeAddress("https://find.example/");
    internet().TISaveBtn->click();
    EXPECT_EQ(program->prompter.warnings.last(), kEngineAddressTaken.arg("https://find.example/"));
    EXPECT_EQ(engines().recordCount(), 1);

    typeAddress("https://look.example/?q=");
    internet().TISaveBtn->click();
    EXPECT_EQ(engines().state(), Table::State::Browsing);
    EXPECT_EQ(engineField("https://look.example/?q=", "SearchName"), QStringLiteral("Look"));
    EXPECT_EQ(engineField("https://look.example/?q=", "Description"),
              QStringLiteral("Look Description"));
    EXPECT_EQ(engineField("https://look.example/?q=", "DateCreated"),
              QStringLiteral("20240305973"));
    // The list is rebuilt right after the save, and the new engine becomes the selected entry.
    EXPECT_EQ(entryTexts(), (QStringList{kTenBlanks + "Find", kTenBlanks + "Look"}));
    EXPECT_EQ(engineList().currentIndex(), entryOf("Look")) << "the new engine is the one chosen";
    Table stored(TableDefinitions::searchEngines());
    stored.setFileName(userFile("Search.cds"));
    stored.open();
    EXPECT_EQ(stored.recordCount(), 2) << "stored in the file at once";

    // Without a name the address names it; a well-known engine gets its icon.
    internet().TIAddBtn->click();
    // Add clears the address box, so the previous engine's address is not carried into the new
    // one.
    EXPECT_TRUE(address->text().isEmpty());
    typeAddress("https://www.google.com/search?q=");
    internet().Edit3->setText("Web pages");
    emit internet().Edit3->textEdited("Web pages");
    internet().TISaveBtn->click();
    const QString google = QStringLiteral("https://www.google.com/search?q=");
    // No name was typed after this Add, so the address becomes the name. Its google domain brings
    // the google icon.
    EXPECT_EQ(engineField(google, "SearchName"), google);
    EXPECT_EQ(engineField(google, "Description"), QStringLiteral("Web pages"));
    EXPECT_EQ(engineField(google, "SearchIcon"), iconFile("google"));

    // The address of a listed engine is edited in its box.
    clickEngine("Look");
    EXPECT_EQ(address->text(), QStringLiteral("https://look.example/?q="));
    // Editing a listed engine's address changes its record and its entry's UrlRole data, and adds
    // no record.
    typeAddress("https://look.example/search?q=");
    internet().TISaveBtn->click();
    EXPECT_EQ(engineField("https://look.example/search?q=", "SearchName"), QStringLiteral("Look"));
    EXPECT_EQ(engineList().itemData(entryOf("Look"), SearchEngines::UrlRole).toString(),
              QStringLiteral("https://look.example/search?q="));
    // Three engines in all, and only the two warnings raised above.
    EXPECT_EQ(engines().recordCount(), 3);
    EXPECT_EQ(program->prompter.warnings.size(), 2);
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

TEST_F(InternetModesTest, TheIconButtonAndTheIconBoxChooseAPicture) {
    writeEngines({{"Find", "https://find.example/"}, {"Look", "https://look.example/"}});
    start();

    // The icon button acts whatever the mode, on the selected entry.
    setMode(kGroupMode);
    clickEngine("Look");
    // The queued path has blanks on both sides. The stored icon has them trimmed.
    program->prompter.files = {"  /pictures/look.png "};
    internet().TISrhIconBtn->click();
    ASSERT_EQ(program->prompter.fileDialogs.size(), 1);
    EXPECT_EQ(program->prompter.fileDialogs[0].title, QStringLiteral("Select Icon or Picture"));
    const QString pictures =
        QStringLiteral("All Pictures|*.png;*.bmp;*.ico;*.icns;*.jpg;*.tif;*.tiff;*.Jp2;*.pds;"
                       "*.gif;*.wmf|Bitmaps|*.bmp|Icons|*.ico;*.icns|Other Picture Files|*.jpg;"
                       "*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf");
    EXPECT_EQ(program->prompter.fileDialogs[0].filter, pictures);
    EXPECT_EQ(program->prompter.fileDialogs[0].group, 1);
    EXPECT_EQ(engineField("https://look.example/", "SearchIcon"),
              QStringLiteral("/pictures/look.png"));
    EXPECT_EQ(engineField("https://find.example/", "SearchIcon"), QString());
    // The icon button stores its choice at once: the table is browsing again, and Look stays
    // selected.
    EXPECT_EQ(engines().state(), Table::State::Browsing);
    EXPECT_EQ(engineList().currentIndex(), entryOf("Look"));

    // Cancelled: nothing changes.
    internet().TISrhIconBtn->click();
    EXPECT_EQ(engineField("https://look.example/", "SearchIcon"),
              QStringLiteral("/pictures/look.png"));

    // The icon box's dialog; the choice is stored with the engine's next save.
    program->prompter.files = {"/pictures/box.png"};
    doubleClick(internet().Edit30);
    // Three dialogs so far: two from the icon button and one from the icon box, which is index 2.
    ASSERT_EQ(program->prompter.fileDialogs.size(), 3);
    EXPECT_EQ(program->prompter.fileDialogs[2].filter, pictures);
    EXPECT_EQ(program->prompter.fileDialogs[2].group, 1);
    EXPECT_EQ(internet().Edit30->text(), QStringLiteral("/pictures/box.png"));
    // The icon box only fills in its text and opens the record for editing. After switching to
    // search engine mode, Save stores the icon on Look.
    EXPECT_EQ(engines().state(), Table::State::Editing);
    setMode(kSearchMode);
    internet().TISaveBtn->click();
    EXPECT_EQ(engineField("https://look.example/", "SearchIcon"),
              QStringLiteral("/pictures/box.png"));
}

} // namespace
