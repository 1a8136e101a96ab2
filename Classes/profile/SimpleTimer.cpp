#include "profile/SimpleTimer.h"

#include "engine/core/Scheduler.h"
#include "engine/scene/Director.h"

SimpleTimer::SimpleTimer(float interval, bool start) : interval_(interval) {
    // Scheduled directly: the timer is never added to a scene, so it is never "running".
    if (start) {
        engine::Director::instance().getScheduler().scheduleUpdate(
            this, [this](float dt) { update(dt); });
    }
}

SimpleTimer::~SimpleTimer() {
    engine::Director::instance().getScheduler().unscheduleUpdate(this);
}

void SimpleTimer::update(float dt) {
    elapsed_ += dt;
    if (elapsed_ < interval_)
        return;
    elapsed_ = 0;
    if (callback_)
        callback_();
}
