/*
 * Builds the main window: a top bar of captioned picture buttons, a CheckedTabWidget holding the
 * five record tabs, a status bar with message line, progress bar and clock, and four rooms wired
 * from one RoomContext. The Add, Source, Import and Export buttons run the current tab's handler,
 * else the default one a room sets, and take their caption, hint, enabled state and menu from each
 * tab shown. Signing on waits for the first show and needs attachUserWindows called before it.
 * Leaving a tab and closing both settle the record being edited first; closing then saves
 * placement and last user and closes the tables.
 */
#include "app/main_window.h"

#include "app/new_user_dialog.h"
#include "app/sign_on_dialog.h"
#include "app/status_bar_progress.h"
#include "app/style_sheet.h"
#include "app/update_user_dialog.h"
#include "app/user_folder.h"
#include "app/users_dialog.h"
#include "bookmarks/address_intake.h"
#include "bookmarks/bookmarks_room.h"
#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/internet_tab.h"
#include "bookmarks/url_intake_rules.h"
#include "email/email_room.h"
#include "email/email_tab.h"
#include "lists/lists_room.h"
#include "lists/lists_tab.h"
#include "options/options_window.h"
#include "passwords/passwords_room.h"
#include "passwords/passwords_tab.h"
#include "platform/page_address.h"
#include "state/program_start.h"
#include "state/style_names.h"
#include "store/options_record.h"
#include "store/table_error.h"
#include "tiles/picture_tool_bar.h"
#include "tiles/program_icons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QProgressBar>
#include <QStatusBar>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

namespace linkvale {

namespace {

// Adds a picture button through addPictureButton and gives it a caption drawn under its picture.
QToolButton* topBarButton(PictureToolBar* bar, const QString& name, const QString& text,
                          const QString& picture, const QString& hint) {
    QToolButton* button = bar->addPictureButton(name, picture, hint);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    return button;
}

// Gives the button an arrow opening these entries, or takes the arrow away.
void showMenuEntries(QToolButton* button, const QList<TopBarMenuEntry>& entries) {
    // The old menu is detached before it is deleted, so an empty list leaves the button with no
    // menu at all and only the plain popup mode.
    QMenu* shown = button->menu();
    button->setMenu(nullptr);
    delete shown;
    button->setPopupMode(entries.isEmpty() ? QToolButton::DelayedPopup
                                           : QToolButton::MenuButtonPopup);
    // The style sheet gives a button with a menu room for its arrow.
    button->style()->unpolish(button);
    button->style()->polish(button);
    if (entries.isEmpty())
        return;
    // The menu is parented to the button, so the next call's delete or the button's own
    // destruction frees it; each entry's action runs with the button as its context object.
    auto* menu = new QMenu(button);
    for (const TopBarMenuEntry& entry : entries)
        menu->addAction(entry.text, button, entry.triggered);
    button->setMenu(menu);
}

// The top bar is never squeezed: the window keeps room for every button with
// its whole caption, so none is cut short or hidden behind the bar's arrow.
class TopBarWithRoom : public PictureToolBar {
public:
    using PictureToolBar::PictureToolBar;
    // The width is the full size hint, so the window cannot be narrowed below the bar's preferred
    // width; only the height falls back to the tool bar's own minimum.
    QSize minimumSizeHint() const override {
        return {sizeHint().width(), QToolBar::minimumSizeHint().height()};
    }
};

} // namespace

// tables_ is built over state_.records, and session_, options_, pickLists_ and folderTiles_ take
// tables_ or state_, so the header declares state_ and tables_ before them; member order decides
// construction order.
TLinkvale1::TLinkvale1(Globals& globals, Prompter& prompter, PageOpener& pages, QWidget* parent)
    : QMainWindow(parent), globals_(globals), prompter_(prompter), pages_(pages),
      tables_(state_.records), session_(globals_, state_, tables_, prompter_),
      options_(globals_, state_, tables_, *this), pickLists_(tables_, state_),
      folderTiles_(tables_.ClientDataSet13, state_) {
    setObjectName(QStringLiteral("TLinkvale1"));
    setWindowTitle(QStringLiteral("Linkvale 10.1"));
    setWindowIcon(programIcon(QStringLiteral("linkvale")));
    // The bar, tabs and status bar come before FormCreate, which touches TabItem2's label, and
    // before buildRooms, which needs the tabs and the progress reporter made in buildStatusBar.
    buildTopBar();
    buildTabs();
    buildStatusBar();
    move(100, 100);
    resize(1078, 645);
    // Below this the tiles grow too small to read and the editing panels no
    // longer hold their fields; the width is the top bar's. It fits a 1024×600 screen.
    setMinimumHeight(520);
    // Must run before the session's signed-on caption is taken from caption_ below, since
    // FormCreate is what sets caption_.
    FormCreate();

    session_.setCaption = [this](const QString& caption) { setWindowTitle(caption); };
    session_.signedOnCaption = caption_;
    session_.settleEdits = [this] { return settleEdits(); };
    // Prefills the last selected user, clears a password left from an earlier sign-on and reports
    // whether the dialog was accepted; signOnWindow_ is set only by attachUserWindows, so no
    // sign-on may be asked before that.
    session_.signOn = [this] {
        signOnWindow_->UserID->setText(globals_.SELECT_USER);
        signOnWindow_->Password->clear();
        signOnWindow_->UserID->setFocus();
        return signOnWindow_->exec() == QDialog::Accepted;
    };
    OpeningSteps& steps = session_.steps;
    steps.ApplyOptions = [this] { options_.ApplyOptions(); };
    pickLists_.fillOpeningSteps(steps);
    steps.ReloadFolderTiles = [this] { folderTiles_.tableOpened(); };
    options_.RunBrowser = [this](const QString& url) { RunBrowser(url); };
    // Converts the stored style name to its list index, the form SetGridColor takes.
    options_.SetGridColor = [this] { SetGridColor(styleIndex(state_.STYLE_NAME)); };
    // The rooms come after the opening steps are filled, since their context hands out
    // session_.steps; applyLook then gives the tabs the stored tile colours.
    buildRooms();
    applyLook();
}

// Defaulted here, where StatusBarProgress, held by unique_ptr, is a complete type.
TLinkvale1::~TLinkvale1() = default;

void TLinkvale1::buildTopBar() {
    TopBar = new TopBarWithRoom(QStringLiteral("Linkvale"), this);
    TopBar->setObjectName(QStringLiteral("TopBar"));
    // Fixed in place and with its show/hide entry hidden, so the person cannot move, float or hide
    // the bar.
    TopBar->setMovable(false);
    TopBar->setFloatable(false);
    TopBar->setIconSize(QSize(28, 28));
    TopBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, TopBar);

    TNewUserBtn = topBarButton(TopBar, QStringLiteral("TNewUserBtn"), QStringLiteral("New User"),
                               QStringLiteral("new-user"), QStringLiteral("Create a New User"));
    TUserBtn =
        topBarButton(TopBar, QStringLiteral("TUserBtn"), QStringLiteral("Users"),
                     QStringLiteral("users"), QStringLiteral("Show and Select another User"));
    TopBar->addSeparator();
    ImpFavBtn =
        topBarButton(TopBar, QStringLiteral("ImpFavBtn"), QStringLiteral("Import Favorites"),
                     QStringLiteral("import"),
                     QStringLiteral("Import Favorites from Internet Explorer to BookMarks "));
    ExpFavBtn = topBarButton(TopBar, QStringLiteral("ExpFavBtn"),
                             QStringLiteral("Export BookMarks"), QStringLiteral("export"),
                             QStringLiteral("Export Bookmarks to Internet Explorer"));
    TopBar->addSeparator();
    TAddBtn = topBarButton(TopBar, QStringLiteral("TAddBtn"), QStringLiteral("Add"),
                           QStringLiteral("add"),
                           QStringLiteral("Add Current Url to Bookmarks or Passwords"));
    THTMLBtn =
        topBarButton(TopBar, QStringLiteral("THTMLBtn"), QStringLiteral("Source"),
                     QStringLiteral("source"), QStringLiteral("Get HTML Source if Available"));
    // Starts disabled; TabControl1Change later sets the enabled state of each tab-driven button
    // from the current tab's role.
    THTMLBtn->setEnabled(false);
    TRptBtn = topBarButton(TopBar, QStringLiteral("TRptBtn"), QStringLiteral("Reports"),
                           QStringLiteral("reports"),
                           QStringLiteral("Print Report of current Tab Information"));
    // An expanding spacer pushes Options and Help to the far end of the bar.
    auto* spacer = new QWidget(TopBar);
    spacer->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    TopBar->addWidget(spacer);
    TOptionBtn = topBarButton(TopBar, QStringLiteral("TOptionBtn"), QStringLiteral("Options"),
                              QStringLiteral("options"), QString());
    THelpBtn = topBarButton(TopBar, QStringLiteral("THelpBtn"), QStringLiteral("Help"),
                            QStringLiteral("help"), QString());

    connect(TNewUserBtn, &QToolButton::clicked, this, &TLinkvale1::TNewUserBtnClick);
    connect(TUserBtn, &QToolButton::clicked, this, &TLinkvale1::TUserBtnClick);
    connect(THelpBtn, &QToolButton::clicked, this, [this] { showHelp(QString()); });
    // The pointer to member picks which of the four TopBarRole entries clickTopBar looks up on the
    // current tab.
    connect(TAddBtn, &QToolButton::clicked, this, [this] { clickTopBar(&TopBarRole::add); });
    connect(THTMLBtn, &QToolButton::clicked, this, [this] { clickTopBar(&TopBarRole::source); });
    connect(ImpFavBtn, &QToolButton::clicked, this,
            [this] { clickTopBar(&TopBarRole::importButton); });
    connect(ExpFavBtn, &QToolButton::clicked, this,
            [this] { clickTopBar(&TopBarRole::exportButton); });
    connect(TOptionBtn, &QToolButton::clicked, this, [this] {
        // optionsWindow_ arrives with attachUserWindows; until then the button does nothing.
        if (optionsWindow_ == nullptr)
            return;
        optionsWindow_->show();
        optionsWindow_->raise();
    });
}

void TLinkvale1::buildTabs() {
    TabControl1 = new CheckedTabWidget(this);
    TabControl1->setObjectName(QStringLiteral("TabControl1"));
    TabControl1->setTabPosition(QTabWidget::South);
    TabControl1->setDocumentMode(true);
    TabItem1 = new InternetTab(pickLists_, TabControl1);
    TabItem2 = new BookmarksTab(pickLists_, TabControl1);
    TabItem3 = new PasswordsTab(pickLists_, TabControl1);
    TabItem4 = new ListsTab(pickLists_, TabControl1);
    TabItem5 = new EmailTab(pickLists_, TabControl1);
    // In the order of MainTabId.
    tabs_ = {TabItem1, TabItem2, TabItem3, TabItem4, TabItem5};
    const char* captions[] = {"Internet", "BookMarks", "Passwords", "Lists", "Saved EMail"};
    for (qsizetype i = 0; i < tabs_.size(); ++i) {
        tabs_[i]->setObjectName(QStringLiteral("TabItem%1").arg(i + 1));
        TabControl1->addTab(tabs_[i], QString::fromLatin1(captions[i]));
    }
    setCentralWidget(TabControl1);
    // Every change of tab, checked or through setCurrentIndex, reaches TabControl1Change, which
    // relabels the top bar.
    connect(TabControl1, &QTabWidget::currentChanged, this, &TLinkvale1::TabControl1Change);
    // However the person or a room turns to another tab, a record being
    // edited on the tab left is saved or dropped only as the person says.
    TabControl1->mayLeave = [this](int from, int) {
        // tabs_.value gives null for an index out of range, so a from of -1, when no tab is
        // current yet, always lets the change through.
        RecordTab* tab = tabs_.value(from);
        return tab == nullptr || tab->settleEdits(prompter_);
    };
}

void TLinkvale1::buildStatusBar() {
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    // The message can be selected and copied, an address that did not open for one.
    Label1->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Label2 = new QLabel(this);
    Label2->setObjectName(QStringLiteral("Label2"));
    PopUp5 = new QToolButton(this);
    PopUp5->setObjectName(QStringLiteral("PopUp5"));
    PopUp5->setIcon(programIcon(QStringLiteral("favorites-menu")));
    PopUp5->setToolTip(QStringLiteral("Add or Delete Favorites Folders and Urls"));
    PopUp5->setAutoRaise(true);
    statusBar()->addWidget(PopUp5);
    statusBar()->addWidget(Label1, 1);
    ProgressBar1 = new QProgressBar(this);
    ProgressBar1->setObjectName(QStringLiteral("ProgressBar1"));
    ProgressBar1->setMaximumWidth(220);
    // Hidden at first; it and Label1 are both handed to StatusBarProgress, which reports long work
    // through them.
    ProgressBar1->setVisible(false);
    statusBar()->addPermanentWidget(ProgressBar1);
    progress_ = std::make_unique<StatusBarProgress>(*Label1, *ProgressBar1);
    connect(PopUp5, &QToolButton::clicked, this,
            [this] { bookmarksRoom_->showFavoritesMenu(PopUp5->mapToGlobal(QPoint(0, 0))); });
    statusBar()->addPermanentWidget(Label2);
    // Ticks every second and is also run at once, so the clock shows the time before the first
    // tick.
    Timer1 = timers_.makeTimer([this] { Timer1Timer(); });
    Timer1->start(1000);
    Timer1Timer();
}

void TLinkvale1::buildRooms() {
    context_ = std::unique_ptr<RoomContext>(new RoomContext{
        tables_, globals_, state_, pickLists_, folderTiles_, session_.steps, session_.openers(),
        prompter_, *progress_, pages_, fetcher_, *this, timers_});
    bookmarksRoom_ = new BookmarksRoom(*context_, *TabItem1, *TabItem2, this);
    // The Passwords, Lists and Email rooms share the Bookmarks room's addresses, so the Bookmarks
    // room must be built first.
    passwordsRoom_ = new PasswordsRoom(*context_, *TabItem3, *bookmarksRoom_->addresses, this);
    listsRoom_ = new ListsRoom(*context_, *TabItem4, *bookmarksRoom_->addresses, this);
    emailRoom_ = new EmailRoom(*context_, *TabItem5, *bookmarksRoom_->addresses, this);
}

void TLinkvale1::Timer1Timer() {
    // Shows the records' current time in the system locale's short date and time form.
    Label2->setText(QLocale::system().toString(state_.records.now(), QLocale::ShortFormat));
}

void TLinkvale1::FormCreate() {
    // startProgramState works from the current folder; only its caption is kept here, in caption_,
    // for the window and the session.
    caption_ = startProgramState(globals_, state_, QDir::currentPath()).caption;
    setWindowTitle(caption_);
    TabItem2->Label9->setVisible(true);
    // The program wears its default style until a user's options name another.
    applyStyle();
}

void TLinkvale1::attachUserWindows(const UserWindows& windows) {
    signOnWindow_ = windows.signOn;
    newUserWindow_ = windows.newUser;
    usersWindow_ = windows.users;
    updateUserWindow_ = windows.updateUser;
    helpWindow_ = windows.help;
    optionsWindow_ = windows.options;
    // optionsWindow_, signOnWindow_ and newUserWindow_ are dereferenced without checks, so the
    // windows passed in must not be null.
    optionsWindow_->applyStyleFile = [](const QString& path) { return applyStyleFile(path); };
    optionsWindow_->SetGridColor = [this](int index) { SetGridColor(index); };
    optionsWindow_->SetTileListColors = [this] { applyLook(); };
    optionsWindow_->UpDateOptionsFile = [this](const OptionsValues& values) {
        options_.UpDateOptionsFile(values);
    };
    options_.refreshOptionsWindow = [this] { optionsWindow_->showSignedOnOptions(); };
    bookmarksRoom_->attachWindows(windows.addFolder, windows.addUrl);
    passwordsRoom_->attachWindows(windows.importPasswords, windows.exportPasswords);
    const auto help = [this](const QString& page) { showHelp(page); };
    signOnWindow_->showHelp = help;
    newUserWindow_->showHelp = help;
    newUserWindow_->changeUsers = [this] { return ChangeUsers(); };
}

TUsers1* TLinkvale1::buildUsersWindow() {
    auto* window = new TUsers1(globals_, state_, tables_, prompter_, this);
    window->changeUsers = [this] { return ChangeUsers(); };
    window->showUpdateUser = [this] {
        // A new window is built when the flag is clear or the last one was deleted; the QPointer
        // turns null once its window is gone.
        if (!globals_.CHGUSER_FLG || updateUserWindow_.isNull())
            updateUserWindow_ = buildUpdateUserWindow();
        updateUserWindow_->exec();
    };
    window->showHelp = [this](const QString& page) { showHelp(page); };
    return window;
}

TUserUpd1* TLinkvale1::buildUpdateUserWindow() {
    auto* window = new TUserUpd1(globals_, state_, session_, prompter_, this);
    window->showHelp = [this](const QString& page) { showHelp(page); };
    return window;
}

void TLinkvale1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // Only the first show signs on; later shows, after a hide or minimize, do nothing more.
    if (shown_)
        return;
    shown_ = true;
    // Sign on once the window is on the screen, so the sign-on sits on top of it.
    QTimer::singleShot(0, this, &TLinkvale1::FormShow);
}

void TLinkvale1::FormShow() {
    // The tabs are laid out before the sign-on, so the window under the dialog is already in
    // shape.
    for (RecordTab* tab : std::as_const(tabs_))
        tab->layoutTab();
    // Cancelled means ChangeUsers has already asked the window to close, so no tab is reloaded.
    if (ChangeUsers() == UserSession::Outcome::Cancelled)
        return;
    for (RecordTab* tab : std::as_const(tabs_))
        tab->reloadAfterOpening();
    applyLook();
    // setCurrentIndex on the tab already current emits no currentChanged, so the handler is called
    // directly to label the top bar for tab 0.
    if (TabControl1->currentIndex() == 0)
        TabControl1Change();
    else
        TabControl1->setCurrentIndex(0);
    // The keyboard starts in the tiles, not on the first button of the top bar.
    if (RecordTab* tab = currentTab())
        tab->tileList()->setFocus();
    // Quick tips show only when the user's option asks for them and a room has set the routine.
    if (state_.DSPQCKTPS_FLG && showQuickTips)
        showQuickTips();
}

UserSession::Outcome TLinkvale1::ChangeUsers() {
    const UserSession::Outcome outcome = session_.ChangeUsers();
    // The local-file answers given so far are forgotten on each successful sign-on, so the next
    // user is asked anew.
    if (outcome == UserSession::Outcome::SignedOn)
        localFiles_.forgetAgreements();
    // close() runs closeEvent, which settles edits and writes before the program quits.
    if (outcome == UserSession::Outcome::Cancelled)
        close();
    return outcome;
}

void TLinkvale1::TNewUserBtnClick() {
    newUserWindow_->show();
    newUserWindow_->raise();
    newUserWindow_->activateWindow();
}

void TLinkvale1::TUserBtnClick() {
    // Rebuilt when the flag is clear or the old window was deleted; otherwise the same window is
    // shown again.
    if (!globals_.USERS_FLG || usersWindow_.isNull())
        usersWindow_ = buildUsersWindow();
    usersWindow_->exec();
}

void TLinkvale1::applyStyle() {
    // Folder and name are joined as they stand, so STYLE_PATH must already end with its separator.
    applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME);
}

void TLinkvale1::showStatus(const QString& text) {
    Label1->setText(text);
    Label1->setVisible(true);
}

void TLinkvale1::showTab(MainTabId tab) {
    // Goes through the checked change, so the tab being left may keep the person where they are;
    // the result is dropped.
    TabControl1->showTab(static_cast<int>(tab));
}

void TLinkvale1::enableAddButton() {
    TAddBtn->setEnabled(true);
}

void TLinkvale1::setDefaultTopBarHandlers(const TopBarRole& handlers) {
    defaultTopBar_ = handlers;
}

RecordTab* TLinkvale1::currentTab() const {
    return tabs_.value(TabControl1->currentIndex());
}

bool TLinkvale1::settleEdits() {
    // The current tab first, then the rest in tab order without repeating it: with tab 2 current
    // the order is 2, 0, 1, 3, 4. A null current tab sits first and is skipped.
    QList<RecordTab*> order{currentTab()};
    for (RecordTab* tab : std::as_const(tabs_))
        if (!order.contains(tab))
            order.append(tab);
    for (RecordTab* tab : std::as_const(order)) {
        if (tab == nullptr || !tab->editsRecord())
            continue;
        // The tab left so far has nothing being edited any more.
        TabControl1->setCurrentWidget(tab);
        // Stops at the first tab whose record the person stays with; that tab stays shown.
        if (!tab->settleEdits(prompter_))
            return false;
    }
    return true;
}

// button names one member of TopBarRole, such as &TopBarRole::source; the tab's handler wins only
// when it is set, else the default from setDefaultTopBarHandlers runs, and an unset one does
// nothing.
void TLinkvale1::clickTopBar(TopBarButtonRole TopBarRole::*button) {
    RecordTab* tab = currentTab();
    const std::function<void()>* handler = &(defaultTopBar_.*button).clicked;
    if (tab != nullptr && (tab->topBarRole().*button).clicked)
        handler = &(tab->topBarRole().*button).clicked;
    if (*handler)
        (*handler)();
}

void TLinkvale1::SetGridColor(int styleIndex) {
    // panelStyleFor turns the options list index into a panel style name, and every tab is then
    // restyled.
    panelStyle_ = panelStyleFor(styleIndex);
    applyLook();
}

void TLinkvale1::applyLook() {
    // Tile colours are stored as RGBA numbers; the text colour is read from a top bar button's
    // palette, so it follows the applied style.
    const TabLook look{QColor::fromRgba(state_.FOLDERTILE_CLR),
                       QColor::fromRgba(state_.DETAILTILE_CLR), panelStyle_,
                       TNewUserBtn->palette().color(QPalette::ButtonText)};
    for (RecordTab* tab : std::as_const(tabs_))
        tab->applyLook(look);
}

void TLinkvale1::RunBrowser(const QString& url) {
    openPage(url, Attendance::Attended);
}

PageOutcome TLinkvale1::openPage(const QString& url, Attendance attendance) {
    // Refused before the do-not-reload boxes, which keep only opened pages.
    if (!url.trimmed().isEmpty()) {
        const std::optional<QUrl> page = openablePage(url);
        if (!page) {
            // Only an attended open warns in a box; the status line is set either way.
            if (attendance == Attendance::Attended)
                prompter_.warning(notOpenedWarning(url));
            showStatus(notOpenedStatus(url));
            return PageOutcome::Refused;
        }
        // A local file may need the person's consent; Declined and Skipped both return NotAgreed
        // but leave different status text.
        switch (localFiles_.check(*page, attendance)) {
        case LocalFileConsent::Verdict::Open:
            break;
        case LocalFileConsent::Verdict::Declined:
            showStatus(notOpenedStatus(url));
            return PageOutcome::NotAgreed;
        case LocalFileConsent::Verdict::Skipped:
            showStatus(localFileSkippedStatus(url));
            return PageOutcome::NotAgreed;
        }
    }
    if (optionsWindow_ != nullptr) {
        // A positive count means the address is among the pages not to open again, so nothing is
        // opened; otherwise the entries are stored back after the check.
        QStringList opened = optionsWindow_->noReloadEntries();
        if (CheckNoReload(opened, url) > 0)
            return PageOutcome::OpenedBefore;
        optionsWindow_->setNoReloadEntries(opened);
    }
    const bool hasAddress = !url.trimmed().isEmpty();
    if (hasAddress) {
        // The wait cursor covers only the hand-off to the desktop.
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // Handed to the desktop, which starts the browser on its own: a
        // browser that fails to start is its affair, not the window's.
        pages_.open(url);
        QApplication::restoreOverrideCursor();
    }
    Label2->setVisible(true);
    showStatus(url);
    // Repainted at once, so the address shows before control returns to the event loop.
    Label1->repaint();
    return hasAddress ? PageOutcome::Opened : PageOutcome::NoAddress;
}

void TLinkvale1::showHelp(const QString& page) {
    // An empty page keeps the last help file, so the Help button reopens whatever help was last
    // shown.
    if (!page.isEmpty())
        state_.HELP_FILE = page;
    if (helpWindow_ != nullptr) {
        helpWindow_->show();
        helpWindow_->raise();
    }
}

void TLinkvale1::FormResize() {
    // Only the current tab is laid out on a resize.
    if (RecordTab* tab = currentTab())
        tab->layoutTab();
}

void TLinkvale1::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TLinkvale1::TabControl1Change() {
    RecordTab* tab = currentTab();
    if (tab == nullptr)
        return;
    const TopBarRole& role = tab->topBarRole();
    const std::pair<QToolButton*, const TopBarButtonRole*> buttons[] = {
        {TAddBtn, &role.add},
        {THTMLBtn, &role.source},
        {ImpFavBtn, &role.importButton},
        {ExpFavBtn, &role.exportButton}};
    for (const auto& [button, shown] : buttons) {
        // A button that does the program's own action (a tab gives it no
        // handler) says so: the Lists tab's Import never reads "Import
        // Passwords" because the Passwords tab was shown before it.
        auto own = ownActionCaptions_.find(button);
        // The first time a button is seen, its caption and hint as built are stored as the
        // program's own.
        if (own == ownActionCaptions_.end())
            own = ownActionCaptions_.insert(button, {button->text(), button->toolTip()});
        Caption caption = *own;
        if (!shown->text.isEmpty())
            caption.text = shown->text;
        if (!shown->hint.isEmpty())
            caption.hint = shown->hint;
        // Own captions change only while no handler is set. Trace: Import starts as "Import
        // Favorites"; a tab with a handler and text "Import Passwords" shows that text, but own
        // keeps "Import Favorites"; a later tab with no handler and empty text shows "Import
        // Favorites" again.
        if (!shown->clicked)
            *own = caption;
        button->setText(caption.text);
        button->setToolTip(caption.hint);
        // The enabled state and the menu come from the role as given; an empty menu takes the
        // arrow away.
        button->setEnabled(shown->enabled);
        showMenuEntries(button, shown->menu);
    }
}

void TLinkvale1::closeEvent(QCloseEvent* event) {
    // A record being edited is saved or dropped only as the person says;
    // Cancel keeps the window open with the record as it was.
    if (!settleEdits()) {
        event->ignore();
        return;
    }
    // Placement and last user are saved only once every edit is settled.
    FormCloseQuery();
    // While the window is still there: a file that cannot be written is
    // offered again, or the window stays open with everything kept.
    if (!session_.writeBeforeClosing()) {
        event->ignore();
        return;
    }
    closeAllTables();
    event->accept();
    // The program ends with its main window, whatever other windows are open.
    QCoreApplication::quit();
}

void TLinkvale1::FormCloseQuery() {
    // A run that signed no one on (another window holds the user, say) knows
    // nothing worth keeping, and writes nothing.
    if (!session_.anyoneSignedOn())
        return;
    // The window's geometry goes into the state before UpDatePositions writes it to the options
    // table.
    state_.WINLEFT = x();
    state_.WINTOP = y();
    state_.WINHEIGHT = height();
    state_.WINWIDTH = width();
    try {
        options_.UpDatePositions();
    } catch (const TableError&) {
        // The options table keeps the placement; closing the tables tries the
        // file again and names it among those that could not be written.
    }
    // The last user file is written even when the options table could not be.
    SaveLastUser(lastUserFile(globals_, state_), globals_.LAST_USER);
}

void TLinkvale1::closeAllTables() {
    session_.signOff();
}

} // namespace linkvale
