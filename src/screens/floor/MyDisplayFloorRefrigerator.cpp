/*
 * Animates the doors and remembers in m_state the last one opened. A door's number, 0 to 3, picks
 * its name from both tables, so their order has to follow the State enum. kClosed is -1, fails
 * isDoor and plays nothing.
 */
#include "screens/floor/MyDisplayFloorRefrigerator.h"

namespace {

// By door, left top to right down.
constexpr const char* kOpen[] = {"open_door_left_top", "open_door_left_down", "open_door_right_top",
                                 "open_door_right_down"};
constexpr const char* kClose[] = {"close_door_left_top", "close_door_left_down",
                                  "close_door_right_top", "close_door_right_down"};

bool isDoor(int state) { return state >= 0 && state < 4; }

}  // namespace

bool MyDisplayFloorRefrigerator::init() {
    return initSkeleton("skeleton/floor_refrigerator", {140, 207}, {0, 0});
}

void MyDisplayFloorRefrigerator::open(State door) {
    m_state = door;
    skeleton()->clearTracks();
    if (isDoor(door)) skeleton()->setAnimation(0, kOpen[door], false);
}

MyDisplayFloorRefrigerator::State MyDisplayFloorRefrigerator::close() {
    skeleton()->clearTracks();
    // Kept before the reset, because both the animation and the answer need the old door.
    const State was = m_state;
    if (isDoor(was)) skeleton()->setAnimation(0, kClose[was], false);
    m_state = kClosed;
    return was;
}
