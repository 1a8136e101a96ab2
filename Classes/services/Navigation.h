// How a screen leaves for another without knowing it: the screen names where it goes, and the
// application's routing (its scene names and loading screen) takes it there.
#pragma once

#include <functional>
#include <string>

namespace Navigation {

// The application's routing, installed at launch (tests install their own). Without it a screen
// asks to leave and stays.
struct Routes {
    // Makes the loading screen the running scene at once, loading the screen of a scene name.
    std::function<void(const std::string& scene)> load;
    // The same for the battle of a stage; `previousScene` is where the game goes back to when the
    // stage cannot be fought.
    std::function<void(const std::string& levelPath, int levelId, const std::string& previousScene)>
        loadBattle;
    // Makes the screen of a scene name the running scene at once, without the loading screen.
    std::function<void(const std::string& scene)> show;
};

void setRoutes(Routes routes);

void load(const std::string& scene);
void loadBattle(const std::string& levelPath, int levelId, const std::string& previousScene);
void show(const std::string& scene);

}  // namespace Navigation
