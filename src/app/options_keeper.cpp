/*
 * Moves a user's options record between the options table and the running program. ApplyOptions
 * copies each field the record holds into the state or globals, and a field it lacks leaves the
 * current value, except the icon paths, which fall back to the program's defaults. It then applies
 * the style and places the window, opens the start URL and start list, and calls the refresh and
 * grid routines. UpDateOptionsFile lays the values kept in the state over those it is given before
 * writing, and UpDatePositions writes only the placement.
 */
#include "app/options_keeper.h"

#include "app/style_sheet.h"
#include "state/program_start.h"
#include "store/filter_expression.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace linkvale {

OptionsKeeper::OptionsKeeper(Globals& globals, MainWindowState& state, Tables& tables,
                             QWidget& mainWindow)
    : globals_(globals), state_(state), tables_(tables), mainWindow_(mainWindow) {}

void OptionsKeeper::ApplyOptions() {
    const OptionsRecord r = readOptionsRecord(tables_.ClientDataSet10);
    if (r.styleLocation)
        state_.STYLE_NAME = *r.styleLocation;
    if (r.runBrowser)
        state_.RUNBRWSR_FLG = *r.runBrowser;
    if (r.horizontalGrid)
        state_.HGRIDLINES_FLG = *r.horizontalGrid;
    if (r.runLists)
        globals_.RUNLIST_FLG = *r.runLists;
    // A user without an icon path of their own sees the program's pictures,
    // not those of the user signed on before.
    const DefaultIcons defaults = defaultIcons(state_);
    globals_.ICONURL_FILE = r.urlIcon.value_or(defaults.url);
    globals_.ICONPASS_FILE = r.passwordIcon.value_or(defaults.password);
    globals_.ICONLIST_FILE = r.listIcon.value_or(defaults.list);
    globals_.ICONEMLR_FILE = r.receivedEmailIcon.value_or(defaults.receivedEmail);
    globals_.ICONEMLS_FILE = r.sentEmailIcon.value_or(defaults.sentEmail);
    applyStyleFile(state_.STYLE_PATH + state_.STYLE_NAME);
    if (r.winLeft)
        state_.WINLEFT = *r.winLeft;
    if (r.winTop)
        state_.WINTOP = *r.winTop;
    if (r.winHeight)
        state_.WINHEIGHT = *r.winHeight;
    if (r.winWidth)
        state_.WINWIDTH = *r.winWidth;
    // All four placement values are set before the window is placed.
    placeMainWindow();
    if (r.startUrl && RunBrowser)
        RunBrowser(*r.startUrl);
    if (r.startList)
        openStartList(*r.startList);
    if (r.defaultGroup)
        state_.records.SETCURGROUP = *r.defaultGroup;
    if (r.defaultPriority)
        state_.records.SETCURPRIORITY = *r.defaultPriority;
    if (r.networkUserName)
        state_.IPUSER_NAME = *r.networkUserName;
    if (r.tileColor)
        state_.FOLDERTILE_CLR = *r.tileColor;
    if (r.tileTextColor)
        state_.DETAILTILE_CLR = *r.tileTextColor;
    if (r.showQuickTips)
        state_.DSPQCKTPS_FLG = *r.showQuickTips;
    if (r.sourceSearchStart)
        state_.HTM_SRCHSTRT = *r.sourceSearchStart;
    if (r.favoritesPath)
        state_.FAVORITE_PATH = *r.favoritesPath;
    if (refreshOptionsWindow)
        refreshOptionsWindow();
    // Runs last so the tile colors read the FOLDERTILE_CLR and DETAILTILE_CLR just read.
    if (SetGridColor)
        SetGridColor();
}

void OptionsKeeper::placeMainWindow() {
    // A user whose record never stored a placement keeps the window as it is.
    if (state_.WINWIDTH == 0 && state_.WINHEIGHT == 0)
        return;
    placeWindow(mainWindow_, state_.WINLEFT, state_.WINTOP, state_.WINHEIGHT, state_.WINWIDTH);
}

void OptionsKeeper::openStartList(const QString& listName) {
    Table& lists = tables_.ClientDataSet4;
    Table& members = tables_.ClientDataSet5;
    // Does nothing when either table is closed or no list has this name.
    if (!lists.isOpen() || !members.isOpen() || !lists.locate(QStringLiteral("ListName"), listName))
        return;
    // The filter stays on the members table after return, even when there is no browser routine.
    members.setFilter(QStringLiteral("[ListName] = ") + quoteFilterValue(listName));
    if (!RunBrowser)
        return;
    // Opens each member's URL in table order, one browser call per member.
    for (members.first(); !members.atEnd(); members.next())
        RunBrowser(members.text(QStringLiteral("URLLocation")));
}

// The values arrive by value, so the fields written here do not reach the caller's copy.
void OptionsKeeper::UpDateOptionsFile(OptionsValues values) {
    values.styleLocation = state_.STYLE_NAME;
    values.runBrowser = state_.RUNBRWSR_FLG;
    values.horizontalGrid = state_.HGRIDLINES_FLG;
    values.defaultGroup = state_.records.SETCURGROUP;
    values.defaultPriority = state_.records.SETCURPRIORITY;
    values.networkUserName = state_.IPUSER_NAME;
    values.tileColor = state_.FOLDERTILE_CLR;
    values.tileTextColor = state_.DETAILTILE_CLR;
    values.showQuickTips = state_.DSPQCKTPS_FLG;
    values.favoritesPath = state_.FAVORITE_PATH;
    writeOptionsRecord(tables_.ClientDataSet10, values);
}

void OptionsKeeper::UpDatePositions() {
    Table& options = tables_.ClientDataSet10;
    // Nothing is written while the table is closed or its file does not exist.
    if (!options.isOpen() || !options.fileExists())
        return;
    writeWindowPlacement(options,
                         {state_.WINLEFT, state_.WINTOP, state_.WINHEIGHT, state_.WINWIDTH});
}

// The test uses the size after any resize. The window moves only when that rectangle overlaps some
// screen's available area; otherwise it stays where it was. With one 1920×1080 screen, a left of
// -5000 overlaps nothing, so the window does not move.
void placeWindow(QWidget& window, int left, int top, int height, int width) {
    if (width > 0 && height > 0)
        window.resize(width, height);
    const QRect wanted(left, top, window.width(), window.height());
    for (const QScreen* screen : QGuiApplication::screens()) {
        if (screen->availableGeometry().intersects(wanted)) {
            window.move(left, top);
            return;
        }
    }
}

} // namespace linkvale
