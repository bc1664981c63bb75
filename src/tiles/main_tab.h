#pragma once

#include <QColor>
#include <QList>
#include <QString>

#include <functional>

namespace linkvale {

class Prompter;

// An entry of the menu a top bar button opens from its arrow.
struct TopBarMenuEntry {
    QString text;
    std::function<void()> triggered;
};

// What one button of the top bar shows and does while a tab is current. An
// empty text or hint leaves the one the button showed before; an empty
// handler leaves the click to the program's own. With menu entries the
// button gains an arrow that opens them; its click stays as it is.
struct TopBarButtonRole {
    QString text;
    QString hint;
    bool enabled = true;
    std::function<void()> clicked;
    QList<TopBarMenuEntry> menu;
};

// The top bar buttons that change with the tab.
struct TopBarRole {
    TopBarButtonRole add;
    TopBarButtonRole source;
    TopBarButtonRole importButton;
    TopBarButtonRole exportButton;
};

// The colours and panel style every tab wears.
struct TabLook {
    QColor tileFill;
    QColor tileText;
    QString panelStyle;  // "panelstyle" or "pushpanel"
    QColor captionColor; // the colour of the top bar's captions
};

// One of the main window's tabs, as the main window sees it.
class MainTab {
public:
    virtual ~MainTab() = default;
    // Places the tab's controls for its current size.
    virtual void layoutTab() = 0;
    // What the top bar's buttons show and do while this tab is current; the
    // tab's room fills in the handlers.
    virtual TopBarRole& topBarRole() = 0;
    virtual void applyLook(const TabLook& look) = 0;
    // Runs once the first user's tables are open and the opening steps are done.
    virtual void reloadAfterOpening() = 0;
    // A record of the tab is being edited or added.
    virtual bool editsRecord() const = 0;
    // Before the person leaves the tab, or the user's tables close: asks about
    // each record being edited or added there whether to save it. False when
    // the person stays with it (Cancel, or a Save that did not store it).
    virtual bool settleEdits(Prompter& prompter) = 0;
};

} // namespace linkvale
