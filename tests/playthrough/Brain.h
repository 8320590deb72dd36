#pragma once

#include <deque>
#include <string>
#include <vector>

#include "tools/drive/Player.h"

namespace playthrough {

// The scripted player's judgement: from what is on screen, and what the model says of the game,
// the next touch. It reads the model, never writes it.
class Brain {
public:
    // Makes at most one move (a tap, or nothing while there is nothing to do).
    void move(drive::Player& player, int scene, const std::vector<drive::Seen>& seen);
    // The last few things it did, for a report of where it stuck.
    std::string where() const;

private:
    bool tap(drive::Player& player, const std::vector<drive::Seen>& seen, const std::string& name);

    bool harvest(drive::Player& player, const std::vector<drive::Seen>& seen);

    bool cookOne(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool create(drive::Player& player, const std::vector<drive::Seen>& seen);

    std::size_t m_turn = 0;
    int m_dish = 0;    // the tutorial's dish, once read in the hint
    int m_chosen = 0;  // of its foodstuffs, in the list
    static constexpr std::size_t kRemembered = 12;
    void did(std::string what);

    std::deque<std::string> m_done;
};

}  // namespace playthrough
