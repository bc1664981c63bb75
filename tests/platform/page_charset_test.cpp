/*
 * Tests the order pageCharset follows: a charset named in the Content-Type header, then one named
 * in a meta tag near the top of the body, then UTF-8. Each step passes on to the next when its
 * name is unknown. The header may quote the name or put spaces around the equals sign. The meta
 * tag may be a charset attribute or an http-equiv content value, in any letter case.
 */
#include "platform/page_charset.h"

#include <gtest/gtest.h>

namespace linkvale {
namespace {

TEST(PageCharset, TakesTheHeaderThenTheMetaTagsNearTheTopThenUtf8) {
    // Five thousand spaces push the meta tag past the part of the body that is searched, so that
    // case must fall back to UTF-8.
    const QByteArray farDown(5000, ' ');
    const struct {
        QByteArray contentType;
        QByteArray body;
        QByteArray charset;
    } cases[] = {
        {"text/html; charset=\"Shift_JIS\"", "", "Shift_JIS"},
        {"text/html;CHARSET = koi8-r ; level=1", "", "koi8-r"},
        {"text/html; charset=x-no-such-set", "<meta charset='koi8-r'>", "koi8-r"},
        {"text/html", "<HEAD><META HTTP-EQUIV=\"content-type\" CONTENT=\"text/html;CharSet=Big5\">",
         "Big5"},
        {"text/html", "<meta charset = \" iso-8859-2 \">", "iso-8859-2"},
        {"text/html", "<p>charset=koi8-r</p>", "UTF-8"},
        {"text/html", "<html>" + farDown + "<meta charset=\"koi8-r\">", "UTF-8"},
        {"text/html", "<meta charset=\"x-no-such-set\">", "UTF-8"},
        {"", "", "UTF-8"},
    };
    for (const auto& page : cases) {
        // Only the first 80 bytes of the body go into the trace, so the far-down case stays
        // readable.
        SCOPED_TRACE(page.contentType.toStdString() + " | " + page.body.left(80).toStdString());
        EXPECT_EQ(pageCharset(page.body, page.contentType), page.charset);
    }
}

} // namespace
} // namespace linkvale
