// The seam through which everything reads the time: the wall clock and the frame clock.
#pragma once

#include <cstdint>

namespace engine {

// A source of time. engine::clock() is the one in use; tests install a ManualClock.
class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since the Unix epoch.
    virtual int64_t wallSeconds() const = 0;
    // Seconds on a monotonic clock with an arbitrary origin (touch timing, frame deltas).
    virtual double monotonicSeconds() const = 0;
};

// The real clocks of the machine.
class SystemClock : public Clock {
public:
    int64_t wallSeconds() const override;
    double monotonicSeconds() const override;
};

// A clock that moves only when told to: tests and the headless driver use it.
class ManualClock : public Clock {
public:
    explicit ManualClock(int64_t wallSeconds = 1'700'000'000) : wall_(wallSeconds) {}
    int64_t wallSeconds() const override { return wall_; }
    double monotonicSeconds() const override { return monotonic_; }

    void setWallSeconds(int64_t seconds) { wall_ = seconds; }
    // Sets the wall clock to the very start of that second: the frames that follow stay within
    // it for a whole second of frame time.
    void startWallSecond(int64_t seconds) {
        wall_ = seconds;
        wallFraction_ = 0;
    }
    void advanceWall(int64_t seconds) { wall_ += seconds; }
    // Advances the frame clock; the wall clock follows in whole seconds.
    void advance(double seconds);

private:
    int64_t wall_;
    double monotonic_ = 0;
    double wallFraction_ = 0;
};

// The clock in use: the system clock unless one was installed. Game thread only.
Clock& clock();
// Installs a clock (not owned; it must outlive its use); null restores the system clock.
void setClock(Clock* clock);

}  // namespace engine
