/*
 * Builds the import and export password windows from one dialog class. The constructor lays out
 * three wrapped texts, the file box and the shared buttons. The subclasses pass only their texts
 * and which mouse event on the box opens the file chooser. The dialog does no file work itself:
 * its owner sets the run, HelpBtnClick, applyStyle, startFolder and resetFolderId callbacks, and
 * each one is skipped while unset. A choice from the chooser fills the box, and OK hands the
 * trimmed box text to run.
 */
#include "passwords/password_file_windows.h"

#include "platform/dialog_parts.h"
#include "platform/prompter.h"

#include <QDir>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace linkvale {

namespace {

QLabel* wrappedLabel(const char* name, const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setWordWrap(true);
    return label;
}

} // namespace

PasswordFileWindow::PasswordFileWindow(const char* name, const QString& caption,
                                       const QString& intro, const QString& where,
                                       const QString& finish, Chooser chooser, Prompter& prompter,
                                       QWidget* parent)
    : QDialog(parent), prompter_(prompter), chooser_(chooser) {
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(caption);
    Label1 = wrappedLabel("Label1", intro, this);
    Label2 = wrappedLabel("Label2", where, this);
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // The hint follows the chooser mode, so it names the gesture that eventFilter actually reacts
    // to.
    Edit1->setPlaceholderText(chooser == Chooser::OnClick
                                  ? QStringLiteral("Click to choose the CSV File")
                                  : QStringLiteral("Double Click to choose the CSV File"));
    // The dialog watches the box's mouse events in its own eventFilter.
    Edit1->installEventFilter(this);
    Label3 = wrappedLabel("Label3", finish, this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addSpacing(6);
    layout->addWidget(Label2);
    layout->addWidget(Edit1);
    layout->addSpacing(6);
    layout->addWidget(Label3);
    const DialogButtons buttons = addDialogButtons(layout, this);
    OKBtn = buttons.ok;
    CancelBtn = buttons.cancel;
    HelpBtn = buttons.help;
    setMinimumWidth(480);

    // Without a run callback OK does nothing; in either case the dialog stays open.
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        if (run)
            run(Edit1->text().trimmed());
    });
    connect(CancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(HelpBtn, &QPushButton::clicked, this, [this] {
        if (HelpBtnClick)
            HelpBtnClick();
    });
}

// applyStyle runs on every show, after the base handling. The box then takes focus.
void PasswordFileWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (applyStyle)
        applyStyle();
    Edit1->setFocus();
}

// The event is only watched, never consumed: after opening the chooser it is passed on to the base
// filter, so the box keeps its usual click handling.
bool PasswordFileWindow::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type opens =
        chooser_ == Chooser::OnClick ? QEvent::MouseButtonRelease : QEvent::MouseButtonDblClick;
    if (watched == Edit1 && event->type() == opens)
        chooseFile();
    return QDialog::eventFilter(watched, event);
}

void PasswordFileWindow::chooseFile() {
    // Without a startFolder callback the chooser starts in the process's current directory and
    // proposes Passwords.csv there. The last argument is true only in double-click mode, which is
    // the export window.
    const QString folder = startFolder ? startFolder() : QDir::currentPath();
    const QString chosen = prompter_.chooseFile(
        windowTitle(), QStringLiteral("CSV File|*.csv"),
        QDir(folder).filePath(QStringLiteral("Passwords.csv")), chooser_ == Chooser::OnDoubleClick);
    // An empty result leaves the box's text as it was.
    if (!chosen.isEmpty())
        Edit1->setText(chosen);
}

// The import window opens the chooser on a mouse release over the box.
TImpPswd1::TImpPswd1(Prompter& prompter, QWidget* parent)
    : PasswordFileWindow(
          "TImpPswd1", QStringLiteral("Import Passwords"),
          QStringLiteral("This Window Copies your Passwords from a CSV File compatable with "
                         "Microsoft Edge and Google Chrome Password CSV File to Linkvale's "
                         "Password Database."),
          QStringLiteral("Double Click on the Entry Field below to select a Folder to Locate CSV "
                         "File with Passwords to copy."),
          QStringLiteral("Once your CSV File Folder and File Name is set, click OK to copy the "
                         "Password CSV File into Linkvale Password Database."),
          Chooser::OnClick, prompter, parent) {}

// The base show handling (style, then focus) runs first, and then resetFolderId is called on every
// show.
void TImpPswd1::showEvent(QShowEvent* event) {
    PasswordFileWindow::showEvent(event);
    if (resetFolderId)
        resetFolderId();
}

// The export window opens the chooser on a double click.
TExpPswd1::TExpPswd1(Prompter& prompter, QWidget* parent)
    : PasswordFileWindow(
          "TExpPswd1", QStringLiteral("Export Passwords"),
          QStringLiteral("This Window Copies your Passwords to a CSV File compatable with "
                         "Microsoft Edge and Google Chrome Password CSV File."),
          QStringLiteral("Double Click on the Entry Field below to select a Folder to Save New "
                         "CSV File."),
          QStringLiteral("Once your CSV File Folder and File Name is set, click OK to create the "
                         "Password CSV File."),
          Chooser::OnDoubleClick, prompter, parent) {}

} // namespace linkvale
