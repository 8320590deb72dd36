#include "app/MySceneChanger.h"

#include <iterator>

#include "app/SceneLoading.h"
#include "framework/scene/KSceneManager.h"
#include "screens/floor/SceneMain.h"
#include "screens/kitchen/SceneMenu.h"
#include "ui/system/MySceneIndex.h"

namespace {

struct SceneRow {
    const char* name;
    // Null while the game has no such screen.
    KScene* (*create)();
};

// By scene index.
constexpr SceneRow kScenes[] = {
    {"Loading", [] { return static_cast<KScene*>(SceneLoading::scene()); }},
    {"Opening", nullptr},
    {"Ending", nullptr},
    {"Endroll", nullptr},
    {"Floor(Main)", [] { return static_cast<KScene*>(SceneMain::scene()); }},
    {"Rankup", nullptr},
    {"Cooking", nullptr},
    {"Farm", nullptr},
    {"Menu", [] { return static_cast<KScene*>(SceneMenu::scene()); }},
    {"MenuCreate", nullptr},
    {"MenuCreateResult", nullptr},
    {"Shopping", nullptr},
    {"ShoppingFoodstuff", nullptr},
    {"ShoppingCookware", nullptr},
    {"ShoppingFurniture", nullptr},
    {"ShoppingRecipe", nullptr},
    {"Setting", nullptr},
    {"Report", nullptr},
    {"Replay", nullptr},
};
static_assert(std::size(kScenes) == kSceneReplay + 1);

const SceneRow* rowOf(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kScenes)) ? &kScenes[index] : nullptr;
}

}  // namespace

KScene* MySceneChanger::onCreateScene(int index) {
    const SceneRow* row = rowOf(index);
    return row && row->create ? row->create() : nullptr;
}

bool MySceneChanger::cutsBetween(int newIndex, int prevIndex) {
    return newIndex == kSceneLoading || (newIndex == kSceneMain && prevIndex == kSceneLoading);
}

void MySceneChanger::onChangeSecne(KScene* scene, int newIndex, int prevIndex) {
    if (cutsBetween(newIndex, prevIndex)) {
        KSceneManager::replaceScene(scene);
    } else {
        KSceneManager::replaceScene(scene, kFadeSeconds, eng::Color3{0, 0, 0});
    }
}

const char* MySceneChanger::getSceneName(int index) {
    const SceneRow* row = rowOf(index);
    return row ? row->name : "";
}
