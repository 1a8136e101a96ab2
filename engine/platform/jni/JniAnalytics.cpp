/*
 * Turns analytics requests from the native bridge into calls on a Java object. The three method
 * ids are found once, in create, so a service exists only when its class has them all. After that,
 * call picks the id by method name and checks an event's arguments before they reach Java.
 */
#include "jni/JniAnalytics.h"

#include "engine/core/Log.h"

namespace engine {

std::unique_ptr<JniAnalytics> JniAnalytics::create(JNIEnv* env, jobject analytics) {
    auto object = std::make_unique<JavaObject>(env, analytics);
    // Filled by position, so the order must match the fields of Methods.
    const Methods methods{
        object->method(env, "startSession", "(Ljava/lang/String;)V"),
        object->method(env, "endSession", "()V"),
        object->method(env, "logEvent", "(Ljava/lang/String;[Ljava/lang/String;)V")};
    if (!methods.startSession || !methods.endSession || !methods.logEvent)
        return nullptr;
    return std::unique_ptr<JniAnalytics>(new JniAnalytics(std::move(object), methods));
}

JniAnalytics::JniAnalytics(std::unique_ptr<JavaObject> analytics, Methods methods)
    : analytics_(std::move(analytics)), methods_(methods) {}

std::optional<std::string> JniAnalytics::call(std::string_view method,
                                              const std::vector<std::string>& arguments) {
    if (method == analytics::kStartSession) {
        analytics_->callVoid(methods_.startSession,
                             {arguments.empty() ? std::string() : arguments.front()});
    } else if (method == analytics::kEndSession) {
        analytics_->callVoid(methods_.endSession, {});
    } else if (method == analytics::kLogEvent) {
        // The same rules as the desktop's log: a name, then whole key and value pairs.
        if (arguments.empty() || arguments.front().empty()) {
            log("Analytics event without a name not logged");
        } else if (arguments.size() % 2 == 0) {
            // The name plus whole pairs makes an odd count: "level", "id", "3" passes, while
            // "level", "id" is refused.
            log("Analytics event %s not logged: a parameter has no value",
                arguments.front().c_str());
        } else {
            // The tail starts at 1: the name goes as a String and the pairs as one String[], empty
            // for an event without parameters.
            analytics_->callVoid(methods_.logEvent, arguments, 1);
        }
    } else {
        // No value means an unknown method; a known one gives empty text, even when its event was
        // refused.
        return std::nullopt;
    }
    return std::string();
}

}  // namespace engine
