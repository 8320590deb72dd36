/*
 * Holds the recipe books as compile-time data: an array of dish ids for each book, a row that
 * refers to it, and a lookup by position. A book's id is nothing but its place in kRows, so
 * inserting or moving a row renumbers the books after it.
 */
#pragma once

#include <cstddef>
#include <span>

#include "engine/system/Language.h"

// The 19 recipe books, by BookId 0 to 18: price, names and the dishes whose hints they give.
// Together they cover every dish but 1 (known from the start), 2 (hinted in a new game) and 45
// (found at shop rank 9).
struct MyRecipeBookTable {
    // The span only refers to an array and owns nothing, which lets a book hold two, three or four
    // dishes in rows of one type.
    struct Row {
        int price;
        std::span<const int> menuIds;
        eng::TextPair name;
    };

    // The arrays are static members because the spans in kRows need them to outlive the rows. No
    // dish stands in two books: the lists hold 57 different ids, the 60 dishes less the three
    // named above.
    static constexpr int kBook0[] = {12, 13, 14};
    static constexpr int kBook1[] = {3, 4, 5};
    static constexpr int kBook2[] = {52, 53, 54};
    static constexpr int kBook3[] = {26, 27, 28};
    static constexpr int kBook4[] = {15, 16, 17};
    static constexpr int kBook5[] = {38, 39, 40};
    static constexpr int kBook6[] = {29, 30, 31, 32};
    static constexpr int kBook7[] = {18, 19, 20};
    static constexpr int kBook8[] = {55, 56, 57};
    static constexpr int kBook9[] = {33, 34, 35};
    static constexpr int kBook10[] = {46, 47, 48};
    static constexpr int kBook11[] = {21, 22, 23};
    // The ids of a book needn't be adjacent or ascending, which is why they are listed rather than
    // given as a range.
    static constexpr int kBook12[] = {41, 24, 49};
    static constexpr int kBook13[] = {42, 43, 44};
    static constexpr int kBook14[] = {25, 36, 50};
    static constexpr int kBook15[] = {37, 51};
    static constexpr int kBook16[] = {6, 7, 8};
    static constexpr int kBook17[] = {9, 10, 11};
    static constexpr int kBook18[] = {58, 59, 60};

    // Row n must refer to kBook n and stay at place n. The rows aren't sorted by price: 6000 comes
    // before 4000.
    static constexpr Row kRows[] = {
        {2000, kBook0, {"切ってのせるだけ！簡単どんぶり", "Easy seafood bowl recipes"}},
        {6000, kBook1, {"パパッと作れておいしいシンプルどんぶり", "Simple bowl recipes"}},
        {4000, kBook2, {"みそ汁の作り方 -基本編-", "Basic miso soup recipes"}},
        {7500, kBook3, {"フライパンで作れる簡単どんぶり", "How to cook rice with a frying pan"}},
        {9000, kBook4, {"どんぶりと言えばマグロ！簡単レシピ", "Tuna bowl recipes"}},
        {19000, kBook5, {"世界の牛肉を使ったどんぶり", "Addictive beef rice bowl recipes"}},
        {8000, kBook6, {"中華で作るどんぶり", "Chinese rice bowl recipes"}},
        {32000, kBook7, {"人気の海鮮どんぶり", "Popular seafood rice bowl recipes"}},
        {38000, kBook8, {"おかずにもなるみそ汁の作り方", "Rich miso soup recipes"}},
        {42000, kBook9, {"さっくりおいしい！かつ丼の作り方", "Pork cutlet bowl recipes"}},
        {46000,
         kBook10,
         {"ジューシーな鶏肉を使ったどんぶりレシピ", "Juicy chicken rice bowl recipes"}},
        {60000, kBook11, {"プリっとしたエビを使ったどんぶりレシピ", "Shrimp rice bowl recipes"}},
        {70000, kBook12, {"炭火焼きの極意", "Perfect charcoal grilling recipes"}},
        {90000, kBook13, {"牛肉を使った煮込みどんぶりの作り方", "Simmerd beef rice bowl recipes"}},
        {110000, kBook14, {"煮込み鍋を使ったどんぶりレシピ", "Perfect saucepot recipes"}},
        {140000, kBook15, {"フライヤーを使った極上どんぶりの作り方", "Deep frying recipes"}},
        {170000, kBook16, {"料亭の味！上級お茶漬けレシピ", "Basic Ochazuke recipes"}},
        {200000, kBook17, {"ホッと落ち着く！お茶漬けレシピ", "Deliciously Ochazuke recipes"}},
        {230000, kBook18, {"極上のお吸い物", "Great clear soup recipes"}},
    };
    // Taken from the rows, so the range check in find follows when a book is added.
    static constexpr int kCount = static_cast<int>(std::size(kRows));

    static constexpr const Row* find(int bookId) {
        // Ids such as -1 or 19 give null, so a caller must test the result before using it.
        if (bookId < 0 || bookId >= kCount) return nullptr;
        return &kRows[bookId];
    }
};
