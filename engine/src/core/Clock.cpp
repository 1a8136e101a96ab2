/*
 * Supplies wall and monotonic time through one replaceable clock, with the system clock in use
 * when none is installed. setClock keeps a bare pointer, so the installed clock must outlive its
 * use.
 */
#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>

namespace engine {

int64_t SystemClock::wallSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

double SystemClock::monotonicSeconds() const {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void ManualClock::advance(double seconds) {
    monotonic_ += seconds;
    wallFraction_ += seconds;
    // Whole seconds go to wall_ and the rest is carried: from zero, two advances of 0.75 add 0,
    // then 1, leaving 0.5.
    const double whole = std::floor(wallFraction_);
    wall_ += static_cast<int64_t>(whole);
    wallFraction_ -= whole;
}

namespace {
SystemClock systemClock;
Clock* installed = nullptr;
}  // namespace

Clock& clock() {
    return installed ? *installed : systemClock;
}

void setClock(Clock* newClock) {
    installed = newClock;
}

}  // namespace engine
