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
    // Deletes the page of that list with that address; false when there is
    // none. When the delete cannot be written the page stays, in the table as
    // on screen, and the TableError reaches the caller.
    bool remove(const QString& listName, const QString& address);
    // The pages stored under that name, text for text: the pages of the list.
    int countOf(const QString& listName) const;
    // Deletes every page stored under that name; the table is written once.
    // When that fails the table goes back to what its file holds and the
    // TableError reaches the caller.
    void removeAllOf(const QString& listName);

private:
    Table& members_;
    const RecordRuleState& rules_;
};

} // namespace linkvale
