#include "screens/story/SceneOpening.h"

#include "screens/story/MyOpeningSpeakLayer.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace {

constexpr std::uint8_t kShadeOpacity = 87;

}  // namespace

SceneOpening* SceneOpening::scene() { return eng::create<SceneOpening>(); }

bool SceneOpening::onCreate(int, const KSceneParameter&) {
    const eng::Size size = getBackgroundContentSize();
    m_shadeLayer = eng::ColorLayer::create({0, 0, 0, kShadeOpacity}, size.width, size.height);
    if (m_shadeLayer) getContentLayer()->addChild(m_shadeLayer);
    m_storyLayer =
        MyOpeningSpeakLayer::create(this, getValidGameContentOrigin(), getValidGameContentSize());
    if (m_storyLayer) {
        m_storyLayer->setPosition(0, 0);
        getContentLayer()->addChild(m_storyLayer);
    }
    setNextMode(kModeWaitStart);
    return true;
}

void SceneOpening::onUpdate(int mode, float dt) {
    if (mode != kModeWaitStart) return;
    m_elapsed += dt;
    if (m_elapsed <= kStartDelay) return;
    if (m_storyLayer) m_storyLayer->showText();
    setNextMode(kModeTalking);
    m_elapsed = 0;
}

void SceneOpening::hideSpeakLayer() {
    MySounds::playEffect(MySounds::kCursor);
    MyTutorialStep::write(MyTutorialStep::kOpeningFinish);
    changeScene(kSceneMain, false);
}
