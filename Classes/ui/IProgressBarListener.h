// Told when a progress bar becomes full.
#pragma once

class IProgressBarListener {
public:
    virtual ~IProgressBarListener() = default;
    // `bar` is the ProgressBar that became full.
    virtual void end(void* bar) = 0;
};
