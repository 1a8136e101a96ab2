// The store service of the Android app: its Java store object behind the native bridge.
#pragma once

#include <memory>

#include "engine/native/NativeBridge.h"
#include "jni/JavaObject.h"

namespace engine {

class JniStore final : public NativeService {
public:
    // Null, with a line naming the method, when the object's class lacks "purchase" or
    // "getPriceText".
    static std::unique_ptr<JniStore> create(JNIEnv* env, jobject store);

    std::optional<std::string> call(std::string_view method,
                                    const std::vector<std::string>& arguments) override;

    // The Java store's report of how a purchase ended, sent as the purchaseResult event.
    void purchaseEnded(bool success, const std::string& productId) const;

private:
    JniStore(std::unique_ptr<JavaObject> store, jmethodID purchase, jmethodID getPriceText);

    std::unique_ptr<JavaObject> store_;
    jmethodID purchase_;
    jmethodID getPriceText_;
};

}  // namespace engine
