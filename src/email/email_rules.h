#pragma once

#include <QDate>
#include <QString>

namespace linkvale {

// The texts a dropped message's record holds until the person pastes the
// message's own over them.
inline const QString kFromAddressPrompt =
    QStringLiteral("Cut and Paste From EMail Address from EMail on Browser");
inline const QString kFromNamePrompt = QStringLiteral("Enter From EMail Name");
inline const QString kSubjectPrompt = QStringLiteral("Cut and Paste Subject from EMail on Browser");
inline const QString kMessagePrompt = QStringLiteral("Cut and Paste Message from EMail on Browser");
inline const QString kShortNameError = QStringLiteral("ERROR Adding URL");

// The short name of a message page's address: what follows the first "www."
// (or else the first "://") without its last character, else the whole
// address; "ERROR Adding URL" when that or the address is empty.
QString emailShortName(const QString& address);

// The sortable key of a message date: the date key of the day's first moment.
QString messageDateKey(const QDate& day);

// The pictures an e-mail tile chooses from.
struct EmailPictures {
    QString received;   // a received message
    QString attachment; // a received message with attachments
    QString sent;       // any other message
};

// The picture of an e-mail's tile: its own picture when it has one, else by
// its kind (sent or received) and whether it lists attachments. A tile whose
// picture file is missing shows the received picture instead.
QString emailTilePicture(const EmailPictures& pictures, const QString& ownPicture,
                         const QString& sentReceived, const QString& attachments);

} // namespace linkvale
