#pragma once

#include <QDateTime>
#include <QHash>
#include <QString>

namespace linkvale {

// The quarter hour each list last started in, kept in a small file of the
// user's folder: a list starts once in its quarter hour even when the
// program is started again or the user signs on again within it.
class ListStarts {
public:
    // Remembers what the file holds, and keeps the file up to date from now
    // on; a missing, unreadable or linked file is as good as empty.
    void keepIn(const QString& file);
    // Remembers nothing and writes nowhere, as before a sign-on.
    void clear();

    bool startedIn(const QString& listName, const QDateTime& quarter) const {
        return starts_.value(listName) == quarter;
    }
    void remember(const QStringList& listNames, const QDateTime& quarter);
    // A list's record was stored: it may start again in its quarter hour.
    void forget(const QString& listName);

    // The name of the file in the user's folder.
    static QString fileName() { return QStringLiteral("ListStarts.json"); }

private:
    void save() const;

    QString file_;
    QHash<QString, QDateTime> starts_;
};

} // namespace linkvale
