#pragma once

#include "field.h"
#include "filter_expression.h"
#include "packed_record.h"
#include "table_file.h"

#include <QHash>
#include <QString>
#include <QVariant>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace linkvale {

class RecordWriter;

// An in-memory table bound to one table file: it loads every record when
// opened and keeps a cursor that walks the records in the order of its sort
// key among those passing its filter. The file follows the records: each post
// and delete writes that one record into the file before it returns, and
// save() and close() write the whole table when the file is behind it.
// Failures throw TableError with a message that names the file.
//
// Mutations follow the browse / insert / edit cycle: append() and edit() open
// a pending record, post() stores it (running the before- and after-post
// rules), cancel() drops it. Moving the cursor, changing the sort key or the
// filter, saving and closing first post a pending record.
class Table {
public:
    enum class State { Browsing, Inserting, Editing };
    using Rule = std::function<void(Table&)>;

    explicit Table(TableDefinition definition);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    // --- the file ---
    void setFileName(const QString& path);
    const QString& fileName() const { return fileName_; }
    bool fileExists() const;
    void open();
    // An empty table with the definition's fields. Its file is written when
    // a record is first posted, or by save(); never by close() alone.
    void createEmpty();
    // Writes the whole table unless the file holds every record already.
    void save();
    // Writes the table when it has changes not yet in its file, then lets the
    // records go. A table whose write fails stays open, its records kept.
    void close();
    // Writes every record, whatever the filter, into another file (a copy
    // kept apart), replacing that file in one step; the table and its own
    // file stay as they are. A table whose file holds every record already is
    // copied file for file.
    void saveCopy(const QString& path);
    // For a table written with others as one set: writes the whole table, as
    // save() would, into `path`, which is then renamed over the table's file;
    // tookRenamedFile() tells the table, given what this returned, that its
    // file now holds every record. The table is unchanged meanwhile.
    FileIdentity writeForRename(const QString& path) const;
    void tookRenamedFile(FileIdentity written);
    // Lets go of every change its file does not hold and reads the file
    // again (empty when it has none): bulk work that could not be written
    // leaves nothing behind to be written at close.
    void revert();
    bool isOpen() const { return open_; }
    // True when the table has changes its file does not hold yet: posts of a
    // bulk change, or a write that failed.
    bool isModified() const { return modified_; }

    // --- order, filter and cursor ---
    void setSortKey(const QString& fieldList);
    const QString& sortKey() const { return sortKeyText_; }
    void setFilter(const QString& expression);
    const QString& filter() const { return filterText_; }
    bool isFiltered() const { return definition_.filtered; }
    // The file name the table is known by, whatever path it is opened from.
    const QString& standardFileName() const { return definition_.fileName; }

    void first();
    void next();
    void prior();
    void last();
    bool atEnd() const;
    bool atStart() const;
    int recordCount() const;
    bool isEmpty() const { return recordCount() == 0; }
    // Open with a record to show: one being added or edited, or one in view.
    bool hasCurrentRecord() const { return open_ && (state_ != State::Browsing || !isEmpty()); }
    // Moves to the first record, in the current order among those passing the
    // filter, whose fields equal the values exactly; false leaves the cursor.
    bool locate(const QString& fieldList, const QVariantList& values);
    bool locate(const QString& field, const QVariant& value) {
        return locate(field, QVariantList{value});
    }

    // --- changing records ---
    // post() and deleteRecord() write the record's change into the file
    // before they return; when that fails the change stays in memory, the
    // table stays modified and the TableError reaches the caller.
    State state() const { return state_; }
    void append();
    void edit();
    void post();
    void cancel();
    void deleteRecord();
    // Deletes every record, whatever the filter, in one change that stays in
    // memory until the next save() (or close()) writes the empty table.
    void deleteAll();

    // --- fields of the current (or pending) record ---
    const QList<FieldDef>& fields() const { return fields_; }
    int fieldCount() const { return static_cast<int>(fields_.size()); }
    // Position of a field, names compared without regard to case; -1 if none.
    int fieldIndex(const QString& name) const;
    QVariant field(int index) const;
    QVariant field(const QString& name) const { return field(requireField(name)); }
    // The field as text; the empty text for null.
    QString text(const QString& name) const { return field(name).toString(); }
    bool isNull(const QString& name) const { return !field(name).isValid(); }
    void setField(int index, const QVariant& value);
    void setField(const QString& name, const QVariant& value) {
        setField(requireField(name), value);
    }

    // A record met by forEachRecord: its fields as the table would give them.
    class RecordView {
    public:
        QVariant field(int index) const;
        QString text(int index) const { return field(index).toString(); }

    private:
        friend class Table;
        RecordView(const Table& table, std::uint32_t row) : table_(table), row_(row) {}
        const Table& table_;
        std::uint32_t row_;
    };
    // The record locate() would move to, found without moving the cursor.
    std::optional<RecordView> find(const QString& fieldList, const QVariantList& values) const;

    // Visits the records passing the filter in the current order without
    // moving the cursor, so nothing bound to the current record is disturbed.
    void forEachRecord(const std::function<void(const RecordView&)>& visit) const;
    // The same for every record, whatever the filter lets through.
    void forEachStoredRecord(const std::function<void(const RecordView&)>& visit) const;

    // The number of records matching a filter expression, whatever the
    // table's own filter; neither the cursor nor the filter moves.
    int countWhere(const QString& expression) const;

    // --- listeners ---
    // Called whenever another record becomes current or the current record's
    // values or state change, so views bound to the table can follow it.
    using Listener = std::function<void()>;
    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    // Called after each record stored by post() outside a bulk change, once
    // the views above have followed it, so that lists of records can show it
    // as it was stored.
    void addPostListener(Listener listener) { postListeners_.push_back(std::move(listener)); }

    // --- record rules ---
    void setNewRecordRule(Rule rule) { newRecordRule_ = std::move(rule); }
    void setBeforePostRule(Rule rule) { beforePostRule_ = std::move(rule); }
    void setAfterPostRule(Rule rule) { afterPostRule_ = std::move(rule); }

    // The name used in messages: the file name, or the table's own name.
    QString displayName() const;

private:
    friend class BulkChange;
    friend class TextCuts;
    using Order = std::vector<std::uint32_t>;

    int requireField(const QString& name) const;
    QList<int> requireFields(const QString& fieldList) const;
    void requireOpen(const char* operation) const;
    void requireFileName() const;
    void requireFieldNumber(int index) const;
    void requireCurrent(const char* operation) const;
    void startBrowsing(TableFileContents contents);
    void checkBrowseMode();
    void resolveSortKey();
    void resolveFilter();
    // Where in view() locate() finds its record; -1 when none.
    int positionOf(const QString& fieldList, const QVariantList& values) const;

    // The sort order of all records, and the records passing the filter in it.
    const Order& activeOrder() const { return orders_.at(activeKey_); }
    const Order& view() const { return filterActive() ? filteredView_ : activeOrder(); }
    bool filterActive() const { return definition_.filtered && !recordFilter_.isEmpty(); }
    bool comesBefore(std::uint32_t a, std::uint32_t b) const;
    int compareKey(const PackedRecord& record, const std::vector<int>& fields,
                   const PackedRecord& probe) const;
    bool sameKey(const PackedRecord& a, const PackedRecord& b) const;
    void buildActiveOrder();
    void sortByFoldedLeadingText(Order& order) const;
    void rebuildView();
    void placeCursorOn(std::int64_t row);
    std::int64_t currentRow() const;

    // Returns where the row now stands in view(), -1 when the filter hides it.
    int insertIntoOrders(std::uint32_t row);
    Order::iterator findInOrder(Order& order, std::uint32_t row) const;
    void removeFromOrders(std::uint32_t row, bool shiftLaterRows);
    void dropInactiveOrders();
    PackedRecord packBuffer() const;

    // Makes one record's change durable. A record is written by itself only
    // into the very file that held every record before the change; otherwise
    // (a new table, an earlier failed write, a file replaced meanwhile) the
    // whole table is written. Nothing is written during a bulk change, nor
    // for a table without a file name.
    enum class Change { Inserted, Edited, Deleted };
    void writeChange(Change change, std::uint32_t row, std::int64_t rowId, bool fileWasInStep);
    // Runs writeChange and hands back its failure instead of throwing it.
    std::exception_ptr tryWriteChange(Change change, std::uint32_t row, std::int64_t rowId,
                                      bool fileWasInStep);
    void beginBulkChange() { ++bulkChanges_; }
    void endBulkChange();

    const TableDefinition definition_; // the fields a new, empty table gets
    QList<FieldDef> fields_;           // the fields of the open table (from its file)
    // Names asked for, as written, with their positions (-1: no such field):
    // a field is looked up by name for every value set or read.
    mutable QHash<QString, int> fieldPositions_;
    QString fileName_;
    QString refusedFile_; // a file that failed to load: never written over
    bool open_ = false;
    bool modified_ = false;
    std::vector<PackedRecord> rows_;
    std::vector<std::int64_t> rowIds_; // each row's rowid in the file, in step with rows_
    std::int64_t nextId_ = 1;
    FileIdentity fileIdentity_;            // the file last read or written; none for a new table
    std::unique_ptr<RecordWriter> writer_; // connected on the first record written

    QString sortKeyText_;
    std::vector<int> sortFields_;
    QString activeKey_;
    std::map<QString, Order> orders_; // cached orders by normalised sort key
    QString filterText_;
    RecordFilter recordFilter_;
    Order filteredView_;

    int position_ = -1; // index into view(), -1 when the view is empty
    bool atEnd_ = true;
    bool atStart_ = true;

    State state_ = State::Browsing;
    QVariantList buffer_;
    std::int64_t editedRow_ = -1;

    void notifyListeners();
    std::vector<Listener> listeners_;
    std::vector<Listener> postListeners_;
    bool notifying_ = false;
    int bulkChanges_ = 0;
    std::vector<int>* cutCounts_ = nullptr; // by field position, while a TextCuts counts

    Rule newRecordRule_;
    Rule beforePostRule_;
    Rule afterPostRule_;
};

// Many records changed at once (an import, a drop of many addresses): for the
// life of the guard posts and deletes stay in memory instead of being written
// one by one, and the views bound to the table are not refilled record by
// record; they follow once when the last guard ends. The bulk work then
// writes the table once with save(); until it does the table stays modified,
// and the next post, save or close writes it whole. Guards nest.
class BulkChange {
public:
    explicit BulkChange(Table& table) : table_(table) { table_.beginBulkChange(); }
    ~BulkChange() { table_.endBulkChange(); }
    BulkChange(const BulkChange&) = delete;
    BulkChange& operator=(const BulkChange&) = delete;

private:
    Table& table_;
};

} // namespace linkvale
