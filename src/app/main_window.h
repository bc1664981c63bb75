#pragma once

#include "app/options_keeper.h"
#include "app/user_session.h"
#include "platform/page_opener.h"
#include "platform/progress_reporter.h"
#include "platform/prompter.h"
#include "state/globals.h"
#include "state/main_window_state.h"
#include "store/tables.h"

#include <QMainWindow>
#include <QPointer>

#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QTabWidget;
class QTimer;
class QToolBar;
class QToolButton;

namespace linkvale {

class BookmarksTab;
class EmailTab;
class FavoritesExchange;
class FavoritesView;
class FolderTree;
class GroupEditor;
class SearchEngines;
class TAddFolder1;
class TADDUrl1;
class TSetOptn1;
class TImpPswd1;
class TExpPswd1;
class PasswordFileWindow;
class PasswordFiles;
class StatusBarProgress;
class UrlIntake;
class InternetTab;
class ListsTab;
class PasswordsTab;
class TDBLogin1;
class TNewUser1;
class TUserUpd1;
class TUsers1;

// The main window: the top bar, the five tabs and the status bar. It owns the
// tables and the run-time state, signs users on and composes the tabs, which
// own their controls.
class TLinkvale1 : public QMainWindow {
    Q_OBJECT
public:
    TLinkvale1(Globals& globals, Prompter& prompter, PageOpener& pages, QWidget* parent = nullptr);
    ~TLinkvale1() override;

    // The windows built after the main window that it shows itself.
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
    QToolBar* TopBar;
    QToolButton* TNewUserBtn;
    QToolButton* TUserBtn;
    QToolButton* ImpFavBtn;
    QToolButton* ExpFavBtn;
    QToolButton* TAddBtn;
    QToolButton* THTMLBtn;
    QToolButton* TRptBtn;
    QToolButton* TOptionBtn;
    QToolButton* THelpBtn;

    QTabWidget* TabControl1;
    InternetTab* TabItem1;
    BookmarksTab* TabItem2;
    PasswordsTab* TabItem3;
    ListsTab* TabItem4;
    EmailTab* TabItem5;

    QLabel* Label1;             // status bar message line
    QLabel* Label2;             // status bar clock
    QToolButton* PopUp5;        // the Favorites menu
    QProgressBar* ProgressBar1; // shown during long work
    QTimer* Timer1;

    FolderTree* folderTree = nullptr;
    GroupEditor* groupEditor = nullptr;
    SearchEngines* searchEngines = nullptr;
    FavoritesView* favorites = nullptr;
    std::unique_ptr<UrlIntake> intake;
    std::unique_ptr<PasswordFiles> passwordFiles;
    std::unique_ptr<FavoritesExchange> favoritesExchange;

    // The tile lists of the record tabs (main_window_tiles.cpp)
    void ReloadFolderTiles();
    void SetTileListColors();
    // Gives the tab panels their style; `styleIndex` is the entry chosen in
    // the options window's style list (-1 when none).
    void SetGridColor(int styleIndex = -1);
    void LoadGroupLists();
    void LoadPriorityLists();
    // Opens a web page in the default browser, unless it is in the
    // do-not-reload list, and shows its address in the status line.
    void RunBrowser(const QString& url);
    // Adds the current address where the "Add Url To..." window says.
    void TAddBtnClick();
    // Hourglass, status text and progress bar for long work.
    ProgressReporter& progress();

    // Routines of rooms built later, run at the first show; empty ones are skipped.
    std::function<void()> ScanFavorites;
    std::function<void()> showQuickTips;
    // Adds an address to the list the Lists tab shows.
    std::function<void(const QString& url)> addListMember;

    void FormShow();
    void FormResize();
    void TabControl1Change();
    // The user change; when the sign-on is cancelled the window closes and the
    // program ends.
    UserSession::Outcome ChangeUsers();
    void TNewUserBtnClick();
    void TUserBtnClick();
    // Import and export of the Favorites folder, on every tab but Passwords.
    void ImpFavBtnClick();
    void ExpFavBtnClick();
    void showHelp(const QString& page);
    void Timer1Timer();

    // Writes and closes every table and lets go of the user's folder; one
    // message lists the files that could not be written. Run when the window
    // closes (and again, doing nothing more, when the program ends).
    void closeAllTables();

    Globals& globals() { return globals_; }
    MainWindowState& state() { return state_; }
    Tables& tables() { return tables_; }
    UserSession& session() { return session_; }
    OptionsKeeper& options() { return options_; }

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
    void connectTiles();
    void connectUrlIntake();
    void connectPasswordFiles(); // main_window_passwords.cpp
    void showPasswordFileWindow(PasswordFileWindow* window);
    void connectFavoritesExchange();
    void folderTableOpened();
    QString optionsIniPath() const;

    Globals& globals_;
    Prompter& prompter_;
    PageOpener& pages_;
    MainWindowState state_;
    Tables tables_;
    UserSession session_;
    OptionsKeeper options_;
    QString caption_;
    bool shown_ = false;

    TDBLogin1* signOnWindow_ = nullptr;
    TNewUser1* newUserWindow_ = nullptr;
    QPointer<TUsers1> usersWindow_;
    QPointer<TUserUpd1> updateUserWindow_;
    QWidget* helpWindow_ = nullptr;
    TAddFolder1* addFolderWindow_ = nullptr;
    TADDUrl1* addUrlWindow_ = nullptr;
    TSetOptn1* optionsWindow_ = nullptr;
    TImpPswd1* importPasswordsWindow_ = nullptr;
    TExpPswd1* exportPasswordsWindow_ = nullptr;
    std::unique_ptr<StatusBarProgress> progress_;
};

} // namespace linkvale
