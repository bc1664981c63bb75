/*
 * Turns the first record of the options table into optional box values, and cuts a chosen file's
 * path down to its folder. Whether a field counts as absent is decided by storedText, filledText,
 * storedFlag and storedNumber, so a field they report as absent leaves its box untouched.
 */
#include "options/options_boxes.h"

#include "store/options_record.h"

namespace linkvale {

StoredOptionsBoxes readStoredOptionsBoxes(Table& options) {
    StoredOptionsBoxes boxes;
    // A closed or empty table gives every field as absent, so the window keeps all of its boxes as
    // they were.
    if (!options.isOpen() || options.isEmpty())
        return boxes;
    // Sorting by ID and moving to the first record picks the record first in ID order. This leaves
    // the table sorted by ID, with its cursor on that record.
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
    boxes.sourceSearchStart = storedNumber(options, QStringLiteral("NumGMails"));
    return boxes;
}

QString folderOfFile(const QString& file) {
    // Both separator kinds count, and the later one wins. "C:\Fav\a.url" gives "C:\Fav\"; with no
    // separator, max is -1 and "a.url" comes back whole.
    const qsizetype separator =
        std::max(file.lastIndexOf(QLatin1Char('/')), file.lastIndexOf(QLatin1Char('\\')));
    if (separator < 0)
        return file;
    return file.left(separator + 1);
}

} // namespace linkvale
