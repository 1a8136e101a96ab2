// The Android app's own services behind the native bridge: the Java part's store and analytics
// objects, reached through JNI, registered as the bridge's "store" and "analytics" services.
//
// The app's Java entry points call these (see android/README.md):
//     Store.buildNative(store)           -> registerJniStore(bridge, env, store)
//     Analytics.buildNative(analytics)   -> registerJniAnalytics(bridge, env, analytics)
//     Store.onItemPurchase(ok, product)  -> reportJniPurchase(env, ok, product)
// Both registrations happen before the game starts (the activity's onCreate, before SDL starts
// the game's thread) or on the game thread; the game then finds the services at launch as it
// finds the desktop's.
#pragma once

#include <jni.h>

#include "engine/native/NativeBridge.h"

namespace engine {

// Registers the Java store object, whose class has "purchase" (Ljava/lang/String;)V and
// "getPriceText" (Ljava/lang/String;)Ljava/lang/String;, as the store service; the service keeps
// a global reference to it. False, with a line naming the missing method, when the class lacks
// one; nothing is registered then.
bool registerJniStore(NativeBridge& bridge, JNIEnv* env, jobject store);

// Registers the Java analytics object, whose class has "startSession" (Ljava/lang/String;)V (an
// empty key: the one the Java part is configured with), "endSession" ()V and "logEvent"
// (Ljava/lang/String;[Ljava/lang/String;)V (the event's name, then its keys and values in turn),
// as the analytics service. False, with a line naming the missing method, when one is missing.
bool registerJniAnalytics(NativeBridge& bridge, JNIEnv* env, jobject analytics);

// A purchase outcome from the Java store, from any thread: on the game thread the bridge's
// store service reports it as its purchaseResult event (product id, "true" or "false"). Dropped
// when the store service is then not the Java store.
void reportJniPurchase(JNIEnv* env, jboolean success, jstring productId);

}  // namespace engine
