/*
 * Lays a mission's text in black over a background picture. Opacity cascades through the layer and
 * the picture, so fading the layer fades its content too.
 */
#include "ui/mission/MyMissionLayer.h"

#include "engine/text/Label.h"

namespace {

constexpr const char* kBackground = "image/main_mission_background.png";
constexpr float kCaptionSize = 20;
constexpr eng::Size kCaptionBox{466, 59};
constexpr eng::Vec2 kCaptionAt{37, 21};

}  // namespace

MyMissionLayer* MyMissionLayer::create(const std::string& text) {
    return eng::create<MyMissionLayer>(text);
}

bool MyMissionLayer::init(const std::string& text) {
    if (!eng::Layer::init()) return false;
    setCascadeOpacity(true);
    // The picture is optional, the label is not. The layer takes its content size from the
    // picture, and MyMissionClearLayer uses that size to centre the caption and to start it below
    // the screen.
    if (eng::Sprite* background = m_cache.createSprite(kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        background->setCascadeOpacity(true);
        addChild(background);
        setContentSize(background->contentSize());
    }
    eng::Label* caption = eng::Label::create(text, "", kCaptionSize, kCaptionBox, eng::HAlign::Left,
                                             eng::VAlign::Centre);
    if (caption == nullptr) return false;
    caption->setColor({0, 0, 0});
    caption->setAnchorPoint({0, 0});
    caption->setPosition(kCaptionAt);
    addChild(caption);
    return true;
}
