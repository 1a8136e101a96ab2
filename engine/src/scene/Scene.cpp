/*
 * Sizes a scene to the Director's design resolution as it stands at construction.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Director.h"

namespace engine {

Scene* Scene::create() {
    return makeAutoreleased<Scene>();
}

Scene::Scene() {
    setIgnoreAnchorPointForPosition(true);
    setContentSize(Director::instance().getDesignResolutionSize());
}

}  // namespace engine
