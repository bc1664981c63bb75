#include "platform/message_box_prompter.h"

#include <QApplication>
#include <QFileDialog>
#include <QMessageBox>

namespace linkvale {

QWidget* MessageBoxPrompter::parentWindow() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal;
    return QApplication::activeWindow();
}

void MessageBoxPrompter::warning(const QString& text) {
    QMessageBox::warning(parentWindow(), QStringLiteral("Linkvale"), text, QMessageBox::Ok);
}

bool MessageBoxPrompter::question(const QString& text) {
    return ask(text, QMessageBox::Yes);
}

bool MessageBoxPrompter::questionDefaultNo(const QString& text) {
    return ask(text, QMessageBox::No);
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

namespace {

// "Name|*.a;*.b|Other|*.c" becomes the dialog's "Name (*.a *.b)" entries.
QStringList dialogFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList groups;
    for (int i = 0; i + 1 < parts.size(); i += 2)
        groups.append(parts[i] + QStringLiteral(" (") +
                      QString(parts[i + 1]).replace(QLatin1Char(';'), QLatin1Char(' ')) +
                      QLatin1Char(')'));
    return groups;
}

} // namespace

QString MessageBoxPrompter::openFileName(const QString& title, const QString& filter, int group) {
    const QStringList groups = dialogFilters(filter);
    QString selected = groups.value(group - 1);
    return QFileDialog::getOpenFileName(parentWindow(), title, QString(),
                                        groups.join(QStringLiteral(";;")), &selected);
}

QString MessageBoxPrompter::chooseFile(const QString& title, const QString& filter,
                                       const QString& proposed, bool toSave) {
    const QStringList groups = dialogFilters(filter);
    QString selected = groups.value(0);
    if (toSave)
        return QFileDialog::getSaveFileName(parentWindow(), title, proposed,
                                            groups.join(QStringLiteral(";;")), &selected);
    return QFileDialog::getOpenFileName(parentWindow(), title, proposed,
                                        groups.join(QStringLiteral(";;")), &selected);
}

} // namespace linkvale
