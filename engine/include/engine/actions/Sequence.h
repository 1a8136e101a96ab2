// Actions one after another.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its parts in order; each part starts when the one before ends, with the time the frame
// had left, so a part of zero duration runs at once. Null parts are skipped.
class Sequence : public IntervalAction {
public:
    static Sequence* create(const std::vector<IntervalAction*>& parts);
    template <class... Parts>
    static Sequence* create(Parts*... parts) {
        return create(std::vector<IntervalAction*>{parts...});
    }
    explicit Sequence(const std::vector<IntervalAction*>& parts);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override { return current_ >= parts_.size(); }
    void stop() override;
    Sequence* clone() const override;

private:
    std::vector<RefPtr<IntervalAction>> parts_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
