#pragma once

#include "engine/system/Language.h"
#include "model/game/MyShopRank.h"
#include "model/showcase/MyShowcaseGrade.h"

// The furniture shop's numbers and texts.
struct MyFurnitureTable {
    // The most table sets each rank lets the shop count before it locks the offer; the offer
    // shows while the floor has at most that many, so a rank allows one table more.
    static constexpr int kTablesByRank[MyShopRank::kCount] = {1, 2, 2, 3, 3, 4, 4, 5, 6, 7};
    static constexpr int kTablePrice = 30000;
    // The second table, which the tutorial has the player buy.
    static constexpr int kFreeTableCount = 1;
    static constexpr eng::TextPair kTableName = {"テーブルセット", "Table"};
    static constexpr eng::TextPair kTableDescription = {
        "フロアにテーブルとイスを1セット追加できる。",
        "You can add one set a table and a chair on the floor."};

    static constexpr int kNewShowcasePrice = 2000;
    // The rank from which each grade 0 to 4 can be raised; grade 5 is the last.
    static constexpr ShopRank kUpgradeFromRank[MyShowcaseGrade::kHighest] = {3, 5, 7, 9, 10};
    static constexpr int kUpgradePrice[MyShowcaseGrade::kHighest] = {25000, 150000, 300000, 780000,
                                                                     1000000};
    static constexpr int kOtherUpgradePrice = 30000000;

    struct Texts {
        eng::TextPair name;
        eng::TextPair description;
    };
    // By FurnitureId 1 to 7.
    static constexpr Texts kShowcaseTexts[] = {
        {{"木のショーケース", "Wood Showcase"},
         {"ショーケースというかただの木の板", "Just a wooden board, not really a showcase."}},
        {{"木のボックス型ショーケース", "Premium Wood Showcase"},
         {"木のボックス型ショーケース。少しだけ保存が効くようになったので同じ材料でも多く作れるよ"
          "うになる。",
          "Upgrade to a wooden box showcase"}},
        {{"小型ステンレスショーケース", "Small Stainless Showcase"},
         {"ステンレスでできたショーケース。殺菌機能がついた優れもの。でも中古品...",
          "Stainless showcase with excellent microbicidal function. But used."}},
        {{"中型ステンレスショーケース", "Middle Stainless Showcase"},
         {"2段になったステンレスショーケース。上の段にも殺菌機能がついてる優れもの。中古品。",
          "Layered stainless showcase. The upper level does not have the excellent microbicidal "
          "function. Used but in great condition."}},
        {{"大型ステンレスショーケース", "Big Stainless Showcase"},
         {"2段のステンレスショーケース。殺菌・保温機能付き！中古品だけど見た目はキレイ。",
          "Layered stainless showcase.The upper level also has the excellent microbicidal and "
          "humidifying function! Used with a few scratches but in good condition."}},
        {{"高級ステンレスショーケースへアップグレード", "Premium Stainless Showcase"},
         {"念願の新品！高級ステンレスショーケース。もちろん殺菌・保温機能付き。",
          "High-end stainless showcase. Has excellent microbicidal and humidifying functions. "
          "Totally new."}},
        {{"高級ステンレスショーケースへアップグレード", "Premium Stainless Showcase"}, {"", ""}},
    };
};
