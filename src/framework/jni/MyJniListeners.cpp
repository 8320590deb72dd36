/*
 * Turns the connector's listener calls into static void calls on one Java class. Each method
 * chooses a JNI signature, makes its Java strings through the call object and invokes with the
 * arguments in the signature's order. Three listener objects live at file scope, and installInto
 * hands their addresses to a connector. The custom listener also works in the other direction,
 * forwarding the platform's answers to the connector it holds.
 */
#include "framework/jni/MyJniListeners.h"

#include "framework/connector/KConnector.h"
#include "framework/jni/KJni.h"

namespace {

constexpr const char* kJniInterface = "vornakest/kbase/activity/JniInterface";
constexpr const char* kNoArguments = "()V";
constexpr const char* kOneText = "(Ljava/lang/String;)V";
constexpr const char* kFourTexts =
    "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kEvent = "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I)V";
constexpr const char* kScoreInt = "(Ljava/lang/String;I)V";
constexpr const char* kScoreFloat = "(Ljava/lang/String;FI)V";
constexpr const char* kRequestEvent = "(IIII)V";
constexpr const char* kAlertDialog =
    "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V";
constexpr const char* kReviewDialog =
    "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
    "Ljava/lang/String;)V";

// Button labels that onShowReviewDialog uses in place of null ones.
constexpr const char* kRemindLater = "Remind me later.";
constexpr const char* kRateNow = "Rate now!";
constexpr const char* kNoThanks = "No Thanks.";

const char* orEmpty(const char* text) { return text ? text : ""; }

void callWithoutArguments(const char* method) {
    KJniStaticCall(kJniInterface, method, kNoArguments).invoke();
}

// Hands the text on as it is, so callers rule out or replace null first.
void callWithText(const char* method, const char* text) {
    // The call object is named rather than temporary because it makes the text as well as the
    // call.
    KJniStaticCall call(kJniInterface, method, kOneText);
    call.invoke(call.text(text));
}

void callWithFourTexts(const char* method, const char* text1, const char* text2, const char* text3,
                       const char* text4) {
    KJniStaticCall call(kJniInterface, method, kFourTexts);
    call.invoke(call.text(orEmpty(text1)), call.text(orEmpty(text2)), call.text(orEmpty(text3)),
                call.text(orEmpty(text4)));
}

MyAdEventListener g_ad;
MyMessageEventListener g_message;
// This runs during static initialisation, so sharedConnector() must not rely on statics of other
// source files having been built already.
MyCustomEventListener g_custom(KConnector::sharedConnector());

}  // namespace

void MyAdEventListener::showAdTop() { callWithoutArguments("onShowAdTop"); }

void MyAdEventListener::hideAdTop() { callWithoutArguments("onHideAdTop"); }

void MyAdEventListener::showAdBottom() { callWithoutArguments("onShowAdBottom"); }

void MyAdEventListener::hideAdBottom() { callWithoutArguments("onHideAdBottom"); }

void MyMessageEventListener::onPostTweet(const char* text1, const char* text2, const char* text3,
                                         const char* text4) {
    // The first text is required here and null drops the call, while the other three may be null
    // and go out as "". The three post methods below accept null for all four.
    if (!text1) return;
    callWithFourTexts("onPostTweet", text1, text2, text3, text4);
}

void MyMessageEventListener::onPostFacebook(const char* text1, const char* text2, const char* text3,
                                            const char* text4) {
    callWithFourTexts("onPostFacebook", text1, text2, text3, text4);
}

void MyMessageEventListener::onPostLine(const char* text1, const char* text2, const char* text3,
                                        const char* text4) {
    callWithFourTexts("onPostLine", text1, text2, text3, text4);
}

void MyMessageEventListener::onPostAnyActivity(const char* text1, const char* text2,
                                               const char* text3, const char* text4) {
    callWithFourTexts("onPostAnyActivity", text1, text2, text3, text4);
}

void MyMessageEventListener::openUrl(const char* url) {
    if (url) callWithText("onOpenUrl", url);
}

void MyMessageEventListener::sendGAEvent(const char* category, const char* action,
                                         const char* label, int value) {
    // Null in one of the three drops the whole event; an empty string still goes through.
    if (!category || !action || !label) return;
    KJniStaticCall call(kJniInterface, "onSendGAEvent", kEvent);
    call.invoke(call.text(category), call.text(action), call.text(label), jint(value));
}

void MyMessageEventListener::sendGAScreenName(const char* name) {
    if (name) callWithText("onSendGAScreenName", name);
}

void MyMessageEventListener::onPostScore(const char* id, int score) {
    if (!id) return;
    // The two overloads call differently named Java methods, this one with an int score and the
    // next with a float.
    KJniStaticCall call(kJniInterface, "onPostScoreInt", kScoreInt);
    call.invoke(call.text(id), jint(score));
}

void MyMessageEventListener::onPostScore(const char* id, float score, int n) {
    // A negative n drops the score, while 0 is still sent.
    if (!id || n < 0) return;
    KJniStaticCall call(kJniInterface, "onPostScoreFloat", kScoreFloat);
    call.invoke(call.text(id), jfloat(score), jint(n));
}

void MyMessageEventListener::onShowLeaderboard(const char* id) {
    // Unlike the calls that return early on null, a missing id still reaches Java, as "".
    callWithText("onShowLeaderboard", orEmpty(id));
}

void MyMessageEventListener::onOpenGooglePlay(const char* address) {
    if (address) callWithText("onOpenGooglePlay", address);
}

void MyCustomEventListener::onInitializedOnGameLayer() {
    callWithoutArguments("onInitializedOnGameLayer");
}

void MyCustomEventListener::onRequestEvent(int sceneIndex, int eventId, int waitMode,
                                           int nextMode) {
    KJniStaticCall(kJniInterface, "onRequestEvent", kRequestEvent)
        .invoke(jint(sceneIndex), jint(eventId), jint(waitMode), jint(nextMode));
}

// The way back for onRequestEvent: the same four numbers return with the result added, so the
// connector can tell which request was answered.
void MyCustomEventListener::response(int sceneIndex, int eventId, int waitMode, int nextMode,
                                     int result) {
    m_connector->responseEvent(sceneIndex, eventId, waitMode, nextMode, result);
}

void MyCustomEventListener::onShowAlertDialog(int sceneIndex, int dialogId, const char* title,
                                              const char* message, const char* text3,
                                              const char* text4) {
    // Title and message are required; text3 and text4 are passed on even when null.
    if (!title || !message) return;
    KJniStaticCall call(kJniInterface, "onShowAlertDialog", kAlertDialog);
    call.invoke(jint(sceneIndex), jint(dialogId), call.text(title), call.text(message),
                call.text(text3), call.text(text4));
}

void MyCustomEventListener::onShowReviewDialog(int sceneIndex, int dialogId, const char* title,
                                               const char* message, const char* later,
                                               const char* rate, const char* never) {
    if (!title || !message) return;
    KJniStaticCall call(kJniInterface, "onShowReviewDialog", kReviewDialog);
    // Each label falls back on its own: with later null and rate "OK", the dialog gets "Remind me
    // later." and "OK". An empty label is kept, since the test is for null.
    call.invoke(jint(sceneIndex), jint(dialogId), call.text(title), call.text(message),
                call.text(later ? later : kRemindLater), call.text(rate ? rate : kRateNow),
                call.text(never ? never : kNoThanks));
}

void MyCustomEventListener::responseDialog(int sceneIndex, int dialogId, int button) {
    m_connector->responseDialogEvent(sceneIndex, dialogId, button);
}

void MyCustomEventListener::onRequestExit() { callWithoutArguments("onRequestExit"); }

// The Java method has no "on" prefix, unlike the others called in this file.
void MyCustomEventListener::onGC() { callWithoutArguments("gc"); }

MyAdEventListener& MyJniListeners::ad() { return g_ad; }

MyMessageEventListener& MyJniListeners::message() { return g_message; }

MyCustomEventListener& MyJniListeners::custom() { return g_custom; }

// The connector receives plain addresses, which stay valid because the objects have static
// storage. The custom listener keeps answering to the connector it was built with, whichever
// connector is passed here.
void MyJniListeners::installInto(KConnector& connector) {
    connector.setAdEventListener(&g_ad);
    connector.setMessageEventListener(&g_message);
    connector.setCustomEventListener(&g_custom);
}
