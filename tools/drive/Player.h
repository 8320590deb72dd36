#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Types.h"
#include "tools/drive/Script.h"

namespace eng {
class GlRenderer;
class Node;
class VirtualClock;
}  // namespace eng

namespace drive {

// Something on screen that a player can see: a picture or a text, with its box in window
// pixels from the top left.
struct Seen {
    enum class Kind { Picture, Text, Skeleton } kind;
    std::string name;  // frame or file of a picture, the words of a text
    eng::Rect box;     // origin at the box's top left
    const eng::Node* node = nullptr;
};

// The player's moves: touches, the back key and the passing of time on a virtual clock, one
// frame at a time. The driver reads them from a script; tests call them directly.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Player(eng::VirtualClock& clock);

    // Where screenshots are drawn; without one, shot fails.
    void setRenderer(eng::GlRenderer* renderer) { m_renderer = renderer; }
    // Called while the game is away (in the background), for the host to pause and resume.
    void setBackgroundHooks(std::function<void()> enter, std::function<void()> leave);
    // Sources of the lines that `calls` prints (the host's requests, the audio device's calls).
    void addCallSource(std::function<std::vector<std::string>()> source);

    // Carries one command out; false with the reason when it can't be. Output goes to out.
    bool run(const Command& command, std::string& out, std::string& error);

    void frame();
    void wait(double seconds);
    void tap(eng::Vec2 windowPixel);
    bool tap(const std::string& name, std::string& error);
    void drag(eng::Vec2 from, eng::Vec2 to);
    void back();
    void away(double seconds);
    bool shot(const std::string& file, std::string& error);

    // Everything visible, back to front.
    std::vector<Seen> seen() const;
    std::string tree() const;
    // The first visible picture of that frame or file name, front-most first.
    const Seen* find(const std::string& name, std::vector<Seen>& storage) const;
    std::string calls();

private:
    eng::VirtualClock& m_clock;
    eng::GlRenderer* m_renderer = nullptr;
    std::function<void()> m_enterBackground, m_leaveBackground;
    std::vector<std::function<std::vector<std::string>()>> m_callSources;
};

}  // namespace drive
