#pragma once

#include "browsing_fixture.h"

#include "app/style_sheet.h"

#include <QApplication>
#include <QTabWidget>

namespace linkvale::testing {

// The main window shown with the program's own style sheet and the Samples
// user signed on, as a person finds it after starting the program.
class ShownWindowTest : public BrowsingTest {
protected:
    void SetUp() override {
        qApp->setStyleSheet(baseStyleSheet());
        program = std::make_unique<Program>(dir.path());
        ASSERT_TRUE(program->showSignedOnAsSamples());
    }
    void TearDown() override {
        main().hide();
        qApp->setStyleSheet(QString());
    }
    // The smallest size the window lets a person give it.
    QSize shrinkToSmallest() {
        main().resize(1, 1);
        QApplication::processEvents();
        return main().size();
    }
    void showTab(int tab, int pageOfBookMarks = 0) {
        main().TabControl1->setCurrentIndex(tab);
        bookmarks().TabControl2->setCurrentIndex(pageOfBookMarks);
        QApplication::processEvents();
    }
};

} // namespace linkvale::testing
