/*
 * Provides a throttled local clock and the default-filling rules for the passwords, lists,
 * contacts, groups and folders tables. The installers register these rules as new-record,
 * before-post and after-post callbacks that capture one RecordRuleState by reference. Each rule
 * therefore reads the group, priority, clock and SKIP_FLG current at the moment it fires.
 */
#include "record_rules.h"

#include "date_key.h"

#include <QElapsedTimer>

namespace linkvale {

// The statics are shared by every caller. Calls at 0, 5 and 19 ms return the same value; the call
// at 20 ms reads the system again.
QDateTime recentLocalTime() {
    constexpr qint64 kFreshMilliseconds = 20;
    static QElapsedTimer sinceRead;
    static QDateTime lastRead;
    // Before the first start() the timer is invalid, which forces the first read.
    if (!sinceRead.isValid() || sinceRead.elapsed() >= kFreshMilliseconds) {
        lastRead = QDateTime::currentDateTime();
        sinceRead.start();
    }
    return lastRead;
}

} // namespace linkvale

namespace linkvale::RecordRules {

void setDefaultGroupAndPriority(Table& table, const RecordRuleState& state) {
    // The defaults are read when the record is created, so changing them in the options affects
    // only later records.
    table.setField(QStringLiteral("Group"), state.SETCURGROUP);
    table.setField(QStringLiteral("Priority"), state.SETCURPRIORITY);
}

void ClientDataSet3NewRecord(Table& passwords, const RecordRuleState& state) {
    setDefaultGroupAndPriority(passwords, state);
    // DateCreated holds the date key FlopDate builds, unlike the folders table, which stores the
    // date-time itself.
    passwords.setField(QStringLiteral("DateCreated"), FlopDate(state.now()));
}

void ClientDataSet4NewRecord(Table& lists, const RecordRuleState& state) {
    lists.setField(QStringLiteral("ListName"), QStringLiteral("New List 1"));
    lists.setField(QStringLiteral("ListDescription"), QStringLiteral("New List 1 Description"));
    setDefaultGroupAndPriority(lists, state);
    // The leading blank matches the entries of the time and duration choices.
    lists.setField(QStringLiteral("StartTime"), QStringLiteral(" 8:00 AM"));
    lists.setField(QStringLiteral("RunTime"), QStringLiteral(" 1 Minute"));
    lists.setField(QStringLiteral("DateCreated"), FlopDate(state.now()));
}

void ClientDataSet4BeforePost(Table& lists, const RecordRuleState& state) {
    // Runs on every post, edits included, and stores the full date-time.
    lists.setField(QStringLiteral("LastUpdated"), state.now());
}

void ClientDataSet7NewRecord(Table& contacts, const RecordRuleState& state) {
    contacts.setField(QStringLiteral("DateCreated"), FlopDate(state.now()));
}

void ClientDataSet7BeforePost(Table& contacts, const RecordRuleState& state) {
    contacts.setField(QStringLiteral("LastUpdated"), state.now());
}

void ClientDataSet8NewRecord(Table& groups, const RecordRuleState& state) {
    groups.setField(QStringLiteral("DateCreated"), FlopDate(state.now()));
}

// When a refill posts a group, this rule runs again, finds SKIP_FLG set and returns, so refills do
// not recurse. On an exception the flag is cleared before the rethrow.
void ClientDataSet8AfterPost(RecordRuleState& state, const std::function<void()>& loadGroupLists) {
    if (state.SKIP_FLG || !loadGroupLists)
        return;
    state.SKIP_FLG = true;
    try {
        loadGroupLists();
    } catch (...) {
        state.SKIP_FLG = false;
        throw;
    }
    state.SKIP_FLG = false;
}

void ClientDataSet13NewRecord(Table& folders, const RecordRuleState& state) {
    folders.setField(QStringLiteral("DateCreated"), state.now());
}

void installPasswordRules(Table& passwords, const RecordRuleState& state) {
    // The lambda keeps a reference to state, so later changes to the defaults or the clock apply
    // to records created afterwards.
    passwords.setNewRecordRule([&state](Table& t) { ClientDataSet3NewRecord(t, state); });
}

void installListRules(Table& lists, const RecordRuleState& state,
                      std::function<void()> loadListSchedule) {
    lists.setNewRecordRule([&state](Table& t) { ClientDataSet4NewRecord(t, state); });
    lists.setBeforePostRule([&state](Table& t) { ClientDataSet4BeforePost(t, state); });
    // Without a callback no after-post rule is installed here.
    if (loadListSchedule)
        lists.setAfterPostRule([schedule = std::move(loadListSchedule)](Table&) { schedule(); });
}

void installContactRules(Table& contacts, const RecordRuleState& state) {
    contacts.setNewRecordRule([&state](Table& t) { ClientDataSet7NewRecord(t, state); });
    contacts.setBeforePostRule([&state](Table& t) { ClientDataSet7BeforePost(t, state); });
}

void installGroupRules(Table& groups, RecordRuleState& state,
                       std::function<void()> loadGroupLists) {
    groups.setNewRecordRule([&state](Table& t) { ClientDataSet8NewRecord(t, state); });
    // The callback moves into the lambda, and ClientDataSet8AfterPost tests it for emptiness on
    // every post.
    groups.setAfterPostRule([&state, refill = std::move(loadGroupLists)](Table&) {
        ClientDataSet8AfterPost(state, refill);
    });
}

void installFolderRules(Table& folders, const RecordRuleState& state) {
    folders.setNewRecordRule([&state](Table& t) { ClientDataSet13NewRecord(t, state); });
}

} // namespace linkvale::RecordRules
