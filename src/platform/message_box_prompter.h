#pragma once

#include "platform/prompter.h"

#include <QMessageBox>
#include <QStringList>

namespace linkvale {

// The file dialog's filter entries for the groups of "Name|*.a;*.b|Other|*.c";
// each entry matches its patterns in lower and upper case as well.
QStringList fileDialogFilters(const QString& filter);

class MessageBoxPrompter : public Prompter {
public:
    void warning(const QString& text) override;
    void information(const QString& text) override;
    bool question(const QString& text) override;
    bool questionDefaultNo(const QString& text) override;
    Answer questionWithCancel(const QString& text) override;
    void error(const QString& text) override;
    bool retry(const QString& text) override;
    QString openFileName(const QString& title, const QString& filter, int group) override;
    QString chooseFile(const QString& title, const QString& filter, const QString& proposed,
                       bool toSave) override;
    QString chooseFolder(const QString& title, const QString& start) override;

private:
    static QWidget* parentWindow();
    static bool ask(const QString& text, QMessageBox::StandardButton defaultButton);
};

} // namespace linkvale
