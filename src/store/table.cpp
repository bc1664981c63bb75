/*
 * Holds a table's records in memory as packed rows, with cached row orders for the resolved sort
 * key, an optional filtered view, a cursor into that view and a one-record edit buffer. Records
 * are changed by edit() or append(), then setField(), then post() or cancel(); moving, saving or
 * closing posts a pending record first. post() and deleteRecord() update the orders in place, then
 * write the single change through a RecordWriter, or rewrite the whole file with TableFile when
 * modified_ or fileIdentity_ show the file is not known to match memory. rowIds_ holds each row's
 * rowid in the file, which the single-record writes address.
 */
#include "table.h"

#include "field_value.h"
#include "record_writer.h"
#include "table_error.h"
#include "table_file.h"
#include "text_order.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace linkvale {
namespace {

// Blank text gives no names; otherwise each ';'-separated part is trimmed, so " a ; b" gives "a"
// and "b".
QStringList splitFieldList(const QString& fieldList) {
    QStringList names;
    if (fieldList.trimmed().isEmpty())
        return names;
    for (const QString& part : fieldList.split(QLatin1Char(';')))
        names.append(part.trimmed());
    return names;
}

// A save cut short (the program killed, the disk full) leaves the file it
// was writing beside the table's file, as large as the table; the next save
// would replace it, but until then it only takes room.
void removeLeftoverTemporary(const QString& fileName) {
    const QByteArray temporary = QFile::encodeName(fileName + QStringLiteral(".saving"));
    struct stat info {};
    // lstat does not follow a link, so only a regular file under that name is removed.
    if (::lstat(temporary.constData(), &info) == 0 && S_ISREG(info.st_mode))
        ::unlink(temporary.constData());
}

// A file that failed to load is never written over.
void refuseUnreadFile(const QString& refusedFile, const QString& fileName) {
    // Compared as absolute paths, so a relative and an absolute name of the same file match; an
    // empty refusedFile means the last read succeeded.
    if (!refusedFile.isEmpty() && QFileInfo(fileName).absoluteFilePath() == refusedFile)
        throw TableError(QStringLiteral("Linkvale will not overwrite \"%1\": the file could not "
                                        "be read when it was opened.")
                             .arg(fileName));
}

} // namespace

Table::Table(TableDefinition definition)
    : definition_(std::move(definition)), fields_(definition_.fields) {}

Table::~Table() = default;

QString Table::displayName() const {
    // Before a path is set this is the definition's file name; after, only the last part of the
    // path, so "/data/links.lvt" shows as "links.lvt".
    return fileName_.isEmpty() ? definition_.fileName : QFileInfo(fileName_).fileName();
}

// --- the file -------------------------------------------------------------

void Table::setFileName(const QString& path) {
    // Setting the same path keeps the open connection for reuse.
    if (path != fileName_)
        writer_.reset(); // bound to the file it connected to
    fileName_ = path;
}

bool Table::fileExists() const {
    // A link in the file's place counts, so that opening refuses it by name
    // instead of a new table being made over it.
    const QFileInfo info(fileName_);
    // isFile follows a link, so a link to a file is already true; isSymLink adds a link whose
    // target is missing.
    return !fileName_.isEmpty() && (info.isFile() || info.isSymLink());
}

void Table::open() {
    // A second open is a no-op, even after the path has changed.
    if (open_)
        return;
    requireFileName();
    removeLeftoverTemporary(fileName_);
    TableFileContents contents;
    try {
        contents = TableFile::read(fileName_);
    } catch (const TableError&) {
        // Remembered so that save() and writeForRename() refuse to write over the file; a
        // successful read clears the mark below.
        refusedFile_ = QFileInfo(fileName_).absoluteFilePath();
        throw;
    }
    refusedFile_.clear();
    // A file written with smaller sizes is read as it is; its texts get the
    // room of today's fields, which its next whole write records.
    contents.fields = withDefinedRoom(std::move(contents.fields), definition_.fields);
    startBrowsing(std::move(contents));
}

void Table::createEmpty() {
    // close() first saves any unsaved changes of a table that is open.
    close();
    TableFileContents empty;
    empty.fields = definition_.fields;
    startBrowsing(std::move(empty));
}

void Table::startBrowsing(TableFileContents contents) {
    // fieldPositions_ is cleared because the cached indexes belong to the old fields; the orders
    // are cleared because they hold indexes of the old rows. The sort key and filter are resolved
    // before the order and view are built from them, and open_ and state_ are set before first(),
    // which refuses a closed table and would post a pending record.
    fields_ = std::move(contents.fields);
    fieldPositions_.clear();
    rows_ = std::move(contents.records);
    rowIds_ = std::move(contents.rowIds);
    nextId_ = contents.nextId;
    fileIdentity_ = contents.identity;
    writer_.reset();
    open_ = true;
    modified_ = false;
    state_ = State::Browsing;
    resolveSortKey();
    resolveFilter();
    orders_.clear();
    buildActiveOrder();
    rebuildView();
    first();
}

void Table::save() {
    requireOpen("save");
    checkBrowseMode();
    requireFileName();
    // The identity compared is the one recorded at the last read or write, so a file replaced on
    // disk since then is written again even when nothing changed here.
    if (!modified_ && fileIdentity_.exists() && fileIdentity_ == fileIdentityOf(fileName_))
        return; // the file holds every record already
    refuseUnreadFile(refusedFile_, fileName_);
    writer_.reset(); // its file is about to be replaced
    fileIdentity_ = TableFile::write(fileName_, fields_, rows_, nextId_);
    // After a whole write the rowids are taken to be 1 to n in stored order, so three rows get 1,
    // 2 and 3; later updates and removals address rows by these.
    std::iota(rowIds_.begin(), rowIds_.end(), std::int64_t{1});
    modified_ = false;
}

// Writes the records to another path and changes nothing here; being const it refuses a pending
// record instead of posting it, and it writes even when nothing is modified. After the caller puts
// that file in place, tookRenamedFile() records it as saved.
FileIdentity Table::writeForRename(const QString& path) const {
    requireOpen("save");
    requireFileName();
    if (state_ != State::Browsing)
        throw TableError(
            QStringLiteral("The table %1 has a record being edited.").arg(displayName()));
    refuseUnreadFile(refusedFile_, fileName_);
    return TableFile::write(path, fields_, rows_, nextId_);
}

void Table::tookRenamedFile(FileIdentity written) {
    writer_.reset(); // bound to the file that was replaced
    fileIdentity_ = written;
    std::iota(rowIds_.begin(), rowIds_.end(), std::int64_t{1});
    modified_ = false;
}

void Table::revert() {
    requireOpen("revert");
    // A pending record is dropped without posting: state_ must already be Browsing when
    // startBrowsing() calls first(), which would otherwise post it.
    state_ = State::Browsing;
    buffer_.clear();
    editedRow_ = -1;
    TableFileContents contents;
    if (fileExists()) {
        try {
            contents = TableFile::read(fileName_);
        } catch (const TableError&) {
            refusedFile_ = QFileInfo(fileName_).absoluteFilePath();
            throw;
        }
    } else {
        // With no file the fields stay as they are and the records come back empty.
        contents.fields = fields_;
    }
    startBrowsing(std::move(contents));
}

void Table::saveCopy(const QString& path) {
    requireOpen("copy");
    checkBrowseMode();
    // A record change cut short leaves a journal beside the file; only the
    // table's own records are known to be whole then.
    const bool fileInStep = !modified_ && fileIdentity_.exists() &&
                            fileIdentity_ == fileIdentityOf(fileName_) &&
                            !QFileInfo::exists(fileName_ + QStringLiteral("-journal"));
    // A file known to match memory is copied as it stands; otherwise the records in memory are
    // written to the copy.
    if (fileInStep)
        TableFile::copy(fileName_, path);
    else
        TableFile::write(path, fields_, rows_, nextId_);
}

void Table::close() {
    if (!open_)
        return;
    checkBrowseMode();
    // Pending records were posted just above, so every change reaches the file before the rows are
    // dropped.
    if (modified_)
        save();
    writer_.reset();
    open_ = false;
    rows_.clear();
    // shrink_to_fit releases the memory of a large table; the sort key and filter texts are kept
    // for the next open.
    rows_.shrink_to_fit();
    rowIds_.clear();
    rowIds_.shrink_to_fit();
    orders_.clear();
    filteredView_ = Order();
    position_ = -1;
    atEnd_ = atStart_ = true;
    // Listeners hear last, when the table already reads as closed.
    notifyListeners();
}

// --- order and filter -----------------------------------------------------

void Table::setSortKey(const QString& fieldList) {
    requireFields(fieldList); // refuse an unknown field before anything changes
    if (open_)
        checkBrowseMode();
    sortKeyText_ = fieldList;
    if (!open_)
        return; // resolved against the file's fields when opened
    // Remembered so the cursor stays on the same record after the reordering, if it is still
    // shown.
    const std::int64_t row = currentRow();
    resolveSortKey();
    buildActiveOrder();
    rebuildView();
    placeCursorOn(row);
}

// activeKey_ lists field indexes, so a key on fields 2 then 0 is "2;0"; it names the cached order
// in orders_. An unknown field can still occur here when a file's fields differ from the names
// setSortKey() checked, and it leaves an empty key: stored order.
void Table::resolveSortKey() {
    sortFields_.clear();
    QStringList normalised;
    for (const QString& name : splitFieldList(sortKeyText_)) {
        const int index = fieldIndex(name);
        if (index < 0) {
            // The file's fields lack a field of the key: fall back to stored order.
            sortFields_.clear();
            normalised.clear();
            break;
        }
        sortFields_.push_back(index);
        normalised.append(QString::number(index));
    }
    activeKey_ = normalised.join(QLatin1Char(';'));
}

void Table::setFilter(const QString& expression) {
    // Parsed against the current fields; a closed table keeps the filter for when it opens, where
    // resolveFilter() checks it against the file's fields.
    RecordFilter parsed(expression, fields_); // throws before anything changes
    if (open_)
        checkBrowseMode();
    filterText_ = expression;
    recordFilter_ = std::move(parsed);
    if (!open_)
        return;
    rebuildView();
    first();
}

void Table::resolveFilter() {
    try {
        recordFilter_ = RecordFilter(filterText_, fields_);
    } catch (const TableError&) {
        // The file's fields lack a field of the filter: show every record.
        filterText_.clear();
        recordFilter_ = RecordFilter();
    }
}

// The row index as last tie-breaker makes this a strict total order: no two rows compare equal, so
// each row has exactly one place in an order, which findInOrder() relies on.
bool Table::comesBefore(std::uint32_t a, std::uint32_t b) const {
    for (const int field : sortFields_) {
        const int c = compareFieldValues(fields_[field].type, rows_[a], rows_[b], field);
        if (c != 0)
            return c < 0;
    }
    return a < b; // equal keys keep their stored order
}

int Table::compareKey(const PackedRecord& record, const std::vector<int>& fields,
                      const PackedRecord& probe) const {
    for (const int field : fields) {
        const int c = compareFieldValues(fields_[field].type, record, probe, field);
        if (c != 0)
            return c;
    }
    return 0;
}

bool Table::sameKey(const PackedRecord& a, const PackedRecord& b) const {
    // With no sort fields every pair has the same key.
    return compareKey(a, sortFields_, b) == 0;
}

void Table::buildActiveOrder() {
    // Each key's order is built once and reused until a change drops it or the rows are replaced.
    if (orders_.count(activeKey_))
        return;
    Order order(rows_.size());
    // Rows start in stored order 0 to n-1, which is the whole order for an empty key.
    std::iota(order.begin(), order.end(), 0u);
    if (!sortFields_.empty() && isTextType(fields_[sortFields_.front()].type))
        sortByFoldedLeadingText(order);
    else if (!sortFields_.empty())
        std::sort(order.begin(), order.end(),
                  [this](std::uint32_t a, std::uint32_t b) { return comesBefore(a, b); });
    orders_[activeKey_] = std::move(order);
}

void Table::sortByFoldedLeadingText(Order& order) const {
    // Folding every text once, into one buffer, turns most comparisons into a
    // memcmp over neighbouring bytes instead of folding two scattered records.
    const int field = sortFields_.front();
    // ends[row] is where row's folded text ends in folded; a null text adds nothing, so null and
    // empty text get the same empty span. If three rows fold to 2, 0 and 1 bytes, ends is 2, 2, 3
    // and row 1 gets the span from 2 to 2.
    std::string folded;
    std::vector<std::uint32_t> ends(rows_.size());
    for (std::size_t row = 0; row < rows_.size(); ++row) {
        if (!rows_[row].isNull(field))
            appendFoldedText(rows_[row].bytes(field), folded);
        ends[row] = static_cast<std::uint32_t>(folded.size());
    }
    const auto foldedOf = [&](std::uint32_t row) {
        const std::uint32_t begin = row == 0 ? 0 : ends[row - 1];
        return std::string_view(folded).substr(begin, ends[row] - begin);
    };
    std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        if (const int c = foldedOf(a).compare(foldedOf(b)); c != 0)
            return c < 0;
        return comesBefore(a, b); // equal folded texts: exact text, other fields, stored order
    });
}

void Table::rebuildView() {
    filteredView_.clear();
    // With no filter filteredView_ stays empty and its memory is released.
    if (!filterActive()) {
        filteredView_.shrink_to_fit();
        return;
    }
    const Order& order = activeOrder();
    auto from = order.begin();
    auto to = order.end();
    // Texts asked of the leading sort field, exactly or as a span: the
    // records that can match stand together in the order (null and empty
    // text sort as one value).
    if (!sortFields_.empty()) {
        const int field = sortFields_.front();
        const RecordFilter::TextBounds bounds = recordFilter_.textBoundsOf(field);
        const auto textOf = [&](std::uint32_t row) {
            return rows_[row].isNull(field) ? std::string_view() : rows_[row].bytes(field);
        };
        // The bounds only narrow the span to walk: the first row not below lowest and the row just
        // past the last not above highest. Asking for "b" to "d" skips the rows sorting before "b"
        // and after "d", and each row between is still tested by matches().
        if (bounds.lowest != nullptr)
            from = std::lower_bound(from, to, *bounds.lowest,
                                    [&](std::uint32_t row, const std::string& text) {
                                        return compareTextOrder(textOf(row), text) < 0;
                                    });
        if (bounds.highest != nullptr)
            to = std::upper_bound(from, to, *bounds.highest,
                                  [&](const std::string& text, std::uint32_t row) {
                                      return compareTextOrder(text, textOf(row)) < 0;
                                  });
    }
    // The view keeps the active order's sequence, so it too is sorted by comesBefore(), which
    // insertIntoOrders() relies on for its binary search.
    for (auto at = from; at != to; ++at)
        if (recordFilter_.matches(rows_[*at]))
            filteredView_.push_back(*at);
}

// Visits every stored record in the active order, ignoring the filter; a closed table visits
// nothing.
void Table::forEachStoredRecord(const std::function<void(const RecordView&)>& visit) const {
    if (!open_)
        return;
    for (const std::uint32_t row : activeOrder())
        visit(RecordView(*this, row));
}

// A change leaves the other cached orders outdated, so they are discarded and built again when
// their key becomes active.
void Table::dropInactiveOrders() {
    for (auto it = orders_.begin(); it != orders_.end();)
        it = it->first == activeKey_ ? std::next(it) : orders_.erase(it);
}

// The record must still hold its old values: post() takes a row out of the orders before
// overwriting it, or the search would miss it.
Table::Order::iterator Table::findInOrder(Order& order, std::uint32_t row) const {
    // Orders are sorted by (key, row), so a row is found by binary search as
    // long as its record still holds the values it was sorted by.
    const auto at =
        std::lower_bound(order.begin(), order.end(), row,
                         [this](std::uint32_t a, std::uint32_t b) { return comesBefore(a, b); });
    return at != order.end() && *at == row ? at : order.end();
}

// Returns the record's position in what the cursor moves over, the order itself without a filter
// or the filtered view with one, and -1 when the filter hides it. rows_[row] must already hold the
// new record.
int Table::insertIntoOrders(std::uint32_t row) {
    dropInactiveOrders();
    const auto before = [this](std::uint32_t a, std::uint32_t b) { return comesBefore(a, b); };
    Order& order = orders_.at(activeKey_);
    const auto at = order.insert(std::lower_bound(order.begin(), order.end(), row, before), row);
    if (!filterActive())
        return static_cast<int>(at - order.begin());
    if (!recordFilter_.matches(rows_[row]))
        return -1;
    const auto shown = filteredView_.insert(
        std::lower_bound(filteredView_.begin(), filteredView_.end(), row, before), row);
    return static_cast<int>(shown - filteredView_.begin());
}

// Must run while rows_ still holds the record. shiftLaterRows is for a deletion: deleting row 3
// turns entries 4 and 5 into 3 and 4, to match rows_ after its erase. With no filter filteredView_
// is empty and the loop does nothing to it.
void Table::removeFromOrders(std::uint32_t row, bool shiftLaterRows) {
    dropInactiveOrders();
    for (Order* order : {&orders_.at(activeKey_), &filteredView_}) {
        if (const auto at = findInOrder(*order, row); at != order->end())
            order->erase(at);
        if (shiftLaterRows)
            for (std::uint32_t& entry : *order)
                entry -= entry > row ? 1 : 0;
    }
}

// --- cursor ---------------------------------------------------------------

std::int64_t Table::currentRow() const {
    // Returns a stored row index, not a view position, and -1 when the cursor is on nothing.
    const Order& rows = view();
    if (position_ < 0 || position_ >= static_cast<int>(rows.size()))
        return -1;
    return rows[position_];
}

void Table::placeCursorOn(std::int64_t row) {
    const Order& rows = view();
    const auto found = row < 0 ? rows.end() : std::find(rows.begin(), rows.end(), row);
    // A row no longer shown leaves the cursor near where it was: with five rows shown, position 7
    // becomes 4.
    if (found != rows.end())
        position_ = static_cast<int>(found - rows.begin());
    else
        position_ = rows.empty() ? -1 : std::clamp(position_, 0, static_cast<int>(rows.size()) - 1);
    atEnd_ = atStart_ = rows.empty();
}

void Table::first() {
    requireOpen("move to the first record");
    checkBrowseMode();
    position_ = view().empty() ? -1 : 0;
    atStart_ = true;
    atEnd_ = view().empty();
    notifyListeners();
}

void Table::last() {
    requireOpen("move to the last record");
    checkBrowseMode();
    position_ = static_cast<int>(view().size()) - 1;
    atEnd_ = true;
    atStart_ = view().empty();
    notifyListeners();
}

void Table::next() {
    requireOpen("move to the next record");
    checkBrowseMode();
    // On the last record the cursor stays and only atEnd_ is set, without notifying, so a loop
    // that runs until atEnd() visits the last record once.
    if (position_ + 1 < static_cast<int>(view().size())) {
        ++position_;
        atStart_ = atEnd_ = false;
        notifyListeners();
    } else {
        atEnd_ = true;
    }
}

void Table::prior() {
    requireOpen("move to the prior record");
    checkBrowseMode();
    // The same at the first record: only atStart_ is set.
    if (position_ > 0) {
        --position_;
        atStart_ = atEnd_ = false;
        notifyListeners();
    } else {
        atStart_ = true;
    }
}

bool Table::atEnd() const {
    requireOpen("test for the end");
    return atEnd_;
}

bool Table::atStart() const {
    requireOpen("test for the start");
    return atStart_;
}

int Table::recordCount() const {
    requireOpen("count the records");
    return static_cast<int>(view().size());
}

bool Table::locate(const QString& fieldList, const QVariantList& values) {
    requireOpen("locate a record");
    requireFields(fieldList); // an unknown field is refused before anything is posted
    checkBrowseMode();
    const int at = positionOf(fieldList, values);
    // A value that is not found leaves the cursor where it was.
    if (at < 0)
        return false;
    position_ = at;
    atStart_ = atEnd_ = false;
    notifyListeners();
    return true;
}

std::optional<Table::RecordView> Table::find(const QString& fieldList,
                                             const QVariantList& values) const {
    // Does not move the cursor or post a pending record; it searches the posted records of the
    // view.
    requireOpen("find a record");
    const int at = positionOf(fieldList, values);
    if (at < 0)
        return std::nullopt;
    return RecordView(*this, view()[static_cast<std::size_t>(at)]);
}

// Returns a position in the view, or -1. Every field gets a value in the probe; fields not
// searched are packed from an empty QVariant and never compared.
int Table::positionOf(const QString& fieldList, const QVariantList& values) const {
    const QList<int> fields = requireFields(fieldList);
    if (fields.isEmpty() || fields.size() != values.size())
        throw TableError(QStringLiteral("Cannot locate in %1: %2 field(s) \"%3\" but %4 value(s).")
                             .arg(displayName())
                             .arg(fields.size())
                             .arg(fieldList)
                             .arg(values.size()));

    // A probe record carries the searched values in the fields' own form.
    QVariantList probeValues(fieldCount());
    for (int i = 0; i < fields.size(); ++i) {
        QString problem;
        if (!coerceComparisonValue(fields_[fields[i]], values[i], &probeValues[fields[i]],
                                   &problem))
            return -1; // no record can hold such a value
    }
    PackedRecordBuilder builder;
    for (int i = 0; i < fieldCount(); ++i)
        packFieldValue(fields_[i], probeValues[i], builder);
    const PackedRecord probe = builder.finish();
    const std::vector<int> searched(fields.begin(), fields.end());

    const Order& rows = view();
    auto candidate = rows.begin();
    // When the searched fields lead the sort key the records are in their
    // order: binary search instead of a walk.
    const bool ordered = searched.size() <= sortFields_.size() &&
                         std::equal(searched.begin(), searched.end(), sortFields_.begin());
    if (ordered)
        candidate = std::lower_bound(rows.begin(), rows.end(), probe,
                                     [&](std::uint32_t row, const PackedRecord& key) {
                                         return compareKey(rows_[row], searched, key) < 0;
                                     });
    // Without that order the walk returns the first match in view order.
    for (; candidate != rows.end(); ++candidate) {
        const int c = compareKey(rows_[*candidate], searched, probe);
        if (c == 0)
            return static_cast<int>(candidate - rows.begin());
        if (ordered)
            break;
    }
    return -1;
}

// --- changing records -------------------------------------------------------

void Table::checkBrowseMode() {
    // Moving, saving or closing with a record pending posts it, so a failing post throws out of
    // that call.
    if (state_ != State::Browsing)
        post();
}

void Table::append() {
    requireOpen("append a record");
    checkBrowseMode();
    buffer_ = QVariantList(fieldCount());
    if (!fields_.isEmpty() && fields_.first().type == FieldType::AutoIncrement) {
        // The buffer holds an int, so numbers stop at the qint32 maximum: 2147483647 is still
        // given out, then the next append is refused.
        if (nextId_ > std::numeric_limits<qint32>::max())
            throw TableError(
                QStringLiteral("The table %1 has used up its record numbers.").arg(displayName()));
        // The number is used up at once; cancel() does not give it back.
        buffer_[0] = static_cast<int>(nextId_++);
    }
    state_ = State::Inserting;
    if (newRecordRule_) {
        try {
            // The rule can fill in defaults for the new record; if it throws, the record is
            // dropped.
            newRecordRule_(*this);
        } catch (...) {
            cancel();
            throw;
        }
    }
    notifyListeners();
}

void Table::edit() {
    requireOpen("edit a record");
    // Already editing or inserting: the pending buffer is kept as it is.
    if (state_ != State::Browsing)
        return;
    requireCurrent("edit");
    editedRow_ = currentRow();
    buffer_ = QVariantList(fieldCount());
    for (int i = 0; i < fieldCount(); ++i)
        buffer_[i] = unpackFieldValue(fields_[i], rows_[editedRow_], i);
    state_ = State::Editing;
    notifyListeners();
}

PackedRecord Table::packBuffer() const {
    PackedRecordBuilder builder;
    for (int i = 0; i < fieldCount(); ++i)
        packFieldValue(fields_[i], buffer_[i], builder);
    return builder.finish();
}

void Table::post() {
    requireOpen("post a record");
    if (state_ == State::Browsing)
        throw TableError(QStringLiteral("Cannot post to %1: it is not in edit or insert mode.")
                             .arg(displayName()));
    // Runs before anything changes, so a rule that throws leaves the record pending, to be fixed
    // and posted again.
    if (beforePostRule_)
        beforePostRule_(*this); // a rule that throws leaves the record pending
    PackedRecord record = packBuffer();
    // Taken before modified_ is set below: only a file that matched memory before this change can
    // take the change alone.
    const bool fileWasInStep = !modified_;
    const bool inserting = state_ == State::Inserting;
    // A new record takes the next stored index, the largest, so among records with equal keys it
    // goes last.
    const auto row = static_cast<std::uint32_t>(inserting ? rows_.size() : editedRow_);
    int shownAt = position_;
    if (inserting) {
        rows_.push_back(std::move(record));
        rowIds_.push_back(0); // given by the file when written
        shownAt = insertIntoOrders(row);
    } else {
        const bool keyUnchanged = sameKey(rows_[row], record);
        const bool wasShown = !filterActive() || recordFilter_.matches(rows_[row]);
        const bool isShown = !filterActive() || recordFilter_.matches(record);
        // Same key and same visibility: the record keeps its place, and the cursor stays where it
        // was.
        if (keyUnchanged && wasShown == isShown) {
            rows_[row] = std::move(record); // its place in every order stays
            dropInactiveOrders();
        } else {
            // Taken out of the orders before being overwritten, since findInOrder() searches by
            // the values it was sorted with.
            removeFromOrders(row, false);
            rows_[row] = std::move(record);
            shownAt = insertIntoOrders(row);
        }
    }
    modified_ = true;
    state_ = State::Browsing;
    buffer_.clear();
    editedRow_ = -1;
    // A record the filter hides leaves the cursor near where it was.
    const int shownCount = static_cast<int>(view().size());
    // With three records shown and a hidden record at position 3, the cursor moves to 2; with none
    // shown it becomes -1.
    position_ = shownAt >= 0 ? shownAt : std::min(position_, shownCount - 1);
    atEnd_ = atStart_ = shownCount == 0;
    // Written before anyone hears of the change, so a listener or rule that
    // posts in turn finds the file in step. A record that could not be
    // written stays in memory: the views and rules follow it all the same,
    // then the caller hears of the failure.
    const std::exception_ptr failure = tryWriteChange(inserting ? Change::Inserted : Change::Edited,
                                                      row, rowIds_[row], fileWasInStep);
    notifyListeners();
    if (afterPostRule_)
        afterPostRule_(*this);
    // Post listeners are skipped while a bulk change runs.
    if (bulkChanges_ == 0)
        for (const Listener& listener : postListeners_)
            listener();
    if (failure)
        std::rethrow_exception(failure);
}

void Table::cancel() {
    if (state_ == State::Browsing)
        return;
    // The cursor never moved while the record was pending.
    state_ = State::Browsing;
    // An appended record was never added to rows_, so dropping the buffer is all that undoing it
    // needs.
    buffer_.clear();
    editedRow_ = -1;
    notifyListeners();
}

void Table::deleteRecord() {
    requireOpen("delete a record");
    // A record being inserted was never stored: deleting it only cancels it.
    if (state_ == State::Inserting) {
        cancel();
        return;
    }
    // An edit in progress is dropped, then the current record is deleted.
    cancel();
    requireCurrent("delete");
    const bool fileWasInStep = !modified_;
    const auto row = static_cast<std::uint32_t>(currentRow());
    // Read before the erase below removes it.
    const std::int64_t rowId = rowIds_[row];
    removeFromOrders(row, true);
    rows_.erase(rows_.begin() + row);
    rowIds_.erase(rowIds_.begin() + row);
    modified_ = true;
    // Deleting the last of three shown records at position 2 leaves the cursor at 1.
    position_ = std::min(position_, static_cast<int>(view().size()) - 1);
    atEnd_ = atStart_ = view().empty();
    const std::exception_ptr failure = tryWriteChange(Change::Deleted, row, rowId, fileWasInStep);
    notifyListeners();
    if (failure)
        std::rethrow_exception(failure);
}

void Table::deleteAll() {
    requireOpen("delete every record");
    cancel();
    rows_.clear();
    rowIds_.clear();
    orders_.clear();
    buildActiveOrder();
    rebuildView();
    modified_ = true;
    first();
}

void Table::writeChange(Change change, std::uint32_t row, std::int64_t rowId, bool fileWasInStep) {
    if (bulkChanges_ > 0 || fileName_.isEmpty())
        return; // the bulk work saves once at its end; a table without a file lives in memory
    // The file must have matched memory before this change and must still be the file last read or
    // written; otherwise the whole table is written instead.
    if (!fileWasInStep || !fileIdentity_.exists() || fileIdentity_ != fileIdentityOf(fileName_)) {
        save();
        return;
    }
    bool written = true;
    try {
        // Connected on the first single-record write and kept for the next ones.
        if (!writer_)
            writer_ = std::make_unique<RecordWriter>(fileName_, fields_);
        switch (change) {
        case Change::Inserted:
            // The file's rowid is recorded so a later update or removal of this row can address
            // it.
            rowIds_[row] = writer_->insert(rows_[row], nextId_);
            break;
        case Change::Edited:
            written = writer_->update(rowId, rows_[row], nextId_);
            break;
        case Change::Deleted:
            written = writer_->remove(rowId, nextId_);
            break;
        }
    } catch (const TableError&) {
        // modified_ stays true, so a later save writes the whole file.
        writer_.reset(); // connected afresh for the next write
        throw;
    }
    if (!written) {
        save(); // the file lacks the row: it was changed by someone else
        return;
    }
    // The file now holds this change, so it matches memory again.
    modified_ = false;
}

// Only a TableError is held back for post() and deleteRecord() to rethrow after notifying; other
// exceptions pass at once.
std::exception_ptr Table::tryWriteChange(Change change, std::uint32_t row, std::int64_t rowId,
                                         bool fileWasInStep) {
    try {
        writeChange(change, row, rowId, fileWasInStep);
    } catch (const TableError&) {
        return std::current_exception();
    }
    return nullptr;
}

// --- fields -----------------------------------------------------------------

int Table::fieldIndex(const QString& name) const {
    // Misses are cached too, as a negative index; startBrowsing() clears the cache when the fields
    // change.
    const auto known = fieldPositions_.constFind(name);
    if (known != fieldPositions_.constEnd())
        return *known;
    const int index = linkvale::fieldIndex(fields_, name);
    fieldPositions_.insert(name, index);
    return index;
}

void Table::requireFieldNumber(int index) const {
    if (index < 0 || index >= fieldCount())
        throw TableError(
            QStringLiteral("The table %1 has no field number %2.").arg(displayName()).arg(index));
}

int Table::requireField(const QString& name) const {
    const int index = fieldIndex(name);
    if (index < 0)
        throw TableError(
            QStringLiteral("The table %1 has no field named \"%2\".").arg(displayName(), name));
    return index;
}

QList<int> Table::requireFields(const QString& fieldList) const {
    QList<int> indexes;
    for (const QString& name : splitFieldList(fieldList))
        indexes.append(requireField(name));
    return indexes;
}

QVariant Table::field(int index) const {
    requireOpen("read a field");
    requireFieldNumber(index);
    // While a record is pending the buffer is read, even a field not yet set, which comes back as
    // an empty QVariant.
    if (state_ != State::Browsing)
        return buffer_[index];
    const std::int64_t row = currentRow();
    // No current record reads as an empty QVariant.
    return row < 0 ? QVariant() : unpackFieldValue(fields_[index], rows_[row], index);
}

void Table::setField(int index, const QVariant& value) {
    requireOpen("change a field");
    requireFieldNumber(index);
    const FieldDef& def = fields_[index];
    if (state_ == State::Browsing)
        throw TableError(QStringLiteral("Cannot change field \"%1\" of %2: it is not in edit or "
                                        "insert mode.")
                             .arg(def.name, displayName()));
    if (def.type == FieldType::AutoIncrement)
        throw TableError(QStringLiteral("Field \"%1\" of %2 is numbered by the table and cannot "
                                        "be changed.")
                             .arg(def.name, displayName()));
    QString problem;
    if (!coerceFieldValue(def, value, &buffer_[index], &problem))
        throw TableError(QStringLiteral("Field \"%1\" of %2 cannot take the value \"%3\": it %4.")
                             .arg(def.name, displayName(), value.toString(), problem));
    // A text value that coerceFieldValue() shortened is counted per field: a 14-character value
    // kept as 10 adds one to that field's count. The count list grows to the field count on first
    // use.
    if (cutCounts_ && def.type == FieldType::Text && buffer_[index].isValid() &&
        buffer_[index].toString().size() < value.toString().size()) {
        const auto fieldTotal = static_cast<std::size_t>(fields_.size());
        if (cutCounts_->size() < fieldTotal)
            cutCounts_->resize(fieldTotal);
        ++(*cutCounts_)[index];
    }
    notifyListeners();
}

QVariant Table::RecordView::field(int index) const {
    // Reads the stored record without checking that the table is open.
    table_.requireFieldNumber(index);
    return unpackFieldValue(table_.fields_[index], table_.rows_[row_], index);
}

void Table::forEachRecord(const std::function<void(const RecordView&)>& visit) const {
    if (!open_)
        return;
    // Visits only the records the filter shows, in the active order.
    for (const std::uint32_t row : view())
        visit(RecordView(*this, row));
}

int Table::countWhere(const QString& expression) const {
    requireOpen("count records");
    const RecordFilter condition(expression, fields_);
    // Counts every stored record, ignoring the current filter and any pending buffer.
    return static_cast<int>(std::count_if(
        rows_.begin(), rows_.end(), [&](const PackedRecord& r) { return condition.matches(r); }));
}

void Table::endBulkChange() {
    // Only the end of the outermost bulk change notifies, once for all its changes.
    if (--bulkChanges_ == 0)
        notifyListeners();
}

void Table::notifyListeners() {
    // A listener that changes the table is not called back for its own change.
    if (notifying_ || bulkChanges_ > 0)
        return;
    notifying_ = true;
    try {
        for (const Listener& listener : listeners_)
            listener();
    } catch (...) {
        // Cleared on a throw too, or later notifications would be skipped for good.
        notifying_ = false;
        throw;
    }
    notifying_ = false;
}

void Table::requireFileName() const {
    if (fileName_.isEmpty())
        throw TableError(QStringLiteral("The table %1 has no file name.").arg(displayName()));
}

void Table::requireOpen(const char* operation) const {
    if (!open_)
        throw TableError(QStringLiteral("Cannot %1: the table %2 is not open.")
                             .arg(QLatin1String(operation), displayName()));
}

void Table::requireCurrent(const char* operation) const {
    if (currentRow() < 0)
        throw TableError(QStringLiteral("Cannot %1: the table %2 has no current record.")
                             .arg(QLatin1String(operation), displayName()));
}

} // namespace linkvale
