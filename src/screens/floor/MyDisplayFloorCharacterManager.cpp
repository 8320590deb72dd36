/*
 * Creates the two cooks, places them and puts them on the layer, then serves as the link between
 * them and the kitchen. Two states are shared: a map telling which spots are taken, and references
 * to the refrigerator, stove and gas flame. The working build stores those references, while the
 * opening build leaves them null. The prop calls therefore check for null and do nothing in the
 * opening scene.
 */
#include "screens/floor/MyDisplayFloorCharacterManager.h"

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"
#include "screens/floor/MyDisplayFloorCharacterEmi.h"
#include "screens/floor/MyDisplayFloorCharacterReika.h"
#include "screens/floor/MyDisplayFloorCharacterReikaMaid.h"
#include "screens/floor/MyDisplayFloorCookingStove.h"
#include "screens/floor/MyDisplayFloorGasCookerFire.h"

namespace {

// Reika works in her maid's outfit above this rank.
constexpr int kMaidAboveRank = 3;

}  // namespace

// Enters every spot from kRefrigerator to kFrontLast as free. The search for free spots walks only
// the entries of this map, so a spot left out here would not be offered.
MyDisplayFloorCharacterManager::MyDisplayFloorCharacterManager() {
    for (int spot = MyDisplayFloorCharacter::kRefrigerator;
         spot <= MyDisplayFloorCharacter::kFrontLast; ++spot) {
        m_used[static_cast<Position>(spot)] = false;
    }
}

MyDisplayFloorCharacterManager::~MyDisplayFloorCharacterManager() = default;

// The props are stored before a cook gets a position, so a call back into this manager already
// finds them. Nothing is added to the layer until both cooks exist, though a false return can
// leave members set.
bool MyDisplayFloorCharacterManager::build(eng::Node* layer,
                                           MyDisplayFloorRefrigerator* refrigerator,
                                           MyDisplayFloorCookingStove* stove,
                                           MyDisplayFloorGasCookerFire* fire, int z) {
    if (!layer || !refrigerator || !stove || !fire) return false;
    m_z = z;
    m_refrigerator = refrigerator;
    m_cookingStove = stove;
    m_gasCookerFire = fire;
    m_emi = MyDisplayFloorCharacterEmi::create(this);
    if (!m_emi) return false;
    m_emi->initPosition();
    // The rank is read once, here: 3 still gives the plain outfit, 4 the maid's. A later change of
    // rank does not swap a cook already built.
    if (MyGameManager::sharedManager()->getRank() > kMaidAboveRank) {
        m_second = MyDisplayFloorCharacterReikaMaid::create(this);
    } else {
        m_second = MyDisplayFloorCharacterReika::create(this);
    }
    if (!m_second) return false;
    m_second->initPosition();
    layer->addChild(m_emi, z);
    layer->addChild(m_second, z);
    return true;
}

// The props must be present but are not stored, so prop calls have no effect after this build. The
// rank plays no part either.
bool MyDisplayFloorCharacterManager::buildOpening(eng::Node* layer,
                                                  MyDisplayFloorRefrigerator* refrigerator,
                                                  MyDisplayFloorCookingStove* stove,
                                                  MyDisplayFloorGasCookerFire* fire, int z) {
    if (!layer || !refrigerator || !stove || !fire) return false;
    m_z = z;
    m_emi = MyDisplayFloorCharacterEmi::create(this);
    m_second = MyDisplayFloorCharacterReika::create(this);
    if (!m_emi || !m_second) return false;
    m_emi->openingPosition();
    m_second->openingPosition();
    layer->addChild(m_emi, z);
    layer->addChild(m_second, z);
    return true;
}

// With m_z = 3, Emi at y 100 and the second cook at y 120, Emi gets 4 and the second 3. The pair
// takes up m_z and m_z + 1, so the next band on the layer must start above that. Z-orders are set
// only when they change, as this is called every frame.
void MyDisplayFloorCharacterManager::reorder() {
    if (!m_emi || !m_second) return;
    const bool emiLower = m_emi->position().y < m_second->position().y;
    const int emiZ = emiLower ? m_z + 1 : m_z;
    const int secondZ = emiLower ? m_z : m_z + 1;
    if (m_emi->zOrder() != emiZ) m_emi->setZOrder(emiZ);
    if (m_second->zOrder() != secondZ) m_second->setZOrder(secondZ);
}

void MyDisplayFloorCharacterManager::setUsed(Position spot, bool used) { m_used[spot] = used; }

bool MyDisplayFloorCharacterManager::isUsed(Position spot) const {
    // A lookup with find adds no entry, so asking about an unknown spot does not make it a
    // candidate for the random choice.
    const auto found = m_used.find(spot);
    return found != m_used.end() && found->second;
}

// The empty list is handled first because it has no element to pick. Callers must test for kNone
// before using the result as a Position.
int MyDisplayFloorCharacterManager::getEmptyPositionAtRandom() const {
    const std::vector<Position> free = getEmptyPosition();
    if (free.empty()) return MyDisplayFloorCharacter::kNone;
    return free[eng::Clock::randomInt(static_cast<int>(free.size()))];
}

std::vector<MyDisplayFloorCharacterManager::Position>
MyDisplayFloorCharacterManager::getEmptyPosition() const {
    std::vector<Position> free;
    for (const auto& [spot, used] : m_used) {
        if (!used) free.push_back(spot);
    }
    return free;
}

// An empty function is refused up front, since calling one would throw. A walk that reaches the
// end returns true.
bool MyDisplayFloorCharacterManager::iterateUseMap(
    const std::function<bool(Position, bool)>& fn) const {
    if (!fn) return false;
    for (const auto& [spot, used] : m_used) {
        if (!fn(spot, used)) return false;
    }
    return true;
}

void MyDisplayFloorCharacterManager::openRefrigerator(MyDisplayFloorRefrigerator::State door) {
    if (m_refrigerator) m_refrigerator->open(door);
}

// Without a refrigerator the answer is kClosed, the same as for a door that is shut.
MyDisplayFloorRefrigerator::State MyDisplayFloorCharacterManager::closeRefrigerator() {
    return m_refrigerator ? m_refrigerator->close() : MyDisplayFloorRefrigerator::kClosed;
}

void MyDisplayFloorCharacterManager::fireOnCookingStove() {
    if (m_cookingStove) m_cookingStove->fireOn();
}

void MyDisplayFloorCharacterManager::fireOffCookingStove() {
    if (m_cookingStove) m_cookingStove->fireOff();
}

void MyDisplayFloorCharacterManager::openCookingStoveCover() {
    if (m_cookingStove) m_cookingStove->openCover();
}

void MyDisplayFloorCharacterManager::gasRangeFireOnNormal() {
    if (m_gasCookerFire) m_gasCookerFire->fireOnNormal();
}

void MyDisplayFloorCharacterManager::gasRangeFireOnHard() {
    if (m_gasCookerFire) m_gasCookerFire->fireOnHard();
}

void MyDisplayFloorCharacterManager::gasRangeFireOff() {
    if (m_gasCookerFire) m_gasCookerFire->fireOff();
}
