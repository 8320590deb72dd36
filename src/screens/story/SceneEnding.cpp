/*
 * Tells the ending over its own looping music and, when the last line is tapped away, leaves by
 * the scene it was entered from, which onCreate keeps in m_fromFloor.
 */
#include "screens/story/SceneEnding.h"

#include "model/game/MyGameManager.h"
#include "screens/story/MyEndingScript.h"
#include "ui/system/AudioEngineManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"

SceneEnding* SceneEnding::scene() { return eng::create<SceneEnding>(); }

bool SceneEnding::onCreate(int prevIndex, const KSceneParameter&) {
    m_fromFloor = prevIndex == kSceneMain;
    setStoryLayer(
        MyEndingSpeakLayer::create(this, getValidGameContentOrigin(), getValidGameContentSize()),
        0);
    AudioEngineManager::getInstance()->playBackgroundMusic(ending::kMusic, true);
    return true;
}

void SceneEnding::hideSpeakLayer() {
    // Called from the bubble's own tap: the bubble outlives its release until the tap is over.
    if (getStoryLayer()) getStoryLayer()->unloadSpeakLayer();
    MySounds::playEffect(MySounds::kCursor);
    if (m_fromFloor) {
        // The end roll's onCreate stops this clock again, so it runs just for the change between
        // the two scenes.
        MyGameManager::sharedManager()->startTime(false);
        changeScene(kSceneEndroll, false);
        return;
    }
    changeScene(kSceneSetting, false);
}
