/*
 * Answers questions about a scene index from one table, in which a row's position is the index, so
 * that creating, naming and checking a scene agree on what exists. Creating a scene and installing
 * it are separate calls: onChangeSecne takes a scene that is already made and looks only at the
 * two indexes to choose between a cut and a fade.
 */
#include "app/MySceneChanger.h"

#include <iterator>

#include "app/SceneLoading.h"
#include "framework/scene/KSceneManager.h"
#include "screens/farm/SceneFarm.h"
#include "screens/floor/SceneMain.h"
#include "screens/kitchen/SceneCooking.h"
#include "screens/kitchen/SceneMenu.h"
#include "screens/kitchen/SceneMenuCreate.h"
#include "screens/kitchen/SceneMenuCreateResult.h"
#include "screens/setting/SceneReport.h"
#include "screens/setting/SceneSetting.h"
#include "screens/story/SceneEnding.h"
#include "screens/story/SceneEndroll.h"
#include "screens/story/SceneOpening.h"
#include "screens/story/SceneRankup.h"
#include "screens/story/SceneReplay.h"
#include "screens/town/SceneShopping.h"
#include "screens/town/SceneShoppingCookware.h"
#include "screens/town/SceneShoppingFoodstuff.h"
#include "screens/town/SceneShoppingFurniture.h"
#include "screens/town/SceneShoppingRecipe.h"
#include "ui/system/MySceneIndex.h"

namespace {

// The factories are lambdas without captures, which convert to plain function pointers and let the
// table be constexpr. Each one casts its result because a lambda returning the screen's own
// pointer type would not convert to this member's type.
struct SceneRow {
    const char* name;
    // Null while the game has no such screen.
    KScene* (*create)();
};

// By scene index.
constexpr SceneRow kScenes[] = {
    {"Loading", [] { return static_cast<KScene*>(SceneLoading::scene()); }},
    {"Opening", [] { return static_cast<KScene*>(SceneOpening::scene()); }},
    {"Ending", [] { return static_cast<KScene*>(SceneEnding::scene()); }},
    {"Endroll", [] { return static_cast<KScene*>(SceneEndroll::scene()); }},
    {"Floor(Main)", [] { return static_cast<KScene*>(SceneMain::scene()); }},
    {"Rankup", [] { return static_cast<KScene*>(SceneRankup::scene()); }},
    {"Cooking", [] { return static_cast<KScene*>(SceneCooking::scene()); }},
    {"Farm", [] { return static_cast<KScene*>(SceneFarm::scene()); }},
    {"Menu", [] { return static_cast<KScene*>(SceneMenu::scene()); }},
    {"MenuCreate", [] { return static_cast<KScene*>(SceneMenuCreate::scene()); }},
    {"MenuCreateResult", [] { return static_cast<KScene*>(SceneMenuCreateResult::scene()); }},
    {"Shopping", [] { return static_cast<KScene*>(SceneShopping::scene()); }},
    {"ShoppingFoodstuff", [] { return static_cast<KScene*>(SceneShoppingFoodstuff::scene()); }},
    {"ShoppingCookware", [] { return static_cast<KScene*>(SceneShoppingCookware::scene()); }},
    {"ShoppingFurniture", [] { return static_cast<KScene*>(SceneShoppingFurniture::scene()); }},
    {"ShoppingRecipe", [] { return static_cast<KScene*>(SceneShoppingRecipe::scene()); }},
    {"Setting", [] { return static_cast<KScene*>(SceneSetting::scene()); }},
    {"Report", [] { return static_cast<KScene*>(SceneReport::scene()); }},
    {"Replay", [] { return static_cast<KScene*>(SceneReplay::scene()); }},
};
// Stops the build when a row is added or dropped without its index. It compares the count only, so
// the order of the rows has to be kept in step with the indexes by hand.
static_assert(std::size(kScenes) == kSceneReplay + 1);

// The one bounds check behind the three lookups. With 19 rows, index 18 gives the last row, while
// 19 and -1 give null.
const SceneRow* rowOf(int index) {
    return index >= 0 && index < static_cast<int>(std::size(kScenes)) ? &kScenes[index] : nullptr;
}

}  // namespace

// A null from the screen's own scene() is passed on as it is.
KScene* MySceneChanger::onCreateScene(int index) {
    const SceneRow* row = rowOf(index);
    return row && row->create ? row->create() : nullptr;
}

// prevIndex matters only on the way to kSceneMain: coming from kSceneLoading cuts, coming from
// kSceneOpening fades.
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

bool MySceneChanger::hasScene(int index) {
    const SceneRow* row = rowOf(index);
    return row && row->create;
}

// Doesn't look at the factory, so a row whose create is null still has its name here although
// hasScene answers false for it.
const char* MySceneChanger::getSceneName(int index) {
    const SceneRow* row = rowOf(index);
    return row ? row->name : "";
}
