/*
 * Answers the connector's calls on the desktop, where a dialog, a notice or a queued reply takes
 * the place of the phone's services. Calls come in through the listeners set by install, and
 * replies to events and dialogs go back through m_answers when beforeFrame runs. Input goes the
 * other way: a touch or back press is offered to the overlay first and reaches the director only
 * if the overlay doesn't take it.
 */
#include "desktop/host/DesktopHost.h"

#include "desktop/host/EventRules.h"
#include "desktop/host/HostTexts.h"
#include "engine/scene/Director.h"
#include "engine/system/Language.h"
#include "framework/connector/KConnector.h"

namespace desktop {

namespace {

// Cancel is also what the exit dialog answers when it is dismissed, so sending it away keeps the
// game running.
constexpr int kExitCancel = 0;
constexpr int kExitQuit = 1;
// The review dialog's answers, as the creation-result screen reads them.
constexpr int kReviewLater = 0;
constexpr int kReviewRate = 1;
constexpr int kReviewNever = 2;
// An alert answers 1 for its first button, 2 for its second and 0 when it is sent away.
constexpr int kAlertDismissed = 0;
constexpr int kAlertFirst = 1;
constexpr int kAlertSecond = 2;

const char* words(const eng::TextPair& pair) { return eng::Language::pick(pair); }

bool hasText(const char* text) { return text != nullptr && *text != '\0'; }

std::string orEmpty(const char* text) { return text ? text : ""; }

eng::Director& director() { return eng::Director::shared(); }

}  // namespace

DesktopHost::DesktopHost(KConnector& connector) : m_connector(connector) {}

DesktopHost::~DesktopHost() {
    // Only our own registrations come out: a host installed after us stays.
    m_connector.removeListeners(this, this, this);
}

// One object takes all three listener roles, and the destructor removes the same three.
void DesktopHost::install() {
    m_connector.setAdEventListener(this);
    m_connector.setMessageEventListener(this);
    m_connector.setCustomEventListener(this);
}

void DesktopHost::beforeFrame(float dt) {
    // Answers run before the tick, so a dialog opened by one of them is already there when the
    // overlay moves on.
    m_answers.deliver();
    m_overlay.tick(dt);
}

// Input

void DesktopHost::touchBegan(eng::Vec2 p) {
    // The owner is chosen at the press and kept until the touch ends. A press that began on a
    // dialog therefore doesn't turn into a game touch if the dialog closes under it, and a second
    // press is ignored meanwhile.
    if (m_touchOwner != TouchOwner::None) return;
    if (m_overlay.touchBegan(p)) {
        m_touchOwner = TouchOwner::Overlay;
    } else {
        m_touchOwner = TouchOwner::Game;
        director().touchesBegan({{0, p.x, p.y}});
    }
}

void DesktopHost::touchMoved(eng::Vec2 p) {
    if (m_touchOwner == TouchOwner::Overlay) m_overlay.touchMoved(p);
    if (m_touchOwner == TouchOwner::Game) director().touchesMoved({{0, p.x, p.y}});
}

void DesktopHost::touchEnded(eng::Vec2 p) {
    if (m_touchOwner == TouchOwner::Overlay) m_overlay.touchEnded(p);
    if (m_touchOwner == TouchOwner::Game) director().touchesEnded({{0, p.x, p.y}});
    // Cleared whoever had the touch; otherwise touchBegan would refuse the next press.
    m_touchOwner = TouchOwner::None;
}

void DesktopHost::touchCancelled() {
    if (m_touchOwner == TouchOwner::Game) director().touchesCancelled({eng::RawTouch{}});
    m_touchOwner = TouchOwner::None;
}

void DesktopHost::backPressed() {
    if (!m_overlay.back()) director().keyPressed(eng::Key::Back);
}

// Shares and addresses

void DesktopHost::share(const char* message, const char* picture, const char* link) {
    std::string text = hasText(message) ? message : "";
    // The line break goes in only between two texts: a message and a link take two lines, while a
    // link alone starts the text.
    if (hasText(link)) text += (text.empty() ? "" : "\n") + std::string(link);
    // The clipboard is called only when one is set and there is text to copy; in the other cases
    // the dialog uses the no-clipboard wording.
    const bool copied = m_clipboard && !text.empty() && m_clipboard(text);
    std::string said = words(copied ? HostTexts::kShareCopied : HostTexts::kShareNoClipboard);
    if (hasText(picture)) {
        // Only the text goes to the clipboard, so the picture is given by its name on a line of
        // its own.
        said += "\n" + std::string(words(HostTexts::kSharePicture)) + "\n" + picture;
    }
    showInformation(words(HostTexts::kShareTitle), said);
}

// This and the three posts below end in the same dialog: the first three texts become message,
// picture and link, and the fourth argument is unused.
void DesktopHost::onPostTweet(const char* text1, const char* text2, const char* text3,
                              const char*) {
    share(text1, text2, text3);
}

void DesktopHost::onPostFacebook(const char* text1, const char* text2, const char* text3,
                                 const char*) {
    share(text1, text2, text3);
}

void DesktopHost::onPostLine(const char* text1, const char* text2, const char* text3, const char*) {
    share(text1, text2, text3);
}

void DesktopHost::onPostAnyActivity(const char* text1, const char* text2, const char* text3,
                                    const char*) {
    share(text1, text2, text3);
}

// The game opens addresses only for its store page.
void DesktopHost::openUrl(const char*) { m_overlay.notice(words(HostTexts::kStoreOnPhone)); }

void DesktopHost::onOpenGooglePlay(const char*) {
    m_overlay.notice(words(HostTexts::kStoreOnPhone));
}

void DesktopHost::onShowLeaderboard(const char*) {
    m_overlay.notice(words(HostTexts::kLeaderboardOnPhone));
}

// Events, dialogs and the exit question

// Nothing in the game waits for the hand-shake; should something ask, the answer comes from
// another thread, as the activity's would.
void DesktopHost::onInitializedOnGameLayer() {
    // A jthread joins when it is replaced or destroyed, so a second call first waits for the
    // earlier thread, and the host's destruction waits for the last one.
    m_handshake = std::jthread([this] { m_connector.completeInitializeFromMainThread(); });
}

void DesktopHost::onRequestEvent(int sceneIndex, int eventId, int waitMode, int nextMode) {
    const EventRule* rule = findEventRule(sceneIndex, eventId);
    // A request without a rule gets no answer at all, so a scene must not count on one.
    if (rule == nullptr) return;
    switch (rule->reply) {
        case EventReply::Answer:
            // The lambda copies the ids but only the pointer to the rule, so the rule has to exist
            // until the answer is delivered.
            m_answers.post(
                [=, this] { response(sceneIndex, eventId, waitMode, nextMode, rule->result); });
            break;
        // This reply and the next only show something: no answer is posted, and the request's two
        // modes go unused.
        case EventReply::ChatNotice:
            m_overlay.notice(words(HostTexts::kChatOnPhone));
            break;
        case EventReply::PrivacyDialog:
            showInformation(words(HostTexts::kPrivacyTitle), words(HostTexts::kPrivacyMessage));
            break;
    }
}

void DesktopHost::response(int sceneIndex, int eventId, int waitMode, int nextMode, int result) {
    m_connector.responseEvent(sceneIndex, eventId, waitMode, nextMode, result);
}

void DesktopHost::responseDialog(int sceneIndex, int dialogId, int button) {
    m_connector.responseDialogEvent(sceneIndex, dialogId, button);
}

// Used by the dialogs' button callbacks. Posting moves the scene's reaction out of the overlay's
// handling of the click and into beforeFrame.
void DesktopHost::answerDialogLater(int sceneIndex, int dialogId, int button) {
    m_answers.post([=, this] { responseDialog(sceneIndex, dialogId, button); });
}

void DesktopHost::showInformation(const char* title, std::string message) {
    // There is no callback, so nobody is told when the dialog closes; its button and a dismissal
    // both carry 0.
    HostDialog dialog{title, std::move(message), {{words(HostTexts::kOk), 0, true}}, 0, nullptr};
    m_overlay.show(std::move(dialog));
}

void DesktopHost::onShowAlertDialog(int sceneIndex, int dialogId, const char* title,
                                    const char* message, const char* text3, const char* text4) {
    HostDialog dialog{orEmpty(title), orEmpty(message), {}, kAlertDismissed, nullptr};
    // The second button is listed first, but the answers stay tied to the texts: "Yes" and "No" as
    // text3 and text4 give No with 2, then Yes with 1. With text4 alone there is one button
    // answering 2, and with neither there is an OK answering 1.
    if (hasText(text4)) dialog.buttons.push_back({text4, kAlertSecond, false});
    if (hasText(text3) || !hasText(text4)) {
        dialog.buttons.push_back(
            {hasText(text3) ? text3 : words(HostTexts::kOk), kAlertFirst, true});
    }
    // The ids are captured by value because the callback runs after this method has returned.
    dialog.answered = [=, this](int button) { answerDialogLater(sceneIndex, dialogId, button); };
    m_overlay.show(std::move(dialog));
}

void DesktopHost::onShowReviewDialog(int sceneIndex, int dialogId, const char* title,
                                     const char* message, const char* later, const char* rate,
                                     const char* never) {
    // The buttons are listed as rate, later, never, while the parameters arrive as later, rate,
    // never. Sending the dialog away counts as later.
    HostDialog dialog{orEmpty(title),
                      orEmpty(message),
                      {{orEmpty(rate), kReviewRate, true},
                       {orEmpty(later), kReviewLater, false},
                       {orEmpty(never), kReviewNever, false}},
                      kReviewLater,
                      [=, this](int button) { answerDialogLater(sceneIndex, dialogId, button); }};
    m_overlay.show(std::move(dialog));
}

// The game is paused while the question is open; the answer comes in the frame after the
// click, and a quit ends the engine, which closes the window with the save as it stands.
void DesktopHost::onRequestExit() {
    HostDialog dialog{
        words(HostTexts::kExitTitle),
        words(HostTexts::kExitMessage),
        {{words(HostTexts::kExitKeepPlaying), kExitCancel, false},
         {words(HostTexts::kExitQuit), kExitQuit, true}},
        kExitCancel,
        [this](int answer) {
            // Posted for both answers, because the paused game has to hear of a cancel as well;
            // only kExitQuit passes true.
            m_answers.post([this, answer] { m_connector.exitProcessed(answer == kExitQuit); });
        }};
    m_overlay.show(std::move(dialog));
}

}  // namespace desktop
