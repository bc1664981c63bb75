#include "style_sheet_rules.h"

#include "analysis/page_analysis_panel.h"
#include "app/style_sheet.h"
#include "bookmarks/bookmarks_tab.h"
#include "options/options_window.h"
#include "state/style_names.h"
#include "test_program.h"
#include "tiles/tile_list.h"
#include "user_table_files.h"

#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

QString shipped(const QString& name) {
    return QStringLiteral(LINKVALE_STYLES_DIR "/") + name;
}

// The whole program signed on as Samples, on the BookMarks tab, as a person
// sees it while trying the styles.
class StyleWindowTest : public UserTableFilesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        writeFolders({{"", "Travel", "C"}});
        writeBookmarks({{"Alpha", "http://a.example/"}, {"Beta", "http://b.example/"}});
        program = std::make_unique<Program>(dir.path());
        ASSERT_TRUE(program->showSignedOnAsSamples({1078, 645}));
        main().TabControl1->setCurrentWidget(main().TabItem2);
    }
    void TearDown() override {
        main().hide();
        qApp->setStyleSheet(QString());
    }
    TLinkvale1& main() { return program->main(); }
    void wear(const QString& name) {
        ASSERT_TRUE(applyStyleFile(shipped(name))) << name.toStdString();
        QApplication::processEvents();
    }
    QWidget& panel(int number) {
        auto* found = main().findChild<QWidget*>(QStringLiteral("Panel%1").arg(number));
        EXPECT_NE(found, nullptr) << number;
        return *found;
    }

    std::unique_ptr<Program> program;
};

// The least contrast of a picture's solid strokes against the bar it sits on.
double leastStrokeContrast(const QAbstractButton& button, const QColor& ground, QSize size) {
    const QImage picture = button.icon().pixmap(size).toImage();
    double least = 21;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.pixelColor(x, y).alpha() == 255)
                least = std::min(least, contrastRatio(picture.pixelColor(x, y), ground));
    return least;
}

void expectPicturesStandOut(QToolBar& bar, const QString& at) {
    // The bar's own ground, as painted, beside its first button.
    const QColor ground = bar.grab().toImage().pixelColor(2, 2);
    int pictures = 0;
    for (const QToolButton* button : bar.findChildren<QToolButton*>()) {
        if (button->property("barPicture").toString().isEmpty())
            continue;
        ++pictures;
        // Every stroke stands out as a graphic must, by 3:1 at least.
        EXPECT_GE(leastStrokeContrast(*button, ground, bar.iconSize()), 3.0)
            << at.toStdString() << " " << button->objectName().toStdString();
    }
    EXPECT_GT(pictures, 0) << at.toStdString();
}

TEST_F(StyleWindowTest, ToolbarPicturesStandOutFromTheirBarUnderEveryStyle) {
    for (const QString& name : styleFileNames()) {
        wear(name);
        expectPicturesStandOut(*main().TopBar, name + QStringLiteral(" top bar"));
        expectPicturesStandOut(*main().TabItem2->toolBar(), name + QStringLiteral(" BookMarks"));
    }
}

TEST_F(StyleWindowTest, ThePageSourceReadsOnTheTextBoxGroundOfEveryStyle) {
    PageAnalysisPanel& analysis = *main().TabItem2->Panel5;
    const QsciLexer& lexer = *analysis.TMSFNCMemo1->lexer();
    for (const QString& name : styleFileNames()) {
        wear(name);
        QApplication::processEvents(); // the view follows once the boxes are polished
        const std::string at = name.toStdString();
        const QColor ground =
            StyleSheetRules::read(shipped(name)).colour("QLineEdit", "background-color");
        ASSERT_TRUE(ground.isValid()) << at;
        EXPECT_EQ(lexer.defaultPaper(), ground) << at;
        for (int style = 0; style <= QsciScintillaBase::STYLE_MAX; ++style) {
            if (lexer.description(style).isEmpty())
                continue;
            EXPECT_EQ(lexer.paper(style), ground) << at << " style " << style;
            EXPECT_GE(contrastRatio(lexer.color(style), ground), 4.5) << at << " style " << style;
        }
        // The pictures of the panel's buttons stand out from the ground painted
        // under them (inside the Find button's frame, above its caption).
        QAbstractButton* buttons[] = {analysis.AnGoBtn, analysis.TUPictBtn};
        for (QAbstractButton* button : buttons) {
            const QColor painted =
                analysis.grab(button->geometry()).toImage().pixelColor(button->width() / 2, 5);
            EXPECT_GE(leastStrokeContrast(*button, painted, button->iconSize()), 3.0)
                << at << " " << button->objectName().toStdString();
        }
    }
}

TEST_F(StyleWindowTest, PanelsAreFlatForTheFirstSeventeenStylesAndRaisedAfter) {
    wear(QStringLiteral("Air.Style"));
    const struct {
        int styleIndex;
        const char* panelStyle;
    } cases[] = {{-1, "panelstyle"}, {0, "panelstyle"}, {5, "panelstyle"}, {16, "panelstyle"},
                 {17, "pushpanel"},  {20, "pushpanel"}, {35, "pushpanel"}};
    std::map<std::string, QImage> lookOf;
    for (const auto& test : cases) {
        main().SetGridColor(test.styleIndex);
        QApplication::processEvents();
        for (int number = 1; number <= 6; ++number)
            EXPECT_EQ(panel(number).property("panelStyle").toString().toStdString(),
                      test.panelStyle)
                << test.styleIndex << " Panel" << number;
        const QImage look = panel(2).grab().toImage();
        const auto [known, added] = lookOf.emplace(test.panelStyle, look);
        EXPECT_EQ(known->second, look)
            << "the same panel style looks the same: " << test.styleIndex;
    }
    ASSERT_EQ(lookOf.size(), 2u);
    EXPECT_NE(lookOf["panelstyle"], lookOf["pushpanel"]) << "flat and raised panels look alike";
}

TEST_F(StyleWindowTest, SigningOnPlacesThePanelsByTheUsersStyle) {
    for (const auto& [style, panelStyle] :
         {std::pair{"Jet.Style", "pushpanel"}, std::pair{"GrayGraphite.Style", "panelstyle"},
          std::pair{"CoralCrystal.Style", "pushpanel"}, std::pair{"Some.Style", "panelstyle"}}) {
        main().state().STYLE_NAME = QLatin1String(style);
        // What the options record applies at sign-on calls.
        main().options().SetGridColor();
        EXPECT_EQ(panel(6).property("panelStyle").toString().toStdString(), panelStyle) << style;
    }
}

TEST_F(StyleWindowTest, TilesKeepTheUsersColoursOnEveryStylesGround) {
    main().state().FOLDERTILE_CLR = 0xFF336699;
    main().state().DETAILTILE_CLR = 0xFFFFEE00;
    TileList& tiles = *main().TabItem2->tileList();
    for (qsizetype index = 0; index < styleFileNames().size(); ++index) {
        const QString name = styleFileNames()[index];
        wear(name);
        main().SetGridColor(static_cast<int>(index));
        QApplication::processEvents();
        ASSERT_GT(tiles.count(), 0);
        const QImage shown = tiles.grab().toImage();
        const QRect tile = tiles.tileRect(0);
        // Along the tile's lower edge, below its words, the fill shows.
        std::map<QRgb, int> seen;
        for (int x = tile.left() + 8; x < tile.right() - 8; ++x)
            ++seen[shown.pixel(x, tile.bottom() - 3)];
        const auto most = std::max_element(seen.begin(), seen.end(),
                                           [](auto a, auto b) { return a.second < b.second; });
        EXPECT_EQ(QColor(most->first), QColor(0x33, 0x66, 0x99)) << name.toStdString();
        // Around the tiles, the style's ground.
        const QColor ground =
            StyleSheetRules::read(shipped(name))
                .colour(QStringLiteral("linkvale--TileList"), QStringLiteral("background-color"));
        EXPECT_EQ(shown.pixelColor(1, 1), ground) << name.toStdString();
    }
}

TEST_F(StyleWindowTest, AStyleFileThatIsNotThereIsSkippedAndTheStyleStays) {
    MainWindowState& state = main().state();
    state.STYLE_PATH = QStringLiteral(LINKVALE_STYLES_DIR "/");
    state.STYLE_NAME = QStringLiteral("Jet.Style");
    main().applyStyle();
    const QString worn = qApp->styleSheet();
    ASSERT_TRUE(worn.contains(QStringLiteral("Jet:")));
    // The names are looked for as written: "jet.style" is another file.
    for (const char* missing : {"Gone.Style", "jet.style", ""}) {
        state.STYLE_NAME = QLatin1String(missing);
        main().applyStyle();
        EXPECT_EQ(qApp->styleSheet(), worn) << missing;
    }
}

// A control as the person sees it: on the grounds of the window behind it.
QImage seen(QWidget& control) {
    QWidget& window = *control.window();
    return window.grab(QRect(control.mapTo(&window, QPoint(0, 0)), control.size())).toImage();
}

// The colour met most often in an area of a picture: the ground there.
QColor commonestColour(const QImage& image, const QRect& area) {
    std::map<QRgb, int> seen;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++seen[image.pixel(x, y)];
    const auto most = std::max_element(seen.begin(), seen.end(),
                                       [](auto a, auto b) { return a.second < b.second; });
    return most == seen.end() ? QColor() : QColor(most->first);
}

// The strongest contrast any pixel of the area makes with the colour: the
// stems of letters, the stroke of a tick.
double strongestContrast(const QImage& image, const QRect& area, const QColor& ground) {
    double strongest = 1;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            strongest = std::max(strongest, contrastRatio(image.pixelColor(x, y), ground));
    return strongest;
}

// How many pixels of two pictures of one widget differ by 3:1 or more, as a
// state must change to be seen; and the bounds of every pixel that differs.
struct Change {
    int strong = 0;
    QRect bounds;
};
Change changeBetween(const QImage& before, const QImage& after) {
    Change change;
    for (int y = 0; y < std::min(before.height(), after.height()); ++y)
        for (int x = 0; x < std::min(before.width(), after.width()); ++x) {
            if (before.pixel(x, y) == after.pixel(x, y))
                continue;
            change.bounds |= QRect(x, y, 1, 1);
            if (contrastRatio(before.pixelColor(x, y), after.pixelColor(x, y)) >= 3.0)
                ++change.strong;
        }
    return change;
}

// The keyboard's arrival on a control, moved there from elsewhere in its
// window, shows: by 3:1, at least as many pixels change as a line along half
// the outline of the control as it asks to be drawn.
void expectFocusShows(QWidget& elsewhere, QWidget& control, const QString& at) {
    elsewhere.setFocus();
    QApplication::processEvents();
    ASSERT_FALSE(control.hasFocus()) << at.toStdString();
    const QImage away = seen(control);
    control.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(control.hasFocus()) << at.toStdString();
    const QImage on = seen(control);
    const QSize drawn = control.sizeHint();
    EXPECT_GE(changeBetween(away, on).strong, drawn.width() + drawn.height()) << at.toStdString();
}

// What a control of the options window must show under every style.
enum class Shows {
    Digits, // its value, legible on the box it is typed in
    Choice, // whether it is ticked or chosen
    Focus,  // that the keyboard is on it
    Off,    // that it cannot be used now
};

struct ControlCase {
    const char* tab;
    const char* control;
    Shows shows;
};

class StyledOptionsTest : public StyleWindowTest {
protected:
    TSetOptn1& openOptions() {
        main().TOptionBtn->click();
        auto* window = main().findChild<TSetOptn1*>();
        EXPECT_NE(window, nullptr);
        window->activateWindow();
        QApplication::processEvents();
        return *window;
    }
    static void showTab(TSetOptn1& window, const char* caption) {
        QTabWidget& tabs = *window.TabControl1;
        for (int i = 0; i < tabs.count(); ++i)
            if (tabs.tabText(i) == QLatin1String(caption))
                tabs.setCurrentIndex(i);
        ASSERT_EQ(tabs.tabText(tabs.currentIndex()), QLatin1String(caption));
        QApplication::processEvents();
    }

    static void expectDigitsRead(QWidget& control, const QString& at) {
        // The digits stand in the box's own line of text.
        auto* line = control.findChild<QLineEdit*>();
        ASSERT_NE(line, nullptr) << at.toStdString();
        const QImage shown = seen(control);
        const QRect area = line->geometry().adjusted(1, 1, -1, -1);
        const QColor box = commonestColour(shown, area);
        EXPECT_GE(strongestContrast(shown, area, box), 4.5) << at.toStdString();
    }

    static void expectOffShows(QWidget& control, const QString& at) {
        // Its words and marks fade: the strongest contrast in it falls well
        // below what it is when it can be used, yet it is still there.
        const auto strongest = [&control] {
            const QImage shown = seen(control);
            return strongestContrast(shown, shown.rect(), commonestColour(shown, shown.rect()));
        };
        const double on = strongest();
        control.setEnabled(false);
        const double off = strongest();
        control.setEnabled(true);
        EXPECT_GE(on, 4.5) << at.toStdString();
        EXPECT_LT(off, on * 0.7) << at.toStdString();
        EXPECT_GT(off, 1.5) << at.toStdString();
    }

    static void expectChoiceShows(QAbstractButton& control, const QString& at) {
        // A chosen radio button leaves its group only when another is chosen.
        QAbstractButton* other = nullptr;
        if (qobject_cast<QRadioButton*>(&control) != nullptr)
            for (auto* sibling : control.parentWidget()->findChildren<QRadioButton*>())
                if (sibling != &control && sibling->isEnabled())
                    other = sibling;
        if (other != nullptr)
            other->setChecked(true);
        else
            control.setChecked(false);
        ASSERT_FALSE(control.isChecked()) << at.toStdString();
        const QImage empty = seen(control);
        control.setChecked(true);
        const QImage ticked = seen(control);
        const Change change = changeBetween(empty, ticked);
        // A patch of the indicator changes plainly, not a faint dot.
        EXPECT_GE(change.strong, 25) << at.toStdString();
        // Inside its ring, the tick or dot stands out from what it sits on.
        const QRect inside = change.bounds.adjusted(3, 3, -3, -3);
        ASSERT_FALSE(inside.isEmpty()) << at.toStdString();
        EXPECT_GE(strongestContrast(ticked, inside, commonestColour(ticked, inside)), 3.0)
            << at.toStdString();
    }
};

TEST_F(StyledOptionsTest, ControlsShowTheirValueAndStateUnderEveryStyle) {
    const ControlCase cases[] = {
        {"Internet", "SpinBox1", Shows::Digits}, {"Backup", "RDBACKREST1", Shows::Choice},
        {"General", "CHKRUNURL", Shows::Choice}, {"Internet", "SpinBox1", Shows::Focus},
        {"Internet", "Edit1", Shows::Focus},     {"General", "CMBGROUP", Shows::Focus},
        {"Backup", "RDBACKREST2", Shows::Focus}, {"General", "CHKRUNURL", Shows::Focus},
        {"General", "HelpBtn", Shows::Focus},    {"General", "OKBtn", Shows::Focus},
        {"Internet", "SpinBox1", Shows::Off},    {"Backup", "RDBACKREST2", Shows::Off},
        {"General", "CHKRUNURL", Shows::Off},    {"General", "CMBGROUP", Shows::Off},
        {"General", "HelpBtn", Shows::Off},
    };
    TSetOptn1& window = openOptions();
    ASSERT_TRUE(window.isActiveWindow());
    for (const QString& name : styleFileNames()) {
        wear(name);
        for (const ControlCase& c : cases) {
            showTab(window, c.tab);
            auto* control = window.findChild<QWidget*>(QLatin1String(c.control));
            ASSERT_NE(control, nullptr) << c.control;
            const QString at = name + QLatin1Char(' ') + QLatin1String(c.control) +
                               QStringLiteral(" shows ") + QString::number(int(c.shows));
            switch (c.shows) {
            case Shows::Digits:
                expectDigitsRead(*control, at);
                break;
            case Shows::Choice:
                expectChoiceShows(*qobject_cast<QAbstractButton*>(control), at);
                break;
            case Shows::Off:
                expectOffShows(*control, at);
                break;
            case Shows::Focus:
                expectFocusShows(*window.TabControl1, *control, at);
                break;
            }
        }
    }
}

// The strongest contrast of a picture with the bar it is drawn on, as shown.
double strongestOnBar(const QPixmap& picture, const QColor& ground) {
    QImage shown(picture.size(), QImage::Format_RGB32);
    shown.fill(ground);
    QPainter(&shown).drawPixmap(0, 0, picture);
    return strongestContrast(shown, shown.rect(), ground);
}

TEST_F(StyleWindowTest, APictureThatCannotBeUsedFadesIntoItsBarUnderEveryStyle) {
    QToolButton& add = *main().TAddBtn;
    add.setEnabled(false);
    for (const QString& name : styleFileNames()) {
        wear(name);
        const QColor ground = main().TopBar->grab().toImage().pixelColor(2, 2);
        const QSize size = main().TopBar->iconSize();
        const double usable = strongestOnBar(add.icon().pixmap(size, QIcon::Normal), ground);
        const double unusable = strongestOnBar(add.icon().pixmap(size, QIcon::Disabled), ground);
        const std::string at = name.toStdString();
        EXPECT_GE(usable, 3.0) << at;
        // Too faint to pass for a button to press, still there to recognise.
        EXPECT_LT(unusable, 3.0) << at;
        EXPECT_GT(unusable, 1.3) << at;
        EXPECT_LT(unusable, usable / 2) << at;
    }
}

TEST_F(StyleWindowTest, ToolbarButtonsShowTheKeyboardOnThemUnderEveryStyle) {
    main().activateWindow();
    QApplication::processEvents();
    ASSERT_TRUE(main().isActiveWindow());
    QToolButton& options = *main().TOptionBtn;
    QToolButton* onTab = nullptr;
    for (QToolButton* button : main().TabItem2->toolBar()->findChildren<QToolButton*>())
        if (onTab == nullptr && button->isEnabled() && !button->property("barPicture").isNull())
            onTab = button;
    ASSERT_NE(onTab, nullptr);
    for (const QString& name : styleFileNames()) {
        wear(name);
        expectFocusShows(*main().TabItem2->tileList(), options, name + QStringLiteral(" Options"));
        expectFocusShows(*main().TabItem2->tileList(), *onTab,
                         name + QLatin1Char(' ') + onTab->objectName());
    }
}

} // namespace
