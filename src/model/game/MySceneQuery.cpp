#include "model/game/MySceneQuery.h"

namespace {

class IdleSceneQuery : public MySceneQuery {
public:
    int getCurrentIndex() const override { return kSceneNone; }
    bool isTransitioning() const override { return false; }
};

const IdleSceneQuery g_idle;
const MySceneQuery* g_installed = &g_idle;

}  // namespace

const MySceneQuery& MySceneQuery::shared() { return *g_installed; }

void MySceneQuery::install(const MySceneQuery* query) { g_installed = query ? query : &g_idle; }
