// What the game tells the application loop it wants done at launch and around the background.
#pragma once

namespace engine {

// The game's side of the application: implemented by the game, borrowed by the loop.
class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    // The platform and the director are ready: build and run the first scene.
    virtual void applicationDidFinishLaunching() = 0;
    // The window was minimised or hidden; the director has stopped animating.
    virtual void applicationDidEnterBackground() {}
    // The window is back; the director animates again.
    virtual void applicationWillEnterForeground() {}
};

// Routes the director's going to the background and back to `delegate` (borrowed: it must
// outlive the director's use of it), then launches the game through it.
void launchWithDirector(AppDelegate& delegate);

}  // namespace engine
