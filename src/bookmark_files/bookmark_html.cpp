#include "bookmark_files/bookmark_html.h"

#include "bookmark_files/html_entities.h"

#include <QStringDecoder>
#include <QTimeZone>

#include <algorithm>
#include <optional>
#include <vector>

namespace linkvale {

namespace {

const QString kNotBookmarkFile =
    QStringLiteral("it is not a bookmark file (browsers begin theirs with "
                   "<!DOCTYPE NETSCAPE-Bookmark-file-1>)");
const QString kCutInsideTag =
    QStringLiteral("the file ends inside a tag or a comment (it may have been cut short while "
                   "it was copied or saved)");
const QString kNoList = QStringLiteral("it holds no bookmark list");

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
}

bool startsWithNoCase(QByteArrayView text, QByteArrayView start) {
    return text.size() >= start.size() &&
           text.first(start.size()).compare(start, Qt::CaseInsensitive) == 0;
}

// A character reference: "&amp;", "&mdash;", "&#39;", "&#x27;"; nothing when
// `text` at `at` is not one, and the ampersand stays as it is.
std::optional<QString> characterReference(const QString& text, qsizetype at, qsizetype& length) {
    // The longest name HTML defines has 31 letters; a number needs fewer.
    const qsizetype semicolon = QStringView(text).mid(at + 1, 32).indexOf(QLatin1Char(';'));
    if (semicolon < 0)
        return std::nullopt;
    const qsizetype end = at + 1 + semicolon;
    length = end - at + 1;
    const QStringView name = QStringView(text).mid(at + 1, end - at - 1);
    if (name.startsWith(QLatin1Char('#'))) {
        bool ok = false;
        const uint code =
            name.size() > 1 && (name[1] == QLatin1Char('x') || name[1] == QLatin1Char('X'))
                ? name.mid(2).toUInt(&ok, 16)
                : name.mid(1).toUInt(&ok, 10);
        if (!ok || code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        const char32_t character = code;
        return QString::fromUcs4(&character, 1);
    }
    QString named = namedCharacterReference(name);
    if (named.isEmpty())
        return std::nullopt;
    return named;
}

QString withoutReferences(const QString& text) {
    if (!text.contains(QLatin1Char('&')))
        return text;
    QString result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        qsizetype length = 0;
        if (text[i] == QLatin1Char('&')) {
            if (const std::optional<QString> decoded = characterReference(text, i, length)) {
                result += *decoded;
                i += length - 1;
                continue;
            }
        }
        result += text[i];
    }
    return result;
}

// A date attribute: seconds since 1970; browsers that count in milli- or
// microseconds write larger numbers.
QDateTime dateOf(QByteArrayView value) {
    bool ok = false;
    qint64 count = value.toByteArray().trimmed().toLongLong(&ok);
    if (!ok || count <= 0)
        return {};
    while (count > 100'000'000'000LL) // past the year 5000 in seconds
        count /= 1000;
    return QDateTime::fromSecsSinceEpoch(count, Qt::UTC);
}

struct Tag {
    QByteArrayView name; // without the slash
    bool closing = false;
    QList<std::pair<QByteArrayView, QByteArrayView>> attributes;

    bool is(const char* tagName) const {
        return name.compare(QByteArrayView(tagName), Qt::CaseInsensitive) == 0;
    }
    QByteArrayView attribute(const char* attributeName) const {
        for (const auto& [key, value] : attributes)
            if (key.compare(QByteArrayView(attributeName), Qt::CaseInsensitive) == 0)
                return value;
        return {};
    }
    bool has(const char* attributeName) const {
        for (const auto& attribute : attributes)
            if (attribute.first.compare(QByteArrayView(attributeName), Qt::CaseInsensitive) == 0)
                return true;
        return false;
    }
};

// Reads the file from front to back, keeping the folders still open.
class Reader {
public:
    Reader(QByteArrayView bytes, BookmarkFileReading& reading)
        : bytes_(bytes), reading_(reading), decoder_(QStringDecoder::Utf8) {}

    void read() {
        if (bytes_.startsWith("\xEF\xBB\xBF"))
            at_ = 3;
        while (at_ < bytes_.size() && isSpace(bytes_[at_]))
            ++at_;
        if (!startsWithNoCase(bytes_.sliced(at_), "<!DOCTYPE NETSCAPE-Bookmark-file-1")) {
            reading_.error = kNotBookmarkFile;
            return;
        }
        chooseDecoder();
        while (at_ < bytes_.size()) {
            const qsizetype open = bytes_.indexOf('<', at_);
            const qsizetype textEnd = open < 0 ? bytes_.size() : open;
            if (target_ != Target::None)
                text_.append(bytes_.sliced(at_, textEnd - at_));
            if (open < 0)
                break;
            std::optional<Tag> tag = readTag(open);
            if (!tag) {
                reading_.error = kCutInsideTag;
                return;
            }
            if (!tag->name.isEmpty())
                handle(*tag);
        }
        if (!sawList_) {
            reading_.error = kNoList;
            return;
        }
        // Lists still open are closed by the end of the file, as browsers do:
        // a file that lost only its last </DL> keeps every link.
        finishItem();
        reading_.listsClosedByEnd = static_cast<int>(open_.size());
    }

private:
    enum class Target { None, FolderName, LinkTitle, Description };

    // A charset other than UTF-8 declared in the head of the file.
    void chooseDecoder() {
        const qsizetype list = bytes_.indexOf("<DL");
        const QByteArrayView head =
            bytes_.first(list < 0 ? std::min<qsizetype>(bytes_.size(), 4096) : list);
        const qsizetype charset = head.toByteArray().toLower().indexOf("charset=");
        if (charset < 0)
            return;
        qsizetype end = charset + 8;
        while (end < head.size() && (isNameChar(head[end]) || head[end] == '.' || head[end] == ':'))
            ++end;
        const QByteArray name = head.sliced(charset + 8, end - charset - 8).toByteArray();
        if (QStringDecoder declared(name.constData()); declared.isValid())
            decoder_ = std::move(declared);
    }

    QString decoded(QByteArrayView bytes) { return withoutReferences(decoder_.decode(bytes)); }

    // The tag beginning at `open`; nothing when the file ends inside it.
    // Comments and declarations come back without a name.
    std::optional<Tag> readTag(qsizetype open) {
        Tag tag;
        if (bytes_.sliced(open).startsWith("<!--")) {
            const qsizetype end = bytes_.indexOf("-->", open + 4);
            if (end < 0)
                return std::nullopt;
            at_ = end + 3;
            return tag;
        }
        qsizetype i = open + 1;
        if (i < bytes_.size() && (bytes_[i] == '!' || bytes_[i] == '?')) {
            const qsizetype end = bytes_.indexOf('>', i);
            if (end < 0)
                return std::nullopt;
            at_ = end + 1;
            return tag;
        }
        if (i < bytes_.size() && bytes_[i] == '/') {
            tag.closing = true;
            ++i;
        }
        const qsizetype nameStart = i;
        while (i < bytes_.size() && isNameChar(bytes_[i]))
            ++i;
        tag.name = bytes_.sliced(nameStart, i - nameStart);
        if (tag.name.isEmpty() && !tag.closing) {
            // A "<" that opens no tag is text, as in a browser.
            if (target_ != Target::None)
                text_.append('<');
            at_ = open + 1;
            return tag;
        }
        for (;;) {
            while (i < bytes_.size() && (isSpace(bytes_[i]) || bytes_[i] == '/'))
                ++i;
            if (i >= bytes_.size())
                return std::nullopt;
            if (bytes_[i] == '>')
                break;
            const qsizetype keyStart = i;
            while (i < bytes_.size() && !isSpace(bytes_[i]) && bytes_[i] != '=' && bytes_[i] != '>')
                ++i;
            const QByteArrayView key = bytes_.sliced(keyStart, i - keyStart);
            while (i < bytes_.size() && isSpace(bytes_[i]))
                ++i;
            QByteArrayView value;
            if (i < bytes_.size() && bytes_[i] == '=') {
                ++i;
                while (i < bytes_.size() && isSpace(bytes_[i]))
                    ++i;
                if (i >= bytes_.size())
                    return std::nullopt;
                if (bytes_[i] == '"' || bytes_[i] == '\'') {
                    const qsizetype close = bytes_.indexOf(bytes_[i], i + 1);
                    if (close < 0)
                        return std::nullopt;
                    value = bytes_.sliced(i + 1, close - i - 1);
                    i = close + 1;
                } else {
                    const qsizetype valueStart = i;
                    while (i < bytes_.size() && !isSpace(bytes_[i]) && bytes_[i] != '>')
                        ++i;
                    value = bytes_.sliced(valueStart, i - valueStart);
                }
            }
            tag.attributes.append({key, value});
        }
        at_ = i + 1;
        return tag;
    }

    void handle(const Tag& tag) {
        if (tag.is("A")) {
            if (tag.closing)
                finishItem();
            else
                beginLink(tag);
        } else if (tag.is("H3")) {
            if (tag.closing)
                finishItem();
            else
                beginFolder(tag);
        } else if (tag.is("DL")) {
            finishItem();
            if (tag.closing)
                closeList();
            else
                openList();
        } else if (tag.is("DD")) {
            finishItem();
            // A folder's description has no place to go.
            if (!tag.closing && lastBookmark_ >= 0)
                target_ = Target::Description;
        } else if (!tag.closing && (tag.is("DT") || tag.is("HR") || tag.is("H1"))) {
            finishItem();
            lastBookmark_ = -1;
            pendingFolder_ = -1; // a folder without a list of its own is empty
        }
        // Other tags (<p>, <META>, <TITLE>, markup inside a title) change nothing.
    }

    int currentFolder() const { return open_.empty() ? -1 : open_.back(); }

    void beginFolder(const Tag& tag) {
        finishItem();
        lastBookmark_ = -1;
        folder_ = HtmlFolder{};
        folder_.parent = currentFolder();
        folder_.added = dateOf(tag.attribute("ADD_DATE"));
        folder_.modified = dateOf(tag.attribute("LAST_MODIFIED"));
        folder_.toolbar = tag.attribute("PERSONAL_TOOLBAR_FOLDER")
                              .trimmed()
                              .compare(QByteArrayView("true"), Qt::CaseInsensitive) == 0;
        target_ = Target::FolderName;
    }

    void beginLink(const Tag& tag) {
        finishItem();
        lastBookmark_ = -1;
        link_ = HtmlBookmark{};
        link_.folder = currentFolder();
        link_.url = decoded(tag.attribute("HREF")).trimmed();
        link_.added = dateOf(tag.attribute("ADD_DATE"));
        link_.modified = dateOf(tag.attribute("LAST_MODIFIED"));
        link_.icon = tag.attribute("ICON").toByteArray();
        for (const QString& word : decoded(tag.attribute("TAGS")).split(QLatin1Char(',')))
            if (const QString trimmed = word.trimmed(); !trimmed.isEmpty())
                link_.tags.append(trimmed);
        linkIsFeed_ = tag.has("FEEDURL") || tag.has("FEED");
        target_ = Target::LinkTitle;
    }

    // Ends the folder name, link title or description being read.
    void finishItem() {
        const Target target = target_;
        target_ = Target::None;
        if (target == Target::None)
            return;
        QString text = decoded(text_).trimmed();
        text_.clear();
        switch (target) {
        case Target::FolderName:
            folder_.name = text;
            pendingFolder_ = static_cast<int>(reading_.tree.folders.size());
            reading_.tree.folders.append(std::move(folder_));
            break;
        case Target::LinkTitle:
            link_.title = std::move(text);
            takeLink();
            break;
        case Target::Description:
            reading_.tree.bookmarks[lastBookmark_].description = std::move(text);
            lastBookmark_ = -1;
            break;
        case Target::None:
            break;
        }
    }

    void takeLink() {
        const QString reason = leftOutReason();
        if (!reason.isEmpty()) {
            ++reading_.leftOut[reason];
            return;
        }
        lastBookmark_ = static_cast<int>(reading_.tree.bookmarks.size());
        reading_.tree.bookmarks.append(std::move(link_));
    }

    QString leftOutReason() const {
        if (linkIsFeed_)
            return QStringLiteral("to a web feed");
        if (link_.url.isEmpty())
            return QStringLiteral("without an address");
        if (!isOpenableAddress(link_.url)) {
            const qsizetype colon = link_.url.indexOf(QLatin1Char(':'));
            const QString scheme = colon > 0 && colon < 20 ? link_.url.left(colon + 1).toLower()
                                                           : QStringLiteral("unknown");
            return QStringLiteral("with a %1 address (only http, https, ftp, file and mailto "
                                  "addresses are taken in)")
                .arg(scheme);
        }
        return {};
    }

    // A list opens the folder named just before it; the first one is the top.
    void openList() {
        sawList_ = true;
        if (pendingFolder_ >= 0)
            open_.push_back(pendingFolder_);
        else
            open_.push_back(currentFolder());
        pendingFolder_ = -1;
    }

    void closeList() {
        pendingFolder_ = -1;
        lastBookmark_ = -1;
        if (!open_.empty())
            open_.pop_back();
    }

    QByteArrayView bytes_;
    BookmarkFileReading& reading_;
    QStringDecoder decoder_;
    qsizetype at_ = 0;

    Target target_ = Target::None;
    QByteArray text_;
    HtmlFolder folder_;
    HtmlBookmark link_;
    bool linkIsFeed_ = false;
    int lastBookmark_ = -1;  // the bookmark a <DD> describes
    int pendingFolder_ = -1; // the folder whose <DL> comes next
    std::vector<int> open_;  // the folders whose lists are open, innermost last
    bool sawList_ = false;
};

// --- writing -----------------------------------------------------------------

void appendEscaped(QString& out, const QString& text) {
    const auto plain = [](QChar c) {
        const char16_t u = c.unicode();
        return u != '&' && u != '<' && u != '>' && u != '"' && u != '\r' && u != '\n';
    };
    if (std::all_of(text.cbegin(), text.cend(), plain)) {
        out += text;
        return;
    }
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '&':
            out += QLatin1StringView("&amp;");
            break;
        case '<':
            out += QLatin1StringView("&lt;");
            break;
        case '>':
            out += QLatin1StringView("&gt;");
            break;
        case '"':
            out += QLatin1StringView("&quot;");
            break;
        case '\r':
        case '\n':
            out += QLatin1Char(' ');
            break;
        default:
            out += c;
        }
    }
}

void appendDate(QString& out, const char* attribute, const QDateTime& moment) {
    if (!moment.isValid())
        return;
    out += QLatin1Char(' ');
    out += QLatin1StringView(attribute);
    out += QLatin1StringView("=\"");
    out += QString::number(moment.toSecsSinceEpoch());
    out += QLatin1Char('"');
}

// Collects the text and hands it to the device in large pieces.
class Output {
public:
    explicit Output(QIODevice& device) : device_(device) {}
    QString line;
    void flush(bool always = false) {
        if (!always && line.size() < 256 * 1024)
            return;
        const QByteArray bytes = line.toUtf8();
        ok_ = ok_ && device_.write(bytes) == bytes.size();
        line.clear();
    }
    bool ok() const { return ok_; }

private:
    QIODevice& device_;
    bool ok_ = true;
};

void writeBookmark(QString& out, const HtmlBookmark& bookmark, const QString& indent) {
    out += indent;
    out += QLatin1StringView("<DT><A HREF=\"");
    appendEscaped(out, bookmark.url);
    out += QLatin1Char('"');
    appendDate(out, "ADD_DATE", bookmark.added);
    appendDate(out, "LAST_MODIFIED", bookmark.modified);
    if (!bookmark.tags.isEmpty()) {
        out += QLatin1StringView(" TAGS=\"");
        appendEscaped(out, bookmark.tags.join(QLatin1Char(',')));
        out += QLatin1Char('"');
    }
    if (!bookmark.icon.isEmpty()) {
        out += QLatin1StringView(" ICON=\"");
        appendEscaped(out, QString::fromLatin1(bookmark.icon));
        out += QLatin1Char('"');
    }
    out += QLatin1Char('>');
    appendEscaped(out, bookmark.title);
    out += QLatin1StringView("</A>\n");
    if (!bookmark.description.isEmpty()) {
        out += indent;
        out += QLatin1StringView("<DD>");
        appendEscaped(out, bookmark.description);
        out += QLatin1Char('\n');
    }
}

} // namespace

BookmarkFileReading readBookmarkHtml(QByteArrayView bytes) {
    BookmarkFileReading reading;
    Reader(bytes, reading).read();
    if (!reading.error.isEmpty()) {
        reading.tree = {};
        reading.leftOut.clear();
    }
    return reading;
}

bool isOpenableAddress(const QString& url) {
    static const QLatin1StringView schemes[] = {
        QLatin1StringView("http:"), QLatin1StringView("https:"), QLatin1StringView("ftp:"),
        QLatin1StringView("file:"), QLatin1StringView("mailto:")};
    for (const QLatin1StringView scheme : schemes)
        if (url.startsWith(scheme, Qt::CaseInsensitive))
            return true;
    return false;
}

bool writeBookmarkHtml(const BookmarkTree& tree, QIODevice& device) {
    // The folders and links of each folder; the top is entry 0.
    std::vector<QList<int>> subfolders(tree.folders.size() + 1);
    std::vector<QList<int>> links(tree.folders.size() + 1);
    for (int i = 0; i < tree.folders.size(); ++i)
        subfolders[static_cast<size_t>(tree.folders[i].parent + 1)].append(i);
    for (int i = 0; i < tree.bookmarks.size(); ++i)
        links[static_cast<size_t>(tree.bookmarks[i].folder + 1)].append(i);

    Output out(device);
    out.line += QLatin1StringView(
        "<!DOCTYPE NETSCAPE-Bookmark-file-1>\n"
        "<!-- This is an automatically generated file.\n"
        "     It will be read and overwritten.\n"
        "     DO NOT EDIT! -->\n"
        "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=UTF-8\">\n"
        "<TITLE>Bookmarks</TITLE>\n"
        "<H1>Bookmarks</H1>\n\n"
        "<DL><p>\n");

    // Walked with a stack of its own: folders may be nested to any depth.
    struct Visit {
        int folder;     // -1 for the top
        int nextFolder; // the next of its subfolders to write
    };
    std::vector<Visit> stack{{-1, 0}};
    // Indented as browsers indent, up to a depth that still helps a reader.
    const auto indent = [&stack] {
        return QString(4 * static_cast<qsizetype>(std::min<size_t>(stack.size(), 16)),
                       QLatin1Char(' '));
    };
    for (const int link : links[0])
        writeBookmark(out.line, tree.bookmarks[link], indent());
    while (!stack.empty()) {
        Visit& visit = stack.back();
        const QList<int>& children = subfolders[static_cast<size_t>(visit.folder + 1)];
        if (visit.nextFolder >= children.size()) {
            stack.pop_back();
            out.line += indent();
            out.line += QLatin1StringView("</DL><p>\n");
            out.flush();
            continue;
        }
        const int folder = children[visit.nextFolder++];
        const HtmlFolder& shown = tree.folders[folder];
        const QString folderIndent = indent();
        out.line += folderIndent;
        out.line += QLatin1StringView("<DT><H3");
        appendDate(out.line, "ADD_DATE", shown.added);
        appendDate(out.line, "LAST_MODIFIED", shown.modified);
        if (shown.toolbar)
            out.line += QLatin1StringView(" PERSONAL_TOOLBAR_FOLDER=\"true\"");
        out.line += QLatin1Char('>');
        appendEscaped(out.line, shown.name);
        out.line += QLatin1StringView("</H3>\n");
        out.line += folderIndent;
        out.line += QLatin1StringView("<DL><p>\n");
        stack.push_back({folder, 0});
        const QString linkIndent = indent();
        for (const int link : links[static_cast<size_t>(folder + 1)])
            writeBookmark(out.line, tree.bookmarks[link], linkIndent);
        out.flush();
    }
    out.flush(true);
    return out.ok();
}

} // namespace linkvale
