/*
 * Counts texts cut to their field sizes while a TextCuts lives, by pointing the table's cutCounts_
 * at its own counts_ and restoring the earlier pointer on destruction. Nested TextCuts on one
 * table therefore each count only while innermost. cuts() pairs the counts by index with the
 * table's fields, and cutNotes turns them into lines.
 */
#include "text_cuts.h"

#include <QLocale>

namespace linkvale {

TextCuts::TextCuts(Table& table) : table_(table), outer_(table.cutCounts_) {
    table_.cutCounts_ = &counts_;
}

TextCuts::~TextCuts() {
    table_.cutCounts_ = outer_;
}

QList<TextCuts::Cut> TextCuts::cuts() const {
    QList<Cut> cuts;
    const QList<FieldDef>& fields = table_.fields();
    // counts_ is indexed by field position and may be shorter or longer than the field list; only
    // indexes present in both are read.
    for (std::size_t i = 0; i < counts_.size() && i < static_cast<std::size_t>(fields.size()); ++i)
        if (counts_[i] > 0) {
            const FieldDef& field = fields[static_cast<qsizetype>(i)];
            cuts.append({field.name, field.size, counts_[i]});
        }
    return cuts;
}

QStringList cutNotes(const QList<TextCuts::Cut>& cuts, std::initializer_list<FieldNoun> nouns) {
    QStringList notes;
    for (const TextCuts::Cut& cut : cuts) {
        QString noun = cut.field;
        for (const FieldNoun& known : nouns)
            if (cut.field.compare(QLatin1StringView(known.field), Qt::CaseInsensitive) == 0)
                noun = QLatin1StringView(cut.count == 1 ? known.one : known.many);
        notes.append(QStringLiteral("Cut to fit: %1 %2 to %3 characters.")
                         .arg(QLocale().toString(cut.count), noun, QLocale().toString(cut.size)));
    }
    return notes;
}

} // namespace linkvale
