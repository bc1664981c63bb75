#include "email/email_range.h"

#include "store/date_key.h"
#include "store/filter_expression.h"

#include <QDateTime>
#include <QTime>

namespace linkvale {

QString dayKey(const QDate& day) {
    // Midnight in UTC always exists; a local midnight skipped by a clock
    // change would give the key a time of day.
    return FlopDate(QDateTime(day, QTime(0, 0), Qt::UTC));
}

QString emailRangeFilter(const EmailRange& range) {
    QString filter = QStringLiteral("[MsgDateFlop] >= ") + quoteFilterValue(dayKey(range.from)) +
                     QStringLiteral(" AND [MsgDateFlop] <= ") + quoteFilterValue(dayKey(range.to));
    if (range.received != range.sent)
        filter += QStringLiteral(" AND [SentReceived] = ") +
                  quoteFilterValue(range.received ? QStringLiteral("R") : QStringLiteral("S"));
    if (!range.beginAddress.trimmed().isEmpty() && !range.endAddress.trimmed().isEmpty())
        filter += QStringLiteral(" AND [FrmAddr] >= ") + quoteFilterValue(range.beginAddress) +
                  QStringLiteral(" AND [FrmAddr] <= ") + quoteFilterValue(range.endAddress);
    return filter;
}

} // namespace linkvale
