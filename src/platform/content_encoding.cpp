#include "platform/content_encoding.h"

#include <QList>
#include <QScopeGuard>

#include <zlib.h>

#include <limits>

namespace linkvale {

namespace {

using Outcome = UnpackedBody::Outcome;

constexpr int kGzipWindow = 15 + 16;
constexpr int kZlibWindow = 15;
constexpr int kRawWindow = -15;

bool startsGzipMember(const Bytef* next, uInt available) {
    return available >= 2 && next[0] == 0x1f && next[1] == 0x8b;
}

// "deflate" is meant as zlib data, but servers also send bare deflate data;
// a zlib header is two bytes whose value is a multiple of 31, method 8.
bool hasZlibHeader(const QByteArray& data) {
    if (data.size() < 2)
        return false;
    const auto first = static_cast<unsigned char>(data[0]);
    const auto second = static_cast<unsigned char>(data[1]);
    return (first & 0x0f) == Z_DEFLATED && (first * 256 + second) % 31 == 0;
}

// Inflates `data` into `out`; gzip data may hold several members one after
// another, and anything after the last one is ignored as browsers do.
Outcome inflateInto(const QByteArray& data, int windowBits, qint64 limit, QByteArray& out) {
    if (data.isEmpty())
        return Outcome::Damaged;
    if (data.size() > std::numeric_limits<uInt>::max())
        return Outcome::TooLarge;
    z_stream stream{};
    if (inflateInit2(&stream, windowBits) != Z_OK)
        return Outcome::Damaged;
    const auto end = qScopeGuard([&stream] { inflateEnd(&stream); });
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.constData()));
    stream.avail_in = static_cast<uInt>(data.size());
    constexpr uInt kChunk = 64 * 1024;
    for (;;) {
        const qsizetype before = out.size();
        out.resize(before + kChunk);
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + before);
        stream.avail_out = kChunk;
        const int result = inflate(&stream, Z_NO_FLUSH);
        out.resize(before + static_cast<qsizetype>(kChunk - stream.avail_out));
        if (out.size() > limit)
            return Outcome::TooLarge;
        if (result == Z_STREAM_END) {
            if (windowBits != kGzipWindow || !startsGzipMember(stream.next_in, stream.avail_in))
                return Outcome::Unpacked;
            inflateReset(&stream);
            continue;
        }
        // Z_BUF_ERROR with room to write: the data ended before its stream did.
        if (result != Z_OK)
            return Outcome::Damaged;
    }
}

} // namespace

QByteArray acceptedContentEncodings() {
    return QByteArrayLiteral("gzip, deflate");
}

UnpackedBody unpackBody(const QByteArray& body, const QByteArray& contentEncoding, qint64 limit) {
    UnpackedBody result;
    result.bytes = body;
    QList<QByteArray> encodings = contentEncoding.split(',');
    // The last encoding named was applied last, so it is undone first.
    for (auto it = encodings.crbegin(); it != encodings.crend(); ++it) {
        const QByteArray encoding = it->trimmed().toLower();
        if (encoding.isEmpty() || encoding == "identity")
            continue;
        int windowBits = 0;
        if (encoding == "gzip" || encoding == "x-gzip")
            windowBits = kGzipWindow;
        else if (encoding == "deflate")
            windowBits = hasZlibHeader(result.bytes) ? kZlibWindow : kRawWindow;
        else
            result.outcome = Outcome::UnknownEncoding;
        QByteArray unpacked;
        if (result.outcome == Outcome::Unpacked)
            result.outcome = inflateInto(result.bytes, windowBits, limit, unpacked);
        if (result.outcome != Outcome::Unpacked) {
            result.bytes.clear();
            result.encoding = it->trimmed();
            return result;
        }
        result.bytes = std::move(unpacked);
    }
    return result;
}

} // namespace linkvale
