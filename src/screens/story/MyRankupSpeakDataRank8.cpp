/*
 * Supplies the rank 8 story, which plays from start to end on a single skeleton. setUp shows
 * "scene0", and the rows move on through "scene1" to "scene6", with lines between them that only
 * change the words. Two rows, 1 and 12 counted from 0, arm cues with keep instead of on. Kept cues
 * also become the record's default, and a later kept set replaces the earlier one whole: from row
 * 12 the default knows "sound_effect_change_face" and no longer "sound_effect_fire".
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// With no swap in the table, all the scene names are looked up in this one skeleton. Each of
// "scene1" to "scene6" has a partner for the wait after it, such as "scene3_loop" for "scene3",
// and renaming one in the skeleton means changing its row here.
constexpr const char* kVisit = "skeleton/rank8_1";

// Max, who sat beside Reika at her grandfather's counter, knows the secret, and more besides.
constexpr MyStoryStep kRank8[] = {
    {{max(0), kNone, {"先輩ちわっす！\nマックス山田であります！", "Hey, guys, I'm MAX!"}},
     play("scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop")},
    {{reika(0), kNone, {"声がでけーよ\n近所迷惑だろ", "Keep it down.\nYou'll wake the street."}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene2_loop"),
     keep({"sound_effect_fire", "sound/fuse1a.ogg"},
          {"sound_effect_open_mouth", "sound/tin1.ogg"})},
    {{max(0),
      kFaceAndName,
      {"先輩のおじいさんの\n牛かつ丼の件で\nありますね！",
       "This is about your\ngrandpa's beef cutlet\nbowl, right?"}},
     releaseBackground()},
    {{max(0),
      kNone,
      {"自分 毎日通ってたので\nバッチリ覚えてるで\nあります！",
       "I went there every day!\nI remember it perfectly!"}},
     play("scene3"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene3_loop")},
    {{reika(1), kName, {"よし 言ってみろ", "Good. Spill it."}}},
    {{reika(5), kNone, {"...てか お前\n毎日来てたっけ？", "...Wait, you went\nevery day?"}}},
    {{max(0),
      kFaceAndName,
      {"はい！ 先輩の隣の席に\nいつも座ってたで\nあります！",
       "Yes! I always sat\nright next to you!"}}},
    {{max(0),
      kNone,
      {"先輩がよそ見してる隙に\nひと切れ いただいてた\nであります！",
       "And when you looked\naway, I'd help myself\nto a slice!"}},
     play("scene4"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene4_loop")},
    {{reika(4),
      kNone,
      {"お前だったのか！\n毎回ひと切れ\n足りなかったのは！",
       "That was YOU!?\nThere was always\na slice missing!"}}},
    {{max(0),
      kFaceAndName,
      {"その節は\nごちそうさまであります！", "Thanks for all\nthose meals, ma'am!"}}},
    {{max(0),
      kNone,
      {"おわびに 秘密を\nお教えするであります",
       "To make it up to you,\nI'll tell you the secret."}},
     play("scene5"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene5_loop")},
    {{reika(6),
      kNone,
      {"(くっ...ガキの頃の\n恨みが よみがえる...)",
       "(Ugh... all my\nchildhood grudges\nare coming back...)"}}},
    {{max(0),
      kNone,
      {"おじいさんは 揚げたかつを\n必ずご飯の上で\n休ませてたであります",
       "Your grandpa always let\nthe fried cutlet rest\non the rice for a bit."}},
     play("scene6"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene6_loop"),
     keep({"sound_effect_change_face", "sound/tin1.ogg"})},
    {{reika(5), kNone, {"休ませる...？", "Let it rest...?"}}},
    {{max(0),
      kNone,
      {"湯気で中が ほんのり\nピンクに仕上がるで\nあります！",
       "The steam finishes it,\nso it's just pink inside!"}}},
    {{reika(1),
      kNone,
      {"そうか...揚げすぎてたんだ！\n今度こそいける！",
       "That's it... I fried it\ntoo long! This time\nI've got it!"}}},
    {{max(0),
      kNone,
      {"では自分 味見係として\n毎晩 来るであります！",
       "Then I'll come every night\nas your taste tester!"}}},
    {{reika(2), kNone, {"...味見係なら\nもういるんだよ", "...We've already got\na taste tester."}}},
    {{max(0),
      kNone,
      {"では 2番目の味見係で\nあります！", "Then I'll be\ntaste tester number two!"}}},
    {{reika(4), kNone, {"帰れ！！", "Go home!!"}}},
};

}  // namespace

// The table has static storage, so its rows stay valid for the script's whole life, whether or not
// the base copies them.
MyRankupSpeakDataRank8::MyRankupSpeakDataRank8(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank8, true) {}

void MyRankupSpeakDataRank8::setUp() {
    // The opening "scene0" gives way when row 0 sets "scene1", as playAnimation puts both on track
    // 0.
    begin("sound/oo39_ys021.ogg", {.stage = swapTo(kVisit, "scene0")});
}
