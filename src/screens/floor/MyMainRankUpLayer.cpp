/*
 * Celebrates a new shop rank over the main scene as a chain of animations, each started by the end
 * of the one before. Once shown, the layer dims the screen and changes the music, spins in the
 * label, then brings in the rays, the heroine and the rank number, and only then the close button.
 * Closing sends these parts off and hands over to the notice with the rank's description. When the
 * notice is through, the dimming fades and the scene is told to hide the layer. The layer has to
 * be initialised before it is shown, and the chain closes only once.
 */
#include "screens/floor/MyMainRankUpLayer.h"

#include "engine/action/Action.h"
#include "engine/audio/Audio.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/action/KBackgroundMusic.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/SceneMain.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasImage = "image/rankup.png";
constexpr const char* kAtlasPlist = "image/rankup.plist";
constexpr const char* kSunray = "rankup_sunray.png";
constexpr const char* kLabel = "rankup_label_rankup.png";
constexpr const char* kHeroine = "rankup_character_emi.png";
constexpr const char* kCloseOff = "rankup_close_button_off.png";
constexpr const char* kCloseOn = "rankup_close_button_on.png";
constexpr const char* kSparkles = "image/rank_up_particle_shine.plist";

// The label and heroine positions are for the lower left corner; half the sprite's size is added
// where they are used.
constexpr float kLabelX = 125;
constexpr float kLabelY = 434;
constexpr float kHeroineX = 380;
constexpr float kHeroineY = 346;
constexpr float kNumberX = 131;
constexpr float kCloseY = 206;
constexpr std::uint8_t kDim = 128;
// Seconds, used for the darkening, for the music's fade beside it and for the brightening at the
// end.
constexpr float kDarken = 0.4f;
constexpr float kEnter = 0.6f;
constexpr float kNudge = 40;

}  // namespace

MyMainRankUpLayer* MyMainRankUpLayer::create(SceneMain* scene, ShopRank oldRank, ShopRank newRank,
                                             const eng::Size& areaSize,
                                             const eng::Vec2& areaOrigin) {
    return eng::create<MyMainRankUpLayer>(scene, oldRank, newRank, areaSize, areaOrigin);
}

bool MyMainRankUpLayer::init(SceneMain* scene, ShopRank oldRank, ShopRank newRank,
                             const eng::Size& areaSize, const eng::Vec2& areaOrigin) {
    // From the last rank there is nowhere to rise, so no layer is made.
    if (oldRank >= MyShopRank::kLast) return false;
    if (!eng::ColorLayer::init({0, 0, 0, 0}, areaSize)) return false;
    m_scene = scene;
    m_rank = newRank;
    m_areaSize = areaSize;
    m_areaOrigin = areaOrigin;

    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    if (batch == nullptr) return false;
    m_sunray = m_cache.createWithSpriteFrameName(kSunray);
    m_label = m_cache.createWithSpriteFrameName(kLabel);
    m_heroine = m_cache.createWithSpriteFrameName(kHeroine);
    m_number = MyMainRankUpNumberLayer::create(oldRank, newRank);
    eng::MenuItemImage* close = m_cache.createMenuItemImage(
        kCloseOff, kCloseOn, [this](eng::MenuItem*) { onPressedCloseButton(); });
    m_notice = MyNoticeLayer::create(this, MyGameManager::getRankDescription(newRank), areaSize,
                                     areaOrigin);
    // Every part is made before the first is added, so a missing image fails here and later
    // methods may use these members without a null test.
    if (!m_sunray || !m_label || !m_heroine || !m_number || !close || !m_notice) return false;
    addChild(batch);

    m_sunray->setPosition(areaSize.width / 2, areaSize.height / 2);
    batch->addChild(m_sunray);
    const eng::Size label = m_label->contentSize();
    m_label->setPosition(label.width / 2 + kLabelX, label.height / 2 + kLabelY);
    batch->addChild(m_label);
    const eng::Size heroine = m_heroine->contentSize();
    m_heroineY = heroine.height / 2 + kHeroineY;
    // Starts just beyond the right edge: on an area 640 wide, a sprite 300 wide has its centre at
    // 790.
    m_heroine->setPosition(areaSize.width + heroine.width / 2, m_heroineY);
    batch->addChild(m_heroine);

    m_number->setAnchorPoint({0.5f, 0});
    // The anchor is in the middle of the bottom edge, so at minus one width the number is out of
    // sight on the left with half a width to spare.
    m_number->setPosition(-m_number->contentSize().width, m_numberY);
    addChild(m_number);

    close->setPosition(areaSize.width / 2, close->contentSize().height / 2 + kCloseY);
    m_menu = eng::Menu::create({close});
    m_menu->setContentSize(areaSize);
    m_menu->setPosition(0, 0);
    // Disabled and clear until the entrance is over, so that a tap can't start the closing while
    // parts are still moving in.
    m_menu->setEnabled(false);
    m_menu->setOpacity(0);
    addChild(m_menu);

    addChild(m_notice);

    m_sparkles = eng::ParticleSystem::create(kSparkles);
    // The sparkles are optional: without them the layer still works, so each later use tests the
    // pointer.
    if (m_sparkles) {
        m_sparkles->setPosition(areaSize.width / 2, areaSize.height / 2);
        m_sparkles->setVisible(false);
        m_sparkles->stopSystem();
        addChild(m_sparkles, 1);
    }
    setVisible(false);
    return true;
}

void MyMainRankUpLayer::show() {
    setOpacity(0);
    m_sunray->setOpacity(0);
    m_sunray->setScale(0);
    m_label->setScale(0);
    // Read before the fade-out changes it, then set again between the fade and the jingle so that
    // the jingle plays at the player's volume.
    const float volume = eng::Audio::shared().musicVolume();
    setVisible(true);
    runAction(eng::sequence({
        eng::spawn({eng::fadeTo(kDarken, kDim), KBackgroundMusicFadeOut::create(kDarken)}),
        KBackgroundMusicVolume::create(volume),
        KBackgroundMusic::create(kJingle, false),
        eng::call([this] { onCompleteAnimateBackground(); }),
    }));
}

void MyMainRankUpLayer::onCompleteAnimateBackground() {
    // 1440 degrees are four full turns, so the label ends upright.
    m_label->runAction(eng::sequence({
        eng::spawn({eng::scaleTo(0.4f, 1), eng::easeIn(eng::rotateBy(0.4f, 1440), 2)}),
        eng::call([this] { onCompleteAnimateMissionLabel(); }),
    }));
}

void MyMainRankUpLayer::onCompleteAnimateMissionLabel() {
    m_sunray->runAction(eng::sequence({
        eng::spawn({eng::fadeIn(kEnter), eng::scaleTo(kEnter, 1)}),
        eng::repeatForever(eng::rotateBy(1, 10)),
    }));
    // A slow pulse between 1.05 and 0.95 that goes on until the layer is gone; it changes only the
    // scale, so it doesn't disturb the later move.
    m_label->runAction(
        eng::repeatForever(eng::sequence({eng::scaleTo(1, 1.05f), eng::scaleTo(1, 0.95f)})));
    m_heroine->runAction(
        eng::moveTo(kEnter, {m_heroine->contentSize().width / 2 + kHeroineX, m_heroineY}));
    // This chain reports for the whole entrance because it lasts longest: 0.6 seconds of sliding,
    // with the lean switching sides halfway, then 0.3 to straighten up. The heroine is in place
    // after 0.6.
    m_number->runAction(eng::sequence({
        eng::spawn({
            eng::sequence({eng::skewTo(0.3f, 30, 0), eng::skewTo(0.3f, -30, 0)}),
            eng::easeIn(eng::moveTo(kEnter, {kNumberX, m_numberY}), 2),
        }),
        eng::skewTo(0.3f, 0, 0),
        eng::call([this] { onCompleteAnimateMovedHeroine(); }),
    }));
}

void MyMainRankUpLayer::onCompleteAnimateMovedHeroine() {
    m_menu->setVisible(true);
    m_menu->setOpacity(0);
    m_menu->setEnabled(true);
    m_menu->runAction(eng::fadeIn(0.5f));
    if (m_sparkles) {
        // The system was stopped in init, so it is started afresh before it is shown.
        m_sparkles->resetSystem();
        m_sparkles->setVisible(true);
    }
}

// A short step to the right, then a whole area width to the left, 1.2 seconds in all. Each call
// builds a new action, since every part needs one of its own.
eng::Action* MyMainRankUpLayer::flyAway() const {
    return eng::sequence({
        eng::moveBy(0.4f, {kNudge, 0}),
        eng::easeIn(eng::moveBy(0.8f, {-m_areaSize.width, 0}), 2),
    });
}

void MyMainRankUpLayer::onPressedCloseButton() {
    // A second press would run the moves twice and show the notice twice. The flag isn't cleared
    // again, so a layer closes only once.
    if (m_closing) return;
    m_closing = true;
    MySounds::playEffect(MySounds::kCursor);
    if (m_sparkles) m_sparkles->setVisible(false);
    m_menu->setEnabled(false);
    // The casts give the list one common type; the members point to different node classes.
    for (eng::Node* part :
         {static_cast<eng::Node*>(m_menu.get()), static_cast<eng::Node*>(m_sunray.get()),
          static_cast<eng::Node*>(m_heroine.get()), static_cast<eng::Node*>(m_label.get())}) {
        part->runAction(flyAway());
    }
    // The number moves for as long as the others and starts with them, so its end stands for all
    // of them.
    m_number->runAction(eng::sequence({
        flyAway(),
        eng::call([this] { onCompleteAnimateMoveAllRankUpItem(); }),
    }));
}

void MyMainRankUpLayer::onCompleteAnimateMoveAllRankUpItem() { m_notice->show(); }

// Reached when the notice, which was given this layer in init, has finished; only the dimmed
// background is left to fade.
void MyMainRankUpLayer::onCompeleteMove(MyNoticeLayer*) {
    runAction(eng::sequence({
        eng::fadeTo(kDarken, 0),
        eng::call([this] { onCompleteAnimateBackgroundFadeOut(); }),
    }));
}

void MyMainRankUpLayer::onCompleteAnimateBackgroundFadeOut() {
    // Without a scene there is nobody to tell, and the layer just stays with its background clear.
    if (m_scene) m_scene->hideRankUpLayer();
}
