/*
 * Checks keyboard navigation in the editing panels of the shown main window. Tab and Shift+Tab
 * must visit a panel's controls in a fixed reading order and then leave the panel for something a
 * person sees. They must never type tab characters, while Ctrl+Tab must type one into a multi-line
 * box. Keys go as press and release events to whichever widget holds focus. Focus is then mapped
 * back to the panel's direct child that contains it. Each case switches tab and page, and on
 * editing tabs first clicks Add so every field is enabled.
 */
#include "shown_window_fixture.h"

#include "analysis/page_analysis_panel.h"
#include "email/email_tab.h"
#include "lists/lists_tab.h"
#include "tiles/editing_panel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class FocusWalkTest : public ShownWindowTest {
protected:
    void SetUp() override {
        ShownWindowTest::SetUp();
        // QApplication::focusWidget reports nothing while the window is not active, and every
        // check here reads it.
        main().activateWindow();
        QApplication::processEvents();
    }
};

// Sends the key straight to the focused widget, then processes events so any focus change caused
// by the key has happened before the caller reads focus; with nothing focused it fails and returns
// without sending.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier,
              const QString& text = {}) {
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
    QApplication::processEvents();
}

// The control of the panel that has the focus: a box's own line edit counts
// as the box.
QString focusedControl(const QWidget* panel) {
    // Climbs from the focused widget to the ancestor whose parent is the panel; a combo box's
    // inner line edit climbs one level to the box, whose parent is the panel.
    for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
        if (w->parentWidget() == panel)
            return w->objectName();
    // A marker instead of a name when focus is outside the panel or nowhere, so a failed
    // comparison shows where the focus went.
    return QApplication::focusWidget() != nullptr
               ? QStringLiteral("outside: ") + QApplication::focusWidget()->objectName()
               : QStringLiteral("nothing");
}

// Every control of the panel a person can reach with the keyboard.
QStringList reachableControls(const QWidget* panel) {
    QStringList names;
    // Only direct children count, as in focusedControl; a visible, enabled child whose focus
    // policy includes Tab is reachable. The list is sorted because findChildren order need not
    // match the walk.
    for (QWidget* child : panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->isVisible() && child->isEnabled() && (child->focusPolicy() & Qt::TabFocus))
            names.append(child->objectName());
    names.sort();
    return names;
}

TEST_F(FocusWalkTest, TabWalksEachPanelInReadingOrderAndLeavesTheTextBoxes) {
    struct Case {
        int tab;
        int pageOfBookMarks;
        const char* panel;
        const char* addButton; // a new record makes every field editable
        QStringList order;
    };
    // tab is the index in TabControl1 and pageOfBookMarks the page passed with it to showTab;
    // order is the expected walk, first control to last.
    const Case cases[] = {
        {0,
         0,
         "Panel1",
         nullptr,
         {"CMBEdit1", "LISTPTFLDR", "CHKBOOK", "CHKEMAIL", "CHKPASS", "CMBGROUP1", "Edit2",
          "CMBSEARCHENG", "EditSearchURL", "Edit3", "Edit30"}},
        {1,
         0,
         "Panel2",
         "TUAddBtn",
         {"Edit4", "Edit5", "Edit6", "CMBGROUP", "CMBPRIORTY", "Memo1", "Edit7", "Edit8",
          "LISTUFLDR"}},
        {1, 1, "Panel5", nullptr, {"Edit17", "AnGoBtn", "TUPictBtn", "TMSFNCMemo1", "ListBox2"}},
        {2,
         0,
         "Panel3",
         "TPAddBtn",
         {"Edit9", "Edit10", "Edit11", "Edit12", "CMBGROUP2", "CMBPRIORTY2", "Edit13", "Edit14",
          "Memo2", "Edit15", "Edit16", "LISTPASFLDR"}},
        {3,
         0,
         "Panel4",
         "TLAddBtn",
         {"Edit29", "Edit18", "CMBGROUP3", "CMBPRIORTY3", "Memo3", "CMBTIME", "CMBDURT", "ListBox1",
          "CHKAUTORUN"}},
        {4,
         0,
         "Panel6",
         "TEAddBtn",
         {"Edit19", "Edit20", "Edit21", "CMBGROUP4", "CMBPRIORTY4", "Memo4", "DateEdit1", "Edit22",
          "Edit23", "LISTEMFLDR"}},
    };
    for (const Case& c : cases) {
        showTab(c.tab, c.pageOfBookMarks);
        auto* panel = main().findChild<EditingPanel*>(QLatin1String(c.panel));
        ASSERT_NE(panel, nullptr) << c.panel;
        if (c.addButton != nullptr) {
            auto* add = main().TabControl1->currentWidget()->findChild<QAbstractButton*>(
                QLatin1String(c.addButton));
            ASSERT_NE(add, nullptr) << c.addButton;
            add->click();
            QApplication::processEvents();
        }
        // The reachable set is compared sorted first, so a missing or extra field is told apart
        // from a wrong order.
        QStringList expected = c.order;
        expected.sort();
        EXPECT_EQ(reachableControls(panel), expected) << c.panel << ": every field is walked";

        // The walk starts on the first control, given focus directly; with n controls Tab is
        // pressed n-1 times, e.g. the eleven controls of Panel1 take ten presses.
        panel->findChild<QWidget*>(c.order.first())->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        QStringList walked = {focusedControl(panel)};
        for (qsizetype step = 1; step < c.order.size(); ++step) {
            pressKey(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
            walked.append(focusedControl(panel));
        }
        EXPECT_EQ(walked, c.order) << c.panel;
        // Shift+Tab walks back the same way.
        QStringList back = {focusedControl(panel)};
        for (qsizetype step = 1; step < c.order.size(); ++step) {
            pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(focusedControl(panel));
        }
        EXPECT_EQ(back, c.order) << c.panel << " backwards";
        // Leaving the panel backwards reaches a control a person sees, not the
        // area the panel scrolls in.
        pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
        const QWidget* before = QApplication::focusWidget();
        ASSERT_NE(before, nullptr) << c.panel;
        EXPECT_FALSE(before->isAncestorOf(panel))
            << c.panel << ": Shift+Tab stops at " << before->objectName().toStdString();
        // None of the Tab presses may have typed a tab into any memo of the panel.
        for (auto* memo : panel->findChildren<QPlainTextEdit*>())
            EXPECT_FALSE(memo->toPlainText().contains(QLatin1Char('\t'))) << c.panel;
    }
}

// Ctrl+Tab inside a memo must type a single tab character, keep the focus in the memo and leave
// the main tab as it was.
TEST_F(FocusWalkTest, CtrlTabTypesATabIntoAMultiLineTextBox) {
    struct Case {
        int tab;
        const char* addButton;
        const char* memo;
    };
    const Case cases[] = {{1, "TUAddBtn", "Memo1"},
                          {2, "TPAddBtn", "Memo2"},
                          {3, "TLAddBtn", "Memo3"},
                          {4, "TEAddBtn", "Memo4"}};
    for (const Case& c : cases) {
        showTab(c.tab);
        QWidget* tab = main().TabControl1->currentWidget();
        // Add is clicked first so the memo is editable, which is asserted before typing.
        tab->findChild<QAbstractButton*>(QLatin1String(c.addButton))->click();
        QApplication::processEvents();
        auto* memo = tab->findChild<QPlainTextEdit*>(QLatin1String(c.memo));
        ASSERT_NE(memo, nullptr) << c.memo;
        ASSERT_FALSE(memo->isReadOnly()) << c.memo;
        memo->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        pressKey(Qt::Key_Tab, Qt::ControlModifier, QStringLiteral("\t"));
        EXPECT_EQ(memo->toPlainText(), QStringLiteral("\t")) << c.memo;
        EXPECT_EQ(QApplication::focusWidget(), memo) << c.memo;
        EXPECT_EQ(main().TabControl1->currentWidget(), tab) << c.memo << ": the tab stays";
    }
}

} // namespace
