// The machines the engine can run on.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Geometry.h"
#include "engine/platform/Platform.h"

namespace engine {

// A resizable window of `pixels` titled `title`, with sound; null, with the reason in `error`,
// when no display can be opened.
std::unique_ptr<Platform> openWindowPlatform(const std::string& title, Size pixels,
                                             std::string& error);

// The folder the machine gives the app for its own files, with a trailing slash: SDL's internal
// storage path on Android, where the save file lives and the activity unpacks the game data
// ("Resources" inside it). Empty elsewhere: the desktop has its own default folders.
std::string platformDataFolder();

// No window and no sound device: frames are counted, screenshots drawn in software.
std::unique_ptr<Platform> makeHeadlessPlatform(Size pixels = {960, 540});

}  // namespace engine
