#pragma once

#include <functional>
#include <memory>

namespace linkvale {

// A timer that fires again and again, between other events of the
// user-interface thread, until it is stopped.
class RepeatingTimer {
public:
    virtual ~RepeatingTimer() = default;
    // Starts the timer afresh: the next tick comes one interval from now.
    virtual void start(int milliseconds) = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual int interval() const = 0;
    // Milliseconds left to the next tick; -1 while stopped.
    virtual int remainingTime() const = 0;
};

// Makes the program's timers, so that tests can run them on a clock of their
// own instead of waiting.
class TimerSource {
public:
    virtual ~TimerSource() = default;
    virtual std::unique_ptr<RepeatingTimer> makeTimer(std::function<void()> tick) = 0;
};

// Timers of the Qt event loop.
class QtTimerSource : public TimerSource {
public:
    std::unique_ptr<RepeatingTimer> makeTimer(std::function<void()> tick) override;
};

} // namespace linkvale
