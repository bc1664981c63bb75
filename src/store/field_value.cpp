/*
 * Converts field values between the QVariant forms the program works with and the packed form
 * stored in records. coerceFieldValue checks and normalises a value for its field type: it cuts
 * text, range-checks integers and drops milliseconds. packFieldValue writes that normalised value
 * into a PackedRecordBuilder, unpackFieldValue reads it back, and compareFieldValues orders two
 * packed records by one field. Dates and date-times are kept as fixed-width text, so they can be
 * compared byte by byte.
 */
#include "field_value.h"

#include "text_order.h"

#include <QDateTime>

#include <limits>

namespace linkvale {
namespace {

// For four-digit years both forms have a fixed width, e.g. "2024-03-05T09:07:03" (19 characters)
// and "2024-03-05".
constexpr auto kDateTimeFormat = "yyyy-MM-ddTHH:mm:ss";
constexpr auto kDateFormat = "yyyy-MM-dd";

// The view points into `bytes`, so it is only usable while that array lives; the callers below
// pass temporaries that last until addBytes returns.
std::string_view view(const QByteArray& bytes) {
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

bool parseInteger(const QVariant& value, qint64* out) {
    bool ok = false;
    switch (value.typeId()) {
    case QMetaType::Bool:
        *out = value.toBool() ? 1 : 0;
        return true;
    case QMetaType::Double:
    case QMetaType::Float: {
        const double d = value.toDouble();
        // A double must be whole: 3.0 gives 3, while 2.5 becomes 2 in the cast, compares unequal
        // to 2.5 and is refused.
        if (d != static_cast<double>(static_cast<qint64>(d)))
            return false;
        *out = static_cast<qint64>(d);
        return true;
    }
    // Any other type goes through its text, so " 42 " gives 42 but "4.0" is refused.
    default:
        *out = value.toString().trimmed().toLongLong(&ok);
        return ok;
    }
}

bool parseBoolean(const QVariant& value, bool* out) {
    if (value.typeId() == QMetaType::Bool) {
        *out = value.toBool();
        return true;
    }
    // "TRUE" and " 0 " are accepted after trimming and lower-casing; words such as "yes" are not.
    const QString text = value.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1")) {
        *out = true;
        return true;
    }
    if (text == QLatin1String("false") || text == QLatin1String("0")) {
        *out = false;
        return true;
    }
    return false;
}

// The form a date-time is stored in, "yyyy-MM-ddTHH:mm:ss", read without the
// general date parser: a table hands out one for every record it shows.
QDateTime readStoredDateTime(std::string_view text) {
    // Separators are checked at their fixed places first; any other form, for instance one with a
    // time zone or a fraction, goes to the general parser in unpackFieldValue.
    if (text.size() != 19 || text[4] != '-' || text[7] != '-' || text[10] != 'T' ||
        text[13] != ':' || text[16] != ':')
        return {};
    const auto number = [&](std::size_t at, std::size_t length) {
        int value = 0;
        for (std::size_t i = at; i < at + length; ++i) {
            // A non-digit gives -1, which makes the date or time invalid, so the single validity
            // check below also catches letters.
            if (text[i] < '0' || text[i] > '9')
                return -1;
            value = value * 10 + (text[i] - '0');
        }
        return value;
    };
    const QDate date(number(0, 4), number(5, 2), number(8, 2));
    const int hour = number(11, 2), minute = number(14, 2), second = number(17, 2);
    if (!date.isValid() || !QTime::isValid(hour, minute, second))
        return {};
    return QDateTime(date, QTime(hour, minute, second));
}

// Each form is tried only when the ones before it failed; an invalid result means no form fitted.
QDateTime parseDateTime(const QVariant& value) {
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.typeId() == QMetaType::QDate)
        return value.toDate().startOfDay();
    const QString text = value.toString().trimmed();
    QDateTime parsed = QDateTime::fromString(text, Qt::ISODate);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(text, QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (!parsed.isValid()) {
        const QDate date = QDate::fromString(text, Qt::ISODate);
        if (date.isValid())
            parsed = date.startOfDay();
    }
    return parsed;
}

QDate parseDate(const QVariant& value) {
    if (value.typeId() == QMetaType::QDate)
        return value.toDate();
    if (value.typeId() == QMetaType::QDateTime)
        return value.toDateTime().date();
    const QString text = value.toString().trimmed();
    QDate date = QDate::fromString(text, Qt::ISODate);
    // For full ISO date-time text, the date part is kept and the time is dropped.
    if (!date.isValid())
        date = QDateTime::fromString(text, Qt::ISODate).date();
    return date;
}

} // namespace

bool isTextType(FieldType type) {
    return type == FieldType::Text || type == FieldType::LongText;
}

bool isIntegerType(FieldType type) {
    return type == FieldType::AutoIncrement || type == FieldType::Integer ||
           type == FieldType::LargeInteger;
}

QString cutToSize(const QString& text, int size) {
    // UTF-16 units are never fewer than code points, so text passing this check has at most size
    // code points.
    if (text.size() <= size)
        return text;
    // Count code points, so a character outside the basic plane is never split.
    qsizetype units = 0;
    // With size 2 and the text a, a character outside the basic plane, then b (four units): a
    // takes one unit and the surrogate pair two, so left(3) keeps the first two characters.
    for (int points = 0; points < size && units < text.size(); ++points)
        units += (text.at(units).isHighSurrogate() && units + 1 < text.size()) ? 2 : 1;
    return text.left(units);
}

QByteArray dateTimeStorageText(const QDateTime& value) {
    return value.toString(QLatin1String(kDateTimeFormat)).toLatin1();
}

QByteArray dateStorageText(const QDate& value) {
    return value.toString(QLatin1String(kDateFormat)).toLatin1();
}

bool coerceFieldValue(const FieldDef& field, const QVariant& value, QVariant* out,
                      QString* problem) {
    // A missing or null value is accepted for every type and comes back as an invalid QVariant,
    // which packFieldValue stores as null.
    if (!value.isValid() || value.isNull()) {
        *out = QVariant();
        return true;
    }
    switch (field.type) {
    // Text longer than field.size code points is cut rather than refused; LongText keeps any
    // length.
    case FieldType::Text:
        *out = cutToSize(value.toString(), field.size);
        return true;
    case FieldType::LongText:
        *out = value.toString();
        return true;
    case FieldType::Boolean: {
        bool flag = false;
        if (!parseBoolean(value, &flag)) {
            *problem = QStringLiteral("is not true or false");
            return false;
        }
        *out = flag;
        return true;
    }
    case FieldType::AutoIncrement:
    case FieldType::Integer:
    case FieldType::LargeInteger: {
        qint64 number = 0;
        if (!parseInteger(value, &number)) {
            *problem = QStringLiteral("is not a whole number");
            return false;
        }
        // AutoIncrement and Integer are 32-bit: 3000000000 is refused for them but kept for
        // LargeInteger.
        if (field.type != FieldType::LargeInteger &&
            (number < std::numeric_limits<qint32>::min() ||
             number > std::numeric_limits<qint32>::max())) {
            *problem = QStringLiteral("does not fit a 32-bit whole number");
            return false;
        }
        *out = field.type == FieldType::LargeInteger ? QVariant(number)
                                                     : QVariant(static_cast<int>(number));
        return true;
    }
    case FieldType::DateTime: {
        QDateTime moment = parseDateTime(value);
        if (!moment.isValid()) {
            *problem = QStringLiteral("is not a date and time");
            return false;
        }
        // Files keep whole seconds; keep memory and file alike.
        const QTime time = moment.time();
        moment.setTime(QTime(time.hour(), time.minute(), time.second()));
        *out = moment;
        return true;
    }
    case FieldType::Date: {
        const QDate date = parseDate(value);
        if (!date.isValid()) {
            *problem = QStringLiteral("is not a date");
            return false;
        }
        *out = date;
        return true;
    }
    }
    // Reached only for a value outside the listed types.
    return false;
}

bool coerceComparisonValue(const FieldDef& field, const QVariant& value, QVariant* out,
                           QString* problem) {
    FieldDef unbounded = field;
    // The size is lifted so that a comparison value longer than the field is not cut, and
    // AutoIncrement is coerced as Integer.
    unbounded.size = std::numeric_limits<int>::max();
    if (unbounded.type == FieldType::AutoIncrement)
        unbounded.type = FieldType::Integer;
    return coerceFieldValue(unbounded, value, out, problem);
}

void packFieldValue(const FieldDef& field, const QVariant& value, PackedRecordBuilder& builder) {
    // Only an invalid QVariant is stored as null; coerceFieldValue turns every null value into
    // one.
    if (!value.isValid()) {
        builder.addNull();
        return;
    }
    switch (field.type) {
    case FieldType::Text:
    case FieldType::LongText:
        builder.addBytes(view(value.toString().toUtf8()));
        return;
    case FieldType::Boolean:
        builder.addBoolean(value.toBool());
        return;
    case FieldType::AutoIncrement:
    case FieldType::Integer:
    case FieldType::LargeInteger:
        // All integer types are stored through the same 64-bit call; unpackFieldValue narrows them
        // again by field type.
        builder.addInteger(value.toLongLong());
        return;
    case FieldType::DateTime:
        builder.addBytes(view(dateTimeStorageText(value.toDateTime())));
        return;
    case FieldType::Date:
        builder.addBytes(view(dateStorageText(value.toDate())));
        return;
    }
}

QVariant unpackFieldValue(const FieldDef& field, const PackedRecord& record, int index) {
    if (record.isNull(index))
        return {};
    const std::string_view raw = record.bytes(index);
    switch (field.type) {
    case FieldType::Text:
    case FieldType::LongText:
        return QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size()));
    case FieldType::Boolean:
        return record.boolean(index);
    case FieldType::AutoIncrement:
    case FieldType::Integer:
        // Narrowed to int for the 32-bit types, matching what coerceFieldValue produced.
        return static_cast<int>(record.integer(index));
    case FieldType::LargeInteger:
        return static_cast<qlonglong>(record.integer(index));
    case FieldType::DateTime: {
        // Text written by dateTimeStorageText takes the fast reader; other ISO forms are parsed
        // generally, and text neither can read comes back as null.
        QDateTime moment = readStoredDateTime(raw);
        if (!moment.isValid())
            moment = QDateTime::fromString(
                QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size())), Qt::ISODate);
        return moment.isValid() ? QVariant(moment) : QVariant();
    }
    case FieldType::Date: {
        const QDate date = QDate::fromString(
            QString::fromLatin1(raw.data(), static_cast<qsizetype>(raw.size())), Qt::ISODate);
        return date.isValid() ? QVariant(date) : QVariant();
    }
    }
    return {};
}

int compareFieldValues(FieldType type, const PackedRecord& a, const PackedRecord& b, int index) {
    const bool nullA = a.isNull(index);
    const bool nullB = b.isNull(index);
    if (isTextType(type)) {
        // Null and empty text are one value for ordering and filtering.
        return compareTextOrder(nullA ? std::string_view() : a.bytes(index),
                                nullB ? std::string_view() : b.bytes(index));
    }
    // Outside text, a null sorts before any value and two nulls are equal.
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    switch (type) {
    case FieldType::Boolean:
        return int(a.boolean(index)) - int(b.boolean(index));
    case FieldType::AutoIncrement:
    case FieldType::Integer:
    case FieldType::LargeInteger: {
        const qint64 x = a.integer(index);
        const qint64 y = b.integer(index);
        // Gives a three-way result without subtraction, so values near the 64-bit limits cannot
        // overflow.
        return (x > y) - (x < y);
    }
    default: {
        // Dates and date-times compare as their stored text; in the fixed year-first forms above,
        // byte order is time order.
        const int c = a.bytes(index).compare(b.bytes(index));
        return (c > 0) - (c < 0);
    }
    }
}

} // namespace linkvale
