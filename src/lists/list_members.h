#pragma once

#include "store/record_rules.h"
#include "store/table.h"

#include <QStringList>

namespace linkvale {

// The pages of the lists. A page belongs to the list whose name it holds,
// text for text: a list given another name leaves its pages under the old one.
class ListMembers {
public:
    ListMembers(Table& members, const RecordRuleState& rules) : members_(members), rules_(rules) {}

    // The addresses of a list's pages, in their order. The page table stays
    // restricted to that list.
    QStringList addressesOf(const QString& listName);
    // Stores pages in a list under its name as shown, each named from its
    // address; the table is written once. Throws TableError.
    void add(const QString& listName, const QStringList& addresses);
    // Deletes the page of that list with that address; false when there is none.
    bool remove(const QString& listName, const QString& address);

private:
    Table& members_;
    const RecordRuleState& rules_;
};

} // namespace linkvale
