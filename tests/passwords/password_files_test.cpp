/*
 * Drives the password import and export windows through a running program built by the RoomTest
 * fixture. It checks the CSV files written, the records read into ClientDataSet3, and the
 * questions, warnings and errors recorded by the scripted prompter. SetUp files three log-ins, two
 * of them in the Travel folder, and edits them the way the user does to give them user IDs and
 * passwords that need quoting or are empty. Imports land in a top-level folder named kImported.
 * Helpers read back a folder's log-ins in name order with their passwords unscrambled, and count
 * how many import folders exist.
 */
#include "room_run.h"

#include "passwords/password_file_windows.h"
#include "store/password_scrambler.h"
#include "user_input.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QMouseEvent>
#include <QPushButton>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

const QString kImported = QStringLiteral("Imported Passwords");
const QString kFormatRefused =
    QStringLiteral("The CSV file selected does not have the Format required to Update the "
                   "Linkvale Password Database.");
const QString kDeleteQuestion = QStringLiteral(
    "Export Successful. Do You want to Delete the CSV File from Passwords Exported ?");

// A log-in as the tests compare it, with its password in plain text.
struct LogIn {
    QString name;
    QString url;
    QString user;
    QString password;
};

class PasswordFilesTest : public RoomTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}});
        writePasswords({{"Bank", "https://bank.example/"},
                        {"Airline", "https://air.example/", "", "Travel"},
                        {"Hotel", "https://hotel.example/", "", "Travel"}});
        start();
        state().RUNBRWSR_FLG = false;
        // Bank's user ID holds a comma and quotes and its password holds a comma, so an export
        // must quote them; Hotel keeps an empty password.
        setLogIn("Bank", "ann, the \"admin\"", "s3c,ret");
        setLogIn("Airline", "flyer", "up high");
        setLogIn("Hotel", "guest", "");
    }
    Table& table() { return tables().ClientDataSet3; }
    TImpPswd1& importWindow() { return program->importPasswords; }
    TExpPswd1& exportWindow() { return program->exportPasswords; }
    ScriptedPrompter& prompter() { return program->prompter; }
    QString file(const char* name) const { return dir.filePath(QLatin1String(name)); }

    // Edits a record the way the user does: Edit, type, Save.
    void setLogIn(const char* record, const QString& user, const QString& password) {
        // A fatal assertion here returns only from this helper, so the test goes on and a missing
        // record also shows up as later failures.
        ASSERT_TRUE(table().locate(QStringLiteral("URLPassName"), QLatin1String(record)));
        passwords().TPPassBtn->click();
        passwords().Edit13->setText(user);
        // setText does not emit textEdited, which Qt sends only for user edits, so it is emitted
        // by hand for whatever listens to the user's typing.
        emit passwords().Edit13->textEdited(user);
        passwords().Edit14->setText(password);
        passwords().TPSaveBtn->click();
    }
    void exportTo(const QString& path) {
        exportWindow().Edit1->setText(path);
        exportWindow().OKBtn->click();
    }
    void importFrom(const QString& path) {
        importWindow().show();
        importWindow().Edit1->setText(path);
        importWindow().OKBtn->click();
    }
    void writeFile(const QString& path, const QByteArray& bytes) {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
    }
    // The log-ins filed in a folder, in name order.
    QList<LogIn> logInsIn(const QString& folder) {
        QList<LogIn> found;
        // The sort key set here is left in place afterwards; only the filter is cleared.
        table().setSortKey(QStringLiteral("URLPassName"));
        table().setFilter(QStringLiteral("[Folder] = '") + folder + QLatin1Char('\''));
        // Walks the filtered table from first to end, unscrambling each stored password with
        // UnConvertPassword so it can be compared with what was typed.
        for (table().first(); !table().atEnd(); table().next())
            found.append(
                {table().text(QStringLiteral("URLPassName")),
                 table().text(QStringLiteral("URLPassLoct")),
                 table().text(QStringLiteral("UserID")),
                 passwordScrambler().UnConvertPassword(table().text(QStringLiteral("Password")))});
        table().setFilter(QString());
        return found;
    }
    // Counts top-level folders, those with an empty ParentFldr, named kImported. This shows the
    // import folder is made once and is not made when an import is refused.
    int importFolders() {
        return folders().countWhere(QStringLiteral("[ParentFldr] = '' AND [Folder] = '") +
                                    kImported + QLatin1Char('\''));
    }
};

void expectSame(const QList<LogIn>& actual, const QList<LogIn>& expected) {
    // The sizes are asserted first so that the loop never indexes past the end of either list.
    ASSERT_EQ(actual.size(), expected.size());
    for (qsizetype i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].name, expected[i].name);
        EXPECT_EQ(actual[i].url, expected[i].url) << actual[i].name.toStdString();
        EXPECT_EQ(actual[i].user, expected[i].user) << actual[i].name.toStdString();
        EXPECT_EQ(actual[i].password, expected[i].password) << actual[i].name.toStdString();
    }
}

TEST_F(PasswordFilesTest, AnExportedFileComesBackIntoTheImportFolderOnce) {
    const QString csv = file("Passwords.csv");
    exportTo(csv);
    ASSERT_TRUE(QFile::exists(csv));
    const QFile::Permissions permissions = QFileInfo(csv).permissions();
    EXPECT_TRUE(permissions & QFile::ReadOwner);
    EXPECT_FALSE(permissions & (QFile::ReadGroup | QFile::ReadOther))
        << "plain passwords are for their owner's eyes only";
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // One header line ended by CRLF, then three more CRLFs for the three records, none of whose
    // fields holds a line break.
    EXPECT_EQ(written.readLine(), QByteArray("name,url,username,password,note\r\n"));
    EXPECT_EQ(written.readAll().count("\r\n"), 3);
    written.close();

    // The scripted prompter answers No to the one question asked after the import, which keeps the
    // CSV file.
    prompter().answers = {false};
    importFrom(csv);
    EXPECT_EQ(prompter().questions, QStringList{kDeleteQuestion});
    EXPECT_EQ(prompter().defaultNo, QStringList{kDeleteQuestion}) << "Enter keeps the file";
    EXPECT_TRUE(QFile::exists(csv)) << "No keeps the file";
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    EXPECT_EQ(importFolders(), 1);
    // After the import, the current record is Hotel, the record imported last, filed in the import
    // folder, and the table is sorted by URLPassLoct.
    EXPECT_EQ(table().text(QStringLiteral("URLPassName")), QStringLiteral("Hotel"));
    EXPECT_EQ(table().text(QStringLiteral("Folder")), kImported)
        << "the cursor stands on the last record imported";
    EXPECT_EQ(table().sortKey(), QStringLiteral("URLPassLoct"));
    // Listed in name order because logInsIn sorts that way; the user ID with a comma and quotes
    // and the password with a comma come back whole from the file.
    const QList<LogIn> expected = {
        {"Airline", "https://air.example/", "flyer", "up high"},
        {"Bank", "https://bank.example/", "ann, the \"admin\"", "s3c,ret"},
        {"Hotel", "https://hotel.example/", "guest", ""},
    };
    expectSame(logInsIn(kImported), expected);
    table().setFilter(QStringLiteral("[Folder] = '") + kImported + QLatin1Char('\''));
    ASSERT_TRUE(table().locate(QStringLiteral("URLPassName"), QStringLiteral("Bank")));
    // An imported record also fills CompanyName and Search1 with the name, and PassDescrp with the
    // name followed by " Decription"; ParentFolder stays empty.
    EXPECT_EQ(table().text(QStringLiteral("CompanyName")), QStringLiteral("Bank"));
    EXPECT_EQ(table().text(QStringLiteral("Search1")), QStringLiteral("Bank"));
    EXPECT_EQ(table().text(QStringLiteral("PassDescrp")), QStringLiteral("Bank Decription"));
    EXPECT_EQ(table().text(QStringLiteral("ParentFolder")), QString());
    table().setFilter(QString());

    // The second import of the same file answers Yes. It reuses the import folder, adds the three
    // records again beside the first three, and deletes the file.
    prompter().answers = {true};
    importFrom(csv);
    EXPECT_EQ(importFolders(), 1) << "the folder is made once";
    EXPECT_EQ(logInsIn(kImported).size(), 6) << "passwords are never checked for repeats";
    EXPECT_FALSE(QFile::exists(csv)) << "Yes deletes the file";
    EXPECT_TRUE(prompter().errors.isEmpty()) << prompter().errors.join('\n').toStdString();
}

TEST_F(PasswordFilesTest, TheImportFolderCanBeChosenAndShowsAsATileOnceMade) {
    const QString csv = file("one.csv");
    writeFile(csv, "name,url,username,password,note\r\nA,https://a/,u,p,\r\n");
    prompter().answers = {false};
    importFrom(csv);
    ASSERT_NE(passwords().LISTPASFLDR->currentItem(), nullptr) << "the folder is offered";
    // The folder list names the import folder as " / " followed by its name. The tile list shows
    // the import folder first, then Travel, then the top-level Bank.
    EXPECT_EQ(passwords().LISTPASFLDR->currentItem()->text(), QStringLiteral(" / ") + kImported)
        << "the record imported last is in it";
    EXPECT_EQ(captions(*passwords().tileList()), (QStringList{kImported, "Travel", "Bank"}));
}

TEST_F(PasswordFilesTest, AFileAsBrowsersWriteItImportsWithItsQuotedFields) {
    const QString csv = file("browser.csv");
    // The file has LF line ends, quoted fields holding commas, a note over two lines, and a
    // trailing empty line. That empty line comes in as an all-empty log-in, which sorts first
    // because its name is empty.
    writeFile(csv, "name,url,username,password,note\n"
                   "shop.example,https://shop.example/login,\"buyer, main\",\"p,w\",\n"
                   "mail.example,https://mail.example/,me@mail.example,abc,\"a note\n"
                   "on two lines\"\n"
                   "\n");
    prompter().answers = {false};
    importFrom(csv);
    expectSame(logInsIn(kImported),
               {{"", "", "", ""},
                {"mail.example", "https://mail.example/", "me@mail.example", "abc"},
                {"shop.example", "https://shop.example/login", "buyer, main", "p,w"}});
    EXPECT_EQ(prompter().questions.size(), 1);
}

TEST_F(PasswordFilesTest, LongAddressesAndPasswordsComeInWholeAndEveryCutIsNamed) {
    QString longUrl = QStringLiteral("https://docs.example/document/d/");
    // The address is padded to 1596 characters and the name is 120 characters long. The address
    // and the 32-character password are stored whole, while the 34-character user ID is cut to its
    // first 25 characters.
    while (longUrl.size() < 1596)
        longUrl += QLatin1Char('k');
    const QString longName = QStringLiteral("n") + QString(119, QLatin1Char('a'));
    const struct {
        LogIn written;
        LogIn stored;
    } cases[] = {
        {{"docs", longUrl, "me", "k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h"},
         {"docs", longUrl, "me", "k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h"}},
        {{longName, "https://a.example/", "someone.with.a.long.name@a.example", "pw"},
         {longName, "https://a.example/", "someone.with.a.long.name@", "pw"}},
    };
    QByteArray csv = "name,url,username,password,note\n";
    QList<LogIn> expected;
    for (const auto& c : cases) {
        csv += QStringList{c.written.name, c.written.url, c.written.user, c.written.password}
                   .join(QLatin1Char(','))
                   .toUtf8() +
               ",\n";
        expected.append(c.stored);
    }
    writeFile(file("long.csv"), csv);
    prompter().answers = {false};
    importFrom(file("long.csv"));
    expectSame(logInsIn(kImported), expected);
    // The closing message counts each kind of cut. The 120-character name stays whole in
    // URLPassName, but it is cut to 100 characters as a company name and to 50 as a search word;
    // the user ID is cut to 25.
    EXPECT_EQ(program->progress.lastEnd,
              QStringLiteral("Imported 2 Passwords from long.csv into Imported Passwords. "
                             "Cut to fit: 1 company name to 100 characters. "
                             "Cut to fit: 1 user ID to 25 characters. "
                             "Cut to fit: 1 search word to 50 characters."));
    // When anything was cut, the delete question is not asked and the file stays.
    EXPECT_TRUE(prompter().questions.isEmpty()) << "the file holds the only whole copy";
    EXPECT_TRUE(QFile::exists(file("long.csv")));
}

TEST_F(PasswordFilesTest, FilesThatCannotBeImportedChangeNothing) {
    const QString folder = file("a folder.csv");
    // A folder whose name ends in .csv, which must be refused as a folder rather than opened.
    QDir().mkpath(folder);
    // The first four files break the exact-header rule in different ways and get the format
    // warning. The fifth leaves a quote open in its first record. missing.csv is never written.
    writeFile(file("caps.csv"), "Name,URL,Username,Password,Note\r\nBank,https://b/,u,p,\r\n");
    writeFile(file("blank.csv"), " name,url,username,password,note\r\n");
    writeFile(file("bom.csv"), "\xEF\xBB\xBFname,url,username,password,note\r\nA,B,C,D,\r\n");
    writeFile(file("binary.csv"), QByteArray("\x89PNG\r\n\x1A\n\x00\x00", 10));
    writeFile(file("open.csv"), "name,url,username,password,note\r\nA,https://a/,\"open,p,\r\n");
    const struct {
        QString path;
        QString warning;
        QString error;
    } cases[] = {
        {file("caps.csv"), kFormatRefused, {}},
        {file("blank.csv"), kFormatRefused, {}},
        {file("bom.csv"), kFormatRefused, {}},
        {file("binary.csv"), kFormatRefused, {}},
        {file("open.csv"),
         QStringLiteral("The CSV File %1 cannot be read to its end: The quoted field that begins "
                        "on line 2 is never closed. Nothing was imported.")
             .arg(file("open.csv")),
         {}},
        {file("missing.csv"),
         {},
         QStringLiteral("Cannot open the CSV File %1: No such file or directory")
             .arg(file("missing.csv"))},
        {folder, {}, QStringLiteral("%1 is a folder, not a CSV File.").arg(folder)},
    };
    const int before = table().recordCount();
    for (const auto& c : cases) {
        // Cleared each round so that each case is judged only by what its own import reported.
        prompter().warnings.clear();
        prompter().errors.clear();
        importFrom(c.path);
        EXPECT_EQ(prompter().warnings, c.warning.isEmpty() ? QStringList() : QStringList{c.warning})
            << c.path.toStdString();
        EXPECT_EQ(prompter().errors, c.error.isEmpty() ? QStringList() : QStringList{c.error})
            << c.path.toStdString();
        // No case may add a record or make the import folder, and none may reach the delete
        // question.
        EXPECT_EQ(table().recordCount(), before) << c.path.toStdString();
        EXPECT_EQ(importFolders(), 0) << c.path.toStdString();
    }
    EXPECT_TRUE(prompter().questions.isEmpty());
}

TEST_F(PasswordFilesTest, TheDeleteQuestionWaitsForEveryLineToArrive) {
    const QString csv = file("two.csv");
    writeFile(csv, "name,url,username,password,note\r\nA,https://a/,u,p,\r\nB,https://b/,u,p,\r\n");
    // The first import asks the question once, and No keeps the file for the second import.
    prompter().answers = {false};
    importFrom(csv);
    ASSERT_EQ(prompter().questions.size(), 1);
    // A filter of the tab that hides what comes in: the count does not grow.
    table().setFilter(QStringLiteral("[Folder] = 'Travel'"));
    // The second import still adds its two records, as the count of four below shows. With the
    // filter hiding them, the question is not asked again; only one answer was scripted.
    importFrom(csv);
    EXPECT_EQ(prompter().questions.size(), 1) << "not asked again";
    EXPECT_TRUE(QFile::exists(csv));
    table().setFilter(QString());
    EXPECT_EQ(logInsIn(kImported).size(), 4);
}

TEST_F(PasswordFilesTest, TheExportWritesWhatTheTabShows) {
    // Opening the Travel tile limits the tab, and so the export, to that folder's records; Hotel's
    // empty password gives two commas in a row.
    click(*passwords().tileList(), QStringLiteral("Travel"));
    const QString csv = file("travel.csv");
    exportTo(csv);
    QFile written(csv);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray text = written.readAll();
    EXPECT_TRUE(text.contains("Airline,https://air.example/,flyer,up high,\r\n"));
    EXPECT_TRUE(text.contains("Hotel,https://hotel.example/,guest,,\r\n"));
    EXPECT_FALSE(text.contains("Bank")) << "only the folder shown";

    // The Return tile goes back to the top level. The same path is written again, so the file is
    // closed and reopened to read the new content.
    click(*passwords().tileList(), QStringLiteral("Return"));
    exportTo(csv);
    written.close();
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Bank's user ID is quoted, with the quotes inside it doubled.
    EXPECT_TRUE(written.readAll().contains("Bank,https://bank.example/,\"ann, the \"\"admin\"\"\""))
        << "the top level writes every record, quoting what holds commas and quotes";
}

TEST_F(PasswordFilesTest, ThePasswordBoxFollowsTheRecordAndItsMask) {
    QLineEdit* box = passwords().Edit14;
    click(*passwords().tileList(), QStringLiteral("Travel"));
    click(*passwords().tileList(), QStringLiteral("Airline"));
    EXPECT_EQ(box->text(), QStringLiteral("up high"));
    click(*passwords().tileList(), QStringLiteral("Hotel"));
    EXPECT_EQ(box->text(), QString()) << "a record without a password empties the box";
    // Choosing a record inside Travel also shows Travel as the current folder.
    EXPECT_EQ(passwords().LISTPASFLDR->currentItem()->text(), QStringLiteral(" / Travel"));

    EXPECT_EQ(box->echoMode(), QLineEdit::Password);
    // Each double-click toggles the mask, first to plain text and then back to hidden.
    for (QLineEdit::EchoMode expected : {QLineEdit::Normal, QLineEdit::Password}) {
        doubleClick(box);
        EXPECT_EQ(box->echoMode(), expected);
    }

    // What is stored shows when the record becomes current again.
    const auto readBack = [&](const QString& typed) {
        setLogIn("Hotel", "guest", typed);
        click(*passwords().tileList(), QStringLiteral("Airline"));
        click(*passwords().tileList(), QStringLiteral("Hotel"));
        return box->text();
    };
    EXPECT_EQ(readBack(QStringLiteral("k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h")),
              QStringLiteral("k3#Vq9!zR2@wX7$mT5^pL8&nB4*cF6(h"))
        << "a generated 32-character password is stored whole";
    EXPECT_EQ(readBack(QStringLiteral("a\"b\\c`dé")), QStringLiteral("a\"b\\c`dé"))
        << "characters outside the table are kept";
}

TEST_F(PasswordFilesTest, TheNextSignOnShowsTheCurrentLogInsPassword) {
    // The program is destroyed and started again, so the password shown for Bank is read back from
    // what the first run stored.
    program.reset();
    start();
    ASSERT_EQ(table().text(QStringLiteral("URLPassName")), QStringLiteral("Bank"));
    EXPECT_EQ(passwords().Edit14->text(), QStringLiteral("s3c,ret"));
}

} // namespace
