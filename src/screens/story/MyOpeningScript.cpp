#include "screens/story/MyOpeningScript.h"

using namespace story;

namespace {

constexpr const char* kIdea = "skeleton/op002";
constexpr const char* kStreet = "skeleton/op003";

// Emi at home, hungry, with the stock of the chocolate shop she had to close; an idea, no money,
// and the empty shop of a landlady who doesn't know yet that she is about to help.
constexpr MyStoryStep kOpening[] = {
    {{emi(2), kName, {"あー食べたい！", "I wanna eat something\nbut I don't know what!"}}},
    {{emi(1),
      kFaceAndName,
      {"よーし！\n冷蔵庫にあるもので\nなにか作っちゃおう！",
       "Right!\nI'll make something\nfrom what's in the fridge!"}}},
    {{emi(1),
      kName,
      {"ごはんと...卵と...\nお店の売れ残りの\n板チョコ300枚...",
       "Rice... eggs...\nand 300 bars of chocolate\nleft over from my shop..."}}},
    {{emi(2),
      kName,
      {"チョコレートはもう\n一生分見たよ...", "I've seen enough\nchocolate for a lifetime..."}}},
    {{emi(3),
      kName,
      {"ひらめいた！\nごはんに何かのせるだけで\nりっぱなごちそうじゃん！",
       "I've got it!\nPut something on rice\nand it's a proper feast!"}},
     {.skeleton = kIdea, .animation = "start", .place = true, .releaseBackground = true},
     MyStoryFadeIn::kNone,
     loopThenWait("loop")},
    {{emi(2),
      kName,
      {"...でもお店を開くお金が\nもう1円もない...",
       "...but I haven't got\na penny left\nto open a shop..."}},
     clearAndPlay("scene2"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{emi(1),
      kNone,
      {"あっ！ 商店街の空き店舗！\n大家さんに頼みこめば\nなんとかなるかも！",
       "Oh! The empty shop\non the high street!\nIf I beg the landlady..."}},
     {.skeleton = kStreet, .animation = "scene1", .place = true, .skin = true},
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{noFace(0),
      kNone,
      {"こうして えみの\nどんぶり屋さんが\nはじまったのである！",
       "And so began\nEmi's rice bowl diner!"}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     waitAfter()},
};

}  // namespace

std::span<const MyStoryStep> openingScript() { return kOpening; }
