#pragma once

#include <set>
#include <string>
#include <vector>

#include "tools/drive/Player.h"

namespace playthrough {

// What a player must never see while playing, gathered as it plays: an asset the engine reports
// missing (every line of the game's log is one), a text cut or set below three quarters of its
// size, a character drawn without a glyph, a sound whose file isn't there. Each is told once.
class Watch {
public:
    static constexpr float kSmallestScale = 0.75f;

    // Routes the game's log here, until destroyed.
    Watch();
    ~Watch();
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Looks at every text on screen.
    void look(const std::vector<drive::Seen>& seen);
    // Looks at the player's `calls` output for the sounds that were played.
    void listen(const std::string& calls);

    // Everything found so far, as "what: where" lines, in the order found.
    std::vector<std::string> take();

private:
    void add(const std::string& finding);

    std::set<std::string> m_told;
    std::vector<std::string> m_found;
};

}  // namespace playthrough
