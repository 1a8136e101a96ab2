// The native methods of the app's Java classes (org.steelvanguard.game.Store and .Analytics):
// they put the Java objects behind the native bridge, where the game finds them at launch.
#include <jni.h>

#include "engine/native/JniServices.h"

extern "C" {

// Store.buildNative(store): from the activity's onCreate, before the game's thread starts.
JNIEXPORT void JNICALL Java_org_steelvanguard_game_Store_buildNative(JNIEnv* env, jclass,
                                                                     jobject store) {
    engine::registerJniStore(engine::NativeBridge::instance(), env, store);
}

// Store.onItemPurchase(success, productId): from any thread, whenever a purchase ends.
JNIEXPORT void JNICALL Java_org_steelvanguard_game_Store_onItemPurchase(JNIEnv* env, jclass,
                                                                        jboolean success,
                                                                        jstring productId) {
    engine::reportJniPurchase(env, success, productId);
}

// Analytics.buildNative(analytics): from the activity's onCreate, before the game's thread starts.
JNIEXPORT void JNICALL Java_org_steelvanguard_game_Analytics_buildNative(JNIEnv* env, jclass,
                                                                         jobject analytics) {
    engine::registerJniAnalytics(engine::NativeBridge::instance(), env, analytics);
}

}  // extern "C"
