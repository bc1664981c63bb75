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
    QStringList noReloadEntries() { return main().findChild<TSetOptn1*>()->noReloadEntries(); }
};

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

    click(*bookmarks().tileList(), QStringLiteral("Alpha"));
    click(*bookmarks().tileList(), QStringLiteral("Script"));
    EXPECT_EQ(program->pages.opened, QStringList{QStringLiteral("http://a.example/")});
    EXPECT_EQ(program->prompter.warnings, (QStringList{warning, warning}));
    EXPECT_EQ(noReloadEntries().first(), QStringLiteral("http://a.example/"));
}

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

} // namespace
