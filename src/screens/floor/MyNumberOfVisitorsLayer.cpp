/*
 * Fills a notification card with the number of visitors and a figure who tells it.
 * MyNotificationCard supplies the card and its batch, into which the two label frames, the figure
 * and its balloon go; the number is added to the layer itself. The shop's rank decides who may
 * speak, and chance picks among them. A missing frame makes init() fail.
 */
#include "screens/floor/MyNumberOfVisitorsLayer.h"

#include <vector>

#include "engine/system/Clock.h"
#include "engine/system/Language.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MySalesAtYesterdayLayer.h"

namespace {

constexpr const char* kTop = "floor_notification_label_visitors_top.png";
constexpr const char* kBottom = "floor_notification_label_visitors_bottom.png";
constexpr float kNumberRight = 468;
constexpr float kNumberY = 200;
// Max tells of the visitors once he has come to the diner.
constexpr ShopRank kMaxFromRank = 3;

// A figure and its balloon, each with the position of its lower left corner. They are kept
// together so that the picked speaker gets the balloon made to fit.
struct Speaker {
    const char* figure;
    eng::Vec2 figureAt;
    const char* balloon;
    eng::Vec2 balloonAt;
};

constexpr Speaker kGrandpa{"floor_notification_background_grandpa.png",
                           {33, 4},
                           "floor_notification_background_grandpa_balloon.png",
                           {113, 35}};
constexpr Speaker kMax{"floor_notification_background_max.png",
                       {10, 4},
                       "floor_notification_background_max_balloon.png",
                       {105, 41}};

// A frame of the batch by its lower left corner.
bool addCorner(eng::SpriteBatch& batch, KCacheLocalManager& cache, const char* name, eng::Vec2 at,
               int z) {
    // Moving the anchor to the corner lets the tables give corner positions without knowing the
    // picture's size.
    eng::Sprite* sprite = cache.createWithSpriteFrameName(name);
    if (sprite == nullptr) return false;
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(at);
    batch.addChild(sprite, z);
    return true;
}

}  // namespace

MyNumberOfVisitorsLayer* MyNumberOfVisitorsLayer::create(int visitors) {
    return eng::create<MyNumberOfVisitorsLayer>(visitors);
}

bool MyNumberOfVisitorsLayer::init(int visitors) {
    if (!eng::Layer::init()) return false;
    eng::SpriteBatch* batch = MyNotificationCard::build(*this, m_cache);
    if (batch == nullptr) return false;
    const bool japanese = eng::Language::current() == eng::Language::kJapanese;
    // The two label frames keep their names in both languages, but the places they need differ.
    const eng::Vec2 top = japanese ? eng::Vec2{42, 252} : eng::Vec2{45, 259};
    const eng::Vec2 bottom = japanese ? eng::Vec2{304, 92} : eng::Vec2{283, 108};
    if (!MyNotificationCard::addFrame(*batch, m_cache, kTop, top, 1) ||
        !MyNotificationCard::addFrame(*batch, m_cache, kBottom, bottom, 1)) {
        return false;
    }

    // The list holds pointers to the constants above, so no speaker is copied. Below rank 3 it has
    // one entry and the draw can only give Grandpa; from rank 3 on it has two, and either may
    // come.
    std::vector<const Speaker*> speakers{&kGrandpa};
    if (MyGameManager::sharedManager()->getRank() >= kMaxFromRank) speakers.push_back(&kMax);
    const Speaker& speaker = *speakers[eng::Clock::randomInt(static_cast<int>(speakers.size()))];
    // The figure lies over the labels at z 1, and the balloon over the figure.
    if (!addCorner(*batch, m_cache, speaker.figure, speaker.figureAt, 2) ||
        !addCorner(*batch, m_cache, speaker.balloon, speaker.balloonAt, 3)) {
        return false;
    }
    // The number comes last, and whether it could be added is the result of the whole init().
    return MyNotificationCard::addNumber(*this, m_cache, visitors, kNumberRight, kNumberY);
}
