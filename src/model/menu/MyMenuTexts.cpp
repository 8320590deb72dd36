/*
 * Answers a dish's texts by id, choosing the language anew on each call. Names come as a pair from
 * the dish table, and the Japanese hints and descriptions from the arrays below. Their English
 * counterparts are put together once, on first use, and kept in static arrays, so the pointers
 * handed out stay valid while the program runs. All these arrays share one index, the id less the
 * first id, so their order must follow the dish table.
 */
#include "model/menu/MyMenuTexts.h"

#include <array>
#include <string>

#include "engine/system/Language.h"
#include "model/menu/MyMenuTable.h"
#include "model/menu/MyRecipeTable.h"
#include "model/stock/MyCookwareTable.h"
#include "model/stock/MyFoodstuffTable.h"

namespace {

// Sizes the two Japanese arrays and the English ones alike. A surplus text fails to compile, but a
// missing one doesn't: it leaves a null pointer at the end and, if left out in the middle, shifts
// the later texts to the wrong dishes.
constexpr std::size_t kDishes = std::size(MyMenuTable::kRows);

// How each dish is made, in one sentence that names its foodstuffs and cookware.
constexpr const char* kJapaneseHints[kDishes] = {
    "素材のまま卵をご飯にのせるだけ",
    "「かつおぶし」を「素材のまま」調理すると完成！",
    "とろろいもをすりおろして のりとねぎを散らし 素材のままご飯にのせれば完成",
    "キムチとねぎを素材のままご飯にのせるだけ",
    "納豆とキムチを混ぜて卵とねぎを添え 素材のままご飯にのせれば出来上がり",
    "うにと三つ葉 のりをご飯にのせて 急須で淹れた緑茶をかければ完成",
    "サーモンとのり あられをご飯にのせて 急須の緑茶を注げば出来上がり",
    "うなぎとのり ねぎをご飯にのせて 急須で緑茶をたっぷり注いで完成",
    "たいと三つ葉 ゴマをご飯にのせ 急須で淹れた熱い緑茶をかければ完成",
    "梅干しとのり あられをご飯にのせて 急須の緑茶をかければ出来上がり",
    "たらこをほぐして のりとあられを散らし 急須で緑茶を注げば完成",
    "アボカドとサーモンを角切りにして のりと一緒に素材のままご飯にのせるだけ",
    "うにと大葉を素材のままご飯にたっぷりのせるだけ",
    "いくらと大葉 のりを素材のままご飯に盛りつければ完成",
    "まぐろにすりおろしたとろろいもをかけ のりを散らして素材のままご飯へ",
    "まぐろをたたいてねぎと混ぜ のりとしょうがを添えて素材のままご飯にのせる",
    "すし酢を混ぜたご飯に大葉とのりを敷き まぐろを素材のまま並べれば完成",
    "フライパンで卵を薄く焼いて ほたて うに いくらと一緒にご飯にのせれば出来上がり",
    "あじを味噌 ねぎ しょうがと一緒にたたいて 素材のままご飯にのせれば完成",
    "しらすにねぎとしょうがをのせ 卵の黄身を落として素材のままご飯へ",
    "えび たまねぎ にんじん 春菊をまとめてフライヤーで揚げ ご飯にのせれば完成",
    "えび いか なす ししとうをフライヤーでからっと揚げて ご飯にのせれば出来上がり",
    "えびをフライヤーで揚げて キャベツとたまねぎを添え マヨネーズをかけて完成",
    "炭火焼きコンロでうなぎを焼いて 山椒をかければ出来上がり",
    "あさりとはまぐりを煮込み鍋で味噌と一緒に煮込んで ねぎを散らせば完成",
    "フライパンで豚肉とキムチ ニラを炒めて 卵をのせれば出来上がり",
    "フライパンで豚肉をしょうがで焼いて たまねぎとしめじも一緒に炒めれば完成",
    "豚肉をフライパンでさっと焼き 大根おろしとねぎをのせてポン酢をかければ完成",
    "中華鍋でトウバンジャンと豚肉を炒めて とうふとねぎを加えれば出来上がり",
    "中華鍋で豚肉となすをトウバンジャンで炒めて ねぎを散らせば完成",
    "中華鍋で豚肉とキャベツ パプリカをトウバンジャンで炒めれば出来上がり",
    "中華鍋で豚肉とチンゲンサイ にんじん たけのこを炒め合わせれば完成",
    "豚肉にパン粉をつけてフライヤーで揚げ 卵でとじて三つ葉をのせれば完成",
    "豚肉にパン粉をつけてフライヤーで揚げ 大根おろしとポン酢でさっぱりと",
    "豚肉にパン粉をまぶしてフライヤーで揚げ キャベツを敷いて味噌だれをかければ完成",
    "煮込み鍋で豚肉と大根をじっくり煮込んで 卵とチンゲンサイを添えれば出来上がり",
    "豚肉にパン粉をつけてフライヤーで揚げ ウスターソースにくぐらせてキャベツにのせる",
    "フライパンで牛肉のハンバーグと卵を焼いて トマトとアボカドを添えれば完成",
    "フライパンで牛肉とパプリカ たまねぎを甘辛く炒めて ねぎを散らせば出来上がり",
    "フライパンで牛肉を炒めてご飯にのせ トマト チーズ レタスを重ねれば完成",
    "炭火焼きコンロで牛肉を焼いて ゴマとねぎを散らし 卵を落とせば出来上がり",
    "煮込み鍋で牛肉とたまねぎを煮込んで 紅しょうがとかいわれだいこんを添えれば完成",
    "煮込み鍋で牛肉としらたき 春菊を煮込んで 卵でとじれば出来上がり",
    "煮込み鍋で牛肉を味噌でじっくり煮込み ねぎとゴマを散らせば完成",
    "牛肉にパン粉をつけてフライヤーで揚げ 山わさびとかいわれだいこんを添えて完成",
    "フライパンで鶏肉と卵をそぼろにして いんげんまめと紅しょうがを添えれば完成",
    "鶏肉に小麦粉をまぶしてフライヤーで揚げ かいわれだいこんとマヨネーズを添えて完成",
    "フライパンで鶏肉とたまねぎを煮て 卵でとじ 三つ葉をのせれば出来上がり",
    "炭火焼きコンロで鶏肉とねぎ ししとうを焼いて 卵の黄身をのせれば完成",
    "煮込み鍋で鶏肉を高麗人参とナツメと一緒に煮込み ねぎを散らせば出来上がり",
    "鶏肉に片栗粉をまぶしてフライヤーで揚げ のりとねぎを散らせば完成",
    "みそ汁鍋でとうふとわかめを煮て 味噌を溶けば出来上がり",
    "みそ汁鍋でほうれん草と油揚げを煮て 味噌を溶き入れれば完成",
    "みそ汁鍋でなめこを煮て 味噌を溶き 三つ葉を添えれば出来上がり",
    "みそ汁鍋で豚肉とにんじん ごぼうを煮込んで 味噌を溶けば完成",
    "みそ汁鍋であさりを煮て 口が開いたら味噌を溶き 三つ葉を散らして完成",
    "あじをたたいてつみれにし ねぎ にんじんとみそ汁鍋で煮て 味噌を溶けば出来上がり",
    "みそ汁鍋で大根 にんじん ごぼう 里芋をじっくり煮込めば完成",
    "みそ汁鍋で昆布のだしをとり くるみ にんじん 油揚げを煮込めば出来上がり",
    "昆布 はまぐりをみそ汁鍋で煮込んで 三つ葉をのせて完成",
};

// What makes each dish worth ordering, in a sentence or two.
constexpr const char* kJapaneseDescriptions[kDishes] = {
    "今朝とれた新鮮な卵だけを使った忙しい人にもってこいのどんぶり 卵とご飯のおかわり自由！",
    "注文がはいってから削るので鰹節の香りがたまらない 特製醤油とともに召し上がれ",
    "粘りの強い自慢のとろろを ふんわりご飯にたっぷりかけた一杯 のりの香りが食欲をそそる",
    "ピリ辛のキムチがご飯によく合う 元気が出るスタミナどんぶり",
    "納豆とキムチの最強コンビに卵をからめた 一度食べたらやみつきのどんぶり",
    "贅沢にうにをのせた上品なお茶漬け 緑茶の香りとうにの甘みが口いっぱいに広がる",
    "ほぐした鮭とあられの食感が楽しい 昔ながらのほっとするお茶漬け",
    "香ばしいうなぎをさらさらといただく贅沢なお茶漬け 締めの一杯にもぴったり",
    "新鮮なたいをゴマの香りでいただく料亭風のお茶漬け 上品なうまみが自慢",
    "甘酸っぱい梅干しがさっぱりとした後味を残す 食欲がない日でもするする食べられる一杯",
    "ぷちぷちのたらこと緑茶の相性が抜群 小腹がすいた時にうれしいお茶漬け",
    "とろけるアボカドと脂ののったサーモンが出会った 女性に大人気のおしゃれなどんぶり",
    "とろける甘さのうにを惜しげもなくのせた 海の恵みをまるごと味わえるどんぶり",
    "つやつやと輝くいくらがご飯が見えないほどぎっしり ひと口ごとにぷちっとはじける",
    "漬けにしたまぐろととろろの相性がたまらない 滋養たっぷりのどんぶり",
    "とろけるまぐろとねぎの香りがご飯にからむ 何杯でもいける人気の一杯",
    "酢飯に赤身のまぐろを花のように並べた 江戸っ子も唸る粋などんぶり",
    "うにもいくらもほたても全部のせた 見た目も豪華なごちそうどんぶり",
    "漁師町の味をそのままどんぶりに 味噌とあじのうまみがご飯を呼ぶ",
    "朝獲れの生しらすを使った 港町ならではの贅沢などんぶり",
    "さくさくのかきあげが主役の食べごたえ満点などんぶり たれが染みたご飯まで美味しい",
    "揚げたての天ぷらを秘伝のたれにくぐらせた 昔から愛される定番のどんぶり",
    "ぷりぷりの海老フライを豪快にのせた 子どもから大人まで大喜びの一杯",
    "炭火で香ばしく焼き上げたうなぎに山椒をぴりりときかせた 夏の元気の源",
    "あさりとはまぐりのだしがしみ込んだ 下町生まれのあったかいどんぶり",
    "豚肉とキムチを炒め合わせた ご飯が止まらない元気いっぱいのどんぶり",
    "しょうがの香りが食欲をそそる 定食屋の人気者をどんぶりにしました",
    "さっぱりポン酢でいただくやわらかな豚しゃぶ 暑い日にもするりと食べられる",
    "ピリッと辛い本格派の麻婆豆腐をご飯にたっぷりと 汗をかきながら食べたい一杯",
    "とろりととろけるなすに辛みのきいたたれがからむ ご飯がすすむ中華どんぶり",
    "シャキシャキのキャベツと豚肉を甘辛く炒めた 彩りもきれいな中華どんぶり",
    "野菜たっぷりの具をご飯にのせた 栄養満点の中華どんぶり",
    "さくっと揚げたかつをふわふわの卵でとじた 勝負の日に食べたい定番どんぶり",
    "大根おろしとポン酢でさっぱり仕上げた あっさり派にうれしいかつ丼",
    "濃厚な味噌だれをたっぷりかけた 名古屋の名物をお店流にアレンジしました",
    "とろとろになるまで煮込んだ豚の角煮 口の中でほろりとほどけるやわらかさが自慢",
    "揚げたてのかつをソースにくぐらせた 昔ながらの懐かしい味わい",
    "ハンバーグと目玉焼きをご飯にのせた ハワイ生まれのボリューム満点のどんぶり",
    "甘辛いたれに漬けこんだ牛肉を野菜と炒めた 韓国生まれの人気どんぶり",
    "スパイシーな牛肉とチーズ 新鮮な野菜をご飯と一緒にほおばる 沖縄生まれの一皿",
    "炭火で焼いたカルビの香ばしさがたまらない 肉好きのためのがっつりどんぶり",
    "甘辛く煮込んだ牛肉とたまねぎがご飯にしみる 毎日でも食べたくなる定番の味",
    "すき焼きの美味しいところをぎゅっと詰め込んだ ちょっと贅沢な一杯",
    "味噌でじっくり煮込んだホルモンは ぷりぷりの食感とうまみがたまらない",
    "さくっと揚げた牛かつに山わさびをきかせた どこか懐かしい大人の味",
    "鶏そぼろと卵といんげんまめの三色が目にも楽しい お弁当にも人気のどんぶり",
    "外はかりっと中はジューシーなからあげを山盛りに 食べ盛りにうれしい一杯",
    "ふわとろの卵でとじた鶏肉がやさしい味わい 親子で楽しめるほっとするどんぶり",
    "炭火で香ばしく焼いた焼き鳥をたれごとご飯にのせた 屋台の味をお店で",
    "高麗人参とナツメで鶏肉をじっくり煮込んだ 体の芯から温まる薬膳の一杯",
    "片栗粉でさっくり揚げた竜田揚げ 白い衣とジューシーな鶏肉のうまみが自慢",
    "とうふとわかめの定番みそ汁 毎日飲んでも飽きない家庭の味",
    "ほうれん草と油揚げのやさしい味わい 栄養たっぷりで体にうれしいみそ汁",
    "つるりとしたなめこの食感が楽しい 三つ葉の香りが引き立つ一杯",
    "豚肉と根菜のうまみが溶け込んだ具だくさんのみそ汁 これだけでおかずになる",
    "あさりのだしがたっぷり出た 磯の香りがうれしいみそ汁",
    "手作りのあじのつみれがふんわりやわらか 野菜のうまみも一緒に味わえる",
    "根菜をたっぷり使った 体がぽかぽか温まる昔ながらの汁物",
    "くるみ入りの団子が入った岩手の郷土料理 甘じょっぱい味わいがくせになる",
    "はまぐりのうまみがやさしく広がる上品なお吸い物 お祝いの日にもぴったり",
};

// Dish 1 is described by what it is rather than by what is in it.
constexpr const char* kFirstDishSecondLine = "popular Japanese breakfast food.";
// Dishes up to this id have "name" in lower case in the label: 2 gives "Japanese name:", 3 gives
// "Japanese Name:".
constexpr int kLowerCaseNameUpTo = 2;

// Joins the English names in the order of the recipe row, not in the sorted order that
// MyMenuCreateItem keeps.
std::string englishFoodstuffs(const MyRecipeTable::Row& recipe) {
    std::string out;
    for (int stuffId : recipe.stuffIds) {
        const MyFoodstuffTable::Row* stuff = MyFoodstuffTable::find(stuffId);
        // Skipped before the comma is added, so an id without a row leaves no stray separator: two
        // known foodstuffs give "A, B" wherever the gaps are.
        if (!stuff) continue;
        if (!out.empty()) out += ", ";
        out += stuff->name.en;
    }
    return out;
}

std::string englishHint(int menuId) {
    const MyRecipeTable::Row* recipe = MyRecipeTable::find(menuId);
    // Without a recipe there is no cookware either, so the one test below covers both failures and
    // the recipe can be used after it.
    const MyCookwareTable::Row* cookware =
        recipe ? MyCookwareTable::find(recipe->cookwareId) : nullptr;
    if (!cookware) return {};
    // Two foodstuffs A and B cooked in C read "Ingredients:A, B, Cookware:C".
    return "Ingredients:" + englishFoodstuffs(*recipe) + ", Cookware:" + cookware->name.en;
}

// Makes two lines: the label with the romaji name, then the foodstuffs, or the fixed sentence for
// the first dish.
std::string englishDescription(int menuId) {
    const MyMenuTable::Row* dish = MyMenuTable::find(menuId);
    const MyRecipeTable::Row* recipe = MyRecipeTable::find(menuId);
    // The first dish needs its recipe row too, although its second line doesn't use it; without
    // one its description is empty.
    if (!dish || !recipe) return {};
    const char* label = menuId <= kLowerCaseNameUpTo ? "Japanese name:" : "Japanese Name:";
    const std::string second =
        menuId == MyMenuTable::kFirstId ? kFirstDishSecondLine : englishFoodstuffs(*recipe);
    // The label is a plain pointer, so the romaji is wrapped in a string for + to join them.
    return label + std::string(dish->romaji) + "\n" + second;
}

using EnglishTexts = std::array<std::string, kDishes>;

// Calls make with the id for each index, the reverse of indexOf: index 0 is the first id. Both
// must keep the same offset, or the English texts would belong to other dishes than the Japanese
// ones.
template <class Make>
EnglishTexts makeAll(Make make) {
    EnglishTexts texts;
    for (std::size_t i = 0; i < kDishes; ++i) {
        texts[i] = make(MyMenuTable::kFirstId + static_cast<int>(i));
    }
    return texts;
}

const EnglishTexts& englishHints() {
    // Built on the first call and never changed afterwards, which keeps every c_str() taken from
    // it valid. The first call of hint with a valid id builds all the texts even if the Japanese
    // one is picked, because both arguments are worked out before the choice.
    static const EnglishTexts texts = makeAll(englishHint);
    return texts;
}

const EnglishTexts& englishDescriptions() {
    // Separate from the hints, so asking for one kind of text doesn't build the other.
    static const EnglishTexts texts = makeAll(englishDescription);
    return texts;
}

// The dish's place in the tables, or -1.
int indexOf(int menuId) { return MyMenuTable::find(menuId) ? menuId - MyMenuTable::kFirstId : -1; }

}  // namespace

const char* MyMenuTexts::name(int menuId) {
    const MyMenuTable::Row* dish = MyMenuTable::find(menuId);
    // Both languages are already in the table, so nothing has to be put together here.
    return dish ? eng::Language::pick(dish->name) : "";
}

const char* MyMenuTexts::hint(int menuId) {
    const int index = indexOf(menuId);
    // Must come before the arrays are read, since -1 would reach in front of them.
    if (index < 0) return "";
    return eng::Language::pick(kJapaneseHints[index], englishHints()[index].c_str());
}

const char* MyMenuTexts::description(int menuId) {
    const int index = indexOf(menuId);
    // The same guard as in hint; callers get an empty text, never null.
    if (index < 0) return "";
    return eng::Language::pick(kJapaneseDescriptions[index], englishDescriptions()[index].c_str());
}
