/*
 * Gathers findings from three sources into one list without repeats: labels on screen, the text of
 * the player's audio calls, and lines the engine logs. Label and sound findings are added while
 * they are looked at, but logged lines wait in a file-wide buffer until take() adds them, so they
 * come after the others no matter when they were logged. The sink can't carry an object, so the
 * buffer is shared, and making another watch clears it and takes the listening over.
 */
#include "playthrough/Watch.h"

#include <sstream>

#include "engine/base/Log.h"
#include "engine/system/Files.h"
#include "engine/text/Label.h"
#include "framework/app/KApplication.h"

namespace playthrough {

namespace {

// The log sink is a plain function: the one watch that listens.
Watch* g_listening = nullptr;
std::vector<std::string> g_logged;

// The launch line is dropped by exact match, so it never becomes a finding.
void logged(const char* line) {
    if (std::string(line) != KApplication::kLaunchLogLine) g_logged.emplace_back(line);
}

std::string quoted(const std::string& text) {
    std::string out = "\"";
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out + "\"";
}

}  // namespace

Watch::Watch() {
    g_listening = this;
    g_logged.clear();
    eng::setLogSink(&logged);
}

Watch::~Watch() {
    // A watch made later may hold the sink by now; then it must stay in place.
    if (g_listening == this) {
        eng::setLogSink(nullptr);
        g_listening = nullptr;
    }
}

void Watch::add(const std::string& finding) {
    // m_told isn't cleared by take(), so a finding handed out once stays told for this watch's
    // life.
    if (m_told.insert(finding).second) m_found.push_back(finding);
}

void Watch::look(const std::vector<drive::Seen>& seen) {
    for (const drive::Seen& s : seen) {
        const auto* label = dynamic_cast<const eng::Label*>(s.node);
        if (label == nullptr || label->string().empty()) continue;
        const std::string text = quoted(label->string());
        if (!label->layout().fits) add("text cut: " + text);
        // A label asked for at 40 may be drawn at 30; at 29 it is told.
        if (label->usedFontSize() < label->fontSize() * kSmallestScale) {
            std::ostringstream line;
            line << "text shrunk to " << label->usedFontSize() << " of " << label->fontSize()
                 << ": " << text;
            add(line.str());
        }
        if (!label->missingCharacters().empty()) add("glyph missing: " + text);
    }
}

void Watch::listen(const std::string& calls) {
    std::istringstream lines(calls);
    for (std::string line; std::getline(lines, line);) {
        for (const char* kind : {"audio playMusic ", "audio preloadMusic ", "audio playEffect ",
                                 "audio preloadEffect "}) {
            const std::string prefix = kind;
            if (line.rfind(prefix, 0) != 0) continue;
            std::istringstream words(line.substr(prefix.size()));
            std::string path;
            words >> path;
            if (path.rfind('#', 0) == 0) words >> path;  // an effect's id comes first
            if (!eng::Files::exists(path)) add("sound missing: " + path);
        }
    }
}

std::vector<std::string> Watch::take() {
    for (const std::string& line : g_logged) add("log: " + line);
    g_logged.clear();
    return std::move(m_found);
}

}  // namespace playthrough
