#include "playthrough/Brain.h"

#include <cstdlib>

#include <set>

#include "model/game/MyGameManager.h"
#include "tools/drive/DriveOptions.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace playthrough {

namespace {

constexpr int kAny = -2;
constexpr double kLookAround = 1;
constexpr double kWaitForGuests = 20;  // seconds a player takes to look at a new page of a list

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
    // After the tutorial, the floor is home.
    {kAny, MyTutorialStep::kAllFinish, "system_menu_floor_off.png"},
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
// land and the sky.
bool isCrop(const drive::Seen& seen) {
    if (seen.kind != drive::Seen::Kind::Picture || seen.name.rfind("farm_", 0) != 0) return false;
    for (const char* scenery : {"farm_background", "farm_cloud"}) {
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

// Whether the floor's stock ("dishes / places") has a free place.
bool showcaseHasRoom(const std::vector<drive::Seen>& seen) {
    const drive::Seen* stock = findIn(seen, "floor_status_background_stock.png");
    if (stock == nullptr) return false;
    const drive::Seen* text = textOn(seen, *stock);
    if (text == nullptr) return false;
    const std::size_t slash = text->name.find('/');
    return slash != std::string::npos &&
           std::atoi(text->name.c_str()) < std::atoi(text->name.c_str() + slash + 1);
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

bool Brain::tap(drive::Player& player, const std::vector<drive::Seen>& seen,
                const std::string& name) {
    const drive::Seen* target = findIn(seen, name);
    if (target == nullptr) return false;
    player.tap(eng::Vec2(target->box.midX(), target->box.midY()));
    did("tapped " + name);
    return true;
}

void Brain::move(drive::Player& player, int scene, const std::vector<drive::Seen>& seen) {
    const int step = MyTutorialStep::current();
    // While someone speaks, the player listens to the end.
    if (tap(player, seen, "speak_next.png")) return;
    if (findIn(seen, "image/speak_background.png")) {
        did("listened");
        return;
    }
    if (scene == kSceneMenuCreate && create(player, seen)) return;
    for (const Rule& rule : kRules) {
        if (rule.scene != kAny && rule.scene != scene) continue;
        if (rule.step != kAny && rule.step != step) continue;
        if (tap(player, seen, rule.target)) return;
    }
    // Once the tutorial is over, the player keeps the showcase full and lets the guests come.
    if (scene == kSceneMain && step == MyTutorialStep::kAllFinish && showcaseHasRoom(seen) &&
        tap(player, seen, "floor_status_button_cooking.png")) {
        return;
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
    if (!m_done.empty() && m_done.back() == what) return;
    m_done.push_back(std::move(what));
    if (m_done.size() > kRemembered) m_done.pop_front();
}

std::string Brain::where() const {
    std::string text = "the player's last moves:";
    for (const std::string& what : m_done) text += "\n  " + what;
    return text;
}

}  // namespace playthrough
