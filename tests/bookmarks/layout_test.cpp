/*
 * Checks how the layout routines of the bookmark, page analysis and internet panels size and stack
 * their controls. Each test builds a panel, gives it a size, then runs its layout routine directly
 * or lets a resize event run it, and compares widths, heights and positions with values derived
 * from that size. The cases pin the widths as fixed offsets from the panel width, some heights as
 * offsets from the panel or window height, and the vertical gaps between stacked controls.
 */
#include "analysis/page_analysis_panel.h"
#include "bookmarks/bookmarks_tab.h"
#include "bookmarks/internet_tab.h"
#include "shared_choices.h"
#include "tiles/editing_panel.h"

#include <Qsci/qsciscintilla.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// Bottom edge in the parent's coordinates, used to check that one control starts a fixed gap below
// another.
int bottom(const QWidget* w) {
    return w->y() + w->height();
}

TEST(BookMarksLayout, PageInformationFollowsThePanelSize) {
    struct Case {
        // One row per panel size: the full field width is panelWidth - 235 (700 gives 465) and the
        // memo height is panelHeight - 450 (800 gives 350, 600 gives 150).
        int panelWidth, panelHeight, fieldWidth, halfWidth, memoHeight;
    };
    // 465 / 2 = 232.5 and 665 / 2 = 332.5 round to the even neighbour; 467 / 2 rounds up.
    const Case cases[] = {
        {700, 800, 465, 231, 350}, {702, 600, 467, 233, 150}, {900, 1000, 665, 331, 550}};
    for (const Case& c : cases) {
        // Each size gets a fresh tab, so no geometry left over from the previous case can satisfy
        // the checks.
        linkvale::testing::SharedChoices choices;
        BookmarksTab tab(choices.lists);
        // Only the inner panel is resized, and the layout routine is called directly, so no event
        // loop is needed.
        tab.Panel2->resize(c.panelWidth, c.panelHeight);
        tab.LayoutBookMarksTab();
        // The size is streamed into every failure message, so a failure names the case that broke
        // it.
        const auto at = ::testing::Message() << c.panelWidth << "x" << c.panelHeight;
        for (QWidget* field : std::initializer_list<QWidget*>{
                 tab.Edit4, tab.Edit5, tab.Edit6, tab.LISTUFLDR, tab.Label47, tab.Memo1})
            EXPECT_EQ(field->width(), c.fieldWidth) << at << field->objectName().toStdString();
        for (QWidget* half :
             std::initializer_list<QWidget*>{tab.CMBGROUP, tab.CMBPRIORTY, tab.Edit7, tab.Edit8})
            EXPECT_EQ(half->width(), c.halfWidth) << at << half->objectName().toStdString();
        EXPECT_EQ(tab.Memo1->height(), c.memoHeight) << at;
        // The folder list keeps a height of 215 whatever the panel height, so only the memo
        // absorbs height changes.
        EXPECT_EQ(tab.LISTUFLDR->height(), 215) << at;
        // The half-width controls sit in pairs on one row with a 2-pixel gap between them.
        EXPECT_EQ(tab.CMBPRIORTY->x(), tab.CMBGROUP->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Edit8->x(), tab.Edit7->x() + c.halfWidth + 2) << at;
        // From here down the checks follow the stack from top to bottom: memo, the Edit7/Edit8
        // row, folder list, Label47, each 2 pixels below the one above. Labels 12 and 13 sit 2
        // pixels lower than the row they name.
        EXPECT_EQ(tab.Edit7->y(), bottom(tab.Memo1) + 2) << at;
        EXPECT_EQ(tab.Edit8->y(), tab.Edit7->y()) << at;
        EXPECT_EQ(tab.LISTUFLDR->y(), bottom(tab.Edit8) + 2) << at;
        EXPECT_EQ(tab.Label12->y(), tab.Edit7->y() + 2) << at;
        EXPECT_EQ(tab.Label13->y(), tab.LISTUFLDR->y() + 2) << at;
        EXPECT_EQ(tab.Label47->y(), bottom(tab.LISTUFLDR) + 2) << at;
        // Everything fits in the panel.
        EXPECT_LE(bottom(tab.Label47), c.panelHeight) << at;
    }
}

TEST(BookMarksLayout, PageAnalysisGetsTheFocusOfItsSearchBox) {
    linkvale::testing::SharedChoices choices;
    BookmarksTab tab(choices.lists);
    // The tab is shown before the switch, and the check is made on the focus the switch leaves
    // behind.
    tab.show();
    tab.TabControl2->setCurrentIndex(1);
    EXPECT_EQ(tab.TabControl2->tabText(0), QStringLiteral("Page Information"));
    EXPECT_EQ(tab.TabControl2->tabText(1), QStringLiteral("Page Analysis"));
    // Opening the second tab leaves the search box of the analysis panel as the focus widget.
    EXPECT_EQ(tab.focusWidget(), tab.Panel5->Edit17);
}

TEST(PageAnalysisLayout, SourceAndFindingsFollowThePanelAndTheWindow) {
    QWidget window;
    // The window is taller than the panel (700 against 500), so the list height check can tell
    // which of the two it follows.
    window.resize(1000, 700);
    PageAnalysisPanel panel;
    panel.setParent(&window);
    panel.resize(640, 500);
    panel.LayoutPageAnalysis();
    // Both widths are the panel width less 88 (640 gives 552).
    EXPECT_EQ(panel.TMSFNCMemo1->width(), 552);
    EXPECT_EQ(panel.ListBox2->width(), 552);
    // The findings list takes the window height, not the panel height: 700 less the memo's bottom
    // less 220.
    EXPECT_EQ(panel.ListBox2->height(), 700 - (bottom(panel.TMSFNCMemo1) + 220));
    EXPECT_FALSE(panel.BkClrHTMBtn->isEnabled());
    EXPECT_TRUE(panel.TMSFNCMemo1->isReadOnly());
}

TEST(InternetLayout, FieldsAndLinesFollowThePanelWidth) {
    linkvale::testing::SharedChoices choices;
    InternetTab tab(choices.lists);
    // A 600-pixel panel gives fields of 600 - 72 = 528 and lines of 600 - 25 = 575; the resize
    // test checks the same offsets at another width.
    tab.Panel1->resize(600, 500);
    tab.LayoutInternetTab();
    for (QWidget* control : std::initializer_list<QWidget*>{
             tab.CMBEdit1, tab.LISTPTFLDR, tab.CMBGROUP1, tab.Edit2, tab.CMBSEARCHENG,
             tab.EditSearchURL, tab.Edit3, tab.Edit30, tab.Label3, tab.Label4, tab.Label5,
             tab.Label8, tab.Label43, tab.LabelSearchURL, tab.Label44, tab.Label45})
        EXPECT_EQ(control->width(), 528) << control->objectName().toStdString();
    EXPECT_EQ(tab.Line1->width(), 575);
    EXPECT_EQ(tab.Line2->width(), 575);
    EXPECT_EQ(tab.TICMBMODE->count(), 3);
    EXPECT_EQ(tab.TICMBMODE->itemText(2), QStringLiteral("Add Search Engine Urls"));
}

TEST(InternetLayout, APanelResizeRunsItsLayoutRoutine) {
    linkvale::testing::SharedChoices choices;
    InternetTab tab(choices.lists);
    // Sizes go to the whole tab and reach Panel1 only through resize events, so the event loop
    // must run after each resize.
    tab.resize(1000, 600);
    tab.show();
    QCoreApplication::processEvents();
    const int before = tab.Panel1->width();
    tab.resize(1300, 600);
    QCoreApplication::processEvents();
    // The layout check means something only if the panel really grew.
    ASSERT_GT(tab.Panel1->width(), before);
    // The panel's layout routine ran on the resize, because the same offsets of 72 and 25 hold at
    // the new width.
    EXPECT_EQ(tab.CMBEdit1->width(), tab.Panel1->width() - 72);
    EXPECT_EQ(tab.Line2->width(), tab.Panel1->width() - 25);
}

} // namespace
