/*
 * Checks that each tab's editing panel fits inside its scroll area without sideways scrolling. The
 * first test tries three looks: the program's own, with no style file loaded, and two style files.
 * Under each it tries the window's smallest size and 800×520, and every listed control must lie
 * wholly inside the viewport and keep a usable size. The second test drags each tab's splitter
 * fully right and checks the panel still fits. Both tests find the scroll area through scrollerOf,
 * so a panel not placed in a QScrollArea fails an assertion instead of crashing.
 */
#include "shown_window_fixture.h"

#include "analysis/page_analysis_panel.h"
#include "tiles/editing_panel.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Adds nothing to ShownWindowTest and only gives these tests their own suite name.
class PanelFitTest : public ShownWindowTest {};

// The scroll area a tab's editing panel sits in.
QScrollArea* scrollerOf(QWidget* panel) {
    // A QScrollArea holds its widget inside its viewport, so the panel's parent is the viewport
    // and the viewport's parent is the area. qobject_cast gives null when that grandparent is not
    // a QScrollArea.
    QWidget* viewport = panel->parentWidget();
    return viewport != nullptr ? qobject_cast<QScrollArea*>(viewport->parentWidget()) : nullptr;
}

TEST_F(PanelFitTest, EveryPanelFitsTheSmallestWindowWithoutScrollingSideways) {
    // tab and pageOfBookMarks are passed to showTab; Panel2 and Panel5 share tab 1 and differ only
    // in the page.
    struct Case {
        const char* panel;
        int tab;
        int pageOfBookMarks;
        // Controls a person must see without scrolling.
        std::initializer_list<const char*> seen;
    };
    const Case cases[] = {
        {"Panel1", 0, 0, {"CMBEdit1", "LISTPTFLDR", "CHKBOOK", "CHKEMAIL", "CHKPASS"}},
        {"Panel2",
         1,
         0,
         {"Edit4", "Edit5", "Edit6", "CMBGROUP", "CMBPRIORTY", "Memo1", "Edit7", "Edit8",
          "LISTUFLDR"}},
        {"Panel5", 1, 1, {"Edit17", "AnGoBtn", "TMSFNCMemo1", "ListBox2"}},
        {"Panel3",
         2,
         0,
         {"Edit9", "Edit10", "Edit11", "Edit12", "CMBGROUP2", "CMBPRIORTY2", "Edit13", "Edit14",
          "Memo2", "Edit15", "Edit16", "LISTPASFLDR"}},
        {"Panel4",
         3,
         0,
         {"Edit29", "Edit18", "CMBGROUP3", "CMBPRIORTY3", "Memo3", "CMBTIME", "CMBDURT", "ListBox1",
          "CHKAUTORUN"}},
        {"Panel6",
         4,
         0,
         {"Edit19", "Edit20", "Edit21", "CMBGROUP4", "CMBPRIORTY4", "Memo4", "DateEdit1", "Edit22",
          "Edit23", "LISTEMFLDR"}},
    };
    // The program's own look, a dark style, and a style whose larger bars and
    // tabs leave the panels less height.
    for (const char* style : {"", "Dark.style", "BlackLarge.style"}) {
        if (*style != '\0') {
            ASSERT_TRUE(
                applyStyleFile(QStringLiteral(LINKVALE_STYLES_DIR "/") + QLatin1String(style)))
                << style;
        }
        // Measured again under each style, because a style's bars and tabs change how much room
        // the window needs.
        const QSize smallest = shrinkToSmallest();
        EXPECT_LE(smallest.height(), 560) << style << ": the window fits a 1024×600 screen";
        EXPECT_LE(smallest.width(), 1000) << style;
        // The message reports the window's actual width and height, because Qt does not let resize
        // go below the minimum size.
        for (const QSize size : {smallest, QSize(800, 520)}) {
            main().resize(size);
            for (const Case& c : cases) {
                showTab(c.tab, c.pageOfBookMarks);
                const auto at = ::testing::Message() << c.panel << " under '" << style << "' at "
                                                     << main().width() << "x" << main().height();
                auto* panel = main().findChild<EditingPanel*>(QLatin1String(c.panel));
                ASSERT_NE(panel, nullptr) << at;
                QScrollArea* scroller = scrollerOf(panel);
                ASSERT_NE(scroller, nullptr) << at;
                EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << at;
                // A hidden scroll bar alone is not enough: a panel wider than the viewport would
                // be clipped on the right with no way to reach the rest.
                EXPECT_LE(panel->width(), scroller->viewport()->width()) << at;
                const QRect visible = scroller->viewport()->rect();
                for (const char* name : c.seen) {
                    auto* control = panel->findChild<QWidget*>(QLatin1String(name));
                    ASSERT_NE(control, nullptr) << at << " " << name;
                    // Mapping the control's origin into viewport coordinates and keeping its size
                    // gives the rectangle it covers there. contains() then fails if any edge lies
                    // outside what is shown without scrolling.
                    const QRect place(control->mapTo(scroller->viewport(), QPoint(0, 0)),
                                      control->size());
                    EXPECT_TRUE(visible.contains(place))
                        << at << ": " << name << " at " << place.x() << "," << place.y() << " "
                        << place.width() << "x" << place.height() << " outside " << visible.width()
                        << "x" << visible.height();
                    // A list or text box squeezed to a sliver is no use either.
                    EXPECT_GE(control->height(), 20) << at << ": " << name;
                    // Together with the height check, this rejects a control squeezed below 60×20
                    // even when it lies inside the viewport.
                    EXPECT_GE(control->width(), 60) << at << ": " << name;
                }
            }
        }
    }
}

TEST_F(PanelFitTest, TheSplitterStopsBeforeAPanelWouldScrollSideways) {
    struct Case {
        const char* panel;
        int tab;
        int pageOfBookMarks;
    };
    const Case cases[] = {{"Panel1", 0, 0}, {"Panel2", 1, 0}, {"Panel5", 1, 1},
                          {"Panel3", 2, 0}, {"Panel4", 3, 0}, {"Panel6", 4, 0}};
    // One size for every case, so a failure depends only on the tab and the splitter.
    main().resize(900, 600);
    for (const Case& c : cases) {
        showTab(c.tab, c.pageOfBookMarks);
        auto* splitter =
            main().TabControl1->currentWidget()->findChild<QSplitter*>(QStringLiteral("Splitter"));
        ASSERT_NE(splitter, nullptr) << c.panel;
        // The person drags the divider as far right as it goes.
        splitter->setSizes({splitter->width(), 0});
        // Lets the splitter and layouts apply the new sizes before any widths are read.
        QApplication::processEvents();
        auto* panel = main().findChild<EditingPanel*>(QLatin1String(c.panel));
        ASSERT_NE(panel, nullptr) << c.panel;
        QScrollArea* scroller = scrollerOf(panel);
        ASSERT_NE(scroller, nullptr) << c.panel;
        EXPECT_FALSE(scroller->horizontalScrollBar()->isVisible()) << c.panel;
        EXPECT_LE(panel->width(), scroller->viewport()->width()) << c.panel;
        // Puts the divider back in the middle. Panel2 and Panel5 share tab 1, so a divider left at
        // the far right would carry into the next case.
        splitter->setSizes({splitter->width() / 2, splitter->width() / 2});
    }
}

} // namespace
