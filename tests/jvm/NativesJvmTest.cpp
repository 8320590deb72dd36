#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/TempFolder.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/jni/KSceneQueries.h"
#include "jvm/Jvm.h"

namespace {

using Calls = std::vector<std::string>;

// Stands in for the scene switcher: answers the queries and writes down the platform's
// answers, or throws from everything.
class FakeScenes : public ISceneQueries, public IConnectorCustomEventResponseListener {
public:
    int index = -1;
    bool top = false;
    bool bottom = false;
    bool throwing = false;
    Calls answers;

    // The comma runs fail() first, so a throwing fake never gives its value; the two banner
    // queries work the same way.
    int getCurrentIndex() override { return fail(), index; }
    bool useCurrentSceneAdBannerTop() override { return fail(), top; }
    bool useCurrentSceneAdBannerBottom() override { return fail(), bottom; }

    void onReceiveResponse(int s, int e, int w, int n, int r) override {
        fail();
        answers.push_back("response " + std::to_string(s) + " " + std::to_string(e) + " " +
                          std::to_string(w) + " " + std::to_string(n) + " " + std::to_string(r));
    }
    void onReceiveDialogResponse(int s, int d, int b) override {
        fail();
        answers.push_back("dialog " + std::to_string(s) + " " + std::to_string(d) + " " +
                          std::to_string(b));
    }
    void onExitDone() override {
        fail();
        answers.push_back("exit done");
    }
    // Throws an int instead of calling fail(), so a handler for std::exception alone would not
    // stop it; the native method has to catch everything.
    void onExitCancel() override {
        if (throwing) throw 7;  // not even a std::exception
        answers.push_back("exit cancel");
    }

private:
    // Runs before the push_back in the callbacks, so a throwing callback leaves nothing in
    // answers.
    void fail() const {
        if (throwing) throw std::runtime_error("scene switcher broke");
    }
};

class NativesInJvm : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        KSceneQueries::install(&scenes);
        KConnector::sharedConnector()->setCustomEventResponseListener(&scenes);
    }
    // The shared objects were given the address of scenes, which dies with the fixture right after
    // TearDown, so both registrations are dropped here.
    void TearDown() override {
        KSceneQueries::install(nullptr);
        KConnector::sharedConnector()->setCustomEventResponseListener(nullptr);
        JvmTest::TearDown();
    }

    // A failed lookup returns null and leaves a Java exception pending. noJavaException stands
    // first in the condition so that the exception is cleared even then, before any other JNI
    // call.
    jmethodID activityMethod(const char* name, const char* signature) {
        jmethodID method = env->GetMethodID(jvm.activityClass(), name, signature);
        EXPECT_TRUE(noJavaException(env) && method) << name;
        return method;
    }
    jmethodID staticMethod(const char* name, const char* signature) {
        jmethodID method = env->GetStaticMethodID(jvm.jniInterface(), name, signature);
        EXPECT_TRUE(noJavaException(env) && method) << name;
        return method;
    }
    // The arguments go through C varargs, where nothing converts them to the signature's types. A
    // test must therefore pass the matching JNI type itself: jint for I, jfloat for F, jboolean
    // for Z.
    template <class... Args>
    void activity(const char* name, const char* signature, Args... args) {
        env->CallVoidMethod(jvm.activity(), activityMethod(name, signature), args...);
        noJavaException(env);
    }
    template <class... Args>
    void jniInterface(const char* name, const char* signature, Args... args) {
        env->CallStaticVoidMethod(jvm.jniInterface(), staticMethod(name, signature), args...);
        noJavaException(env);
    }
    jint currentSceneIndex() {
        const jint index =
            env->CallIntMethod(jvm.activity(), activityMethod("getCurrentSceneIndex", "()I"));
        noJavaException(env);
        return index;
    }
    bool banner(const char* name) {
        const bool used = env->CallBooleanMethod(jvm.activity(), activityMethod(name, "()Z"));
        noJavaException(env);
        return used;
    }
    float scale(const char* name) {
        const float value = env->CallFloatMethod(jvm.activity(), activityMethod(name, "()F"));
        noJavaException(env);
        return value;
    }

    FakeScenes scenes;
    testutil::LogCapture log;
    AppSetting& setting = *AppSetting::sharedSetting();
};

TEST_F(NativesInJvm, SettersReachAppSetting) {
    activity("setFramesPerSecond", "(I)V", jint(30));
    activity("setAdBannerHeight", "(F)V", jfloat(120.5f));
    // A height of 0 is ignored: the value read back below is still 120.5.
    activity("setAdBannerHeight", "(F)V", jfloat(0));
    activity("setOsVersion", "(I)V", jint(33));
    activity("setFirstSceneIndex", "(I)V", jint(3));
    // A negative index is ignored as well, so the 3 set just before stays.
    activity("setFirstSceneIndex", "(I)V", jint(-1));
    activity("setEnableGameCenter", "(Z)V", jboolean(JNI_TRUE));
    activity("setInstalledFacebook", "(Z)V", jboolean(JNI_TRUE));
    activity("setInstalledLine", "(Z)V", jboolean(JNI_TRUE));
    EXPECT_EQ(setting.getFramesPerSecond(), 30);
    EXPECT_EQ(setting.getAdBannerHeightInReal(), 120.5f);
    EXPECT_EQ(setting.getVersion(), 33);
    EXPECT_EQ(setting.getFirstSceneIndex(), 3);
    EXPECT_TRUE(setting.isEnableGameCenter());
    EXPECT_TRUE(setting.canPostFacebook());
    EXPECT_TRUE(setting.canPostLine());
    // Setting the flag back shows that the argument is passed on, not merely that a call raises
    // the flag.
    activity("setEnableGameCenter", "(Z)V", jboolean(JNI_FALSE));
    EXPECT_FALSE(setting.isEnableGameCenter());
}

TEST_F(NativesInJvm, QueriesAnswerFromTheSceneSwitcherAndTheScale) {
    // The scale reads 0 until setScreenScale is called. X and Y then get different values, so
    // mixing them up would show.
    EXPECT_EQ(scale("getScaleOnGameLayerX"), 0.0f);
    setting.setScreenScale(0.5f, 0.25f);
    EXPECT_EQ(scale("getScaleOnGameLayerX"), 0.5f);
    EXPECT_EQ(scale("getScaleOnGameLayerY"), 0.25f);

    // The fake's own starting index is also -1, the same as the answer without a switcher; only
    // the 4 below proves that the query reaches the fake.
    EXPECT_EQ(currentSceneIndex(), -1);
    EXPECT_FALSE(banner("useCurrentSceneAdBannerTop"));
    scenes.index = 4;
    scenes.bottom = true;
    EXPECT_EQ(currentSceneIndex(), 4);
    // Only the bottom flag is set, so a native method wired to the wrong banner would fail one of
    // these two checks.
    EXPECT_FALSE(banner("useCurrentSceneAdBannerTop"));
    EXPECT_TRUE(banner("useCurrentSceneAdBannerBottom"));

    // Without a switcher the answers fall back to -1 and false, although the fake still holds 4
    // and true.
    KSceneQueries::install(nullptr);
    EXPECT_EQ(currentSceneIndex(), -1);
    EXPECT_FALSE(banner("useCurrentSceneAdBannerBottom"));
}

TEST_F(NativesInJvm, InitialiseInstallsTheListenersAndAnswersGoToTheSceneSwitcher) {
    KConnector& connector = *KConnector::sharedConnector();
    // The connector is shared and may still hold a listener from an earlier test. Clearing it
    // makes the first showAdTop reach nobody, which proves that inittialize installs the listener.
    connector.setAdEventListener(nullptr);
    connector.showAdTop();
    EXPECT_EQ(jvm.takeCalls(), Calls{});
    jniInterface("inittialize", "()V");
    connector.showAdTop();
    EXPECT_EQ(jvm.takeCalls(), Calls{"onShowAdTop()"});

    // The five numbers all differ, so two arguments in the wrong order would change the recorded
    // text.
    jniInterface("response", "(IIIII)V", jint(4), jint(2), jint(5), jint(6), jint(1));
    jniInterface("responseDialog", "(III)V", jint(10), jint(0), jint(2));
    jniInterface("exitProcessed", "(Z)V", jboolean(JNI_TRUE));
    jniInterface("exitProcessed", "(Z)V", jboolean(JNI_FALSE));
    EXPECT_EQ(scenes.answers,
              (Calls{"response 4 2 5 6 1", "dialog 10 0 2", "exit done", "exit cancel"}));
}

TEST_F(NativesInJvm, NoCppExceptionCrossesIntoJava) {
    jniInterface("inittialize", "()V");
    // The fake holds values unlike the fallbacks, so the -1 and false below can only come from the
    // caught exceptions.
    scenes.index = 4;
    scenes.top = scenes.bottom = true;
    scenes.throwing = true;
    EXPECT_EQ(currentSceneIndex(), -1);
    EXPECT_FALSE(banner("useCurrentSceneAdBannerTop"));
    EXPECT_FALSE(banner("useCurrentSceneAdBannerBottom"));
    jniInterface("response", "(IIIII)V", jint(4), jint(2), jint(5), jint(6), jint(1));
    jniInterface("responseDialog", "(III)V", jint(4), jint(0), jint(1));
    jniInterface("exitProcessed", "(Z)V", jboolean(JNI_TRUE));
    jniInterface("exitProcessed", "(Z)V", jboolean(JNI_FALSE));
    EXPECT_EQ(scenes.answers, Calls{});
    ASSERT_EQ(log.lines().size(), 7u);
    EXPECT_NE(log.lines()[0].find("getCurrentSceneIndex"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[0].find("scene switcher broke"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[6].find("exitProcessed"), std::string::npos) << log.lines()[6];
}

}  // namespace
