#pragma once

#include <deque>
#include <string>
#include <vector>

#include "desktop/host/HostDialog.h"
#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {
class DrawList;
class Node;
}  // namespace eng

namespace desktop {

// What the desktop host draws over the game: its dialogs (one at a time, the others waiting in
// turn) and a one-line notice that fades by itself. While a dialog is open it takes every touch
// and the back key, since the game beneath may be paused and take none. It lays itself out in
// the game's design units, so it scales with the game.
class HostOverlay {
public:
    static constexpr const char* kAtlas = "image/host_dialog.plist";
    static constexpr float kNoticeSeconds = 3.0f;

    HostOverlay();
    ~HostOverlay();
    HostOverlay(const HostOverlay&) = delete;
    HostOverlay& operator=(const HostOverlay&) = delete;

    void show(HostDialog dialog);
    void notice(const std::string& line);

    bool isOpen() const { return !m_dialogs.empty(); }
    const HostDialog* dialog() const { return isOpen() ? &m_dialogs.front() : nullptr; }

    // Input in frame pixels from the top left; true when the overlay took it.
    bool touchBegan(eng::Vec2 framePixel);
    bool touchMoved(eng::Vec2 framePixel);
    bool touchEnded(eng::Vec2 framePixel);
    bool back();

    // Moves the notice's and the dialog's own time on.
    void tick(float dt);
    // Appends what the overlay shows; nothing when it shows nothing.
    void draw(eng::DrawList& out);
    // Everything it shows, for the driver's tree and tap by name; null when nothing is shown.
    const eng::Node* root();

private:
    void close(int answer);
    void rebuild();
    void buildDialog(eng::Node& root, const HostDialog& dialog);
    void buildNotice(eng::Node& root);
    int buttonAt(eng::Vec2 framePixel) const;
    void press(int button);

    std::deque<HostDialog> m_dialogs;
    std::string m_notice;
    float m_noticeLeft = 0;
    float m_dialogAge = 0;
    int m_pressed = -1;
    bool m_dirty = true;

    eng::Ref<eng::Node> m_root;
    eng::Ref<eng::Node> m_panel;
    eng::Ref<eng::Node> m_noticeNode;
    std::vector<eng::Ref<eng::Node>> m_buttons;
};

}  // namespace desktop
