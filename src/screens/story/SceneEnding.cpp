#include "screens/story/SceneEnding.h"

#include "model/game/MyGameManager.h"
#include "screens/story/MyEndingScript.h"
#include "screens/story/MyEndingSpeakLayer.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

SceneEnding* SceneEnding::scene() { return eng::create<SceneEnding>(); }

bool SceneEnding::onCreate(int prevIndex, const KSceneParameter&) {
    m_fromFloor = prevIndex == kSceneMain;
    m_storyLayer =
        MyEndingSpeakLayer::create(this, getValidGameContentOrigin(), getValidGameContentSize());
    if (m_storyLayer) {
        m_storyLayer->setPosition(0, 0);
        getContentLayer()->addChild(m_storyLayer, 0);
    }
    AudioEngineManager::getInstance()->playBackgroundMusic(ending::kMusic, true);
    setNextMode(kModeWaitStart);
    return true;
}

void SceneEnding::onUpdate(int mode, float dt) {
    if (mode != kModeWaitStart) return;
    m_elapsed += dt;
    if (m_elapsed <= kStartDelay) return;
    if (m_storyLayer) m_storyLayer->showText();
    setNextMode(kModeTalking);
    m_elapsed = 0;
}

void SceneEnding::hideSpeakLayer() {
    // Called from the bubble's own tap: the bubble outlives its release until the tap is over.
    if (m_storyLayer) m_storyLayer->unloadSpeakLayer();
    MySounds::playEffect(MySounds::kCursor);
    if (m_fromFloor) {
        MyGameManager::sharedManager()->startTime(false);
        changeScene(kSceneEndroll, false);
        return;
    }
    changeScene(kSceneSetting, false);
}
