#pragma once

#include <atomic>

#include "framework/connector/IConnectorListeners.h"
#include "framework/system/KMonitor.h"

// The one door from the game to the platform side (ads, posts, addresses, analytics, scores,
// dialogs, events, exit) and back. Every operation needs the listener it passes to: until that
// is installed it does nothing (and answers false where it answers at all). The bool answers
// mean only that the call was passed on. Calls run on the calling thread.
class KConnector {
public:
    static KConnector* sharedConnector();

    KConnector() = default;
    virtual ~KConnector() = default;
    KConnector(const KConnector&) = delete;
    KConnector& operator=(const KConnector&) = delete;

    // Not owned.
    void setAdEventListener(IConnectorAdEventListener* listener) { m_ad = listener; }
    void setMessageEventListener(IConnectorMessageEventListener* listener) { m_message = listener; }
    void setCustomEventListener(IConnectorCustomEventListener* listener) { m_custom = listener; }
    void setCustomEventResponseListener(IConnectorCustomEventResponseListener* listener) {
        m_response = listener;
    }
    // Takes out each of the three that is still installed; a host that goes away calls it.
    void removeListeners(IConnectorAdEventListener* ad, IConnectorMessageEventListener* message,
                         IConnectorCustomEventListener* custom);

    void showAdTop();
    void hideAdTop();
    void showAdBottom();
    void hideAdBottom();

    // The message, an image path (or null), a third text and the calling screen's name.
    bool postTweet(const char* text1, const char* text2, const char* text3, const char* text4);
    bool postFacebook(const char* text1, const char* text2, const char* text3, const char* text4);
    // The screens ask AppSetting::canPostLine themselves.
    bool postLine(const char* text1, const char* text2, const char* text3, const char* text4);
    bool postAnyActivity(const char* text1, const char* text2, const char* text3,
                         const char* text4);
    bool openGooglePlay(const char* address);
    bool openUrl(const char* url);
    bool sendGAEvent(const char* category, const char* action, const char* label, int value);
    bool sendGAScreenName(const char* name);
    // Scores go only while the platform has the leaderboard switched on.
    void postScore(const char* id, int score);
    void postScore(const char* id, float score, int n);
    // A null id is passed on as "".
    void showLeaderboard(const char* id);

    // The hand-shake: the game's thread announces that it is ready and waits until the
    // platform's thread has called completeInitializeFromMainThread, in either order. Each
    // completion releases one announcement.
    void initializedOnGameLayer();
    void completeInitializeFromMainThread();

    void requestEvent(int sceneIndex, int eventId, int waitMode, int nextMode);
    void showAlertDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                         const char* text3, const char* text4);
    // Null texts take the device language's defaults.
    void showReviewDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                          const char* later, const char* rate, const char* never);
    void requestExit();
    void gc();

    // The platform's answers.
    void exitProcessed(bool done);
    void responseEvent(int sceneIndex, int eventId, int waitMode, int nextMode, int result);
    void responseDialogEvent(int sceneIndex, int dialogId, int button);

private:
    std::atomic<IConnectorAdEventListener*> m_ad{nullptr};
    std::atomic<IConnectorMessageEventListener*> m_message{nullptr};
    std::atomic<IConnectorCustomEventListener*> m_custom{nullptr};
    std::atomic<IConnectorCustomEventResponseListener*> m_response{nullptr};

    // Under the monitor's lock.
    bool m_initializedOnGameLayer = false;
    bool m_initializeCompleted = false;
    KMonitor m_monitor;
};
