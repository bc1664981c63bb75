#pragma once

#include <QCoreApplication>
#include <QDropEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QWidget>

#include <gtest/gtest.h>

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
