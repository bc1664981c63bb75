// Random edits against a plain model: the table keeps its orders and filtered
// views up to date record by record, so every step is compared with a model
// that sorts and filters from scratch.
#include "store/table.h"
#include "store/text_order.h"

#include "store_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

using namespace linkvale;
using namespace linkvale::testing;

namespace {

// One record as the model sees it; nullopt stands for a null field.
struct ModelRecord {
    int id;
    std::optional<QString> name;
    std::optional<int> count;
};

// Null names compare as empty text, and the order itself comes from compareTextOrder, the same
// function the table is expected to sort by.
int compareName(const ModelRecord& a, const ModelRecord& b) {
    return compareTextOrder(a.name.value_or(QString()).toStdString(),
                            b.name.value_or(QString()).toStdString());
}

int compareCount(const ModelRecord& a, const ModelRecord& b) {
    // A null count sorts before any number: a null a against a number b gives 0 - 1 = -1, and two
    // nulls give 0.
    if (!a.count || !b.count)
        return int(a.count.has_value()) - int(b.count.has_value());
    // Yields -1, 0 or 1 through comparisons, so there is no subtraction that could overflow.
    return (*a.count > *b.count) - (*a.count < *b.count);
}

// A sort key as the table takes it, together with the comparisons that reproduce it field by
// field; an empty list keeps insertion order, because the model sorts with stable_sort.
struct SortChoice {
    QString key;
    std::vector<int (*)(const ModelRecord&, const ModelRecord&)> compare;
};

struct FilterChoice {
    QString expression;
    bool (*passes)(const ModelRecord&);
};

TEST(TableModel, RandomEditsKeepOrderFilterAndCursorRightAndSurviveAFile) {
    // Case, accent, empty and prefix variants stress the text order; randomName's pick 7 stands
    // for a null name.
    const QString names[] = {"b", "B", "a", "", "ä", "beta", "Alpha"};
    const SortChoice sorts[] = {
        {QString(), {}},
        {"Name", {compareName}},
        {"Count;Name", {compareCount, compareName}},
        {"Name;Count", {compareName, compareCount}},
    };
    // Each filter expression is paired with the model's predicate for it; by these predicates a
    // null Count passes <= 4 but fails >= 3.
    const FilterChoice filters[] = {
        {QString(), [](const ModelRecord&) { return true; }},
        {"[Count] >= '3'", [](const ModelRecord& r) { return r.count && *r.count >= 3; }},
        {"[Name] = 'b'", [](const ModelRecord& r) { return r.name == QStringLiteral("b"); }},
        {"[Name] >= 'b' AND [Count] <= '4'",
         [](const ModelRecord& r) {
             return compareTextOrder(r.name.value_or(QString()).toStdString(), "b") >= 0 &&
                    (!r.count || *r.count <= 4);
         }},
    };

    QTemporaryDir dir;
    Table table(everyKindDefinition());
    table.setFileName(dir.filePath(QStringLiteral("Model.cds")));
    table.createEmpty();
    std::vector<ModelRecord> model;
    const SortChoice* sort = &sorts[0];
    const FilterChoice* filter = &filters[0];
    // A fixed seed makes every run take the same 3000 steps, so the step number in a failure
    // message reproduces the failure.
    std::mt19937 random(12345);
    int nextId = 1;

    // Recomputes the view from scratch: filter the model, then sort it stably by each comparison
    // in turn, so ties keep insertion order.
    const auto expectedIds = [&] {
        std::vector<ModelRecord> visible;
        for (const ModelRecord& r : model)
            if (filter->passes(r))
                visible.push_back(r);
        std::stable_sort(visible.begin(), visible.end(),
                         [&](const ModelRecord& a, const ModelRecord& b) {
                             for (auto compare : sort->compare)
                                 if (const int c = compare(a, b); c != 0)
                                     return c < 0;
                             return false;
                         });
        QStringList ids;
        for (const ModelRecord& r : visible)
            ids << QString::number(r.id);
        return ids;
    };
    const auto randomName = [&]() -> std::optional<QString> {
        const auto pick = random() % 8;
        return pick == 7 ? std::nullopt : std::optional<QString>(names[pick]);
    };
    const auto randomCount = [&]() -> std::optional<int> {
        const int pick = static_cast<int>(random() % 7);
        return pick == 6 ? std::nullopt : std::optional<int>(pick);
    };
    const auto setFields = [&](const ModelRecord& r) {
        table.setField(QStringLiteral("Name"), r.name ? QVariant(*r.name) : QVariant());
        table.setField(QStringLiteral("Count"), r.count ? QVariant(*r.count) : QVariant());
    };

    // The records are checked in memory here; a bulk change keeps the file
    // from being written step by step, and the end writes it once.
    std::optional<BulkChange> inMemory(table);
    for (int step = 0; step < 3000; ++step) {
        const auto action = random() % 10;
        // Appends on 4 of the 10 action values, and always when the model is empty, so that edits
        // and deletes have a record to act on.
        if (action < 4 || model.empty()) {
            ModelRecord r{nextId++, randomName(), randomCount()};
            table.append();
            setFields(r);
            table.post();
            model.push_back(r);
            if (filter->passes(r)) {
                // A passing record must be current right after its post; a hidden one leaves the
                // cursor elsewhere, so it is not checked.
                ASSERT_EQ(table.field(0).toInt(), r.id) << "a posted record that passes is current";
            }
        } else if (action < 7) {
            ModelRecord& r = model[random() % model.size()];
            // Found first with the filter off to prove the record exists, then again under the
            // filter, where it must be found only if it passes.
            table.setFilter(QString());
            ASSERT_TRUE(table.locate(QStringLiteral("ID"), r.id));
            table.setFilter(filter->expression);
            ASSERT_TRUE(table.locate(QStringLiteral("ID"), r.id) == filter->passes(r));
            // A record hidden by the filter is not edited, so the model stays as the table is.
            if (!filter->passes(r))
                continue;
            r.name = randomName();
            r.count = randomCount();
            table.edit();
            setFields(r);
            table.post();
        } else if (action < 8) {
            const auto at = model.begin() + static_cast<long>(random() % model.size());
            // The delete goes through locate under the current filter, so a hidden record is
            // skipped and stays in the model.
            if (!table.locate(QStringLiteral("ID"), at->id))
                continue;
            table.deleteRecord();
            model.erase(at);
        } else if (action < 9) {
            sort = &sorts[random() % std::size(sorts)];
            table.setSortKey(sort->key);
        } else {
            filter = &filters[random() % std::size(filters)];
            table.setFilter(filter->expression);
        }
        // Setting MODEL_TRACE prints each step's action, sort and filter to stderr, to find the
        // step where the views part.
        if (getenv("MODEL_TRACE"))
            fprintf(stderr, "step %d action %d sort %s filter %s\n", step, int(action),
                    qPrintable(sort->key), qPrintable(filter->expression));
        ASSERT_EQ(walk(table, QStringLiteral("ID")), expectedIds()) << "step " << step;
    }

    // Ending the bulk change and closing writes the file once. The final check uses the last sort
    // and filter, so the reopened table is expected to keep them.
    inMemory.reset();
    table.close();
    table.open();
    ASSERT_EQ(walk(table, QStringLiteral("ID")), expectedIds()) << "after saving and opening";
}

} // namespace
