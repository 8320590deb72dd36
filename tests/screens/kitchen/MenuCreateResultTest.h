#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/system/Files.h"
#include "engine/system/Settings.h"
#include "screens/AssetsWith.h"
#include "screens/GameScreenTest.h"
#include "screens/kitchen/MyMenuCreateResultLayer.h"
#include "screens/kitchen/SceneMenuCreateResult.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace resulttest {

// What the workbench hands over: up to four foodstuffs, the cookware, the dish and whether
// the dish was known.
struct Attempt {
    std::vector<int> foodstuffs;
    int cookware = 0;
    int menu = -1;
    bool known = false;
};

// The creation result on a new game whose tutorial is over, entered from the workbench, on the
// design's stage with a 50 high banner.
class ResultTest : public screenstest::GameScreenTest {
protected:
    static constexpr float kBanner = 50;
    // Long enough for the whole reveal: drum roll, spiral, star, flash and outcome.
    static constexpr float kRevealSeconds = 12;

    // Entered with a cut, so that the result takes keys from its first frame.
    ResultTest() : GameScreenTest({kSceneMenuCreateResult}, 0) {}

    void SetUp() override {
        GameScreenTest::SetUp();
        setting.setAdBannerHeight(kBanner);
        setStep(MyTutorialStep::kAllFinish);
    }

    static int foodstuffStock(int id) {
        return game().getFoodstuffContainer()->getItem(id)->getSize();
    }
    static int reviewCount() {
        return eng::Settings::shared().getInt(SceneMenuCreateResult::kReviewKey, 0);
    }

    // The workbench changes to the result with the attempt in the scene parameter.
    SceneMenuCreateResult* open(const Attempt& attempt) {
        enter(kSceneMenuCreate);
        KSceneParameter& parameter = manager.getSceneParameter();
        for (int slot = 0; slot < 4; ++slot) {
            const int id = slot < static_cast<int>(attempt.foodstuffs.size())
                               ? attempt.foodstuffs[slot]
                               : MyFoodstuffItem::kNone;
            parameter.add(slot, id);
        }
        parameter.add(SceneMenuCreateResult::kKeyCookware, attempt.cookware);
        parameter.add(SceneMenuCreateResult::kKeyMenu, attempt.menu);
        parameter.add(SceneMenuCreateResult::kKeyAlreadyDiscovered, attempt.known ? 1 : 0);
        manager.changeScene(kSceneMenuCreateResult, false);
        frames(1);
        return dynamic_cast<SceneMenuCreateResult*>(manager.getCurrentScene());
    }
    // Opens the result and waits until its buttons are live; the result layer, or null.
    MyMenuCreateResultLayer* reveal(const Attempt& attempt) {
        SceneMenuCreateResult* scene = open(attempt);
        if (scene == nullptr) return nullptr;
        seconds(kRevealSeconds);
        return scene->getResultLayer();
    }
    SceneMenuCreateResult* result() {
        return dynamic_cast<SceneMenuCreateResult*>(manager.getCurrentScene());
    }
    // Frames until the condition holds or the seconds have passed; whether it held.
    bool until(const std::function<bool()>& condition, float s) {
        for (int i = 0; i < static_cast<int>(s / kFrame); ++i) {
            if (condition()) return true;
            frames(1);
        }
        return condition();
    }

    // The platform calls of one kind since the test began ("onPostTweet", "onRequestEvent").
    std::vector<std::string> everAsked(const std::string& what) {
        std::vector<std::string> found;
        for (const std::string& call : host.calls) {
            if (call.rfind(what, 0) == 0) found.push_back(call);
        }
        return found;
    }
    // The animations the skeleton played, in order, sampled frame by frame.
    static void noteAnimation(std::vector<std::string>& seen, eng::SkeletonNode* skeleton) {
        eng::TrackEntry* entry = skeleton ? skeleton->current(0) : nullptr;
        if (entry && (seen.empty() || seen.back() != entry->animationName())) {
            seen.push_back(entry->animationName());
        }
    }

    // The built assets with some files left out or replaced, for a screen that must do without
    // a part.
    void useAssetsWith(const std::vector<std::string>& missing,
                       const screenstest::AssetsWith::Edit& edit = {}) {
        assets.emplace(missing, edit);
    }

    std::optional<screenstest::AssetsWith> assets;
};

}  // namespace resulttest
