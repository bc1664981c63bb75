/*
 * Tests which addresses openablePage accepts, the URL it hands on, and the messages built for a
 * refused address. Accepted addresses come back with the scheme in lower case and leading
 * whitespace gone. A bare www host gains http, and an absolute path becomes a file URL. Other
 * schemes are refused. These include one with a tab inside its name, a drive letter path and an
 * empty string, and each gives an empty optional.
 */
#include "platform/page_address.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

namespace linkvale {
namespace {

TEST(OpenablePage, OpensWebMailAndFileAddressesAndRefusesOtherSchemes) {
    const struct {
        QString address;
        QString opened; // what the desktop is given; empty when refused
    } cases[] = {
        {QStringLiteral("http://a.example/"), QStringLiteral("http://a.example/")},
        {QStringLiteral("HTTPS://A.example/x"), QStringLiteral("https://a.example/x")},
        {QStringLiteral("  \thttps://b.example/"), QStringLiteral("https://b.example/")},
        {QStringLiteral("www.example.org/a"), QStringLiteral("http://www.example.org/a")},
        {QStringLiteral("ftp://files.example/pub/"), QStringLiteral("ftp://files.example/pub/")},
        {QStringLiteral("file:///home/guest/page.html"),
         QStringLiteral("file:///home/guest/page.html")},
        {QStringLiteral("/home/guest/page.html"), QStringLiteral("file:///home/guest/page.html")},
        {QStringLiteral("mailto:guest@mail.example"), QStringLiteral("mailto:guest@mail.example")},
        {QStringLiteral("MailTo:guest@mail.example"), QStringLiteral("mailto:guest@mail.example")},
        {QStringLiteral("javascript:alert('http://a.example/')"), {}},
        {QStringLiteral("  JavaScript:alert(1)"), {}},
        {QStringLiteral("jav\tascript:alert(1)"), {}},
        {QStringLiteral("data:text/html,<b>http://a.example/</b>"), {}},
        {QStringLiteral("VBScript:msgbox(1)"), {}},
        {QStringLiteral("ssh://host.example"), {}},
        {QStringLiteral("smb://server/share"), {}},
        {QStringLiteral("someapp://run?http=1"), {}},
        {QStringLiteral("about:blank"), {}},
        // On this desktop a drive letter reads as a scheme, not as a file.
        {QStringLiteral("C:\\Users\\guest\\page.html"), {}},
        {QString(), {}},
    };
    for (const auto& page : cases) {
        SCOPED_TRACE(page.address.toStdString());
        const std::optional<QUrl> url = openablePage(page.address);
        // An empty expected string means refused, so the optional must be empty for exactly those
        // cases.
        EXPECT_EQ(url.has_value(), !page.opened.isEmpty());
        // Compared through toString(), so any normalising the URL does shows up in the result.
        EXPECT_EQ(url ? url->toString() : QString(), page.opened);
    }
}

// The warning names the address without its leading space and lists the five schemes that are
// opened. The status line is shorter and starts with "Not opened: ".
TEST(OpenablePage, ARefusedAddressIsNamedInFullOrCutShort) {
    EXPECT_EQ(notOpenedWarning(QStringLiteral(" javascript:alert(1)")),
              QStringLiteral("The address \"javascript:alert(1)\" was not opened. Only http, "
                             "https, ftp, file and mailto addresses are opened as pages."));
    EXPECT_EQ(notOpenedStatus(QStringLiteral("ssh://host.example")),
              QStringLiteral("Not opened: ssh://host.example"));
    // The address is 15 + 5000 = 5015 characters long, so the status keeps only its first 200
    // characters followed by an ellipsis.
    const QString page = QStringLiteral("data:text/html,") + QString(5000, QLatin1Char('x'));
    EXPECT_EQ(notOpenedStatus(page),
              QStringLiteral("Not opened: ") + page.left(200) + QChar(0x2026));
}

} // namespace
} // namespace linkvale
