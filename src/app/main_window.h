#pragma once

#include "app/checked_tab_widget.h"
#include "app/options_keeper.h"
#include "app/user_session.h"
#include "platform/http_page_fetcher.h"
#include "platform/page_opener.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "state/globals.h"
#include "state/main_window_state.h"
#include "state/pick_lists.h"
#include "store/tables.h"
#include "tiles/folder_tile_lists.h"
#include "tiles/picture_tool_bar.h"
#include "tiles/room_context.h"

#include <QHash>
#include <QList>
#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTimer;
class QToolBar;
class QToolButton;

namespace linkvale {

class BookmarksRoom;
class ListsRoom;
class EmailRoom;
class BookmarksTab;
class EmailTab;
class InternetTab;
class ListsTab;
class PasswordsRoom;
class PasswordsTab;
class RecordTab;
class StatusBarProgress;
class TAddFolder1;
class TADDUrl1;
class TDBLogin1;
class TExpPswd1;
class TImpPswd1;
class TNewUser1;
class TSetOptn1;
class TUserUpd1;
class TUsers1;

// The main window: the top bar, the five tabs and the status bar. It owns the
// tables and the run-time state, signs users on and composes the tabs; each
// tab's room wires it from the one context the window hands out.
class TLinkvale1 : public QMainWindow, public ProgramWindow {
    Q_OBJECT
public:
    TLinkvale1(Globals& globals, Prompter& prompter, PageOpener& pages, QWidget* parent = nullptr);
    ~TLinkvale1() override;

    // The windows built after the main window that it shows itself or hands
    // to the rooms.
    struct UserWindows {
        TDBLogin1* signOn = nullptr;
        TNewUser1* newUser = nullptr;
        TUsers1* users = nullptr;
        TUserUpd1* updateUser = nullptr;
        QWidget* help = nullptr;
        TAddFolder1* addFolder = nullptr;
        TADDUrl1* addUrl = nullptr;
        TSetOptn1* options = nullptr;
        TImpPswd1* importPasswords = nullptr;
        TExpPswd1* exportPasswords = nullptr;
    };
    void attachUserWindows(const UserWindows& windows);

    // Builds the windows a user change shows anew after they were closed.
    TUsers1* buildUsersWindow();
    TUserUpd1* buildUpdateUserWindow();

    // Top bar
    PictureToolBar* TopBar;
    QToolButton* TNewUserBtn;
    QToolButton* TUserBtn;
    QToolButton* ImpFavBtn;
    QToolButton* ExpFavBtn;
    QToolButton* TAddBtn;
    QToolButton* THTMLBtn;
    QToolButton* TRptBtn;
    QToolButton* TOptionBtn;
    QToolButton* THelpBtn;

    CheckedTabWidget* TabControl1;
    InternetTab* TabItem1;
    BookmarksTab* TabItem2;
    PasswordsTab* TabItem3;
    ListsTab* TabItem4;
    EmailTab* TabItem5;

    QLabel* Label1;                         // status bar message line
    QLabel* Label2;                         // status bar clock
    QToolButton* PopUp5;                    // the Favorites menu
    QProgressBar* ProgressBar1;             // shown during long work
    std::unique_ptr<RepeatingTimer> Timer1; // the status bar clock

    // Gives the tabs their tile colours and panel style; `styleIndex` is the
    // entry chosen in the options window's style list (-1 when none).
    void SetGridColor(int styleIndex = -1);

    // A routine of a room built later, run at the first show when set.
    std::function<void()> showQuickTips;

    void FormShow();
    void FormResize();
    void TabControl1Change();
    // The user change; when the sign-on is cancelled the window closes and the
    // program ends.
    UserSession::Outcome ChangeUsers();
    void TNewUserBtnClick();
    void TUserBtnClick();
    void Timer1Timer();

    // Writes and closes every table and lets go of the user's folder; one
    // message lists the files that could not be written. Run when the window
    // closes (and again, doing nothing more, when the program ends).
    void closeAllTables();

    // What the rooms do through the window.
    void RunBrowser(const QString& url) override;
    PageOutcome openPage(const QString& url, Attendance attendance) override;
    void showHelp(const QString& page) override;
    void applyStyle() override;
    void showStatus(const QString& text) override;
    void showTab(MainTabId tab) override;
    void enableAddButton() override;
    void setDefaultTopBarHandlers(const TopBarRole& handlers) override;
    QWidget& widget() override { return *this; }

    Globals& globals() { return globals_; }
    MainWindowState& state() { return state_; }
    Tables& tables() { return tables_; }
    UserSession& session() { return session_; }
    OptionsKeeper& options() { return options_; }
    RoomContext& context() { return *context_; }
    FolderTileLists& folderTiles() { return folderTiles_; }
    BookmarksRoom& bookmarksRoom() { return *bookmarksRoom_; }
    PasswordsRoom& passwordsRoom() { return *passwordsRoom_; }
    ListsRoom& listsRoom() { return *listsRoom_; }
    EmailRoom& emailRoom() { return *emailRoom_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FormCreate();
    void FormCloseQuery();
    void buildTopBar();
    void buildTabs();
    void buildStatusBar();
    void buildRooms();
    void applyLook();
    RecordTab* currentTab() const;
    // Asks about every record being edited or added, the current tab's
    // first; false when the person stays with one (shown on its tab).
    bool settleEdits();
    // Runs the current tab's handler of a top bar button, else the default one.
    void clickTopBar(TopBarButtonRole TopBarRole::*button);

    Globals& globals_;
    Prompter& prompter_;
    PageOpener& pages_;
    LocalFileConsent localFiles_{prompter_};
    HttpPageFetcher fetcher_;
    QtTimerSource timers_;
    MainWindowState state_;
    Tables tables_;
    UserSession session_;
    OptionsKeeper options_;
    PickLists pickLists_;
    FolderTileLists folderTiles_;
    std::unique_ptr<StatusBarProgress> progress_;
    std::unique_ptr<RoomContext> context_;
    QList<RecordTab*> tabs_;
    TopBarRole defaultTopBar_;
    QString panelStyle_ = QStringLiteral("panelstyle");
    QString caption_;
    bool shown_ = false;

    BookmarksRoom* bookmarksRoom_ = nullptr;
    PasswordsRoom* passwordsRoom_ = nullptr;
    ListsRoom* listsRoom_ = nullptr;
    EmailRoom* emailRoom_ = nullptr;
    // What each top bar button last said while it did the program's own action.
    struct Caption {
        QString text;
        QString hint;
    };
    QHash<QToolButton*, Caption> ownActionCaptions_;

    TDBLogin1* signOnWindow_ = nullptr;
    TNewUser1* newUserWindow_ = nullptr;
    QPointer<TUsers1> usersWindow_;
    QPointer<TUserUpd1> updateUserWindow_;
    QWidget* helpWindow_ = nullptr;
    TSetOptn1* optionsWindow_ = nullptr;
};

} // namespace linkvale
