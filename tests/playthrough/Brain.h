#pragma once

#include <deque>
#include <map>
#include <set>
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
    // Rounds played: times the phone was put down after everything was done.
    int rounds() const { return m_rounds; }
    // The last few things it did, for a report of where it stuck.
    std::string where() const;
    // What the player saw go wrong with its own taps, as "what: where" lines.
    std::vector<std::string> takeFindings() { return std::move(m_findings); }

private:
    // A row's count, between its "-" and "+", that the taps just made must show at the next look.
    struct Expected {
        int scene = -1;
        std::string row, name, minus, plus;
        int count = 0, taps = 0;
    };
    // Taps the row's "+" so often, expecting its count to rise by as much.
    void tapPlus(drive::Player& player, int scene, const std::vector<drive::Seen>& seen,
                 const drive::Seen& row, const std::string& name, const drive::Seen& plus,
                 int taps);
    void checkExpected(int scene, const std::vector<drive::Seen>& seen);

    // What the player went to do after the tutorial, from the floor.
    enum class Chore { None, Farm, Create, Shop, Cook, Settings };

    void afterTutorial(drive::Player& player, int scene, const std::vector<drive::Seen>& seen);
    void onFloor(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool develop(drive::Player& player, const std::vector<drive::Seen>& seen);
    void planCooking(int room);
    bool fillShowcase(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool inTown(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool buyIn(drive::Player& player, const std::vector<drive::Seen>& seen, const char* shop);
    bool buyFoodstuffs(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool inSettings(drive::Player& player, int scene, const std::vector<drive::Seen>& seen);
    bool goHome(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool startChore(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool shopDue();
    bool onward(drive::Player& player, const std::vector<drive::Seen>& seen);
    void fresh();
    bool planFoodstuffs();
    bool turnPage(drive::Player& player, const std::vector<drive::Seen>& seen,
                  const std::string& row);
    bool nextTab(drive::Player& player, const std::vector<drive::Seen>& seen,
                 const std::string& prefix);
    // Back to the floor, and round again once everything has been done.
    void finish(Chore chore);

    bool tap(drive::Player& player, const std::vector<drive::Seen>& seen, const std::string& name);

    bool harvest(drive::Player& player, const std::vector<drive::Seen>& seen);

    bool cookOne(drive::Player& player, const std::vector<drive::Seen>& seen);
    bool create(drive::Player& player, const std::vector<drive::Seen>& seen);

    Chore m_chore = Chore::None;
    int m_rounds = 0;
    std::set<Chore> m_done;          // this round, since the phone was last put down
    std::set<std::string> m_shops;   // visited this round
    std::set<std::string> m_picked;  // rows picked in the open shop
    std::map<int, int> m_wanted;     // foodstuffs to buy, by id: units
    int m_looks = 0;                 // pages turned in the open list
    std::string m_page;              // the rows of the page seen last
    bool m_upwards = false;          // going back up the open list
    int m_tabs = 0;                  // tabs opened in the open list
    int m_stage = 0;                 // of developing a dish: foodstuffs, cookware, develop
    int m_spent = 0;                 // on what is picked in the open shop
    int m_taps = 0;                  // taps in the open screen
    std::map<int, int> m_plan;       // portions to choose in the open cooking list, by dish
    bool m_planned = false;
    int m_units = 0;      // foodstuffs in the kitchen at the last look
    int m_fruitless = 0;  // picks on the farm in a row that brought nothing
    bool m_sawBook = false, m_sawReport = false, m_sawBookstore = false, m_sawFoodstore = false,
         m_sawSettings = false;
    bool m_storyChosen = false;

    std::size_t m_turn = 0;
    int m_dish = 0;    // the tutorial's dish, once read in the hint
    int m_chosen = 0;  // of its foodstuffs, in the list
    static constexpr std::size_t kRemembered = 12;
    void did(std::string what);

    std::deque<std::string> m_history;
    Expected m_expected;
    std::vector<std::string> m_findings;
};

}  // namespace playthrough
