#pragma once

#include <map>
#include <optional>
#include <utility>

#include "desktop/host/AnswerQueue.h"
#include "support/HostRecorder.h"

class KConnector;

// The tests' platform side: it writes down every call and gives the answers a test chose, per
// scene and event id (or dialog id), and for the exit question. Like the phone, it answers on
// the game's thread in a later frame: deliver() hands them in, before a frame. A request without
// a chosen answer stays unanswered.
class ScriptedHost : public HostRecorder {
public:
    explicit ScriptedHost(KConnector& connector);
    ~ScriptedHost() override;

    // Becomes the connector's three listeners, until it is destroyed.
    void install();

    void answerEvent(int scene, int event, int result) { m_events[{scene, event}] = result; }
    void answerDialog(int scene, int dialog, int button) { m_dialogs[{scene, dialog}] = button; }
    void answerExit(bool done) { m_exit = done; }

    void deliver() { m_answers.deliver(); }
    bool hasPendingAnswers() const { return !m_answers.empty(); }

    void onRequestEvent(int scene, int event, int wait, int next) override;
    void onShowAlertDialog(int scene, int dialog, const char* title, const char* message,
                           const char* text3, const char* text4) override;
    void onShowReviewDialog(int scene, int dialog, const char* title, const char* message,
                            const char* later, const char* rate, const char* never) override;
    void onRequestExit() override;

private:
    void answerDialogLater(int scene, int dialog);

    KConnector& m_connector;
    desktop::AnswerQueue m_answers;
    std::map<std::pair<int, int>, int> m_events;
    std::map<std::pair<int, int>, int> m_dialogs;
    std::optional<bool> m_exit;
};
