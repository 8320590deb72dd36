#include "playthrough/Brain.h"

#include <algorithm>
#include <cstdlib>

#include <iterator>
#include <set>
#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/TableView.h"
#include "model/farm/MyFarmContainer.h"
#include "model/game/MyGameManager.h"
#include "model/menu/MyMenu.h"
#include "model/menu/MyMenuCreateContainer.h"
#include "model/shop/MyFurniturePurchaseConditionMap.h"
#include "model/showcase/MyShowCaseContainer.h"
#include "model/stock/MyCookwareContainer.h"
#include "model/stock/MyFoodstuffContainer.h"
#include "model/visitor/MyVisitorContainer.h"
#include "tools/drive/DriveOptions.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace playthrough {

namespace {

constexpr int kAny = -2;
constexpr double kLookAround = 1;
constexpr double kPageTurn = 0.3;             // for a dragged list to come to rest
constexpr double kWaitForGuests = 20;         // in the tutorial, when nothing can be cooked
constexpr double kLongestAway = 2 * 60 * 60;  // the phone is put down for at most so long
constexpr int kFruitlessTaps = 12;            // on the farm, in a row that bring nothing
constexpr int kMostPages = 30;                // of a list, looked through a visit
constexpr int kBookstoreRank = 2;             // from which the town has its book store
constexpr int kFoodstoreRank = 3;             // from which the town has its food store
constexpr int kLowStock = 5;                  // units of a foodstuff that call for more
constexpr int kRestock = 20;                  // units of it bought up to

// A touch the player makes whenever it sees the picture or text: in that scene (or any), at that
// tutorial step (or any). The first rule whose target is on screen wins.
struct Rule {
    int scene;
    int step;
    const char* target;
};

constexpr Rule kRules[] = {
    {kAny, kAny, "mission_start_button_close_off.png"},
    {kAny, kAny, "mission_clear_close_button_off.png"},
    {kAny, kAny, "floor_notification_rankup_button_close_off.png"},
    {kAny, kAny, "rankup_close_button_off.png"},
    {kSceneMenuCreateResult, kAny, "result_button_back.png"},
    {kSceneMain, MyTutorialStep::kCookingStart, "floor_status_button_cooking.png"},
    {kSceneMain, MyTutorialStep::kMissionFarmStart, "system_menu_farm_off.png"},
    {kSceneMain, MyTutorialStep::kMissionFarmEnd, "system_menu_farm_off.png"},
    {kSceneMain, MyTutorialStep::kAddFoodstuff, "system_menu_farm_off.png"},
    {kAny, MyTutorialStep::kMissionMenuCreateStart, "system_menu_menu_off.png"},
    {kAny, MyTutorialStep::kGoingHint, "system_menu_menu_off.png"},
    {kAny, MyTutorialStep::kSelectFoodstuff, "system_menu_menu_off.png"},
    {kSceneMenuCreate, MyTutorialStep::kGoingHint, "create_hint_button_back.png"},
    {kSceneMenuCreate, MyTutorialStep::kGoingHint, "create_button_see_hint.png"},
    {kSceneMenuCreate, kAny, "create_cookware_button_use_off.png"},
    {kSceneMenuCreate, kAny, "cookware_button_ok_off.png"},
    {kSceneMenuCreate, MyTutorialStep::kSelectFoodstuff, "create_label_touch.png"},
    {kSceneMenuCreate, MyTutorialStep::kSelectFoodstuff, "create_button_develop.png"},
    {kAny, MyTutorialStep::kMenuCreateSuccess, "system_menu_menu_off.png"},
    {kSceneShopping, MyTutorialStep::kMissionBuyTableSetStart, "map_button_furniture.png"},
    {kSceneShopping, MyTutorialStep::kGoingFuniture, "map_button_furniture.png"},
    {kSceneShoppingFurniture, MyTutorialStep::kGoingFuniture, "furniture_button_buy_off.png"},
    {kSceneShoppingFurniture, MyTutorialStep::kGoingFuniture, "furniture_button_ok_off.png"},
    {kAny, MyTutorialStep::kMissionBuyTableSetStart, "system_menu_shopping_off.png"},
    {kAny, MyTutorialStep::kMissionBuyTableSetEnd, "system_menu_shopping_off.png"},
    {kAny, MyTutorialStep::kGoingFuniture, "system_menu_shopping_off.png"},
};

// Whether a touch at the middle of the box lands in the window (a panel flying off doesn't).
bool onScreen(const eng::Rect& box) {
    const drive::DriveOptions window;
    return eng::Rect(0, 0, float(window.width), float(window.height)).contains(box.centre());
}

const drive::Seen* findIn(const std::vector<drive::Seen>& seen, const std::string& name) {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (it->name == name && onScreen(it->box)) return &*it;
    }
    return nullptr;
}

bool inside(const eng::Rect& outer, const eng::Rect& inner) {
    return outer.contains({inner.midX(), inner.midY()});
}

// What may bear something on the farm, to be picked by a touch: everything drawn of it but the
// land, the sky, the windmill's sails and the signs of plots for sale.
bool isCrop(const drive::Seen& seen) {
    if (seen.kind != drive::Seen::Kind::Picture || seen.name.rfind("farm_", 0) != 0) return false;
    for (const char* scenery :
         {"farm_background", "farm_cloud", "farm_rainbow", "farm_extend", "farm_windmill_flier"}) {
        if (seen.name.rfind(scenery, 0) == 0) return false;
    }
    return true;
}

// The first text drawn over the picture (not one behind it) that starts so.
const drive::Seen* textOn(const std::vector<drive::Seen>& seen, const drive::Seen& picture,
                          const std::string& startingWith = "") {
    for (const drive::Seen* s = &picture; s != seen.data() + seen.size(); ++s) {
        if (s->kind == drive::Seen::Kind::Text && s->name.rfind(startingWith, 0) == 0 &&
            inside(picture.box, s->box)) {
            return s;
        }
    }
    return nullptr;
}

std::vector<const drive::Seen*> allOf(const std::vector<drive::Seen>& seen,
                                      const std::string& name) {
    std::vector<const drive::Seen*> found;
    for (const drive::Seen& s : seen) {
        if (s.name == name) found.push_back(&s);
    }
    return found;
}

// The names of the foodstuffs of a dish, in the game's language.
std::set<std::string> foodstuffsOf(int menuId) {
    std::set<std::string> names;
    const MyMenuCreateItem* recipe =
        MyGameManager::sharedManager()->getMenuCreateContainer()->getItem(menuId);
    if (recipe == nullptr) return names;
    for (MyFoodstuffItem::StuffId id : recipe->getFoodstuffIdArray()) {
        if (id > 0) names.insert(MyFoodstuffItem::getName(id));
    }
    return names;
}

// The number of dishes chosen in the cooking list's rows on screen.
int chosenCount(const std::vector<drive::Seen>& seen) {
    int count = 0;
    for (const drive::Seen* pieces : allOf(seen, "cooking_cell_background_pieces.png")) {
        if (const drive::Seen* text = textOn(seen, *pieces)) count += std::atoi(text->name.c_str());
    }
    return count;
}

// What the player knows of the game from the model, to decide with.
MyGameManager& game() { return *MyGameManager::sharedManager(); }

// Units in the kitchen that the player knows of (only those are offered to invent with).
int stockOf(MyFoodstuffItem::StuffId id) {
    const MyFoodstuffItem* stuff = game().getFoodstuffContainer()->getItem(id);
    return stuff && stuff->isDiscoverd() ? stuff->getSize() : 0;
}

std::vector<MyFoodstuffItem::StuffId> stuffsOf(int menuId) {
    std::vector<MyFoodstuffItem::StuffId> ids;
    if (const MyMenuCreateItem* recipe = game().getMenuCreateContainer()->getItem(menuId)) {
        for (MyFoodstuffItem::StuffId id : recipe->getFoodstuffIdArray()) {
            if (id > 0) ids.push_back(id);
        }
    }
    return ids;
}

int cookwareOf(int menuId) {
    const MyMenuCreateItem* recipe = game().getMenuCreateContainer()->getItem(menuId);
    return recipe ? recipe->getCookwareId() : -1;
}

bool known(int menuId) { return game().getMenu()->getItem(menuId)->isDiscovered(); }

bool inStock(int menuId) {
    for (MyFoodstuffItem::StuffId id : stuffsOf(menuId)) {
        if (stockOf(id) < 1) return false;
    }
    return !stuffsOf(menuId).empty();
}

constexpr int kDishes = 60;
constexpr int kDishKinds = 5;
constexpr int kSoonRarity = 4;

bool anyCookable() {
    for (int id = 1; id <= kDishes; ++id) {
        if (known(id) && inStock(id)) return true;
    }
    return false;
}

// A dish not found yet that the kitchen has everything for: the first, in the book's order.
int nextToDevelop() {
    for (int id = 1; id <= kDishes; ++id) {
        const int cookware = cookwareOf(id);
        if (!known(id) && cookware >= 0 &&
            game().getCookwareContainer()->isPurchasedItem(cookware) && inStock(id)) {
            return id;
        }
    }
    return 0;
}

// What the missing foodstuffs of a dish not found yet would cost, -1 when it can't be made.
int missingCost(int menuId) {
    const int cookware = cookwareOf(menuId);
    if (known(menuId) || cookware < 0 ||
        !game().getCookwareContainer()->isPurchasedItem(cookware)) {
        return -1;
    }
    int cost = 0;
    for (MyFoodstuffItem::StuffId id : stuffsOf(menuId)) {
        if (stockOf(id) < 1) cost += game().getFoodstuffContainer()->getItem(id)->getPrice();
    }
    return cost;
}

// The shop rank from which the town sells each piece of cookware, by id.
constexpr int kCookwareFromRank[] = {1, 2, 3, 4, 6, 7, 8, 9};

int nextCookware() {
    for (int id = 1; id < int(std::size(kCookwareFromRank)); ++id) {
        if (!game().getCookwareContainer()->isPurchasedItem(id)) {
            return int(game().getRank()) >= kCookwareFromRank[id] ? id : 0;
        }
    }
    return 0;
}

bool anyRipe() {
    bool ripe = false;
    game().getFarmContainer()->iterate(
        [&](MyFarmContainer&, const std::shared_ptr<MyFarmItem>& plot) {
            ripe = plot->isPurchased() && plot->getFoodstuffId() > 0 && plot->isElapsedTime();
            return !ripe;
        });
    return ripe;
}

// Whether the furniture shop has an offer that the money covers.
bool furnitureInReach() {
    bool inReach = false;
    MyFurniturePurchaseConditionMap().iterate(
        [&](MyFurniturePurchaseCondition::FurnitureId,
            const std::shared_ptr<MyFurniturePurchaseCondition>& offer) {
            inReach = !offer->isLimit() && offer->getPrice() <= game().getMoney();
            return !inReach;
        });
    return inReach;
}

// All the farm's produce in the kitchen, to see whether picking still brings anything.
int foodstuffsInAll() {
    int units = 0;
    for (int id = 1; id <= 73; ++id) {
        if (const MyFoodstuffItem* stuff = game().getFoodstuffContainer()->getItem(id)) {
            units += stuff->getSize();
        }
    }
    return units;
}

int portionsOnShow() {
    int portions = 0;
    game().getShowcaseContainer()->iterate([&](const std::shared_ptr<MyShowCase>& showcase, int) {
        showcase->iterate([&](MyShowCase*, const std::shared_ptr<MyShowCaseItem>& item) {
            portions += item->getSize();
            return true;
        });
        return true;
    });
    return portions;
}

int visitors() {
    int count = 0;
    game().getVisittorContainer()->iterate([&](const std::shared_ptr<MyVisitor>&, int) {
        ++count;
        return true;
    });
    return count;
}

// The price written in a row ("$1,234"), or -1.
int priceIn(const std::vector<drive::Seen>& seen, const drive::Seen& row) {
    const drive::Seen* text = textOn(seen, row, "$");
    if (text == nullptr) return -1;
    int price = 0;
    for (char c : text->name) {
        if (c >= '0' && c <= '9') price = price * 10 + (c - '0');
    }
    return price;
}

// The first picture of that name inside the row.
const drive::Seen* partOf(const std::vector<drive::Seen>& seen, const drive::Seen& row,
                          const std::string& name) {
    for (const drive::Seen* s = &row; s != seen.data() + seen.size(); ++s) {
        if (s->name == name && inside(row.box, s->box)) return s;
    }
    return nullptr;
}

// The number a row shows between its "-" and "+" (what is picked of it), -1 when none is seen.
int countOn(const std::vector<drive::Seen>& seen, const drive::Seen& row, const std::string& minus,
            const std::string& plus) {
    const drive::Seen* less = partOf(seen, row, minus);
    const drive::Seen* more = partOf(seen, row, plus);
    if (less == nullptr || more == nullptr) return -1;
    for (const drive::Seen* s = &row; s != seen.data() + seen.size(); ++s) {
        const eng::Vec2 centre = s->box.centre();
        if (s->kind == drive::Seen::Kind::Text && inside(row.box, s->box) &&
            centre.x > less->box.midX() && centre.x < more->box.midX() &&
            centre.y > more->box.minY() && centre.y < more->box.maxY() && !s->name.empty() &&
            std::all_of(s->name.begin(), s->name.end(),
                        [](char c) { return c >= '0' && c <= '9'; })) {
            return std::atoi(s->name.c_str());
        }
    }
    return -1;
}

// The first ancestor of the node (or the node) of that type, or null.
template <class T>
const T* ancestorOf(const eng::Node* node) {
    for (; node != nullptr; node = node->parent()) {
        if (const auto* found = dynamic_cast<const T*>(node)) return found;
    }
    return nullptr;
}

// The list's own box on screen: rows are drawn only inside it.
eng::Rect windowBoxOf(const eng::TableView& list) {
    const eng::Size size = list.viewSize();
    const eng::Rect world =
        list.nodeToWorldTransform().applyToRect({0, 0, size.width, size.height});
    const eng::Director& director = eng::Director::shared();
    const eng::Vec2 topLeft = director.designToFrame({world.minX(), world.maxY()});
    const eng::Vec2 bottomRight = director.designToFrame({world.maxX(), world.minY()});
    return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

// Whether a touch on a part of a row reaches it: the part's middle lies inside the list, which
// runs on under its tabs and title above and the payment panel or the buttons below, and
// nothing of another row or of the screen is drawn over it there.
bool touchable(const std::vector<drive::Seen>& seen, const drive::Seen& row,
               const drive::Seen& part) {
    const eng::Vec2 centre = part.box.centre();
    const auto* cell = ancestorOf<eng::TableViewCell>(row.node);
    const auto* list = ancestorOf<eng::TableView>(cell);
    if (list == nullptr || !windowBoxOf(*list).contains(centre)) return false;
    for (const drive::Seen* s = &part + 1; s != seen.data() + seen.size(); ++s) {
        if (s->kind == drive::Seen::Kind::Picture && s->box.contains(centre) &&
            ancestorOf<eng::TableViewCell>(s->node) != cell) {
            return false;
        }
    }
    return true;
}
}  // namespace

// The tutorial's dish is the one the hint shows: the player reads its number there, then
// picks its foodstuffs in the list, looking through the tabs, and nothing else.
bool Brain::create(drive::Player& player, const std::vector<drive::Seen>& seen) {
    for (const drive::Seen* cell : allOf(seen, "create_hint_cell_background.png")) {
        if (const drive::Seen* number = textOn(seen, *cell, "No.")) {
            m_dish = std::atoi(number->name.c_str() + 3);
        }
    }
    if (MyTutorialStep::current() != MyTutorialStep::kSelectFoodstuff) return false;
    if (m_dish == 0) return tap(player, seen, "create_button_see_hint.png");
    if (tap(player, seen, "create_hint_button_back.png")) return true;
    if (findIn(seen, "create_ingredient_title.png") == nullptr) return false;
    const std::set<std::string> wanted = foodstuffsOf(m_dish);
    for (const drive::Seen* cell : allOf(seen, "create_ingredient_cell_background.png")) {
        const drive::Seen* name = textOn(seen, *cell);
        if (name == nullptr) continue;
        const bool want = wanted.count(name->name) > 0;
        for (const drive::Seen* s = cell; s != seen.data() + seen.size(); ++s) {
            if (!inside(cell->box, s->box)) continue;
            if ((want && s->name == "create_ingredient_button_use_off.png") ||
                (!want && s->name == "create_ingredient_button_use_on.png")) {
                player.tap(eng::Vec2(s->box.midX(), s->box.midY()));
                did((want ? "chose " : "left out ") + name->name);
                if (want) ++m_chosen;
                return true;
            }
        }
    }
    if (m_chosen >= int(wanted.size())) {
        m_chosen = 0;
        return tap(player, seen, "foodstore_button_ok_off.png");
    }
    // The tabs left to right; the next after the open one.
    std::vector<const drive::Seen*> tabs;
    std::size_t open = 0;
    for (const drive::Seen& s : seen) {
        if (s.name.rfind("foodstore_tab_", 0) != 0 ||
            s.name.find("_background") != std::string::npos) {
            continue;
        }
        if (s.name.find("_on.png") != std::string::npos) open = tabs.size();
        tabs.push_back(&s);
    }
    if (tabs.empty()) return false;
    const drive::Seen& tab = *tabs[(open + 1) % tabs.size()];
    player.tap(eng::Vec2(tab.box.midX(), tab.box.midY()));
    player.wait(kLookAround);
    std::string looked = "looked under " + tab.name + " for dish " + std::to_string(m_dish) + ":";
    for (const std::string& name : wanted) looked += " " + name;
    did(looked);
    return true;
}

// One more of the first dish on screen whose foodstuffs are in stock.
bool Brain::cookOne(drive::Player& player, const std::vector<drive::Seen>& seen) {
    for (const drive::Seen* cell : allOf(seen, "cooking_cell_background.png")) {
        const drive::Seen* stock = nullptr;
        const drive::Seen* plus = nullptr;
        for (const drive::Seen* s = cell; s != seen.data() + seen.size(); ++s) {
            if (!inside(cell->box, s->box)) continue;
            if (s->name == "cooking_cell_ingredient_background.png") stock = textOn(seen, *s);
            if (s->name == "cooking_cell_button_plus.png") plus = s;
        }
        if (stock == nullptr || plus == nullptr || std::atoi(stock->name.c_str()) <= 0) continue;
        player.tap(eng::Vec2(plus->box.midX(), plus->box.midY()));
        did("cooked one more of the dish in stock at " + std::to_string(int(plus->box.midY())));
        return true;
    }
    return false;
}

// Touches the crops in turn, one a move.
bool Brain::harvest(drive::Player& player, const std::vector<drive::Seen>& seen) {
    std::vector<const drive::Seen*> crops;
    for (const drive::Seen& s : seen) {
        if (isCrop(s)) crops.push_back(&s);
    }
    if (crops.empty()) return false;
    const drive::Seen& crop = *crops[m_turn++ % crops.size()];
    player.tap(eng::Vec2(crop.box.midX(), crop.box.midY()));
    did("picked " + crop.name);
    return true;
}

void Brain::tapPlus(drive::Player& player, int scene, const std::vector<drive::Seen>& seen,
                    const drive::Seen& row, const std::string& name, const drive::Seen& plus,
                    int taps) {
    const std::string minus = plus.name.substr(0, plus.name.rfind("plus")) + "minus.png";
    m_expected = {scene, row.name, name, minus, plus.name, countOn(seen, row, minus, plus.name),
                  taps};
    for (int i = 0; i < taps; ++i) player.tap(plus.box.centre());
}

// Every tap the player made on a "+" counts: the row shows as much more as it was tapped.
void Brain::checkExpected(int scene, const std::vector<drive::Seen>& seen) {
    const Expected expected = std::exchange(m_expected, {});
    if (expected.scene != scene || expected.count < 0) return;
    for (const drive::Seen* row : allOf(seen, expected.row)) {
        const drive::Seen* name = textOn(seen, *row);
        if (name == nullptr || name->name != expected.name) continue;
        const int count = countOn(seen, *row, expected.minus, expected.plus);
        if (count >= 0 && count != expected.count + expected.taps) {
            m_findings.push_back("taps lost: " + std::to_string(expected.taps) +
                                 " on the \"+\" of " + expected.name + " took its count from " +
                                 std::to_string(expected.count) + " to " + std::to_string(count) +
                                 " in scene " + std::to_string(scene));
        }
        return;
    }
}

bool Brain::tap(drive::Player& player, const std::vector<drive::Seen>& seen,
                const std::string& name) {
    const drive::Seen* target = findIn(seen, name);
    if (target == nullptr) return false;
    player.tap(eng::Vec2(target->box.midX(), target->box.midY()));
    did("tapped " + name);
    return true;
}

// After the tutorial the player keeps a round: picks the farm, invents what the kitchen can
// make, shops, fills the showcases, then puts the phone down while the guests buy, and comes
// back to the floor's news. Now and then it looks at the book, the report and a story again.
void Brain::afterTutorial(drive::Player& player, int scene, const std::vector<drive::Seen>& seen) {
    switch (scene) {
        case kSceneMain:
            return onFloor(player, seen);
        case kSceneFarm: {
            // Picking goes on while it brings something in.
            const int units = foodstuffsInAll();
            if (units != m_units) m_fruitless = 0;
            m_units = units;
            if (m_chore == Chore::Farm && anyRipe() && m_fruitless++ < kFruitlessTaps &&
                harvest(player, seen)) {
                return;
            }
            finish(Chore::Farm);
            onward(player, seen);
            return;
        }
        case kSceneMenuCreate:
            if (develop(player, seen)) return;
            break;
        case kSceneMenu:
            if (tap(player, seen, "cooking_button_back_off.png")) return;
            break;
        case kSceneCooking:
            if (fillShowcase(player, seen)) return;
            break;
        case kSceneShopping:
            if (inTown(player, seen)) return;
            break;
        case kSceneShoppingFoodstuff:
            if (buyFoodstuffs(player, seen)) return;
            break;
        case kSceneShoppingCookware:
            if (buyIn(player, seen, "cookware")) return;
            break;
        case kSceneShoppingFurniture:
            if (buyIn(player, seen, "furniture")) return;
            break;
        case kSceneShoppingRecipe:
            if (buyIn(player, seen, "bookstore")) return;
            break;
        case kSceneSetting:
        case kSceneReport:
        case kSceneReplay:
            if (inSettings(player, scene, seen)) return;
            break;
        case kSceneEndroll:
            // The roll goes on by a touch anywhere, like the opening, and is closed at its end.
            if (tap(player, seen, "ending_button_close_off.png")) return;
            player.tap({270, 480});
            did("tapped the end roll");
            return;
        default:
            break;
    }
    did("found nothing to do in scene " + std::to_string(scene) + " after the tutorial");
}

void Brain::onFloor(drive::Player& player, const std::vector<drive::Seen>& seen) {
    fresh();
    if (startChore(player, seen)) return;
    if (!m_done.count(Chore::Cook) && game().getShowcaseContainer()->getEmptySize() > 0 &&
        anyCookable() && tap(player, seen, "floor_status_button_cooking.png")) {
        m_chore = Chore::Cook;
        return;
    }
    if (findIn(seen, "system_menu_farm_off.png") == nullptr) {
        did("waited for the floor");
        return;
    }
    // Nothing left to do: the phone goes down until the guests have bought what is on show.
    const int each = std::max(1, visitors());
    const int rounds = portionsOnShow() * 10 / 7 / each + 1;
    const double away = std::clamp(45.0 * rounds + 1, 31.0, kLongestAway);
    player.away(away);
    m_done.clear();
    ++m_rounds;
}

void Brain::fresh() {
    m_taps = 0;
    m_looks = 0;
    m_page.clear();
    m_tabs = 0;
    m_upwards = false;
    m_plan.clear();
    m_planned = false;
}

// The next chore of the round that the system menu leads to, by its button on screen.
bool Brain::startChore(drive::Player& player, const std::vector<drive::Seen>& seen) {
    if (!m_done.count(Chore::Farm) && anyRipe() && tap(player, seen, "system_menu_farm_off.png")) {
        m_chore = Chore::Farm;
        return true;
    }
    if (!m_done.count(Chore::Create) && (nextToDevelop() > 0 || !m_sawBook) &&
        tap(player, seen, "system_menu_menu_off.png")) {
        m_chore = Chore::Create;
        m_dish = 0;
        return true;
    }
    if (!m_done.count(Chore::Shop) && shopDue() &&
        tap(player, seen, "system_menu_shopping_off.png")) {
        m_chore = Chore::Shop;
        m_shops.clear();
        return true;
    }
    if (!m_sawSettings && tap(player, seen, "system_menu_apps_off.png")) {
        m_chore = Chore::Settings;
        return true;
    }
    return false;
}

// From one chore straight to the next, the floor only when the kitchen or the guests are due:
// a change of scene is most of what a round costs.
bool Brain::onward(drive::Player& player, const std::vector<drive::Seen>& seen) {
    fresh();
    return startChore(player, seen) || goHome(player, seen);
}

// The next dish that the kitchen has all the foodstuffs and the cookware for: its foodstuffs
// chosen in their picker, its cookware in the other, then developed.
bool Brain::develop(drive::Player& player, const std::vector<drive::Seen>& seen) {
    if (findIn(seen, "cookware_title.png")) {
        const std::string want = MyCookwareItem::getName(cookwareOf(m_dish));
        for (const drive::Seen* row : allOf(seen, "create_cookware_cell_background.png")) {
            const drive::Seen* name = textOn(seen, *row);
            if (name == nullptr || name->name != want) continue;
            if (const drive::Seen* use = partOf(seen, *row, "create_cookware_button_use_off.png");
                use && touchable(seen, *row, *use)) {
                player.tap(eng::Vec2(use->box.midX(), use->box.midY()));
                did("chose the cookware " + want);
                return true;
            }
            if (partOf(seen, *row, "create_cookware_button_use_on.png")) {
                m_stage = 2;
                return tap(player, seen, "cookware_button_ok_off.png");
            }
        }
        if (turnPage(player, seen, "create_cookware_cell_background.png")) return true;
        m_dish = 0;
        return tap(player, seen, "cookware_button_back_off.png");
    }
    if (findIn(seen, "create_ingredient_title.png")) {
        std::set<std::string> wanted;
        for (MyFoodstuffItem::StuffId id : stuffsOf(m_dish))
            wanted.insert(MyFoodstuffItem::getName(id));
        for (const drive::Seen* cell : allOf(seen, "create_ingredient_cell_background.png")) {
            const drive::Seen* name = textOn(seen, *cell);
            if (name == nullptr) continue;
            const bool want = wanted.count(name->name) > 0;
            const drive::Seen* use = partOf(seen, *cell,
                                            want ? "create_ingredient_button_use_off.png"
                                                 : "create_ingredient_button_use_on.png");
            if (use == nullptr || !touchable(seen, *cell, *use)) continue;
            player.tap(eng::Vec2(use->box.midX(), use->box.midY()));
            did((want ? "chose " : "left out ") + name->name);
            if (want) ++m_chosen;
            return true;
        }
        if (m_chosen >= int(wanted.size())) {
            m_chosen = 0;
            m_stage = 1;
            return tap(player, seen, "foodstore_button_ok_off.png");
        }
        if (turnPage(player, seen, "create_ingredient_cell_background.png")) return true;
        if (m_tabs++ < 4 && nextTab(player, seen, "foodstore_tab_")) return true;
        m_dish = 0;
        return tap(player, seen, "foodstore_button_back_off.png");
    }
    if (findIn(seen, "create_button_develop.png") == nullptr) return false;
    if (m_dish == 0) {
        m_dish = nextToDevelop();
        m_stage = 0;
        m_chosen = 0;
        if (m_dish == 0) {
            if (!m_sawBook && tap(player, seen, "create_button_see_menu.png")) {
                m_sawBook = true;
                return true;
            }
            finish(Chore::Create);
            return onward(player, seen);
        }
    }
    m_page.clear();
    m_tabs = 0;
    m_looks = 0;
    m_upwards = false;
    switch (m_stage) {
        case 0:
            did("going to choose the foodstuffs of dish " + std::to_string(m_dish));
            return tap(player, seen, "create_background_ingredient.png");
        case 1:
            return tap(player, seen, "create_background_cookware.png");
        default:
            m_dish = 0;
            return tap(player, seen, "create_button_develop.png");
    }
}

// What to cook, planned when the list opens, as the player would from the stock it knows: a
// portion of each dish short of its fourth rarity (a rise is what the rank grows by), then the
// rest of the room filled dish by dish in the list's order, each as far as its stock goes (a
// dish on show in many places sells, and rises, sooner). By dish, portions.
void Brain::planCooking(int room) {
    m_plan.clear();
    std::map<MyFoodstuffItem::StuffId, int> left;
    std::vector<int> dishes;  // in the order of the list's tabs and rows
    for (int kind = 0; kind < kDishKinds; ++kind) {
        for (int id = 1; id <= kDishes; ++id) {
            if (!known(id) || game().getMenu()->getItem(id)->getMenuKind() != kind) continue;
            dishes.push_back(id);
            for (MyFoodstuffItem::StuffId stuff : stuffsOf(id)) left[stuff] = stockOf(stuff);
        }
    }
    auto take = [&](int id) {
        const std::vector<MyFoodstuffItem::StuffId> stuffs = stuffsOf(id);
        if (room <= 0 || stuffs.empty()) return false;
        for (MyFoodstuffItem::StuffId stuff : stuffs) {
            if (left[stuff] < 1) return false;
        }
        for (MyFoodstuffItem::StuffId stuff : stuffs) --left[stuff];
        ++m_plan[id];
        --room;
        return true;
    };
    for (int id : dishes) {
        if (game().getMenu()->getItem(id)->getRarity() < kSoonRarity) take(id);
    }
    for (int id : dishes) {
        while (take(id)) {
        }
    }
}

// The planned portions, row by row as the list shows them and tab by tab, each row's in one go:
// the player reads its stock on the row and taps "+" as often as it and the plan allow. Then
// cook them.
bool Brain::fillShowcase(drive::Player& player, const std::vector<drive::Seen>& seen) {
    if (!m_planned) {
        // The room is what the screen counted when it opened: "places left / free places".
        const drive::Seen* counter = findIn(seen, "cooking_stock_background.png");
        const drive::Seen* places = counter ? textOn(seen, *counter) : nullptr;
        planCooking(places && places->name.find('/') != std::string::npos
                        ? std::atoi(places->name.c_str())
                        : game().getShowcaseContainer()->getEmptySize());
        m_planned = true;
    }
    static const char* const kTabs[kDishKinds] = {"simple", "seafood", "pork", "beef_and_chicken",
                                                  "soup"};
    for (const drive::Seen* cell : allOf(seen, "cooking_cell_background.png")) {
        const drive::Seen* plus = partOf(seen, *cell, "cooking_cell_button_plus.png");
        const drive::Seen* name = textOn(seen, *cell);
        if (plus == nullptr || name == nullptr || !touchable(seen, *cell, *plus)) continue;
        const auto planned = std::find_if(m_plan.begin(), m_plan.end(), [&](const auto& dish) {
            return dish.second > 0 && name->name == MyMenuItem::getName(dish.first);
        });
        if (planned == m_plan.end()) continue;
        int portions = planned->second;
        for (const drive::Seen* s = cell; s != seen.data() + seen.size(); ++s) {
            if (s->name != "cooking_cell_ingredient_background.png" || !inside(cell->box, s->box)) {
                continue;
            }
            const drive::Seen* stock = textOn(seen, *s);
            portions = std::min(portions, stock ? std::atoi(stock->name.c_str()) : 0);
        }
        planned->second = 0;
        if (portions <= 0) continue;
        tapPlus(player, kSceneCooking, seen, *cell, name->name, *plus, portions);
        m_taps += portions;
        did("cooked " + std::to_string(portions) + " of " + name->name);
        return true;
    }
    int open = -1;
    for (int kind = 0; kind < kDishKinds; ++kind) {
        if (findIn(seen, std::string("cooking_tab_") + kTabs[kind] + "_on.png")) open = kind;
    }
    auto plannedIn = [&](int kind) {
        return std::any_of(m_plan.begin(), m_plan.end(), [&](const auto& dish) {
            return dish.second > 0 && game().getMenu()->getItem(dish.first)->getMenuKind() == kind;
        });
    };
    if (open >= 0 && plannedIn(open)) {
        if (turnPage(player, seen, "cooking_cell_background.png")) return true;
        // Not found in the list: that tab's plan is given up.
        for (auto& [id, portions] : m_plan) {
            if (game().getMenu()->getItem(id)->getMenuKind() == open) portions = 0;
        }
    }
    for (int kind = 0; kind < kDishKinds; ++kind) {
        if (kind == open || !plannedIn(kind)) continue;
        if (tap(player, seen, std::string("cooking_tab_") + kTabs[kind] + "_off.png")) {
            player.wait(kLookAround);
            m_page.clear();
            m_looks = 0;
            m_upwards = false;
            return true;
        }
    }
    finish(Chore::Cook);
    if (chosenCount(seen) > 0 || m_taps > 0) return tap(player, seen, "cooking_button_ok_off.png");
    return tap(player, seen, "cooking_button_back_off.png");
}

// Whether the town has anything for the player this round, so that it isn't walked through
// for nothing.
bool Brain::shopDue() {
    const int money = game().getMoney();
    const int cookware = nextCookware();
    const int rank = int(game().getRank());
    return (cookware > 0 &&
            game().getCookwareContainer()->getItem(cookware)->getPrice() <= money) ||
           furnitureInReach() ||
           (rank >= kFoodstoreRank && (!m_sawFoodstore || planFoodstuffs())) ||
           (rank >= kBookstoreRank && !m_sawBookstore) || !m_sawReport;
}

bool Brain::inTown(drive::Player& player, const std::vector<drive::Seen>& seen) {
    // Brought here by the tutorial, the player goes home first.
    if (m_chore != Chore::Shop) return goHome(player, seen);
    const int money = game().getMoney();
    auto go = [&](const char* shop, const char* button) {
        if (m_shops.count(shop) || !tap(player, seen, button)) return false;
        m_shops.insert(shop);
        m_picked.clear();
        m_spent = 0;
        m_looks = 0;
        m_tabs = 0;
        m_page.clear();
        m_upwards = false;
        return true;
    };
    const int cookware = nextCookware();
    if (cookware > 0 && game().getCookwareContainer()->getItem(cookware)->getPrice() <= money &&
        go("cookware", "map_button_cookware.png")) {
        return true;
    }
    if (furnitureInReach() && go("furniture", "map_button_furniture.png")) return true;
    // The food store (from the third rank) is looked into once a life, and whenever it has
    // something the kitchen needs.
    if (int(game().getRank()) >= kFoodstoreRank && (planFoodstuffs() || !m_sawFoodstore) &&
        go("foodstore", "map_button_foodstore.png")) {
        m_sawFoodstore = true;
        return true;
    }
    if (!m_sawBookstore && int(game().getRank()) >= kBookstoreRank &&
        go("bookstore", "map_button_bookstore.png")) {
        m_sawBookstore = true;
        return true;
    }
    if (!m_sawReport && go("report", "map_button_my_shop.png")) {
        m_sawReport = true;
        return true;
    }
    finish(Chore::Shop);
    return onward(player, seen);
}

// What to buy at the food store: the missing foodstuffs of the dishes that are cheapest to
// complete, with some more of each, within part of the money.
bool Brain::planFoodstuffs() {
    m_wanted.clear();
    std::vector<std::pair<int, int>> dishes;  // cost, dish
    for (int id = 1; id <= kDishes; ++id) {
        const int cost = missingCost(id);
        if (cost > 0) dishes.emplace_back(cost, id);
    }
    std::sort(dishes.begin(), dishes.end());
    int budget = game().getMoney() / 2;
    for (const auto& [cost, id] : dishes) {
        if (cost > budget) break;
        budget -= cost;
        for (MyFoodstuffItem::StuffId stuff : stuffsOf(id)) {
            if (stockOf(stuff) < 1) m_wanted[stuff] = 1;
        }
    }
    // Known dishes run short of foodstuffs the farm doesn't give enough of: those too.
    for (int id = 1; id <= kDishes; ++id) {
        if (!known(id)) continue;
        for (MyFoodstuffItem::StuffId stuff : stuffsOf(id)) {
            const int price = game().getFoodstuffContainer()->getItem(stuff)->getPrice();
            const int units = kRestock - stockOf(stuff);
            if (stockOf(stuff) < kLowStock && !m_wanted.count(stuff) && units * price <= budget) {
                m_wanted[stuff] = units;
                budget -= units * price;
            }
        }
    }
    return !m_wanted.empty();
}

static int kindOfStuff(int id) { return id <= 21 ? 0 : id <= 41 ? 1 : id <= 56 ? 2 : 3; }

bool Brain::buyFoodstuffs(drive::Player& player, const std::vector<drive::Seen>& seen) {
    for (const drive::Seen* row : allOf(seen, "foodstore_cell_background.png")) {
        const drive::Seen* name = textOn(seen, *row);
        const drive::Seen* plus = partOf(seen, *row, "foodstore_cell_button_plus.png");
        if (name == nullptr || plus == nullptr || !touchable(seen, *row, *plus)) continue;
        for (auto& [id, units] : m_wanted) {
            if (units <= 0 || name->name != MyFoodstuffItem::getName(id)) continue;
            tapPlus(player, kSceneShoppingFoodstuff, seen, *row, name->name, *plus, units);
            did("picked " + std::to_string(units) + " of " + name->name);
            units = 0;
            return true;
        }
    }
    int kind = -1;
    for (const auto& [id, units] : m_wanted) {
        if (units > 0) {
            kind = kindOfStuff(id);
            break;
        }
    }
    if (kind < 0) return tap(player, seen, "foodstore_button_ok_off.png");
    static const char* const kTabs[] = {"foodstore_tab_basic", "foodstore_tab_seafood_and_meat",
                                        "foodstore_tab_vegetables1", "foodstore_tab_vegetables2"};
    if (tap(player, seen, std::string(kTabs[kind]) + "_off.png")) {
        m_page.clear();
        m_looks = 0;
        m_upwards = false;
        return true;
    }
    if (turnPage(player, seen, "foodstore_cell_background.png")) return true;
    // Not in the list: that kind is given up.
    for (auto& [id, units] : m_wanted) {
        if (kindOfStuff(id) == kind) units = 0;
    }
    return true;
}

// Buys in a shop of rows with a buy button: the next piece of cookware, every piece of
// furniture the money covers, or one recipe book.
bool Brain::buyIn(drive::Player& player, const std::vector<drive::Seen>& seen, const char* shop) {
    const std::string prefix = shop;
    const bool cookware = prefix == "cookware";
    const bool book = prefix == "bookstore";
    const int budget = game().getMoney() - m_spent;
    if (!(book && !m_picked.empty())) {
        for (const drive::Seen* row : allOf(seen, prefix + "_cell_background.png")) {
            const drive::Seen* buy = partOf(seen, *row, prefix + "_button_buy_off.png");
            const drive::Seen* name = textOn(seen, *row);
            const int price = priceIn(seen, *row);
            if (buy == nullptr || name == nullptr || !touchable(seen, *row, *buy) || price < 0 ||
                price > budget || m_picked.count(name->name)) {
                continue;
            }
            if (cookware && name->name != MyCookwareItem::getName(nextCookware())) continue;
            player.tap(eng::Vec2(buy->box.midX(), buy->box.midY()));
            m_picked.insert(name->name);
            m_spent += price;
            did("picked " + name->name + " for " + std::to_string(price));
            return true;
        }
        if (turnPage(player, seen, prefix + "_cell_background.png")) return true;
    }
    return tap(player, seen, prefix + "_button_ok_off.png");
}

// The settings once a life: a story told again from the replay menu, then home.
bool Brain::inSettings(drive::Player& player, int scene, const std::vector<drive::Seen>& seen) {
    switch (scene) {
        case kSceneReport:
            return tap(player, seen, "report_button_back.png");
        case kSceneReplay:
            if (!m_storyChosen && int(game().getRank()) >= 2 &&
                tap(player, seen, "replay_button_story1.png")) {
                m_storyChosen = true;
                return true;
            }
            m_storyChosen = true;
            return tap(player, seen, "replay_button_close.png");
        default:
            if (!m_storyChosen && tap(player, seen, "setting_button_replay.png")) return true;
            m_sawSettings = true;
            return onward(player, seen);
    }
}

bool Brain::goHome(drive::Player& player, const std::vector<drive::Seen>& seen) {
    return tap(player, seen, "system_menu_floor_off.png");
}

// Drags the list a page on, down to its end and then back up to its top; false once a drag
// up shows nothing new.
bool Brain::turnPage(drive::Player& player, const std::vector<drive::Seen>& seen,
                     const std::string& row) {
    std::string page;
    for (const drive::Seen* cell : allOf(seen, row)) {
        if (const drive::Seen* text = textOn(seen, *cell)) page += text->name + "|";
    }
    if (m_looks >= kMostPages) return false;
    if (page == m_page) {
        if (m_upwards) return false;
        m_upwards = true;
    }
    m_page = page;
    ++m_looks;
    if (m_upwards) {
        player.drag({270, 400}, {270, 600});
    } else {
        player.drag({270, 600}, {270, 400});
    }
    player.wait(kPageTurn);
    did("turned the page of " + row + (m_upwards ? " back" : ""));
    return true;
}

// The tab after the open one, of the tabs whose names start so.
bool Brain::nextTab(drive::Player& player, const std::vector<drive::Seen>& seen,
                    const std::string& prefix) {
    std::vector<const drive::Seen*> tabs;
    std::size_t open = 0;
    for (const drive::Seen& s : seen) {
        if (s.name.rfind(prefix, 0) != 0 || s.name.find("_background") != std::string::npos) {
            continue;
        }
        if (s.name.find("_on.png") != std::string::npos) open = tabs.size();
        tabs.push_back(&s);
    }
    if (tabs.size() < 2) return false;
    const drive::Seen& tab = *tabs[(open + 1) % tabs.size()];
    player.tap(eng::Vec2(tab.box.midX(), tab.box.midY()));
    player.wait(kLookAround);
    m_page.clear();
    m_looks = 0;
    m_upwards = false;
    did("opened the tab " + tab.name);
    return true;
}

void Brain::finish(Chore chore) {
    m_done.insert(chore);
    m_chore = Chore::None;
}

void Brain::move(drive::Player& player, int scene, const std::vector<drive::Seen>& seen) {
    checkExpected(scene, seen);
    const int step = MyTutorialStep::current();
    // A question of the phone's own (a review, say) is put off.
    for (const drive::Seen& s : seen) {
        if (s.name.rfind("host_dialog_panel", 0) != 0) continue;
        for (const char* answer : {"host_button_secondary_wide.png", "host_button_secondary.png",
                                   "host_button_primary_wide.png", "host_button_primary.png"}) {
            if (tap(player, seen, answer)) return;
        }
    }
    // While someone speaks, the player listens to the end.
    if (tap(player, seen, "speak_next.png")) return;
    if (findIn(seen, "image/speak_background.png")) {
        did("listened");
        return;
    }
    if (step == MyTutorialStep::kAllFinish) {
        // Of the rules, only those that close panels and results still hold.
        for (const Rule& rule : kRules) {
            if (rule.step == kAny && rule.scene != kSceneMenuCreate &&
                (rule.scene == kAny || rule.scene == scene) && tap(player, seen, rule.target)) {
                return;
            }
        }
        return afterTutorial(player, scene, seen);
    }
    if (scene == kSceneMenuCreate && create(player, seen)) return;
    for (const Rule& rule : kRules) {
        if (rule.scene != kAny && rule.scene != scene) continue;
        if (rule.step != kAny && rule.step != step) continue;
        if (tap(player, seen, rule.target)) return;
    }
    if (scene == kSceneCooking) {
        // One dish, then cook what was chosen.
        const int chosen = chosenCount(seen);
        if (chosen == 0 && cookOne(player, seen)) return;
        if (chosen > 0 && tap(player, seen, "cooking_button_ok_off.png")) return;
        // Nothing to cook: back to the floor, to wait for the guests.
        if (tap(player, seen, "cooking_button_back_off.png")) {
            player.wait(kWaitForGuests);
            return;
        }
    }
    if (scene == kSceneFarm && harvest(player, seen)) return;
    if (scene == kSceneOpening) {
        // The story goes on by a touch anywhere.
        player.tap({270, 800});
        did("tapped the opening's story");
        return;
    }
    did("found nothing to do in scene " + std::to_string(scene) + " at step " +
        std::to_string(step));
}

void Brain::did(std::string what) {
    if (!m_history.empty() && m_history.back() == what) return;
    m_history.push_back(std::move(what));
    if (m_history.size() > kRemembered) m_history.pop_front();
}

std::string Brain::where() const {
    std::string text = "the player's last moves:";
    for (const std::string& what : m_history) text += "\n  " + what;
    return text;
}

}  // namespace playthrough
