#include "lists/page_captions.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace linkvale {

namespace {

// An address without its scheme, "www." and closing slashes, cut into its
// host and the steps of its path.
struct BareAddress {
    QString whole;
    QString host;
    QStringList steps;
};

BareAddress bare(const QString& address) {
    BareAddress bare;
    QString rest = address.trimmed();
    const qsizetype scheme = rest.indexOf(QLatin1String("://"));
    if (scheme >= 0)
        rest = rest.mid(scheme + 3);
    if (rest.startsWith(QLatin1String("www."), Qt::CaseInsensitive))
        rest = rest.mid(4);
    while (rest.endsWith(QLatin1Char('/')))
        rest.chop(1);
    bare.whole = rest;
    const qsizetype slash = rest.indexOf(QLatin1Char('/'));
    bare.host = slash < 0 ? rest : rest.left(slash);
    if (slash >= 0)
        bare.steps = rest.mid(slash + 1).split(QLatin1Char('/'));
    return bare;
}

// The last `count` steps of a path, as written.
QString lastSteps(const QStringList& steps, qsizetype count) {
    return steps.sliced(steps.size() - count).join(QLatin1Char('/'));
}

// The captions of pages that share one short name. A path ends in the last
// `count` steps of another only when its own last `count` steps are the
// same, so each length is counted once for all of them.
QStringList telling(const QStringList& addresses) {
    QList<BareAddress> shared;
    shared.reserve(addresses.size());
    qsizetype longest = 0;
    for (const QString& address : addresses) {
        shared.append(bare(address));
        longest = std::max(longest, shared.last().steps.size());
    }
    QStringList captions(addresses.size());
    // The end comes first: a narrow tile cuts a long caption at its end.
    for (qsizetype count = 1; count <= longest; ++count) {
        QHash<QString, int> ends;
        for (const BareAddress& address : std::as_const(shared))
            if (address.steps.size() >= count)
                ++ends[lastSteps(address.steps, count)];
        for (qsizetype i = 0; i < shared.size(); ++i) {
            const BareAddress& own = shared[i];
            if (!captions[i].isEmpty() || own.steps.size() < count)
                continue;
            const QString end = lastSteps(own.steps, count);
            if (ends.value(end) == 1)
                captions[i] = QStringLiteral("\u2026/") + end;
        }
    }
    QHash<QString, int> wholes;
    for (const BareAddress& address : std::as_const(shared))
        ++wholes[address.whole];
    for (qsizetype i = 0; i < shared.size(); ++i)
        if (captions[i].isEmpty())
            // No end of the path tells them apart: the host does, or else the
            // scheme or "www.".
            captions[i] = wholes.value(shared[i].whole) == 1 ? shared[i].whole : addresses[i];
    return captions;
}

} // namespace

QStringList pageCaptions(const QList<PageCaptionSource>& pages) {
    QHash<QString, QStringList> addressesByName; // each address once, in order
    QSet<QString> seen;                          // name and address
    for (const PageCaptionSource& page : pages) {
        const QString address = page.address.trimmed();
        const QString key = page.name + QChar(0) + address;
        if (seen.contains(key))
            continue;
        seen.insert(key);
        addressesByName[page.name].append(address);
    }
    QHash<QString, QHash<QString, QString>> told; // name, address: caption
    for (auto shared = addressesByName.cbegin(); shared != addressesByName.cend(); ++shared) {
        // One page in several lists is the same page: its name is enough.
        if (shared->size() < 2)
            continue;
        const QStringList captions = telling(*shared);
        QHash<QString, QString>& byAddress = told[shared.key()];
        for (qsizetype i = 0; i < shared->size(); ++i)
            byAddress.insert(shared->at(i), captions[i]);
    }
    QStringList captions;
    captions.reserve(pages.size());
    for (const PageCaptionSource& page : pages) {
        const auto sharing = told.constFind(page.name);
        captions.append(sharing == told.cend() ? page.name
                                               : sharing->value(page.address.trimmed()));
    }
    return captions;
}

} // namespace linkvale
