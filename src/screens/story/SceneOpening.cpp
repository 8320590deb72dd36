/*
 * Tells the opening over a shade and, on its last tap, stores the tutorial step and goes to the
 * floor.
 */
#include "screens/story/SceneOpening.h"

#include "ui/system/MySceneIndex.h"
#include "ui/system/MySounds.h"
#include "ui/tutorial/MyTutorialStep.h"

SceneOpening* SceneOpening::scene() { return eng::create<SceneOpening>(); }

bool SceneOpening::onCreate(int, const KSceneParameter&) {
    addShade();
    setStoryLayer(
        MyOpeningSpeakLayer::create(this, getValidGameContentOrigin(), getValidGameContentSize()),
        0);
    return true;
}

void SceneOpening::hideSpeakLayer() {
    MySounds::playEffect(MySounds::kCursor);
    // Stored before the change, so the step is already written when the floor is made.
    MyTutorialStep::write(MyTutorialStep::kOpeningFinish);
    changeScene(kSceneMain, false);
}
