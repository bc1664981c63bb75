/*
 * Checks, on a shown main window, that the top bar fits, that the keyboard focus starts in the
 * right place, and that the file dialogs offer fitting filters. A top-bar check walks every tool
 * button after the pending layout events have run. proposes parses one entry of fileDialogFilters'
 * output and matches file names against it case-sensitively. Because of that, a passing test
 * proves the filter itself lists every letter case. The icon-dialog test records each file dialog
 * through the test prompter and checks the filter group each dialog preselects.
 */
#include "shown_window_fixture.h"
#include "user_input.h"

#include "app/style_sheet.h"
#include "platform/message_box_prompter.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class WindowLooksTest : public ShownWindowTest {
protected:
    // Every button of the top bar shows its whole caption inside the bar.
    void expectWholeTopBar(const QString& at) {
        // Resizes and tab changes take effect through queued layout events, which must run before
        // any geometry is read.
        QApplication::processEvents();
        const QToolBar& bar = *main().TopBar;
        const QList<QToolButton*> buttons = bar.findChildren<QToolButton*>();
        for (const QToolButton* button : buttons) {
            const std::string name = button->objectName().toStdString() + " " + at.toStdString();
            // Qt names the toolbar's overflow button this way. It appears only when some buttons
            // do not fit, so seeing it visible means a button has been pushed out of the bar.
            if (button->objectName() == QLatin1String("qt_toolbar_ext_button")) {
                EXPECT_FALSE(button->isVisibleTo(&bar)) << "no button hides behind " << name;
                continue;
            }
            EXPECT_TRUE(button->isVisibleTo(&bar)) << name;
            // A button narrower than its size hint shows a shortened caption.
            EXPECT_GE(button->width(), button->sizeHint().width()) << "caption cut: " << name;
            EXPECT_TRUE(bar.rect().contains(button->geometry())) << name;
        }
    }
};

TEST_F(WindowLooksTest, TheTopBarShowsEveryButtonWholeAtTheSmallestSizeAndAt800By520) {
    // Qt clamps the size to the window's minimum, so asking for 1×1 yields the smallest size the
    // window allows.
    main().resize(1, 1);
    QApplication::processEvents();
    const QSize smallest = main().size();
    EXPECT_LE(smallest.width(), 800) << "800 × 520 is a size the window allows";
    EXPECT_LE(smallest.height(), 520);
    // Both the smallest size and 800×520 are checked on every tab.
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

// A file name is proposed by a group of the dialog's filter when one of the
// group's patterns matches it, as the file dialog matches them.
bool proposes(const QString& dialogEntry, const QString& file) {
    // The patterns lie between the first "(" and the entry's last character, which chopped(1)
    // drops as the closing ")". For "Bitmaps (*.bmp *.BMP)" that leaves "*.bmp *.BMP".
    const qsizetype open = dialogEntry.indexOf(QLatin1Char('('));
    const QString patterns = dialogEntry.mid(open + 1).chopped(1);
    for (const QString& pattern : patterns.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive).match(file).hasMatch())
            return true;
    return false;
}

TEST(FileDialogFilters, MatchFileNamesInEitherLetterCase) {
    // The input pairs a name with ";"-separated patterns, split by "|". The output has one entry
    // per name, with its patterns in brackets.
    const QStringList entries =
        fileDialogFilters(QStringLiteral("Bitmaps|*.bmp|Other|*.Jp2;*.png"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].startsWith(QStringLiteral("Bitmaps (")));
    EXPECT_TRUE(entries[1].startsWith(QStringLiteral("Other (")));
    // Matching is case-sensitive, so "TILE.BMP" and "c.Jp2" pass only if the entry lists those
    // spellings too.
    for (const char* file : {"tile.bmp", "TILE.BMP"})
        EXPECT_TRUE(proposes(entries[0], QLatin1String(file))) << file;
    for (const char* file : {"a.png", "A.PNG", "b.jp2", "B.JP2", "c.Jp2"})
        EXPECT_TRUE(proposes(entries[1], QLatin1String(file))) << file;
    EXPECT_FALSE(proposes(entries[1], QStringLiteral("a.bmp")));
    EXPECT_FALSE(proposes(entries[0], QStringLiteral("a.png")));
}

TEST_F(WindowLooksTest, TheKeyboardStartsInTheTilesOfTheFirstTab) {
    QApplication::setActiveWindow(&main());
    QApplication::processEvents();
    EXPECT_EQ(main().focusWidget(), main().TabItem1->tileList());
}

TEST_F(WindowLooksTest, EveryIconDialogProposesThePicturesFirst) {
    // One empty answer is queued for each file dialog that might open.
    program->prompter.files = {QString(), QString(), QString(), QString()};
    main().TabControl1->setCurrentWidget(main().TabItem2);
    main().TabItem2->TUAddBtn->click();
    main().TabItem2->TUIconBtn->click();
    main().TabItem2->TUUndoBtn->click();
    main().TabItem3->TPAddBtn->click();
    main().TabItem3->TPIconBtn->click();
    main().TabItem3->TPUndoBtn->click();
    // Among the clicks and the double-click, exactly three actions open a file dialog. Each
    // dialog's preselected group must offer the usual picture types in any letter case.
    doubleClick(main().TabItem1->Edit30);
    const auto& dialogs = program->prompter.fileDialogs;
    ASSERT_EQ(dialogs.size(), 3);
    for (const auto& dialog : dialogs) {
        const QStringList entries = fileDialogFilters(dialog.filter);
        ASSERT_GE(dialog.group, 1);
        // The group number counts from 1. value() gives an empty entry when the group is out of
        // range, and proposes then fails for every file.
        const QString proposed = entries.value(dialog.group - 1);
        for (const char* file : {"google.png", "Photo.JPG", "old.ico", "FOLDER.BMP"})
            EXPECT_TRUE(proposes(proposed, QLatin1String(file)))
                << file << " in " << proposed.toStdString();
    }
}

} // namespace
