/*
 * Answers from an atomically stored pointer when one is installed, otherwise from the shared scene
 * manager; installing null restores that fallback.
 */
#include "framework/jni/KSceneQueries.h"

#include <atomic>

#include "framework/scene/KSceneManager.h"

namespace {
std::atomic<ISceneQueries*> g_queries{nullptr};
}

ISceneQueries* KSceneQueries::current() {
    if (ISceneQueries* installed = g_queries) return installed;
    return KSceneManager::sharedManager();
}

void KSceneQueries::install(ISceneQueries* queries) { g_queries = queries; }
