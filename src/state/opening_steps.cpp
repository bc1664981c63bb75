/*
 * Opens a signed-on user's tables in a fixed order and, between them, runs the steps that load
 * what each table feeds. Any step left empty is skipped. SKIP_FLG stays true through the whole
 * sequence, so the record rules keep still while boxes refill. It is cleared only before the
 * password step and the attachment filter, which then pins the attachments to the current e-mail
 * record.
 */
#include "state/opening_steps.h"

#include "store/filter_expression.h"
#include "store/table_error.h"

namespace linkvale {

namespace {

void run(const std::function<void()>& step) {
    if (step)
        step();
}

void filterAttachmentsToCurrentEmail(Tables& tables, MainWindowState& state,
                                     const OpeningSteps& steps) {
    if (tables.ClientDataSet13.isOpen())
        run(steps.SelectEmailRootFolder);
    // This is checked after the root-folder step, so a skip flag that is set by then leaves the
    // attachment filter untouched.
    if (state.records.SKIP_FLG)
        return;
    try {
        const Table& email = tables.ClientDataSet6;
        // A null ID becomes an empty string, so the filter then compares EMailID with a quoted
        // empty value.
        const QString id = email.isNull(QStringLiteral("ID"))
                               ? QString()
                               : QString::number(email.field(QStringLiteral("ID")).toLongLong());
        tables.ClientDataSet9.setFilter(QStringLiteral("[EMailID] = ") +
                                        quoteFilterValue(id.trimmed()));
    } catch (const TableError&) {
        // Attachments stay as they were; the Saved EMail tab sets them on a click.
    }
}

} // namespace

void runOpeningSequence(TableOpeners& openers, Tables& tables, MainWindowState& state,
                        const OpeningSteps& steps) {
    state.records.SKIP_FLG = true;
    openers.OpenDataFile2();
    openers.OpenDataFile3();
    openers.OpenDataFile4();
    run(steps.LoadListTiles);
    openers.OpenDataFile5();
    openers.OpenDataFile11();
    run(steps.RefillMemberBox);
    run(steps.LoadListSchedule);
    openers.OpenDataFile6();
    openers.OpenDataFile7();
    openers.OpenDataFile8();
    run(steps.LoadGroupLists);
    run(steps.LoadPriorityLists);
    openers.OpenDataFile10();
    // The options are applied only when the options table holds a record.
    if (!tables.ClientDataSet10.isEmpty())
        run(steps.ApplyOptions);
    openers.OpenDataFile12();
    run(steps.LoadSearchEngineList);
    openers.OpenDataFile13();
    run(steps.LoadFavFolders);
    run(steps.SelectCurrentFolder);
    run(steps.ShowFolderKind);
    run(steps.SetOptions2);
    state.FIRST_TIME_FLG = false;
    state.records.SKIP_FLG = false;
    if (!tables.ClientDataSet3.isEmpty())
        run(steps.ShowPassword);
    if (!tables.ClientDataSet6.isEmpty())
        filterAttachmentsToCurrentEmail(tables, state, steps);
    state.HTM_SRCHSTRT = 1;
}

} // namespace linkvale
