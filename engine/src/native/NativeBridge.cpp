#include "engine/native/NativeBridge.h"

#include "engine/core/GameThread.h"
#include "engine/core/Log.h"

namespace engine {

// The game's listeners, keyed by service and event; only the game thread touches them.
struct NativeBridge::Listeners {
    std::map<std::pair<std::string, std::string>, Listener, std::less<>> byEvent;
};

void NativeService::report(std::string event, std::vector<std::string> arguments) const {
    if (reporter_)
        reporter_(std::move(event), std::move(arguments));
}

NativeBridge::NativeBridge() : listeners_(std::make_shared<Listeners>()) {
    // The queue must outlive every bridge, whose services may still report while going away.
    GameThread::instance();
}

NativeBridge::~NativeBridge() {
    // Services first: their worker threads may still be reporting.
    services_.clear();
}

NativeBridge& NativeBridge::instance() {
    static NativeBridge bridge;
    return bridge;
}

void NativeBridge::registerService(std::string name, std::unique_ptr<NativeService> service) {
    if (!service)
        return;
    // Events are delivered on the game thread through a task that holds only a weak link to the
    // listeners, so a task that runs after the bridge was cleared or destroyed does nothing.
    std::weak_ptr<Listeners> listeners = listeners_;
    service->reporter_ = [listeners, name](std::string event, std::vector<std::string> arguments) {
        GameThread::instance().post(
            [listeners, name, event = std::move(event), arguments = std::move(arguments)] {
                const auto shared = listeners.lock();
                if (!shared)
                    return;
                const auto it = shared->byEvent.find(std::make_pair(name, event));
                if (it == shared->byEvent.end())
                    return;
                // A copy: the listener may replace itself.
                const Listener listener = it->second;
                listener(arguments);
            });
    };
    services_.insert_or_assign(std::move(name), std::move(service));
}

void NativeBridge::clear() {
    services_.clear();
    listeners_ = std::make_shared<Listeners>();
}

NativeService* NativeBridge::service(std::string_view name) const {
    const auto it = services_.find(name);
    return it == services_.end() ? nullptr : it->second.get();
}

std::string NativeBridge::call(std::string_view serviceName, std::string_view method,
                               const std::vector<std::string>& arguments) {
    NativeService* target = service(serviceName);
    if (!target) {
        log("Native service %.*s not found", static_cast<int>(serviceName.size()),
            serviceName.data());
        return {};
    }
    std::optional<std::string> result = target->call(method, arguments);
    if (!result) {
        log("Native method %.*s.%.*s not found", static_cast<int>(serviceName.size()),
            serviceName.data(), static_cast<int>(method.size()), method.data());
        return {};
    }
    return std::move(*result);
}

void NativeBridge::listen(std::string_view serviceName, std::string_view event, Listener listener) {
    auto key = std::make_pair(std::string(serviceName), std::string(event));
    if (listener) {
        listeners_->byEvent.insert_or_assign(std::move(key), std::move(listener));
    } else {
        listeners_->byEvent.erase(key);
    }
}

}  // namespace engine
