#pragma once

#include <functional>
#include <string>
#include <thread>

#include "desktop/host/AnswerQueue.h"
#include "desktop/host/HostOverlay.h"
#include "engine/base/Types.h"
#include "framework/connector/IConnectorListeners.h"

class KConnector;

namespace desktop {

// The desktop's stand-in for the phone's activity behind the connector. It answers every event
// that a scene waits for (there are no ads or videos here), asks the exit question and shows
// the game's dialogs inside the window, puts shared words on the clipboard and says which
// buttons belong to the phone. Analytics and scores go nowhere, and no text it is given ever
// reaches a shell. Answers are handed in on the game's thread at the start of a later frame.
class DesktopHost : public IConnectorAdEventListener,
                    public IConnectorMessageEventListener,
                    public IConnectorCustomEventListener {
public:
    // Puts text on the system's clipboard; false when it can't.
    using Clipboard = std::function<bool(const std::string&)>;

    explicit DesktopHost(KConnector& connector);
    ~DesktopHost() override;
    DesktopHost(const DesktopHost&) = delete;
    DesktopHost& operator=(const DesktopHost&) = delete;

    // Becomes the connector's three listeners; the destructor takes them out again.
    void install();
    void setClipboard(Clipboard clipboard) { m_clipboard = std::move(clipboard); }

    // Once a frame, on the game's thread, before the game's frame: hands the answers in and
    // moves the overlay's time on.
    void beforeFrame(float dt);
    HostOverlay& overlay() { return m_overlay; }

    // The player's input, in frame pixels from the top left: to an open dialog, else to the
    // game. A touch goes on to whoever took its beginning.
    void touchBegan(eng::Vec2 framePixel);
    void touchMoved(eng::Vec2 framePixel);
    void touchEnded(eng::Vec2 framePixel);
    void touchCancelled();
    void backPressed();

    void showAdTop() override {}
    void hideAdTop() override {}
    void showAdBottom() override {}
    void hideAdBottom() override {}

    void onPostTweet(const char* text1, const char* text2, const char* text3,
                     const char* text4) override;
    void onPostFacebook(const char* text1, const char* text2, const char* text3,
                        const char* text4) override;
    void onPostLine(const char* text1, const char* text2, const char* text3,
                    const char* text4) override;
    void onPostAnyActivity(const char* text1, const char* text2, const char* text3,
                           const char* text4) override;
    void openUrl(const char* url) override;
    void sendGAEvent(const char*, const char*, const char*, int) override {}
    void sendGAScreenName(const char*) override {}
    void onPostScore(const char*, int) override {}
    void onPostScore(const char*, float, int) override {}
    void onShowLeaderboard(const char* id) override;
    void onOpenGooglePlay(const char* address) override;

    void onInitializedOnGameLayer() override;
    void onRequestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) override;
    void response(int sceneIndex, int eventId, int waitMode, int nextMode, int result) override;
    void onShowAlertDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                           const char* text3, const char* text4) override;
    void onShowReviewDialog(int sceneIndex, int dialogId, const char* title, const char* message,
                            const char* later, const char* rate, const char* never) override;
    void responseDialog(int sceneIndex, int dialogId, int button) override;
    void onRequestExit() override;
    void onGC() override {}

private:
    void share(const char* message, const char* picture, const char* link);
    void showInformation(const char* title, std::string message);
    void answerDialogLater(int sceneIndex, int dialogId, int button);

    enum class TouchOwner { None, Game, Overlay };

    KConnector& m_connector;
    Clipboard m_clipboard;
    AnswerQueue m_answers;
    HostOverlay m_overlay;
    TouchOwner m_touchOwner = TouchOwner::None;
    std::jthread m_handshake;
};

}  // namespace desktop
