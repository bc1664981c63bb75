#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>

namespace linkvale::testing {

// While alive, this process cannot make any file longer, as on a full disk:
// every such write fails (EFBIG) and nothing is written. Other processes,
// and writes to pipes and terminals, are not affected.
class FullDisk {
public:
    FullDisk() {
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN); // the failed write is enough
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &previous_), 0);
        rlimit full = previous_;
        full.rlim_cur = 0;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &full), 0);
    }
    ~FullDisk() { end(); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    // Room is made: writes succeed again.
    void end() {
        if (ended_)
            return;
        ended_ = true;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &previous_), 0);
        std::signal(SIGXFSZ, previousSignal_);
    }

private:
    rlimit previous_{};
    void (*previousSignal_)(int) = nullptr;
    bool ended_ = false;
};

} // namespace linkvale::testing
