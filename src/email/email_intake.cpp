/*
 * Turns a drop of links into saved e-mail records. DropEMailUrls takes the drop's files, or its
 * texts when it has none, and drops blank entries and addresses already stored. It hands each
 * remaining address to AddEMailUrl, which appends a record of prompts and defaults, posts and
 * saves it. Callbacks set by the owner report an empty drop or a refused address, and show the
 * last record stored.
 */
#include "email/email_intake.h"

#include "bookmarks/dropped_links.h"
#include "email/email_rules.h"
#include "store/date_key.h"
#include "store/table_error.h"

#include <optional>

namespace linkvale {

EmailIntake::EmailIntake(Table& emails, RecordRuleState& rules) : emails_(emails), rules_(rules) {}

void EmailIntake::DropEMailUrls(const DroppedLinks& links) {
    if (!emails_.isOpen())
        return;
    // A record without an address would open nothing, and a second one could
    // not be told apart from the first.
    QStringList addresses;
    // Files win: the texts are used only when the drop carried no files.
    for (const QString& address : links.files.isEmpty() ? links.texts : links.files)
        if (!address.trimmed().isEmpty())
            addresses.append(address);
    if (addresses.isEmpty()) {
        if (tellNothingDropped)
            tellNothingDropped();
        return;
    }
    // Holds the number of the last record stored; stays empty when every address was present or
    // refused, so nothing is shown.
    std::optional<qint64> added;
    for (const QString& address : std::as_const(addresses)) {
        if (EMailUrlExists(address))
            continue;
        try {
            added = AddEMailUrl(address);
        } catch (const TableError& e) {
            // The next address is still tried.
            if (reportError)
                reportError(e.message());
        }
    }
    // The tiles are loaded once for the whole drop; the last e-mail stored
    // waits in edit mode.
    if (added && showNewEmail)
        showNewEmail(*added);
}

bool EmailIntake::EMailUrlExists(const QString& address) const {
    return emails_.find(QStringLiteral("Url"), {address}).has_value();
}

qint64 EmailIntake::AddEMailUrl(const QString& address) {
    const QString shortName = emailShortName(address);
    const QDateTime now = rules_.now();
    const auto [parent, folder] =
        chooseShownFolder ? chooseShownFolder() : std::pair<QString, QString>();
    emails_.append();
    // The number is read right after append, before any field is set, and is what the method
    // returns.
    const qint64 id = emails_.field(QStringLiteral("ID")).toLongLong();
    const auto set = [this](const char* field, const QVariant& value) {
        emails_.setField(QLatin1String(field), value);
    };
    try {
        set("UrlName", shortName);
        set("Url", address);
        set("FrmAddr", kFromAddressPrompt);
        set("FrmName", kFromNamePrompt);
        set("Subject", kSubjectPrompt);
        set("SentReceived", kindLetter ? kindLetter() : QStringLiteral("R"));
        // The date append may have given is kept; only a null one becomes today.
        if (emails_.isNull(QStringLiteral("MsgDate")))
            set("MsgDate", now.date());
        set("Message", kMessagePrompt);
        RecordRules::setDefaultGroupAndPriority(emails_, rules_);
        set("IconPath", QString());
        set("DateCreated", FlopDate(now));
        set("LastUpdated", now);
        set("MsgDateFlop", messageDateKey(emails_.field(QStringLiteral("MsgDate")).toDate()));
        set("ParentFolder", parent);
        set("Folder", folder);
        set("FolderID", 0);
        set("Search1", shortName);
        set("Search2", QString());
        emails_.post();
        emails_.save();
        return id;
    } catch (const TableError&) {
        // A record still being inserted is cancelled so the table is not left half filled in
        // insert mode; the error then goes up to DropEMailUrls.
        if (emails_.state() == Table::State::Inserting)
            emails_.cancel();
        throw;
    }
}

} // namespace linkvale
