/*
 * Supplies the rank 9 story in eighteen rows over two skeletons, the second taking over at row 8,
 * counted from 0. The rows that play an animation use waitAfter() and name no loop to follow it.
 * Their sound cues are armed with keep, so each set stays the record's default until the next kept
 * set replaces it.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// Serves rows 0 to 7, with "scene1" to "scene4" after the opening "scene0". Its "sound_effect_hit"
// event, armed at row 5, rings hyoushigi2.ogg.
constexpr const char* kServing = "skeleton/rank9_1";
// Reuses the names of the first skeleton for other scenes: "scene2" is looked up in kServing at
// row 5 and here at row 10. The event "sound_effect_hit" is also shared, and row 8 re-arms it with
// drum-japanese2.ogg in the row that makes the swap, so the earlier sound doesn't carry over.
constexpr const char* kTriumph = "skeleton/rank9_2";

// Half the frying time and a rest on the rice: the beef cutlet bowl, at last.
constexpr MyStoryStep kRank9[] = {
    {{reika(3), kNone, {"じゃーん！", "ZZOOP!"}},
     play("scene1"),
     MyStoryFadeIn::kNone,
     waitAfter(),
     keep({"sound_effect_touchdown", "sound/se-024a.ogg"})},
    {{emi(4), kNone, {"こ これは...！", "Wh-what's this...!"}}},
    {{reika(0), kFaceAndName, {"揚げ時間は半分", "Half the frying time."}}, releaseBackground()},
    {{reika(0),
      kName,
      {"ご飯の上で1分休ませて\n仕上げに じいちゃんの\nソースをひと回し",
       "A minute's rest on\nthe rice, and a swirl\nof Grandpa's sauce."}}},
    {{reika(3),
      kNone,
      {"麗華特製 牛かつ丼だ！\n食ってみな！", "Reika's very own\nbeef cutlet bowl!\nDig in!"}}},
    {{emi(0), kFaceAndName, {"では...\nいただきます", "Well then...\nhere goes."}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     waitAfter(),
     keep({"sound_effect_hit", "sound/hyoushigi2.ogg"})},
    {{emi(0), kName, {"サクッ...", "Crunch..."}},
     play("scene3"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{emi(4), kNone, {"中は ふわっ...！", "...and so tender inside!"}},
     play("scene4"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{reika(3), kFaceAndName, {"だろ！？", "Right!?"}},
     swapTo(kTriumph, "scene1"),
     MyStoryFadeIn::kNone,
     waitAfter(),
     keep({"sound_effect_hit", "sound/drum-japanese2.ogg"})},
    {{reika(3),
      kNone,
      {"これだよ これ！\nじいちゃんの味だ！", "This is it!\nThis is Grandpa's flavour!"}}},
    {{emi(3), kName, {"おいしい...！\nおいしすぎて...", "So good...!\nSo good that..."}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     waitAfter(),
     keep({"sound_effect_twinkle", "sound/se-027b.ogg"})},
    {{emi(0), kName, {"おはしが\n止まらない...", "...my chopsticks\nwon't stop..."}},
     play("scene3"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{emi(3), kName, {"おかわり！", "Seconds, please!"}},
     play("scene4"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{emi(4),
      kNone,
      {"...って あれ？\n麗華ちゃんの分も\n食べちゃった", "...Oh, huh?\nI ate yours too."}}},
    {{reika(3),
      kName,
      {"ははっ いいよ\nお前がそんな顔するなら\n合格だ",
       "Ha! That's fine.\nIf it puts that look\non your face, it passes."}},
     play("scene5"),
     MyStoryFadeIn::kNone,
     waitAfter()},
    {{reika(0),
      kNone,
      {"よし 明日から\nメニューに載せるぞ！", "Right. From tomorrow,\nit goes on the menu!"}}},
    {{emi(3), kNone, {"うん！\n看板メニューの誕生だね！", "Yeah!\nOur signature dish\nis born!"}}},
    {{narrator(0),
      kNone,
      {"新メニュー「牛かつ丼」が\nお店に並ぶように\nなったブー！",
       "The beef cutlet bowl\nis on the menu now!\nOink!"}}},
};

}  // namespace

MyRankupSpeakDataRank9::MyRankupSpeakDataRank9(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank9, true) {}

void MyRankupSpeakDataRank9::setUp() {
    begin("sound/oo39_ys185.ogg", {.stage = swapTo(kServing, "scene0")});
}
