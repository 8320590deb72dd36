#include "framework/jni/KSceneQueries.h"

#include <atomic>

namespace {
std::atomic<ISceneQueries*> g_queries{nullptr};
}

ISceneQueries* KSceneQueries::current() { return g_queries; }

void KSceneQueries::install(ISceneQueries* queries) { g_queries = queries; }
