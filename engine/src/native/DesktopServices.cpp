/*
 * Reads a settings file and registers the desktop's store and analytics with the bridge. Each
 * service gets its own section, turned into a plain settings struct by a helper that falls back to
 * the struct's defaults when the section is absent. Both services are therefore registered even
 * when the file cannot be read.
 */
#include "engine/native/DesktopServices.h"

#include <algorithm>
#include <memory>

#include "engine/core/Plist.h"
#include "native/DesktopAnalytics.h"
#include "native/DesktopStore.h"

namespace engine {

namespace {

// Purchases never wait longer than this, whatever the settings say.
constexpr double kLongestPurchaseDelay = 60;

DesktopStore::Settings storeSettings(const Dictionary* settings) {
    DesktopStore::Settings store;
    if (!settings)
        return store;
    if (const Array* products = settings->arrayValue("products")) {
        for (const Value& item : *products) {
            const Dictionary* product = item.asDictionary();
            // Products are looked up by id, so an entry without one could not be bought or priced
            // by name.
            if (!product || product->stringValue("id").empty())
                continue;
            store.products.push_back({product->stringValue("id"), product->stringValue("price")});
        }
    }
    // A delay of -5 becomes 0 and one of 90 becomes 60.
    store.purchaseDelay =
        std::clamp(settings->doubleValue("purchase_delay"), 0.0, kLongestPurchaseDelay);
    store.purchasesFail = settings->boolValue("purchases_fail");
    return store;
}

DesktopAnalytics::Settings analyticsSettings(const Dictionary* settings) {
    DesktopAnalytics::Settings analytics;
    if (!settings)
        return analytics;
    // Taken as it is; DesktopAnalytics checks it when a session starts.
    analytics.key = settings->stringValue("analytics_key");
    // Only a plain name: the file stays inside the writable folder.
    const std::string& file = settings->stringValue("events_file");
    // A name such as logs/a.jsonl is passed over and the default file name stays.
    if (!file.empty() && file.find('/') == std::string::npos && file != "." && file != "..") {
        analytics.eventsFile = file;
    }
    return analytics;
}

}  // namespace

bool registerDesktopServices(NativeBridge& bridge, const std::string& settingsPath) {
    const RefPtr<Dictionary> settings = plist::readFile(settingsPath);
    // These pointers lead into the settings dictionary, which has to stay alive until the helpers
    // have copied what they need.
    const Dictionary* store = settings ? settings->dictionaryValue("store") : nullptr;
    const Dictionary* analytics = settings ? settings->dictionaryValue("analytics") : nullptr;
    // The local variables do not hide the namespaces of the same names, since a name before :: is
    // looked up among namespaces and types only.
    bridge.registerService(std::string(store::kService),
                           std::make_unique<DesktopStore>(storeSettings(store)));
    bridge.registerService(std::string(analytics::kService),
                           std::make_unique<DesktopAnalytics>(analyticsSettings(analytics)));
    return settings != nullptr;
}

}  // namespace engine
