#include "platform/page_charset.h"

#include <QRegularExpression>
#include <QStringDecoder>

namespace linkvale {

namespace {

// Pages declare their <meta> character set near the top; looking further
// would find a "charset=" quoted in the page's own text.
constexpr qsizetype kMetaSearchLength = 4096;

QByteArray headerCharset(const QByteArray& contentType) {
    const QList<QByteArray> parts = contentType.split(';');
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray part = parts[i].trimmed();
        const qsizetype equals = part.indexOf('=');
        if (equals > 0 && part.left(equals).trimmed().toLower() == "charset") {
            QByteArray name = part.mid(equals + 1).trimmed();
            if (name.size() >= 2 && (name.front() == '"' || name.front() == '\''))
                name = name.mid(1, name.size() - 2).trimmed();
            return name;
        }
    }
    return {};
}

// Both <meta charset="…"> and <meta http-equiv="Content-Type" content="…;
// charset=…">: a charset= inside a meta tag.
QByteArray metaCharset(const QByteArray& body) {
    static const QRegularExpression meta(
        QStringLiteral(R"(<meta\b[^>]*?charset\s*=\s*["']?\s*([A-Za-z0-9._:\-]+))"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match =
        meta.match(QString::fromLatin1(body.left(kMetaSearchLength)));
    return match.hasMatch() ? match.captured(1).toLatin1() : QByteArray();
}

// Pages labelled Latin-1 or ASCII are in practice written in its Windows
// superset, whose bytes 0x80-0x9F are printable (curly quotes, the euro).
QByteArray decoderName(const QByteArray& charset) {
    static const QByteArray latin1Labels[] = {"iso-8859-1", "iso8859-1", "latin1",    "l1",
                                              "us-ascii",   "ascii",     "iso_8859-1"};
    const QByteArray lower = charset.toLower();
    for (const QByteArray& label : latin1Labels)
        if (lower == label)
            return "windows-1252";
    return charset;
}

bool known(const QByteArray& charset) {
    return !charset.isEmpty() && QStringDecoder(decoderName(charset).constData()).isValid();
}

} // namespace

QByteArray pageCharset(const QByteArray& body, const QByteArray& contentType) {
    const QByteArray declared = headerCharset(contentType);
    if (known(declared))
        return declared;
    const QByteArray own = metaCharset(body);
    if (known(own))
        return own;
    return "UTF-8";
}

QString decodePage(const QByteArray& body, const QByteArray& contentType) {
    QStringDecoder decoder(decoderName(pageCharset(body, contentType)).constData());
    return decoder.decode(body);
}

} // namespace linkvale
