#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

// Qt's own entry into a window's shortcuts, which a key from the keyboard
// reaches before the widget with the focus.
Q_GUI_EXPORT bool qt_sendShortcutOverrideEvent(QObject* o, ulong timestamp, int k,
                                               Qt::KeyboardModifiers mods, const QString& text,
                                               bool autorep, ushort count);

namespace linkvale::testing {

// Drags data onto a widget and drops it there, as a drag from another
// program (a browser offers copy, move and link) ends, then lets what the
// drop queued run.
inline void dropOn(QWidget* target, QMimeData& data) {
    const Qt::DropActions offered = Qt::CopyAction | Qt::LinkAction | Qt::MoveAction;
    QDragEnterEvent enter(QPoint(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), offered, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::LinkAction);
    QCoreApplication::processEvents();
}

inline void dropText(QWidget* target, const QString& text) {
    QMimeData data;
    data.setText(text);
    dropOn(target, data);
}

// Types into a bound box as the user does: the text changes and the box
// reports an edit.
inline void type(QLineEdit* box, const QString& text) {
    box->setText(text);
    emit box->textEdited(text);
}

// A key pressed and released as from the keyboard: the window's shortcuts
// first, then the widget with the focus and, when it ignores the key, the
// widgets it lies in.
inline void pressKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers) {
    if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers, QString(), false, 1))
        return;
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QCoreApplication::sendEvent(target, &release);
}

inline void doubleClick(QWidget* control) {
    QMouseEvent click(QEvent::MouseButtonDblClick, QPointF(3, 3),
                      control->mapToGlobal(QPointF(3, 3)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(control, &click);
}

// Types text into a widget one key at a time, where its cursor is.
inline void typeKeys(QWidget* control, const QString& text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(control, &release);
    }
}

} // namespace linkvale::testing
