// The browser bookmark file entries of the top bar, on the program's own main window.
#include "bookmark_samples.h"
#include "browsing_fixture.h"

#include "bookmarks/bookmark_file_commands.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QProgressBar>
#include <QTabWidget>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// Fixture helpers on the main window: showTab switches TabControl1, entries lists the texts of a
// tool button's drop-down menu, trigger fires one entry by its text, and file writes a sample into
// the fixture's dir and returns its path.
class BookmarkFileMenuTest : public BrowsingTest {
protected:
    void showTab(QWidget* tab) { main().TabControl1->setCurrentWidget(tab); }
    // A button with no menu gives an empty list, so a tab that offers no file entries compares
    // equal to {} instead of failing.
    QStringList entries(QToolButton* button) {
        QStringList texts;
        if (button->menu() != nullptr)
            for (const QAction* action : button->menu()->actions())
                texts.append(action->text());
        return texts;
    }
    // Only the first action whose text matches is triggered. A missing menu or entry is reported
    // as a test failure.
    void trigger(QToolButton* button, const QString& text) {
        ASSERT_NE(button->menu(), nullptr);
        for (QAction* action : button->menu()->actions())
            if (action->text() == text)
                return action->trigger();
        FAIL() << "no entry " << text.toStdString();
    }
    QString file(const QString& name, const QByteArray& content) {
        return writeFile(dir, name, content);
    }
};

// Going through the three tabs in turn checks that the entries appear on the internet and
// bookmarks tabs, are gone on the passwords tab, and come back after it.
TEST_F(BookmarkFileMenuTest, TheImportAndExportButtonsOfTheBookmarkTabsOfferBookmarkFiles) {
    start();
    struct Shown {
        QWidget* tab;
        QStringList importEntries;
        QStringList exportEntries;
    };
    // The passwords tab sits between the two tabs that have entries, so leaving it must bring the
    // entries back, not only clear them.
    const QList<Shown> tabs{
        {&internet(), {BookmarkFileCommands::ImportText}, {BookmarkFileCommands::ExportText}},
        {&passwords(), {}, {}},
        {&bookmarks(), {BookmarkFileCommands::ImportText}, {BookmarkFileCommands::ExportText}},
    };
    for (const Shown& shown : tabs) {
        showTab(shown.tab);
        EXPECT_EQ(entries(main().ImpFavBtn), shown.importEntries)
            << shown.tab->objectName().toStdString();
        EXPECT_EQ(entries(main().ExpFavBtn), shown.exportEntries)
            << shown.tab->objectName().toStdString();
        // The popup mode follows the entries. With entries it is MenuButtonPopup, so the arrow
        // opens the menu while the button body keeps its click. With none it is DelayedPopup.
        EXPECT_EQ(main().ImpFavBtn->popupMode(), shown.importEntries.isEmpty()
                                                     ? QToolButton::DelayedPopup
                                                     : QToolButton::MenuButtonPopup);
    }
    // The button's own click still exchanges the Favorites.
    program->prompter.answers = {false};
    main().ImpFavBtn->click();
    EXPECT_EQ(program->prompter.questions,
              QStringList{"Do You want to Add All Windows Favorites to Your Url Bookmarks ?"});
    EXPECT_TRUE(program->prompter.fileDialogs.isEmpty());
}

// The Firefox sample holds three openable links (Start, Mail, Debian) in three folders. Its
// javascript:, place: and feed links are left out, so the summary reports 3 added.
TEST_F(BookmarkFileMenuTest, AnImportedFileFillsTheBookMarksTabAndTellsTheCounts) {
    start();
    showTab(&internet());
    // prompter.files holds the answers the file dialog returns, in order.
    program->prompter.files = {file(QStringLiteral("firefox.html"), firefoxFile())};
    trigger(main().ImpFavBtn, BookmarkFileCommands::ImportText);

    ASSERT_EQ(program->prompter.fileDialogs.size(), 1);
    EXPECT_EQ(program->prompter.fileDialogs[0].title,
              QStringLiteral("Import Browser Bookmark File"));
    EXPECT_EQ(program->prompter.errors, QStringList());
    ASSERT_EQ(program->prompter.informations.size(), 1);
    EXPECT_TRUE(program->prompter.informations[0].startsWith(QStringLiteral(
        "Imported from firefox.html: 3 bookmarks added, 0 already stored, 3 folders made.")))
        << program->prompter.informations[0].toStdString();
    EXPECT_EQ(urls().recordCount(), 3);
    // A successful import switches to the bookmarks tab, hides the progress bar and removes the
    // override cursor.
    EXPECT_EQ(main().TabControl1->currentWidget(), &bookmarks());
    EXPECT_EQ(main().Label1->text(), QStringLiteral("Imported 3 bookmarks from firefox.html"));
    EXPECT_FALSE(main().ProgressBar1->isVisibleTo(&main()));
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the hourglass is gone";
    EXPECT_TRUE(captions(*bookmarks().tileList()).contains(QStringLiteral("Start & more")));
    // LISTUFLDR shows nested folders as a path joined by " / ", so Distributions inside Linux
    // appears as "Linux / Distributions".
    QStringList folderEntries;
    for (int i = 0; i < bookmarks().LISTUFLDR->count(); ++i)
        folderEntries.append(bookmarks().LISTUFLDR->item(i)->text());
    EXPECT_TRUE(folderEntries.contains(QStringLiteral("Linux / Distributions")))
        << folderEntries.join('|').toStdString();
}

TEST_F(BookmarkFileMenuTest, AFileThatCannotBeReadIsToldAndChangesNothing) {
    start();
    showTab(&bookmarks());
    // Only the first 700 bytes of the sample are kept. The reader refuses this cut file, and the
    // test expects one error, no information message, no records and the cursor restored.
    const QString cut = file(QStringLiteral("cut.html"), firefoxFile().left(700));
    program->prompter.files = {cut};
    trigger(main().ImpFavBtn, BookmarkFileCommands::ImportText);
    ASSERT_EQ(program->prompter.errors.size(), 1);
    EXPECT_TRUE(program->prompter.errors[0].startsWith(
        QStringLiteral("Nothing was imported from %1").arg(cut)));
    EXPECT_EQ(program->prompter.informations, QStringList());
    EXPECT_EQ(urls().recordCount(), 0);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    // An empty path stands for a cancelled dialog. The error count staying at 1 shows that
    // cancelling adds no new message.
    program->prompter.files = {QString()}; // the dialog cancelled
    trigger(main().ImpFavBtn, BookmarkFileCommands::ImportText);
    EXPECT_EQ(program->prompter.errors.size(), 1);
}

// All four Chromium links are openable (https, ftp and mailto), so four records exist before the
// export.
TEST_F(BookmarkFileMenuTest, TheExportWritesTheChosenFile) {
    start();
    showTab(&bookmarks());
    program->prompter.files = {file(QStringLiteral("chromium.html"), chromiumFile())};
    trigger(main().ImpFavBtn, BookmarkFileCommands::ImportText);
    ASSERT_EQ(urls().recordCount(), 4);

    const QString exported = dir.filePath(QStringLiteral("exported.html"));
    program->prompter.files = {exported};
    trigger(main().ExpFavBtn, BookmarkFileCommands::ExportText);
    // Export asks through chosenFiles with toSave set and proposes a name ending in
    // /bookmarks.html. The answer in prompter.files decides where the file is written.
    ASSERT_EQ(program->prompter.chosenFiles.size(), 1);
    EXPECT_EQ(program->prompter.chosenFiles[0].title,
              QStringLiteral("Export Browser Bookmark File"));
    EXPECT_TRUE(program->prompter.chosenFiles[0].toSave);
    EXPECT_TRUE(
        program->prompter.chosenFiles[0].proposed.endsWith(QStringLiteral("/bookmarks.html")));
    // informations[0] is the import summary and [1] the export summary. The three folders are
    // Bookmarks bar, Work and Other bookmarks.
    ASSERT_EQ(program->prompter.informations.size(), 2);
    EXPECT_EQ(program->prompter.informations[1],
              QStringLiteral("Exported 4 bookmarks in 3 folders to %1.").arg(exported));
    QFile written(exported);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_TRUE(written.readAll().contains("<DT><A HREF=\"https://wiki.example.org/\""));
}

} // namespace
