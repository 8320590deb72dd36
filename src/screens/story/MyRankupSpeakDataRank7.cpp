/*
 * Supplies the rank 7 story as a table of twelve rows and an opening stage. setUp shows the fryer
 * skeleton with "scene0"; the rows then play four more scenes on it before two swaps bring in the
 * other skeletons. Rows that name no animation leave the stage as it is, so talk can continue over
 * the last one set.
 */
#include "screens/story/MyRankupSpeakData.h"

using namespace story;

namespace {

// The rows need "scene1" to "scene4" here, besides the opening "scene0". If one is missing,
// playAnimation returns false and its line takes a tap after fading in.
constexpr const char* kFryer = "skeleton/rank7_1";
constexpr const char* kTaster = "skeleton/rank7_2";
// Used by the last row alone. Its "scene1" is the third animation of that name in this story, one
// for each skeleton.
constexpr const char* kPhone = "skeleton/rank7_3";
// Shared by the first three rows, each arming it again for its own scene. The first string is
// matched as a prefix, so an event named "cutlet_visible2" would ring it as well.
constexpr MyStoryCue kCutlet = {"cutlet_visible", "sound/cork.ogg"};

// Forty-eight cutlets in, Reika is no nearer; but someone else ate at Grandpa's counter too.
constexpr MyStoryStep kRank7[] = {
    {{reika(0), kName, {"アレでもねー！", "Not this,"}},
     play("scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     on(kCutlet)},
    {{reika(1), kName, {"コレでもねー！", "not that,"}},
     play("scene2"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene2_loop"),
     on(kCutlet)},
    {{reika(5), kNone, {"ソレでもねーーっ！！", "NOT ANY OF THESE!!"}},
     play("scene3"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene3_loop"),
     on(kCutlet)},
    {{emi(0), kNone, {"今夜で何枚目だっけ？", "How many is that tonight?"}}},
    {{reika(0), kName, {"48枚目", "Forty-eight."}}, releaseBackground()},
    {{reika(2),
      kName,
      {"パン粉も 油も 肉も\n全部 変えてみたのにな...",
       "I've changed the crumbs,\nthe oil, the meat...\neverything."}}},
    {{reika(1), kNone, {"こうなったら\n強火で一気に――", "Right, then:\nfull heat, all at once—"}},
     play("scene4"),
     MyStoryFadeIn::kNone,
     waitAfter(),
     on({"explosion", "sound/m-burst03.ogg"})},
    {{emi(3),
      kNone,
      {"もぐもぐ...\nあ この焦げたの\nけっこう好きかも",
       "Munch munch...\nOoh, I kind of like\nthe burnt ones."}},
     swapTo(kTaster, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop"),
     on({"eat", "sound/cover02.ogg"}, {"blow", "sound/43b.ogg"})},
    {{reika(0), kName, {"お前の舌は\n当てになんねーな", "Your taste buds\nare no help at all."}}},
    {{reika(5),
      kNone,
      {"...そういや じいちゃんの店に\n私と同じくらい\n通ってた奴がいたな",
       "...Come to think of it,\none guy ate at Grandpa's\nas often as I did."}}},
    {{emi(3), kNone, {"その人なら\n作り方 知ってるかも！", "Maybe he knows\nhow it's made!"}}},
    {{reika(0),
      kNone,
      {"ああ 明日 呼んでみる\n...ちょっと変な奴だけどな",
       "Yeah, I'll call him\ntomorrow. He's a bit\nof a weirdo, though."}},
     swapTo(kPhone, "scene1"),
     MyStoryFadeIn::kNone,
     loopThenWait("scene1_loop")},
};

}  // namespace

MyRankupSpeakDataRank7::MyRankupSpeakDataRank7(MyRankupSpeakLayer* layer)
    : MyRankupSpeakData(layer, kRank7, true) {}

void MyRankupSpeakDataRank7::setUp() {
    begin("sound/oo39_ys185.ogg", {.stage = swapTo(kFryer, "scene0")});
}
