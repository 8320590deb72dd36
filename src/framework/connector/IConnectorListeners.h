#pragma once

// The four doors of the connector. The first three lead to the platform side (the phone's
// activity over JNI, the desktop window, or a test's scripted host); the fourth brings the
// platform's answers back to the scene switcher.

// Advertising banners at the top and bottom of the screen.
class IConnectorAdEventListener {
public:
    virtual ~IConnectorAdEventListener() = default;
    virtual void showAdTop() = 0;
    virtual void hideAdTop() = 0;
    virtual void showAdBottom() = 0;
    virtual void hideAdBottom() = 0;
};

// Posts to share apps, addresses, analytics and leaderboards. A post's four texts are the
// message, an image path, a third text and the calling screen's name.
class IConnectorMessageEventListener {
public:
    virtual ~IConnectorMessageEventListener() = default;
    virtual void onPostTweet(const char* text1, const char* text2, const char* text3,
                             const char* text4) = 0;
    virtual void onPostFacebook(const char* text1, const char* text2, const char* text3,
                                const char* text4) = 0;
    virtual void onPostLine(const char* text1, const char* text2, const char* text3,
                            const char* text4) = 0;
    virtual void onPostAnyActivity(const char* text1, const char* text2, const char* text3,
                                   const char* text4) = 0;
    virtual void openUrl(const char* url) = 0;
    virtual void sendGAEvent(const char* category, const char* action, const char* label,
                             int value) = 0;
    virtual void sendGAScreenName(const char* name) = 0;
    virtual void onPostScore(const char* id, int score) = 0;
    virtual void onPostScore(const char* id, float score, int n) = 0;
    virtual void onShowLeaderboard(const char* id) = 0;
    virtual void onOpenGooglePlay(const char* address) = 0;
};

// Requests that the platform answers later: events, dialogs, the exit question. response and
// responseDialog carry those answers back into the connector.
class IConnectorCustomEventListener {
public:
    virtual ~IConnectorCustomEventListener() = default;
    virtual void onInitializedOnGameLayer() = 0;
    virtual void onRequestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) = 0;
    virtual void response(int sceneIndex, int eventId, int waitMode, int nextMode, int result) = 0;
    virtual void onShowAlertDialog(int sceneIndex, int dialogId, const char* title,
                                   const char* message, const char* text3, const char* text4) = 0;
    virtual void onShowReviewDialog(int sceneIndex, int dialogId, const char* title,
                                    const char* message, const char* later, const char* rate,
                                    const char* never) = 0;
    virtual void responseDialog(int sceneIndex, int dialogId, int button) = 0;
    virtual void onRequestExit() = 0;
    virtual void onGC() = 0;
};

// The platform's answers, for the scene switcher to route to the current scene.
class IConnectorCustomEventResponseListener {
public:
    virtual ~IConnectorCustomEventResponseListener() = default;
    virtual void onReceiveResponse(int sceneIndex, int eventId, int waitMode, int nextMode,
                                   int result) = 0;
    virtual void onReceiveDialogResponse(int sceneIndex, int dialogId, int button) = 0;
    virtual void onExitDone() = 0;
    virtual void onExitCancel() = 0;
};
