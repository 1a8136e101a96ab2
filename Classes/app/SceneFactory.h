// Every screen of the game by name.
#pragma once

namespace engine {
class Scene;
}

namespace SceneFactory {

// A new, autoreleased scene holding one layer of the named screen as its child at index 0:
// "rally", "main", "battle", "levels_map", "scene_load" or "splash" (compared exactly, case
// included). Null for any other name.
engine::Scene* getScene(const char* name);

}  // namespace SceneFactory
