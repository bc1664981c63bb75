// The main window's part in the exchange buttons of the top bar: Favorites
// on every tab but Passwords, password files there.

#include "app/main_window.h"

#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/favorites_view.h"
#include "bookmarks/folder_tree.h"
#include "bookmarks/internet_tab.h"
#include "favorites/favorites_exchange.h"
#include "passwords/password_file_windows.h"
#include "passwords/passwords_tab.h"

#include <QTabWidget>
#include <QToolButton>

namespace linkvale {

void TLinkvale1::connectFavoritesExchange() {
    favoritesExchange = std::make_unique<FavoritesExchange>(tables_, state_, prompter_, progress());
    FavoritesExchange::Hooks& hooks = favoritesExchange->hooks;
    hooks.LoadFavoritesTiles = [this](const QString& path) { favorites->LoadFavoritesTiles(path); };
    hooks.OpenDataFile13 = [this] { session_.openers().OpenDataFile13(); };
    hooks.LoadFavFolders = [this] { folderTree->LoadFavFolders(); };
    hooks.showBookmarksTab = [this] { TabControl1->setCurrentWidget(TabItem2); };
    hooks.showInternetTab = [this] { TabControl1->setCurrentWidget(TabItem1); };
    ScanFavorites = [this] { favoritesExchange->ScanFavorites(); };
    connect(ImpFavBtn, &QToolButton::clicked, this, &TLinkvale1::ImpFavBtnClick);
    connect(ExpFavBtn, &QToolButton::clicked, this, &TLinkvale1::ExpFavBtnClick);
}

void TLinkvale1::ImpFavBtnClick() {
    // On the Passwords tab the buttons are for password files.
    if (TabControl1->currentWidget() == TabItem3) {
        showPasswordFileWindow(importPasswordsWindow_);
        return;
    }
    favoritesExchange->ImportFavorites();
}

void TLinkvale1::ExpFavBtnClick() {
    if (TabControl1->currentWidget() == TabItem3) {
        showPasswordFileWindow(exportPasswordsWindow_);
        return;
    }
    favoritesExchange->ExportFavorites();
}

} // namespace linkvale
