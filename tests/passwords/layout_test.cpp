/*
 * Checks that LayoutPasswordsTab sizes and stacks the tab's fields from the size of Panel3, and
 * that the password box Edit14 starts masked. Each case resizes the panel, runs the layout, and
 * compares widths, gaps and heights with numbers worked out for that size.
 */
#include "passwords/passwords_tab.h"
#include "shared_choices.h"
#include "tiles/editing_panel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// One past the widget's last row, so a 2-row gap below it starts at bottom(w) + 2.
int bottom(const QWidget* w) {
    return w->y() + w->height();
}

TEST(PasswordsLayout, FieldsFollowThePanelSize) {
    struct Case {
        int panelWidth, panelHeight, fieldWidth, halfWidth, memoHeight, folderHeight;
    };
    // In both cases the full field width is the panel width less 240. A half width is (field width
    // - 2) / 2 rounded down, so 700 gives 460 and 229, and 705 gives 465 and 231. Only the memo
    // takes up a change in height: 800 gives 370 and 640 gives 210, while the folder list stays
    // 140 high.
    const Case cases[] = {{700, 800, 460, 229, 370, 140}, {705, 640, 465, 231, 210, 140}};
    for (const Case& c : cases) {
        // Each case builds its own choices and tab, so no size left over from the case before can
        // carry over.
        linkvale::testing::SharedChoices choices;
        PasswordsTab tab(choices.lists);
        tab.Panel3->resize(c.panelWidth, c.panelHeight);
        tab.LayoutPasswordsTab();
        // Streamed into every failure so that it names the panel size it came from.
        const auto at = ::testing::Message() << c.panelWidth << "x" << c.panelHeight;
        for (QWidget* field :
             std::initializer_list<QWidget*>{tab.Edit9, tab.Edit10, tab.Edit11, tab.Edit12,
                                             tab.LISTPASFLDR, tab.Memo2, tab.Label48})
            EXPECT_EQ(field->width(), c.fieldWidth) << at << field->objectName().toStdString();
        for (QWidget* half : std::initializer_list<QWidget*>{
                 tab.CMBGROUP2, tab.CMBPRIORTY2, tab.Edit13, tab.Edit14, tab.Edit15, tab.Edit16})
            EXPECT_EQ(half->width(), c.halfWidth) << at << half->objectName().toStdString();
        EXPECT_EQ(tab.CMBPRIORTY2->x(), tab.CMBGROUP2->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Edit14->x(), tab.Edit13->x() + c.halfWidth + 2) << at;
        EXPECT_EQ(tab.Edit16->x(), tab.Edit14->x()) << at;
        EXPECT_EQ(tab.Memo2->height(), c.memoHeight) << at;
        EXPECT_EQ(tab.Edit15->y(), bottom(tab.Memo2) + 2) << at;
        EXPECT_EQ(tab.Edit16->y(), tab.Edit15->y()) << at;
        EXPECT_EQ(tab.LISTPASFLDR->y(), bottom(tab.Edit15) + 2) << at;
        EXPECT_EQ(tab.LISTPASFLDR->height(), c.folderHeight) << at;
        EXPECT_EQ(tab.Label28->y(), tab.Memo2->y() + 2) << at;
        EXPECT_EQ(tab.Label20->y(), tab.Edit15->y() + 2) << at;
        EXPECT_EQ(tab.Label21->y(), tab.LISTPASFLDR->y() + 2) << at;
        EXPECT_EQ(tab.Label48->y(), bottom(tab.LISTPASFLDR) + 2) << at;
        EXPECT_LE(bottom(tab.Label48), c.panelHeight) << at;
    }
}

TEST(PasswordsLayout, ThePasswordIsMasked) {
    linkvale::testing::SharedChoices choices;
    PasswordsTab tab(choices.lists);
    EXPECT_EQ(tab.Edit14->echoMode(), QLineEdit::Password);
}

} // namespace
