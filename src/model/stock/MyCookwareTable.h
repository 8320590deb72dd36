#pragma once

#include <cstddef>

#include "engine/system/Language.h"

// The eight pieces of cookware, by CookwareId 0 to 7. Piece 0 stands for using the foodstuffs
// as they are, on the rice. The English names are also the words after "Cookware:" in the
// English dish hints.
struct MyCookwareTable {
    struct Row {
        int price;
        bool ownedAtStart;
        eng::TextPair name;
    };

    static constexpr Row kRows[] = {
        {1, true, {"素材のまま ご飯にのせる", "Raw Ingredietns"}},
        {7000, false, {"みそ汁鍋", "Miso Soup Pot"}},
        {18000, false, {"フライパン", "Fry Pan"}},
        {29000, false, {"中華鍋", "Wok"}},
        {100000, false, {"フライヤー", "Fryer"}},
        {280000, false, {"炭火焼きコンロ", "Charcoal Cookstove"}},
        {390000, false, {"煮込み鍋", "Saucepot"}},
        {580000, false, {"急須", "Teapot"}},
    };
    static constexpr int kCount = static_cast<int>(std::size(kRows));

    static constexpr const Row* find(int cookwareId) {
        if (cookwareId < 0 || cookwareId >= kCount) return nullptr;
        return &kRows[cookwareId];
    }
};
