/*
 * Builds the Internet tab: a toolbar of record buttons with a mode box, and a scrolling editing
 * panel with fixed-position sections for folders, groups and search engines. The constructor
 * builds the toolbar, then the panel, then fills the group box from the shared pick lists. Other
 * objects hook their behaviour in through connectModeActions, whose handlers run only while the
 * mode box shows their mode. The panel's layout hook calls LayoutInternetTab, which stretches
 * fields and lines to the panel's width and respaces the three kind boxes.
 */
#include "bookmarks/internet_tab.h"

#include "tiles/choice_boxes.h"
#include "tiles/editing_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace linkvale {

namespace {

// Left margin of every field and caption; LayoutInternetTab keeps the same margin on the right.
constexpr int Left = 36;
// Design width of fields and captions; LayoutInternetTab replaces it with the panel width less
// both margins.
constexpr int Width = 400;
constexpr int LeastWidth = 400;
// Widest step between the three kind check boxes; narrower panels share their width among them
// instead.
constexpr int KindSpacing = 120;

// Editable so a new name can be typed; NoInsert keeps typed text out of the list, so entries come
// only from whoever fills the box.
QComboBox* editableBox(EditingPanel& panel, const QString& name, int top, const QString& hint) {
    auto* box =
        panel.place<QComboBox>(name, QRect(Left, top, Width, EditingPanel::FieldHeight), hint);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    return box;
}

// The line starts at x 12 and is 47 wider than a field, so it overhangs the fields on both sides
// until LayoutInternetTab sets it to the panel width less 25.
QFrame* dividingLine(EditingPanel& panel, const QString& name, int top) {
    auto* line = panel.place<QFrame>(name, QRect(12, top, Width + 47, 3));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

} // namespace

InternetTab::InternetTab(PickLists& choices, QWidget* parent)
    : RecordTab(QStringLiteral("TileList1"), 3, 4, parent) {
    buildToolBar();
    Panel1 = new EditingPanel(QStringLiteral("Panel1"));
    // The sections keep their height and scroll; the width gives way down to
    // room for the three kinds of folder side by side.
    setEditingSide(Panel1->inScrollArea(LeastWidth, 502));
    buildPanel();
    addStyledPanel(Panel1);
    // Needs CMBGROUP1, so it must follow buildPanel.
    offerGroups(*CMBGROUP1, choices.groups);
    // Add takes an address only once a shortcut has been opened.
    topBarRole().add.enabled = false;
    topBarRole().source.enabled = false;
}

// Reads the list entry at the current index rather than currentText, so text typed into the
// editable box but not chosen from the list is not returned.
QString InternetTab::chosenGroup() const {
    return CMBGROUP1->currentIndex() >= 0 ? CMBGROUP1->itemText(CMBGROUP1->currentIndex())
                                          : QString();
}

// The base look goes first; the separators then take the caption colour of that look.
void InternetTab::applyLook(const TabLook& look) {
    RecordTab::applyLook(look);
    setSeparatorColor(look.captionColor);
}

void InternetTab::buildToolBar() {
    TIAddBtn = addToolButton(QStringLiteral("TIAddBtn"), QStringLiteral("record-add"),
                             QStringLiteral("Add Folders, Groups or Search Engine URL"));
    TIEditBtn =
        addToolButton(QStringLiteral("TIEditBtn"), QStringLiteral("record-edit"),
                      QStringLiteral("Edit Folders, Groups or Search Engine URL Information"));
    TISaveBtn = addToolButton(QStringLiteral("TISaveBtn"), QStringLiteral("record-save"),
                              QStringLiteral("Save Added Folder, Group or Search Engine URL"));
    TIDelBtn = addToolButton(QStringLiteral("TIDelBtn"), QStringLiteral("record-delete"),
                             QStringLiteral("Delete Folder, Group or Search Engine URL"));
    TIUndoBtn = addToolButton(QStringLiteral("TIUndoBtn"), QStringLiteral("record-undo"),
                              QStringLiteral("Undo added Folder, Group or Search Engine URL"));
    TISrhIconBtn = addToolButton(QStringLiteral("TISrhIconBtn"), QStringLiteral("record-icon"),
                                 QStringLiteral("Add Icon for Search Engine URL"));
    toolBar()->addSeparator();
    // The entries are the mode constants that connectModeActions compares with currentText, so a
    // mode's text must match in both places.
    TICMBMODE = new QComboBox(toolBar());
    TICMBMODE->setObjectName(QStringLiteral("TICMBMODE"));
    TICMBMODE->setToolTip(QStringLiteral("Add Folders, Groups, or Search Engine"));
    TICMBMODE->addItems({FolderMode, GroupMode, SearchEngineMode});
    toolBar()->addWidget(TICMBMODE);
}

void InternetTab::buildPanel() {
    EditingPanel& p = *Panel1;
    const auto caption = [&p](const QString& name, const QString& text, int top) {
        return p.placeLabel(name, text, QRect(Left, top, Width, 18));
    };
    // Each caption sits 20 above its field and the next caption 32 below the field, as with 6, 26
    // and 58 here; the dividing lines at 180 and 290 split the sections.
    Label3 =
        caption(QStringLiteral("Label3"), QStringLiteral("Enter New Favorite Folder Name:"), 6);
    CMBEdit1 = editableBox(p, QStringLiteral("CMBEdit1"), 26, QString());
    Label4 =
        caption(QStringLiteral("Label4"), QStringLiteral("New Favorite Folder Parent Folder:"), 58);
    LISTPTFLDR = p.place<QListWidget>(QStringLiteral("LISTPTFLDR"), QRect(Left, 78, Width, 70));
    // Placed 120 apart as KindSpacing gives; LayoutInternetTab recomputes their x and width.
    CHKBOOK = p.place<QCheckBox>(QStringLiteral("CHKBOOK"), QRect(Left, 152, 110, 22));
    CHKBOOK->setText(QStringLiteral("Bookmark"));
    CHKEMAIL = p.place<QCheckBox>(QStringLiteral("CHKEMAIL"), QRect(Left + 120, 152, 110, 22));
    CHKEMAIL->setText(QStringLiteral("EMail"));
    CHKPASS = p.place<QCheckBox>(QStringLiteral("CHKPASS"), QRect(Left + 240, 152, 110, 22));
    CHKPASS->setText(QStringLiteral("Passwords"));
    Line1 = dividingLine(p, QStringLiteral("Line1"), 180);

    Label5 = caption(QStringLiteral("Label5"), QStringLiteral("Enter Group Name:"), 186);
    CMBGROUP1 =
        editableBox(p, QStringLiteral("CMBGROUP1"), 206,
                    QStringLiteral("Add or Select Group for Urls independent of Favorites"));
    Label8 = caption(QStringLiteral("Label8"), QStringLiteral("Enter Group Description:"), 238);
    Edit2 = p.place<QLineEdit>(QStringLiteral("Edit2"),
                               QRect(Left, 258, Width, EditingPanel::FieldHeight),
                               QStringLiteral("Enter Group Description"));
    Line2 = dividingLine(p, QStringLiteral("Line2"), 290);

    Label43 = caption(QStringLiteral("Label43"), QStringLiteral("Enter Search Engine Name:"), 296);
    CMBSEARCHENG =
        editableBox(p, QStringLiteral("CMBSEARCHENG"), 316,
                    QStringLiteral("Drag and Drop Search Engine Url here to add to Linkvale"));
    LabelSearchURL =
        caption(QStringLiteral("LabelSearchURL"), QStringLiteral("Enter Search Engine Url:"), 348);
    EditSearchURL = p.place<QLineEdit>(
        QStringLiteral("EditSearchURL"), QRect(Left, 368, Width, EditingPanel::FieldHeight),
        QStringLiteral("Type the Search Engine's Url, or Drag and Drop it here"));
    Label44 =
        caption(QStringLiteral("Label44"), QStringLiteral("Enter Search Engine Description:"), 400);
    Edit3 = p.place<QLineEdit>(QStringLiteral("Edit3"),
                               QRect(Left, 420, Width, EditingPanel::FieldHeight),
                               QStringLiteral("Enter Search Engine Description"));
    Label45 = caption(QStringLiteral("Label45"),
                      QStringLiteral(" Search Engine Icon - Double Click"), 452);
    Edit30 = p.place<QLineEdit>(
        QStringLiteral("Edit30"), QRect(Left, 472, Width, EditingPanel::FieldHeight),
        QStringLiteral("Double Click to find Special Icon n for Search Engine"));

    // Set last, since LayoutInternetTab resizes every control made above and each must exist
    // first.
    Panel1->layout = [this] { LayoutInternetTab(); };
}

// Each call adds one connection per button, so several modes share the same buttons and the mode
// test picks which handler runs; an empty handler is skipped, and the connections go when context
// is destroyed.
void InternetTab::connectModeActions(const QString& mode, QObject* context,
                                     const ModeActions& actions) {
    const std::pair<QToolButton*, std::function<void()>> buttons[] = {{TIAddBtn, actions.add},
                                                                      {TIEditBtn, actions.edit},
                                                                      {TISaveBtn, actions.save},
                                                                      {TIUndoBtn, actions.undo},
                                                                      {TIDelBtn, actions.remove}};
    for (const auto& [button, action] : buttons)
        connect(button, &QToolButton::clicked, context, [this, mode, action] {
            if (action && TICMBMODE->currentText() == mode)
                action();
        });
}

void InternetTab::LayoutInternetTab() {
    const int w = Panel1->width();
    for (QWidget* control : std::initializer_list<QWidget*>{
             CMBEdit1, LISTPTFLDR, CMBGROUP1, Edit2, CMBSEARCHENG, EditSearchURL, Edit3, Edit30,
             Label3, Label4, Label5, Label8, Label43, LabelSearchURL, Label44, Label45})
        control->resize(w - 72, control->height());
    for (QFrame* line : {Line1, Line2})
        line->resize(w - 25, line->height());
    const int spacing = std::min(KindSpacing, (w - 72) / 3);
    int x = Left;
    for (QCheckBox* kind : {CHKBOOK, CHKEMAIL, CHKPASS}) {
        kind->setGeometry(x, kind->y(), spacing - 10, kind->height());
        x += spacing;
    }
}

// A plain HLine frame draws in the WindowText colour, so that palette role sets the line's colour.
void InternetTab::setSeparatorColor(const QColor& color) {
    for (QFrame* line : {Line1, Line2}) {
        QPalette palette = line->palette();
        palette.setColor(QPalette::WindowText, color);
        line->setPalette(palette);
    }
}

} // namespace linkvale
