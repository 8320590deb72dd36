/*
 * Holds the rank 2 story as a table of ten steps, 0 to 9, and the stage that is set before them.
 * The base class plays the rows in table order, so a row's place decides which animation its line
 * is spoken over.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// Loaded once, in setUp. Steps 2 and 5 name just an animation, scene2 and scene3, and so depend on
// this skeleton being there already.
constexpr const char* kNight = "skeleton/rank2_1";

// After closing, Emi counts the takings of a diner that has just reached rank 2.
constexpr MyStoryStep kRank2[] = {
    {{emiKimono(3), kNone, {"ぐふふふ...", "Hehehe"}}},
    {{reika(4),
      kNone,
      {"なんだよ 気味わりーな\nひとりでニヤニヤして",
       "What's with that creepy\ngrin? You're giggling\nto yourself."}}},
    {{emiKimono(0),
      kName,
      {"見て見て！\nお店のランクが\n2に上がったんだよ！",
       "Look, look!\nThe diner just went up\nto rank 2!"}},
     clearAndPlay("scene2"),
     MyStoryFadeIn::kWait,
     loopAfter("scene2_loop")},
    {{emiKimono(3),
      kNone,
      {"この調子で稼いで\n今度こそチョコレート屋さんを\n復活させるんだ！",
       "At this rate, I'll earn\nenough to bring my\nchocolate shop back!"}}},
    {{reika(0),
      kNone,
      {"おい 前のチョコ屋が\nなんでつぶれたか\n覚えてんのか？",
       "Hey. Remember why\nthe chocolate shop\nwent under?"}}},
    {{emiKimono(6),
      kNone,
      {"...夏の暑さで\n在庫が全部\n溶けちゃったから...",
       "...The summer heat\nmelted every last bar\nI had in stock..."}},
     clearAndPlay("scene3"),
     MyStoryFadeIn::kWait,
     loopAfter("scene3_loop"),
     on({"sound", "sound/stupid3.ogg"})},
    {{reika(0),
      kNone,
      {"どんぶりは溶けねーだろ\nしばらくはこっちで稼げ",
       "Rice bowls don't melt.\nStick with these for now."}}},
    {{emiKimono(5),
      kNone,
      {"あっ でもチョコどんぶりなら\n両方かなうかも...",
       "Oh, but a chocolate\nrice bowl would\ngive me both..."}}},
    {{reika(3),
      kNone,
      {"ははっ それ出したら\n店ごと追い出すからな",
       "Ha! Put that on the menu\nand I'll throw you out,\nshop and all."}}},
    {{emiKimono(5), kNone, {"...ですよねー", "...Yeah, figured."}}},
};

}  // namespace

MyRankupSpeakDataRank2::MyRankupSpeakDataRank2(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank2, false) {}

// Steps 0 and 1 name no animation, so they are told over what is set here, until step 2 clears it
// for scene2.
void MyRankupSpeakDataRank2::setUp() {
    begin("sound/oo39_ys021.ogg",
          {.stage = swapTo(kNight, "scene1"), .atEnd = loopAfter("scene1_loop")});
}
