#pragma once

#include "framework/connector/IConnectorListeners.h"

class KConnector;

// The connector's listeners on the phone: each call becomes a call of a static void method of
// the activity's class vornakest/kbase/activity/JniInterface. A null text that the activity
// can't take becomes "".
class MyAdEventListener : public IConnectorAdEventListener {
public:
    void showAdTop() override;
    void hideAdTop() override;
    void showAdBottom() override;
    void hideAdBottom() override;
};

class MyMessageEventListener : public IConnectorMessageEventListener {
public:
    void onPostTweet(const char* text1, const char* text2, const char* text3,
                     const char* text4) override;
    void onPostFacebook(const char* text1, const char* text2, const char* text3,
                        const char* text4) override;
    void onPostLine(const char* text1, const char* text2, const char* text3,
                    const char* text4) override;
    void onPostAnyActivity(const char* text1, const char* text2, const char* text3,
                           const char* text4) override;
    void openUrl(const char* url) override;
    void sendGAEvent(const char* category, const char* action, const char* label,
                     int value) override;
    void sendGAScreenName(const char* name) override;
    void onPostScore(const char* id, int score) override;
    void onPostScore(const char* id, float score, int n) override;
    void onShowLeaderboard(const char* id) override;
    void onOpenGooglePlay(const char* address) override;
};

// Also carries the platform's answers back into the connector it was built with.
class MyCustomEventListener : public IConnectorCustomEventListener {
public:
    explicit MyCustomEventListener(KConnector* connector) : m_connector(connector) {}

    void onInitializedOnGameLayer() override;
    void onRequestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) override;
    void response(int sceneIndex, int eventId, int waitMode, int nextMode, int result) override;
    void onShowAlertDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                           const char* text3, const char* text4) override;
    void onShowReviewDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                            const char* later, const char* rate, const char* never) override;
    void responseDialog(int sceneIndex, int dialogId, int button) override;
    void onRequestExit() override;
    void onGC() override;

private:
    KConnector* m_connector;
};

// The three listeners of the library, built when it is loaded; the native initialisation
// installs them into the shared connector.
struct MyJniListeners {
    static MyAdEventListener& ad();
    static MyMessageEventListener& message();
    static MyCustomEventListener& custom();
    static void installInto(KConnector& connector);
};
