#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>

#include "engine/TempFolder.h"
#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"
#include "framework/connector/KConnector.h"
#include "framework/jni/KJni.h"
#include "framework/jni/MyJniListeners.h"
#include "jvm/Jvm.h"

namespace {

using Calls = std::vector<std::string>;
using namespace std::chrono_literals;

class ConnectorInJvm : public JvmTest {
protected:
    void SetUp() override {
        JvmTest::SetUp();
        callNative("inittialize", "()V");
        AppSetting::sharedSetting()->setInstalledFacebook(true);
        AppSetting::sharedSetting()->setEnableGameCenter(true);
    }

    void callNative(const char* name, const char* signature) {
        env->CallStaticVoidMethod(jvm.jniInterface(),
                                  env->GetStaticMethodID(jvm.jniInterface(), name, signature));
        noJavaException(env);
    }

    // Every request the connector passes to the platform, each once.
    static void requestEverything(KConnector& c) {
        c.showAdTop();
        c.hideAdTop();
        c.showAdBottom();
        c.hideAdBottom();
        c.postTweet("ごはん🍚", "/data/shot.png", nullptr, "Scene Setting");
        c.postFacebook("m", nullptr, nullptr, "Scene Ending");
        c.postLine(nullptr, nullptr, nullptr, nullptr);
        c.postAnyActivity("a", "b", "c", "Scene Menu Create Result");
        c.openUrl("https://example.com/ごはん");
        c.sendGAEvent("Tutorail", "End", "00_kTutorialOpeningFinish", 0);
        c.sendGAScreenName("Loading");
        c.postScore("board", 1234);
        c.postScore("board", 1.5f, 2);
        c.showLeaderboard(nullptr);
        c.openGooglePlay("market://details?id=x");
        c.requestEvent(0, 2, 5, 6);
        c.showAlertDialog(4, 1, "タイトル", "本文", nullptr, "OK");
        c.showReviewDialog(10, 0, nullptr, nullptr, nullptr, nullptr, nullptr);
        c.requestExit();
        c.gc();
    }

    KConnector& connector = *KConnector::sharedConnector();
    testutil::LogCapture log;
};

// Most null texts reach Java as empty strings. The alert keeps its null button as null, and the
// review dialog has its five nulls replaced by default texts in the current language. The length
// of this list also gives the expected count in the reference test.
const Calls kEverythingInJapanese = {
    "onShowAdTop()",
    "onHideAdTop()",
    "onShowAdBottom()",
    "onHideAdBottom()",
    "onPostTweet(\"ごはん🍚\", \"/data/shot.png\", \"\", \"Scene Setting\")",
    "onPostFacebook(\"m\", \"\", \"\", \"Scene Ending\")",
    "onPostLine(\"\", \"\", \"\", \"\")",
    "onPostAnyActivity(\"a\", \"b\", \"c\", \"Scene Menu Create Result\")",
    "onOpenUrl(\"https://example.com/ごはん\")",
    "onSendGAEvent(\"Tutorail\", \"End\", \"00_kTutorialOpeningFinish\", 0)",
    "onSendGAScreenName(\"Loading\")",
    "onPostScoreInt(\"board\", 1234)",
    "onPostScoreFloat(\"board\", 1.5, 2)",
    "onShowLeaderboard(\"\")",
    "onOpenGooglePlay(\"market://details?id=x\")",
    "onRequestEvent(0, 2, 5, 6)",
    "onShowAlertDialog(4, 1, \"タイトル\", \"本文\", null, \"OK\")",
    ("onShowReviewDialog(10, 0, \"評価のお願い\", "
     "\"このアプリ楽しんでいただけていますでしょうか？\n"
     "レビューを書いてくれると今後の励みになりますm(_ _)m\", \"あとで\", \"いますぐ評価する\", "
     "\"二度と表示しない！\")"),
    "onRequestExit()",
    "gc()",
};

TEST_F(ConnectorInJvm, EveryRequestReachesItsJavaMethod) {
    // Set before the requests, because the review dialog's default texts depend on the language.
    eng::Language::set(eng::Language::kJapanese);
    requestEverything(connector);
    EXPECT_EQ(jvm.takeCalls(), kEverythingInJapanese);
    EXPECT_EQ(log.lines(), Calls{});
}

TEST_F(ConnectorInJvm, TextCrossesIntactBothWays) {
    // Each direction is checked against Java's own copy of the text, not against the other.
    jmethodID isRice =
        env->GetStaticMethodID(jvm.jniInterface(), "isRice", "(Ljava/lang/String;)Z");
    jstring rice = KJni::newString(env, "ごはん🍚");
    EXPECT_TRUE(env->CallStaticBooleanMethod(jvm.jniInterface(), isRice, rice));
    noJavaException(env);
    env->DeleteLocalRef(rice);

    jmethodID riceOfJava =
        env->GetStaticMethodID(jvm.jniInterface(), "rice", "()Ljava/lang/String;");
    auto fromJava =
        static_cast<jstring>(env->CallStaticObjectMethod(jvm.jniInterface(), riceOfJava));
    noJavaException(env);
    EXPECT_EQ(KJni::toUtf8(env, fromJava), "ごはん🍚");
    env->DeleteLocalRef(fromJava);
}

// Eleven calls are made and two reach Java. The others are dropped for a null in a text they need
// or, for the score, for a third argument below 0.
TEST_F(ConnectorInJvm, ListenersApplyTheirOwnArgumentRules) {
    MyMessageEventListener& message = MyJniListeners::message();
    MyCustomEventListener& custom = MyJniListeners::custom();
    message.onPostTweet(nullptr, "p", "t", "s");
    message.onPostScore("board", 2.5f, -1);
    message.onPostScore("board", 2.5f, 0);
    message.onPostScore(nullptr, 7);
    message.openUrl(nullptr);
    message.sendGAScreenName(nullptr);
    message.onOpenGooglePlay(nullptr);
    message.sendGAEvent("a", nullptr, "c", 1);
    custom.onShowAlertDialog(0, 0, nullptr, "m", nullptr, nullptr);
    custom.onShowReviewDialog(0, 0, "t", nullptr, nullptr, nullptr, nullptr);
    // With title and message present, the three null button texts do not stop the call; they are
    // filled in with defaults.
    custom.onShowReviewDialog(0, 1, "t", "m", nullptr, nullptr, nullptr);
    EXPECT_EQ(jvm.takeCalls(), (Calls{
                                   "onPostScoreFloat(\"board\", 2.5, 0)",
                                   "onShowReviewDialog(0, 1, \"t\", \"m\", \"Remind me later.\", "
                                   "\"Rate now!\", \"No Thanks.\")",
                               }));
}

TEST_F(ConnectorInJvm, NoLocalReferenceIsLeftBehind) {
    // -Xcheck:jni warns once the live local references pass the frame's capacity by 32; a
    // single leaked reference a call would pass it many times over.
    constexpr int kRounds = 40;
    // A small frame makes a leak show early. The warning goes to the JVM's output, and
    // JvmTest::TearDown() fails the test when it finds it there.
    ASSERT_EQ(env->PushLocalFrame(1), JNI_OK);
    for (int i = 0; i < kRounds; ++i) requestEverything(connector);
    env->PopLocalFrame(nullptr);

    // A thread of the game's own is attached for its calls and detached when it ends.
    std::thread game([&] {
        for (int i = 0; i < kRounds; ++i) requestEverything(connector);
    });
    game.join();
    // Two threads, 40 rounds and 20 requests make 1600 calls, none of them lost.
    EXPECT_EQ(jvm.takeCalls().size(), 2 * kRounds * kEverythingInJapanese.size());
}

TEST_F(ConnectorInJvm, ThreadsOfTheGameAreDetachedWhenTheyEnd) {
    jclass threadClass = env->FindClass("java/lang/Thread");
    jmethodID all = env->GetStaticMethodID(threadClass, "getAllStackTraces", "()Ljava/util/Map;");
    jclass mapClass = env->FindClass("java/util/Map");
    jmethodID size = env->GetMethodID(mapClass, "size", "()I");
    // Counts the live threads Java knows of. A native thread that stayed attached would still be
    // in the map and raise the number.
    auto threads = [&] {
        jobject map = env->CallStaticObjectMethod(threadClass, all);
        noJavaException(env);
        const jint count = env->CallIntMethod(map, size);
        noJavaException(env);
        env->DeleteLocalRef(map);
        return count;
    };
    const jint before = threads();
    // join() returns after the thread has ended, so the count below is taken once any detaching at
    // its end is done.
    std::thread([&] { connector.showAdTop(); }).join();
    EXPECT_EQ(threads(), before);
    EXPECT_EQ(jvm.takeCalls(), Calls{"onShowAdTop()"});
}

TEST_F(ConnectorInJvm, MissingJavaMethodOrClassIsDroppedQuietly) {
    {
        KJniStaticCall missing("vornakest/kbase/activity/JniInterface", "onNoSuchThing", "()V");
        EXPECT_FALSE(missing);
        EXPECT_FALSE(missing.invoke());
        // The name exists but not with this signature, so the lookup fails just as for an unknown
        // name.
        KJniStaticCall wrongSignature("vornakest/kbase/activity/JniInterface", "onShowAdTop",
                                      "(I)V");
        EXPECT_FALSE(wrongSignature.invoke(jint(1)));
        KJniStaticCall noClass("vornakest/kbase/activity/NoSuchClass", "onShowAdTop", "()V");
        EXPECT_FALSE(noClass.invoke());
    }
    // A failed JNI lookup leaves a Java exception pending. It must be cleared, or the next JNI
    // call would not be allowed.
    EXPECT_FALSE(env->ExceptionCheck());
    // One line for each failed lookup, in order, although the first call object was tested twice.
    ASSERT_EQ(log.lines().size(), 3u);
    EXPECT_NE(log.lines()[0].find("onNoSuchThing"), std::string::npos) << log.lines()[0];
    EXPECT_NE(log.lines()[2].find("NoSuchClass"), std::string::npos) << log.lines()[2];
    connector.showAdTop();
    EXPECT_EQ(jvm.takeCalls(), Calls{"onShowAdTop()"});
}

TEST_F(ConnectorInJvm, ExceptionOfAJavaMethodIsClearedAndLogged) {
    jvm.setSwitch("throwFromCalls", true);
    // The Java method records its call before it throws, and openUrl() still reports true: the
    // result does not tell whether Java threw.
    EXPECT_TRUE(connector.openUrl("u"));
    connector.showAdTop();
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_EQ(jvm.takeCalls(), (Calls{"onOpenUrl(\"u\")", "onShowAdTop()"}));
    EXPECT_EQ(log.lines().size(), 2u);
}

TEST_F(ConnectorInJvm, HandshakeWithTheActivitysOwnThread) {
    jvm.setSwitch("answerHandshake", true);
    // The call blocks its thread until Java answers, so it runs apart from the test, which can
    // then give up after 10 seconds.
    auto released = std::async(std::launch::async, [&] { connector.initializedOnGameLayer(); });
    if (released.wait_for(10s) != std::future_status::ready) {
        std::fprintf(stderr, "the game thread was never released\n");
        // The future's destructor would wait for the blocked thread, so a plain test failure would
        // hang here. Ending the process avoids that.
        std::_Exit(EXIT_FAILURE);
    }
    EXPECT_EQ(jvm.takeCalls(), Calls{"onInitializedOnGameLayer()"});
}

}  // namespace
