// The engine's own entries, declared by the activity's GL renderer class
// vornakest.kbase.engine.KRenderer and called on the GL thread: the surface, each frame,
// touches, the back and menu keys, pause and resume, the game's folders and the language. No
// C++ exception crosses into Java.

#include <jni.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/system/Application.h"
#include "engine/system/Clock.h"
#include "engine/system/Files.h"
#include "engine/system/Language.h"
#include "framework/jni/KGuarded.h"
#include "framework/jni/KJni.h"
#include "start/GameStart.h"

namespace {

// Android's key codes for the two keys the game knows.
constexpr jint kKeyCodeBack = 4;
constexpr jint kKeyCodeMenu = 82;

eng::Director& director() { return eng::Director::shared(); }

// The touches of three parallel Java arrays; none when they don't match.
std::vector<eng::RawTouch> touches(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys) {
    std::vector<eng::RawTouch> out;
    if (!ids || !xs || !ys) return out;
    const jsize n = env->GetArrayLength(ids);
    if (env->GetArrayLength(xs) != n || env->GetArrayLength(ys) != n) return out;
    std::vector<jint> id(n);
    std::vector<jfloat> x(n), y(n);
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    for (jsize i = 0; i < n; ++i) out.push_back({id[i], x[i], y[i]});
    return out;
}

double g_lastFrame = -1;

}  // namespace

extern "C" {

// The library's load hook: the framework keeps the VM for its calls to Java.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    KJni::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

// The surface exists (again): the first call makes the GL backend and launches the game; a
// later one, with a new GL context, brings every texture back.
JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeInit(JNIEnv*, jobject,
                                                                        jint width, jint height) {
    kGuarded("nativeInit", [&] {
        if (director().renderer() == nullptr) {
            director().setRenderer(std::make_unique<eng::GlRenderer>());
        }
        startGameOnSurface(width, height);
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeRender(JNIEnv*, jobject) {
    kGuarded("nativeRender", [] {
        const double now = eng::Clock::monotonic();
        const double dt = g_lastFrame < 0 ? 0 : now - g_lastFrame;
        g_lastFrame = now;
        director().drawFrame(static_cast<float>(dt));
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeTouchesBegin(JNIEnv*, jobject,
                                                                                jint id, jfloat x,
                                                                                jfloat y) {
    kGuarded("nativeTouchesBegin", [&] { director().touchesBegan({{id, x, y}}); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeTouchesEnd(JNIEnv*, jobject,
                                                                              jint id, jfloat x,
                                                                              jfloat y) {
    kGuarded("nativeTouchesEnd", [&] { director().touchesEnded({{id, x, y}}); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeTouchesMove(JNIEnv* env, jobject,
                                                                               jintArray ids,
                                                                               jfloatArray xs,
                                                                               jfloatArray ys) {
    kGuarded("nativeTouchesMove", [&] { director().touchesMoved(touches(env, ids, xs, ys)); });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeTouchesCancel(
    JNIEnv* env, jobject, jintArray ids, jfloatArray xs, jfloatArray ys) {
    kGuarded("nativeTouchesCancel",
             [&] { director().touchesCancelled(touches(env, ids, xs, ys)); });
}

// True when the game took the key: the back and menu keys are the game's; others are not.
JNIEXPORT jboolean JNICALL Java_vornakest_kbase_engine_KRenderer_nativeKeyDown(JNIEnv*, jobject,
                                                                               jint keyCode) {
    return kGuarded("nativeKeyDown", jboolean(JNI_FALSE), [&] {
        if (keyCode == kKeyCodeBack) director().keyPressed(eng::Key::Back);
        if (keyCode == kKeyCodeMenu) director().keyPressed(eng::Key::Menu);
        return jboolean(keyCode == kKeyCodeBack || keyCode == kKeyCodeMenu ? JNI_TRUE : JNI_FALSE);
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeOnPause(JNIEnv*, jobject) {
    kGuarded("nativeOnPause", [] {
        if (auto* app = eng::Application::shared()) app->didEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeOnResume(JNIEnv*, jobject) {
    kGuarded("nativeOnResume", [] {
        if (auto* app = eng::Application::shared()) app->willEnterForeground();
    });
}

// Before the first nativeInit: the folder the assets were unpacked to, and the app's own
// writable folder for the save and the settings.
JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeSetFolders(JNIEnv* env, jclass,
                                                                              jstring assets,
                                                                              jstring writable) {
    kGuarded("nativeSetFolders", [&] {
        if (assets) eng::Files::setAssetsRoot(KJni::toUtf8(env, assets));
        if (!writable) return;
        std::string path = KJni::toUtf8(env, writable);
        if (!path.empty() && path.back() != '/') path += '/';
        eng::Files::setWritablePath(path);
    });
}

// The device's language as a tag ("ja", "en-GB"): Japanese or, for every other, English.
JNIEXPORT void JNICALL Java_vornakest_kbase_engine_KRenderer_nativeSetLanguage(JNIEnv* env, jclass,
                                                                               jstring tag) {
    kGuarded("nativeSetLanguage", [&] {
        const std::string text = KJni::toUtf8(env, tag);
        eng::Language::set(text.rfind("ja", 0) == 0 ? eng::Language::kJapanese
                                                    : eng::Language::kEnglish);
    });
}

}  // extern "C"
