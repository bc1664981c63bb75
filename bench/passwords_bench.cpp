// Password file benchmarks: a signed-on program, on the offscreen platform,
// imports a 20,000-line password file through its import window, against
// the same records appended and posted straight into a password table.
//
//   linkvale_passwords_bench [--data <user folder>] [figure name prefix]
//
// The generated user folder gives the program's user its folders and groups;
// the password file is generated in a scratch folder.
//
// stdout carries only "figure=<name> ratio=<ours/floor> target=<target>"
// lines; the times behind them go to stderr.

#include "bench_program.h"

#include "app/main_window.h"
#include "passwords/password_csv.h"
#include "passwords/password_file_windows.h"
#include "passwords/password_files.h"
#include "store/date_key.h"
#include "store/password_scrambler.h"
#include "store/record_rules.h"
#include "store/table.h"
#include "store/table_definitions.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using namespace linkvale;
using bench::check;
using bench::secondsOf;
using bench::timeBoth;

constexpr int kLines = 20'000;
constexpr int kFewerLines = 5'000;
constexpr int kFewRecords = 100; // the user's own bookmarks and passwords

const QString kDeleteQuestion = QStringLiteral(
    "Export Successful. Do You want to Delete the CSV File from Passwords Exported ?");

// --- the password file ------------------------------------------------------

// Log-ins as a browser exports them: company sites with https addresses,
// user names and passwords of 8 to 20 characters; about one in fifty holds
// a comma, which the file then quotes.
std::vector<PasswordCsvRow> makeLogIns(int count) {
    static const QStringList words = {"alpine",  "harbor", "maple",   "summit",  "river",  "cedar",
                                      "granite", "meadow", "orbit",   "pixel",   "copper", "willow",
                                      "beacon",  "falcon", "lantern", "prairie", "quartz", "sierra",
                                      "timber",  "violet", "atlas",   "bridge",  "canyon", "delta",
                                      "emerald", "fjord",  "glacier"};
    static const QStringList suffixes = {"Bank",   "Airlines",  "Books",  "Cloud", "Energy",
                                         "Health", "Insurance", "Market", "Mail",  "Travel"};
    static const QStringList firstNames = {"anna",  "ben",   "carla", "david", "elena", "frank",
                                           "grace", "henry", "irene", "jonas", "karen", "leo"};
    static const QStringList lastNames = {"miller", "novak", "ortiz",  "patel",  "quinn",
                                          "reyes",  "smith", "tanaka", "ulrich", "vogel"};
    static const QString characters =
        QStringLiteral("abcdefghijkmnopqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789!#$%&*+-=?@_");
    std::mt19937 random(20'240'601);
    const auto pick = [&](const QStringList& list) {
        return list.at(static_cast<qsizetype>(random() % list.size()));
    };
    const auto capitalised = [](const QString& word) {
        return word.left(1).toUpper() + word.mid(1);
    };
    std::vector<PasswordCsvRow> rows;
    rows.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QString word = pick(words);
        const QString company = capitalised(word) + QLatin1Char(' ') + pick(suffixes);
        PasswordCsvRow row;
        row.name = random() % 50 == 0 ? company + QStringLiteral(", Inc.") : company;
        row.url =
            QStringLiteral("https://www.%1%2.com/%3")
                .arg(word)
                .arg(i)
                .arg(random() % 2 ? QStringLiteral("login") : QStringLiteral("account/signin"));
        const QString first = pick(firstNames);
        const QString last = pick(lastNames);
        row.username = random() % 2 ? first + QLatin1Char('.') + last
                                    : first.left(1) + last + QString::number(random() % 99 + 1);
        const int length = 8 + static_cast<int>(random() % 13);
        for (int c = 0; c < length; ++c)
            row.password += characters.at(static_cast<qsizetype>(random() % characters.size()));
        if (random() % 50 == 0)
            row.password[length / 2] = QLatin1Char(',');
        rows.push_back(row);
    }
    return rows;
}

QString writePasswordFile(const std::vector<PasswordCsvRow>& rows, int count) {
    const QString path =
        QDir(bench::folders().work).filePath(QStringLiteral("Passwords %1.csv").arg(count));
    QFile file(path);
    check(file.open(QIODevice::WriteOnly), "cannot write " + path.toStdString());
    file.write((PasswordCsvHeader + QStringLiteral("\r\n")).toUtf8());
    for (int i = 0; i < count; ++i)
        file.write(passwordCsvLine(rows[i]));
    check(file.flush(), "cannot write " + path.toStdString());
    return path;
}

// --- the program --------------------------------------------------------------

// The user every import starts from: the generated folders and groups, a
// few bookmarks and passwords, and no lists or e-mail.
QString templateUser() {
    const QString user = QDir(bench::folders().work).filePath(QStringLiteral("template"));
    bench::copyFiles(bench::folders().data, user,
                     {QStringLiteral("FavFolders.cds"), QStringLiteral("Group.cds")});
    for (const TableDefinition* definition :
         {&TableDefinitions::urls(), &TableDefinitions::passwords()})
        bench::writeFewRecords(*definition,
                               QDir(bench::folders().data).filePath(definition->fileName),
                               QDir(user).filePath(definition->fileName), kFewRecords);
    return user;
}

// The program signed on as a copy of the template user, with its import
// window open; the one question, whether to delete the file, is answered No
// so the file stays for the next import.
class Program : public bench::SignedOnProgram {
public:
    Program(const QString& user, int number)
        : SignedOnProgram(bench::programFolder(QStringLiteral("program%1").arg(number), user),
                          {false}) {
        check(passwords().recordCount() == kFewRecords,
              "the program did not open the small password table");
        importWindow().show();
    }

    Table& passwords() { return main().tables().ClientDataSet3; }
    TImpPswd1& importWindow() {
        auto* window = main().findChild<TImpPswd1*>();
        check(window != nullptr, "the program has no import window");
        return *window;
    }

    // What the user does once the file is chosen.
    void importFile(const QString& path) {
        importWindow().Edit1->setText(path);
        importWindow().OKBtn->click();
    }

    // Every line came in, filed in the import folder with its password, and
    // the table was written; the file was kept.
    void checkImported(const std::vector<PasswordCsvRow>& rows, int lines, const QString& path) {
        check(prompter().warnings.isEmpty() && prompter().errors.isEmpty(),
              "the import said \"" + said() + "\"");
        check(prompter().questions == QStringList{kDeleteQuestion},
              "the import did not ask about the file as it ends");
        check(QFile::exists(path), "the file was deleted though the answer was No");
        Table& table = passwords();
        check(table.recordCount() == kFewRecords + lines, "not every line came in");
        check(!table.isModified(), "the imported passwords were not written");
        const int imported = table.countWhere(QStringLiteral("[Folder] = '") +
                                              PasswordFiles::ImportFolder + QLatin1Char('\''));
        check(imported == lines, "not every line was filed in the import folder");
        const PasswordCsvRow& last = rows[lines - 1];
        check(table.locate(QStringLiteral("URLPassLoct"), last.url) &&
                  table.text(QStringLiteral("URLPassName")) == last.name &&
                  table.text(QStringLiteral("UserID")) == last.username &&
                  passwordScrambler().UnConvertPassword(table.text(QStringLiteral("Password"))) ==
                      last.password,
              "the last line came in wrong");
    }
};

// The floor: the same records appended and posted in a table of their own,
// with every field the import and the tab's before-post rule set, written once.
void appendDirectly(const std::vector<PasswordCsvRow>& rows, const QString& path,
                    const QString& icon) {
    const RecordRuleState defaults;
    const QDateTime now = QDateTime::currentDateTime();
    Table table(TableDefinitions::passwords());
    table.setFileName(path);
    table.createEmpty();
    const BulkChange bulk(table); // written once, as the import does
    for (const PasswordCsvRow& row : rows) {
        table.append();
        table.setField(QStringLiteral("URLPassName"), row.name);
        table.setField(QStringLiteral("CompanyName"), row.name);
        table.setField(QStringLiteral("Search1"), row.name);
        table.setField(QStringLiteral("PassDescrp"), row.name + QStringLiteral(" Decription"));
        table.setField(QStringLiteral("URLPassLoct"), row.url);
        table.setField(QStringLiteral("UserID"), row.username);
        table.setField(QStringLiteral("Group"), defaults.SETCURGROUP);
        table.setField(QStringLiteral("Priority"), defaults.SETCURPRIORITY);
        table.setField(QStringLiteral("Search2"), QString());
        table.setField(QStringLiteral("ParentFolder"), QString());
        table.setField(QStringLiteral("Folder"), PasswordFiles::ImportFolder);
        table.setField(QStringLiteral("FolderID"), 1);
        table.setField(QStringLiteral("Password"),
                       passwordScrambler().ConvertPassword(row.password));
        table.setField(QStringLiteral("PassIconLoct"), icon);
        table.setField(QStringLiteral("DateCreated"), FlopDate(now));
        table.setField(QStringLiteral("LastUpdated"), now);
        table.post();
    }
    table.save();
    check(table.recordCount() == static_cast<int>(rows.size()), "the floor lost records");
    table.close();
}

// --- the figures ------------------------------------------------------------

void csvImportFigure(benchmark::State& state) {
    const std::vector<PasswordCsvRow> rows = makeLogIns(kLines);
    const QString file = writePasswordFile(rows, kLines);
    const QString fewerFile = writePasswordFile(rows, kFewerLines);
    const QString user = templateUser();
    const QString floorFile = QDir(bench::folders().work).filePath(QStringLiteral("floor.cds"));
    int programs = 0;

    // A fresh copy of the user for every import, built before the clock runs.
    const auto importOnce = [&](const QString& path, int lines) {
        Program program(user, programs++);
        const double seconds = secondsOf([&] { program.importFile(path); });
        program.checkImported(rows, lines, path);
        return seconds;
    };
    const auto floorOnce = [&](const std::vector<PasswordCsvRow>& records) {
        // The icon the program gives a new record.
        const QString icon = QDir(bench::folders().source).filePath(QStringLiteral("Bmps/web.png"));
        const double seconds = secondsOf([&] { appendDirectly(records, floorFile, icon); });
        check(QFile::remove(floorFile), "cannot remove the floor's table");
        return seconds;
    };

    bench::Pair pair;
    std::vector<double> ours;
    int round = 0;
    for (auto _ : state) {
        const auto [oursTime, floorTime] = timeBoth(
            round, [&] { return importOnce(file, kLines); }, [&] { return floorOnce(rows); });
        ours.push_back(oursTime);
        pair.add(state, oursTime, floorTime);
    }
    pair.report(state);

    // The cost of a line must not grow with the file: a quarter of the file
    // takes about a quarter of the time.
    const std::vector<PasswordCsvRow> fewerRows(rows.begin(), rows.begin() + kFewerLines);
    std::vector<double> fewer;
    std::vector<double> fewerFloor;
    for (int i = 0; i < 5; ++i) {
        fewer.push_back(importOnce(fewerFile, kFewerLines));
        fewerFloor.push_back(floorOnce(fewerRows));
    }
    const double whole = bench::median(ours);
    const double quarter = bench::median(fewer);
    std::fprintf(stderr,
                 "passwords.csv_import: %d lines %.1f ms (%.2f us a line), %d lines %.1f ms "
                 "(%.2f us a line, floor %.1f ms); %.2f times the cost a line at %d lines\n",
                 kLines, whole * 1e3, whole * 1e6 / kLines, kFewerLines, quarter * 1e3,
                 quarter * 1e6 / kFewerLines, bench::median(fewerFloor) * 1e3,
                 (whole / kLines) / (quarter / kFewerLines), kLines);
}

const std::vector<bench::Figure> kFigures = {
    {"passwords.csv_import_20k", "1.5", 7, csvImportFigure},
};

} // namespace

int main(int argc, char* argv[]) {
    return bench::offscreenFigureMain(argc, argv, kFigures, QStringLiteral("FavFolders.cds"));
}
