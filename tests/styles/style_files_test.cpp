/*
 * Checks the style files the options offer against the shipped styles folder: the exact set of
 * names, text and picture colours that meet their contrast ratios against their grounds, distinct
 * looks, and dark or light names that match the window's lightness. Each test reads a file through
 * StyleSheetRules, where a later declaration for a selector and property replaces an earlier one.
 * The Drawn table pairs each foreground with the ground it is painted on. The contrast test
 * asserts that both colours are declared before it measures them, and a separate test pins how
 * contrastRatio measures.
 */
#include "style_sheet_rules.h"

#include "state/style_names.h"

#include <QDir>
#include <QSet>

#include <gtest/gtest.h>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The name is appended as written, so a file whose letter case differs is not found.
QString shipped(const QString& name) {
    return QStringLiteral(LINKVALE_STYLES_DIR "/") + name;
}

// A colour drawn on a ground: the selector and property of each.
struct OnGround {
    // Looked up as written with its whitespace simplified, so it must match one selector of a
    // comma group in the style file, pseudo-states and attribute quotes included.
    const char* selector;
    const char* property;
    const char* groundSelector;
    const char* groundProperty;
    // 4.5:1 is the text floor; the picture accent entries pass 3.0 for a graphic.
    double least = 4.5;
};

// Where the program draws a style's text colours, and on what. The pictures'
// strokes are not text: their coloured strokes need the 3:1 of a graphic.
const OnGround Drawn[] = {
    {"QWidget", "color", "QMainWindow", "background-color"},
    {"QMainWindow", "color", "QMainWindow", "background-color"},
    {"QLabel", "color", "QMainWindow", "background-color"},
    {"QLabel", "color", "QFrame#Panel1", "background-color"},
    {"QLabel", "color", "QFrame#Panel1[panelStyle=\"pushpanel\"]", "background-color"},
    {"QCheckBox", "color", "QFrame#Panel1", "background-color"},
    {"QCheckBox", "color", "QFrame#Panel1[panelStyle=\"pushpanel\"]", "background-color"},
    {"QWidget", "color", "QTabWidget::pane", "background"},
    {"QWidget", "color", "QListWidget", "background-color"},
    {"QWidget", "color", "QListWidget", "alternate-background-color"},
    {"QWidget", "selection-color", "QWidget", "selection-background-color"},
    {"QListWidget::item:selected", "color", "QListWidget::item:selected", "background"},
    {"QWidget", "color", "QListWidget::item:hover", "background"},
    {"linkvale--TileList", "color", "linkvale--TileList", "background-color"},
    {"QHeaderView::section", "color", "QHeaderView::section", "background-color"},
    {"QCalendarWidget QWidget#qt_calendar_navigationbar QToolButton", "color",
     "QCalendarWidget QWidget#qt_calendar_navigationbar", "background-color"},
    {"QCalendarWidget QAbstractItemView", "color", "QCalendarWidget QAbstractItemView",
     "background-color"},
    {"QCalendarWidget QAbstractItemView", "selection-color", "QCalendarWidget QAbstractItemView",
     "selection-background-color"},
    {"QLineEdit", "color", "QLineEdit", "background-color"},
    {"QLineEdit", "color", "QLineEdit:read-only", "background-color"},
    {"QSpinBox", "color", "QSpinBox", "background-color"},
    {"QRadioButton", "color", "QFrame#Panel1", "background-color"},
    {"QRadioButton", "color", "QTabWidget::pane", "background"},
    {"QCheckBox", "color", "QTabWidget::pane", "background"},
    {"QComboBox", "color", "QComboBox", "background-color"},
    {"QWidget", "color", "QComboBox QAbstractItemView", "background-color"},
    {"QComboBox QAbstractItemView", "selection-color", "QComboBox QAbstractItemView",
     "selection-background-color"},
    {"QPushButton", "color", "QPushButton", "background-color"},
    {"QPushButton", "color", "QPushButton:hover", "background-color"},
    {"QPushButton", "color", "QPushButton:pressed", "background-color"},
    {"QPushButton:default", "color", "QPushButton:default", "background-color"},
    {"QPushButton:default", "color", "QPushButton:default:hover", "background-color"},
    {"QPushButton:default", "color", "QPushButton:default:pressed", "background-color"},
    {"QTabBar::tab", "color", "QTabBar::tab", "background"},
    {"QTabBar::tab:hover", "color", "QTabBar::tab:hover", "background"},
    {"QTabBar::tab:selected", "color", "QTabBar::tab:selected", "background"},
    {"QToolButton", "color", "QToolBar", "background-color"},
    {"QToolBar#TopBar QToolButton", "color", "QToolBar#TopBar", "background-color"},
    {"QStatusBar", "color", "QStatusBar", "background-color"},
    {"QStatusBar QLabel", "color", "QStatusBar", "background-color"},
    {"QMenu", "color", "QMenu", "background-color"},
    {"QMenu::item:selected", "color", "QMenu::item:selected", "background"},
    {"QToolTip", "color", "QToolTip", "background-color"},
    {"linkvale--PictureToolBar#TopBar", "qproperty-pictureInk", "QToolBar#TopBar",
     "background-color"},
    {"linkvale--PictureToolBar#TopBar", "qproperty-pictureAccent", "QToolBar#TopBar",
     "background-color", 3.0},
    {"linkvale--PictureToolBar", "qproperty-pictureInk", "QToolBar", "background-color"},
    {"linkvale--PictureToolBar", "qproperty-pictureAccent", "QToolBar", "background-color", 3.0},
};

TEST(StyleFiles, EveryOfferedStyleIsShippedUnderItsExactNameAndNothingElse) {
    const QStringList offered = styleFileNames();
    // The count is fixed, so adding or dropping a style fails here.
    ASSERT_EQ(offered.size(), 36);
    // A name offered twice would shrink the set below the list's size.
    EXPECT_EQ(QSet<QString>(offered.begin(), offered.end()).size(), offered.size());
    // Only files are listed, so a stray file in the folder or a missing one makes the sets differ.
    const QStringList files = QDir(QStringLiteral(LINKVALE_STYLES_DIR)).entryList(QDir::Files);
    // Compared with the letter case as written: "Dark.style" is no "Dark.Style".
    EXPECT_EQ(QSet<QString>(files.begin(), files.end()),
              QSet<QString>(offered.begin(), offered.end()));
}

TEST(StyleFiles, EveryTextReadsOnTheGroundItIsDrawnOn) {
    for (const QString& name : styleFileNames()) {
        // A file that cannot be opened gives empty rules, which stops this test before any colour
        // lookup.
        const StyleSheetRules rules = StyleSheetRules::read(shipped(name));
        ASSERT_FALSE(rules.isEmpty()) << name.toStdString();
        for (const OnGround& drawn : Drawn) {
            // Names the style, the foreground rule and its ground in each failure message.
            const QString at = name + QStringLiteral(": ") + QLatin1String(drawn.selector) +
                               QLatin1Char(' ') + QLatin1String(drawn.property) +
                               QStringLiteral(" on ") + QLatin1String(drawn.groundSelector);
            const QColor colour =
                rules.colour(QLatin1String(drawn.selector), QLatin1String(drawn.property));
            const QColor ground = rules.colour(QLatin1String(drawn.groundSelector),
                                               QLatin1String(drawn.groundProperty));
            // An undeclared colour is not valid; asserting stops this test at the first style that
            // lacks one.
            ASSERT_TRUE(colour.isValid()) << "no colour for " << at.toStdString();
            ASSERT_TRUE(ground.isValid()) << "no ground for " << at.toStdString();
            // With the default floor, grey 0x77 text on white (about 4.48) would fail here by a
            // hair.
            EXPECT_GE(contrastRatio(colour, ground), drawn.least) << at.toStdString();
        }
    }
}

TEST(StyleFiles, ContrastIsMeasuredAsLegibilityIsJudged) {
    // Black on white is the largest ratio there is.
    EXPECT_NEAR(contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
    // Just under the 4.5 text floor, which shows that the rounding is not generous.
    EXPECT_NEAR(contrastRatio(QColor(0x77, 0x77, 0x77), Qt::white), 4.48, 0.01);
    // This pair falls below the 3:1 graphic floor, so a blue stroke like this on that dark bar
    // would fail.
    EXPECT_NEAR(contrastRatio(QColor(0x2F, 0x6F, 0xB3), QColor(0x27, 0x2C, 0x31)), 2.71, 0.01);
}

TEST(StyleFiles, NoTwoStylesLookAlike) {
    QHash<QString, QString> lookOf;
    for (const QString& name : styleFileNames()) {
        const StyleSheetRules rules = StyleSheetRules::read(shipped(name));
        // The look is the three raw value strings joined; styles that differ only in other colours
        // count as alike.
        const QString look =
            rules.value(QStringLiteral("QMainWindow"), QStringLiteral("background-color")) +
            rules.value(QStringLiteral("QToolBar#TopBar"), QStringLiteral("background-color")) +
            rules.value(QStringLiteral("QWidget"), QStringLiteral("selection-background-color"));
        // The message names the style recorded last with that look, because insert replaces the
        // earlier name.
        EXPECT_FALSE(lookOf.contains(look))
            << name.toStdString() << " looks like " << lookOf.value(look).toStdString();
        lookOf.insert(look, name);
    }
}

TEST(StyleFiles, DarkNamesAreDarkAndLightNamesLight) {
    // Reads each named file afresh and takes its main window ground.
    const auto windowOf = [](const char* name) {
        return StyleSheetRules::read(shipped(QLatin1String(name)))
            .colour(QStringLiteral("QMainWindow"), QStringLiteral("background-color"));
    };
    // HSL lightness runs from 0 to 1; dark names must sit below a quarter, and styles in neither
    // list are not checked.
    for (const char* dark :
         {"Dark.style", "Jet.Style", "CoralDark.Style", "EmeraldDark.Style", "BlackLarge.style"})
        EXPECT_LT(windowOf(dark).lightnessF(), 0.25) << dark;
    for (const char* light : {"Light.Style", "Air.Style", "Diamond.Style", "CoralCrystal.Style",
                              "EmeraldCrystal.Style", "WedgewoodLight.Style"})
        EXPECT_GT(windowOf(light).lightnessF(), 0.85) << light;
}

} // namespace
