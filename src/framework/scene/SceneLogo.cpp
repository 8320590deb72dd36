/*
 * Shows a centred logo and steps through its modes until the game's first scene takes over. The
 * request mode sends the event, onResponseCode moves the mode on when the answer comes, and
 * onUpdate then waits out the minimum time before it asks for the change. Time is counted while
 * waiting as well as after the answer, so a slow answer adds no full extra wait.
 */
#include "framework/scene/SceneLogo.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/app/AppSetting.h"
#include "framework/system/KCreateFunc.h"

namespace {
constexpr eng::Color4 kWhite{255, 255, 255, 255};
}

SceneLogo* SceneLogo::scene() { return KCreateFunc<SceneLogo>::create(); }

void SceneLogo::changeScene() {
    KScene::changeScene(AppSetting::sharedSetting()->getFirstSceneIndex(), false);
}

bool SceneLogo::onCreate(int, const KSceneParameter&) {
    const eng::Size& design = getBackgroundContentSize();
    if (eng::ColorLayer* white = eng::ColorLayer::create(kWhite, design.width, design.height)) {
        getContentLayer()->addChild(white);
    }
    if (eng::Sprite* logo = m_textures.createSprite(kLogoImage)) {
        logo->setAnchorPoint({0.5f, 0.5f});
        logo->setPosition(design.centre());
        getContentLayer()->addChild(logo);
    } else {
        eng::log("Failed get image file(vornakest.png)!!!!!!!");
    }
    setNextMode(kModeRequest);
    return true;
}

void SceneLogo::onUpdate(int mode, float dt) {
    switch (mode) {
        case kModeRequest:
            // Set before the request goes out, so an answer that comes during the call isn't
            // overwritten by the waiting mode.
            setNextMode(kModeWaitAnswer);
            requestEvent(kFirstEvent, kModeWaitAnswer, kModeAnswered);
            break;
        case kModeWaitAnswer:
            m_elapsed += dt;
            break;
        case kModeAnswered:
            m_elapsed += dt;
            // With an answer at 0.5 s the logo stays until the sum passes 0.8 s; with one at 2 s
            // the next answered frame moves on.
            if (m_elapsed > kMinimumShowSeconds) setNextMode(kModeChange);
            break;
        case kModeChange:
            changeScene();
            // No case handles this mode, so the change is asked for once.
            setNextMode(kModeChanged);
            break;
        default:
            break;
    }
}

// The answer's result is not looked at: the logo moves on whatever the platform said.
void SceneLogo::onResponseCode(int, int waitMode, int nextMode, int) {
    if (waitMode == kModeWaitAnswer) setNextMode(nextMode);
}
