/*
 * Counts the cores the calling thread may run on, falling back to the hardware's count.
 */
#include "engine/core/Cores.h"

#include <algorithm>
#include <thread>

#if defined(__linux__)
#include <sched.h>
#endif

namespace engine {

int usableCores() {
#if defined(__linux__)
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0 && CPU_COUNT(&cores) > 0) {
        return CPU_COUNT(&cores);
    }
#endif
    // An unknown count comes back as 0, hence the floor.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

}  // namespace engine
