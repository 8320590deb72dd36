#pragma once

// The game's scenes by index, as the scene factory makes them and the screens ask for them.
enum MySceneIndex : int {
    kSceneNone = -1,
    kSceneLoading = 0,
    kSceneOpening = 1,
    kSceneEnding = 2,
    kSceneEndroll = 3,
    kSceneMain = 4,
    kSceneRankup = 5,
    kSceneCooking = 6,
    kSceneFarm = 7,
    kSceneMenu = 8,
    kSceneMenuCreate = 9,
    kSceneMenuCreateResult = 10,
    kSceneShopping = 11,
    kSceneShoppingFoodstuff = 12,
    kSceneShoppingCookware = 13,
    kSceneShoppingFurniture = 14,
    kSceneShoppingRecipe = 15,
    kSceneSetting = 16,
    kSceneReport = 17,
    kSceneReplay = 18,
};
