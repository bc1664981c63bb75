#pragma once

#include "store/table.h"
#include "store/table_error.h"

#include <QString>
#include <QVariant>

namespace linkvale {

// Keeps the record the panel shows current through a load: the loaders
// filter the table, which moves its cursor, and the panel must not change
// what it shows (nor what its next Save writes) because the view did. The
// record is found again by the field the table ends ordered by (a binary
// search), and by its number only when another record shares that value.
class KeptRecord {
public:
    KeptRecord(Table* table, int& depth, const QString& keyField)
        : table_(table), depth_(depth), keyField_(keyField) {
        if (depth_++ > 0 || table_ == nullptr || !table_->isOpen())
            return;
        if (table_->hasCurrentRecord() && table_->fieldIndex(kId) >= 0 &&
            table_->fieldIndex(keyField_) >= 0) {
            id_ = table_->field(kId);
            key_ = table_->field(keyField_);
        }
    }
    ~KeptRecord() {
        if (--depth_ > 0 || !id_.isValid())
            return;
        try {
            if (table_->isOpen() && table_->state() == Table::State::Browsing &&
                !(table_->locate(keyField_, key_) && table_->field(kId) == id_))
                table_->locate(kId, id_);
        } catch (const TableError&) {
            // The cursor stays where the load left it.
        }
    }
    KeptRecord(const KeptRecord&) = delete;
    KeptRecord& operator=(const KeptRecord&) = delete;

private:
    inline static const QString kId = QStringLiteral("ID");
    Table* table_;
    int& depth_;
    QString keyField_;
    QVariant id_;
    QVariant key_;
};

} // namespace linkvale
