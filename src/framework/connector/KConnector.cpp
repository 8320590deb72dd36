/*
 * Passes the game's calls to the installed ad, message or custom listener, and the platform's
 * answers to the response listener. The listener pointers are atomics that can be swapped from
 * another thread, so an operation loads its pointer once into a local and both tests and calls
 * through that copy. Arguments that an operation can't do without are tested before the call, and
 * a refused call has no effect. The one stateful part is the start-up hand-shake, whose two flags
 * are read and written only under the monitor's lock.
 */
#include "framework/connector/KConnector.h"

#include "engine/system/Language.h"
#include "framework/app/AppSetting.h"

namespace {

// The initialisers below fill these by position, so a reordered or inserted field has to be
// matched in both tables or texts end up on the wrong button.
struct ReviewTexts {
    const char* title;
    const char* message;
    const char* later;
    const char* rate;
    const char* never;
};

constexpr ReviewTexts kReviewJapanese = {"評価のお願い",
                                         "このアプリ楽しんでいただけていますでしょうか？\nレビュー"
                                         "を書いてくれると今後の励みになりますm(_ _)m",
                                         "あとで", "いますぐ評価する", "二度と表示しない！"};
constexpr ReviewTexts kReviewEnglish = {"Like my app?", "Please rate it on Google Play!",
                                        "Remind me later.", "Rate now!", "No Thanks."};

// Only null is replaced: an empty text counts as given and is passed on.
const char* orDefault(const char* text, const char* fallback) { return text ? text : fallback; }

}  // namespace

KConnector* KConnector::sharedConnector() {
    // Built on the first call, and the language makes that first call thread-safe; the pointer
    // stays valid until static destruction at exit.
    static KConnector connector;
    return &connector;
}

void KConnector::removeListeners(IConnectorAdEventListener* ad,
                                 IConnectorMessageEventListener* message,
                                 IConnectorCustomEventListener* custom) {
    // Each slot is cleared only if it still holds the caller's own pointer. If host A installed
    // its listener, host B then replaced it and A is removed late, the exchange fails and B's
    // stays. A failed exchange writes the current value into the by-value parameter, which changes
    // nothing outside. The response listener isn't touched here.
    m_ad.compare_exchange_strong(ad, nullptr);
    m_message.compare_exchange_strong(message, nullptr);
    m_custom.compare_exchange_strong(custom, nullptr);
}

void KConnector::showAdTop() {
    if (auto* ad = m_ad.load()) ad->showAdTop();
}

void KConnector::hideAdTop() {
    if (auto* ad = m_ad.load()) ad->hideAdTop();
}

void KConnector::showAdBottom() {
    if (auto* ad = m_ad.load()) ad->showAdBottom();
}

void KConnector::hideAdBottom() {
    if (auto* ad = m_ad.load()) ad->hideAdBottom();
}

bool KConnector::postTweet(const char* text1, const char* text2, const char* text3,
                           const char* text4) {
    auto* message = m_message.load();
    // Only the first text is required; the other three are handed on even when null, so the
    // listener has to cope with that.
    if (!message || !text1) return false;
    message->onPostTweet(text1, text2, text3, text4);
    return true;
}

bool KConnector::postFacebook(const char* text1, const char* text2, const char* text3,
                              const char* text4) {
    auto* message = m_message.load();
    // The setting is asked on each call, so a change takes effect with the next post.
    if (!message || !AppSetting::sharedSetting()->canPostFacebook()) return false;
    message->onPostFacebook(text1, text2, text3, text4);
    return true;
}

bool KConnector::postLine(const char* text1, const char* text2, const char* text3,
                          const char* text4) {
    auto* message = m_message.load();
    if (!message) return false;
    message->onPostLine(text1, text2, text3, text4);
    return true;
}

bool KConnector::postAnyActivity(const char* text1, const char* text2, const char* text3,
                                 const char* text4) {
    auto* message = m_message.load();
    if (!message) return false;
    message->onPostAnyActivity(text1, text2, text3, text4);
    return true;
}

bool KConnector::openGooglePlay(const char* address) {
    auto* message = m_message.load();
    if (!message || !address) return false;
    message->onOpenGooglePlay(address);
    return true;
}

bool KConnector::openUrl(const char* url) {
    auto* message = m_message.load();
    if (!message || !url) return false;
    message->openUrl(url);
    return true;
}

bool KConnector::sendGAEvent(const char* category, const char* action, const char* label,
                             int value) {
    auto* message = m_message.load();
    if (!message || !category || !action || !label) return false;
    message->sendGAEvent(category, action, label, value);
    return true;
}

bool KConnector::sendGAScreenName(const char* name) {
    auto* message = m_message.load();
    if (!message || !name) return false;
    message->sendGAScreenName(name);
    return true;
}

void KConnector::postScore(const char* id, int score) {
    auto* message = m_message.load();
    if (!message || !id || !AppSetting::sharedSetting()->isEnableGameCenter()) return;
    message->onPostScore(id, score);
}

void KConnector::postScore(const char* id, float score, int n) {
    auto* message = m_message.load();
    // Counts below 1 are refused here, before the setting is asked, so the listener sees only n of
    // 1 or more.
    if (!message || n < 1 || !id || !AppSetting::sharedSetting()->isEnableGameCenter()) return;
    message->onPostScore(id, score, n);
}

void KConnector::showLeaderboard(const char* id) {
    if (auto* message = m_message.load()) message->onShowLeaderboard(orDefault(id, ""));
}

void KConnector::initializedOnGameLayer() {
    // Called before the lock is taken, so the listener's code doesn't run while this thread holds
    // the monitor.
    if (auto* custom = m_custom.load()) custom->onInitializedOnGameLayer();
    KSynchronized hold(m_monitor.lock());
    m_initializedOnGameLayer = true;
    m_monitor.notifyAll();
    // Waits on a condition, not on a bare notification, so a wake-up for another reason just goes
    // back to waiting. The flags go announced = true, then completed = true from the other thread,
    // then both false here, which leaves the hand-shake ready for another round.
    m_monitor.waitUntil([this] { return m_initializeCompleted; });
    m_initializedOnGameLayer = false;
    m_initializeCompleted = false;
    // A completion that came early for the next announcement may be waiting for this reset.
    m_monitor.notifyAll();
}

void KConnector::completeInitializeFromMainThread() {
    KSynchronized hold(m_monitor.lock());
    // Without the second half, two completions could be spent on one announcement. Say two threads
    // wait here when the announcement comes: the first sets the completed flag, the second finds
    // it set and goes on waiting, and after the game's thread has reset both flags it waits for
    // the next announcement.
    m_monitor.waitUntil([this] { return m_initializedOnGameLayer && !m_initializeCompleted; });
    m_initializeCompleted = true;
    m_monitor.notifyAll();
}

void KConnector::requestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) {
    if (auto* custom = m_custom.load()) {
        custom->onRequestEvent(sceneIndex, eventId, waitMode, nextMode);
    }
}

void KConnector::showAlertDialog(int sceneIndex, int dialogId, const char* title,
                                 const char* message, const char* text3, const char* text4) {
    auto* custom = m_custom.load();
    // Title and message are required, while the last two texts may be null and reach the listener
    // that way.
    if (!custom || !title || !message) return;
    custom->onShowAlertDialog(sceneIndex, dialogId, title, message, text3, text4);
}

void KConnector::showReviewDialog(int sceneIndex, int dialogId, const char* title,
                                  const char* message, const char* later, const char* rate,
                                  const char* never) {
    auto* custom = m_custom.load();
    if (!custom) return;
    // Chosen at each call; any language other than Japanese gets the English texts. Defaults are
    // filled in one by one, so a caller may give just a title and keep the rest.
    const ReviewTexts& texts = eng::Language::isJapanese() ? kReviewJapanese : kReviewEnglish;
    custom->onShowReviewDialog(sceneIndex, dialogId, orDefault(title, texts.title),
                               orDefault(message, texts.message), orDefault(later, texts.later),
                               orDefault(rate, texts.rate), orDefault(never, texts.never));
}

void KConnector::requestExit() {
    if (auto* custom = m_custom.load()) custom->onRequestExit();
}

void KConnector::gc() {
    if (auto* custom = m_custom.load()) custom->onGC();
}

void KConnector::exitProcessed(bool done) {
    auto* response = m_response.load();
    if (!response) return;
    if (done) {
        response->onExitDone();
    } else {
        response->onExitCancel();
    }
}

void KConnector::responseEvent(int sceneIndex, int eventId, int waitMode, int nextMode,
                               int result) {
    if (auto* response = m_response.load()) {
        response->onReceiveResponse(sceneIndex, eventId, waitMode, nextMode, result);
    }
}

void KConnector::responseDialogEvent(int sceneIndex, int dialogId, int button) {
    if (auto* response = m_response.load()) {
        response->onReceiveDialogResponse(sceneIndex, dialogId, button);
    }
}
