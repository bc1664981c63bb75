/*
 * Checks three pure rules of the e-mail tab with table-driven cases: the short name cut from a
 * message address, the tile picture picked from kind, attachments and an own picture, and the date
 * key used for sorting. A failing case names its inputs through the streamed message.
 */
#include "email/email_rules.h"
#include "qt_printers.h"

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

TEST(EmailRules, ShortNameOfAMessagePage) {
    const struct {
        const char* address;
        const char* name;
    } cases[] = {
        {"https://www.mail.example.com/inbox/1", "mail.example.com/inbox/"},
        {"https://mail.example.com/inbox/1", "mail.example.com/inbox/"},
        {"http://a.example/www.b/c", "b/"}, // the first "www." wins over "://"
        {"mail.example.com", "mail.example.com"},
        {"https://x", "ERROR Adding URL"}, // nothing left after the cut
        {"", "ERROR Adding URL"},
        {"/home/ann/Mail/Receipt.eml", "/home/ann/Mail/Receipt.eml"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emailShortName(QString::fromUtf8(c.address)), QString::fromUtf8(c.name))
            << c.address;
}

// An own picture wins. Otherwise "R" picks the attachment picture only for non-blank attachments,
// and any other kind, empty included, picks the sent picture.
TEST(EmailRules, TilePictureByKindAttachmentsAndOwnPicture) {
    const EmailPictures pictures{QStringLiteral("EMail.png"),
                                 QStringLiteral("Email-Attachment.png"),
                                 QStringLiteral("Send.png")};
    const struct {
        const char* own;
        const char* kind;
        const char* attachments;
        const char* picture;
    } cases[] = {
        {"", "R", "", "EMail.png"},
        {"", "R", "  ", "EMail.png"},
        {"", "R", "/home/ann/a.pdf", "Email-Attachment.png"},
        {"", "S", "/home/ann/a.pdf", "Send.png"},
        {"", "", "", "Send.png"},
        {"/home/ann/own.png", "R", "/home/ann/a.pdf", "/home/ann/own.png"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(emailTilePicture(pictures, QString::fromUtf8(c.own), QString::fromUtf8(c.kind),
                                   QString::fromUtf8(c.attachments)),
                  QString::fromUtf8(c.picture))
            << c.own << "/" << c.kind << "/" << c.attachments;
}

// The key is the date as yyyyMMdd plus "000", at a fixed width, so text order is day order:
// "20240930000" sorts before "20241001000".
TEST(EmailRules, MessageDateKeysCompareInDayOrder) {
    EXPECT_EQ(messageDateKey(QDate(2024, 2, 5)), QStringLiteral("20240205000"));
    EXPECT_LT(messageDateKey(QDate(2024, 2, 5)), messageDateKey(QDate(2024, 2, 6)));
    EXPECT_LT(messageDateKey(QDate(2024, 9, 30)), messageDateKey(QDate(2024, 10, 1)));
}

} // namespace
