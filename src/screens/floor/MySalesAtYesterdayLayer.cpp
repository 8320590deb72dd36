/*
 * Puts together a notification card from one sprite batch, a number label and a few frames, and
 * adds a hopping pig. The MyNotificationCard helpers take the layer and its cache as arguments, so
 * they keep no state of their own. build has to run first: it loads the atlas whose frames are
 * looked up later, and returns the batch that addFrame fills. A missing picture makes init return
 * false.
 */
#include "screens/floor/MySalesAtYesterdayLayer.h"

#include <string>

#include "engine/action/Action.h"
#include "engine/system/Language.h"
#include "engine/text/CharMapLabel.h"
#include "ui/text/MyNumberText.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_notifications_textures.png";
constexpr const char* kAtlasPlist = "image/floor_notifications_textures.plist";
constexpr const char* kAtlasImageEnglish = "image/floor_notifications_textures_e.png";
constexpr const char* kAtlasPlistEnglish = "image/floor_notifications_textures_e.plist";
constexpr const char* kBackground = "floor_notification_background.png";
constexpr const char* kLabel = "floor_notification_label_yesterday_profit.png";
constexpr const char* kCoins = "floor_notification_background_coins.png";
constexpr const char* kPig = "floor_notification_background_pig.png";
constexpr const char* kPigBalloon = "floor_notification_background_pig_balloon.png";

constexpr int kDigitWidth = 33;
constexpr int kDigitHeight = 44;
constexpr float kNumberRight = 467;
constexpr float kNumberY = 200;

// Turns a lower-left offset into the position of a sprite anchored at its middle. A 100 x 60 frame
// at {38, 12} gets the position (88, 42), so its corner lands on (38, 12).
eng::Vec2 centred(const eng::Sprite& sprite, float dx, float dy) {
    const eng::Size size = sprite.contentSize();
    return {size.width / 2 + dx, size.height / 2 + dy};
}

}  // namespace

eng::SpriteBatch* MyNotificationCard::build(eng::Layer& layer, KCacheLocalManager& cache) {
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    eng::SpriteBatch* batch =
        japanese ? cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist)
                 : cache.createSpriteBatchNode(kAtlasImageEnglish, kAtlasPlistEnglish);
    // Both the batch and the background are checked before anything is added, so a failed build
    // leaves the layer untouched.
    eng::Sprite* background = batch ? cache.createWithSpriteFrameName(kBackground) : nullptr;
    if (background == nullptr) return nullptr;
    layer.addChild(batch, 0);
    // With the corner as anchor, card offsets such as {34, 249} count from the background's
    // lower-left corner.
    background->setAnchorPoint({0, 0});
    background->setPosition(0, 0);
    batch->addChild(background, 0);
    layer.setContentSize(background->contentSize());
    return batch;
}

bool MyNotificationCard::addNumber(eng::Layer& layer, KCacheLocalManager& cache, int value,
                                   float right, float y) {
    if (!cache.addTextureImagePath(kDigits)) return false;
    std::string text;
    // The map's first cell is the comma, the lowest code in the text, and the cells follow in code
    // order: '0' is four codes after ',' and so is found in the fifth cell.
    eng::CharMapLabel* number = eng::CharMapLabel::create(convertToSeparatorNumber(text, value),
                                                          kDigits, kDigitWidth, kDigitHeight, U',');
    if (number == nullptr) return false;
    // The right edge is fixed and the number grows to the left. "12,345" takes six cells of 33, or
    // 198, and so spans x 269 to 467 on the takings card.
    number->setAnchorPoint({1, 0.5f});
    number->setPosition(right, y);
    // The digits have a texture of their own, so the label goes on the layer and not in the batch.
    // At z 1 it is drawn over the whole batch, whatever z the frames have inside it.
    layer.addChild(number, 1);
    return true;
}

eng::Sprite* MyNotificationCard::addFrame(eng::SpriteBatch& batch, KCacheLocalManager& cache,
                                          const char* name, eng::Vec2 at, int z) {
    eng::Sprite* sprite = cache.createWithSpriteFrameName(name);
    if (sprite == nullptr) return nullptr;
    sprite->setPosition(centred(*sprite, at.x, at.y));
    batch.addChild(sprite, z);
    return sprite;
}

MySalesAtYesterdayLayer* MySalesAtYesterdayLayer::create(int profit) {
    return eng::create<MySalesAtYesterdayLayer>(profit);
}

bool MySalesAtYesterdayLayer::init(int profit) {
    if (!eng::Layer::init()) return false;
    eng::SpriteBatch* batch = MyNotificationCard::build(*this, m_cache);
    if (batch == nullptr) return false;
    if (!MyNotificationCard::addNumber(*this, m_cache, profit, kNumberRight, kNumberY)) {
        return false;
    }
    if (!MyNotificationCard::addFrame(*batch, m_cache, kLabel, {34, 249}, 1) ||
        !MyNotificationCard::addFrame(*batch, m_cache, kCoins, {38, 12}, 1)) {
        return false;
    }
    // The pig is not added through addFrame, because it needs its anchor at the feet: scaling then
    // squashes it against the ground and not around its middle. Adding half the width puts its
    // left edge at 388.
    eng::Sprite* pig = m_cache.createWithSpriteFrameName(kPig);
    eng::Sprite* balloon = MyNotificationCard::addFrame(*batch, m_cache, kPigBalloon, {229, 70}, 3);
    if (!pig || !balloon) return false;
    pig->setAnchorPoint({0.5f, 0});
    pig->setPosition(pig->contentSize().width / 2 + 388, 22);
    batch->addChild(pig, 2);
    // One squash and stretch takes 0.6 + 0.6 = 1.2 s and one hop 1 s, so the two drift apart and
    // meet again after 6 s.
    pig->runAction(eng::spawn({
        eng::repeatForever(
            eng::sequence({eng::scaleTo(0.6f, 1.1f, 0.9f), eng::scaleTo(0.6f, 0.9f, 1.1f)})),
        eng::repeatForever(eng::jumpBy(1, {0, 0}, 30, 1)),
    }));
    return true;
}
