/*
 * Flattens an event into one list for the native analytics call: the name, then each key followed
 * by its value. Event "build" with {"level", "2"} is sent as "build", "level", "2", in the given
 * order.
 */
#include "base/BaseAnalytics.h"

#include "engine/native/NativeBridge.h"

namespace BaseAnalytics {

void logEvent(const std::string& name, const Parameters& parameters) {
    std::vector<std::string> arguments{name};
    for (const auto& [key, value] : parameters) {
        arguments.push_back(key);
        arguments.push_back(value);
    }
    engine::NativeBridge::instance().call(engine::analytics::kService, engine::analytics::kLogEvent,
                                          arguments);
}

}  // namespace BaseAnalytics
