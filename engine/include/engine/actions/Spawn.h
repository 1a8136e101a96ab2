// Actions side by side.
#pragma once

#include <vector>

#include "engine/actions/Action.h"

namespace engine {

// Runs its parts together from the same start; it lasts as long as its longest part.
// Null parts are skipped.
class Spawn : public IntervalAction {
public:
    static Spawn* create(const std::vector<IntervalAction*>& parts);
    template <class... Parts>
    static Spawn* create(Parts*... parts) {
        return create(std::vector<IntervalAction*>{parts...});
    }
    explicit Spawn(const std::vector<IntervalAction*>& parts);

    void startWithTarget(Node* target) override;
    void step(float dt) override;
    bool isDone() const override;
    void stop() override;
    Spawn* clone() const override;

private:
    struct Part {
        RefPtr<IntervalAction> action;
        bool running = false;
    };
    std::vector<Part> parts_;
};

}  // namespace engine
