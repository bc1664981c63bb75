#include "style_sheet_rules.h"

#include "app/style_sheet.h"
#include "bookmarks/bookmarks_tab.h"
#include "state/style_names.h"
#include "test_program.h"
#include "tiles/tile_list.h"
#include "user_table_files.h"

#include <QApplication>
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
        program->script = {Typed{QStringLiteral("Samples"), QString()}};
        main().resize(1078, 645);
        main().show();
        QApplication::processEvents(); // the sign-on follows the first show
        ASSERT_TRUE(program->script.empty());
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
double leastStrokeContrast(const QToolButton& button, const QColor& ground, QSize size) {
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

} // namespace
