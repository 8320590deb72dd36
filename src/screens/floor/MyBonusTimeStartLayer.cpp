/*
 * Plays the full-screen effect once through and then reports to the owner. init() builds all the
 * parts hidden. show() starts one long sequence on the label that serves as the timeline: its
 * calls bring in the sun ray and the particles, start the fade-out of the dimming and finally hide
 * everything. From start to callback it takes 2.1 s.
 */
#include "screens/floor/MyBonusTimeStartLayer.h"

#include "engine/action/Action.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/scene/KScene.h"
#include "framework/scene/KSceneManager.h"
#include "ui/system/MySounds.h"

namespace {

constexpr const char* kAtlasImage = "image/floor_bonustime_effect_textures.png";
constexpr const char* kAtlasPlist = "image/floor_bonustime_effect_textures.plist";
constexpr const char* kSunray = "floor_bonustime_effect_sunray.png";
constexpr const char* kLabel = "floor_bonustime_effect_label.png";
constexpr const char* kParticles = "image/floor_bonustime_effect_particle.plist";
constexpr std::uint8_t kDim = 126;
constexpr float kBurst = 30;

}  // namespace

MyBonusTimeStartLayer* MyBonusTimeStartLayer::create(Callback onFinished) {
    return eng::create<MyBonusTimeStartLayer>(std::move(onFinished));
}

bool MyBonusTimeStartLayer::init(Callback onFinished) {
    KScene* scene = KSceneManager::sharedManager()->getCurrentScene();
    if (scene == nullptr || !onFinished) return false;
    m_size = scene->getBackgroundContentSize();
    // Black and fully transparent at first; show() dims the room by raising the opacity to kDim,
    // about half.
    if (!eng::ColorLayer::init({0, 0, 0, 0}, m_size)) return false;
    m_onFinished = std::move(onFinished);

    eng::SpriteBatch* batch = m_cache.createSpriteBatchNode(kAtlasImage, kAtlasPlist);
    if (batch == nullptr) return false;
    m_sunray = m_cache.createWithSpriteFrameName(kSunray);
    m_label = m_cache.createWithSpriteFrameName(kLabel);
    if (!m_sunray || !m_label) return false;
    addChild(batch, 0);
    const eng::Vec2 centre(m_size.width / 2, m_size.height / 2);
    m_sunray->setPosition(centre);
    m_sunray->runAction(eng::repeatForever(eng::rotateBy(6, 360)));
    m_sunray->setVisible(false);
    batch->addChild(m_sunray, 0);
    // Anchored at the bottom edge for the landing, so that the label squashes against the spot
    // where it falls.
    m_label->setAnchorPoint({0.5f, 0});
    m_label->setPosition(centre.x, centre.y - m_label->contentSize().height / 2);
    batch->addChild(m_label, 1);

    m_particles = eng::ParticleSystem::create(kParticles);
    // The particles are an extra: without them the effect still runs, which is why each later use
    // tests the pointer.
    if (m_particles) {
        m_particles->stopSystem();
        m_particles->setVisible(false);
        m_particles->setPosition(centre);
        addChild(m_particles, 1);
    }
    setVisible(false);
    return true;
}

void MyBonusTimeStartLayer::show() {
    // The layer stays visible for the whole effect, so this also turns away a second call while it
    // plays.
    if (isVisible()) return;
    setOpacity(0);
    setVisible(true);
    runAction(eng::fadeTo(0.6f, kDim));
    m_sunray->setOpacity(0);
    MySounds::playEffect(kShine);

    const float w = m_size.width;
    const float h = m_size.height;
    const float labelHeight = m_label->contentSize().height;
    m_label->setVisible(true);
    // The label starts with its bottom edge at the top of the screen and falls until it is
    // centred: with a height of 960 and a label 200 high the edge goes from 960 to 380.
    m_label->setPosition(w / 2, h);
    m_label->setScale(0.8f, 1.2f);
    m_label->runAction(eng::sequence({
        eng::sineIn(eng::moveTo(0.3f, {w / 2, h / 2 - labelHeight / 2})),
        eng::call([this] {
            // The label has landed: only now do the ray and the particles appear behind the
            // impact.
            m_sunray->setVisible(true);
            m_sunray->runAction(eng::fadeIn(0.3f));
            if (m_particles) {
                m_particles->setVisible(true);
                m_particles->resetSystem();
            }
        }),
        eng::sineInOut(eng::scaleTo(0.4f, 1.2f, 0.6f)),
        eng::sineInOut(eng::scaleTo(0.3f, 0.9f, 1.1f)),
        eng::sineInOut(eng::scaleTo(0.2f, 1, 1)),
        eng::delay(0.1f),
        eng::call([this, w, h] {
            // Moves the anchor to the middle so that the burst grows from there. The position
            // changes with it, or the label would jump by half its height: in the example above
            // the middle is at 380 + 100 = 480, which is h / 2.
            m_label->setAnchorPoint({0.5f, 0.5f});
            m_label->setPosition(w / 2, h / 2);
        }),
        eng::scaleTo(0.2f, 0.9f),
        eng::spawn({
            eng::sineIn(eng::scaleTo(0.6f, kBurst)),
            eng::fadeOut(0.6f),
            eng::sequence({
                eng::delay(0.2f),
                eng::call([this] {
                    // Starting 0.2 s into the burst and lasting 0.4 s, the ray and the dimming end
                    // together with the label's 0.6 s.
                    m_sunray->runAction(
                        eng::spawn({eng::fadeOut(0.4f), eng::sineIn(eng::scaleTo(0.4f, kBurst))}));
                    runAction(eng::fadeTo(0.4f, 0));
                }),
            }),
        }),
        eng::call([this] {
            // Everything is out of sight before the callback, so the owner finds isVisible() false
            // when it is told.
            m_label->setVisible(false);
            m_sunray->setVisible(false);
            if (m_particles) m_particles->setVisible(false);
            setVisible(false);
            m_onFinished();
        }),
    }));
}
