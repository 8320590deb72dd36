#include "playthrough/Brain.h"

#include <cstdlib>

#include "model/game/MyGameManager.h"
#include "ui/system/MySceneIndex.h"
#include "ui/tutorial/MyTutorialStep.h"

namespace playthrough {

namespace {

constexpr int kAny = -2;

// A touch the player makes whenever it sees the picture or text: in that scene (or any), at that
// tutorial step (or any). The first rule whose target is on screen wins.
struct Rule {
    int scene;
    int step;
    const char* target;
};

constexpr Rule kRules[] = {
    {kAny, kAny, "speak_next.png"},
    {kSceneMain, kAny, "mission_start_button_close_off.png"},
    {kAny, kAny, "mission_clear_close_button_off.png"},
    {kSceneMain, MyTutorialStep::kCookingStart, "floor_status_button_cooking.png"},
    {kSceneMain, MyTutorialStep::kMissionFarmStart, "system_menu_farm_off.png"},
    {kSceneMain, MyTutorialStep::kMissionFarmEnd, "system_menu_farm_off.png"},
    {kSceneMain, MyTutorialStep::kAddFoodstuff, "system_menu_farm_off.png"},
};

const drive::Seen* findIn(const std::vector<drive::Seen>& seen, const std::string& name) {
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
        if (it->name == name) return &*it;
    }
    return nullptr;
}

bool inside(const eng::Rect& outer, const eng::Rect& inner) {
    return outer.contains({inner.midX(), inner.midY()});
}

// The number of dishes chosen in the first row of the cooking list, -1 when there is none.
int firstChosenCount(const std::vector<drive::Seen>& seen) {
    const drive::Seen* pieces = nullptr;
    for (const drive::Seen& s : seen) {
        if (s.name == "cooking_cell_background_pieces.png") {
            pieces = &s;
            break;
        }
    }
    if (pieces == nullptr) return -1;
    for (const drive::Seen& s : seen) {
        if (s.kind == drive::Seen::Kind::Text && inside(pieces->box, s.box)) {
            return std::atoi(s.name.c_str());
        }
    }
    return -1;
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

}  // namespace

// Touches the crops in turn, one a move.
bool Brain::harvest(drive::Player& player, const std::vector<drive::Seen>& seen) {
    std::vector<const drive::Seen*> crops;
    for (const drive::Seen& s : seen) {
        if (isCrop(s)) crops.push_back(&s);
    }
    if (crops.empty()) return false;
    const drive::Seen& crop = *crops[m_turn++ % crops.size()];
    player.tap(eng::Vec2(crop.box.midX(), crop.box.midY()));
    m_where = "picked " + crop.name;
    return true;
}

bool Brain::tap(drive::Player& player, const std::vector<drive::Seen>& seen,
                const std::string& name) {
    const drive::Seen* target = findIn(seen, name);
    if (target == nullptr) return false;
    player.tap(eng::Vec2(target->box.midX(), target->box.midY()));
    m_where = "tapped " + name;
    return true;
}

void Brain::move(drive::Player& player, int scene, const std::vector<drive::Seen>& seen) {
    const int step = MyTutorialStep::current();
    for (const Rule& rule : kRules) {
        if (rule.scene != kAny && rule.scene != scene) continue;
        if (rule.step != kAny && rule.step != step) continue;
        if (tap(player, seen, rule.target)) return;
    }
    if (scene == kSceneCooking) {
        // One more of the first dish, then cook what was chosen.
        if (firstChosenCount(seen) == 0 && tap(player, seen, "cooking_cell_button_plus.png")) return;
        if (tap(player, seen, "cooking_button_ok_off.png")) return;
    }
    if (scene == kSceneFarm && harvest(player, seen)) return;
    if (scene == kSceneOpening) {
        // The story goes on by a touch anywhere.
        player.tap({270, 800});
        m_where = "tapped the opening's story";
        return;
    }
    m_where = "found nothing to do in scene " + std::to_string(scene) + " at step " +
              std::to_string(step);
}

}  // namespace playthrough
