#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace linkvale {

class Prompter;

// The two windows of the password files, alike but for their texts and for
// how the file box opens the file chooser (a click on the import's, a double
// click on the export's). Neither closes itself after OK.
class PasswordFileWindow : public QDialog {
    Q_OBJECT
public:
    QLabel* Label1;
    QLineEdit* Edit1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* HelpBtn;

    // Where the chooser starts: the program folder.
    std::function<QString()> startFolder;
    // Runs the import or export of the file named in Edit1.
    std::function<void(const QString& fileName)> run;
    std::function<void()> HelpBtnClick;
    std::function<void()> applyStyle;

    // Opens the chooser; a confirmed choice goes into Edit1.
    void chooseFile();

protected:
    enum class Chooser { OnClick, OnDoubleClick };
    PasswordFileWindow(const char* name, const QString& caption, const QString& intro,
                       const QString& where, const QString& finish, Chooser chooser,
                       Prompter& prompter, QWidget* parent);
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Prompter& prompter_;
    Chooser chooser_;
};

// "Import Passwords".
class TImpPswd1 : public PasswordFileWindow {
    Q_OBJECT
public:
    TImpPswd1(Prompter& prompter, QWidget* parent = nullptr);
    // Reset to 0 whenever the window is shown.
    std::function<void()> resetFolderId;

protected:
    void showEvent(QShowEvent* event) override;
};

// "Export Passwords".
class TExpPswd1 : public PasswordFileWindow {
    Q_OBJECT
public:
    TExpPswd1(Prompter& prompter, QWidget* parent = nullptr);
};

} // namespace linkvale
