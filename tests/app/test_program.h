#pragma once

#include "app/main_window.h"
#include "app/program_windows.h"
#include "app/sign_on_dialog.h"
#include "recording_page_opener.h"
#include "scripted_prompter.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>

#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <optional>

namespace linkvale::testing {

struct Typed {
    QString user;
    QString password;
};

// One run of the program in a temporary program folder. The sign-on window
// is driven by a script: each entry types a user and password and presses OK,
// an empty entry presses Cancel.
class Program {
public:
    explicit Program(const QString& root) {
        previous_ = QDir::currentPath();
        QDir::setCurrent(root);
        windows = std::make_unique<ProgramWindows>(globals, prompter, pages);
        main().session().signOn = [this] { return signOn(); };
    }
    ~Program() {
        windows->mainWindow().closeAllTables();
        windows.reset();
        QDir::setCurrent(previous_);
    }

    TLinkvale1& main() { return windows->mainWindow(); }

    bool signOn() {
        TDBLogin1& window = windows->signOnWindow();
        window.FormActivate();
        proposed.append({window.UserID->text(), window.Password->text()});
        if (script.empty())
            ADD_FAILURE() << "the sign-on was shown more often than scripted";
        if (script.empty() || !script.front()) {
            if (!script.empty())
                script.pop_front();
            window.CancelBtnClick();
            return false;
        }
        window.UserID->setText(script.front()->user);
        window.Password->setText(script.front()->password);
        script.pop_front();
        window.OKBtnClick();
        return true;
    }

    // Shows the main window, at the given size when one is given, signed on as
    // Samples: the program as a person finds it after starting it. False when
    // the sign-on did not run.
    bool showSignedOnAsSamples(QSize size = QSize()) {
        script = {Typed{QStringLiteral("Samples"), QString()}};
        if (size.isValid())
            main().resize(size);
        main().show();
        QApplication::processEvents(); // the sign-on follows the first show
        return script.empty();
    }

    Globals globals;
    ScriptedPrompter prompter;
    RecordingPageOpener pages;
    std::unique_ptr<ProgramWindows> windows;
    std::deque<std::optional<Typed>> script;
    QList<Typed> proposed;

private:
    QString previous_;
};

} // namespace linkvale::testing
