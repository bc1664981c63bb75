/*
 * Checks which addresses the program opens as pages and when it asks first. SetUp writes a
 * javascript bookmark and a plain web one, signs on and sets RUNBRWSR_FLG so a tile click opens
 * its page. program->pages records what reached the opener, and the prompter records warnings and
 * questions. Opened addresses are kept in the options window's do-not-reload boxes, so tests that
 * open an address twice empty those boxes in between. Local files ask first with No as default and
 * are not asked about again within a sign-on once agreed. Unattended, they are skipped without a
 * question.
 */
#include "browsing_fixture.h"

#include "options/options_window.h"

#include <QLabel>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

class PageOpeningTest : public BrowsingTest {
protected:
    void SetUp() override {
        writeFolders({{"", "Travel", "C"}});
        writeBookmarks(
            {{"Script", "javascript:alert('http://a.example/')"}, {"Alpha", "http://a.example/"}});
        start();
        main().state().RUNBRWSR_FLG = true;
    }
    // The options window is found by type among the main window's children.
    QStringList noReloadEntries() { return main().findChild<TSetOptn1*>()->noReloadEntries(); }
    // Empties the do-not-reload boxes, so a page opened before opens again.
    void forgetOpenedPages() {
        // Keeps the number of boxes and fills each with an empty string, so no earlier address
        // stops a page from opening again.
        const qsizetype boxes = noReloadEntries().size();
        main().findChild<TSetOptn1*>()->setNoReloadEntries(QStringList(boxes, QString()));
    }
};

// The refused address embeds an http address, so only its own scheme decides; it is warned about,
// labelled as not opened and not remembered.
TEST_F(PageOpeningTest, AnAddressOfAnotherKindIsRefusedWithAMessageEachTime) {
    const QString script = QStringLiteral("javascript:alert('http://a.example/')");
    const QString warning = QStringLiteral("The address \"%1\" was not opened. Only http, https, "
                                           "ftp, file and mailto addresses are opened as pages.")
                                .arg(script);
    click(*bookmarks().tileList(), QStringLiteral("Script"));
    EXPECT_TRUE(program->pages.opened.isEmpty());
    EXPECT_EQ(program->prompter.warnings, QStringList{warning});
    EXPECT_EQ(main().Label1->text(), QStringLiteral("Not opened: ") + script);
    EXPECT_FALSE(noReloadEntries().contains(script)) << "a refused page is not remembered";

    // Opening Alpha in between puts a successful open before the second Script click; Script is
    // still refused and warned about again, while Alpha heads the do-not-reload list.
    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    click(*bookmarks().tileList(), QStringLiteral("Script"));
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("http://a.example/")});
    EXPECT_EQ(program->prompter.warnings, (QStringList{warning, warning}));
    EXPECT_EQ(noReloadEntries().first(), QStringLiteral("http://a.example/"));
}

// Pages given straight to RunBrowser: the accepted kinds, including an address with no scheme, all
// reach the opener in order. Each refused one adds exactly one warning and nothing to what was
// opened.
TEST_F(PageOpeningTest, EveryKindOfPageWeOpenReachesTheOpener) {
    const QStringList pages = {
        QStringLiteral("https://b.example/"), QStringLiteral("www.example.org/a"),
        QStringLiteral("ftp://files.example/"), QStringLiteral("file:///home/guest/page.html"),
        QStringLiteral("mailto:guest@mail.example")};
    for (const QString& page : pages)
        main().RunBrowser(page);
    EXPECT_EQ(program->pages.opened, pages);
    EXPECT_TRUE(program->prompter.warnings.isEmpty());
    const QStringList refused = {QStringLiteral("data:text/html,<b>x</b>"),
                                 QStringLiteral("vbscript:msgbox(1)"),
                                 QStringLiteral("smb://server/share")};
    for (const QString& page : refused)
        main().RunBrowser(page);
    EXPECT_EQ(program->pages.opened, pages);
    EXPECT_EQ(program->prompter.warnings.size(), refused.size());
}

// Traced: No opens nothing and records one question; Yes opens the file on a second question.
// After the boxes are emptied, the web page and the file open with no new question, so the count
// stays 2. A plain path then asks its own question.
TEST_F(PageOpeningTest, ALocalFileOpensOnlyWhenAPersonAgreesOncePerAddress) {
    const QString file = QStringLiteral("file:///home/guest/notes.html");
    const QString other = QStringLiteral("/home/guest/other.html"); // typed as a path
    const QString question = QStringLiteral("Open the local file /home/guest/notes.html?");
    ScriptedPrompter& prompter = program->prompter;

    prompter.answers = {false};
    main().RunBrowser(file);
    EXPECT_TRUE(program->pages.opened.isEmpty());
    EXPECT_EQ(prompter.defaultNo, QStringList{question}) << "No is the default button";
    EXPECT_EQ(main().Label1->text(), QStringLiteral("Not opened: ") + file);
    EXPECT_FALSE(noReloadEntries().contains(file)) << "a page not opened is not remembered";

    prompter.answers = {true};
    main().RunBrowser(file);
    EXPECT_EQ(program->pages.opened, QStringList{file});
    EXPECT_EQ(prompter.defaultNo, (QStringList{question, question})) << "a No is asked again";

    // Emptying the boxes makes the file open again, which shows that an agreed file asks no second
    // time.
    forgetOpenedPages();
    main().RunBrowser(QStringLiteral("https://b.example/"));
    main().RunBrowser(file);
    EXPECT_EQ(program->pages.opened,
              (QStringList{file, QStringLiteral("https://b.example/"), file}));
    EXPECT_EQ(prompter.defaultNo.size(), 2) << "a web page asks nothing, an agreed file no more";

    prompter.answers = {false};
    main().RunBrowser(other);
    EXPECT_EQ(prompter.defaultNo.last(), QStringLiteral("Open the local file %1?").arg(other));
    // The path was answered No, so the opened count stays at three.
    EXPECT_EQ(program->pages.opened.size(), 3);
}

// Signing Samples on again drops the earlier agreement; the No given then keeps the file from
// opening a second time.
TEST_F(PageOpeningTest, ALocalFileAgreedToIsAskedAgainAfterTheNextSignOn) {
    const QString file = QStringLiteral("file:///home/guest/notes.html");
    ScriptedPrompter& prompter = program->prompter;
    prompter.answers = {true};
    main().RunBrowser(file);
    ASSERT_EQ(program->pages.opened, QStringList{file});

    program->script = {Typed{QStringLiteral("Samples"), QString()}};
    ASSERT_EQ(main().ChangeUsers(), UserSession::Outcome::SignedOn);
    forgetOpenedPages();
    prompter.answers = {false};
    main().RunBrowser(file);
    EXPECT_EQ(prompter.defaultNo.size(), 2) << "the person signed on now is asked";
    EXPECT_EQ(program->pages.opened, QStringList{file});
}

TEST_F(PageOpeningTest, AnUnattendedLocalFileIsSkippedWithoutAQuestionAndSaysSo) {
    const QString file = QStringLiteral("file:///home/guest/notes.html");
    // Unattended, the local file is neither opened nor asked about, and the label says it was
    // skipped.
    main().openPage(file, Attendance::Unattended);
    EXPECT_TRUE(program->pages.opened.isEmpty());
    EXPECT_TRUE(program->prompter.questions.isEmpty());
    EXPECT_TRUE(main().Label1->text().startsWith(QStringLiteral("Skipped the local file ") + file))
        << main().Label1->text().toStdString();
    EXPECT_FALSE(noReloadEntries().contains(file));

    main().openPage(QStringLiteral("https://b.example/"), Attendance::Unattended);
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("https://b.example/")});

    // Once a person has agreed to it, the address opens unattended as well.
    main().RunBrowser(file);
    forgetOpenedPages();
    main().openPage(file, Attendance::Unattended);
    EXPECT_EQ(program->pages.opened,
              (QStringList{QStringLiteral("https://b.example/"), file, file}));
    EXPECT_EQ(program->prompter.questions.size(), 1);
}

} // namespace
