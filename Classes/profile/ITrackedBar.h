// What ProgressesManager needs of a progress bar it keeps (the bar itself is an interface view).
#pragma once

// Implemented by the progress bars of timed jobs.
class ITrackedBar {
public:
    virtual ~ITrackedBar() = default;
    // The bar is full, cancelled or removed; true for good once true.
    virtual bool isEnd() const = 0;
    // Recomputes the elapsed time from the wall clock (after the app comes back); bars that do
    // not count time do nothing.
    virtual void updateTime() = 0;
    // The building kind (MapBuildConfig::BUILD_TYPE) whose job the bar shows.
    virtual int getBuildType() const = 0;
};
