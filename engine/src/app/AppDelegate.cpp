/*
 * Connects a delegate to the Director, setting the background and foreground handlers before the
 * launch callback runs. They hold the delegate by reference, so it must outlive them.
 */
#include "engine/app/AppDelegate.h"

#include "engine/scene/Director.h"

namespace engine {

void launchWithDirector(AppDelegate& delegate) {
    Director& director = Director::instance();
    director.setBackgroundHandler([&delegate] { delegate.applicationDidEnterBackground(); });
    director.setForegroundHandler([&delegate] { delegate.applicationWillEnterForeground(); });
    delegate.applicationDidFinishLaunching();
}

}  // namespace engine
