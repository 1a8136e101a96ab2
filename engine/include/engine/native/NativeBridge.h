// The bridge to the platform's own services (the store, analytics): named services whose methods
// take and return text, and events the services send back to the game.
//
// On a phone the services live in the app's host side; on the desktop they are the sandbox
// implementations registered by registerDesktopServices (DesktopServices.h). The game sees only
// this interface.
//
// Usage (game thread):
//     auto& bridge = engine::NativeBridge::instance();
//     bridge.listen(engine::store::kService, engine::store::kPurchaseResult,
//                   [](const std::vector<std::string>& outcome) {
//                       // outcome[0] is the product id, outcome[1] "true" or "false"
//                   });
//     bridge.call(engine::store::kService, engine::store::kPurchase, {"diamonds_pack_1"});
//     std::string price = bridge.call(engine::store::kService, engine::store::kGetPriceText,
//                                     {"diamonds_pack_1"});
//     bridge.call(engine::analytics::kService, engine::analytics::kLogEvent,
//                 {"shop_open", "tab", "diamonds"});  // event name, then key/value pairs
// A holder of one service may keep its pointer: bridge.service(engine::store::kService).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class NativeBridge;

// The names by which the game reaches the store service.
namespace store {
inline constexpr std::string_view kService = "store";
// (productId) -> "". Starts a purchase; its outcome arrives later as kPurchaseResult.
inline constexpr std::string_view kPurchase = "purchase";
// (productId) -> the store's price text for display, or "" for an unknown product.
inline constexpr std::string_view kGetPriceText = "getPriceText";
// Event (productId, "true" | "false"): how a purchase ended.
inline constexpr std::string_view kPurchaseResult = "purchaseResult";
}  // namespace store

// The names by which the game reaches the analytics service.
namespace analytics {
inline constexpr std::string_view kService = "analytics";
// ([key]) -> "". Starts a session with the given key, or the configured one when none is given.
inline constexpr std::string_view kStartSession = "startSession";
// () -> "".
inline constexpr std::string_view kEndSession = "endSession";
// (name, key1, value1, key2, value2, ...) -> "". Logs an event with text parameters.
inline constexpr std::string_view kLogEvent = "logEvent";
}  // namespace analytics

// One platform service. Methods run on the game thread; a service may report events from any
// thread, and the bridge delivers them on the game thread.
class NativeService {
public:
    NativeService() = default;
    NativeService(const NativeService&) = delete;
    NativeService& operator=(const NativeService&) = delete;
    virtual ~NativeService() = default;

    // Runs the named method; nullopt when the service has no such method.
    virtual std::optional<std::string> call(std::string_view method,
                                            const std::vector<std::string>& arguments) = 0;

protected:
    // Sends an event to the game's listener for it. Safe from any thread once the service is
    // registered; the listener runs later on the game thread (engine::GameThread).
    void report(std::string event, std::vector<std::string> arguments) const;

private:
    friend class NativeBridge;
    std::function<void(std::string, std::vector<std::string>)> reporter_;
};

// The registry of named services. Registration, calls and listeners: game thread only.
class NativeBridge {
public:
    using Listener = std::function<void(const std::vector<std::string>& arguments)>;

    NativeBridge();
    ~NativeBridge();
    NativeBridge(const NativeBridge&) = delete;
    NativeBridge& operator=(const NativeBridge&) = delete;

    // The bridge the game uses.
    static NativeBridge& instance();

    // Owns the service from now on; a service already under the name is replaced (destroyed).
    void registerService(std::string name, std::unique_ptr<NativeService> service);
    // Destroys every service and forgets every listener; events still queued are dropped.
    void clear();
    // The service under the name (borrowed; valid until replaced or cleared), or null.
    NativeService* service(std::string_view name) const;

    // Calls a method of a service. An unknown service or method gives "" and one log line.
    std::string call(std::string_view service, std::string_view method,
                     const std::vector<std::string>& arguments = {});

    // Sets the game's listener for an event of a service (replacing any earlier one); an empty
    // function removes it. Events with no listener are dropped.
    void listen(std::string_view service, std::string_view event, Listener listener);

private:
    struct Listeners;
    std::map<std::string, std::unique_ptr<NativeService>, std::less<>> services_;
    // Shared with the tasks that deliver events, so a task outliving the bridge does nothing.
    std::shared_ptr<Listeners> listeners_;
};

}  // namespace engine
