/*
 * Turns a player's moves into touches, a key and frames on a virtual clock, and reads back what is
 * on screen. A move goes through m_input, by default straight to the shared director, and then
 * runs frames so that the game can answer it. run() picks the method for a script command; a tap
 * by name first asks find(), which searches the list that seen() gathers afresh from the node
 * trees, the same list that tree() prints. Without its hooks a move simply skips them, while a
 * missing renderer or setter makes the command fail with a reason.
 */
#include "tools/drive/Player.h"

#include <cmath>
#include <cstdio>

#include "engine/render/GlRenderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/system/Clock.h"
#include "engine/text/BitmapLabel.h"
#include "engine/text/CharMapLabel.h"
#include "engine/text/Label.h"

namespace drive {

namespace {

// Moves between press and release; at 60 frames a second, 12 of them take 0.2 seconds.
constexpr int kDragFrames = 12;

eng::Director& director() { return eng::Director::shared(); }

// The node's box in window pixels, top left origin.
eng::Rect windowBox(const eng::Node& node) {
    eng::Size size = node.contentSize();
    eng::Rect world = node.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    // World y grows upwards and window y downwards, so the top left corner is the least x with the
    // greatest y. Swapping minY and maxY would give boxes of negative height.
    eng::Vec2 topLeft = director().designToFrame({world.minX(), world.maxY()});
    eng::Vec2 bottomRight = director().designToFrame({world.maxX(), world.minY()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Walks the tree depth first. An invisible node hides its whole subtree, but one with no opacity
// is only left out itself: its children are still visited and judged by their own displayed
// opacity.
void collect(const eng::Node& node, std::vector<Seen>& out) {
    if (!node.isVisible()) return;
    if (node.displayedOpacity() > 0) {
        if (auto* sprite = dynamic_cast<const eng::Sprite*>(&node); sprite && sprite->texture()) {
            out.push_back({Seen::Kind::Picture, sprite->pictureName(), windowBox(node), &node});
        } else if (auto* label = dynamic_cast<const eng::Label*>(&node)) {
            out.push_back({Seen::Kind::Text, label->string(), windowBox(node), &node});
        } else if (auto* bitmap = dynamic_cast<const eng::BitmapLabel*>(&node)) {
            out.push_back({Seen::Kind::Text, bitmap->string(), windowBox(node), &node});
        } else if (auto* digits = dynamic_cast<const eng::CharMapLabel*>(&node)) {
            out.push_back({Seen::Kind::Text, digits->string(), windowBox(node), &node});
        } else if (dynamic_cast<const eng::SkeletonNode*>(&node)) {
            // Skeletons go by their node name and show up in tree() only; find() doesn't look at
            // this kind.
            out.push_back({Seen::Kind::Skeleton, node.name(), windowBox(node), &node});
        }
    }
    // Children come after their parent, so a later entry lies further to the front; find() relies
    // on this order.
    for (const eng::Node* child : node.children()) collect(*child, out);
}

// Gives one line for an entry, such as: text "Play" at 10 20 size 100 40.
std::string describe(const Seen& seen) {
    const char* kind = seen.kind == Seen::Kind::Picture ? "picture"
                       : seen.kind == Seen::Kind::Text  ? "text"
                                                        : "skeleton";
    char box[96];
    std::snprintf(box, sizeof box, " at %.0f %.0f size %.0f %.0f", seen.box.origin.x,
                  seen.box.origin.y, seen.box.size.width, seen.box.size.height);
    std::string name = seen.name;
    if (seen.kind == Seen::Kind::Text) {
        std::string quoted = "\"";
        // A line break inside a text is written as a backslash and an n, which keeps each entry on
        // one line of the tree.
        for (char c : name) quoted += c == '\n' ? std::string("\\n") : std::string(1, c);
        name = quoted + "\"";
    }
    return std::string(kind) + " " + name + box;
}

}  // namespace

// The clock is kept by reference and must outlive the player. These touches all carry the id 0, so
// the player has one finger; a caller that wants a second one sends the director another id
// itself.
Player::Player(eng::VirtualClock& clock) : m_clock(clock) {
    m_input.began = [](eng::Vec2 p) { director().touchesBegan({{0, p.x, p.y}}); };
    m_input.moved = [](eng::Vec2 p) { director().touchesMoved({{0, p.x, p.y}}); };
    m_input.ended = [](eng::Vec2 p) { director().touchesEnded({{0, p.x, p.y}}); };
    m_input.back = [] { director().keyPressed(eng::Key::Back); };
}

// The function is kept, not its answer: seen() asks it again each time, so a dialog may come and
// go.
void Player::addSeenRoot(std::function<const eng::Node*()> root) {
    m_seenRoots.push_back(std::move(root));
}

void Player::setBackgroundHooks(std::function<void()> enter, std::function<void()> leave) {
    m_enterBackground = std::move(enter);
    m_leaveBackground = std::move(leave);
}

void Player::addCallSource(std::function<std::vector<std::string>()> source) {
    m_callSources.push_back(std::move(source));
}

void Player::frame() {
    // Time moves first, so the hook and the drawn frame both see the new time; the hook comes
    // before the draw so that its answers count in this same frame.
    m_clock.advance(kFrameSeconds);
    if (m_beforeFrame) m_beforeFrame(float(kFrameSeconds));
    director().drawFrame(float(kFrameSeconds));
}

void Player::wait(double seconds) {
    // Rounds to the nearest whole frame: 0.5 seconds are 30 frames, while 0.008 seconds are 0.48
    // of a frame and run none.
    long frames = std::lround(seconds / kFrameSeconds);
    for (long i = 0; i < frames; ++i) frame();
}

void Player::tap(eng::Vec2 p) {
    m_input.began(p);
    // The finger stays down for one whole frame, so the game doesn't get press and release within
    // the same one.
    frame();
    m_input.ended(p);
    frame();
}

bool Player::tap(const std::string& name, std::string& error) {
    // Holds the list that target points into, so it has to live until the tap is done.
    std::vector<Seen> storage;
    const Seen* target = find(name, storage);
    if (target == nullptr) {
        error = "nothing visible is named or reads " + name;
        return false;
    }
    tap(eng::Vec2(target->box.midX(), target->box.midY()));
    return true;
}

void Player::drag(eng::Vec2 from, eng::Vec2 to) {
    m_input.began(from);
    frame();
    for (int i = 1; i <= kDragFrames; ++i) {
        // Counting from 1 puts the last move exactly on the end point: from 0 0 to 120 60, step 6
        // is at 60 30 and step 12 at 120 60.
        m_input.moved(from + (to - from) * (float(i) / kDragFrames));
        frame();
    }
    m_input.ended(to);
    frame();
}

void Player::back() {
    m_input.back();
    frame();
}

void Player::away(double seconds) {
    if (m_enterBackground) m_enterBackground();
    // The time passes in one jump with no frames in between, after the host was told to pause and
    // before it is told to resume.
    m_clock.advance(seconds);
    if (m_leaveBackground) m_leaveBackground();
    frame();
}

bool Player::shot(const std::string& file, std::string& error) {
    if (m_renderer == nullptr) {
        error = "shot needs GL, and there is none";
        return false;
    }
    eng::Viewport viewport = director().viewport();
    eng::Renderer* drawer = director().renderer() ? director().renderer() : m_renderer;
    // Draws the last frame again without advancing the clock, so a shot doesn't move the game on.
    // The pixels are read through m_renderer even when the director's own renderer did the
    // drawing.
    drawer->render(director().lastFrame(), viewport);
    eng::Image image = m_renderer->readPixels(0, 0, int(viewport.framePixels.width),
                                              int(viewport.framePixels.height));
    if (image.empty() || !image.savePng(file)) {
        error = "cannot write " + file;
        return false;
    }
    return true;
}

std::vector<Seen> Player::seen() const {
    std::vector<Seen> out;
    if (eng::Scene* scene = director().runningScene()) collect(*scene, out);
    // Added roots come after the scene, in the order they were added, and so count as in front of
    // it.
    for (const auto& root : m_seenRoots) {
        if (const eng::Node* node = root()) collect(*node, out);
    }
    return out;
}

std::string Player::tree() const {
    std::string text;
    for (const Seen& s : seen()) text += describe(s) + "\n";
    return text;
}

// The answer points into storage and holds only until the caller changes or drops it. All pictures
// are tried before any text, so a picture wins even over a text of the same name that lies in
// front of it.
const Seen* Player::find(const std::string& name, std::vector<Seen>& storage) const {
    storage = seen();
    for (Seen::Kind kind : {Seen::Kind::Picture, Seen::Kind::Text}) {
        for (auto it = storage.rbegin(); it != storage.rend(); ++it) {
            if (it->kind == kind && it->name == name) return &*it;
        }
    }
    return nullptr;
}

std::string Player::calls() {
    std::string text;
    for (auto& source : m_callSources) {
        for (const std::string& line : source()) text += line + "\n";
    }
    return text;
}

bool Player::run(const Command& command, std::string& out, std::string& error) {
    out.clear();
    if (auto* t = std::get_if<Tap>(&command)) {
        // A name wins over coordinates; the parser leaves it empty when it read a position.
        if (!t->name.empty()) return tap(t->name, error);
        tap({t->x, t->y});
    } else if (auto* d = std::get_if<Drag>(&command)) {
        drag({d->x1, d->y1}, {d->x2, d->y2});
    } else if (std::holds_alternative<Back>(command)) {
        back();
    } else if (auto* w = std::get_if<Wait>(&command)) {
        wait(w->seconds);
    } else if (auto* a = std::get_if<Away>(&command)) {
        away(a->seconds);
    } else if (auto* s = std::get_if<Shot>(&command)) {
        return shot(s->file, error);
    } else if (std::holds_alternative<Tree>(command)) {
        out = tree();
    } else if (std::holds_alternative<Calls>(command)) {
        out = calls();
    } else if (auto* set = std::get_if<Set>(&command)) {
        if (!m_setter) {
            error = "this player can't set the game";
            return false;
        }
        return m_setter(*set, error);
    }
    return true;
}

}  // namespace drive
