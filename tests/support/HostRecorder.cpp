/*
 * Turns each listener call into one line of text and then passes it on to the listener behind, if
 * there is one. The overrides share one pattern: text and num format the arguments, record joins
 * them into a line and appends it to m_calls, and the original arguments go on unchanged. The
 * lines gather in call order until take empties the list. Tests compare them as whole strings, so
 * a change to the format here changes what they must expect.
 */
#include "support/HostRecorder.h"

#include <cstdio>
#include <utility>

// std::exchange moves the lines out and leaves an empty list, so a second take straight after
// gives nothing.
std::vector<std::string> HostRecorder::take() { return std::exchange(m_calls, {}); }

// A null pointer becomes the bare word null, while the text "null" keeps its quotes, so the two
// can be told apart. A newline is written as backslash and n, which keeps each call on a single
// line.
std::string HostRecorder::text(const char* t) {
    if (!t) return "null";
    std::string quoted = "\"";
    for (const char* c = t; *c; ++c) quoted += *c == '\n' ? std::string("\\n") : std::string(1, *c);
    return quoted + "\"";
}

// The arguments arrive already formatted; the comma goes before each one but the first. Two texts
// a and b give name("a", "b"), and an empty list gives name().
void HostRecorder::record(const char* name, std::vector<std::string> args) {
    std::string line = std::string(name) + "(";
    for (std::size_t i = 0; i < args.size(); ++i) line += (i ? ", " : "") + args[i];
    m_calls.push_back(line + ")");
}

void HostRecorder::showAdTop() {
    // The line is written before the call goes on, so anything the listener behind sets off in
    // turn is noted after its cause. This order holds for all the overrides below.
    record("showAdTop");
    if (m_ad) m_ad->showAdTop();
}

void HostRecorder::hideAdTop() {
    record("hideAdTop");
    if (m_ad) m_ad->hideAdTop();
}

void HostRecorder::showAdBottom() {
    record("showAdBottom");
    if (m_ad) m_ad->showAdBottom();
}

void HostRecorder::hideAdBottom() {
    record("hideAdBottom");
    if (m_ad) m_ad->hideAdBottom();
}

void HostRecorder::onPostTweet(const char* a, const char* b, const char* c, const char* d) {
    // The quoted copies are for the line only; the listener behind gets the pointers as they came,
    // null included.
    record("onPostTweet", {text(a), text(b), text(c), text(d)});
    if (m_message) m_message->onPostTweet(a, b, c, d);
}

void HostRecorder::onPostFacebook(const char* a, const char* b, const char* c, const char* d) {
    record("onPostFacebook", {text(a), text(b), text(c), text(d)});
    if (m_message) m_message->onPostFacebook(a, b, c, d);
}

void HostRecorder::onPostLine(const char* a, const char* b, const char* c, const char* d) {
    record("onPostLine", {text(a), text(b), text(c), text(d)});
    if (m_message) m_message->onPostLine(a, b, c, d);
}

void HostRecorder::onPostAnyActivity(const char* a, const char* b, const char* c, const char* d) {
    record("onPostAnyActivity", {text(a), text(b), text(c), text(d)});
    if (m_message) m_message->onPostAnyActivity(a, b, c, d);
}

void HostRecorder::openUrl(const char* url) {
    record("openUrl", {text(url)});
    if (m_message) m_message->openUrl(url);
}

void HostRecorder::sendGAEvent(const char* category, const char* action, const char* label,
                               int value) {
    // The value goes in without quotes, so the number 0 and the text "0" give different lines.
    record("sendGAEvent", {text(category), text(action), text(label), num(value)});
    if (m_message) m_message->sendGAEvent(category, action, label, value);
}

void HostRecorder::sendGAScreenName(const char* name) {
    record("sendGAScreenName", {text(name)});
    if (m_message) m_message->sendGAScreenName(name);
}

void HostRecorder::onPostScore(const char* id, int score) {
    record("onPostScore", {text(id), num(score)});
    if (m_message) m_message->onPostScore(id, score);
}

void HostRecorder::onPostScore(const char* id, float score, int n) {
    char value[32];
    // %g drops trailing zeros and keeps six significant digits: 1.5 stays 1.5, 100 has no decimal
    // point, and 1234567 becomes 1.23457e+06. The buffer is ample for any float in this form.
    std::snprintf(value, sizeof value, "%g", score);
    // This overload shares its name with the one for whole scores; in the lines only the third
    // argument tells them apart, as a float of 100 also reads 100.
    record("onPostScore", {text(id), value, num(n)});
    if (m_message) m_message->onPostScore(id, score, n);
}

void HostRecorder::onShowLeaderboard(const char* id) {
    record("onShowLeaderboard", {text(id)});
    if (m_message) m_message->onShowLeaderboard(id);
}

void HostRecorder::onOpenGooglePlay(const char* address) {
    record("onOpenGooglePlay", {text(address)});
    if (m_message) m_message->onOpenGooglePlay(address);
}

void HostRecorder::onInitializedOnGameLayer() {
    record("onInitializedOnGameLayer");
    if (m_custom) m_custom->onInitializedOnGameLayer();
}

void HostRecorder::onRequestEvent(int scene, int event, int wait, int next) {
    record("onRequestEvent", {num(scene), num(event), num(wait), num(next)});
    if (m_custom) m_custom->onRequestEvent(scene, event, wait, next);
}

void HostRecorder::response(int scene, int event, int wait, int next, int result) {
    // Same order of numbers as onRequestEvent, with the result added at the end, so a request and
    // its response can be matched by eye.
    record("response", {num(scene), num(event), num(wait), num(next), num(result)});
    if (m_custom) m_custom->response(scene, event, wait, next, result);
}

void HostRecorder::onShowAlertDialog(int scene, int dialog, const char* title, const char* message,
                                     const char* text3, const char* text4) {
    // A dialog's two ids come first and its texts after them, in the order of the parameters; a
    // text that was not given shows as null.
    record("onShowAlertDialog",
           {num(scene), num(dialog), text(title), text(message), text(text3), text(text4)});
    if (m_custom) m_custom->onShowAlertDialog(scene, dialog, title, message, text3, text4);
}

void HostRecorder::onShowReviewDialog(int scene, int dialog, const char* title, const char* message,
                                      const char* later, const char* rate, const char* never) {
    record("onShowReviewDialog", {num(scene), num(dialog), text(title), text(message), text(later),
                                  text(rate), text(never)});
    if (m_custom) {
        m_custom->onShowReviewDialog(scene, dialog, title, message, later, rate, never);
    }
}

void HostRecorder::responseDialog(int scene, int dialog, int button) {
    record("responseDialog", {num(scene), num(dialog), num(button)});
    if (m_custom) m_custom->responseDialog(scene, dialog, button);
}

void HostRecorder::onRequestExit() {
    // ScriptedHost overrides this and calls it first, so the request is noted whether or not an
    // answer was chosen.
    record("onRequestExit");
    if (m_custom) m_custom->onRequestExit();
}

void HostRecorder::onGC() {
    record("onGC");
    if (m_custom) m_custom->onGC();
}
