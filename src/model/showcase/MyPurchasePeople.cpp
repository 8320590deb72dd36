/*
 * Draws random indices without repeats from a pool of 5, 10 or 15, sized by the shop rank.
 */
#include "model/showcase/MyPurchasePeople.h"

#include <algorithm>
#include <numeric>

#include "engine/system/Clock.h"
#include "model/game/MyGameManager.h"

int MyPurchasePeople::poolSize(int rank) {
    if (rank >= 5 && rank <= 7) return 10;
    if (rank >= 8 && rank <= 9) return 15;
    return 5;
}

void MyPurchasePeople::update(int n) {
    m_indices.clear();
    std::vector<int> pool(poolSize(MyGameManager::sharedManager()->getRank()));
    std::iota(pool.begin(), pool.end(), 0);
    // At rank 6 the pool is 10, so n = 12 gives 10 draws; a negative n gives none.
    const int draws = std::clamp(n, 0, static_cast<int>(pool.size()));
    for (int i = 0; i < draws; ++i) {
        const int at = eng::Clock::randomInt(static_cast<int>(pool.size()));
        m_indices.push_back(pool[at]);
        // Removing the drawn entry is what keeps the indices distinct.
        pool.erase(pool.begin() + at);
    }
}

int MyPurchasePeople::getPeopleIndex(int i) const {
    return i >= 0 && i < static_cast<int>(m_indices.size()) ? m_indices[i] : 0;
}
