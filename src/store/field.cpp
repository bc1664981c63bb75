/*
 * Looks fields up by name, maps field types to and from the names stored in table files through
 * one shared table, and widens stored text fields to their defined sizes.
 */
#include "field.h"

#include <array>
#include <utility>

namespace linkvale {
namespace {

// One table drives both directions, so a type and its stored name cannot drift apart.
constexpr std::array<std::pair<FieldType, const char*>, 8> kTypeNames{{
    {FieldType::AutoIncrement, "autoinc"},
    {FieldType::Text, "text"},
    {FieldType::Boolean, "boolean"},
    {FieldType::DateTime, "datetime"},
    {FieldType::Date, "date"},
    {FieldType::LongText, "longtext"},
    {FieldType::Integer, "integer"},
    {FieldType::LargeInteger, "largeinteger"},
}};

} // namespace

int fieldIndex(const QList<FieldDef>& fields, const QString& name) {
    for (int i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

QString fieldTypeName(FieldType type) {
    for (const auto& [candidate, name] : kTypeNames)
        if (candidate == type)
            return QLatin1String(name);
    return {};
}

bool fieldTypeFromName(const QString& name, FieldType* type) {
    // Matched with letter case, unlike field names: "Text" is not accepted.
    for (const auto& [candidate, candidateName] : kTypeNames)
        if (name == QLatin1String(candidateName)) {
            *type = candidate;
            return true;
        }
    return false;
}

QList<FieldDef> withDefinedRoom(QList<FieldDef> stored, const QList<FieldDef>& defined) {
    for (FieldDef& field : stored) {
        if (field.type != FieldType::Text)
            continue;
        const int at = fieldIndex(defined, field.name);
        // E.g. a stored Text of size 50 against a defined Text of 100 becomes 100; a defined size
        // of 30, a non-text definition or no definition leaves it at 50.
        if (at >= 0 && defined[at].type == FieldType::Text && defined[at].size > field.size)
            field.size = defined[at].size;
    }
    return stored;
}

} // namespace linkvale
