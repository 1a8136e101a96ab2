/*
 * Gives the director the shared design area and fits the content scale to the window: 1920 pixels
 * across give 1920 / 960 = 2. Without a platform the scale is left alone.
 */
#include "services/ScreenSetup.h"

#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"

namespace ScreenSetup {

void apply() {
    engine::Director& director = engine::Director::instance();
    director.setDesignResolutionSize({kDesignWidth, kDesignHeight});
    if (const engine::Platform* platform = director.getPlatform())
        director.setContentScaleFactor(platform->windowPixels().width / kDesignWidth);
}

}  // namespace ScreenSetup
