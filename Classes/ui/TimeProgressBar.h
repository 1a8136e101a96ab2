// The bar of a running timed job: it fills as the job runs and counts down the time left.
#pragma once

#include <string>

#include "ui/ProgressBar.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Runs on frame time and catches up with the wall clock through updateTime() (the app coming
// back from the background). With a job it ends when the job does: full, telling its listener,
// once the job has given its result; removed without telling, when the job was cancelled. Without
// a job it ends when its time is full.
class TimeProgressBar : public ProgressBar {
public:
    // Both in whole seconds.
    TimeProgressBar(engine::Layer* layer, int totalSeconds, int elapsedSeconds);

    void update(float dt) override;
    void remove() override;
    // Also shows the job's icon: the upgrade mark, or the trained unit's picture.
    void setTraining(Training* training) override;
    // Elapsed := the seconds since the job started, by the wall clock.
    void updateTime() override;

    float getElapsed() const { return elapsed_; }
    float getTotal() const { return total_; }
    // The job's icon, or null.
    engine::Sprite* getIcon() const { return icon_; }
    // "4m 5s", or "59s" under a minute.
    const std::string& getTimeText() const;
    // The time left in that form.
    static std::string formatRemaining(float remainingSeconds);

private:
    // Percent done, in whole numbers.
    int percentDone() const;
    void showTime();

    engine::Label* timeLabel_ = nullptr;
    float total_;
    float elapsed_;
    engine::Sprite* icon_ = nullptr;
};
