#pragma once

#include <QByteArray>

namespace linkvale {

// What undoing a response's Content-Encoding came to.
struct UnpackedBody {
    enum class Outcome {
        Unpacked,        // `bytes` holds the body as the server had it before packing
        Damaged,         // the packed data is not what its encoding says
        TooLarge,        // the unpacked body would pass the limit
        UnknownEncoding, // packed in a way we do not unpack
    };
    Outcome outcome = Outcome::Unpacked;
    QByteArray bytes;
    QByteArray encoding; // the encoding that failed
};

// The encodings we unpack, as the request's Accept-Encoding names them.
QByteArray acceptedContentEncodings();

// Undoes the encodings named in a Content-Encoding header (gzip, deflate,
// identity; the last one applied is named last), stopping as soon as the
// unpacked body would hold more than `limit` bytes, so a small packed body
// cannot fill the memory.
UnpackedBody unpackBody(const QByteArray& body, const QByteArray& contentEncoding, qint64 limit);

} // namespace linkvale
