/*
 * Stands the diner's tables and chairs on the floor and finds a table's sprite by its number.
 * build goes through the floor container's tables and gives each the next of eight fixed places
 * from tablePoint. Chair and table are both added to the layer and to the floor objects; the
 * tables are also kept in a map, which getDisplayTable searches.
 */
#include "screens/floor/MyDisplayTableManager.h"

#include "model/floor/MyFloorContainer.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyDisplayChair.h"
#include "screens/floor/MyDisplayObjectArray.h"

namespace {

struct Slot {
    bool fromRight;  // x counts from the floor's right edge
    float x;
    float y;
};

// The back row, then the front row; each from the right edge inwards, then its mirror.
constexpr Slot kSlots[] = {{true, 144, 456},  {true, 229, 456}, {false, 229, 456},
                           {false, 144, 456}, {true, 138, 311}, {true, 223, 311},
                           {false, 223, 311}, {false, 138, 311}};

}  // namespace

// floorObjects and floorSize are kept as references, so both must outlive the manager.
MyDisplayTableManager::MyDisplayTableManager(eng::Node* layer, MyDisplayObjectArray& floorObjects,
                                             const eng::Size& floorSize)
    : m_floorObjects(floorObjects), m_layer(layer), m_floorSize(floorSize) {}

bool MyDisplayTableManager::tablePoint(int slot, float floorWidth, eng::Vec2& point) {
    if (slot < 0 || slot >= static_cast<int>(std::size(kSlots))) return false;
    const Slot& s = kSlots[slot];
    // On a floor 800 wide slot 0 lies at x 800 - 144 = 656 and its mirror, slot 3, at 144.
    point = {s.fromRight ? floorWidth - s.x : s.x, s.y};
    return true;
}

bool MyDisplayTableManager::build() {
    if (m_layer == nullptr) return false;
    int slot = 0;
    return MyGameManager::sharedManager()->getFloorContainer()->iterate(
        [&](const std::shared_ptr<MyTable>& table, int) {
            if (!table) return false;
            eng::Vec2 at;
            if (!tablePoint(slot, m_floorSize.width, at)) return false;
            if (MyDisplayChair* chair = MyDisplayChair::create()) {
                m_layer->addChild(chair);
                m_floorObjects.addSprite(chair);
                chair->setPosition(at.x, at.y + kChairRise);
            }
            if (MyDisplayTable* display = MyDisplayTable::create(table)) {
                m_layer->addChild(display);
                m_floorObjects.addSprite(display);
                display->setPosition(at);
                // Keyed by the table's own number, not the slot; a number that comes twice keeps
                // its first sprite.
                m_tables.emplace(table->getNo(), display);
            }
            // Counted even when a sprite couldn't be made, so the later tables keep their places.
            ++slot;
            return true;
        });
}

MyDisplayTable* MyDisplayTableManager::getDisplayTable(int tableNo) const {
    const auto found = m_tables.find(tableNo);
    return found == m_tables.end() ? nullptr : found->second.get();
}
