// The main window's part in the password files: it joins their two windows
// to the exchange and the exchange to the tables, the folder lists and the
// Passwords tab.

#include "app/main_window.h"

#include "app/style_sheet.h"
#include "bookmarks/folder_tree.h"
#include "bookmarks/internet_tab.h"
#include "passwords/password_file_windows.h"
#include "passwords/password_files.h"
#include "passwords/passwords_tab.h"
#include "tiles/folder_chooser.h"
#include "tiles/record_browser.h"
#include "tiles/tile_list.h"

#include <QLineEdit>
#include <QListWidget>

namespace linkvale {

// Builds the password-file exchange and fills its hooks, then fits the import and export windows.
// Each window is skipped when null, so only the windows that exist at this call get their
// routines.
void TLinkvale1::connectPasswordFiles() {
    passwordFiles = std::make_unique<PasswordFiles>(tables_, state_, prompter_, progress());
    PasswordFiles::Hooks& hooks = passwordFiles->hooks;
    hooks.OpenDataFile13 = [this] { session_.openers().OpenDataFile13(); };
    hooks.LoadFavFolders = [this] { folderTree->LoadFavFolders(); };
    hooks.showFirstPasswordPage = [this] {
        // Asks for the first page only when the Passwords list has tiles.
        if (TabItem3->tileList()->count() > 0)
            TabItem3->tileList()->showFirstPage();
    };
    // The row numbers of parentEntries are used as rows of the Internet tab's folder list, so the
    // two must stay in the same order. When several entries match ImportFolder, the last one stays
    // selected. The Passwords tab's folder list is then set through selectRecordFolder with an
    // empty parent.
    hooks.selectImportFolder = [this] {
        const QList<FolderListEntry>& entries = folderTree->parentEntries();
        for (qsizetype row = 0; row < entries.size(); ++row)
            if (entries[row].folder == PasswordFiles::ImportFolder)
                TabItem1->LISTPTFLDR->setCurrentRow(static_cast<int>(row));
        selectRecordFolder(*TabItem3->LISTPASFLDR, QString(), PasswordFiles::ImportFolder,
                           folderSeparator(state_));
    };
    // A null pointer clears the password to store; otherwise a copy of the text is kept, so the
    // caller's string need not outlive the call.
    hooks.passPassword = [this](const QString* password) {
        TabItem3->passwordToStore =
            password != nullptr ? std::optional<QString>(*password) : std::nullopt;
    };
    hooks.shownRecordsFilter = [this] { return TabItem3->browser->shownRecordsFilter(); };

    // Shared by both windows. The style path and name are read at each call, so a style chosen
    // later is still applied.
    const auto style = [this] { applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME); };
    const auto help = [this] { showHelp(QStringLiteral("add_and_maintain_passwords.htm")); };
    const auto programFolder = [this] { return globals_.ROOTPATH; };
    for (PasswordFileWindow* window : std::initializer_list<PasswordFileWindow*>{
             importPasswordsWindow_, exportPasswordsWindow_}) {
        if (window == nullptr)
            continue;
        window->applyStyle = style;
        window->HelpBtnClick = help;
        window->startFolder = programFolder;
    }
    if (importPasswordsWindow_ != nullptr) {
        // Only the import window can reset the exchange's folder id, which it sets to 0.
        importPasswordsWindow_->resetFolderId = [this] { passwordFiles->PASSWRD_FLDRID = 0; };
        importPasswordsWindow_->run = [this](const QString& file) {
            passwordFiles->importFile(file);
        };
    }
    if (exportPasswordsWindow_ != nullptr)
        exportPasswordsWindow_->run = [this](const QString& file) {
            passwordFiles->exportFile(file);
        };
}

// Shows, raises and activates the window so that one already open behind others comes to the
// front. A null window does nothing.
void TLinkvale1::showPasswordFileWindow(PasswordFileWindow* window) {
    if (window == nullptr)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace linkvale
