// The desktop's stand-ins for the platform services: a sandbox store and a local analytics log.
#pragma once

#include <string>

#include "engine/native/NativeBridge.h"

namespace engine {

// Registers the desktop "store" and "analytics" services on the bridge, configured by the
// settings plist at `settingsPath` (Resources/desktop_services.plist):
//   store:     "products" (array of {"id", "price"}), "purchase_delay" (seconds before an outcome
//              arrives, from a worker thread), "purchases_fail" (every purchase fails);
//   analytics: "analytics_key" (20 upper-case letters and digits), "events_file" (a file name in
//              the writable folder that receives one JSON line per event).
// A missing or unreadable settings file logs one line and registers services with no products
// and the default analytics settings. False when the settings could not be read.
bool registerDesktopServices(NativeBridge& bridge, const std::string& settingsPath);

}  // namespace engine
