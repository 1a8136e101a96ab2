/*
 * Connects the Java store and analytics objects to the native bridge, and brings purchase results
 * back from Java to the game's thread.
 */
#include "engine/native/JniServices.h"

#include "engine/core/GameThread.h"
#include "jni/JniAnalytics.h"
#include "jni/JniStore.h"

namespace engine {

bool registerJniStore(NativeBridge& bridge, JNIEnv* env, jobject store) {
    std::unique_ptr<JniStore> service = JniStore::create(env, store);
    // A class lacking a needed method registers nothing, and the bridge is left as it was.
    if (!service)
        return false;
    bridge.registerService(std::string(store::kService), std::move(service));
    return true;
}

bool registerJniAnalytics(NativeBridge& bridge, JNIEnv* env, jobject analytics) {
    std::unique_ptr<JniAnalytics> service = JniAnalytics::create(env, analytics);
    if (!service)
        return false;
    bridge.registerService(std::string(analytics::kService), std::move(service));
    return true;
}

void reportJniPurchase(JNIEnv* env, jboolean success, jstring productId) {
    // Copied on the Java part's thread: the string is only valid during its call.
    GameThread::instance().post([success = success == JNI_TRUE, id = textOf(env, productId)] {
        // The store is looked up when the task runs, not when it is posted. If none is registered
        // by then, or the service is of another type, the result is dropped.
        const auto* store =
            dynamic_cast<const JniStore*>(NativeBridge::instance().service(store::kService));
        if (store)
            store->purchaseEnded(success, id);
    });
}

}  // namespace engine
