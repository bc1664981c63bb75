/*
 * Tests that DesktopPageOpener passes to QDesktopServices only the addresses openablePage accepts.
 * DesktopStandIn registers itself as the URL handler for six schemes, including three that must be
 * refused. An address let through by mistake would therefore land in handed and not in a real
 * program. The moc include at the end builds the meta-object that the handle slot needs.
 */
#include "platform/page_opener.h"
#include "qt_printers.h"

#include <QDesktopServices>
#include <QObject>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

namespace linkvale {
namespace {

// Takes the desktop's place for the schemes it is registered for, so that
// no browser or other program starts.
class DesktopStandIn : public QObject {
    Q_OBJECT
public:
    // setUrlHandler names the slot as a string, so handle must stay a slot under that exact name.
    explicit DesktopStandIn(const QStringList& schemes) : schemes_(schemes) {
        for (const QString& scheme : schemes_)
            QDesktopServices::setUrlHandler(scheme, this, "handle");
    }
    // Unregisters every scheme it took, so that later tests get the desktop's own handlers back.
    ~DesktopStandIn() override {
        for (const QString& scheme : schemes_)
            QDesktopServices::unsetUrlHandler(scheme);
    }
    // Each URL the desktop was handed, in the order it was handed.
    QStringList handed;

public slots:
    void handle(const QUrl& url) { handed.append(url.toString()); }

private:
    QStringList schemes_;
};

// Javascript, data and ssh all have handlers here yet must never arrive. The www address arrives
// as http, and the order of opening is kept.
TEST(DesktopPageOpener, HandsTheDesktopOnlyTheKindsOfPageWeOpen) {
    DesktopStandIn desktop({QStringLiteral("http"), QStringLiteral("https"),
                            QStringLiteral("mailto"), QStringLiteral("javascript"),
                            QStringLiteral("data"), QStringLiteral("ssh")});
    DesktopPageOpener opener;
    for (const char* address :
         {"javascript:alert('http://a.example/')", "https://a.example/", "data:text/html,x",
          "www.example.org/a", "ssh://host.example", "mailto:guest@mail.example"})
        opener.open(QString::fromLatin1(address));
    EXPECT_EQ(desktop.handed, (QStringList{QStringLiteral("https://a.example/"),
                                           QStringLiteral("http://www.example.org/a"),
                                           QStringLiteral("mailto:guest@mail.example")}));
}

} // namespace
} // namespace linkvale

#include "page_opener_test.moc"
