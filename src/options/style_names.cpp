/*
 * A fixed list of style file names, in the order the options window shows them, with lookups by
 * position and by name. The list is built on the first call and shared after that. A style's
 * position is its identity in the callers, so inserting or reordering names changes which style a
 * stored position means and which entries styleHiddenOnMac hides.
 */
#include "options/style_names.h"

namespace linkvale {

const QStringList& styleFileNames() {
    // The names differ in case ("Air.Style" beside "AquaGraphite.style"). styleIndex compares
    // exactly, so "air.style" gives -1.
    static const QStringList names = {
        QStringLiteral("Air.Style"),
        QStringLiteral("Amakrits.Style"),
        QStringLiteral("AquaGraphite.style"),
        QStringLiteral("Blend.Style"),
        QStringLiteral("Dark.style"),
        QStringLiteral("BlackLarge.style"),
        QStringLiteral("BlueLarge.style"),
        QStringLiteral("GreenLarge.style"),
        QStringLiteral("GoldenGraphite.style"),
        QStringLiteral("Copper.Style"),
        QStringLiteral("MaterialOxfordBlue.Style"),
        QStringLiteral("Light.Style"),
        QStringLiteral("BeigeGreen.Style"),
        QStringLiteral("MaterialOxfordBlueSE.Style"),
        QStringLiteral("Win10ModernGreen.Style"),
        QStringLiteral("RubyGraphite.style"),
        QStringLiteral("GrayGraphite.Style"),
        QStringLiteral("CoralCrystal.Style"),
        QStringLiteral("CoralDark.Style"),
        QStringLiteral("EmeraldCrystal.Style"),
        QStringLiteral("EmeraldDark.Style"),
        QStringLiteral("Diamond.Style"),
        QStringLiteral("Jet.Style"),
        QStringLiteral("Radiant.Style"),
        QStringLiteral("Sterling.Style"),
        QStringLiteral("Vapor.Style"),
        QStringLiteral("Transparent.Style"),
        QStringLiteral("Blue.Style"),
        QStringLiteral("Gray.Style"),
        QStringLiteral("Green.Style"),
        QStringLiteral("Purple.Style"),
        QStringLiteral("Modern.Style"),
        QStringLiteral("Calypso.Style"),
        QStringLiteral("PuertoRico.Style"),
        QStringLiteral("Stellar.Style"),
        QStringLiteral("WedgewoodLight.Style"),
    };
    return names;
}

// Positions 27 to 30 are Blue.Style, Gray.Style, Green.Style and Purple.Style.
bool styleHiddenOnMac(qsizetype index) {
    // The macOS build leaves out these four.
    return index >= 27 && index <= 30;
}

int styleIndex(const QString& fileName) {
    // Narrowed to int; the list's size fits easily.
    return static_cast<int>(styleFileNames().indexOf(fileName));
}

} // namespace linkvale
