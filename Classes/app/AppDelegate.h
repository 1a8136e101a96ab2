// What the game does at launch and when it goes to the background and back.
#pragma once

#include <string>

#include "engine/app/AppDelegate.h"

// Launch: an analytics session, the catalogue, the profile and the player's settings, 60 frames
// a second, and the loading screen on its way to the title screen. Background: the frame loop,
// the music and the effects stop where they are and the session ends. Foreground: the loop, the
// music and the effects go on, the progress bars catch up with the wall clock and a new session
// starts.
class AppDelegate : public engine::AppDelegate {
public:
    // With a stage file, the launch goes straight into that stage's battle instead of the
    // title screen (for trying out stages).
    explicit AppDelegate(std::string firstStage = {}) : firstStage_(std::move(firstStage)) {}
    // Destroys the game's singletons, which the application outlives.
    ~AppDelegate() override;

    void applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The settings of the desktop's stand-ins for the store and analytics services.
    static constexpr const char* kDesktopServicesFile = "desktop_services.plist";
    // The commands the headless demo plays: a new player from the title through the base, a
    // building window, the rally grid, the campaign map and a stage to a battle under way.
    static const char* demoScript();

private:
    std::string firstStage_;
};
