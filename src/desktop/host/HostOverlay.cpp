/*
 * Queues host dialogs, shows the front one with an optional notice, and turns touches and the back
 * key into answers. Every change of content only sets m_dirty; the node tree is thrown away and
 * laid out afresh by rebuild(), which draw(), root() and touchBegan() call before they use it.
 * Between rebuilds, tick() animates the existing nodes, and press() tints a button. close() is the
 * single way out of a dialog, and it makes the next in the queue the front one.
 */
#include "desktop/host/HostOverlay.h"

#include <algorithm>
#include <cctype>

#include "engine/base/Log.h"
#include "engine/render/FrameCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace desktop {

namespace {

constexpr eng::Color4 kDim{20, 10, 5, 130};
constexpr eng::Color3 kInk{0x4A, 0x2A, 0x1E};
constexpr eng::Color3 kCream{0xFF, 0xF6, 0xE2};
// Multiplies a pressed button's colours by 166/255, about 0.65.
constexpr eng::Color3 kPressedTint{166, 166, 166};
// The kPlain colours are used just for the boxes that stand in for atlas pictures.
constexpr eng::Color4 kPlainPanel{0xFF, 0xF6, 0xE2, 255};
constexpr eng::Color4 kPlainPrimary{0xE2, 0x54, 0x3A, 255};
constexpr eng::Color4 kPlainSecondary{0xEB, 0xD0, 0xA0, 255};
constexpr eng::Color4 kPlainNotice{0x4A, 0x2A, 0x1E, 230};

// Sizes in design units; the pictures of the atlas are drawn at these sizes.
constexpr eng::Size kPanel{500, 340};
// For dialogs with more than two buttons, which are stacked instead of set side by side.
constexpr eng::Size kTallPanel{500, 470};
constexpr eng::Size kButton{210, 80};
constexpr eng::Size kWideButton{400, 70};
constexpr eng::Size kNotice{500, 70};
constexpr float kTextWidth = 430;
constexpr float kBottomMargin = 40;  // below the lowest button, inside the panel's frame
constexpr float kStackPitch = kWideButton.height + 8;
// Top edge of the button row in the ordinary panel: 46 + 80 = 126.
constexpr float kRowTop = 46 + kButton.height;
constexpr float kTitleSize = 30;
constexpr float kMessageSize = 23;
constexpr float kCaptionSize = 26;
constexpr float kNoticeSize = 22;
constexpr float kPopSeconds = 0.15f;
constexpr float kPopScale = 0.92f;
constexpr float kNoticeFadeSeconds = 0.4f;
constexpr float kNoticeAboveBottom = 150;

// A picture of the host's atlas, or a plain box of its colour when the atlas is missing.
eng::Node* picture(const char* frame, eng::Size size, eng::Color4 plain) {
    if (eng::FrameCache::shared().get(frame)) {
        if (eng::Sprite* sprite = eng::Sprite::createWithSpriteFrameName(frame)) return sprite;
    }
    eng::ColorLayer* box = eng::ColorLayer::create(plain, size.width, size.height);
    box->setAnchorPoint({0.5f, 0.5f});
    return box;
}

// Places a picture or a label by its centre, whichever way the node is placed.
void placeCentre(eng::Node& node, eng::Vec2 centre) {
    // A node placed by its corner needs half its size taken off: a 210 by 80 box centred on (135,
    // 86) goes to (30, 46).
    if (node.isPlacedByCorner()) {
        eng::Size size = node.contentSize();
        node.setPosition(centre - eng::Vec2(size.width / 2, size.height / 2));
    } else {
        node.setPosition(centre);
    }
}

eng::Label* text(const std::string& words, float size, eng::Size box, eng::Color3 colour,
                 eng::VAlign vAlign = eng::VAlign::Centre) {
    eng::Label* label = eng::Label::create(words, "", size, box, eng::HAlign::Centre, vAlign);
    label->setColor(colour);
    return label;
}

// A space inside a run of symbols, as in "m(_ _)m", must not break the line: it becomes a
// no-break space.
std::string keepEmoticonsTogether(std::string text) {
    auto symbol = [](char c) {
        // Bytes of multi-byte UTF-8 characters fail this test whether char is signed or not, so
        // spaces beside Japanese text stay breakable.
        return c > ' ' && c < 0x7f && !std::isalnum(static_cast<unsigned char>(c));
    };
    // Starting at 1 and stopping one short of the end gives each space two neighbours; an empty or
    // one-letter text skips the loop. The bound is read anew each time because a replacement can
    // lengthen the text.
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
        if (text[i] == ' ' && symbol(text[i - 1]) && symbol(text[i + 1])) {
            text.replace(i, 1, "\u00a0");
        }
    }
    return text;
}

bool loadAtlas() {
    // Tried once per run: a missing atlas is logged a single time and not looked for again.
    static const bool loaded = [] {
        if (eng::FrameCache::shared().addFramesFromFile(HostOverlay::kAtlas)) return true;
        eng::log("host dialogs are drawn plain: %s is missing", HostOverlay::kAtlas);
        return false;
    }();
    return loaded;
}

}  // namespace

HostOverlay::HostOverlay() = default;
HostOverlay::~HostOverlay() = default;

void HostOverlay::show(HostDialog dialog) {
    m_dialogs.push_back(std::move(dialog));
    // Only a dialog that goes straight to the front starts its pop here; one that has to wait gets
    // its age reset in close().
    if (m_dialogs.size() == 1) m_dialogAge = 0;
    m_dirty = true;
}

void HostOverlay::notice(const std::string& line) {
    // A new line replaces the one on show and starts the three seconds again; an empty line leaves
    // no strip after the next rebuild.
    m_notice = line;
    m_noticeLeft = kNoticeSeconds;
    m_dirty = true;
}

void HostOverlay::close(int answer) {
    // The dialog is moved out and the state settled before the callback runs, so that answered may
    // call show() and find the queue already without this dialog.
    HostDialog done = std::move(m_dialogs.front());
    m_dialogs.pop_front();
    // A finger still down when the back key closes a dialog must not answer the next one.
    m_pressed = -1;
    m_dialogAge = 0;
    m_dirty = true;
    if (done.answered) done.answered(answer);
}

int HostOverlay::buttonAt(eng::Vec2 framePixel) const {
    if (!m_panel) return -1;
    eng::Vec2 design = eng::Director::shared().frameToDesign(framePixel);
    // The buttons' boxes are in the panel's own space. Going through the panel's transform also
    // takes in its current scale, so hits match the picture during the pop.
    eng::Vec2 local = m_panel->worldToNodeTransform().apply(design);
    for (std::size_t i = 0; i < m_buttons.size(); ++i) {
        if (m_buttons[i]->boundingBox().contains(local)) return int(i);
    }
    return -1;
}

void HostOverlay::press(int button) {
    // At most one button is tinted; -1 clears the tint and presses none.
    if (m_pressed >= 0) m_buttons[m_pressed]->setColor(eng::Color3::white());
    m_pressed = button;
    if (m_pressed >= 0) m_buttons[m_pressed]->setColor(kPressedTint);
}

bool HostOverlay::touchBegan(eng::Vec2 framePixel) {
    if (!isOpen()) return false;
    // A dialog shown since the last draw has no buttons yet, and after a change the old ones are
    // stale, so the layout must be current before the hit test.
    rebuild();
    press(buttonAt(framePixel));
    return true;
}

bool HostOverlay::touchMoved(eng::Vec2 framePixel) {
    if (!isOpen()) return false;
    // Sliding off gives the press up for good: coming back to the button doesn't press it again.
    if (m_pressed >= 0 && buttonAt(framePixel) != m_pressed) press(-1);
    return true;
}

// A button answers when the touch that pressed it ends on it, as the game's own buttons do.
bool HostOverlay::touchEnded(eng::Vec2 framePixel) {
    if (!isOpen()) return false;
    // Kept aside because press(-1) forgets it. A touch that began beside the buttons ends with no
    // answer, yet is still taken.
    const int pressed = m_pressed;
    press(-1);
    if (pressed >= 0 && buttonAt(framePixel) == pressed) {
        close(m_dialogs.front().buttons[pressed].answer);
    }
    return true;
}

bool HostOverlay::back() {
    if (!isOpen()) return false;
    close(m_dialogs.front().backAnswer);
    return true;
}

void HostOverlay::tick(float dt) {
    if (m_noticeLeft > 0) {
        // Clamped at zero, so the exact comparison below holds once, on the frame the time runs
        // out.
        m_noticeLeft = std::max(0.0f, m_noticeLeft - dt);
        if (m_noticeLeft == 0) {
            m_notice.clear();
            m_dirty = true;
        }
    }
    m_dialogAge += dt;
    // The nodes no longer match the content; rebuild() calls tick(0) once they do.
    if (m_dirty) return;
    if (m_panel) {
        float t = std::min(1.0f, m_dialogAge / kPopSeconds);
        // Quick at first, then slowing: halfway through, t = 0.5 gives 0.75 and a scale of 0.98.
        float eased = 1 - (1 - t) * (1 - t);
        m_panel->setScale(kPopScale + (1 - kPopScale) * eased);
    }
    if (m_noticeNode) {
        // Full until the last 0.4 seconds; with 0.2 left the opacity is 127.
        float fade = std::min(1.0f, m_noticeLeft / kNoticeFadeSeconds);
        m_noticeNode->setOpacity(static_cast<std::uint8_t>(255 * fade));
    }
}

void HostOverlay::rebuild() {
    if (!m_dirty) return;
    // Cleared before the closing tick(0), which would otherwise return before setting the first
    // scale and opacity.
    m_dirty = false;
    m_root = nullptr;
    m_panel = nullptr;
    m_noticeNode = nullptr;
    m_buttons.clear();
    // The index pointed into the old m_buttons, so a rebuild ends any press in progress.
    m_pressed = -1;
    if (!isOpen() && m_notice.empty()) return;
    loadAtlas();
    m_root = eng::Node::create();
    if (isOpen()) buildDialog(*m_root, m_dialogs.front());
    if (!m_notice.empty()) buildNotice(*m_root);
    tick(0);
}

void HostOverlay::buildDialog(eng::Node& root, const HostDialog& dialog) {
    eng::Director& director = eng::Director::shared();
    const eng::Size win = director.winSize();
    root.addChild(eng::ColorLayer::create(kDim, win.width, win.height));

    const bool stacked = dialog.buttons.size() > 2;
    const eng::Size size = stacked ? kTallPanel : kPanel;
    eng::Node* panel = eng::Node::create();
    panel->setContentSize(size);
    panel->setAnchorPoint({0.5f, 0.5f});
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    // Centred in the visible area, whose origin need not be zero, while the dim covers the whole
    // design size.
    panel->setPosition(origin + eng::Vec2(visible.width / 2, visible.height / 2));
    root.addChild(panel);
    m_panel = panel;

    const float cx = size.width / 2;
    eng::Node* back = picture(stacked ? "host_dialog_panel_tall.png" : "host_dialog_panel.png",
                              size, kPlainPanel);
    placeCentre(*back, {cx, size.height / 2});
    panel->addChild(back);

    const std::size_t count = dialog.buttons.size();
    // Three stacked buttons give 40 + 3 * 78 = 274.
    const float buttonsTop = stacked ? kBottomMargin + count * kStackPitch : kRowTop;
    const float titleY = size.height - 62;
    panel->addChild(text(dialog.title, kTitleSize, {kTextWidth, 44}, kInk));
    // Picks up the title just added, so no other child may be added in between.
    panel->children().back()->setPosition({cx, titleY});
    // The message gets what is left between title and buttons: 248 - 134 = 114 units in the
    // ordinary panel, 378 - 282 = 96 with three stacked buttons. A fourth would leave 18.
    const float messageTop = titleY - 30, messageBottom = buttonsTop + 8;
    eng::Label* message = text(keepEmoticonsTogether(dialog.message), kMessageSize,
                               {kTextWidth, messageTop - messageBottom}, kInk);
    message->setPosition({cx, (messageTop + messageBottom) / 2});
    panel->addChild(message);

    for (std::size_t i = 0; i < count; ++i) {
        const DialogButton& spec = dialog.buttons[i];
        eng::Vec2 centre;
        if (stacked) {
            // With three buttons the centres are at heights 217, 139 and 61, the first button on
            // top.
            centre = {
                cx, buttonsTop - 22 - kWideButton.height / 2 - float(i) * (kWideButton.height + 8)};
        } else {
            // Two buttons sit 115 either side of the middle, at 135 and 365, with a gap of 20; a
            // single one stays at 250.
            const float spread = count == 2 ? (kButton.width + 20) / 2 : 0;
            centre = {cx + (i == 0 ? -spread : spread), 46 + kButton.height / 2};
        }
        const eng::Size buttonSize = stacked ? kWideButton : kButton;
        const char* frame =
            spec.primary
                ? (stacked ? "host_button_primary_wide.png" : "host_button_primary.png")
                : (stacked ? "host_button_secondary_wide.png" : "host_button_secondary.png");
        eng::Node* button =
            picture(frame, buttonSize, spec.primary ? kPlainPrimary : kPlainSecondary);
        placeCentre(*button, centre);
        // Lets the tint from press() reach the caption as well.
        button->setCascadeColor(true);
        // The lip at the bottom of the picture lowers the face's middle a little.
        eng::Label* caption =
            text(spec.caption, kCaptionSize, {buttonSize.width - 36, buttonSize.height - 26},
                 spec.primary ? kCream : kInk);
        caption->setPosition({buttonSize.width / 2, buttonSize.height / 2 + 3});
        button->addChild(caption);
        panel->addChild(button);
        // Same order as dialog.buttons, since touchEnded() uses one index for both.
        m_buttons.push_back(button);
    }
}

void HostOverlay::buildNotice(eng::Node& root) {
    eng::Director& director = eng::Director::shared();
    const eng::Vec2 origin = director.visibleOrigin();
    const eng::Size visible = director.visibleSize();
    eng::Node* strip = picture("host_notice.png", kNotice, kPlainNotice);
    placeCentre(*strip, origin + eng::Vec2(visible.width / 2, kNoticeAboveBottom));
    // tick() fades the strip alone, and the words have to fade with it.
    strip->setCascadeOpacity(true);
    eng::Label* line =
        text(m_notice, kNoticeSize, {kNotice.width - 40, kNotice.height - 16}, kCream);
    line->setPosition({kNotice.width / 2, kNotice.height / 2});
    strip->addChild(line);
    root.addChild(strip);
    m_noticeNode = strip;
}

void HostOverlay::draw(eng::DrawList& out) {
    rebuild();
    if (m_root) m_root->visit(out, eng::Affine::identity(), false);
}

const eng::Node* HostOverlay::root() {
    rebuild();
    return m_root.get();
}

}  // namespace desktop
