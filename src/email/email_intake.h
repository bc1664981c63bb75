#pragma once

#include "store/record_rules.h"
#include "store/table.h"

#include <QStringList>

#include <functional>
#include <utility>

namespace linkvale {

struct DroppedLinks;

// Dropped message pages become saved e-mails: one record per new address,
// filled with prompts the person then replaces by the message's own texts.
class EmailIntake {
public:
    EmailIntake(Table& emails, RecordRuleState& rules);

    // "S" or "R": the kind the person chose for new e-mails.
    std::function<QString()> kindLetter;
    // Chooses the folder the tiles show in the tab's folder chooser, where
    // the record's folder step takes it from, and gives it as parent and
    // name: both empty at the top level and outside the folder view.
    std::function<std::pair<QString, QString>()> chooseShownFolder;
    // Run after a drop stored e-mails, with the record number of the last
    // one: the tiles show them, and that e-mail is made current and put into
    // edit mode for the prompts to be pasted over.
    std::function<void(qint64 id)> showNewEmail;
    // A drop that carried no address.
    std::function<void()> tellNothingDropped;
    // An address the table refused to store (its message).
    std::function<void(const QString&)> reportError;

    void DropEMailUrls(const DroppedLinks& links);
    bool EMailUrlExists(const QString& address) const;
    // Stores one e-mail and gives its record number; a TableError reaches
    // the caller.
    qint64 AddEMailUrl(const QString& address);

private:
    Table& emails_;
    RecordRuleState& rules_;
};

} // namespace linkvale
