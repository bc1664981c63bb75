/*
 * Fetches the page of the current bookmark, password or e-mail record and stores its source.
 * capture() notes the record's ID, table file and address in a Started value, hands the address to
 * the shared fetcher and shows a busy cursor while it waits. arrived() takes the cursor back,
 * makes that record current again through returnTo(), and store() writes the source either into
 * the bookmark's page analysis record or onto the end of the memo. Only a successful answer lets
 * the page's title and keywords fill the record's name and search fields.
 */
#include "analysis/page_source_capture.h"

#include "analysis/page_source_rules.h"
#include "store/date_key.h"
#include "store/table_error.h"

#include <QGuiApplication>
#include <QPointer>

namespace linkvale {

namespace {

const QString IdField = QStringLiteral("ID");

// The field names of one kind of record; Bookmark leaves memo and separator empty, which store()
// takes as the sign to write a page analysis record instead.
struct RecordFields {
    QString address;
    QString name;
    QString memo;      // empty: the source goes into the page analysis record
    QString separator; // between the memo and each source appended to it
};

RecordFields fieldsOf(SourceRecord kind) {
    switch (kind) {
    case SourceRecord::Bookmark:
        return {QStringLiteral("URL"), QStringLiteral("LocationName"), {}, {}};
    case SourceRecord::Password:
        return {QStringLiteral("URLPassLoct"), QStringLiteral("URLPassName"),
                QStringLiteral("PassMemo"), QStringLiteral("===")};
    case SourceRecord::Email:
        return {QStringLiteral("Url"), QStringLiteral("UrlName"), QStringLiteral("Message"),
                QStringLiteral("======")};
    }
    // Reached only for a value outside the enum; every field name is then empty.
    return {};
}

} // namespace

PageSourceCapture::PageSourceCapture(RoomContext& context, SourceRecord kind, QObject* parent)
    : QObject(parent), context_(context), kind_(kind) {}

// A capture destroyed while its fetch runs never gets arrived(), so the busy cursor it set is
// taken back here.
PageSourceCapture::~PageSourceCapture() {
    if (running_)
        QGuiApplication::restoreOverrideCursor();
}

Table& PageSourceCapture::records() const {
    Tables& tables = context_.tables;
    switch (kind_) {
    case SourceRecord::Password:
        return tables.ClientDataSet3;
    case SourceRecord::Email:
        return tables.ClientDataSet6;
    case SourceRecord::Bookmark:
        break;
    }
    return tables.ClientDataSet2;
}

void PageSourceCapture::capture() {
    // One fetch at a time: neither this capture nor any other user of the shared fetcher may have
    // one under way.
    if (running_ || context_.fetcher.busy()) {
        context_.program.showStatus(
            QStringLiteral("A web page is still being fetched; click Source again when it "
                           "has arrived."));
        return;
    }
    Table& table = records();
    if (!table.hasCurrentRecord())
        return;
    Started started;
    started.id = table.field(IdField).toLongLong();
    started.tableFile = table.fileName();
    started.address = pageSourceAddress(table.text(fieldsOf(kind_).address));
    // The callback may outlive this object; the QPointer makes a late answer do nothing, and
    // Started is copied in so the answer keeps the identity of its own record.
    QPointer<PageSourceCapture> alive(this);
    const bool fetching =
        context_.fetcher.fetch(started.address, [alive, started](const PageFetchReply& reply) {
            if (alive != nullptr)
                alive->arrived(started, reply);
        });
    // When the fetcher refuses, running_ stays false and no cursor is set, so nothing has to be
    // undone.
    if (!fetching)
        return;
    running_ = true;
    QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void PageSourceCapture::arrived(const Started& started, const PageFetchReply& reply) {
    running_ = false;
    QGuiApplication::restoreOverrideCursor();
    if (!reply.ok) {
        context_.prompter.error(
            QStringLiteral("The page %1 could not be fetched: %2\n\nThe record was left as it was.")
                .arg(started.address, reply.error));
        return;
    }
    Table& table = records();
    // Gives an empty text when the started record could be made current again, else the status
    // text saying why not.
    const QString missing = returnTo(table, started);
    if (!missing.isEmpty()) {
        context_.program.showStatus(missing);
        return;
    }
    try {
        // A TableError from writing the record is shown to the person, and captured() is then not
        // emitted.
        store(table, reply);
    } catch (const TableError& error) {
        context_.prompter.error(error.message());
        return;
    }
    // A non-success answer such as a 404 page is still stored; the status line says why no name or
    // search words came with it.
    if (!reply.succeeded())
        context_.program.showStatus(
            QStringLiteral("%1 answered %2: its page is kept as the source, but gives no name "
                           "and no search words.")
                .arg(started.address,
                     QStringLiteral("%1 %2").arg(reply.status).arg(reply.statusText).trimmed()));
    emit captured();
}

QString PageSourceCapture::returnTo(Table& table, const Started& started) const {
    const QString notStored =
        QStringLiteral("The page source of %1 was not stored: ").arg(started.address);
    // Another file name means another user's tables were opened meanwhile, so the saved ID would
    // point into someone else's records.
    if (!table.isOpen() || table.fileName() != started.tableFile)
        return notStored + QStringLiteral("its record belongs to a user no longer signed on.");
    // Still on the started record: nothing has to move.
    if (table.hasCurrentRecord() && table.field(IdField).toLongLong() == started.id)
        return {};
    // Moving away from a record being edited would save that record unasked.
    if (table.state() != Table::State::Browsing)
        return notStored + QStringLiteral("another record is being edited. Save or undo it, "
                                          "then click Source again.");
    if (!table.locate(IdField, started.id))
        return notStored + QStringLiteral("its record has been deleted.");
    return {};
}

void PageSourceCapture::store(Table& table, const PageFetchReply& reply) {
    // An error page is kept for the person to read, but its title ("404 Not
    // Found") and keywords say nothing about the site.
    const bool named = reply.succeeded();
    const RecordFields fields = fieldsOf(kind_);
    if (fields.memo.isEmpty()) {
        storeAnalysis(table, reply.text);
        if (named)
            applyTitleAndKeywords(table, reply.text);
        return;
    }
    table.edit();
    // The memo grows by the separator and the whole reply, e.g. "notes" becomes
    // "notes===<html>..." for a password record.
    const QString memo = table.text(fields.memo) + fields.separator + reply.text;
    table.setField(fields.memo, memo);
    // Without a title or keywords to post, the longer memo waits in the
    // record being edited for the user's Save or Undo.
    if (named)
        applyTitleAndKeywords(table, memo);
}

void PageSourceCapture::storeAnalysis(Table& urls, const QString& source) {
    Table& analyses = context_.tables.ClientDataSet11;
    const qint64 bookmark = urls.field(IdField).toLongLong();
    // The analysis shown and extracted from is that of the bookmark fetched.
    context_.state.WKRECID = bookmark;
    const QDateTime now = context_.state.records.now();
    // Each bookmark keeps one analysis record: an existing one has its source replaced, while a
    // new one also copies the bookmark's name and address and gets its creation date.
    if (analyses.locate(QStringLiteral("URLRecID"), bookmark)) {
        analyses.edit();
    } else {
        analyses.append();
        analyses.setField(QStringLiteral("URLRecID"), bookmark);
        analyses.setField(QStringLiteral("LocationName"),
                          urls.text(QStringLiteral("LocationName")));
        analyses.setField(QStringLiteral("Url"), urls.text(QStringLiteral("URL")));
        analyses.setField(QStringLiteral("DateCreated"), FlopDate(now));
    }
    analyses.setField(QStringLiteral("HTMLSource"), source);
    analyses.setField(QStringLiteral("LastUpDated"), now);
    analyses.post();
}

void PageSourceCapture::applyTitleAndKeywords(Table& table, const QString& text) {
    const QString nameField = fieldsOf(kind_).name;
    // The title replaces the name only when the name is blank or is itself an address starting
    // with "http"; a name the person gave stays.
    if (const auto title = pageTitle(text); title && titleMayReplaceName(table.text(nameField))) {
        table.edit();
        table.setField(nameField, *title);
        table.post();
    }
    // Each half of the keywords goes into its own search field, and this update is edited and
    // posted apart from the title's.
    if (const auto keywords = pageKeywords(text)) {
        table.edit();
        table.setField(QStringLiteral("Search1"), keywords->first);
        table.setField(QStringLiteral("Search2"), keywords->second);
        table.post();
    }
}

} // namespace linkvale
