#include "engine/actions/InstantActions.h"

#include "engine/scene/Node.h"

namespace engine {

void InstantAction::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    executed_ = false;
}

void InstantAction::update(float) {
    if (executed_)
        return;
    executed_ = true;
    execute();
}

CallFunc* CallFunc::create(std::function<void()> function) {
    return makeAutoreleased<CallFunc>(std::move(function));
}

void CallFunc::execute() {
    // The function may stop this action or release everything that holds it: keep it alive.
    RefPtr<CallFunc> keep(this);
    if (function_)
        function_();
}

RemoveSelf* RemoveSelf::create() {
    return makeAutoreleased<RemoveSelf>();
}

void RemoveSelf::execute() {
    if (target_)
        target_->removeFromParent(true);
}

}  // namespace engine
