// The natives that the activity's classes declare: thin calls into AppSetting, the scene
// switcher and the connector. No C++ exception may cross into Java, so each one catches
// everything and answers its neutral value.

#include <jni.h>

#include <exception>

#include "engine/base/Log.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/jni/KSceneQueries.h"
#include "framework/jni/MyJniListeners.h"

namespace {

constexpr int kNoScene = -1;

template <class Result, class Body>
Result guarded(const char* name, Result fallback, Body body) noexcept {
    try {
        return body();
    } catch (const std::exception& e) {
        eng::log("native %s failed: %s", name, e.what());
    } catch (...) {
        eng::log("native %s failed", name);
    }
    return fallback;
}

template <class Body>
void guarded(const char* name, Body body) noexcept {
    guarded(name, 0, [&] {
        body();
        return 0;
    });
}

AppSetting& setting() { return *AppSetting::sharedSetting(); }

}  // namespace

extern "C" {

// JniInterface

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_inittialize(JNIEnv*, jclass) {
    guarded("inittialize", [] {
        MyJniListeners::installInto(*KConnector::sharedConnector());
        AppSetting::sharedSetting();
        KSceneQueries::current();
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_completeInitialize(JNIEnv*,
                                                                                     jclass) {
    guarded("completeInitialize",
            [] { KConnector::sharedConnector()->completeInitializeFromMainThread(); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_response(
    JNIEnv*, jclass, jint sceneIndex, jint eventId, jint waitMode, jint nextMode, jint result) {
    guarded("response", [&] {
        MyJniListeners::custom().response(sceneIndex, eventId, waitMode, nextMode, result);
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_responseDialog(JNIEnv*, jclass,
                                                                                 jint sceneIndex,
                                                                                 jint dialogId,
                                                                                 jint button) {
    guarded("responseDialog",
            [&] { MyJniListeners::custom().responseDialog(sceneIndex, dialogId, button); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_JniInterface_exitProcessed(JNIEnv*, jclass,
                                                                                jboolean done) {
    guarded("exitProcessed", [&] { KConnector::sharedConnector()->exitProcessed(done != 0); });
}

// BaseGameActivity

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setFramesPerSecond(JNIEnv*,
                                                                                         jobject,
                                                                                         jint fps) {
    guarded("setFramesPerSecond", [&] { setting().setFramesPerSecond(fps); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setAdBannerHeight(
    JNIEnv*, jobject, jfloat heightInPixels) {
    guarded("setAdBannerHeight", [&] { setting().setAdBannerHeight(heightInPixels); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setOsVersion(JNIEnv*, jobject,
                                                                                   jint version) {
    guarded("setOsVersion", [&] { setting().setOsVersion(version); });
}

JNIEXPORT void JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_setFirstSceneIndex(JNIEnv*, jobject, jint index) {
    guarded("setFirstSceneIndex", [&] { setting().setFirstSceneIndex(index); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setEnableGameCenter(
    JNIEnv*, jobject, jboolean enabled) {
    guarded("setEnableGameCenter", [&] { setting().setEnableGameCenter(enabled != 0); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setInstalledFacebook(
    JNIEnv*, jobject, jboolean installed) {
    guarded("setInstalledFacebook", [&] { setting().setInstalledFacebook(installed != 0); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_activity_BaseGameActivity_setInstalledLine(
    JNIEnv*, jobject, jboolean installed) {
    guarded("setInstalledLine", [&] { setting().setCanPostLine(installed != 0); });
}

JNIEXPORT jint JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getCurrentSceneIndex(JNIEnv*, jobject) {
    return guarded("getCurrentSceneIndex", jint(kNoScene), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        return jint(scenes ? scenes->getCurrentIndex() : kNoScene);
    });
}

JNIEXPORT jfloat JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerX(JNIEnv*, jobject) {
    return guarded("getScaleOnGameLayerX", jfloat(0),
                   [] { return jfloat(setting().getScreenScale().x); });
}

JNIEXPORT jfloat JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_getScaleOnGameLayerY(JNIEnv*, jobject) {
    return guarded("getScaleOnGameLayerY", jfloat(0),
                   [] { return jfloat(setting().getScreenScale().y); });
}

JNIEXPORT jboolean JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerTop(JNIEnv*, jobject) {
    return guarded("useCurrentSceneAdBannerTop", jboolean(JNI_FALSE), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        return jboolean(scenes && scenes->useCurrentSceneAdBannerTop() ? JNI_TRUE : JNI_FALSE);
    });
}

JNIEXPORT jboolean JNICALL
Java_vornakest_kbase_activity_BaseGameActivity_useCurrentSceneAdBannerBottom(JNIEnv*, jobject) {
    return guarded("useCurrentSceneAdBannerBottom", jboolean(JNI_FALSE), [] {
        ISceneQueries* scenes = KSceneQueries::current();
        return jboolean(scenes && scenes->useCurrentSceneAdBannerBottom() ? JNI_TRUE : JNI_FALSE);
    });
}

}  // extern "C"
