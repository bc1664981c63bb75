#pragma once

#include "table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace linkvale {

// Counts the texts a table cuts to the size of their fields while it lives,
// so that an import can say what it could not keep whole.
class TextCuts {
public:
    explicit TextCuts(Table& table);
    ~TextCuts();
    TextCuts(const TextCuts&) = delete;
    TextCuts& operator=(const TextCuts&) = delete;

    struct Cut {
        QString field;
        int size = 0; // characters kept
        int count = 0;
        bool operator==(const Cut&) const = default;
    };
    // The fields with cut texts, in field order.
    QList<Cut> cuts() const;

private:
    Table& table_;
    std::vector<int>* outer_;
    std::vector<int> counts_;
};

// What a user calls the texts of a field, one and many ("title", "titles").
struct FieldNoun {
    const char* field;
    const char* one;
    const char* many;
};

// One line per cut field: "Cut to fit: 2 titles to 200 characters." A field
// without a noun is named by its own name.
QStringList cutNotes(const QList<TextCuts::Cut>& cuts, std::initializer_list<FieldNoun> nouns);

} // namespace linkvale
