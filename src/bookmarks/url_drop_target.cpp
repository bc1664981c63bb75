#include "bookmarks/url_drop_target.h"

#include <QAbstractScrollArea>
#include <QDropEvent>
#include <QMimeData>
#include <QWidget>

namespace linkvale {

namespace {

// Browsers offer copy, move and link together; a link is what is taken.
void acceptAsLink(QDropEvent* event) {
    if (event->possibleActions() & Qt::LinkAction) {
        event->setDropAction(Qt::LinkAction);
        event->accept();
    } else {
        event->acceptProposedAction();
    }
}

} // namespace

UrlDropTarget::UrlDropTarget(Intake intake, QObject* parent)
    : QObject(parent), dragSource([](const QDropEvent& event) { return event.source(); }),
      intake_(std::move(intake)) {}

void UrlDropTarget::watch(QWidget* widget) {
    if (widget == nullptr)
        return;
    widget->setAcceptDrops(true);
    widget->installEventFilter(this);
    if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
        area->viewport()->setAcceptDrops(true);
        area->viewport()->installEventFilter(this);
    }
}

bool UrlDropTarget::eventFilter(QObject* watched, QEvent* event) {
    const bool dragEvent = event->type() == QEvent::DragEnter ||
                           event->type() == QEvent::DragMove || event->type() == QEvent::Drop;
    // Text moved or copied within the program is the widget's own edit.
    if (dragEvent && dragSource && dragSource(*static_cast<QDropEvent*>(event)) != nullptr)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDropEvent*>(event);
        if (drag->mimeData() != nullptr && carriesLinks(*drag->mimeData()))
            acceptAsLink(drag);
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        if (drop->mimeData() == nullptr || !carriesLinks(*drop->mimeData())) {
            drop->ignore();
            return true;
        }
        acceptAsLink(drop);
        // The drag's data belongs to the drag: read it now, and take the links
        // in once the drop has ended, so that the sender is not held while a
        // long intake runs.
        const DroppedLinks links = readDroppedLinks(*drop->mimeData());
        QMetaObject::invokeMethod(
            this,
            [this, links] {
                if (intake_)
                    intake_(links);
            },
            Qt::QueuedConnection);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

} // namespace linkvale
