#pragma once

#include <QTabWidget>

#include <functional>

class QKeyEvent;

namespace linkvale {

// A tab widget whose current tab changes only when the tab being left lets
// it go: a click on a tab, the tab bar's keys and wheel, Ctrl+Tab,
// Ctrl+Shift+Tab, Ctrl+PgDn, Ctrl+PgUp and showTab() all ask `mayLeave`
// first. (setCurrentIndex() is the unchecked change.)
class CheckedTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit CheckedTabWidget(QWidget* parent = nullptr);

    // Whether the tab `from` may be left for the tab `to`.
    std::function<bool(int from, int to)> mayLeave;

    // Makes the tab current once the tab being left lets it go; false when
    // the person stays where they are.
    bool showTab(int index);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    class Bar;
    // Runs one of Qt's own handlers that may change the current tab, holding
    // the change back until the tab being left lets it go.
    void checked(const std::function<void()>& handler);
    // The next (or, for -1, the previous) enabled tab, round the end.
    int neighbour(int step) const;

    bool asking_ = false;
};

} // namespace linkvale
