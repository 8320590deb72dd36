/*
 * Notes each request through HostRecorder, then looks up the answer chosen for it and queues that
 * answer as a call back into the connector. Nothing is answered inside the request itself; the
 * queued calls run when deliver is called.
 */
#include "support/ScriptedHost.h"

#include "framework/connector/KConnector.h"

ScriptedHost::ScriptedHost(KConnector& connector) : m_connector(connector) {}

// The connector is held by reference and used here, so it must outlive this host.
ScriptedHost::~ScriptedHost() { m_connector.removeListeners(this, this, this); }

void ScriptedHost::install() {
    m_connector.setAdEventListener(this);
    m_connector.setMessageEventListener(this);
    m_connector.setCustomEventListener(this);
}

void ScriptedHost::onRequestEvent(int scene, int event, int wait, int next) {
    HostRecorder::onRequestEvent(scene, event, wait, next);
    auto chosen = m_events.find({scene, event});
    if (chosen == m_events.end()) return;
    const int result = chosen->second;
    // Everything is captured by value, the result included: changing the chosen answer later does
    // not touch one already queued.
    m_answers.post([=, this] { m_connector.responseEvent(scene, event, wait, next, result); });
}

void ScriptedHost::answerDialogLater(int scene, int dialog) {
    auto chosen = m_dialogs.find({scene, dialog});
    if (chosen == m_dialogs.end()) return;
    const int button = chosen->second;
    m_answers.post([=, this] { m_connector.responseDialogEvent(scene, dialog, button); });
}

void ScriptedHost::onShowAlertDialog(int scene, int dialog, const char* title, const char* message,
                                     const char* text3, const char* text4) {
    HostRecorder::onShowAlertDialog(scene, dialog, title, message, text3, text4);
    answerDialogLater(scene, dialog);
}

void ScriptedHost::onShowReviewDialog(int scene, int dialog, const char* title, const char* message,
                                      const char* later, const char* rate, const char* never) {
    HostRecorder::onShowReviewDialog(scene, dialog, title, message, later, rate, never);
    answerDialogLater(scene, dialog);
}

void ScriptedHost::onRequestExit() {
    HostRecorder::onRequestExit();
    // An exit answer that was never chosen is not the same as false: without one nothing is
    // queued, while false is delivered as a cancelled exit.
    if (!m_exit) return;
    const bool done = *m_exit;
    m_answers.post([=, this] { m_connector.exitProcessed(done); });
}
