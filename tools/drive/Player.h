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

// Where the player's touches (in window pixels) and the back key go: to the director, unless a
// host puts itself in between, as the desktop's does for its dialogs.
struct PlayerInput {
    std::function<void(eng::Vec2)> began, moved, ended;
    std::function<void()> back;
};

// The player's moves: touches, the back key and the passing of time on a virtual clock, one
// frame at a time. The driver reads them from a script; tests call them directly.
class Player {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    explicit Player(eng::VirtualClock& clock);

    void setInput(PlayerInput input) { m_input = std::move(input); }
    // Runs before each frame, with its length: the host hands its answers in there.
    void setBeforeFrame(std::function<void(float)> hook) { m_beforeFrame = std::move(hook); }
    // More that the player sees, over the running scene (a host's dialog); null shows nothing.
    void addSeenRoot(std::function<const eng::Node*()> root);

    // Where screenshots are read from; without one, shot fails. The frame is drawn again through
    // the director's renderer when it has one, so that what a host draws over it is in the shot.
    void setRenderer(eng::GlRenderer* renderer) { m_renderer = renderer; }
    // Called while the game is away (in the background), for the host to pause and resume.
    void setBackgroundHooks(std::function<void()> enter, std::function<void()> leave);
    // Carries out `set`; without one, set fails.
    void setSetter(std::function<bool(const Set&, std::string&)> setter) {
        m_setter = std::move(setter);
    }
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
    // The front-most visible picture of that frame or file name, else the front-most text
    // that reads so.
    const Seen* find(const std::string& name, std::vector<Seen>& storage) const;
    std::string calls();

private:
    eng::VirtualClock& m_clock;
    eng::GlRenderer* m_renderer = nullptr;
    std::function<void()> m_enterBackground, m_leaveBackground;
    std::vector<std::function<std::vector<std::string>()>> m_callSources;
    std::function<bool(const Set&, std::string&)> m_setter;
    std::vector<std::function<const eng::Node*()>> m_seenRoots;
    PlayerInput m_input;
    std::function<void(float)> m_beforeFrame;
};

}  // namespace drive
