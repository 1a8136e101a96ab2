/*
 * Casts the running scene's first child afresh on each call, giving null when it is not a layer.
 */
#include "ui/RunningLayer.h"

#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace RunningLayer {

engine::Layer* get() {
    engine::Scene* scene = engine::Director::instance().getRunningScene();
    return scene ? dynamic_cast<engine::Layer*>(scene->getChildAt(0)) : nullptr;
}

}  // namespace RunningLayer
