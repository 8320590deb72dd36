/*
 * Makes a star with a "+points" number on it and plays its flight once. init() leaves it hidden at
 * scale 0 and turns the target into a position for the layer; start() then swells it, moves it
 * there and shrinks it to nothing. It stays in its parent afterwards, still visible but at scale
 * 0.
 */
#include "screens/floor/MyNotificationRarityUpExperienceStarLayer.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/text/CharMapLabel.h"
#include "screens/floor/MyNotificationRarityUpMenuItemLayer.h"

namespace {

constexpr const char* kStar = "floor_menu_rankup_experience_star.png";
constexpr int kDigitWidth = 42;
constexpr int kDigitHeight = 47;
constexpr float kNumberY = 19;

}  // namespace

MyNotificationRarityUpExperienceStarLayer* MyNotificationRarityUpExperienceStarLayer::create(
    int points, const eng::Vec2& target) {
    return eng::create<MyNotificationRarityUpExperienceStarLayer>(points, target);
}

bool MyNotificationRarityUpExperienceStarLayer::init(int points, const eng::Vec2& target) {
    if (points < 1 || !eng::Layer::init()) return false;
    // The star's frame comes from the rarity card's atlas, so that must be loaded before the frame
    // is asked for.
    if (m_cache
            .loadTextureAtlas(MyNotificationRarityUpMenuItemLayer::kAtlasImage,
                              MyNotificationRarityUpMenuItemLayer::kAtlasPlist)
            .expired() ||
        !m_cache.addTextureImagePath(kDigits)) {
        return false;
    }
    eng::Sprite* star = m_cache.createWithSpriteFrameName(kStar);
    // The digit sheet is read from '+' on, in character order, so '0' is the sixth glyph.
    eng::CharMapLabel* number = eng::CharMapLabel::create("+" + std::to_string(points), kDigits,
                                                          kDigitWidth, kDigitHeight, U'+');
    if (!star || !number) return false;
    const eng::Size size = star->contentSize();
    setContentSize(size);
    star->setPosition(size.width / 2, size.height / 2);
    addChild(star, 0);
    number->setAnchorPoint({0.5f, 0});
    number->setPosition(size.width / 2, kNumberY);
    addChild(number, 1);
    setCascadeOpacity(true);

    // The target is meant for the centre, but the layer is placed by its corner. For a star of 80
    // by 60 and a target of (200, 100) this gives (160, 70).
    m_destination = target - eng::Vec2(size.width / 2, size.height / 2);
    setScale(0);
    setVisible(false);
    return true;
}

void MyNotificationRarityUpExperienceStarLayer::start() {
    setVisible(true);
    // The steps take 1 + 0.6 + 0.6 + 0.4 = 2.6 seconds, the same as the card's
    // getTotalStartAnimateDuration(). The first second of waiting matches the time the card's new
    // star needs to land.
    runAction(eng::sequence({
        eng::delay(1),
        eng::backInOut(eng::scaleTo(0.6f, 3)),
        eng::spawn({eng::easeInOut(eng::moveTo(0.6f, m_destination), 4), eng::scaleTo(0.6f, 0.6f)}),
        eng::backInOut(eng::scaleTo(0.4f, 0)),
    }));
}
