#pragma once

#include <string>
#include <vector>

#include "framework/connector/IConnectorListeners.h"

// The connector's three listeners, written down: every call becomes one line, texts quoted and
// null as null, and goes on to the listeners behind (when there are any). The driver puts it in
// front of the desktop host for its `calls`; the scripted host builds on it.
class HostRecorder : public IConnectorAdEventListener,
                     public IConnectorMessageEventListener,
                     public IConnectorCustomEventListener {
public:
    HostRecorder() = default;
    HostRecorder(IConnectorAdEventListener* ad, IConnectorMessageEventListener* message,
                 IConnectorCustomEventListener* custom)
        : m_ad(ad), m_message(message), m_custom(custom) {}

    // The lines since the last take.
    std::vector<std::string> take();
    const std::vector<std::string>& calls() const { return m_calls; }

    void showAdTop() override;
    void hideAdTop() override;
    void showAdBottom() override;
    void hideAdBottom() override;

    void onPostTweet(const char* a, const char* b, const char* c, const char* d) override;
    void onPostFacebook(const char* a, const char* b, const char* c, const char* d) override;
    void onPostLine(const char* a, const char* b, const char* c, const char* d) override;
    void onPostAnyActivity(const char* a, const char* b, const char* c, const char* d) override;
    void openUrl(const char* url) override;
    void sendGAEvent(const char* category, const char* action, const char* label,
                     int value) override;
    void sendGAScreenName(const char* name) override;
    void onPostScore(const char* id, int score) override;
    void onPostScore(const char* id, float score, int n) override;
    void onShowLeaderboard(const char* id) override;
    void onOpenGooglePlay(const char* address) override;

    void onInitializedOnGameLayer() override;
    void onRequestEvent(int scene, int event, int wait, int next) override;
    void response(int scene, int event, int wait, int next, int result) override;
    void onShowAlertDialog(int scene, int dialog, const char* title, const char* message,
                           const char* text3, const char* text4) override;
    void onShowReviewDialog(int scene, int dialog, const char* title, const char* message,
                            const char* later, const char* rate, const char* never) override;
    void responseDialog(int scene, int dialog, int button) override;
    void onRequestExit() override;
    void onGC() override;

protected:
    void record(const char* name, std::vector<std::string> args = {});
    static std::string text(const char* t);
    static std::string num(int n) { return std::to_string(n); }

private:
    IConnectorAdEventListener* m_ad = nullptr;
    IConnectorMessageEventListener* m_message = nullptr;
    IConnectorCustomEventListener* m_custom = nullptr;
    std::vector<std::string> m_calls;
};
