#pragma once

#include "app/globals.h"
#include "app/main_window_state.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

namespace linkvale {

class TileList;

// The Internet tab's tile list as a view of the Favorites directory on disk:
// folder tiles open their directory, shortcut tiles open their address in
// the browser, and the Favorites menu adds and deletes folders and shortcuts.
class FavoritesView : public QObject {
    Q_OBJECT
public:
    // menuParent owns the view and the menu; without one the view owns the menu.
    FavoritesView(TileList& TileList1, MainWindowState& state, Globals& globals, Prompter& prompter,
                  ProgressReporter& progress, QWidget* menuParent = nullptr);
    ~FavoritesView() override;

    // Hooks into the main window; an empty one is skipped.
    std::function<void(const QString& url)> RunBrowser;
    // The status line: sets its text and shows it.
    std::function<void(const QString&)> setMessage;
    // The status line's text: the directory the tiles show.
    std::function<QString()> message;
    std::function<void()> enableAddButton;
    // The Add Folder dialog; true when it was closed with OK, the name typed
    // into it is then given by enteredFolderName.
    std::function<bool()> showAddFolderDialog;
    std::function<QString()> enteredFolderName;

    QMenu* PopupMenu5;
    QAction* AddFolder1;
    QAction* DeleteFolder1;
    QAction* N1;
    QAction* DeleteUrl1;

    // A listing asked for while one runs is left out: the first one's tiles stay.
    void LoadFavoritesTiles(const QString& path);
    void TileList1ItemClick(int index);
    void showFavoritesMenu(const QPoint& globalPos);
    void AddFolderClick();
    void DeleteFolderClick();

private:
    QString shownDirectory() const;
    void showMessage(const QString& text);

    TileList& TileList1_;
    MainWindowState& state_;
    Globals& globals_;
    Prompter& prompter_;
    ProgressReporter& progress_;
    bool ownsMenu_;
    bool listing_ = false;
};

} // namespace linkvale
