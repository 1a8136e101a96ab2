// Every test program runs without a display or a sound device unless its environment says
// otherwise: SDL's dummy drivers, set before any test starts.
#include <cstdlib>

namespace {

const bool kDummyDrivers = [] {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    return true;
}();

}  // namespace
