#pragma once

#include <QList>
#include <QString>

namespace linkvale {

// An engine that has an icon file of its own in the icon folder: the file's
// name, and the web domain by which the engine is recognised.
struct WellKnownEngine {
    QString name;
    QString domain;
};

// The well-known engines in the order their domains are looked for.
const QList<WellKnownEngine>& wellKnownEngines();

// The well-known engine whose web domain the text carries, ignoring case.
// When the text carries several, the one looked for last wins; empty when
// it carries none.
QString wellKnownEngineIn(const QString& text);

// The icon file of the well-known engine a record's own name or address
// names, when that file exists; empty otherwise.
QString engineIconFor(const QString& name, const QString& url, const QString& iconFolder,
                      const QString& iconType);

// What the search engine list shows for an engine: its name behind ten blanks.
QString searchEngineEntryText(const QString& name);

} // namespace linkvale
