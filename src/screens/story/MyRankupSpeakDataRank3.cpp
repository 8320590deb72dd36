/*
 * Holds the rank 3 story as a table of 27 steps, 0 to 26, told over five skeletons. setUp puts up
 * the first one and four rows swap in the others; the rows between them name no stage animation
 * and are spoken over what is already there. Moving a row across a swap therefore changes the
 * picture behind its line.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// On stage from setUp through step 6. Step 2 lets go of the background picture while this skeleton
// stays.
constexpr const char* kSigh = "skeleton/rank3_1";
// Steps 7 and 8: one line from Emi, one from Reika, then the next swap.
constexpr const char* kPoint = "skeleton/rank3_2";
// Steps 9 to 17, the longest stretch on one skeleton here. The whole haggle over pay is told after
// this swap, with no new animation in between.
constexpr const char* kGetaway = "skeleton/rank3_3";
// Steps 18 to 20. Step 19 plays scene2 without naming a skeleton, so it must stay behind step 18,
// which loads this one. The two taiko cues of step 18 have names of their own but share one sound
// file, so replacing the drum means changing both.
constexpr const char* kPosterGirl = "skeleton/rank3_4";
// Step 21 to the end. Its row pairs kWait with loopAfter, where the three earlier swaps in the
// table pair kNone with loopThenWait.
constexpr const char* kCatalogue = "skeleton/rank3_5";

// The diner lacks a poster girl. Reika won't hear of it, until there is money in it.
constexpr MyStoryStep kRank3[] = {
    {{emiKimono(2), kNone, {"はぁ～", "(sigh)"}}},
    {{reika(4),
      kNone,
      {"なんだよ ランク上がったのに\nため息なんかついて",
       "What's with the sigh?\nWe just ranked up."}}},
    {{emiKimono(2),
      kNone,
      {"お客さんは増えたけど\nなんか お店に\n華がないんだよね...",
       "We've got more customers,\nbut the place lacks\na certain sparkle..."}},
     releaseBackground()},
    {{reika(2),
      kNone,
      {"華ぁ？\nどんぶり屋に華なんか\nいらねーだろ",
       "Sparkle?\nA rice bowl joint\ndoesn't need sparkle."}}},
    {{emiKimono(0),
      kName,
      {"人気のお店には\nかならず看板娘がいるんだよ",
       "Every popular place\nhas a poster girl,\nyou know."}}},
    {{emiKimono(3),
      kNone,
      {"かわいい制服を着て\n笑顔でお出迎えしてくれる子！",
       "Someone in a cute uniform\nwho greets everyone\nwith a smile!"}}},
    {{reika(0), kNone, {"ふーん\nで 誰がやんの？", "Huh.\nSo who's gonna do it?"}}},
    {{emiKimono(3),
      kNone,
      {"じゃーん！\n麗華ちゃんに\n決まってるでしょ！", "Ta-da!\nYou, of course, Reika!"}},
     swapTo(kPoint, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     keep({"sound_effect", "sound/shine1.ogg"})},
    {{reika(4), kName, {"はぁ!?", "Say what!?"}}},
    {{reika(0),
      kName,
      {"悪いけどパス！\nそういうのは ガラじゃねーの", "Hard pass!\nThat's so not my style."}},
     swapTo(kGetaway, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     keep({"sound_effect_cut_in", "sound/machdash1.ogg"},
          {"sound_effect_engine", "sound/bus-start3.ogg"},
          {"sound_effect_twinkle", "sound/eye-shine1.ogg"})},
    {{reika(3),
      kNone,
      {"じゃ 私は見たいテレビが\nあるんで～", "Right, I've got\nTV to watch. Bye~"}}},
    {{emiKimono(2),
      kNone,
      {"そっか...残念だなぁ\n時給はずむつもり\nだったのに",
       "Oh well... shame.\nI was going to pay\nextra for it, too."}}},
    {{reika(5), kNone, {"...じ 時給？", "...P-pay extra?"}}},
    {{emiKimono(5),
      kNone,
      {"あ でも忙しいんだよね\nテレビとかで...", "Oh, but you're busy.\nWith the TV and all..."}}},
    {{reika(2), kNone, {"...いくらだよ", "...How much?"}}},
    {{emiKimono(2),
      kName,
      {"うーん でもお店\nまだそんなに\n儲かってないし...",
       "Hmm, then again,\nthe shop isn't making\nthat much yet..."}}},
    {{emiKimono(1),
      kNone,
      {"売上が上がったら\nその分 上乗せでどう！？",
       "How about a bonus\nfor every bit\nthe takings go up!?"}}},
    {{reika(1), kName, {"...乗った", "...Deal."}}},
    {{reika(0),
      kFaceAndName,
      {"看板娘 麗華\nここに参上！", "Reika the poster girl,\nreporting for duty!"}},
     swapTo(kPosterGirl, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     keep({"sound_effect_taiko1", "sound/drum-japanese1.ogg"},
          {"sound_effect_taiko2", "sound/drum-japanese1.ogg"},
          {"sound_effect_shout", "sound/mens-ou1.ogg"})},
    {{reika(0), kNone, {"売上倍増 まちがいなしだ！", "I'll double the takings,\nno sweat!"}},
     {.animation = "scene2", .place = true, .skin = true},
     MyStoryFadeIn::kNone,
     loopThenWait("scene2_loop")},
    {{emiKimono(5),
      kName,
      {"(お金の話になると\n急にやる気だなぁ...)",
       "(She sure perks up\nwhen there's money\ninvolved...)"}}},
    {{emiKimono(3),
      kNone,
      {"じゃあ さっそく\n制服を注文しておくね！", "Then I'll order\nyour uniform right away!"}},
     swapTo(kCatalogue, "scene1"),
     MyStoryFadeIn::kWait,
     loopAfter("scene1_loop"),
     keep({"sound_effect_twinkle", "sound/shine1.ogg"})},
    {{reika(1), kNone, {"おう！\nかっこいいやつにしろよ", "Sure!\nMake it a cool one."}}},
    {{emiKimono(1),
      kNone,
      {"まかせて！\nひらひらのやつにするね！", "Leave it to me!\nI'll get a frilly one!"}}},
    {{reika(4), kName, {"ひらひら...？", "Frilly...?"}}},
    {{reika(0),
      kNone,
      {"おい ちょっと待て\nひらひらって なんだよ", "Hey, wait a sec.\nWhat d'you mean, frilly?"}}},
    {{emiKimono(5),
      kNone,
      {"えへへ\n届いてからのお楽しみ！", "Hehe!\nYou'll see when\nit arrives!"}}},
};

}  // namespace

// The true asks for the background picture that step 2 releases; the two belong together.
MyRankupSpeakDataRank3::MyRankupSpeakDataRank3(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank3, true) {}

// No loop is named to follow scene1, and the table brings no other animation before step 7.
void MyRankupSpeakDataRank3::setUp() {
    begin("sound/oo39_ys185.ogg", {.stage = swapTo(kSigh, "scene1", true)});
}
