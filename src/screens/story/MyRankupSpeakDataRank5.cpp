/*
 * Holds the rank 5 story as a table of 26 steps, 0 to 25, over four skeletons. setUp loads the
 * first and shows its scene0; steps 5, 13 and 15 bring in the others. Rows without a stage of
 * their own are spoken over whatever the rows before them left, so the order of the table is also
 * the order of the pictures.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// On stage from setUp through step 4. Step 0 switches it from scene0 to scene1 without naming it,
// and step 3 releases the background picture.
constexpr const char* kWelcome = "skeleton/rank5_1";
// Steps 5 to 12. Step 5 spells out its stage field by field instead of calling swapTo, so a change
// to swapTo doesn't reach it. Step 7 plays scene2 by name alone and must come after step 5.
constexpr const char* kMenuBoard = "skeleton/rank5_2";
// Just steps 13 and 14, Reika's memory of the counter. Step 13 gives no end action and no cues,
// unlike the rows that bring in the menu board and the scooter.
constexpr const char* kMemory = "skeleton/rank5_3";
// Step 15 to the end: the last eleven lines share this one skeleton, with no further change of
// animation.
constexpr const char* kScooter = "skeleton/rank5_4";

// The diner wants a signature dish, and Reika remembers her grandfather's, all but the recipe.
constexpr MyStoryStep kRank5[] = {
    {{emiKimono(3), kNone, {"ｷﾀｰｰｰｰｰ！！", "Here she comes!"}},
     {.animation = "scene1", .place = true},
     MyStoryFadeIn::kWait,
     loopAfter("scene1_loop"),
     keep({"sound_effect_twinkle", "sound/shine1.ogg"})},
    {{reikaMaid(0), kFaceAndName, {"いらっしゃいませー\nご主人様ー", "Welcome home,\nmaster."}}},
    {{reikaMaid(0),
      kNone,
      {"...って言うだけで\n客が倍になるんだから\n世の中わかんねーな",
       "...Say that, and the\ncustomers double.\nWhat a weird world."}}},
    {{emiKimono(0),
      kNone,
      {"おかげでランク5だよ！\nそろそろ看板メニューも\nほしいよね",
       "Thanks to you, we're\nrank 5! Now we need\na signature dish too."}},
     releaseBackground()},
    {{reikaMaid(0),
      kNone,
      {"看板メニューねぇ\nなんか案あんの？", "A signature dish, huh.\nGot any ideas?"}}},
    {{emiKimono(3),
      kNone,
      {"バーニャカウダ丼と\nとんかつ丼で\n迷ってるんだ！",
       "I can't decide between\na bagna cauda bowl\nand a pork cutlet bowl!"}},
     {.skeleton = kMenuBoard, .animation = "scene1", .place = true, .skin = true},
     MyStoryFadeIn::kNone,
     waitAfter(),
     keep({"sound_effect_bagna_cauda", "sound/kitchen-knife-cut2.ogg"},
          {"sound_effect_pork_cutlet", "sound/fry-dumpling1a.ogg"})},
    {{reikaMaid(2), kName, {"バーニャ...なんだって？", "Bagna... what now?"}}},
    {{reikaMaid(3),
      kNone,
      {"とんかつ丼のほうが\nいいに決まってんだろ！", "The pork cutlet bowl,\nobviously!"}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene2_loop")},
    {{emiKimono(4), kNone, {"え 即答！？", "Whoa, no hesitation!?"}}},
    {{reikaMaid(5),
      kName,
      {"いや...うちのじいちゃん\n昔 食堂やっててさ",
       "Well... my grandpa\nused to run a diner,\nback in the day."}}},
    {{reikaMaid(2),
      kNone,
      {"そこの牛かつ丼が\nめちゃくちゃ\nうまかったんだよ",
       "His beef cutlet bowl\nwas out of this world."}}},
    {{emiKimono(0),
      kNone,
      {"へぇ～！\n作り方 覚えてる？", "Ooh!\nDo you remember\nhow he made it?"}}},
    {{reikaMaid(5), kName, {"それが...", "That's the thing..."}}},
    {{reikaMaid(2),
      kName,
      {"ガキの頃 いつも\nカウンターで\n食べてたのに...",
       "I ate it at his counter\nall the time as a kid..."}},
     swapTo(kMemory, "scene1")},
    {{reikaMaid(0), kName, {"味しか\n覚えてねーんだ", "...and all I remember\nis the taste."}}},
    {{reikaMaid(1),
      kNone,
      {"でも食べればわかる！\nよし 肉屋行ってくる！",
       "But I'd know it\nthe moment I tasted it!\nRight, off to the butcher!"}},
     swapTo(kScooter, "scene1"),
     MyStoryFadeIn::kWait,
     loopAfter("scene1_loop"),
     keep({"sound_effect_bike", "sound/bike.ogg"})},
    {{emiKimono(6), kNone, {"待って！\nお店まだ営業中～！", "Wait!\nWe're still open~!"}}},
    {{reikaMaid(4), kNone, {"あ", "Oh. Right."}}},
    {{emiKimono(0),
      kNone,
      {"研究は\n閉店してからにしよう？", "Let's do the research\nafter closing, okay?"}}},
    {{reikaMaid(2), kNone, {"...しゃーねーな", "...Fine, fine."}}},
    {{emiKimono(0),
      kNone,
      {"あと その格好のまま\nお肉屋さんに行くのは\nちょっと...",
       "Also, going to the butcher\nin that outfit is\na bit..."}}},
    {{reikaMaid(2),
      kNone,
      {"うっせー\n着替える時間が\nもったいねーんだよ", "Shut it.\nChanging takes too long."}}},
    {{emiKimono(0),
      kName,
      {"(すっかり\n気に入ってるなぁ...)", "(She's really grown\nto like it...)"}}},
    {{emiKimono(3),
      kNone,
      {"よーし 看板メニューは\nおじいちゃんの\n牛かつ丼に決定！",
       "Alright! Our signature\ndish: your grandpa's\nbeef cutlet bowl!"}}},
    {{reikaMaid(2),
      kName,
      {"気が早えーよ\nまだ作り方も\nわかんねーのに",
       "Slow down.\nWe don't even know\nhow to make it yet."}}},
    {{reikaMaid(1),
      kNone,
      {"...でも 絶対\n思い出してやる", "...But I'll remember it.\nI swear I will."}}},
};

}  // namespace

// The true asks for the background picture, which stays until step 3 releases it.
MyRankupSpeakDataRank5::MyRankupSpeakDataRank5(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank5, true) {}

// scene0 gets no end action here; step 0 follows it with scene1 and names the loop that comes
// after.
void MyRankupSpeakDataRank5::setUp() {
    begin("sound/oo39_ys185.ogg", {.stage = swapTo(kWelcome, "scene0")});
}
