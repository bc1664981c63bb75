#include "app/checked_tab_widget.h"

#include <QEvent>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTabBar>

namespace linkvale {

// The tab bar hands the person's clicks, keys, wheel turns and mnemonics
// to the checked change.
class CheckedTabWidget::Bar : public QTabBar {
public:
    Bar(CheckedTabWidget& owner) : QTabBar(&owner), owner_(owner) {}

protected:
    bool event(QEvent* event) override {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease: // where the style selects a tab on release
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
        case QEvent::Wheel:
        case QEvent::Shortcut: {
            bool handled = false;
            owner_.checked([&] { handled = QTabBar::event(event); });
            return handled;
        }
        default:
            return QTabBar::event(event);
        }
    }

private:
    CheckedTabWidget& owner_;
};

CheckedTabWidget::CheckedTabWidget(QWidget* parent) : QTabWidget(parent) {
    setTabBar(new Bar(*this));
    // Beside Ctrl+Tab and Ctrl+Shift+Tab, wherever the keyboard is in the window.
    const std::pair<QKeySequence, int> keys[] = {{QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1},
                                                 {QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1}};
    for (const auto& [key, step] : keys) {
        auto* shortcut = new QShortcut(key, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = step] {
            if (const int to = neighbour(step); to >= 0)
                showTab(to);
        });
    }
}

bool CheckedTabWidget::showTab(int index) {
    const int from = currentIndex();
    if (index == from || index < 0 || index >= count())
        return index == from;
    // No other change is made while the person is being asked.
    if (asking_)
        return false;
    if (mayLeave) {
        const QScopedValueRollback<bool> asking(asking_, true);
        if (!mayLeave(from, index))
            return false;
    }
    setCurrentIndex(index);
    return true;
}

void CheckedTabWidget::keyPressEvent(QKeyEvent* event) {
    checked([&] { QTabWidget::keyPressEvent(event); });
}

void CheckedTabWidget::checked(const std::function<void()>& handler) {
    QTabBar* bar = tabBar();
    const int before = bar->currentIndex();
    {
        // The pages do not follow the bar until the change is let through.
        const QSignalBlocker held(bar);
        handler();
    }
    const int after = bar->currentIndex();
    if (after == before)
        return;
    {
        const QSignalBlocker held(bar);
        bar->setCurrentIndex(before);
    }
    showTab(after);
}

int CheckedTabWidget::neighbour(int step) const {
    const int total = count();
    for (int pass = 1; pass < total; ++pass) {
        const int at = ((currentIndex() + step * pass) % total + total) % total;
        if (isTabEnabled(at))
            return at;
    }
    return -1;
}

} // namespace linkvale
