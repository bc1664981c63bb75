#pragma once

#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "state/globals.h"
#include "state/main_window_state.h"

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
// the browser, and the Favorites menu adds and deletes folders and shortcuts
// in the directory shown.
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

    // The directory the tiles show, whatever the status line says by now.
    const QString& shownDirectory() const { return shown_; }

private:
    void showMessage(const QString& text);
    // Removes the directory shown, once the person has agreed, and shows its parent.
    void deleteShownFolder();

    TileList& TileList1_;
    MainWindowState& state_;
    Globals& globals_;
    Prompter& prompter_;
    ProgressReporter& progress_;
    bool ownsMenu_;
    QString shown_;
    bool listing_ = false;
};

} // namespace linkvale
