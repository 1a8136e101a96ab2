// The analytics service of the Android app: its Java analytics object behind the native bridge.
#pragma once

#include <memory>

#include "engine/native/NativeBridge.h"
#include "jni/JavaObject.h"

namespace engine {

class JniAnalytics final : public NativeService {
public:
    // Null, with a line naming the method, when the object's class lacks "startSession",
    // "endSession" or "logEvent".
    static std::unique_ptr<JniAnalytics> create(JNIEnv* env, jobject analytics);

    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override;

private:
    struct Methods {
        jmethodID startSession;
        jmethodID endSession;
        jmethodID logEvent;
    };
    JniAnalytics(std::unique_ptr<JavaObject> analytics, Methods methods);

    std::unique_ptr<JavaObject> analytics_;
    Methods methods_;
};

}  // namespace engine
