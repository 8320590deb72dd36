// The game's own library, libpomeldy.so, in a JVM as the phone loads it: the activity's
// stand-ins load it, and the renderer's entries, on a real GL ES 2 context of the offscreen
// video driver, boot the game from the logo and play it by touches into the tutorial. The test
// reaches the game only through Java, as the activity does.
#include <GLES2/gl2.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <chrono>
#include <cstdarg>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "engine/TempFolder.h"
#include "jvm/JvmStart.h"
#include "support/GlContext.h"

namespace {

constexpr int kWidth = 540;
constexpr int kHeight = 960;
// The scenes the test passes through, by their index in the game.
constexpr int kSceneLoading = 0;
constexpr int kSceneOpening = 1;
constexpr int kSceneMain = 4;

class GameLibraryInJvm : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(startTestJvm(&vm, &env));
        // Loading the bridge class loads the library.
        bridge = global("vornakest/kbase/activity/JniInterface");
        activity = global("vornakest/kbase/activity/BaseGameActivity");
        rendererClass = global("vornakest/kbase/engine/KRenderer");
        ASSERT_TRUE(bridge && activity && rendererClass);
        renderer = make(rendererClass);
        activityObject = make(activity);
    }
    void TearDown() override {
        const std::string output = takeJvmOutput();
        EXPECT_EQ(output.find("WARNING"), std::string::npos) << output;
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

    // Renders frames in real time until the condition holds; false when seconds ran out first.
    bool renderUntil(const std::function<bool()>& condition, double seconds) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (std::chrono::steady_clock::now() >= end) return false;
            render(0.05);
        }
        return true;
    }
    // A finger's touch and lift at one point of the surface, in its pixels from the top left.
    void tap(float x, float y) {
        onRenderer("nativeTouchesBegin", "(IFF)V", 0, x, y);
        render(0.05);
        onRenderer("nativeTouchesEnd", "(IFF)V", 0, x, y);
    }
    // Whether the calls to the bridge since the last look hold one that contains the words;
    // every call is kept in seen.
    bool called(const std::string& words) {
        for (std::string& line : calls()) seen.push_back(std::move(line));
        for (const std::string& line : seen) {
            if (line.find(words) != std::string::npos) return true;
        }
        return false;
    }
    // The surface's pixels as GL holds them, RGBA from the bottom row.
    std::vector<unsigned char> frame() {
        std::vector<unsigned char> pixels(std::size_t(kWidth) * kHeight * 4);
        glReadPixels(0, 0, kWidth, kHeight, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    // The activity's start: the folders, the bridge, the surface, the handshake's answer; the
    // logo then gives way to the loading scene.
    void boot() {
        jmethodID folders = env->GetStaticMethodID(rendererClass, "nativeSetFolders",
                                                   "(Ljava/lang/String;Ljava/lang/String;)V");
        jstring assets = text(POMELDY_TEST_ASSETS);
        jstring writable = text(folder.path());
        env->CallStaticVoidMethod(rendererClass, folders, assets, writable);
        ASSERT_TRUE(checked());
        env->CallStaticVoidMethod(bridge, env->GetStaticMethodID(bridge, "inittialize", "()V"));
        ASSERT_TRUE(checked());

        onRenderer("nativeInit", "(II)V", kWidth, kHeight);
        EXPECT_EQ(currentScene(), -1);
        // The logo asks on its first update, which a busy machine can take a while to reach.
        ASSERT_TRUE(renderUntil([this] { return called("onRequestEvent(-1, 0, 1, 2)"); }, 5));
        jmethodID response = env->GetStaticMethodID(bridge, "response", "(IIIII)V");
        env->CallStaticVoidMethod(bridge, response, -1, 0, 1, 2, 1);
        ASSERT_TRUE(checked());
        ASSERT_TRUE(renderUntil([this] { return currentScene() == kSceneLoading; }, 5));
    }

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jclass bridge = nullptr, activity = nullptr, rendererClass = nullptr;
    jobject renderer = nullptr, activityObject = nullptr;
    testutil::TempFolder folder;
    std::vector<std::string> seen;
    testutil::GlContext gl{kWidth, kHeight};
};

// Share of the pixels two frames have alike, to within the rounding of a blend.
double alike(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b) {
    std::size_t same = 0;
    for (std::size_t i = 0; i + 3 < a.size(); i += 4) {
        bool near = true;
        for (std::size_t c = 0; c < 3; ++c) near = near && std::abs(a[i + c] - b[i + c]) <= 8;
        same += near ? 1 : 0;
    }
    return double(same) / (double(a.size()) / 4);
}

// Share of the lower middle of a frame (where the speech box's blank paper lies below its first
// line) that is the paper's cream.
double paper(const std::vector<unsigned char>& pixels) {
    std::size_t cream = 0, all = 0;
    for (int y = 100; y < 260; y += 4) {  // 700 to 860 from the top
        for (int x = 180; x < 500; x += 4) {
            const unsigned char* p = &pixels[(std::size_t(y) * kWidth + x) * 4];
            cream += p[0] > 240 && p[1] > 236 && p[2] > 226 ? 1 : 0;
            ++all;
        }
    }
    return double(cream) / double(all);
}

TEST_F(GameLibraryInJvm, BootsFromTheLogoIntoTheLoadingScene) {
    ASSERT_TRUE(gl.ok());
    boot();
    ASSERT_FALSE(HasFatalFailure());
    // Without a save the loading scene makes the model at once.
    EXPECT_TRUE(renderUntil([this] { return std::filesystem::exists(folder.file("d.dat")); }, 5));
}

// The opening's story goes on by a touch anywhere; when its last line is touched away it stores
// the finished step (which the bridge hears of) and hands over to the floor, which starts the
// tutorial's first talk. On the way the phone throws the GL context away, as it does when the
// game goes to the background, and the renderer's entry is called again on a new one: the
// textures come back and the story looks as it did.
TEST_F(GameLibraryInJvm, PlaysThroughTheOpeningIntoTheTutorialLosingItsContextOnce) {
    ASSERT_TRUE(gl.ok());
    boot();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(renderUntil([this] { return currentScene() == kSceneOpening; }, 10));
    render(1.5);
    tap(270, 800);
    render(1.0);
    const std::vector<unsigned char> before = frame();

    gl.recreate();
    onRenderer("nativeInit", "(II)V", kWidth, kHeight);
    render(0.1);
    EXPECT_GT(alike(before, frame()), 0.9);
    EXPECT_EQ(currentScene(), kSceneOpening);

    const bool through = renderUntil(
        [this] {
            tap(270, 800);
            render(0.3);
            return called("00_kTutorialOpeningFinish");
        },
        60);
    ASSERT_TRUE(through) << "the opening never finished";
    ASSERT_TRUE(renderUntil([this] { return currentScene() == kSceneMain; }, 5));
    EXPECT_TRUE(called("onSendGAScreenName(\"Floor(Main)\")"));
    // The floor opens on the tutorial's first talk, which waits for a touch.
    EXPECT_TRUE(renderUntil([this] { return paper(frame()) > 0.7; }, 5));
    render(2.0);
    EXPECT_GT(paper(frame()), 0.7);
    EXPECT_FALSE(called("01_kTutorialMissionCoffeeStart"));
}

}  // namespace
