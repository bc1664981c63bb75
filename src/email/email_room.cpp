/*
 * Connects the Saved EMail tab to the program's shared context. The constructor attaches the tab
 * to the tables, state and globals. It routes tile pages to the browser, watches bookmark drops,
 * hooks the root-folder step and source capture, then builds the e-mail intake, the folder tile
 * registration and the range window. Each step only sets callbacks; the work runs later on drops,
 * clicks and shows.
 */
#include "email/email_room.h"

#include "analysis/page_source_capture.h"
#include "bookmarks/address_intake.h"
#include "bookmarks/url_drop_target.h"
#include "email/email_intake.h"
#include "email/email_range_window.h"
#include "email/email_tab.h"
#include "email/email_tiles.h"

namespace linkvale {

EmailRoom::EmailRoom(RoomContext& context, EmailTab& tab, AddressIntake& addresses, QObject* parent)
    : QObject(parent), context_(context), tab_(tab) {
    tab_.attach(context.tables, context.state, context.globals, context.prompter);
    tab_.tiles->openPage = [&context](const QString& url) { context.program.RunBrowser(url); };
    addresses.watchBookmarkDrops(tab_.bookmarkDropTargets());
    context.steps.SelectEmailRootFolder = [this] { tab_.SelectEmailRootFolder(); };
    sourceCapture = new PageSourceCapture(context, SourceRecord::Email, this);
    tab_.topBarRole().source.clicked = [this] { sourceCapture->capture(); };
    connectIntake();
    registerFolderTiles();
    buildRangeWindow();
}

EmailRoom::~EmailRoom() = default;

void EmailRoom::connectIntake() {
    RoomContext& context = context_;
    // New e-mails go into ClientDataSet6, with defaults from the state's record rules.
    intake_ = std::make_unique<EmailIntake>(context.tables.ClientDataSet6, context.state.records);
    EmailIntake& intake = *intake_;
    intake.kindLetter = [this] { return tab_.chosenKind(); };
    // Selects the shown folder in the tab's chooser as well as returning it, so the record's
    // folder and the chooser agree.
    intake.chooseShownFolder = [this] {
        const auto shown = tab_.tiles->shownFolder();
        tab_.chooseFolder(shown);
        return shown;
    };
    intake.showNewEmail = [this](qint64 id) {
        // Both tile lists are reloaded before the new record is made current, so it is among the
        // tiles when edit mode starts.
        tab_.tiles->LoadTileList5();
        tab_.tiles->LoadTileList5EMails();
        tab_.editNewEmail(id);
    };
    intake.tellNothingDropped = [&context] {
        context.program.showStatus(
            QStringLiteral("The drop carried no web page address: no EMail was added."));
    };
    intake.reportError = [&context](const QString& message) { context.prompter.error(message); };
    // Parented to the room and deleted with it; each drop goes to the intake.
    drops_ = new UrlDropTarget([this](const DroppedLinks& links) { intake_->DropEMailUrls(links); },
                               this);
    for (QWidget* target : tab_.emailDropTargets())
        drops_->watch(target);
}

void EmailRoom::registerFolderTiles() {
    FolderTileLists::Shown shown;
    shown.tiles = tab_.tileList();
    shown.kind = TileListKind::Email;
    shown.kinds = EmailFolderKinds;
    shown.iconName = QStringLiteral("FolderWorld");
    // The tab's folders are those of the folder it shows, with its e-mails.
    shown.reloadOwnLevel = [this] {
        // Reloads only while EML_INDEX holds "F".
        if (context_.state.EML_INDEX == QLatin1String("F"))
            tab_.tiles->reloadView();
    };
    shown.afterTableOpened = [this] { tab_.tiles->showFoldersAfresh(); };
    context_.folderTiles.add(shown);
}

void EmailRoom::buildRangeWindow() {
    RoomContext& context = context_;
    // Parented to the program's widget and built once; every showRangeWindow reuses it.
    rangeWindow_ = new TEMailRng1(context.globals, &context.program.widget());
    rangeWindow_->applyStyle = [&context] { context.program.applyStyle(); };
    rangeWindow_->showHelp = [&context](const QString& page) { context.program.showHelp(page); };
    // The calendars start from the same clock the records use.
    rangeWindow_->today = [&context] { return context.state.records.now().date(); };
    rangeWindow_->applyRange = [this](const QString& filter) { tab_.tiles->showRange(filter); };
    tab_.tiles->showRangeWindow = [this] {
        // Raised and activated too, so a window already open comes to the front.
        rangeWindow_->show();
        rangeWindow_->raise();
        rangeWindow_->activateWindow();
    };
}

} // namespace linkvale
