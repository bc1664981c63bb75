/*
 * Implements the Prompter questions and file choices with Qt's standard message boxes and file
 * dialogs, each titled Linkvale and parented to the active modal window, or else to the active
 * window. The Yes/No questions share ask, which varies only the default button. The file choices
 * first turn the program's pipe-separated filter text into dialog entries with fileDialogFilters,
 * matching each pattern in both letter cases.
 */
#include "platform/message_box_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace linkvale {

QWidget* MessageBoxPrompter::parentWindow() {
    // A modal window comes first, so a box raised while a dialog is open sits on that dialog
    // rather than behind it; with neither window the parent is null.
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void MessageBoxPrompter::warning(const QString& text) {
    QMessageBox::warning(parentWindow(), QStringLiteral("Linkvale"), text, QMessageBox::Ok);
}

void MessageBoxPrompter::information(const QString& text) {
    QMessageBox::information(parentWindow(), QStringLiteral("Linkvale"), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::question(const QString& text) {
    // Yes is the default, so Enter answers Yes.
    return ask(text, QMessageBox::Yes);
}

bool MessageBoxPrompter::questionDefaultNo(const QString& text) {
    // No is the default, so Enter answers No.
    return ask(text, QMessageBox::No);
}

Prompter::Answer MessageBoxPrompter::questionWithCancel(const QString& text) {
    // With a Cancel button, Escape and closing the box answer Cancel.
    switch (QMessageBox::warning(parentWindow(), QStringLiteral("Linkvale"), text,
                                 QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
                                 QMessageBox::Yes)) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    // Cancel and any other button answer Cancel.
    default:
        return Answer::Cancel;
    }
}

bool MessageBoxPrompter::ask(const QString& text, QMessageBox::StandardButton defaultButton) {
    // With a No button, Escape and closing the box answer No.
    return QMessageBox::warning(parentWindow(), QStringLiteral("Linkvale"), text,
                                QMessageBox::Yes | QMessageBox::No,
                                defaultButton) != QMessageBox::No;
}

void MessageBoxPrompter::error(const QString& text) {
    QMessageBox::critical(parentWindow(), QStringLiteral("Linkvale"), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::retry(const QString& text) {
    // Retry is the default; Cancel, Escape or closing the box return false.
    return QMessageBox::critical(parentWindow(), QStringLiteral("Linkvale"), text,
                                 QMessageBox::Retry | QMessageBox::Cancel,
                                 QMessageBox::Retry) == QMessageBox::Retry;
}

// "Name|*.a;*.b|Other|*.c" becomes the dialog's "Name (*.a *.A *.b *.B)"
// entries: the dialog matches patterns in their letter case, and files from
// cameras and other systems are often named in capitals.
QStringList fileDialogFilters(const QString& filter) {
    // The parts are taken in pairs of name and patterns; a name left over at the end without
    // patterns gets no entry.
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList groups;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        // Each pattern is kept as written, then lowered and raised, skipping repeats: "*.jpg"
        // gives "*.jpg *.JPG", and "*.Jpg" gives all three forms.
        for (const QString& pattern : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts))
            for (const QString& variant : {pattern, pattern.toLower(), pattern.toUpper()})
                if (!patterns.contains(variant))
                    patterns.append(variant);
        groups.append(parts[i].trimmed() + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) +
                      QLatin1Char(')'));
    }
    return groups;
}

namespace {

// The entries show their names only: the patterns in both letter cases would
// make them long to read.
constexpr QFileDialog::Options kDialogOptions = QFileDialog::HideNameFilterDetails;

} // namespace

QString MessageBoxPrompter::openFileName(const QString& title, const QString& filter, int group) {
    const QStringList groups = fileDialogFilters(filter);
    // group counts from 1; a number outside the groups gives an empty string as the preselected
    // entry.
    QString selected = groups.value(group - 1);
    return QFileDialog::getOpenFileName(parentWindow(), title, QString(),
                                        groups.join(QStringLiteral(";;")), &selected,
                                        kDialogOptions);
}

QString MessageBoxPrompter::chooseFile(const QString& title, const QString& filter,
                                       const QString& proposed, bool toSave) {
    const QStringList groups = fileDialogFilters(filter);
    // Open and save dialogs both start on the first group.
    QString selected = groups.value(0);
    if (toSave)
        return QFileDialog::getSaveFileName(parentWindow(), title, proposed,
                                            groups.join(QStringLiteral(";;")), &selected,
                                            kDialogOptions);
    return QFileDialog::getOpenFileName(parentWindow(), title, proposed,
                                        groups.join(QStringLiteral(";;")), &selected,
                                        kDialogOptions);
}

QString MessageBoxPrompter::chooseFolder(const QString& title, const QString& start) {
    // Only folders are listed.
    return QFileDialog::getExistingDirectory(parentWindow(), title, start,
                                             QFileDialog::ShowDirsOnly);
}

} // namespace linkvale
