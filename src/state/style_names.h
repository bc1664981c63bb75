#pragma once

#include <QStringList>

namespace linkvale {

// The style files the options window offers, in its order; a file is looked
// for under exactly this name (letter case included) in the Styles folder.
inline const QStringList& styleFileNames() {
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

// Entries of that list that the macOS build does not offer.
inline bool styleHiddenOnMac(qsizetype index) {
    return index >= 27 && index <= 30;
}

// The position of a style in the list; -1 when it is not one of them.
inline int styleIndex(const QString& fileName) {
    return static_cast<int>(styleFileNames().indexOf(fileName));
}

// The panels of the main window are flat for the first seventeen styles and
// raised for the rest.
inline QString panelStyleFor(int styleIndex) {
    return styleIndex > 16 ? QStringLiteral("pushpanel") : QStringLiteral("panelstyle");
}

} // namespace linkvale
