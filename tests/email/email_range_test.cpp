#include "email/email_range.h"
#include "store/table.h"
#include "store/table_definitions.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace linkvale;

namespace {

// The creation prompt an e-mail keeps until the user pastes the real address.
const QString Prompt = QStringLiteral("Cut and Paste From EMail Address from EMail on Browser");

QDate feb(int day) {
    return QDate(2024, 2, day);
}

// A saved e-mail table on file, with e-mails around 5 February 2024. Message
// date keys are written as the intake writes them for a date without time.
class EmailTableTest : public ::testing::Test {
protected:
    EmailTableTest() {
        table.setFileName(dir.filePath(QStringLiteral("EMail.cds")));
        table.createEmpty();
        const struct {
            QString address;
            const char* kind;
            const char* dateKey;
        } emails[] = {
            {QStringLiteral("ann@ex.com"), "R", "20240204000"},
            {QStringLiteral("bob@ex.com"), "R", "20240205000"},
            {QStringLiteral("cat@ex.com"), "S", "20240205000"},
            {QStringLiteral("dan@ex.com"), "R", "20240206000"},
            {QStringLiteral("zoe@x"), "R", "20240205000"},
            {Prompt, "S", "20240205000"},
            {QStringLiteral("o'brien@ex.com"), "R", "20240205000"},
            {QStringLiteral("jörg@ex.de"), "S", "20240205000"},
            {QStringLiteral("eve@ex.com"), "R", "20240301000"},
            {QStringLiteral("fay@ex.com"), "S", "20231231000"},
        };
        for (const auto& e : emails) {
            table.append();
            table.setField(QStringLiteral("FrmAddr"), e.address);
            table.setField(QStringLiteral("SentReceived"), QLatin1String(e.kind));
            table.setField(QStringLiteral("MsgDateFlop"), QLatin1String(e.dateKey));
            table.post();
        }
    }

    // The from/to addresses of the e-mails a filter shows, in stored order.
    QStringList shown(const QString& filter) {
        table.setFilter(filter);
        QStringList addresses;
        const int address = table.fieldIndex(QStringLiteral("FrmAddr"));
        table.forEachRecord([&](const Table::RecordView& e) { addresses.append(e.text(address)); });
        table.setFilter(QString());
        return addresses;
    }

    QTemporaryDir dir;
    Table table{TableDefinitions::email()};
};

TEST_F(EmailTableTest, ARangeShowsTheEMailsOfItsDaysKindsAndAddresses) {
    const QString a = QStringLiteral("a"), z = QStringLiteral("z");
    const struct {
        const char* name;
        EmailRange range;
        QStringList expected;
    } cases[] = {
        // "zoe@x" sorts after "z"; the prompt is inside because the store
        // folds case before it compares.
        {"one day, a to z",
         {feb(5), feb(5), a, z},
         {"bob@ex.com", "cat@ex.com", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"End address cleared",
         {feb(5), feb(5), a, QString()},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"End address blank",
         {feb(5), feb(5), a, QStringLiteral("   ")},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"begin address blank",
         {feb(5), feb(5), QStringLiteral(" "), z},
         {"bob@ex.com", "cat@ex.com", "zoe@x", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"received only", {feb(5), feb(5), a, z, true, false}, {"bob@ex.com", "o'brien@ex.com"}},
        {"sent only", {feb(5), feb(5), a, z, false, true}, {"cat@ex.com", Prompt, "jörg@ex.de"}},
        {"neither kind shows both",
         {feb(5), feb(5), a, z, false, false},
         {"bob@ex.com", "cat@ex.com", Prompt, "o'brien@ex.com", "jörg@ex.de"}},
        {"To before From", {feb(6), feb(4), a, z}, {}},
        {"the month, no addresses",
         {feb(1), feb(29), QString(), QString()},
         {"ann@ex.com", "bob@ex.com", "cat@ex.com", "dan@ex.com", "zoe@x", Prompt, "o'brien@ex.com",
          "jörg@ex.de"}},
        {"across the year's end",
         {QDate(2023, 12, 31), feb(4), a, z},
         {"ann@ex.com", "fay@ex.com"}},
        {"an address with a quote",
         {feb(1), feb(29), QStringLiteral("o'brien@ex.com"), QStringLiteral("o'brien@ex.com")},
         {"o'brien@ex.com"}},
        {"an address beyond ASCII",
         {feb(1), feb(29), QStringLiteral("jörg@ex.de"), QStringLiteral("jörg@ex.de")},
         {"jörg@ex.de"}},
        // Blanks typed before an address are kept: they sort before letters.
        {"addresses as typed",
         {feb(5), feb(5), QStringLiteral("  cat@ex.com"), QStringLiteral("d")},
         {"bob@ex.com", "cat@ex.com", Prompt}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shown(emailRangeFilter(c.range)), c.expected);
    }
}

TEST(EmailRangeFilter, IsWrittenInTheTableFilterForm) {
    EXPECT_EQ(emailRangeFilter({feb(5), QDate(2024, 11, 20), QStringLiteral("o'b"),
                                QStringLiteral("z"), false, true}),
              QStringLiteral("[MsgDateFlop] >= '20240205000' AND [MsgDateFlop] <= '20241120000'"
                             " AND [SentReceived] = 'S' AND [FrmAddr] >= 'o''b'"
                             " AND [FrmAddr] <= 'z'"));
}

} // namespace
