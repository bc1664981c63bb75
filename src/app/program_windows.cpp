/*
 * Builds the main window first and then, as its children, every dialog and plain shell window,
 * handing the user-related ones to the main window in one bundle. The dialogs are made from the
 * main window's state, session and context, so it must exist before them. Only the main window is
 * owned directly; the rest are deleted with it as their parent, and others_ only lists them.
 */
#include "app/program_windows.h"

#include "app/new_user_dialog.h"
#include "app/sign_on_dialog.h"
#include "app/update_user_dialog.h"
#include "app/users_dialog.h"
#include "app/window_shells.h"
#include "bookmarks/add_folder_dialog.h"
#include "bookmarks/add_url_dialog.h"
#include "options/options_window.h"
#include "passwords/password_file_windows.h"

namespace linkvale {

ProgramWindows::ProgramWindows(Globals& globals, Prompter& prompter, PageOpener& pages)
    : main_(std::make_unique<TLinkvale1>(globals, prompter, pages)) {
    TLinkvale1& main = *main_;
    const auto shell = [&](const char* className, const char* caption) {
        auto* window =
            new WindowShell(QString::fromLatin1(className), QString::fromLatin1(caption), &main);
        others_.push_back(window);
        return window;
    };
    TLinkvale1::UserWindows users;
    users.newUser = new TNewUser1(globals, main.state(), main.session(), prompter, &main);
    users.signOn = new TDBLogin1(globals, &main);
    users.help = shell("THelpWin1", "Help with Linkvale");
    users.options = new TSetOptn1(main.context(), &main);
    others_.push_back(users.options);
    users.users = main.buildUsersWindow();
    users.updateUser = main.buildUpdateUserWindow();
    shell("TPrntRpt1", "Print Linkvale Reports");
    users.addFolder = new TAddFolder1(globals, prompter, &main);
    others_.push_back(users.addFolder);
    users.addUrl = new TADDUrl1(globals, &main);
    others_.push_back(users.addUrl);
    shell("TQuikStart1", "Getting Started");
    users.exportPasswords = new TExpPswd1(prompter, &main);
    others_.push_back(users.exportPasswords);
    users.importPasswords = new TImpPswd1(prompter, &main);
    others_.push_back(users.importPasswords);
    // The new-user, sign-on, users and update-user windows were not recorded as they were made;
    // they go to the front of the list, in that order.
    others_.insert(others_.begin(), {users.newUser, users.signOn, users.users, users.updateUser});
    main.attachUserWindows(users);
    signOn_ = users.signOn;
    newUser_ = users.newUser;
}

ProgramWindows::~ProgramWindows() = default;

} // namespace linkvale
