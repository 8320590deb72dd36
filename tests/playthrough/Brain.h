#pragma once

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
    // The last thing it did, for a report of where it stuck.
    const std::string& where() const { return m_where; }

private:
    bool tap(drive::Player& player, const std::vector<drive::Seen>& seen, const std::string& name);

    bool harvest(drive::Player& player, const std::vector<drive::Seen>& seen);

    std::size_t m_turn = 0;
    std::string m_where = "nothing yet";
};

}  // namespace playthrough
