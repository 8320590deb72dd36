#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/base/Object.h"
#include "screens/floor/MyDisplayFloorCharacter.h"
#include "screens/floor/MyDisplayFloorRefrigerator.h"

namespace eng {
class Node;
}

class MyDisplayFloorCookingStove;
class MyDisplayFloorGasCookerFire;

// The two cooks: Emi, and Reika (in her maid's outfit from rank 4). It keeps a spot from being
// used by both, hands the cooks the kitchen props and draws the lower cook in front.
class MyDisplayFloorCharacterManager {
public:
    using Position = MyDisplayFloorCharacter::Position;

    MyDisplayFloorCharacterManager();
    virtual ~MyDisplayFloorCharacterManager();
    MyDisplayFloorCharacterManager(const MyDisplayFloorCharacterManager&) = delete;
    MyDisplayFloorCharacterManager& operator=(const MyDisplayFloorCharacterManager&) = delete;

    // The working cooks on random free spots, added to the layer at z; false when anything is
    // missing.
    bool build(eng::Node* layer, MyDisplayFloorRefrigerator* refrigerator,
               MyDisplayFloorCookingStove* stove, MyDisplayFloorGasCookerFire* fire, int z);
    // Before the tutorial reaches the floor: the two cooks in their opening poses at the front.
    bool buildOpening(eng::Node* layer, MyDisplayFloorRefrigerator* refrigerator,
                      MyDisplayFloorCookingStove* stove, MyDisplayFloorGasCookerFire* fire, int z);
    // The lower cook in front; at the same height the second.
    void reorder();

    void setUsed(Position spot, bool used);
    bool isUsed(Position spot) const;
    // A random free spot, or -1 when none is free.
    int getEmptyPositionAtRandom() const;
    std::vector<Position> getEmptyPosition() const;
    // False when fn is empty or stopped the walk.
    bool iterateUseMap(const std::function<bool(Position, bool)>& fn) const;

    void openRefrigerator(MyDisplayFloorRefrigerator::State door);
    MyDisplayFloorRefrigerator::State closeRefrigerator();
    void fireOnCookingStove();
    void fireOffCookingStove();
    void openCookingStoveCover();
    void gasRangeFireOnNormal();
    void gasRangeFireOnHard();
    void gasRangeFireOff();

    MyDisplayFloorCharacter* emi() const { return m_emi; }
    MyDisplayFloorCharacter* second() const { return m_second; }

private:
    eng::Ref<MyDisplayFloorCharacter> m_emi;
    eng::Ref<MyDisplayFloorCharacter> m_second;
    std::map<Position, bool> m_used;
    eng::Ref<MyDisplayFloorRefrigerator> m_refrigerator;
    eng::Ref<MyDisplayFloorCookingStove> m_cookingStove;
    eng::Ref<MyDisplayFloorGasCookerFire> m_gasCookerFire;
    int m_z = 0;
};
