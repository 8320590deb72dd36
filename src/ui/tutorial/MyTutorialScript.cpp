/*
 * Holds the dialogue of the tutorial and the explanations as constant tables and finds a table by
 * its id. A row carries the speaker with a feel, what stays on screen for the next row, and the
 * words in both languages. Two index arrays turn ids into spans over the tables, and both lookups
 * share one bounds check that answers an unknown id with an empty span. Mission titles exist for a
 * few ids only, so they are searched instead. The spans and pointers handed out stay valid for the
 * whole run.
 */
#include "ui/tutorial/MyTutorialScript.h"

#include <array>

namespace {

// The tutorial's speeches. Spellings stay as the players have always read them.
constexpr MySpeakLine kTalk0[] = {
    {reika(0),
     MySpeakKeep::kName,
     {"だりー\nなんで私まで手伝わないといけないんだよ",
      "Oh, I'm tired,\nWhy do I have to help you??"}},
    {reika(1),
     MySpeakKeep::kNone,
     {"私はこのテナントの所有者であって\nバイトじゃねーんだよ！",
      "I'm the owner of this shop and not a helper,\nYou know?"}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"いーじゃんいーじゃん\n昼間テレビみてるだけなら\n一緒に働こーよ",
      "Oh, common, you are just killing time watching TV all day long."}},
    {reika(5), MySpeakKeep::kName, {"なっなんで それ知ってんだよ...", "Ouch!\nHow do you know?"}},
    {reika(2),
     MySpeakKeep::kName,
     {"はぁ〜\nバイト探すのも面倒だし\nしゃーないな",
      "OK, Maybe I can help you, cus it's too much work to find part-timers."}},
    {reika(0), MySpeakKeep::kNone, {"その代わり\n儲けは半々な！", "Do you split the profit?"}},
    {emiKimono(3), MySpeakKeep::kNone, {"もちろん！", "Sure"}},
    {reika(0),
     MySpeakKeep::kNone,
     {"で？\n肝心なメニューはどうなってんのさ？", "Then, the question is \"What is the menu?\""}},
    {emiKimono(5), MySpeakKeep::kNone, {"そっそれは...", "Well..."}},
};

// One speaker with one face: the first two lines keep face and name, and the last keeps nothing.
// The other tables follow the same rule: a value other than kNone stands only where the next line
// has the same speaker, and the closing line is kNone because no line is left to take the face or
// name over.
constexpr MySpeakLine kTalk1[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"フヒー！フヒー！\nどんぶりの中は熱いぜ！", "Oink oink, Food in of the bowl is very hot!!."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"どうも\nオレ ぶーた！\n操作方法などいろいろ説明するブー！",
      "Oink oink, I’m gonna explain how to operate it!\noink oink"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"さっそくだが上にある\n「調理」ボタンを押してくれ！\nブヒー！",
      "Let's start with pressing \"cooking\" button on above.\noink, oink..."}},
};

// Both languages share a row, so a speech is split into bubbles at the same points in each. Long
// texts are cut into neighbouring literals, which the compiler joins with nothing between them;
// that is why the English pieces carry their own space at the cut.
constexpr MySpeakLine kTalk2[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"この画面で調理したいメニューを選ぶことができるブー！",
      "You can select menu on this screen, oink oink..."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"まずは「たまごかけごはん」の作り方を教えてあげるブー！",
      "First off, I will teach you how to make a \"beaten egg on the rice\", oink oink..."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"上の点滅しているところで作る個数を調整できるブー！",
      "Oink oink, by pressing blinking on the above, you can adjust how many you want to make."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"この吹き出しを閉じてから\n「たまごかけごはん」の個数を調整して「OK」ボタンを押して調理を開始"
      "してくれブー！",
      "After you close this dialogue balloon, adjust the units of the \"beaten egg on the rice\", "
      "then press\"OK\".\nOink oink..."}},
};

constexpr MySpeakLine kTalk3[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"調理されたメニューはショーケースに追加されるブー！",
      "The dish you made will be added in the showcase, oink oink."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"ショーケースにお客さんが重なって見えないときは\nショーケースをタップすると前面に表示されて便"
      "利だブー！！",
      "If you can't see the showcase with customers, tapping showcase move it foreground on the "
      "screen.\nOink oink"}},
};

// The fifth line keeps the face although the next one changes the feel from 0 to 3. The flags
// concern only the fade-out; sayOn() applies the next line's feel all the same. kTalk6, kTalk12
// and kTalk15 have such changes too.
constexpr MySpeakLine kTalk4[] = {
    {reika(5),
     MySpeakKeep::kNone,
     {"はぁ？\nこれのどこが どんぶりだよ！", "Huh?\nWhat the heck do you call it \" Donburi\"?"}},
    {emiKimono(3),
     MySpeakKeep::kFaceAndName,
     {"忙しい朝にもってこいの\n日本のファーストフード！",
      "It's a perfect breakfast for busy morning!"}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"今朝おじいちゃんが届けてくれた\n新鮮な卵だから絶品だよ！",
      "My grandpa just delivered these eggs this morning.\nThese are fresh and very tasty."}},
    {reika(4), MySpeakKeep::kNone, {"おじいちゃん？", "Your grandpa?"}},
    {emiKimono(0),
     MySpeakKeep::kFaceAndName,
     {"食材はいつもおじいちゃんに\n分けてもらっているんだ",
      "Yeah, he always give me cooking ingredients."}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"あっそうだ農園に行こう！\nおじいちゃん紹介するよ！",
      "Let's visit his firm together!\nI will introduce you!"}},
};

// A single line still needs its own table, because the position in kTalks is the tutorial id:
// moved into kTalk4, it would leave id 5 without words.
constexpr MySpeakLine kTalk5[] = {
    {reika(3),
     MySpeakKeep::kNone,
     {"いいね！\nさっそく農園へ行ってみよう！", "Awesome!\nLet's go to the farm!"}},
};

constexpr MySpeakLine kTalk6[] = {
    {emiKimono(3), MySpeakKeep::kNone, {"おじぃ〜ちゃ〜ん！", "Grandpa!"}},
    {grandpa(0),
     MySpeakKeep::kNone,
     {"お〜えみちゃん！\n前のチョコレートショップは大変じゃったの〜",
      "Oh Emi, You must have had a hard time when you opened the chocolate shop."}},
    {emiKimono(5),
     MySpeakKeep::kFaceAndName,
     {"ははは...\n知ってたんだ...", "Hahaha, How did you know?"}},
    {emiKimono(0),
     MySpeakKeep::kNone,
     {"それよか それよか この人！\nどんぶり屋を手伝ってくれる\n麗華さん！",
      "Anyway, grandpa, this is Reika.\nShe will help new Donburi shop."}},
    {reika(3),
     MySpeakKeep::kNone,
     {"うぃ〜っす！\nテナントオーナーの麗華です", "Hey, grandpa.\nI'm Reika, owner of the shop."}},
    {grandpa(0),
     MySpeakKeep::kFaceAndName,
     {"麗華ちゃん 元気でいいの〜", "Reika, you are full of beans!"}},
    {grandpa(0),
     MySpeakKeep::kNone,
     {"食材はいつでもとりにきなさい\n新鮮なもの用意しておくから",
      "Feel free to pick up any ingredients,"}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"いつもありがとう！\nおじいちゃん大好き！", "Thank you so much grandpa.\nI love you."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"おじいちゃんの愛情泣けるブー！\nさっそくおじいちゃんが育ててくれた食材を集めてくれブー！",
      "I'm touched by grandpa's love, oink oink...\nLet's pick up the ingredients that her grandpa "
      "cultivated, oink oink..."}},
};

// The run of emiKimono lines goes through feels 5, 2 and 3, and its first two keep only the name,
// so the face may fade between them. The narrator's two lines share feel 0 and keep both.
constexpr MySpeakLine kTalk7[] = {
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"今回もおいしそうな食材！！\nこれなら成功間違いなし！",
      "The ingredients look delicious.\nI'm confident for cooking."}},
    {reika(0),
     MySpeakKeep::kNone,
     {"それよか！\nさっき言ってたチョコレートショップってなんだよ？",
      "By the way, what is a \"chocolate shop\" he was talking about?"}},
    {emiKimono(5), MySpeakKeep::kName, {"その話は...", "Well, that is..."}},
    {emiKimono(2), MySpeakKeep::kName, {"また今度...", "I will tell you sometime..."}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"それより...\n食材もそろったし\n新しいメニューを作っちゃうよ！",
      "Anyhow, since we have these ingredients, I'm gonna create a new menu."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"メニューの開発には農園でとれた食材を使うんだブー！\nしばらくすると成長してるから\nときどき集"
      "めてくれブー！",
      "To develop your menu, you will use the ingredients that grow in the farm.\nThe ingredients "
      "will grow as time passes by,so come by to gather them once in a while!"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"風車小屋からも食材が取れるから\n忘れずチェックしてくれよなブー！",
      "Don’t forget to get some ingredients from the windmill, oink oink..."}},
};

// No table is numbered 8. kTalks has an empty span in that place, so the tables from here on still
// match their ids.
constexpr MySpeakLine kTalk9[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"ここで新しいメニューを開発することができるブー！", "You can create a new menu here!"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"まずはヒントボタンを押してみてくれブー！", "Start by pressing the \"Hint\" button!"}},
};

// The menu's number, 2, is written into both texts of the last line and read from no data, so a
// change of numbering must be made here in each language.
constexpr MySpeakLine kTalk10[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"メニューは食材を組み合わせて開発することができるブー！\n組み合わせはコツが必要なんだけども.."
      ".",
      "You can create your own menu mixing ingredients, oink oink...\nYou need to learn the trick "
      "of mixing them..."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"ここには組み合わせのヒントが書かれているんだブー！",
      "Here are some tips for combination of foods, oink, oink..."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"今回はNo.2のメニューを作ってみるだブー！", "Let's make Menu No.2, now, oink oink"}},
};

constexpr MySpeakLine kTalk11[] = {
    {narrator(0),
     MySpeakKeep::kNone,
     {"ヒントに書かれていた食材や調理器具を選択して「開発する」ボタンを押してくれブー！\n調理が始ま"
      "るブー！",
      "Choose the ingredients and tools in the tips, press the \"Develop\" button, oink "
      "oink...\nIt start cooking, oink oink..."}},
};

// The last four lines belong to one speaker, with feels 5, 0, 0 and 3. The first three keep face
// and name, so both stay up through the run until the fourth line lets them go.
constexpr MySpeakLine kTalk12[] = {
    {reika(1),
     MySpeakKeep::kNone,
     {"「たまごかけごはん」の次は\n「ねこまんま」かよ！",
      "Oh no, are we gonna cook \"flaked fish on the rice\" aka cat's foods, after \"beaten egg on "
      "the rice\"?"}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"だし汁と生醤油で食べると\nこれまた絶品なんだよ！",
      "Topping with soy sauce and dashi soup, it's sooo yummy."}},
    {reika(5),
     MySpeakKeep::kName,
     {"どんぶりってのはよー\n肉とか海鮮を温かい白いご飯にのっけたもんだろッ！",
      "But I call \"Donburi\" with meat or seafood on top of rice, not just an egg."}},
    {reika(0), MySpeakKeep::kNone, {"さてはお前 料理できないな！", "Oh, you can't cook, can you?"}},
    {emiKimono(5),
     MySpeakKeep::kFaceAndName,
     {"そっそんなことないよ...", "You are wrong, I'm a good cook"}},
    {emiKimono(0),
     MySpeakKeep::kFaceAndName,
     {"最初は手軽に作れるメニューを増やしてさ\n本格的なのは後から追加すればいいんじゃない？",
      "Why don't we start with easy one, we can add authentic menu later."}},
    {emiKimono(0),
     MySpeakKeep::kFaceAndName,
     {"そっ...それよりテーブルの数\n少なかったからさ\n注文しておいたんだ！",
      "By the way, I ordered additional tables,\nWe need more tables."}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"さっき届いたってお知らせきたから取りに行こう！",
      "I heard the tables have arrived just now.\nLet's get them."}},
};

constexpr MySpeakLine kTalk13[] = {
    {emiKimono(0),
     MySpeakKeep::kFaceAndName,
     {"あのインテリアショップで購入したんだ！", "I bought it at the furniture store over there!"}},
    {emiKimono(0),
     MySpeakKeep::kNone,
     {"料金は先払いしているから\nあとは取りに行くだけ！",
      "I paid tables already, just need to pick them up."}},
};

// The first two lines explain ordinary buying and the last an exception: the table set is already
// paid for. kTalk13 says so as well, so the two have to agree.
constexpr MySpeakLine kTalk14[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"お店では買いたい商品をタップして「OK」ボタンを押すと購入することができるブー！",
      "At the store, you can tap on a product and press the \"OK\" button to purchase it!"}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"画面の下に現在の所持金\n購入額の合計が表示されているブー！\n購入額が超えないように選んでブー"
      "！",
      "Your total money and the purchase total are shown at the bottom of the screen!\nMake sure "
      "your purchase doesn't exceed your total money."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"今回は支払済だからお金がかからないブー！\nテーブルセットをタップして商品を受け取ってみてくれ"
      "ブー！",
      "This time it's pre-paid so no need to pay now.\nTap on the table set and receive the "
      "product!"}},
};

// The narrator opens and closes this table around a talk between two characters. The last line
// tells the player that hints and ingredients have been added, but the table holds only the words:
// handing them out is up to the code that shows it.
constexpr MySpeakLine kTalk15[] = {
    {narrator(0),
     MySpeakKeep::kNone,
     {"この画面の「私のお店」ではお店の状況を確認することができるブー！\nランク情報などあるから\nた"
      "まにチェックしてみてくれブー！",
      "In this screen \"My Shop\", you can see the status of your store!\nThere's information like "
      "sales ranking, so check it out once in a while!"}},
    {emiKimono(2), MySpeakKeep::kNone, {"これで大体終わったかな〜", "This should do."}},
    {reika(0),
     MySpeakKeep::kNone,
     {"店のショーケース\n板っきれ一枚で大丈夫なのかよ？",
      "Oh, no, you have just one cutting board for the showcase?"}},
    {emiKimono(1),
     MySpeakKeep::kName,
     {"問題なし！\nチョコレートショップのときも\nあれで開業したからね！",
      "No problem, I started \"chocolate shop\" just like this."}},
    {emiKimono(3),
     MySpeakKeep::kNone,
     {"お金たまったらグレードアップ！", "I will upgrade when I have money."}},
    {reika(0),
     MySpeakKeep::kFaceAndName,
     {"ってことは...\nいま足りないのはメニューだな！", "Which means, all that's missing is menu!"}},
    {reika(2),
     MySpeakKeep::kNone,
     {"あ〜ぁ こんなんだったら\nじいちゃんの「牛かつ丼」\nならっておけばよかったな〜",
      "Oh well, I should have learned my grandpa's \"Panko fried beef on the rice\" recipe."}},
    {emiKimono(4), MySpeakKeep::kNone, {"牛かつ丼？", "\"Panko fried beef on the rice\"?"}},
    {reika(0),
     MySpeakKeep::kName,
     {"あの店 前もどんぶり屋だったんだけどな\nそのときの人気メニューが\n「牛かつ丼」だったんだよ",
      "Yeah, \"Panko fried beef on the rice\" was popular menu at former \"Donburi\" restaurant at "
      "site."}},
    {reika(5),
     MySpeakKeep::kNone,
     {"肝心な作り方...\n忘れちゃったんだけどな",
      "But I can't remember the most important thing - recipe."}},
    {emiKimono(4), MySpeakKeep::kNone, {"え〜", "Oh no."}},
    {reika(0),
     MySpeakKeep::kNone,
     {"それ以外で憶えているのもあるんだぜ！\nまずはそれからだな",
      "But I remember some of other things, just start from there."}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"ここでチュートリアルは終わりだブー！\n農園で食材を集めつつ\n新メニューを開発して\nどんぶり屋"
      "を成功させてくれブー！",
      "The tutorial ends here.\nGather ingredients from the farm, create new menu and develop your "
      "donburi shop!"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"麗華が思い出したヒントと\n役立ちそうな食材をいくつか追加しておいたブー！\n試しに使ってみてく"
      "れブー！",
      "Here are some useful ingredients and tips for you!\nOink oink."}},
};
// The position is the tutorial id. Entry 8 is an empty span that holds its place; without it
// kTalk9 would answer to id 8 and the later tables would shift too. The size is fixed at 16: a
// seventeenth entry does not compile, while one missing at the end would silently become an empty
// span.
constexpr std::array<std::span<const MySpeakLine>, 16> kTalks = {
    kTalk0, kTalk1, kTalk2,  kTalk3,  kTalk4,  kTalk5,  kTalk6,  kTalk7,
    {},     kTalk9, kTalk10, kTalk11, kTalk12, kTalk13, kTalk14, kTalk15,
};

// The explanations are all the narrator's.
constexpr MySpeakLine kExplanation0[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"「チャット」ボタンが追加されたよ！", "\"Chat\" button have been added!"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"メニュー開発で食材の組み合わせがわからないときなど「チャット」を使って情報交換してみてね！",
      "If you need ideas for combining the ingredients, use the \"Chat\" function to exchange "
      "information!"}},
};

// The doubling is stated in the words alone, in both languages; no factor is read from the game's
// rules, so another bonus needs new texts.
constexpr MySpeakLine kExplanation1[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"ボーナスタイムに突入したブー！", "You have entered Bonus Time!"}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"ボーナスタイム中は利益が2倍になるから、どんどん売って、じゃんじゃん稼いでね！",
      "During the Bonus Time, your sales will double! Sell a lot and earn a lot!"}},
};

// The opening question assumes a player who has cooked a few times. The count of visits under
// MyExplanationFlag::kCookingRarityCountKey serves that delay.
constexpr MySpeakLine kExplanation2[] = {
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"調理の操作は慣れてきたかな？\nもうちょっとメニューについて詳しく説明させて！",
      "Have you gotten the hang of cooking?\nAllow me to explain a bit more in detail about the "
      "menu!"}},
    {narrator(0),
     MySpeakKeep::kFaceAndName,
     {"メニューにはレアリティがあって\n販売すればするほどレアリティが上がってくよ",
      "Menu has rarity setting, if you sell more, rarity gets higher."}},
    {narrator(0),
     MySpeakKeep::kNone,
     {"レアリティが上がれば同じメニューでも多く利益を得ることができるから\nどんどん販売してレアリテ"
      "ィを上げるだブー！",
      "As rarity gets higher, even you use same menu, you can get higher profit.\nLet's sell more "
      "and raise rarity!!\noink, oink!"}},
};

constexpr MySpeakLine kExplanation3[] = {
    {narrator(0),
     MySpeakKeep::kNone,
     {"ここでは農園でなかなか採れない食材を購入することができるよ！\nただとても高価なので注意してね"
      "！",
      "Here, you can purchase ingredients that are hard to find at the farm!\nBut watch out, they "
      "are pretty pricey!"}},
};

// Belongs at index 4, where MyExplanationFlag has the cookware key. If words and key drifted
// apart, closing this explanation would mark another one as closed.
constexpr MySpeakLine kExplanation4[] = {
    {narrator(0),
     MySpeakKeep::kNone,
     {"ここではメニュー開発のときに使用する調理器具を購入することができるよ！",
      "Here, you can purchase equipment for menu creation!"}},
};

constexpr MySpeakLine kExplanation5[] = {
    {narrator(0),
     MySpeakKeep::kNone,
     {"ここではメニュー開発のヒントを購入することができるよ！\n中には特別な調理器具がないと開発でき"
      "ないものがあるから、じっくり選んでね！",
      "Here, you can purchase hints for menu creation!\nSome need special equipment, so choose "
      "wisely!"}},
};
// The order must match kKeys in MyExplanationFlag: chat, bonus time, rarity, ingredients,
// cookware, hints. A seventh entry needs a key there too; otherwise markClosed(6) stores nothing,
// isClosed(6) stays false, and the explanation would keep coming back.
constexpr std::array<std::span<const MySpeakLine>, 6> kExplanations = {
    kExplanation0, kExplanation1, kExplanation2, kExplanation3, kExplanation4, kExplanation5,
};

// Carries its id because titled steps are few and far apart; a position in an array could not
// stand for the id without empty entries.
struct MissionTitle {
    TutorialId id;
    eng::TextPair title;
};

// Only ids 1, 6, 9 and 13 have a title. The rows may stand in any order, but an id must not appear
// twice: the search stops at the first match.
constexpr MissionTitle kMissionTitles[] = {
    {1, {"初めてのどんぶりを作ろう！", "Let's make a \"Donburi\""}},
    {6,
     {"画面下の「農園」ボタンを押して食材を集めよう！",
      "Let's gather ingredients by pressing the \"Farm\" button at the bottom."}},
    {9, {"新メニューを考えよう！", "Let's create a new menu."}},
    {13, {"テーブルセットを取りに行こう！", "Let's go pick up the table set."}},
};

// N is deduced from the array, so the bound follows its size. With the 16 talks, id 15 gives
// kTalk15, while 16 and -1 give an empty span.
template <std::size_t N>
std::span<const MySpeakLine> scriptAt(const std::array<std::span<const MySpeakLine>, N>& all,
                                      int id) {
    return id >= 0 && static_cast<std::size_t>(id) < N ? all[id] : std::span<const MySpeakLine>();
}

}  // namespace

// Id 8 gives an empty span just as an id outside 0 to 15 does, so a caller must check for empty
// before taking the first line and can't tell the two cases apart.
std::span<const MySpeakLine> MyTutorialScript::tutorial(TutorialId id) {
    return scriptAt(kTalks, id);
}

// Ids 0 to 5 have lines, the same range that MyExplanationFlag::key() accepts.
std::span<const MySpeakLine> MyTutorialScript::explanation(ExplanationId id) {
    return scriptAt(kExplanations, id);
}

// Points into the constant table, so the caller doesn't free it, and chooses the language itself.
const eng::TextPair* MyTutorialScript::missionTitle(TutorialId id) {
    // The reference is needed: with a copy, the returned address would point at a local that is
    // gone after the return.
    for (const MissionTitle& mission : kMissionTitles) {
        if (mission.id == id) return &mission.title;
    }
    return nullptr;
}
