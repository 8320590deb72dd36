/*
 * Holds the fixed data of every foodstuff and finds a row by id. Ids aren't stored in the rows: a
 * row's position gives its id, so the order of the rows is part of the data. MyFoodstuffContainer
 * counts ids upward over the same rows when it fills the kitchen, and find() does the reverse step
 * for a single id.
 */
#pragma once

#include <cstddef>

#include "engine/system/Language.h"

// The 73 foodstuffs, by StuffId 1 to 73: group, base price and names. The English names are
// also the words of the English dish hints and descriptions.
struct MyFoodstuffTable {
    // The rows use kinds 0 to 3 and stand grouped by kind in rising order.
    struct Row {
        int kind;
        // The price once discovered; MyFoodstuffItem::getPrice() multiplies it by ten before that.
        int basePrice;
        eng::TextPair name;
    };

    // Starting at 1 keeps 0 free, which getDiscoveredStuffId() returns for an undiscovered
    // foodstuff.
    static constexpr int kFirstId = 1;
    // New rows belong at the end. One put in earlier would shift the id of each row after it, and
    // rows already saved under those ids would then load into a different foodstuff. Kind 0 covers
    // ids 1 to 21, kind 1 ids 22 to 41, kind 2 ids 42 to 56 and kind 3 ids 57 to 73.
    static constexpr Row kRows[] = {
        {0, 400, {"卵", "Egg"}},
        {0, 400, {"かつおぶし", "Dried bonito"}},
        {0, 900, {"キムチ", "Kimchi"}},
        {0, 900, {"とうふ", "Soybean curd"}},
        {0, 900, {"納豆", "Fermented soybeans"}},
        {0, 400, {"味噌", "Miso"}},
        {0, 900, {"油揚げ", "Deep fried tofu"}},
        {0, 1800, {"すし酢", "Sushi vineger"}},
        {0, 1800, {"ポン酢", "Pon zu vineger"}},
        {0, 900, {"チーズ", "Cheese"}},
        {0, 1800, {"トウバンジャン", "Chill bean sauce"}},
        {0, 400, {"パン粉", "Panko"}},
        {0, 900, {"マヨネーズ", "Mayonnaise"}},
        {0, 400, {"小麦粉", "Flour"}},
        {0, 900, {"紅しょうが", "Red pickled ginger"}},
        {0, 900, {"しらたき", "Shirataki"}},
        {0, 900, {"緑茶", "Green tea"}},
        {0, 900, {"あられ", "Small rice crackers"}},
        {0, 900, {"ウスターソース", "Worcester sauce"}},
        {0, 900, {"片栗粉", "Potato starch"}},
        {0, 900, {"梅干し", "Ume-boshi"}},
        {1, 900, {"いくら", "Salmon roe"}},
        {1, 1800, {"うに", "Sea urchin eggs"}},
        {1, 900, {"サーモン", "Salmon"}},
        {1, 900, {"のり", "Toasted laver"}},
        {1, 900, {"わかめ", "Wakame"}},
        {1, 1800, {"まぐろ", "Tunny"}},
        {1, 4000, {"豚肉", "Pork"}},
        {1, 4000, {"牛肉", "Beef"}},
        {1, 900, {"あさり", "Asary clam"}},
        {1, 1800, {"あじ", "Horse mackerel"}},
        {1, 900, {"しらす", "Whitebait"}},
        {1, 4000, {"ほたて", "Japanese scallop"}},
        {1, 1800, {"鶏肉", "Chicken"}},
        {1, 900, {"いか", "Squid"}},
        {1, 4000, {"うなぎ", "Sea eel"}},
        {1, 900, {"えび", "Shrimp"}},
        {1, 1800, {"はまぐり", "Clam"}},
        {1, 900, {"たい", "Sea bream"}},
        {1, 900, {"たらこ", "Cod roe"}},
        {1, 900, {"昆布", "Kelp"}},
        {2, 400, {"大葉", "Perilla"}},
        {2, 900, {"なめこ", "Nameko mushrooms"}},
        {2, 400, {"ねぎ", "Leek"}},
        {2, 900, {"ほうれん草", "Spinach"}},
        {2, 900, {"三つ葉", "Mitsuba"}},
        {2, 900, {"しめじ", "Shimeji mushrooms"}},
        {2, 900, {"ニラ", "Garlic chive"}},
        {2, 900, {"キャベツ", "Cabbage"}},
        {2, 900, {"チンゲンサイ", "Bok choy"}},
        {2, 900, {"レタス", "Lettuce"}},
        {2, 900, {"かいわれだいこん", "White radish sprouts"}},
        {2, 900, {"ゴマ", "Sesame"}},
        {2, 900, {"山椒", "Japanese pepper"}},
        {2, 900, {"春菊", "Garland chrysanthemum"}},
        {2, 900, {"くるみ", "Walnut"}},
        {3, 900, {"アボカド", "Avocado"}},
        {3, 1800, {"とろろいも", "Japanese yam"}},
        {3, 900, {"しょうが", "Ginger"}},
        {3, 900, {"たまねぎ", "Onion"}},
        {3, 900, {"大根", "White radish"}},
        {3, 1800, {"たけのこ", "Bamboo shoots"}},
        {3, 900, {"トマト", "Tomato"}},
        {3, 900, {"なす", "Eggplant"}},
        {3, 900, {"にんじん", "Carrot"}},
        {3, 900, {"パプリカ", "Paprika"}},
        {3, 900, {"ごぼう", "Burdock root"}},
        {3, 900, {"いんげんまめ", "Kidney bean"}},
        {3, 900, {"ししとう", "Sweet green pepper"}},
        {3, 900, {"ナツメ", "Jujube"}},
        {3, 4000, {"高麗人参", "Asian ginseng"}},
        {3, 4000, {"山わさび", "Horseradish"}},
        {3, 1800, {"里芋", "Taro yam"}},
    };
    // The last id is included in the range: 1 + 73 rows - 1 = 73.
    static constexpr int kLastId = kFirstId + static_cast<int>(std::size(kRows)) - 1;
    // Stops the build when a row is added or dropped, so the number of ids can't change unnoticed.
    // Two swapped rows pass it.
    static_assert(kLastId == 73);

    // Id 22 reads kRows[21], Salmon roe. Ids such as 0, 74 and MyFoodstuffItem::kNone (-1) give
    // null, so callers test the result before using it.
    static constexpr const Row* find(int stuffId) {
        if (stuffId < kFirstId || stuffId > kLastId) return nullptr;
        return &kRows[stuffId - kFirstId];
    }
};
