#include "lists/list_members.h"

#include "lists/list_rules.h"
#include "store/date_key.h"
#include "store/filter_expression.h"
#include "store/table_error.h"

namespace linkvale {

namespace {

const QString kListName = QStringLiteral("ListName");
const QString kAddress = QStringLiteral("URLLocation");

} // namespace

QStringList ListMembers::addressesOf(const QString& listName) {
    QStringList addresses;
    if (!members_.isOpen())
        return addresses;
    members_.setFilter(equalsFilter(kListName, listName.trimmed()));
    const int address = members_.fieldIndex(kAddress);
    members_.forEachRecord(
        [&](const Table::RecordView& member) { addresses.append(member.text(address)); });
    return addresses;
}

void ListMembers::add(const QString& listName, const QStringList& addresses) {
    if (!members_.isOpen() || addresses.isEmpty())
        return;
    {
        const BulkChange bulk(members_);
        for (const QString& address : addresses) {
            members_.append();
            try {
                members_.setField(kListName, listName);
                members_.setField(QStringLiteral("URLName"), listMemberName(address));
                members_.setField(kAddress, address);
                members_.setField(QStringLiteral("DateCreated"), FlopDate(rules_.now()));
                members_.post();
            } catch (...) {
                members_.cancel();
                throw;
            }
        }
    }
    members_.save();
}

bool ListMembers::remove(const QString& listName, const QString& address) {
    if (!members_.isOpen())
        return false;
    // The list's name and the address together: the same page may be in
    // several lists, and the table's view need not be this list's.
    if (!members_.locate(kListName + QStringLiteral(";") + kAddress,
                         {listName.trimmed(), address.trimmed()}))
        return false;
    QVariantList page;
    for (int field = 0; field < members_.fieldCount(); ++field)
        page.append(members_.field(field));
    try {
        members_.deleteRecord();
    } catch (const TableError&) {
        // The file still holds the page: it stays in the table too, to be
        // written whole with the table's next save.
        members_.append();
        for (int field = 0; field < members_.fieldCount(); ++field)
            if (members_.fields()[field].type != FieldType::AutoIncrement) // numbered anew
                members_.setField(field, page[field]);
        try {
            members_.post();
        } catch (const TableError&) {
            // the same failure, told once by the caller
        }
        throw;
    }
    return true;
}

int ListMembers::countOf(const QString& listName) const {
    return members_.isOpen() ? members_.countWhere(equalsFilter(kListName, listName)) : 0;
}

void ListMembers::removeAllOf(const QString& listName) {
    if (countOf(listName) == 0)
        return;
    {
        const BulkChange bulk(members_);
        members_.setFilter(QString()); // a list's name as stored, whatever it shows
        while (members_.locate(kListName, listName))
            members_.deleteRecord();
    }
    try {
        members_.save();
    } catch (const TableError&) {
        members_.revert(); // the pages stay, as the file holds them
        throw;
    }
}

} // namespace linkvale
