/*
 * Tests, through the options window of a program built by the OptionsTest fixture, the boxes that
 * take a path or an address and the search start spin box. Double-clicks on the icon boxes and the
 * Favorites box open dialogs that the scripted prompter answers from queued values in order. It
 * also records each dialog, and the tests check those records afterwards. Dropped text or links
 * replace the startup box's text, an address in the fifth no-reload box is not opened, and a spin
 * box change acts at once. Icon paths reach the program's globals only at OK, while the Favorites
 * folder is taken as soon as it is chosen.
 */
#include "options_fixture.h"
#include "state/program_start.h"
#include "store/table_openers.h"
#include "user_input.h"

#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QLineEdit>
#include <QMimeData>
#include <QUrl>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// The filter each icon dialog must be offered, as caption and pattern pairs split by bars; the
// checks below expect group 1, the "All Pictures" pair, to be the one preselected.
const QString kIconFilter =
    QStringLiteral("All Pictures|*.png;*.bmp;*.ico;*.jpg;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf|"
                   "Bitmaps|*.bmp|Icons |*.ico|Other Picture "
                   "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf");

// Pairs a pointer to one of the window's line edit members with the title its dialog must carry,
// so that one loop can test all five icon boxes.
struct IconBox {
    QLineEdit* TSetOptn1::*box;
    const char* title;
};

class OptionChoosersTest : public OptionsTest {
protected:
    // The program's scripted prompter: it answers dialogs from its queued values and keeps a
    // record of every file dialog and chooser it was asked to show.
    ScriptedPrompter& prompter() { return program->prompter; }
};

TEST_F(OptionChoosersTest, ADoubleClickOnAnIconBoxChoosesItsFileAndCancelKeepsTheText) {
    const IconBox boxes[] = {{&TSetOptn1::Edit14, "Select Icon for URLs"},
                             {&TSetOptn1::Edit15, "Select con for Passwords"},
                             {&TSetOptn1::Edit16, "Select Icon for Lists"},
                             {&TSetOptn1::Edit17, "Select Icon for Saved EMails"},
                             {&TSetOptn1::Edit18, "Select Icon for Sent EMails"}};
    TSetOptn1& window = openOptions();
    for (const IconBox& entry : boxes) {
        // Applies the member pointer to this window to reach the box under test.
        QLineEdit* box = window.*entry.box;
        SCOPED_TRACE(box->objectName().toStdString());
        // Dialogs recorded for the previous box are dropped, so that size 2 and index 0 below
        // refer to this box alone.
        prompter().fileDialogs.clear();
        // Two answers are queued, one per double-click; the empty second answer acts as Cancel, so
        // the path taken by the first must stay in the box.
        prompter().files = {QStringLiteral("/pictures/chosen.ico"), QString()};
        doubleClick(box);
        EXPECT_EQ(box->text(), QStringLiteral("/pictures/chosen.ico"));
        doubleClick(box); // cancelled
        EXPECT_EQ(box->text(), QStringLiteral("/pictures/chosen.ico"));
        // Both double-clicks show a dialog, the cancelled one included.
        ASSERT_EQ(prompter().fileDialogs.size(), 2);
        EXPECT_EQ(prompter().fileDialogs[0].title, QString::fromLatin1(entry.title));
        EXPECT_EQ(prompter().fileDialogs[0].filter, kIconFilter);
        EXPECT_EQ(prompter().fileDialogs[0].group, 1)
            << "every picture is offered first, the program's own .png ones among them";
    }
    // Chosen, not yet taken over: OK does that.
    EXPECT_NE(program->globals.ICONURL_FILE, QStringLiteral("/pictures/chosen.ico"));
    window.OKBtn->click();
    // OK copies the boxes into the globals: the first and the last of the five boxes are checked
    // here, and each holds the same chosen path.
    EXPECT_EQ(program->globals.ICONURL_FILE, QStringLiteral("/pictures/chosen.ico"));
    EXPECT_EQ(program->globals.ICONEMLS_FILE, QStringLiteral("/pictures/chosen.ico"));
}

TEST_F(OptionChoosersTest, AnEmptyIconBoxKeepsTheProgramsPictureAtOkAndForTheNextUser) {
    // The program's own pictures, listed in the same order as the globals read by icons(), so that
    // the two lists compare element by element.
    const DefaultIcons defaults = defaultIcons(state());
    // Reads the globals at each call, so that every comparison sees the values left by the latest
    // OK or sign-on.
    const auto icons = [this] {
        const Globals& g = program->globals;
        return QStringList{g.ICONURL_FILE, g.ICONPASS_FILE, g.ICONLIST_FILE, g.ICONEMLR_FILE,
                           g.ICONEMLS_FILE};
    };
    const QStringList programPictures{defaults.url, defaults.password, defaults.list,
                                      defaults.receivedEmail, defaults.sentEmail};
    ASSERT_FALSE(defaults.url.isEmpty());
    // The Samples user stores no icon paths, so before any OK the globals already hold the
    // program's pictures.
    ASSERT_EQ(icons(), programPictures);

    // No icon path stored: the boxes are empty, and OK keeps every picture.
    TSetOptn1& window = openOptions();
    ASSERT_TRUE(window.Edit14->text().isEmpty());
    window.OKBtn->click();
    EXPECT_EQ(icons(), programPictures);

    // A box of blanks is empty too; a path of the user's own is taken.
    openOptions();
    // A box holding only blanks counts as empty, so the URL icon keeps the program's picture while
    // the list box's own path is taken.
    window.Edit14->setText(QStringLiteral("   "));
    window.Edit16->setText(QStringLiteral("/pictures/lists.png"));
    window.OKBtn->click();
    EXPECT_EQ(program->globals.ICONURL_FILE, defaults.url);
    EXPECT_EQ(program->globals.ICONLIST_FILE, QStringLiteral("/pictures/lists.png"));

    // The next user, whose options hold no icon path, sees the program's
    // pictures, not the ones of the user before.
    appendUserRecord(main().tables().ClientDataSet1, QStringLiteral("Other"), QString(), false,
                     QDateTime::currentDateTime());
    // The user's folder must exist before its options file can be created there, since userFile
    // places files under dir/<user>.
    QDir(dir.path()).mkdir(QStringLiteral("Other"));
    {
        // Only startList is set in this record, so every icon field of the Other user is left
        // empty.
        Table table(TableDefinitions::options());
        table.setFileName(userFile(QStringLiteral("Options.cds"), QStringLiteral("Other")));
        table.createEmpty();
        OptionsValues values;
        values.startList = QStringLiteral("Morning");
        writeOptionsRecord(table, values);
    }
    // The scripted sign-on types the name Other with an empty password; USER_ID is set to match
    // before ChangeUsers runs.
    program->script = {Typed{QStringLiteral("Other"), QString()}};
    program->globals.USER_ID = QStringLiteral("Other");
    ASSERT_EQ(main().ChangeUsers(), UserSession::Outcome::SignedOn);
    // The globals go back to the program's pictures and do not keep the Samples user's lists.png.
    EXPECT_EQ(icons(), programPictures);
}

TEST_F(OptionChoosersTest,
       TheFavoritesChooserStartsAtTheFavoritesFolderAndTakesTheChosenFilesFolder) {
    TSetOptn1& window = openOptions();
    // STARTPATH is where the chooser starts when the box is blank, so it must not be empty for the
    // checks below to mean anything.
    const QString start = state().STARTPATH;
    ASSERT_FALSE(start.isEmpty());
    const QString before = state().FAVORITE_PATH;
    window.Edit22->clear();

    // A single empty answer, which cancels the chooser.
    prompter().files = {QString()}; // cancelled
    doubleClick(window.Edit22);
    // Even after a cancel, the blank box is left holding the start folder, while FAVORITE_PATH
    // keeps its value.
    EXPECT_EQ(window.Edit22->text(), start) << "a blank box starts at the Favorites folder";
    EXPECT_EQ(state().FAVORITE_PATH, before);
    ASSERT_EQ(prompter().chosenFiles.size(), 1);
    EXPECT_EQ(prompter().chosenFiles[0].title, QStringLiteral("Select Favorite URL Folder"));
    EXPECT_EQ(prompter().chosenFiles[0].filter,
              QStringLiteral("HTML|*.HTML;*.HTM|URLs |*.url|Other Picture "
                             "Files|*.jpg;*.png;*.tif;*.tiff;*.Jp2;*.pds;*.gif;*.wmf"));
    EXPECT_EQ(prompter().chosenFiles[0].proposed, start + QStringLiteral("/a"));
    // The chooser opens a file and does not save one.
    EXPECT_FALSE(prompter().chosenFiles[0].toSave);

    // A file inside News is chosen, and only its folder is kept, with a trailing slash:
    // "/home/guest/Links/News/paper.url" gives "/home/guest/Links/News/".
    prompter().files = {QStringLiteral("/home/guest/Links/News/paper.url")};
    doubleClick(window.Edit22);
    EXPECT_EQ(window.Edit22->text(), QStringLiteral("/home/guest/Links/News/"));
    EXPECT_EQ(state().FAVORITE_PATH, QStringLiteral("/home/guest/Links/News/"));
    // Cancel does not undo a folder that was already taken.
    window.CancelBtn->click();
    EXPECT_EQ(state().FAVORITE_PATH, QStringLiteral("/home/guest/Links/News/"))
        << "the folder is taken at once";

    // The folder reaches the stored record only through OK, and the restart shows that the next
    // sign-on loads it back into Edit22.
    openOptions().OKBtn->click();
    EXPECT_EQ(storedRecord().record.favoritesPath, QStringLiteral("/home/guest/Links/News/"));
    restart();
    EXPECT_EQ(options().Edit22->text(), QStringLiteral("/home/guest/Links/News/"));
}

TEST_F(OptionChoosersTest, AnAddressDroppedOnTheStartupBoxReplacesItsText) {
    TSetOptn1& window = openOptions();
    window.Edit12->setText(QStringLiteral("http://old.example/"));
    // Dropped plain text replaces the whole old address instead of being inserted into it.
    dropText(window.Edit12, QStringLiteral("https://dropped.example/page"));
    EXPECT_EQ(window.Edit12->text(), QStringLiteral("https://dropped.example/page"));

    // A link dropped as a URL list, the second kind of drop, replaces the text as well.
    QMimeData link;
    link.setUrls({QUrl(QStringLiteral("https://link.example/"))});
    dropOn(window.Edit12, link);
    EXPECT_EQ(window.Edit12->text(), QStringLiteral("https://link.example/"));
}

// Whether "Stop Url's above from reloading" is checked makes no difference.
class NoReloadTest : public OptionChoosersTest, public ::testing::WithParamInterface<bool> {};

// The parameter only sets CHKSTOPURL; both instantiations expect the same result.
TEST_P(NoReloadTest, AnAddressTypedWithBlanksInTheFifthBoxIsNotOpened) {
    TSetOptn1& window = openOptions();
    window.CHKSTOPURL->setChecked(GetParam());
    // The blanks around the typed address do not stop it from matching, because RunBrowser is
    // given the trimmed form.
    window.noReloadBoxes[4]->setText(QStringLiteral("   https://blocked.example/  "));
    window.OKBtn->click();
    // Nothing is opened for the address held in the fifth box.
    main().RunBrowser(QStringLiteral("https://blocked.example/"));
    EXPECT_TRUE(program->pages.opened.isEmpty());
    main().RunBrowser(QStringLiteral("https://open.example/"));
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("https://open.example/")});
    // An address that is opened shows up in the first no-reload box.
    EXPECT_EQ(window.noReloadBoxes[0]->text(), QStringLiteral("https://open.example/"));
    EXPECT_EQ(window.noReloadBoxes[4]->text(), QStringLiteral("   https://blocked.example/  "))
        << "the user's entry is kept as typed";
}

// Bool() runs the test once with the box unchecked and once with it checked.
INSTANTIATE_TEST_SUITE_P(StopBox, NoReloadTest, ::testing::Bool());

TEST_F(OptionChoosersTest, ShowingTheWindowLeavesASearchStartBeyondTheBoxsRangeAlone) {
    // 5000 lies beyond the spin box's range; showing the window must not clamp the running value
    // through the box.
    state().HTM_SRCHSTRT = 5000;
    TSetOptn1& window = openOptions();
    EXPECT_EQ(state().HTM_SRCHSTRT, 5000);
    // A change made by the user is written into the state at once, without waiting for OK.
    window.SpinBox1->setValue(12);
    EXPECT_EQ(state().HTM_SRCHSTRT, 12) << "a change of the user's acts at once";
}

} // namespace
