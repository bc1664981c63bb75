/*
 * Tests for the backup page's utilities. The pure helpers are checked with tables of cases: the
 * previous-version folder, the e-mail URL name and the folder of a chosen file. The fixture tests
 * then pick a utility with run and script the prompter's answers. They snapshot liveFiles before
 * and after so that they can assert which table files changed on disk. ClearingTest seeds live
 * tables only. PreviousVersionTest also writes a previous version's table files into a temporary
 * folder for the import utilities to read.
 */
#include "backup_fixture.h"
#include "options/previous_version_import.h"
#include "store/password_scrambler.h"

#include <QFileInfo>
#include <QTemporaryDir>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The trailing version number of the root, whole ("10") or dotted ("10.1"), is replaced by "9.3",
// then the user and a closing separator are appended. For example, "/opt/Linkvale 10.1" gives
// "/opt/Linkvale 9.3/guest1/". A root with no version number gives an empty string.
TEST(PreviousVersionFolder, ReplacesTheVersionFromTheFirstTenOnward) {
    struct Case {
        const char* root;
        const char* user;
        const char* separator;
        const char* folder;
    };
    const Case cases[] = {
        {"C:\\Apps\\Linkvale 10", "guest1", "\\", "C:\\Apps\\Linkvale 9.3\\guest1\\"},
        {"/opt/Linkvale 10", "guest1", "/", "/opt/Linkvale 9.3/guest1/"},
        {"/opt/Linkvale 10.1", "guest1", "/", "/opt/Linkvale 9.3/guest1/"},
        {"/opt/Linkvale", "guest1", "/", ""},
        {"C:\\Apps\\Linkvale", "guest1", "\\", ""},
    };
    // Streaming the root labels whichever case fails.
    for (const Case& c : cases)
        EXPECT_EQ(previousVersionFolder(QString::fromLatin1(c.root), QString::fromLatin1(c.user),
                                        QString::fromLatin1(c.separator)),
                  QString::fromLatin1(c.folder))
            << c.root;
}

TEST(PreviousVersionImportRules, AnEmailIsFiledUnderTheAddressUpToItsFirstDot) {
    EXPECT_EQ(emailUrlName(QStringLiteral("me@mail.example.com")), "me@mail");
    EXPECT_EQ(emailUrlName(QStringLiteral("https://mail.example.com")), "https://mail");
    EXPECT_EQ(emailUrlName(QStringLiteral("nodots")), "nodots");
    EXPECT_EQ(emailUrlName(QStringLiteral(".leading")), ".leading");
}

// With no separator in the path, the whole input is returned rather than an empty string.
TEST(ChosenFile, ItsFolderIsTheTextBeforeTheLastSeparator) {
    EXPECT_EQ(folderOfChosenFile(QStringLiteral("/home/me/backups/Backup"), QStringLiteral("/")),
              "/home/me/backups");
    EXPECT_EQ(folderOfChosenFile(QStringLiteral("D:\\Saved\\Backup.CDS"), QStringLiteral("\\")),
              "D:\\Saved");
    EXPECT_EQ(folderOfChosenFile(QStringLiteral("Backup"), QStringLiteral("/")), "Backup");
}

// Seeds two folders, one bookmark at the root and one in Travel, and a saved e-mail. It also gives
// the attachments table its own file, so there is a third table file that clearing must leave
// untouched.
class ClearingTest : public BackupTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "B"}, {"", "Mail", "E"}});
        writeBookmarks({{"Root page", "https://root.example.com/"},
                        {"Trains", "https://trains.example.com/", "", "Travel"}});
        startPage();
        Table& email = tables().ClientDataSet6;
        addRecord(email, QStringLiteral("mail"));
        Table& attachments = tables().ClientDataSet9;
        attachments.setFileName(userFile("EMailAtth.cds"));
        attachments.createEmpty();
        addRecord(attachments, QStringLiteral("attached"));
    }
};

// Each case holds member pointers to the page's radio button and to the Tables field, plus the
// definition needed to read the cleared file back from disk.
TEST_F(ClearingTest, ClearingEmptiesOneTableAfterTheQuestionAndLeavesTheOthers) {
    struct Case {
        QRadioButton* BackupPage::*utility;
        const char* question;
        const char* file;
        Table Tables::*table;
        TableDefinition (*definition)();
    };
    const Case cases[] = {
        {&BackupPage::RDCLRBKMKS,
         "Are you sure you want to remove all Bookmarks for User - Samples", "Urls.cds",
         &Tables::ClientDataSet2, [] { return TableDefinitions::urls(); }},
        {&BackupPage::RDCLREMLS,
         "Are you sure you want to remove all Saved EMails for User - Samples", "EMail.cds",
         &Tables::ClientDataSet6, [] { return TableDefinitions::email(); }},
    };
    // Clearing bookmarks is the utility selected when the page opens.
    EXPECT_TRUE(page->RDCLRBKMKS->isChecked()) << "the page opens on clearing bookmarks";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        Table& table = tables().*c.table;
        // The filter lets the test check that clearing removes all records, not just those in
        // view, and that it drops the filter.
        table.setFilter(QStringLiteral("[Folder] = 'Travel'"));
        const QMap<QString, QByteArray> before = liveFiles();
        // The recorded prompts are reset so each case sees only its own question.
        prompter().questions.clear();
        prompter().defaultNo.clear();
        // One scripted No answers the first run; the second run relies on the prompter saying Yes
        // once its answers are used up.
        prompter().answers = {false};
        run((*page).*c.utility);
        // The question must be asked with No as its default.
        EXPECT_EQ(prompter().defaultNo, QStringList{QString::fromLatin1(c.question)});
        // Answering No must leave every table file byte for byte as it was.
        EXPECT_EQ(liveFiles(), before) << "No cleared something";

        run((*page).*c.utility);
        // After Yes, the file on disk holds no records, the table stays open and empty, and its
        // filter is gone.
        EXPECT_TRUE(recordsIn(userFile(c.file), c.definition()).isEmpty());
        EXPECT_TRUE(table.isOpen());
        EXPECT_EQ(table.countWhere(QString()), 0);
        EXPECT_TRUE(table.filter().isEmpty());
        QMap<QString, QByteArray> after = liveFiles();
        // Every other table file, the attachments included, must be unchanged.
        for (auto file = before.begin(); file != before.end(); ++file)
            if (file.key() != QLatin1String(c.file)) {
                EXPECT_EQ(after.value(file.key()), file.value()) << file.key().toStdString();
            }
    }
    // With the bookmarks cleared the root bookmark's tile is gone, but the Travel folder tile
    // stays because the folder table is not cleared.
    EXPECT_FALSE(captions(*bookmarks().tileList()).contains(QStringLiteral("Root page")));
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Travel")));
    // Clearing e-mails does not reach the attachments table, which keeps its one record.
    EXPECT_EQ(tables().ClientDataSet9.countWhere(QString()), 1);
    EXPECT_EQ(folders().countWhere(QString()), 2);
}

// The question is still asked, but with the file gone no file is created and the table's in-memory
// records are kept.
TEST_F(ClearingTest, ClearingATableWithoutItsFileDoesNothing) {
    QFile::remove(userFile("EMail.cds"));
    tables().ClientDataSet6.setFileName(userFile("EMail.cds"));
    const int held = tables().ClientDataSet6.countWhere(QString());
    run(page->RDCLREMLS);
    EXPECT_EQ(prompter().defaultNo.size(), 1);
    EXPECT_FALSE(QFileInfo::exists(userFile("EMail.cds")));
    EXPECT_EQ(tables().ClientDataSet6.countWhere(QString()), held);
}

// The previous version's data folder of the Samples user, its table files
// written by plain tables.
class PreviousVersionTest : public BackupTest {
protected:
    // The old Travel folder matches a live one, and the old "Root again" bookmark shares the live
    // root page's address. The import is expected to skip both as duplicates.
    void SetUp() override {
        writeFolders({{"", "Travel", "B"}});
        writeBookmarks({{"Trains", "https://trains.example.com/", "", "Travel"},
                        {"Root page", "https://root.example.com/"}});
        // Every old file is written into this temporary folder, so it must exist first.
        ASSERT_TRUE(previous.isValid());
        writeOld("Search.cds", TableDefinitions::searchEngines(),
                 {{{"SearchURL", "https://find.example.com/?q="}, {"SearchName", "Find"}},
                  {{"SearchURL", "https://look.example.com/?q="}, {"SearchName", "Look"}}});
        writeOld("Group.cds", TableDefinitions::groups(),
                 {{{"GroupName", "Hobbies"}, {"Description", "Free time"}}});
        writeOld("FavFolders.cds", TableDefinitions::folders(),
                 {{{"ParentFldr", ""}, {"Folder", "Travel"}, {"BookOrEMail", "B"}},
                  {{"ParentFldr", ""}, {"Folder", "Old mail"}, {"BookOrEMail", "E"}}});
        // One address the live bookmarks hold already, outside the folder in view.
        writeOld("Urls.cds", TableDefinitions::urls(),
                 {{{"LocationName", "Root again"}, {"URL", "https://root.example.com/"}},
                  {{"LocationName", "Ferries"},
                   {"URL", "https://ferries.example.com/"},
                   {"Group", "Hobbies"},
                   {"Priority", "09-Very Valuable"},
                   {"DateCreated", "20190102030"},
                   {"RetiredField", "dropped"}}});
        writeOld("Passwords.cds", TableDefinitions::passwords(),
                 {{{"URLPassName", "Bank"},
                   {"URLPassLoct", "https://bank.example.com/"},
                   {"Password", scrambled}}});
        writeOld("Lists.cds", TableDefinitions::lists(), {{{"ListName", "Morning"}}});
        writeOld("ListDetl.cds", TableDefinitions::listMembers(),
                 {{{"ListName", "Morning"}, {"URLLocation", "https://news.example.com/"}},
                  {{"ListName", "Morning"}, {"URLLocation", "https://weather.example.com/"}}});
        // The first e-mail carries its own group, which the import is expected to replace with the
        // current group.
        writeOld("EMail.cds", TableDefinitions::email(),
                 {{{"FrmAddr", "friend@example.com"},
                   {"DateCreated", "20180101000"},
                   {"Subject", "Hello"},
                   {"Group", "Old group"}},
                  {{"FrmAddr", "friend@example.com"},
                   {"DateCreated", "20180202000"},
                   {"Subject", "Again"}}});
        startPage();
        // The filter narrows the bookmarks in view; countWhere with an empty condition still
        // counts every bookmark.
        urls().setFilter(QStringLiteral("[Folder] = 'Travel'"));
    }

    // A table file of the previous version; fields it has but ours lack are
    // added to it.
    void writeOld(const char* file, TableDefinition definition,
                  const QList<QList<std::pair<const char*, QString>>>& rows) {
        // The definition is widened with a 40-character text field for each name in the rows that
        // it lacks, so setField can store it.
        for (const auto& row : rows)
            for (const auto& [name, value] : row)
                if (fieldIndex(definition.fields, QLatin1String(name)) < 0)
                    definition.fields.append({QLatin1String(name), FieldType::Text, 40});
        Table table(definition);
        table.setFileName(previous.filePath(QLatin1String(file)));
        table.createEmpty();
        // Each row is appended, filled by field name and posted before the next one; save writes
        // the file once at the end.
        for (const auto& row : rows) {
            table.append();
            for (const auto& [name, value] : row)
                table.setField(QLatin1String(name), value);
            table.post();
        }
        table.save();
    }

    // Collects the text of one column across every grid row, the trailing blank row included.
    QStringList gridColumn(int column) const {
        QStringList texts;
        for (int row = 0; row < page->StringGrid1->rowCount(); ++row)
            texts.append(gridText(row, column));
        return texts;
    }

    // The Search.cds path stands as the file picked in the folder dialog.
    void importAll() { run(page->RDCPYALL, previous.filePath(QStringLiteral("Search.cds"))); }

    QTemporaryDir previous;
    // Computed once so the test can check the imported password is still in its scrambled form.
    const QString scrambled = passwordScrambler().ConvertPassword(QStringLiteral("s3cret!"));
};

// The first import's counts per table are Search 2, Group 1, Folders 1 and Bookmarks 1. Travel
// already exists, so only "Old mail" is added, and "Root again" shares an address, so only Ferries
// is added. The rest are Passwords 1, Lists 1, List Detail 2 and EMails 2.
TEST_F(PreviousVersionTest, ImportingAllDataTwiceAddsNothingTheSecondTime) {
    importAll();
    EXPECT_EQ(prompter().questions,
              QStringList{"Are you sure you want to Copy all Saved Files for User - Samples from "
                          "previous version."});
    // One chosen-file prompt means the previous-version folder rule found a folder to propose.
    ASSERT_EQ(prompter().chosenFiles.size(), 1) << "the folder rule found no folder";
    EXPECT_EQ(prompter().chosenFiles[0].title,
              "Select Linkvale Previous Version Folder for same User. Just Click OK to Continue");
    EXPECT_EQ(prompter().chosenFiles[0].filter, "All Files|Search.cds");
    EXPECT_TRUE(prompter().chosenFiles[0].proposed.endsWith(QStringLiteral("Search.cds")));
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join(u'\n').toStdString();
    EXPECT_EQ(gridColumn(0),
              (QStringList{"Search Urls", "Group Categories", "Favorite Folders", "Bookmark Urls",
                           "Password Urls", "Lists", "List Detail Urls", "EMails", ""}));
    EXPECT_EQ(gridColumn(1), (QStringList{"2", "1", "1", "1", "1", "1", "2", "2", ""}));
    EXPECT_EQ(page->StringGrid1->horizontalHeaderItem(0)->text(), "File Copied");
    EXPECT_EQ(page->StringGrid1->horizontalHeaderItem(1)->text(), "Records Copied");

    // Taken over as stored: fields by name, the password still scrambled.
    const auto ferries = urls().find(QStringLiteral("URL"), {"https://ferries.example.com/"});
    ASSERT_TRUE(ferries.has_value());
    EXPECT_EQ(ferries->text(urls().fieldIndex(QStringLiteral("Priority"))), "09-Very Valuable");
    EXPECT_EQ(ferries->text(urls().fieldIndex(QStringLiteral("DateCreated"))), "20190102030");
    const Table& passwords = tables().ClientDataSet3;
    const auto bank = passwords.find(QStringLiteral("URLPassLoct"), {"https://bank.example.com/"});
    ASSERT_TRUE(bank.has_value());
    EXPECT_EQ(bank->text(passwords.fieldIndex(QStringLiteral("Password"))), scrambled);
    // E-mails are filed under the From address, the default group and priority.
    Table& email = tables().ClientDataSet6;
    // The find key lists several fields separated by semicolons, with one value for each.
    const auto hello =
        email.find(QStringLiteral("FrmAddr;DateCreated"), {"friend@example.com", "20180101000"});
    ASSERT_TRUE(hello.has_value());
    // UrlName is derived from fromAddress by the first-dot rule tested above.
    EXPECT_EQ(hello->text(email.fieldIndex(QStringLiteral("UrlName"))), "me@mail");
    EXPECT_EQ(hello->text(email.fieldIndex(QStringLiteral("Url"))), fromAddress);
    // The old "Old group" is replaced by the current group setting.
    EXPECT_EQ(hello->text(email.fieldIndex(QStringLiteral("Group"))), state().records.SETCURGROUP);
    EXPECT_EQ(hello->text(email.fieldIndex(QStringLiteral("Priority"))),
              state().records.SETCURPRIORITY);
    EXPECT_EQ(email.sortKey(), "SentReceived");
    // Saved, and the folder tiles reloaded from the reopened folder table.
    EXPECT_EQ(recordsIn(userFile("Urls.cds"), TableDefinitions::urls()).size(), 3);
    EXPECT_TRUE(folders().isOpen());
    // Two folders are the live Travel plus the imported "Old mail".
    EXPECT_EQ(folders().countWhere(QString()), 2);

    const QMap<QString, QByteArray> once = liveFiles();
    importAll();
    // Every record now matches one already held, so the second import adds none and the file sizes
    // stay as they were.
    EXPECT_EQ(gridColumn(1), (QStringList{"0", "0", "0", "0", "0", "0", "0", "0", ""}));
    EXPECT_EQ(recordsIn(userFile("Urls.cds"), TableDefinitions::urls()).size(), 3);
    EXPECT_EQ(recordsIn(userFile("EMail.cds"), TableDefinitions::email()).size(), 2);
    EXPECT_EQ(recordsIn(userFile("ListDetl.cds"), TableDefinitions::listMembers()).size(), 2);
}

// Only the Folders and EMails rows count anything. The bookmarks still number two, so no other
// table was read in.
TEST_F(PreviousVersionTest, EmailsOnlyTakesTheEmailsAndTheFolders) {
    run(page->RDCPYEMLS, previous.filePath(QStringLiteral("EMail.cds")));
    EXPECT_EQ(prompter().questions,
              QStringList{"Are you sure you want to Copy all Saved EMails for User - Samples from "
                          "previous version."});
    ASSERT_EQ(prompter().chosenFiles.size(), 1);
    EXPECT_EQ(prompter().chosenFiles[0].filter, "EMails|EMail.cds");
    EXPECT_EQ(gridColumn(1), (QStringList{"0", "0", "1", "0", "0", "0", "0", "2", ""}));
    EXPECT_EQ(urls().countWhere(QString()), 2);
}

// An address of spaces counts as blank. Both utilities warn before looking for a folder, and no
// file changes.
TEST_F(PreviousVersionTest, TheImportIsRefusedWhileTheFromAddressIsBlank) {
    for (QRadioButton* utility : {page->RDCPYEMLS, page->RDCPYALL}) {
        prompter().warnings.clear();
        fromAddress = QStringLiteral("  ");
        const QMap<QString, QByteArray> before = liveFiles();
        run(utility);
        EXPECT_EQ(prompter().warnings,
                  QStringList{"You must enter a valid EMail Address where you receive EMail or URL "
                              "used to go to your EMail."});
        EXPECT_TRUE(prompter().chosenFiles.isEmpty()) << "a folder was looked for";
        EXPECT_EQ(liveFiles(), before);
    }
}

// A No answer stops before the dialog. A Yes followed by a cancelled dialog asks once for a folder
// but copies nothing and leaves the count cell empty.
TEST_F(PreviousVersionTest, NoToTheQuestionOrACancelledDialogTakesNothing) {
    const QMap<QString, QByteArray> before = liveFiles();
    prompter().answers = {false};
    run(page->RDCPYALL);
    EXPECT_TRUE(prompter().chosenFiles.isEmpty());
    run(page->RDCPYALL); // Yes, then the dialog cancelled
    EXPECT_EQ(prompter().chosenFiles.size(), 1);
    EXPECT_EQ(liveFiles(), before);
    EXPECT_EQ(gridText(0, 1), "");
}

// Each case swaps one old file for a bad one. The error must name the path and the reason, and the
// whole import must leave every live file and the bookmark count unchanged.
TEST_F(PreviousVersionTest, AFolderOfAnotherProgramsFilesIsNamedAndTakesNothing) {
    struct Case {
        const char* what;
        const char* file;
        QByteArray contents; // empty: the file is removed
        const char* says;
    };
    const Case cases[] = {
        {"a text file", "Lists.cds", "ListName;Pages\nMorning;3\n", "not a Linkvale table file"},
        {"a missing file", "ListDetl.cds", {}, "does not exist"},
        {"a table of other fields", "EMail.cds", {}, "has no field \"FrmAddr\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = previous.filePath(QLatin1String(c.file));
        const QString kept = path + QStringLiteral(".kept");
        // The original is kept aside and restored at the end, so the next case starts from the
        // good folder.
        QFile::rename(path, kept);
        if (!c.contents.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.contents);
        } else if (QString::fromLatin1(c.file) == QStringLiteral("EMail.cds")) {
            QFile::copy(previous.filePath(QStringLiteral("Group.cds")), path);
        }
        const QMap<QString, QByteArray> before = liveFiles();
        prompter().errors.clear();
        importAll();
        // Exactly one error is expected for the one bad file.
        ASSERT_EQ(prompter().errors.size(), 1);
        EXPECT_TRUE(prompter().errors[0].contains(path)) << prompter().errors[0].toStdString();
        EXPECT_TRUE(prompter().errors[0].contains(QLatin1String(c.says)))
            << prompter().errors[0].toStdString();
        EXPECT_EQ(liveFiles(), before);
        EXPECT_EQ(urls().countWhere(QString()), 2);
        QFile::remove(path);
        QFile::rename(kept, path);
    }
}

} // namespace
