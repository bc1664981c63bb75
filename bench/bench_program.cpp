/*
 * Builds the real program for the timed figures. copyFiles and programFolder lay out a scratch
 * program folder: the pictures, the styles, and a copy of a user folder as Samples.
 * writeFewRecords thins a table down to a spread sample. SignedOnProgram builds the program's
 * windows in that folder, swaps the sign-on for a scripted one that enters Samples with an empty
 * password, shows the main window, and fails the figure if any message box appeared. Its
 * destructor closes the tables, then drops the windows, then deletes the folder.
 */
#include "bench_program.h"

#include "app/main_window.h"
#include "app/program_windows.h"
#include "app/sign_on_dialog.h"
#include "store/table.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>

#include <algorithm>
#include <utility>

namespace linkvale::bench {

void copyFiles(const QString& from, const QString& to, const QStringList& only) {
    check(QDir().mkpath(to), "cannot create " + to.toStdString());
    const QDir source(from);
    // An empty `only` means every file in the source folder. An empty list fails the figure rather
    // than leaving a program folder without its files.
    const QStringList files = only.isEmpty() ? source.entryList(QDir::Files) : only;
    check(!files.isEmpty(), "no files in " + from.toStdString());
    for (const QString& file : files)
        check(QFile::copy(source.filePath(file), QDir(to).filePath(file)),
              "cannot copy " + source.filePath(file).toStdString());
}

void writeFewRecords(const TableDefinition& definition, const QString& from, const QString& to,
                     int count) {
    Table all(definition);
    all.setFileName(from);
    all.open();
    Table few(definition);
    few.setFileName(to);
    few.createEmpty();
    // The step spreads the picks over the whole table. For example, 100,000 records and a count of
    // 1,000 give step 100, so records 0, 100, 200 and so on are taken. The max(1, …) keeps the
    // modulo below from dividing by zero when the source holds fewer records than `count`.
    const int step = std::max(1, all.recordCount() / count);
    int index = 0;
    const BulkChange bulk(few); // written once, by close()
    all.forEachRecord([&](const Table::RecordView& record) {
        // The recordCount cap stops surplus picks when the division rounds down. For example,
        // 1,050 records and a count of 1,000 give step 1, so the first 1,000 records are taken.
        if (index++ % step != 0 || few.recordCount() >= count)
            return;
        few.append();
        // Auto-increment fields are skipped; only the other fields are copied from the source
        // record.
        for (int field = 0; field < all.fieldCount(); ++field) {
            const FieldDef& def = all.fields().at(field);
            if (def.type != FieldType::AutoIncrement)
                few.setField(def.name, record.field(field));
        }
        few.post();
    });
    // This fails when the source has fewer than `count` records, since every record is then taken
    // and the total still falls short.
    check(few.recordCount() == count, "cannot write a small " + definition.fileName.toStdString());
    few.close();
}

QString programFolder(const QString& name, const QString& user) {
    const QString root = QDir(folders().work).filePath(name);
    copyFiles(folders().source + QStringLiteral("/Bmps"), root + QStringLiteral("/Bmps"));
    copyFiles(folders().source + QStringLiteral("/Styles"), root + QStringLiteral("/Styles"));
    copyFiles(user, root + QStringLiteral("/Samples"));
    return root;
}

SignedOnProgram::SignedOnProgram(const QString& root, std::deque<bool> answers) : root_(root) {
    prompter_.answers = std::move(answers);
    const QString previous = QDir::currentPath();
    QDir::setCurrent(root); // the program folder is where the program starts
    windows_ = std::make_unique<ProgramWindows>(globals_, prompter_, pages_);
    // The previous working folder comes back right after the windows are built, so the rest of the
    // run keeps its own.
    QDir::setCurrent(previous);
    // The hook fills the sign-on window as a user would and presses OK. It is set before the main
    // window is shown, because checkQuiet below treats showing it as the sign-on.
    main().session().signOn = [this] {
        TDBLogin1& window = windows_->signOnWindow();
        window.FormActivate();
        window.UserID->setText(QStringLiteral("Samples"));
        window.Password->clear();
        window.OKBtnClick();
        return true;
    };
    main().resize(1078, 645);
    main().FormShow();
    checkQuiet("signing on");
}

SignedOnProgram::~SignedOnProgram() {
    // Tables are closed while their windows still exist. The folder is removed only after both are
    // gone.
    main().closeAllTables();
    windows_.reset();
    QDir(root_).removeRecursively();
}

TLinkvale1& SignedOnProgram::main() {
    return windows_->mainWindow();
}

void SignedOnProgram::checkQuiet(const std::string& when) const {
    check(prompter_.warnings.isEmpty() && prompter_.errors.isEmpty() &&
              prompter_.questions.isEmpty(),
          when + ": the program said \"" + said() + "\"");
}

std::string SignedOnProgram::said() const {
    // Joins warnings, then errors, then questions, with " / " between them, into one text for a
    // failure message.
    return (prompter_.warnings + prompter_.errors + prompter_.questions)
        .join(QStringLiteral(" / "))
        .toStdString();
}

int offscreenFigureMain(int argc, char* argv[], const std::vector<Figure>& figures,
                        const QString& userFile, const std::function<void()>& release) {
    return figureMain(argc, argv, figures, userFile, [&](const std::function<int()>& run) {
        // No display: the windows are built and painted offscreen.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication is given only the program name, so the harness's own arguments are not
        // parsed by Qt. `release` runs while the application object still exists.
        int appArgc = 1;
        QApplication app(appArgc, argv);
        const int status = run();
        if (release)
            release();
        return status;
    });
}

} // namespace linkvale::bench
