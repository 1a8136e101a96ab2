#include "buildings/BuildingWindows.h"

#include "engine/native/NativeBridge.h"

namespace BuildingWindows {

void logEvent(const char* building, const char* window) {
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {building, "", window});
}

}  // namespace BuildingWindows
