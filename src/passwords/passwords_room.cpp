/*
 * Wires the Passwords tab into the shared room context. The constructor gives the tab the tables,
 * state and prompter, and routes dropped addresses and the top-bar Import, Export and Source
 * buttons. It then builds the PasswordFiles exchange and registers the tab's tile list with the
 * folder tile lists. connectPasswordFiles fills the exchange's hooks with calls back into the tab
 * or the context, so an import can hand its password and folder choice to the tab's before-post
 * rule. The import and export windows exist only after attachWindows gives them their run actions;
 * until then the Import and Export buttons do nothing.
 */
#include "passwords/passwords_room.h"

#include "analysis/page_source_capture.h"
#include "bookmarks/address_intake.h"
#include "passwords/password_file_windows.h"
#include "passwords/password_files.h"
#include "passwords/passwords_tab.h"
#include "tiles/folder_chooser.h"
#include "tiles/record_browser.h"
#include "tiles/tile_list.h"

#include <QListWidget>

namespace linkvale {

PasswordsRoom::PasswordsRoom(RoomContext& context, PasswordsTab& tab, AddressIntake& addresses,
                             QObject* parent)
    : QObject(parent), context_(context), tab_(tab) {
    tab_.attach(context.tables, context.state, context.globals, context.prompter);
    tab_.RunBrowser = [&context](const QString& url) { context.program.RunBrowser(url); };
    context.steps.ShowPassword = [this] { tab_.ShowPassword(); };

    addresses.intake.reloadPasswordTiles = [this] {
        tab_.LoadPasswordFolderTiles();
        tab_.LoadPasswordTiles(QString());
    };
    addresses.watchPasswordDrops(tab_.dropTargets());

    // On this tab the exchange buttons are for password files.
    TopBarRole& role = tab_.topBarRole();
    // The lambdas read importWindow_ and exportWindow_ at click time, so a click before
    // attachWindows reaches showWindow with null and is ignored.
    role.importButton.clicked = [this] { showWindow(importWindow_); };
    role.exportButton.clicked = [this] { showWindow(exportWindow_); };
    // Parented to this room as a QObject, so Qt deletes it with the room.
    sourceCapture = new PageSourceCapture(context, SourceRecord::Password, this);
    role.source.clicked = [this] { sourceCapture->capture(); };

    connectPasswordFiles();
    registerFolderTiles();
}

PasswordsRoom::~PasswordsRoom() = default;

void PasswordsRoom::connectPasswordFiles() {
    RoomContext& context = context_;
    passwordFiles = std::make_unique<PasswordFiles>(context.tables, context.state, context.prompter,
                                                    context.progress);
    PasswordFiles::Hooks& hooks = passwordFiles->hooks;
    hooks.OpenDataFile13 = [&context] { context.openers.OpenDataFile13(); };
    hooks.LoadFavFolders = [&context] { context.pickLists.folders.reload(); };
    // Only a tile list that has items is paged back to its start.
    hooks.showFirstPasswordPage = [this] {
        if (tab_.tileList()->count() > 0)
            tab_.tileList()->showFirstPage();
    };
    // Both the shared pick list and the tab's own chooser are pointed at the import folder,
    // because the before-post rule reads the record's folder from LISTPASFLDR.
    hooks.selectImportFolder = [this, &context] {
        context.pickLists.folders.pointAt(PasswordFiles::ImportFolder);
        selectRecordFolder(*tab_.LISTPASFLDR, QString(), PasswordFiles::ImportFolder,
                           folderSeparator(context.state));
    };
    // The text is copied into the optional, so the caller's string need not outlive the call; null
    // empties it, and the before-post rule falls back to Edit14's text.
    hooks.passPassword = [this](const QString* password) {
        tab_.passwordToStore =
            password != nullptr ? std::optional<QString>(*password) : std::nullopt;
    };
    hooks.shownRecordsFilter = [this] { return tab_.browser->shownRecordsFilter(); };
}

void PasswordsRoom::registerFolderTiles() {
    FolderTileLists::Shown shown;
    shown.tiles = tab_.tileList();
    shown.kinds = PasswordFolderKinds;
    shown.iconName = QStringLiteral("Password");
    shown.currentFolder = [this] { return tab_.currentFolder(); };
    shown.afterTableOpened = [this] { tab_.LoadPasswordTiles(QString()); };
    context_.folderTiles.add(shown);
}

void PasswordsRoom::attachWindows(TImpPswd1* importWindow, TExpPswd1* exportWindow) {
    importWindow_ = importWindow;
    exportWindow_ = exportWindow;
    RoomContext& context = context_;
    // Either window may be null; only the windows that are present get the shared style, help page
    // and start folder.
    for (PasswordFileWindow* window :
         std::initializer_list<PasswordFileWindow*>{importWindow_, exportWindow_}) {
        if (window == nullptr)
            continue;
        window->applyStyle = [&context] { context.program.applyStyle(); };
        window->HelpBtnClick = [&context] {
            context.program.showHelp(QStringLiteral("add_and_maintain_passwords.htm"));
        };
        window->startFolder = [&context] { return context.globals.ROOTPATH; };
    }
    if (importWindow_ != nullptr) {
        // Setting the ID back to 0 makes the next import look up the import folder again.
        importWindow_->resetFolderId = [this] { passwordFiles->PASSWRD_FLDRID = 0; };
        importWindow_->run = [this](const QString& file) { passwordFiles->importFile(file); };
    }
    if (exportWindow_ != nullptr)
        exportWindow_->run = [this](const QString& file) { passwordFiles->exportFile(file); };
}

// Calling show, raise and activateWindow in turn brings a window that is already open to the
// front, instead of leaving it behind the main window.
void PasswordsRoom::showWindow(PasswordFileWindow* window) {
    if (window == nullptr)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

} // namespace linkvale
