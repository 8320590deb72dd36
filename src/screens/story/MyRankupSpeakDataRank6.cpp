/*
 * Tells the rank 6 story from a fixed table of rows and adds one sound that runs across several of
 * them. The constructor hands the table to the base, setUp puts up the first skeleton and arms a
 * listener for the frying event, and onStep ends the sound at a set row. They share m_fryEffectId,
 * which is zero when there is no sound to stop. The destructor stops the sound too, so a story
 * left early doesn't leave it running.
 */
#include <string_view>

#include "engine/audio/Audio.h"
#include "screens/story/MyRankupSpeakData.h"
#include "screens/story/MyRankupSpeakLayer.h"

using namespace story;

namespace {

// Skeleton paths carry no extension, because playStage appends both: "skeleton/rank6_1" becomes
// rank6_1.json and rank6_1.atlas.
constexpr const char* kKitchen = "skeleton/rank6_1";
// Animation names belong to the skeleton on stage. Counting rows from 0, "scene1" is looked up in
// kKitchen at row 2 but in this skeleton at row 5, so an animated row can't simply be moved across
// the swap.
constexpr const char* kTasting = "skeleton/rank6_2";
constexpr const char* kFryStart = "fry_start";
constexpr const char* kFrying = "sound/fry_dumpling.ogg";
// Counted from 0, row 5 of the table is the one that swaps to kTasting. A row inserted above it
// shifts the swap, and this number has to follow.
constexpr int kStopFrying = 5;

// After closing, Reika practises her grandfather's beef cutlet bowl; Emi tastes.
constexpr MyStoryStep kRank6[] = {
    {{noFace(0), kNone, {"閉店後...", "After shop closed..."}}},
    {{emi(4),
      kNone,
      {"あれ？ 麗華ちゃん\nまだ帰ってなかったの？", "Huh? Reika,\nyou're still here?"}}},
    {{reika(2),
      kName,
      {"牛かつ丼の練習だよ\n...また焦げた",
       "Practising Grandpa's\nbeef cutlet bowl.\n...Burnt it again."}},
     play("scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop")},
    {{reika(5),
      kNone,
      {"じいちゃんのは もっと\n外がサクッとしてて\n中がピンクでさ",
       "Grandpa's was crispy\non the outside\nand pink in the middle..."}},
     releaseBackground()},
    {{emi(0), kName, {"ちょっと\n味見させて？", "Mind if I try a bite?"}}},
    {{emi(4), kNone, {"かたっ！！", "Ow! It's rock hard!"}},
     swapTo(kTasting, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     on({"sound", "sound/se-024a.ogg"})},
    {{reika(4), kName, {"そんなにか！？", "Is it that bad!?"}}},
    {{reika(3),
      kNone,
      {"じゃあ こっちは？\n弱火で30分\n揚げてみた！",
       "Then try this one!\nI fried it for 30 minutes\non a low flame!"}},
     play("scene2"),
     MyStoryFadeIn::kWait,
     {},
     on({"sound", "sound/se-027a.ogg"})},
    {{emi(3),
      kNone,
      {"わぁ きれいな色！\nいただきまーす！", "Ooh, what a lovely colour!\nDon't mind if I do!"}}},
    {{reika(0), kFaceAndName, {"どうだ？", "Well?"}}},
    {{reika(0), kNone, {"...黙ってないで\nなんか言えよ", "...Don't just chew.\nSay something."}}},
    {{emi(2), kFaceAndName, {"...くつの底の味がする", "...It tastes like\nthe sole of a shoe."}}},
    {{emi(2), kNone, {"でも ソースは\nすっごくおいしいよ...", "But the sauce is\nreally good..."}}},
    {{reika(4), kName, {"ソースだけかよ！", "Just the sauce!?"}}},
    {{reika(0),
      kNone,
      {"くっそー\nじいちゃん どうやって\n作ってたんだ...", "Dammit...\nHow did Grandpa do it..."}}},
    {{emi(2),
      kFaceAndName,
      {"おじいちゃんに\n直接聞いてみたら？", "Why not just ask\nyour grandpa?"}}},
    {{emi(2),
      kNone,
      {"...って それができたら\n苦労しないか...",
       "...Though if it were\nthat easy, you'd have\ndone it already..."}}},
    {{reika(1),
      kNone,
      {"あのガンコじじいが\n教えるわけねーだろ！\n自分で思い出すんだよ！",
       "That stubborn old goat\nwould never tell me!\nI'll remember it myself!"}}},
    {{emi(5),
      kNone,
      {"(そのかわり 毎晩\n味見係は私なんだよね...)",
       "(And every night,\nguess who's the\ntaste tester...)"}}},
};

}  // namespace

MyRankupSpeakDataRank6::MyRankupSpeakDataRank6(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank6, true) {}

MyRankupSpeakDataRank6::~MyRankupSpeakDataRank6() { stopFrying(); }

void MyRankupSpeakDataRank6::setUp() {
    begin("sound/oo39_ys185.ogg",
          {.stage = {.skeleton = kKitchen, .animation = "scene0", .place = true, .skin = true},
           .atEnd = loopAfter("scene0_loop")});
    // The pan starts sizzling once, at the first "fry_start"; the action empties itself (and the
    // default it came from) while it runs, which the record allows.
    EventAction fry = [this](int, const std::string& event) {
        if (!std::string_view(event).starts_with(kFryStart)) return;
        // The id is the handle stopFrying needs later to end the sound.
        m_fryEffectId = eng::Audio::shared().playEffect(kFrying, true);
        eventAction = nullptr;
        defaultEventAction = nullptr;
    };
    // The default takes a copy first, since the move below empties fry. Both slots are filled
    // because a row's cues that aren't kept replace eventAction alone.
    defaultEventAction = fry;
    eventAction = std::move(fry);
}

void MyRankupSpeakDataRank6::onStep(int index) {
    if (index == kStopFrying) stopFrying();
}

void MyRankupSpeakDataRank6::stopFrying() {
    if (m_fryEffectId != 0) eng::Audio::shared().stopEffect(m_fryEffectId);
    // Clearing the id makes a repeated call do nothing, as when the destructor runs after row 5
    // has already stopped the sound.
    m_fryEffectId = 0;
}
