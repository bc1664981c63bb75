#pragma once

#include "platform/repeating_timer.h"

#include <QDateTime>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace linkvale::testing {

// Timers on a clock of the test's own: nothing fires until the test moves
// the clock on, and then every tick that falls on the way fires in its
// order, with the clock showing the moment of that tick.
class ManualTimers : public TimerSource {
public:
    explicit ManualTimers(QDateTime start = QDateTime(QDate(2026, 12, 14), QTime(7, 50)))
        : now_(start) {}

    std::unique_ptr<RepeatingTimer> makeTimer(std::function<void()> tick) override {
        auto timer = std::make_unique<Timer>(*this, std::move(tick));
        timers_.push_back(timer.get());
        return timer;
    }

    // The wall clock the program reads.
    QDateTime now() const { return now_; }
    std::function<QDateTime()> clock() const {
        return [this] { return now_; };
    }
    // Turns the wall clock without time passing for the timers, as when the
    // time zone changes.
    void setClock(const QDateTime& moment) { now_ = moment; }

    void advance(qint64 milliseconds) {
        const qint64 end = elapsed_ + milliseconds;
        for (;;) {
            Timer* next = nullptr;
            for (Timer* timer : timers_)
                if (timer->active && timer->due <= end &&
                    (next == nullptr || timer->due < next->due))
                    next = timer;
            if (next == nullptr)
                break;
            now_ = now_.addMSecs(next->due - elapsed_);
            elapsed_ = next->due;
            next->due += next->period; // a tick that restarts the timer sets it anew
            next->tick();
        }
        now_ = now_.addMSecs(end - elapsed_);
        elapsed_ = end;
    }
    void advanceSeconds(qint64 seconds) { advance(seconds * 1000); }

private:
    struct Timer : RepeatingTimer {
        Timer(ManualTimers& timers, std::function<void()> onTick)
            : owner(timers), tick(std::move(onTick)) {}
        ~Timer() override {
            auto& list = owner.timers_;
            list.erase(std::remove(list.begin(), list.end(), this), list.end());
        }
        void start(int milliseconds) override {
            period = std::max(milliseconds, 1);
            due = owner.elapsed_ + period;
            active = true;
        }
        void stop() override { active = false; }
        bool isActive() const override { return active; }
        int interval() const override { return period; }
        int remainingTime() const override {
            return active ? static_cast<int>(due - owner.elapsed_) : -1;
        }

        ManualTimers& owner;
        std::function<void()> tick;
        int period = 0;
        qint64 due = 0;
        bool active = false;
    };

    QDateTime now_;
    qint64 elapsed_ = 0;
    std::vector<Timer*> timers_;
};

} // namespace linkvale::testing
