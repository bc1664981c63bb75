#pragma once

#include "store/record_rules.h"
#include "store/tables.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace linkvale {

// The data folder the previous major version kept for a user: the program
// folder and user name joined as a data folder is, with the text before the
// first "10" followed by "9.3" in place of the rest of the program folder's
// version ("/opt/Linkvale 10" and guest1 give "/opt/Linkvale 9.3/guest1/").
// Empty when the joined text holds no "10".
QString previousVersionFolder(const QString& rootPath, const QString& userName,
                              const QString& separator);

// The name an e-mail taken over is filed under: the From address up to its
// first "." (the whole address when it has none, or starts with one).
QString emailUrlName(const QString& fromAddress);

// Takes over the records of the previous version's table files that the
// live tables do not hold yet, table by table, a record being known by its
// key fields.
class PreviousVersionImport {
public:
    // The rows of the result grid, in order.
    static const QStringList& gridRowNames();

    PreviousVersionImport(Tables& tables, RecordRuleState& rules);

    // Imports from `folder` (which ends with a separator): every table, or
    // only the saved e-mail and the folders. Every source file is read and
    // checked before any live table changes; a file that is missing or not a
    // table file with the key fields ends the import with a message naming
    // it, in `failure`, and nothing taken over. `counts` holds the records
    // added per grid row.
    struct Outcome {
        QList<int> counts;
        QString failure;
    };
    Outcome run(const QString& folder, bool emailOnly, const QString& fromAddress);

private:
    struct Source;
    int importTable(const Source& source, const QString& fromAddress);

    Tables& tables_;
    RecordRuleState& rules_;
};

} // namespace linkvale
