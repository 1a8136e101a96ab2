#include "ui/BackKey.h"

#include <vector>

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "ui/IBackKeyTarget.h"
#include "ui/TutorialLock.h"

namespace BackKey {

namespace {

// The shown targets under `node`, topmost first: the reverse of the drawing order, in which
// children above z 0 come after their parent and those below it before.
void collectTopmostFirst(engine::Node& node, std::vector<IBackKeyTarget*>& targets) {
    if (!node.isVisible())
        return;
    // getChildAt puts the children in drawing order.
    node.getChildAt(0);
    const auto& children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child)
        collectTopmostFirst(**child, targets);
    if (auto* target = dynamic_cast<IBackKeyTarget*>(&node))
        targets.push_back(target);
    for (; child != children.rend(); ++child)
        collectTopmostFirst(**child, targets);
}

}  // namespace

bool isBack(int keyCode) {
    return keyCode == engine::kKeyBack || keyCode == engine::kKeyBackspace;
}

void press(const std::function<void()>& screenStep) {
    if (TutorialLock::isOn())
        return;
    std::vector<IBackKeyTarget*> targets;
    if (engine::Scene* scene = engine::Director::instance().getRunningScene())
        collectTopmostFirst(*scene, targets);
    // The first that answers does the press's one thing; a closing target may take others off
    // the screen, so nothing after it is asked.
    for (IBackKeyTarget* target : targets) {
        if (target->onBackKey())
            return;
    }
    if (screenStep)
        screenStep();
}

}  // namespace BackKey
