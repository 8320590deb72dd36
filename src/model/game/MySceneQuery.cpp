/*
 * Answers the model's scene questions from the scene manager, asking it afresh on each call,
 * unless another query is installed.
 */
#include "model/game/MySceneQuery.h"

#include "framework/scene/KSceneManager.h"

namespace {

class SceneSwitcherQuery : public MySceneQuery {
public:
    int getCurrentIndex() const override {
        return KSceneManager::sharedManager()->getCurrentIndex();
    }
    bool isTransitioning() const override {
        return KSceneManager::sharedManager()->isTransitioning();
    }
};

const SceneSwitcherQuery g_switcher;
const MySceneQuery* g_installed = &g_switcher;

}  // namespace

const MySceneQuery& MySceneQuery::shared() { return *g_installed; }

// Only the pointer is kept, so an installed query must stay alive until it is replaced.
void MySceneQuery::install(const MySceneQuery* query) { g_installed = query ? query : &g_switcher; }
