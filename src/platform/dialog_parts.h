#pragma once

#include <QString>

class QBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace linkvale {

struct DialogButtons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help; // null in a window without help
};

// How a window's button row differs from OK / Cancel / Help.
struct DialogButtonRow {
    QString cancelText = QStringLiteral("Cancel");
    QString cancelName = QStringLiteral("CancelBtn");
    bool withHelp = true;
};

// The OK / Cancel / Help row the windows end with; OK is the default
// button, so Enter confirms.
DialogButtons addDialogButtons(QBoxLayout* layout, QWidget* dialog,
                               const DialogButtonRow& row = {});

// A word-wrapped explanatory text at the top of a window.
QLabel* dialogHeading(const QString& text, QWidget* parent);

// Moves a window placed beside another back inside the screen it is on, so
// that none of it is out of reach; a window that fits is left where it is.
void keepOnScreen(QWidget& window);

} // namespace linkvale
