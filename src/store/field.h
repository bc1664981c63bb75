#pragma once

#include <QList>
#include <QString>

#include <limits>

namespace linkvale {

// The value kinds a table field can hold.
enum class FieldType {
    AutoIncrement, // 32-bit, assigned by the table on append, never written by the program
    Text,          // at most `size` characters, longer values are cut
    Boolean,
    DateTime,
    Date,
    LongText,
    Integer,      // 32-bit signed
    LargeInteger, // 64-bit signed
};

struct FieldDef {
    QString name;
    FieldType type = FieldType::Text;
    int size = 0; // characters, for Text only

    bool operator==(const FieldDef&) const = default;
};

// The size of a text field that takes a text of any length.
constexpr int kAnyLength = std::numeric_limits<int>::max();

// Position of the field named `name`, compared without regard to case; -1 if none.
int fieldIndex(const QList<FieldDef>& fields, const QString& name);

// The name a field type carries inside a table file.
QString fieldTypeName(FieldType type);
// Inverse of fieldTypeName; false when the name is not one of ours.
bool fieldTypeFromName(const QString& name, FieldType* type);

// The fixed shape of one table: its file name, its fields in stored order and
// whether the table applies its filter expression.
struct TableDefinition {
    QString fileName;
    bool filtered = false;
    QList<FieldDef> fields;
};

// The fields a table file holds, with the room the program gives them now: a
// text field that a file written with a smaller size holds gets the defined
// size. Nothing else changes, and no field gets less room than it has.
QList<FieldDef> withDefinedRoom(QList<FieldDef> stored, const QList<FieldDef>& defined);

} // namespace linkvale
