/*
 * Passes store requests to a Java object and its purchase results back. A price is answered within
 * the call, but a purchase is only started there: its outcome arrives later through purchaseEnded,
 * which reports it under its own event name.
 */
#include "jni/JniStore.h"

namespace engine {

std::unique_ptr<JniStore> JniStore::create(JNIEnv* env, jobject store) {
    auto object = std::make_unique<JavaObject>(env, store);
    jmethodID purchase = object->method(env, "purchase", "(Ljava/lang/String;)V");
    jmethodID getPriceText =
        object->method(env, "getPriceText", "(Ljava/lang/String;)Ljava/lang/String;");
    if (!purchase || !getPriceText)
        return nullptr;
    return std::unique_ptr<JniStore>(new JniStore(std::move(object), purchase, getPriceText));
}

JniStore::JniStore(std::unique_ptr<JavaObject> store, jmethodID purchase, jmethodID getPriceText)
    : store_(std::move(store)), purchase_(purchase), getPriceText_(getPriceText) {}

std::optional<std::string> JniStore::call(std::string_view method,
                                          const std::vector<std::string>& arguments) {
    // A request without arguments goes to Java with an empty product id.
    const std::string productId = arguments.empty() ? std::string() : arguments.front();
    if (method == store::kPurchase) {
        store_->callVoid(purchase_, {productId});
        // Empty text says only that the method is known, not that anything was bought.
        return std::string();
    }
    if (method == store::kGetPriceText)
        return store_->callText(getPriceText_, productId);
    return std::nullopt;
}

void JniStore::purchaseEnded(bool success, const std::string& productId) const {
    // Listeners get the product id first, then the outcome as the text "true" or "false".
    report(std::string(store::kPurchaseResult), {productId, success ? "true" : "false"});
}

}  // namespace engine
