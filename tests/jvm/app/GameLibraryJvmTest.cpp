// The game's own library, libpomeldy.so, in a JVM as the phone loads it: the activity's
// stand-ins load it, and the renderer's entries boot the game from the logo into the loading
// scene. The test reaches the game only through Java, as the activity does.
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempFolder.h"

namespace {

std::string g_output;

jint JNICALL keepOutput(FILE*, const char* format, va_list args) {
    char line[4096];
    const int length = std::vsnprintf(line, sizeof line, format, args);
    std::fputs(line, stderr);
    g_output += line;
    return length;
}

class GameLibraryInJvm : public ::testing::Test {
protected:
    void SetUp() override {
        std::string classPath = "-Djava.class.path=" POMELDY_TEST_CLASSES;
        std::string library = "-Dpomeldy.library=" POMELDY_TEST_LIBRARY;
        JavaVMOption options[] = {
            {classPath.data(), nullptr},
            {library.data(), nullptr},
            {const_cast<char*>("-Xcheck:jni"), nullptr},
            {const_cast<char*>("-Xint"), nullptr},
            {const_cast<char*>("-XX:+UseSerialGC"), nullptr},
            {const_cast<char*>("-Xmx64m"), nullptr},
            {const_cast<char*>("vfprintf"), reinterpret_cast<void*>(&keepOutput)},
        };
        JavaVMInitArgs args{};
        args.version = JNI_VERSION_1_8;
        args.nOptions = static_cast<jint>(std::size(options));
        args.options = options;
        ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &args), JNI_OK);
        // Loading the bridge class loads the library.
        bridge = global("vornakest/kbase/activity/JniInterface");
        activity = global("vornakest/kbase/activity/BaseGameActivity");
        rendererClass = global("vornakest/kbase/engine/KRenderer");
        ASSERT_TRUE(bridge && activity && rendererClass);
        renderer = make(rendererClass);
        activityObject = make(activity);
    }
    void TearDown() override {
        EXPECT_EQ(g_output.find("WARNING"), std::string::npos) << g_output;
        EXPECT_FALSE(env->ExceptionCheck());
    }

    jclass global(const char* name) {
        jclass local = env->FindClass(name);
        if (!checked() || !local) return nullptr;
        auto made = static_cast<jclass>(env->NewGlobalRef(local));
        env->DeleteLocalRef(local);
        return made;
    }
    jobject make(jclass cls) {
        jobject local = env->NewObject(cls, env->GetMethodID(cls, "<init>", "()V"));
        checked();
        jobject made = env->NewGlobalRef(local);
        env->DeleteLocalRef(local);
        return made;
    }
    bool checked() {
        if (!env->ExceptionCheck()) return true;
        env->ExceptionDescribe();
        ADD_FAILURE() << "a Java exception";
        return false;
    }
    jstring text(const std::string& value) { return env->NewStringUTF(value.c_str()); }

    void onRenderer(const char* name, const char* signature, ...) {
        va_list args;
        va_start(args, signature);
        env->CallVoidMethodV(renderer, env->GetMethodID(rendererClass, name, signature), args);
        va_end(args);
        checked();
    }
    void render(double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (std::chrono::steady_clock::now() < end) {
            onRenderer("nativeRender", "()V");
            std::this_thread::sleep_for(std::chrono::milliseconds(15));
        }
    }
    int currentScene() {
        jmethodID method = env->GetMethodID(activity, "getCurrentSceneIndex", "()I");
        const jint index = env->CallIntMethod(activityObject, method);
        checked();
        return index;
    }
    // The calls the library made to the bridge stand-in since the last look.
    std::vector<std::string> calls() {
        jmethodID take = env->GetStaticMethodID(bridge, "takeCalls", "()[Ljava/lang/String;");
        auto array = static_cast<jobjectArray>(env->CallStaticObjectMethod(bridge, take));
        std::vector<std::string> lines;
        if (!checked() || !array) return lines;
        for (jsize i = 0; i < env->GetArrayLength(array); ++i) {
            auto line = static_cast<jstring>(env->GetObjectArrayElement(array, i));
            const char* chars = env->GetStringUTFChars(line, nullptr);
            lines.emplace_back(chars);
            env->ReleaseStringUTFChars(line, chars);
            env->DeleteLocalRef(line);
        }
        env->DeleteLocalRef(array);
        return lines;
    }
    bool wasCalled(const std::string& call) {
        for (const std::string& line : calls()) {
            if (line == call) return true;
        }
        return false;
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass bridge = nullptr, activity = nullptr, rendererClass = nullptr;
    jobject renderer = nullptr, activityObject = nullptr;
    testutil::TempFolder folder;
};

TEST_F(GameLibraryInJvm, BootsFromTheLogoIntoTheLoadingScene) {
    jmethodID folders = env->GetStaticMethodID(rendererClass, "nativeSetFolders",
                                               "(Ljava/lang/String;Ljava/lang/String;)V");
    jstring assets = text(POMELDY_TEST_ASSETS);
    jstring writable = text(folder.path());
    env->CallStaticVoidMethod(rendererClass, folders, assets, writable);
    ASSERT_TRUE(checked());
    env->CallStaticVoidMethod(bridge, env->GetStaticMethodID(bridge, "inittialize", "()V"));
    ASSERT_TRUE(checked());

    onRenderer("nativeInit", "(II)V", 540, 960);
    EXPECT_EQ(currentScene(), -1);
    render(0.1);
    ASSERT_TRUE(wasCalled("onRequestEvent(-1, 0, 1, 2)"));
    jmethodID response = env->GetStaticMethodID(bridge, "response", "(IIIII)V");
    env->CallStaticVoidMethod(bridge, response, -1, 0, 1, 2, 1);
    ASSERT_TRUE(checked());
    render(1.2);
    EXPECT_EQ(currentScene(), 0);
    // Without a save the loading scene makes the model at once.
    render(0.2);
    EXPECT_TRUE(std::filesystem::exists(folder.file("d.dat")));
}

}  // namespace
