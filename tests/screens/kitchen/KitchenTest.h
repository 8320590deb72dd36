#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/system/Files.h"
#include "screens/AssetsWith.h"
#include "screens/GameScreenTest.h"
#include "screens/kitchen/SceneCooking.h"
#include "screens/kitchen/SceneMenu.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialSpeakLayer.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace kitchentest {

// The game's assets as they are but for one frame of the kitchen's scene atlas, which the
// atlas no longer names.
class AssetsWithoutFrame : public screenstest::AssetsWith {
public:
    explicit AssetsWithoutFrame(const std::string& frame)
        : AssetsWith(kSheets, [&frame](const std::string& root) {
              for (const std::string& sheet : kSheets) {
                  std::ifstream in(eng::Files::assetPath(sheet));
                  std::string text((std::istreambuf_iterator<char>(in)), {});
                  const std::string key = "<key>" + frame + "</key>";
                  const std::size_t at = text.find(key);
                  if (at != std::string::npos) text.replace(at, key.size(), "<key>gone.png</key>");
                  std::ofstream(root + "/" + sheet) << text;
              }
          }) {}

private:
    static inline const std::vector<std::string> kSheets = {"image/cooking_scene_textures.plist",
                                                            "image/cooking_scene_textures_e.plist"};
};

// The kitchen's screens on a new game whose tutorial is over, the stage of the design's size
// with a 50 high banner.
class KitchenTest : public screenstest::GameScreenTest {
protected:
    static constexpr float kBanner = 50;
    static constexpr float kBetweenLines = 0.7f;

    // The cooking screen and the menu book by default.
    explicit KitchenTest(std::set<int> real = {kSceneCooking, kSceneMenu})
        : GameScreenTest(std::move(real)) {}

    void SetUp() override {
        GameScreenTest::SetUp();
        setting.setAdBannerHeight(kBanner);
        setStep(MyTutorialStep::kAllFinish);
    }

    static void discover(MenuId id) { game().getMenu()->getItem(id)->setDiscovered(true, true); }

    // Opens the scene from a probe scene of index from; the new scene, of type T, or null.
    template <class T>
    T* open(int index, int from = kSceneMain) {
        enter(from);
        manager.changeScene(index, false);
        frames(30);
        return dynamic_cast<T*>(manager.getCurrentScene());
    }

    void began(eng::Vec2 p) { director.touchesBegan({raw(p)}); }
    void moved(eng::Vec2 p) { director.touchesMoved({raw(p)}); }
    void ended(eng::Vec2 p) { director.touchesEnded({raw(p)}); }
    // Drags the finger up by dy in small steps, which scrolls a list down.
    void drag(eng::Vec2 from, float dy) {
        began(from);
        for (int i = 1; i <= 10; ++i) {
            moved({from.x, from.y + dy * static_cast<float>(i) / 10});
            frames(1);
        }
        ended({from.x, from.y + dy});
        frames(60);
    }

    // Taps a talk through its lines; afterTap hears how many lines were tapped.
    void tapThrough(MyTutorialSpeakLayer* talk, std::size_t lines,
                    const std::function<void(std::size_t)>& afterTap = {}) {
        for (std::size_t line = 0; line < lines; ++line) {
            tap(talk->getSpeakLayer()->getBackground());
            seconds(kBetweenLines);
            if (afterTap) afterTap(line + 1);
        }
    }
};

}  // namespace kitchentest
