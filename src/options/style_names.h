#pragma once

#include <QStringList>

namespace linkvale {

// The style files the options window offers, in the order of its list. The
// files themselves lie in the program's Styles folder.
const QStringList& styleFileNames();

// Entries of that list that the macOS build does not offer.
bool styleHiddenOnMac(qsizetype index);

// The position of a style in the list; -1 when it is not one of them.
int styleIndex(const QString& fileName);

} // namespace linkvale
