// Events of the base screen for the analytics service.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace BaseAnalytics {

using Parameters = std::vector<std::pair<std::string, std::string>>;

// Logs an event by name with its text parameters (none by default).
void logEvent(const std::string& name, const Parameters& parameters = {});

}  // namespace BaseAnalytics
