/*
 * Builds the e-mail table's filter for a range by joining clauses with AND: the two day keys bound
 * MsgDateFlop, then an optional kind, then optional address bounds.
 */
#include "email/email_range.h"

#include "email/email_rules.h"
#include "store/filter_expression.h"

namespace linkvale {

QString emailRangeFilter(const EmailRange& range) {
    QString filter =
        QStringLiteral("[MsgDateFlop] >= ") + quoteFilterValue(messageDateKey(range.from)) +
        QStringLiteral(" AND [MsgDateFlop] <= ") + quoteFilterValue(messageDateKey(range.to));
    // Example: received true, sent false adds "[SentReceived] =" the quoted R.
    if (range.received != range.sent)
        filter += QStringLiteral(" AND [SentReceived] = ") +
                  quoteFilterValue(range.received ? QStringLiteral("R") : QStringLiteral("S"));
    if (!range.beginAddress.trimmed().isEmpty() && !range.endAddress.trimmed().isEmpty())
        filter += QStringLiteral(" AND [FrmAddr] >= ") + quoteFilterValue(range.beginAddress) +
                  QStringLiteral(" AND [FrmAddr] <= ") + quoteFilterValue(range.endAddress);
    return filter;
}

} // namespace linkvale
