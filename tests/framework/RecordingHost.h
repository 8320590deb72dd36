#pragma once

#include <string>
#include <vector>

#include "framework/connector/IConnectorListeners.h"

// Stands in for the platform side: writes every call it gets as one line, texts quoted and
// null as null, so that a test compares what the platform saw with one list.
class RecordingHost : public IConnectorAdEventListener,
                      public IConnectorMessageEventListener,
                      public IConnectorCustomEventListener,
                      public IConnectorCustomEventResponseListener {
public:
    std::vector<std::string> calls;

    std::vector<std::string> take() { return std::exchange(calls, {}); }

    void showAdTop() override { record("showAdTop"); }
    void hideAdTop() override { record("hideAdTop"); }
    void showAdBottom() override { record("showAdBottom"); }
    void hideAdBottom() override { record("hideAdBottom"); }

    void onPostTweet(const char* a, const char* b, const char* c, const char* d) override {
        record("onPostTweet", {text(a), text(b), text(c), text(d)});
    }
    void onPostFacebook(const char* a, const char* b, const char* c, const char* d) override {
        record("onPostFacebook", {text(a), text(b), text(c), text(d)});
    }
    void onPostLine(const char* a, const char* b, const char* c, const char* d) override {
        record("onPostLine", {text(a), text(b), text(c), text(d)});
    }
    void onPostAnyActivity(const char* a, const char* b, const char* c, const char* d) override {
        record("onPostAnyActivity", {text(a), text(b), text(c), text(d)});
    }
    void openUrl(const char* url) override { record("openUrl", {text(url)}); }
    void sendGAEvent(const char* c, const char* a, const char* l, int v) override {
        record("sendGAEvent", {text(c), text(a), text(l), std::to_string(v)});
    }
    void sendGAScreenName(const char* name) override { record("sendGAScreenName", {text(name)}); }
    void onPostScore(const char* id, int score) override {
        record("onPostScore", {text(id), std::to_string(score)});
    }
    void onPostScore(const char* id, float score, int n) override {
        record("onPostScore", {text(id), std::to_string(score), std::to_string(n)});
    }
    void onShowLeaderboard(const char* id) override { record("onShowLeaderboard", {text(id)}); }
    void onOpenGooglePlay(const char* address) override {
        record("onOpenGooglePlay", {text(address)});
    }

    void onInitializedOnGameLayer() override { record("onInitializedOnGameLayer"); }
    void onRequestEvent(int scene, int event, int wait, int next) override {
        record("onRequestEvent", {num(scene), num(event), num(wait), num(next)});
    }
    void response(int scene, int event, int wait, int next, int result) override {
        record("response", {num(scene), num(event), num(wait), num(next), num(result)});
    }
    void onShowAlertDialog(int scene, int dialog, const char* title, const char* message,
                           const char* c, const char* d) override {
        record("onShowAlertDialog",
               {num(scene), num(dialog), text(title), text(message), text(c), text(d)});
    }
    void onShowReviewDialog(int scene, int dialog, const char* title, const char* message,
                            const char* later, const char* rate, const char* never) override {
        record("onShowReviewDialog", {num(scene), num(dialog), text(title), text(message),
                                      text(later), text(rate), text(never)});
    }
    void responseDialog(int scene, int dialog, int button) override {
        record("responseDialog", {num(scene), num(dialog), num(button)});
    }
    void onRequestExit() override { record("onRequestExit"); }
    void onGC() override { record("onGC"); }

    void onReceiveResponse(int scene, int event, int wait, int next, int result) override {
        record("onReceiveResponse", {num(scene), num(event), num(wait), num(next), num(result)});
    }
    void onReceiveDialogResponse(int scene, int dialog, int button) override {
        record("onReceiveDialogResponse", {num(scene), num(dialog), num(button)});
    }
    void onExitDone() override { record("onExitDone"); }
    void onExitCancel() override { record("onExitCancel"); }

private:
    static std::string text(const char* t) { return t ? "\"" + std::string(t) + "\"" : "null"; }
    static std::string num(int n) { return std::to_string(n); }

    void record(const char* name, std::vector<std::string> args = {}) {
        std::string line = std::string(name) + "(";
        for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
        calls.push_back(line + ")");
    }
};
