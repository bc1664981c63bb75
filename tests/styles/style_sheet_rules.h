#pragma once

#include "tiles/colour_contrast.h"

#include <QColor>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QString>

#include <algorithm>
#include <cmath>

namespace linkvale::testing {

// The declarations of a style sheet by selector, as a later rule for the same
// selector overrides an earlier one. Enough of the grammar for the program's
// style files: comments, grouped selectors, "property: value;" bodies.
class StyleSheetRules {
public:
    static StyleSheetRules read(const QString& path) {
        QFile file(path);
        StyleSheetRules rules;
        if (file.open(QIODevice::ReadOnly | QIODevice::Text))
            rules.parse(QString::fromUtf8(file.readAll()));
        return rules;
    }

    // The value of a property under a selector; empty when not declared.
    QString value(const QString& selector, const QString& property) const {
        return declarations_.value(selector).value(property);
    }
    QColor colour(const QString& selector, const QString& property) const {
        return QColor::fromString(value(selector, property).remove(QLatin1Char('"')));
    }
    bool isEmpty() const { return declarations_.isEmpty(); }

private:
    void parse(QString text) {
        static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                                QRegularExpression::DotMatchesEverythingOption);
        static const QRegularExpression rule(QStringLiteral("([^{}]+)\\{([^}]*)\\}"));
        text.remove(comment);
        for (auto match = rule.globalMatch(text); match.hasNext();) {
            const auto found = match.next();
            const QStringList selectors = found.captured(1).split(QLatin1Char(','));
            for (const QString& declaration : found.captured(2).split(QLatin1Char(';'))) {
                const qsizetype colon = declaration.indexOf(QLatin1Char(':'));
                if (colon < 0)
                    continue;
                const QString property = declaration.left(colon).trimmed();
                const QString value = declaration.mid(colon + 1).trimmed();
                for (const QString& selector : selectors)
                    declarations_[selector.simplified()][property] = value;
            }
        }
    }

    QHash<QString, QHash<QString, QString>> declarations_;
};

} // namespace linkvale::testing
