#pragma once

#include <QIcon>
#include <QString>

namespace linkvale {

// A picture drawn for the program's toolbars, by its name ("add", "find").
inline QIcon programIcon(const QString& name) {
    return QIcon(QStringLiteral(":/icons/") + name + QStringLiteral(".svg"));
}

} // namespace linkvale
