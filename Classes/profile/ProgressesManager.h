// Keeps the progress bars of running timed jobs shown on the base screen.
#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "profile/ITrackedBar.h"

// Singleton of the base screen; each registered bar is retained until it ends. Game thread only.
class ProgressesManager {
public:
    static ProgressesManager* getInstance();
    // Destroys the manager, releasing every bar; true if there was one.
    static bool DeleteInstance();

    // Retains the bar and keeps it. `Bar` is an engine object that implements ITrackedBar.
    template <class Bar>
    void registerProgressBar(Bar* bar) {
        keep(bar, bar);
    }
    // Releases and forgets every bar that has ended (each frame).
    void update();
    // Makes every bar recompute its time from the wall clock.
    void updateAll();
    // The first bar kept for that building kind, or null.
    ITrackedBar* getProgressBarByBuildType(int buildType) const;
    std::size_t size() const { return bars_.size(); }

private:
    struct Kept {
        engine::RefPtr<engine::Ref> holder;
        ITrackedBar* bar;
    };

    ProgressesManager() = default;
    void keep(engine::Ref* holder, ITrackedBar* bar);

    std::vector<Kept> bars_;
};
