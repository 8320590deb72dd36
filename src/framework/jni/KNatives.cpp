// The natives that the activity's classes declare: thin calls into AppSetting, the scene
// switcher and the connector. No C++ exception may cross into Java, so each one catches
// everything and answers its neutral value.

#include <jni.h>

#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/jni/KGuarded.h"
#include "framework/jni/KSceneQueries.h"
#include "framework/jni/MyJniListeners.h"

namespace {

// No real scene's index as far as Java is told: it also stands for a query that failed.
constexpr int kNoScene = -1;

AppSetting& setting() { return *AppSetting::sharedSetting(); }

}  // namespace

extern "C" {

// JniInterface

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_inittialize(JNIEnv*, jclass) {
    // The spelling is part of the contract: Java finds a native through its exported symbol, so
    // this name has to match the declaration in the Java class letter for letter.
    kGuarded("inittialize", [] {
        // Puts the listeners into the shared connector, whose operations do nothing until then.
        // The two calls after it are made for their own sake and their results dropped.
        MyJniListeners::installInto(*KConnector::sharedConnector());
        AppSetting::sharedSetting();
        KSceneQueries::current();
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_completeInitialize(JNIEnv*,
                                                                                     jclass) {
    // Can block the calling thread: the connector waits here until the game's thread has announced
    // itself through initializedOnGameLayer. Once it has, this call releases that thread from its
    // own wait.
    kGuarded("completeInitialize",
             [] { KConnector::sharedConnector()->completeInitializeFromMainThread(); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_response(
    JNIEnv*, jclass, jint sceneIndex, jint eventId, jint waitMode, jint nextMode, jint result) {
    // Goes to the custom listener object and not straight to KConnector::responseEvent, unlike
    // exitProcessed below, which calls the connector directly. The reference captures are fine
    // because the body runs before kGuarded returns.
    kGuarded("response", [&] {
        MyJniListeners::custom().response(sceneIndex, eventId, waitMode, nextMode, result);
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_responseDialog(JNIEnv*, jclass,
                                                                                 jint sceneIndex,
                                                                                 jint dialogId,
                                                                                 jint button) {
    kGuarded("responseDialog",
             [&] { MyJniListeners::custom().responseDialog(sceneIndex, dialogId, button); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_exitProcessed(JNIEnv*, jclass,
                                                                                jboolean done) {
    // A jboolean is an unsigned byte, so it is compared with 0 to get a real bool; true leads to
    // onExitDone and false to onExitCancel. Without a response listener the answer is dropped.
    kGuarded("exitProcessed", [&] { KConnector::sharedConnector()->exitProcessed(done != 0); });
}

// BaseGameActivity

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setFramesPerSecond(JNIEnv*,
                                                                                         jobject,
                                                                                         jint fps) {
    // The setters from here on follow one pattern: the value goes to the shared AppSetting on the
    // calling thread, and an exception is logged and otherwise unnoticed by Java, as these natives
    // return nothing.
    kGuarded("setFramesPerSecond", [&] { setting().setFramesPerSecond(fps); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setAdBannerHeight(
    JNIEnv*, jobject, jfloat heightInPixels) {
    kGuarded("setAdBannerHeight", [&] { setting().setAdBannerHeight(heightInPixels); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setOsVersion(JNIEnv*, jobject,
                                                                                   jint version) {
    kGuarded("setOsVersion", [&] { setting().setOsVersion(version); });
}

JNIEXPORT void JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_setFirstSceneIndex(JNIEnv*, jobject, jint index) {
    kGuarded("setFirstSceneIndex", [&] { setting().setFirstSceneIndex(index); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setEnableGameCenter(
    JNIEnv*, jobject, jboolean enabled) {
    // The connector's postScore asks the matching setting at each call and drops the score while
    // it is off; showLeaderboard doesn't ask.
    kGuarded("setEnableGameCenter", [&] { setting().setEnableGameCenter(enabled != 0); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setInstalledFacebook(
    JNIEnv*, jobject, jboolean installed) {
    kGuarded("setInstalledFacebook", [&] { setting().setInstalledFacebook(installed != 0); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setInstalledLine(
    JNIEnv*, jobject, jboolean installed) {
    // Stored as the permission to post, which KConnector::postLine doesn't test itself; the
    // screens do that before calling it.
    kGuarded("setInstalledLine", [&] { setting().setCanPostLine(installed != 0); });
}

JNIEXPORT jint JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getCurrentSceneIndex(JNIEnv*, jobject) {
    // The fallback's type fixes the template's result type, hence the jint cast. Java gets -1 both
    // when there is no scene switcher and when the query throws.
    return kGuarded("getCurrentSceneIndex", jint(kNoScene), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        return jint(scenes ? scenes->getCurrentIndex() : kNoScene);
    });
}

JNIEXPORT jfloat JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerX(JNIEnv*, jobject) {
    // Answers the horizontal part of the screen scale; 0 is the fallback if reading the setting
    // throws.
    return kGuarded("getScaleOnGameLayerX", jfloat(0),
                    [] { return jfloat(setting().getScreenScale().x); });
}

JNIEXPORT jfloat JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerY(JNIEnv*, jobject) {
    // The vertical part is read by a separate call, so the two natives together aren't one
    // snapshot of the scale.
    return kGuarded("getScaleOnGameLayerY", jfloat(0),
                    [] { return jfloat(setting().getScreenScale().y); });
}

JNIEXPORT jboolean JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerTop(JNIEnv*, jobject) {
    return kGuarded("useCurrentSceneAdBannerTop", jboolean(JNI_FALSE), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        // The && binds tighter than the ?:, so a null switcher gives JNI_FALSE without being
        // called through. Java can't tell that case from a scene that wants no top banner.
        return jboolean(scenes && scenes->useCurrentSceneAdBannerTop() ? JNI_TRUE : JNI_FALSE);
    });
}

JNIEXPORT jboolean JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerBottom(JNIEnv*, jobject) {
    // Top and bottom are asked independently, so a scene can answer true to both; no switcher or
    // an exception again means no banner.
    return kGuarded("useCurrentSceneAdBannerBottom", jboolean(JNI_FALSE), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        return jboolean(scenes && scenes->useCurrentSceneAdBannerBottom() ? JNI_TRUE : JNI_FALSE);
    });
}

}  // extern "C"
