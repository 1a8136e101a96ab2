// The folders a machine gives the app, as SDL knows them.
#include <SDL.h>

#include <string>

#include "engine/app/Platforms.h"

namespace engine {

std::string platformDataFolder() {
#ifdef __ANDROID__
    // The app's private files folder, which survives updates and is never shown to the user.
    if (const char* folder = SDL_AndroidGetInternalStoragePath())
        return std::string(folder) + "/";
#endif
    return {};
}

}  // namespace engine
