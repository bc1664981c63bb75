/*
 * Supplies the real timers behind RepeatingTimer. makeTimer wraps a QTimer whose timeout runs the
 * given tick, and every call on the wrapper is passed straight to that QTimer.
 */
#include "platform/repeating_timer.h"

#include <QTimer>

namespace linkvale {

namespace {

class QtRepeatingTimer : public RepeatingTimer {
public:
    explicit QtRepeatingTimer(std::function<void()> tick) {
        // The connection goes with timer_, so the tick stops firing once the wrapper is destroyed.
        QObject::connect(&timer_, &QTimer::timeout, std::move(tick));
    }
    void start(int milliseconds) override { timer_.start(milliseconds); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    int interval() const override { return timer_.interval(); }
    int remainingTime() const override { return timer_.remainingTime(); }

private:
    QTimer timer_;
};

} // namespace

std::unique_ptr<RepeatingTimer> QtTimerSource::makeTimer(std::function<void()> tick) {
    return std::make_unique<QtRepeatingTimer>(std::move(tick));
}

} // namespace linkvale
