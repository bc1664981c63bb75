#include "options/options_boxes.h"

namespace linkvale {

namespace {

std::optional<QString> storedText(const Table& t, const QString& name) {
    if (t.isNull(name))
        return std::nullopt;
    return t.text(name);
}

std::optional<QString> filledText(const Table& t, const QString& name) {
    std::optional<QString> value = storedText(t, name);
    if (value && value->isEmpty())
        return std::nullopt;
    return value;
}

std::optional<bool> storedFlag(const Table& t, const QString& name) {
    if (t.isNull(name))
        return std::nullopt;
    return t.field(name).toBool();
}

} // namespace

StoredOptionsBoxes readStoredOptionsBoxes(Table& options) {
    StoredOptionsBoxes boxes;
    if (!options.isOpen() || options.isEmpty())
        return boxes;
    options.setSortKey(QStringLiteral("ID"));
    options.first();
    boxes.startUrl = storedText(options, QStringLiteral("StartURL"));
    boxes.startList = storedText(options, QStringLiteral("StartList"));
    boxes.urlIcon = storedText(options, QStringLiteral("URLIconPath"));
    boxes.passwordIcon = storedText(options, QStringLiteral("PasswordIconPath"));
    boxes.listIcon = storedText(options, QStringLiteral("ListIconPath"));
    boxes.receivedEmailIcon = storedText(options, QStringLiteral("EMailRecvIconPath"));
    boxes.sentEmailIcon = storedText(options, QStringLiteral("EMailSentIconPath"));
    boxes.fromEmailAddress = filledText(options, QStringLiteral("FrmEMailAddr"));
    boxes.stopUrlsFromReloading = storedFlag(options, QStringLiteral("FillEMailTo"));
    boxes.runLists = storedFlag(options, QStringLiteral("RunList"));
    boxes.networkUserName = filledText(options, QStringLiteral("IPUserName"));
    if (!options.isNull(QStringLiteral("NumGMails")))
        boxes.sourceSearchStart = options.field(QStringLiteral("NumGMails")).toInt();
    boxes.tileColorStored = !options.isNull(QStringLiteral("TileBkgClr"));
    boxes.tileTextColorStored = !options.isNull(QStringLiteral("TileDtlBkgClr"));
    return boxes;
}

QString folderOfFile(const QString& file) {
    const qsizetype separator =
        std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
    if (separator < 0)
        return file;
    return file.left(separator + 1);
}

} // namespace linkvale
