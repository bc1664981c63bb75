#include "app/style_sheet.h"
#include "lists/lists_tab.h"
#include "test_program.h"
#include "tile_clicks.h"
#include "user_table_files.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

QString shippedStyle(const char* name) {
    return QStringLiteral(LINKVALE_SOURCE_DATA "/Styles/") + QLatin1String(name);
}

// The whole program signed on as Samples, with the run pictures in its
// picture folder and a list of mail pages beside a list without pages, on
// the Lists tab.
class ListsWindowTest : public UserTableFilesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("Bmps"))));
        for (const char* picture : {"VCRPlay.Bmp", "VCRPLAY.Bmp", "Stop.ICO"})
            ASSERT_TRUE(
                QFile::copy(QStringLiteral(LINKVALE_SOURCE_DATA "/Bmps/") + QLatin1String(picture),
                            pictureFile(picture)))
                << picture;
        writeTable(
            "Lists.cds", TableDefinitions::lists(),
            {{{"ListName", QStringLiteral("Mail")}, {"ListDescription", QStringLiteral("m")}},
             {{"ListName", QStringLiteral("Empty")}, {"ListDescription", QStringLiteral("e")}}});
        writeTable("ListDetl.cds", TableDefinitions::listMembers(),
                   {{{"ListName", QStringLiteral("Mail")},
                     {"URLName", QStringLiteral("mail.example.com/msg/100")},
                     {"URLLocation", QStringLiteral("https://mail.example.com/msg/1001")}},
                    {{"ListName", QStringLiteral("Mail")},
                     {"URLName", QStringLiteral("mail.example.com/msg/100")},
                     {"URLLocation", QStringLiteral("https://mail.example.com/msg/1002")}}});
        program = std::make_unique<Program>(dir.path());
        ASSERT_TRUE(program->showSignedOnAsSamples({1078, 645}));
        main().TabControl1->setCurrentWidget(main().TabItem4);
    }
    void TearDown() override {
        main().hide();
        qApp->setStyleSheet(QString());
    }
    TLinkvale1& main() { return program->main(); }
    ListsTab& lists() { return *main().TabItem4; }
    QToolButton& runButton() { return *lists().TLRunBtn; }
    QString pictureFile(const char* name) const {
        return dir.filePath(QStringLiteral("Bmps/") + QLatin1String(name));
    }
    // What the Run button shows, at the size its bar draws it.
    QImage shown() {
        const QSize size = main().TabItem4->toolBar()->iconSize();
        return runButton().icon().pixmap(size).toImage();
    }
    // The picture file as the Run button would show it.
    QImage picture(const char* name) {
        const QSize size = main().TabItem4->toolBar()->iconSize();
        return QIcon(QPixmap(pictureFile(name))).pixmap(size).toImage();
    }

    std::unique_ptr<Program> program;
};

TEST_F(ListsWindowTest, TheRunButtonKeepsItsPictureThroughEveryStyleChange) {
    ASSERT_FALSE(picture("VCRPlay.Bmp").isNull());
    EXPECT_TRUE(shown() == picture("VCRPlay.Bmp")) << "before any style";

    // Light and dark bars, back and forth, each recolouring the bar's pictures.
    const char* const styles[] = {"Air.Style", "Dark.style", "Air.Style", "Dark.style"};
    for (const char* style : styles) {
        ASSERT_TRUE(applyStyleFile(shippedStyle(style))) << style;
        QApplication::processEvents();
        EXPECT_TRUE(shown() == picture("VCRPlay.Bmp")) << style;
    }

    // A run shows its stop picture, and a style change keeps that one too.
    ASSERT_FALSE(picture("Stop.ICO").isNull());
    main().TabItem4->showRunPicture(QStringLiteral("Stop.ICO"));
    ASSERT_TRUE(applyStyleFile(shippedStyle("Air.Style")));
    QApplication::processEvents();
    EXPECT_TRUE(shown() == picture("Stop.ICO"));
    main().TabItem4->showRunPicture(QStringLiteral("VCRPlay.Bmp"));
    EXPECT_TRUE(shown() == picture("VCRPlay.Bmp"));
}

TEST_F(ListsWindowTest, WithoutItsPictureFileTheRunButtonShowsTheDrawingInTheStylesInk) {
    // The drawing the bar would give a button of the program's own.
    QToolBar& bar = *main().TabItem4->toolBar();
    auto* drawn = new QToolButton(&bar);
    bar.addWidget(drawn);
    ASSERT_TRUE(QFile::remove(pictureFile("Stop.ICO")));
    main().TabItem4->showRunPicture(QStringLiteral("Stop.ICO"));
    for (const char* style : {"Dark.style", "Air.Style"}) {
        ASSERT_TRUE(applyStyleFile(shippedStyle(style))) << style;
        QApplication::processEvents();
        drawn->setIcon(recolouredPicture(
            QStringLiteral("list-run"), bar.property("pictureInk").value<QColor>(),
            bar.property("pictureAccent").value<QColor>(), bar.iconSize()));
        EXPECT_TRUE(shown() == drawn->icon().pixmap(bar.iconSize()).toImage()) << style;
    }
}

TEST_F(ListsWindowTest, AListWithoutPagesIsDeletedFromTheNameBoxAndPagesAreToldApart) {
    TileList& tiles = *lists().tileList();
    click(tiles, QStringLiteral("Mail"));
    EXPECT_EQ(captions(tiles), (QStringList{QStringLiteral("Return"), QStringLiteral("\u2026/1001"),
                                            QStringLiteral("\u2026/1002")}));
    click(tiles, QStringLiteral("Return"));
    click(tiles, QStringLiteral("Empty"));
    ASSERT_EQ(lists().Edit29->text(), QStringLiteral("Empty"));
    ASSERT_EQ(main().state().FOCUSEDCONTROL, QStringLiteral("Edit29"));
    program->prompter.answers = {true};
    lists().TLDelBtn->click();
    EXPECT_EQ(
        program->prompter.defaultNo,
        QStringList{QStringLiteral("Do You want to Delete the List: Empty? It has no Web Pages.")});
    EXPECT_EQ(captions(tiles), QStringList{QStringLiteral("Mail")});
    EXPECT_EQ(lists().Edit29->text(), QStringLiteral("Mail"));
    EXPECT_TRUE(program->prompter.errors.isEmpty());
}

} // namespace
