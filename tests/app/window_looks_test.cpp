#include "browsing_fixture.h"

#include "app/style_sheet.h"

#include <QApplication>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The main window shown with the program's own style sheet, as it starts.
class WindowLooksTest : public BrowsingTest {
protected:
    void SetUp() override {
        qApp->setStyleSheet(baseStyleSheet());
        program = std::make_unique<Program>(dir.path());
        program->script = {Typed{QStringLiteral("Samples"), QString()}};
        main().show();
        QApplication::processEvents(); // the sign-on follows the first show
        ASSERT_TRUE(program->script.empty());
    }
    void TearDown() override {
        main().hide();
        qApp->setStyleSheet(QString());
    }
    // Every button of the top bar shows its whole caption inside the bar.
    void expectWholeTopBar(const QString& at) {
        QApplication::processEvents();
        const QToolBar& bar = *main().TopBar;
        const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
        for (const QToolButton* button : buttons) {
            const std::string name = button->objectName().toStdString() + " " + at.toStdString();
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button")) {
                EXPECT_FALSE(button->isVisibleTo(&bar)) << "no button hides behind " << name;
                continue;
            }
            EXPECT_TRUE(button->isVisibleTo(&bar)) << name;
            EXPECT_GE(button->width(), button->sizeHint().width()) << "caption cut: " << name;
            EXPECT_TRUE(bar.rect().contains(button->geometry())) << name;
        }
    }
};

TEST_F(WindowLooksTest, TheTopBarShowsEveryButtonWholeAtTheSmallestSizeAndAt800By520) {
    main().resize(1, 1);
    QApplication::processEvents();
    const QSize smallest = main().size();
    EXPECT_LE(smallest.width(), 800) << "800 × 520 is a size the window allows";
    EXPECT_LE(smallest.height(), 520);
    for (const QSize size : {smallest, QSize(800, 520)}) {
        main().resize(size);
        // The captions of the import and export buttons change with the tab.
        for (int tab = 0; tab < main().TabControl1->count(); ++tab) {
            main().TabControl1->setCurrentIndex(tab);
            expectWholeTopBar(
                QStringLiteral("at %1x%2 on tab %3").arg(size.width()).arg(size.height()).arg(tab));
        }
    }
}

} // namespace
