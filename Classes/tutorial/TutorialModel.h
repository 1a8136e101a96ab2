// One tutorial: its steps and the step shown now.
#pragma once

#include <vector>

#include "tutorial/TutorialStep.h"

class TutorialModel {
public:
    void addStep(const TutorialStep& step) { steps_.push_back(step); }
    int getStepCount() const { return static_cast<int>(steps_.size()); }
    // 0-based.
    void setCurrentStep(int index) { current_ = index; }
    void continueStep() { ++current_; }
    // The index has run past the last step.
    bool isEnd() const { return current_ > getStepCount() - 1; }
    // A copy of the step at the index, which must be valid.
    TutorialStep getCurrentStep() const { return steps_.at(static_cast<std::size_t>(current_)); }
    // 1-based.
    int getNumberOfCurrentStep() const { return current_ + 1; }

private:
    std::vector<TutorialStep> steps_;
    int current_ = 0;
};
