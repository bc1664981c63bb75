/*
 * Reads and writes a table's options record and a one-line file naming the last signed-on user.
 * Field readers turn a null field into an empty optional, and readOptionsRecord picks one of three
 * text rules per field: as stored, filled, or trimmed. The two writers sort by ID and work on the
 * first record, then set fields and post. writeOptionsRecord appends a record when the table is
 * empty; writeWindowPlacement leaves an empty table untouched. The last-user file is read as its
 * first line and replaced whole through QSaveFile.
 */
#include "options_record.h"

#include <QFile>
#include <QSaveFile>

namespace linkvale {

namespace {

// Blank text counts as absent: "  " gives nullopt, and " a.png " gives "a.png". It checks only
// text(), never isNull(), so a null field counts as absent only when its text reads empty.
std::optional<QString> trimmedText(const Table& t, const QString& name) {
    const QString value = t.text(name).trimmed();
    if (value.isEmpty())
        return std::nullopt;
    return value;
}

// Any stored form of a colour maps to the same 32 bits. For example, -1 from signed code masks to
// 0xFFFFFFFF, and 4294967295 written by the unsigned cast in writeOptionsRecord does too.
std::optional<quint32> colour(const Table& t, const QString& name) {
    if (t.isNull(name))
        return std::nullopt;
    // Stored as a 64-bit number; negative values written by 32-bit signed
    // code still name the same ARGB colour.
    return static_cast<quint32>(t.field(name).toLongLong() & 0xFFFFFFFF);
}

// The sort key is set before first(), so the record edited is the one with the lowest ID, whatever
// order the table had. edit() keeps the changes pending until the caller posts.
void startEditingFirstRecord(Table& options) {
    options.setSortKey(QStringLiteral("ID"));
    options.first();
    options.edit();
}

} // namespace

// A stored empty string stays present as "", unlike filledText and trimmedText.
std::optional<QString> storedText(const Table& t, const QString& name) {
    if (t.isNull(name))
        return std::nullopt;
    return t.text(name);
}

// Both null and "" give nullopt, but " " is kept as it is: nothing is trimmed here.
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

std::optional<int> storedNumber(const Table& t, const QString& name) {
    if (t.isNull(name))
        return std::nullopt;
    return t.field(name).toInt();
}

// Reads whichever record is current; the caller must position the table first. FrmEMailAddr and
// FillEMailTo, which writeOptionsRecord stores, are not read here.
OptionsRecord readOptionsRecord(const Table& t) {
    OptionsRecord r;
    r.styleLocation = storedText(t, QStringLiteral("StyleLocation"));
    // Same pairing as the write side, where runBrowser goes to UseVertGrid, so a value written and
    // read back round-trips.
    r.runBrowser = storedFlag(t, QStringLiteral("UseVertGrid"));
    r.horizontalGrid = storedFlag(t, QStringLiteral("UseHorzGrid"));
    r.runLists = storedFlag(t, QStringLiteral("RunList"));
    r.urlIcon = trimmedText(t, QStringLiteral("URLIconPath"));
    r.passwordIcon = trimmedText(t, QStringLiteral("PasswordIconPath"));
    r.listIcon = trimmedText(t, QStringLiteral("ListIconPath"));
    r.receivedEmailIcon = trimmedText(t, QStringLiteral("EMailRecvIconPath"));
    r.sentEmailIcon = trimmedText(t, QStringLiteral("EMailSentIconPath"));
    r.winLeft = storedNumber(t, QStringLiteral("WinLeft"));
    r.winTop = storedNumber(t, QStringLiteral("WinTop"));
    r.winHeight = storedNumber(t, QStringLiteral("WinHeight"));
    r.winWidth = storedNumber(t, QStringLiteral("WinWidth"));
    r.startUrl = filledText(t, QStringLiteral("StartURL"));
    r.startList = filledText(t, QStringLiteral("StartList"));
    r.defaultGroup = filledText(t, QStringLiteral("DefltGroup"));
    r.defaultPriority = filledText(t, QStringLiteral("DefltPriority"));
    r.networkUserName = filledText(t, QStringLiteral("IPUserName"));
    r.tileColor = colour(t, QStringLiteral("TileBkgClr"));
    r.tileTextColor = colour(t, QStringLiteral("TileDtlBkgClr"));
    r.showQuickTips = storedFlag(t, QStringLiteral("DspQckTps"));
    r.sourceSearchStart = storedNumber(t, QStringLiteral("NumGMails"));
    r.favoritesPath = storedText(t, QStringLiteral("FavoritePath"));
    return r;
}

// On an empty table, append() creates the record and the window fields are never set. Otherwise
// the first record by ID is edited in place.
void writeOptionsRecord(Table& options, const OptionsValues& v) {
    options.setSortKey(QStringLiteral("ID"));
    if (options.isEmpty())
        options.append();
    else
        startEditingFirstRecord(options);
    options.setField(QStringLiteral("StyleLocation"), v.styleLocation);
    options.setField(QStringLiteral("UseVertGrid"), v.runBrowser);
    options.setField(QStringLiteral("UseHorzGrid"), v.horizontalGrid);
    options.setField(QStringLiteral("StartURL"), v.startUrl);
    options.setField(QStringLiteral("StartList"), v.startList);
    options.setField(QStringLiteral("URLIconPath"), v.urlIcon);
    options.setField(QStringLiteral("PasswordIconPath"), v.passwordIcon);
    options.setField(QStringLiteral("ListIconPath"), v.listIcon);
    options.setField(QStringLiteral("EMailRecvIconPath"), v.receivedEmailIcon);
    options.setField(QStringLiteral("EMailSentIconPath"), v.sentEmailIcon);
    options.setField(QStringLiteral("FrmEMailAddr"), v.fromEmailAddress);
    options.setField(QStringLiteral("FillEMailTo"), v.stopUrlsFromReloading);
    options.setField(QStringLiteral("RunList"), v.runLists);
    options.setField(QStringLiteral("DefltGroup"), v.defaultGroup);
    options.setField(QStringLiteral("DefltPriority"), v.defaultPriority);
    options.setField(QStringLiteral("IPUserName"), v.networkUserName);
    // The unsigned value widens without sign, so 0xFF000000 is stored as 4278190080 rather than as
    // a negative number.
    options.setField(QStringLiteral("TileBkgClr"), static_cast<qint64>(v.tileColor));
    options.setField(QStringLiteral("TileDtlBkgClr"), static_cast<qint64>(v.tileTextColor));
    options.setField(QStringLiteral("DspQckTps"), v.showQuickTips);
    options.setField(QStringLiteral("NumGMails"), v.sourceSearchStart);
    options.setField(QStringLiteral("FavoritePath"), v.favoritesPath);
    // Stores every field set above in one post.
    options.post();
}

// Returns false without touching the table when it has no record, so placement is kept only after
// writeOptionsRecord has made one.
bool writeWindowPlacement(Table& options, const WindowPlacement& p) {
    options.setSortKey(QStringLiteral("ID"));
    if (options.isEmpty())
        return false;
    startEditingFirstRecord(options);
    options.setField(QStringLiteral("WinLeft"), p.left);
    options.setField(QStringLiteral("WinTop"), p.top);
    options.setField(QStringLiteral("WinHeight"), p.height);
    options.setField(QStringLiteral("WinWidth"), p.width);
    options.post();
    return true;
}

bool LoadLastUser(const QString& iniPath, QString& lastUser) {
    QFile file(iniPath);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Only the first line is read, and a longer line is cut at the limit.
    QByteArray line = file.readLine(4096);
    // An empty file gives an empty line with no error, so lastUser becomes "" and the result is
    // true.
    if (line.isEmpty() && file.error() != QFileDevice::NoError)
        return false;
    // Strips the "\r\n" that SaveLastUser appends, as well as any lone CR or LF.
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    if (line.startsWith("\xEF\xBB\xBF"))
        line.remove(0, 3); // a byte-order mark left by a text editor
    lastUser = QString::fromUtf8(line);
    return true;
}

bool SaveLastUser(const QString& iniPath, const QString& lastUser) {
    // Written beside the file and renamed over it only when whole. Unbuffered:
    // a write that fails (a full disk) is then seen before the rename, where a
    // buffered one would fail unnoticed in the flush and leave an empty file.
    QSaveFile file(iniPath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    // The CRLF ending is the one LoadLastUser strips.
    const QByteArray line = lastUser.toUtf8() + "\r\n";
    if (file.write(line) != line.size())
        return false; // the half-written file beside it goes with `file`
    return file.commit();
}

} // namespace linkvale
