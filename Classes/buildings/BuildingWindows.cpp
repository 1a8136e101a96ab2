/*
 * Forwards a window's event to the platform's analytics service over the native bridge, sending
 * name, empty key and value in that order.
 */
#include "buildings/BuildingWindows.h"

#include "engine/native/NativeBridge.h"

namespace BuildingWindows {

void logEvent(const std::string& name, const std::string& value) {
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          {name, "", value});
}

}  // namespace BuildingWindows
