/*
 * Builds the shared pieces of the program's windows: a button row appended to a box layout, a
 * word-wrapped heading label, and a check that pulls a window back inside the free area of its
 * screen.
 */
#include "platform/dialog_parts.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>

namespace linkvale {

DialogButtons addDialogButtons(QBoxLayout* layout, QWidget* dialog, const DialogButtonRow& row) {
    // The Help button is created only when the row asks for it, so `help` stays null otherwise and
    // later steps test it before use.
    DialogButtons b{new QPushButton(QStringLiteral("OK"), dialog),
                    new QPushButton(row.cancelText, dialog),
                    row.withHelp ? new QPushButton(QStringLiteral("Help"), dialog) : nullptr};
    b.ok->setObjectName(QStringLiteral("OKBtn"));
    b.ok->setDefault(true);
    b.cancel->setObjectName(row.cancelName);
    // Not auto-default, so Cancel does not take over Enter when it has focus; Enter keeps going to
    // OK.
    b.cancel->setAutoDefault(false);
    auto* buttons = new QHBoxLayout;
    if (b.help != nullptr) {
        b.help->setObjectName(QStringLiteral("HelpBtn"));
        b.help->setAutoDefault(false);
        buttons->addWidget(b.help);
    }
    // The stretch keeps Help at the left edge and pushes OK and Cancel to the right.
    buttons->addStretch(1);
    buttons->addWidget(b.ok);
    buttons->addWidget(b.cancel);
    layout->addSpacing(6);
    layout->addLayout(buttons);
    return b;
}

QLabel* dialogHeading(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("DialogHeading"));
    label->setWordWrap(true);
    return label;
}

void keepOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    // The frame geometry includes the title bar and border, so the whole window is checked and not
    // just its contents.
    QRect frame = window.frameGeometry();
    if (frame.right() > room.right())
        frame.moveRight(room.right());
    if (frame.bottom() > room.bottom())
        frame.moveBottom(room.bottom());
    // Left and top are fixed after right and bottom, so a window larger than the room ends with
    // its top-left corner visible. For example, in a room 1920 wide, a frame 2500 wide is first
    // moved right to end at 1919 (left -580), then moved left to 0.
    if (frame.left() < room.left())
        frame.moveLeft(room.left());
    if (frame.top() < room.top())
        frame.moveTop(room.top());
    // The window is moved only when a side was out of the room, so a window that fits is not
    // touched.
    if (frame.topLeft() != window.frameGeometry().topLeft())
        window.move(frame.topLeft());
}

} // namespace linkvale
