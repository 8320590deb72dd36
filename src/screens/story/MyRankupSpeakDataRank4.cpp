/*
 * Holds the rank 4 story as a table of eleven steps, 0 to 10, over two skeletons. setUp shows the
 * first one in its scene0, and step 0 moves the same skeleton on to scene1, so the opening picture
 * and the first line depend on each other.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// On stage from setUp through step 5. Step 0 names just scene1 and relies on setUp having loaded
// this skeleton.
constexpr const char* kDebut = "skeleton/rank4_1";
// Step 6 to the end. That row's empty braces fill the place of the end action, because the cues
// come after it in the row; without them the cues would land in the wrong field.
constexpr const char* kPhoto = "skeleton/rank4_2";

// The frilly uniform has come: a maid's dress. Reika rather likes it, until there is a camera.
constexpr MyStoryStep kRank4[] = {
    {{emiKimono(4), kNone, {"あ〜!!", "Wow!"}},
     play("scene1"),
     MyStoryFadeIn::kWait,
     loopAfter("scene1_loop")},
    {{reikaMaid(3),
      kName,
      {"へへっ どうよ\n意外と似合うだろ？", "Heh, how's this?\nSuits me, huh?"}}},
    {{reikaMaid(0),
      kNone,
      {"ひらひらって聞いた時は\nキレそうになったけどな",
       "When you said frilly,\nI nearly lost it, though."}},
     releaseBackground()},
    {{emiKimono(3),
      kNone,
      {"すっごくかわいい！\n看板娘にぴったりだよ！",
       "You look so cute!\nThe perfect poster girl!"}}},
    {{reikaMaid(1),
      kName,
      {"当然だろ\n私を誰だと思ってんだ", "Obviously.\nWho do you think I am?"}}},
    {{reikaMaid(5),
      kNone,
      {"...でも スカートが短くて\nなんか落ち着かねーな...",
       "...The skirt's a bit\nshort, though.\nFeels weird..."}}},
    {{emiKimono(5),
      kName,
      {"はいはい こっち向いて！\nお店のチラシ用に一枚！",
       "Okay, look over here!\nOne shot for the flyer!"}},
     swapTo(kPhoto, "scene1", true),
     MyStoryFadeIn::kWait,
     {},
     keep({"sound_effect_click", "sound/click1a.ogg"}, {"sound_effect_hide", "sound/cursor7.ogg"},
          {"sound_effect_twinkle", "sound/eye-shine1.ogg"})},
    {{emiKimono(0), kNone, {"...って なんで隠れるの？", "...Hey, why are\nyou hiding?"}}},
    {{reikaMaid(2),
      kNone,
      {"チラシに載るなんて\n聞いてねーぞ...", "Nobody said anything\nabout a flyer..."}}},
    {{emiKimono(1),
      kNone,
      {"売上が上がったら\nボーナスだよ？", "Takings go up,\nyou get a bonus,\nremember?"}}},
    {{reikaMaid(2), kNone, {"...一番かわいく撮れよ", "...Then make me look\nmy cutest."}}},
};

}  // namespace

MyRankupSpeakDataRank4::MyRankupSpeakDataRank4(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank4, true) {}

void MyRankupSpeakDataRank4::setUp() {
    begin("sound/oo39_ys185.ogg", {.stage = swapTo(kDebut, "scene0"),
                                   .cues = keep({"sound_effect_twinkle", "sound/se-027b.ogg"})});
}
