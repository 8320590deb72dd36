/*
 * Creates the tutorial arrow's sprite and builds its endless movement.
 */
#include "ui/tutorial/MyTutorialArrow.h"

#include "engine/action/Action.h"
#include "framework/cache/KCacheLocalManager.h"

eng::Sprite* MyTutorialArrow::create(KCacheLocalManager& cache) {
    return cache.createSprite(kPicture);
}

eng::Action* MyTutorialArrow::bob(eng::Vec2 away) {
    constexpr float kRate = 2;
    // For away = (0, 1) this is (0, 30): 0.8 seconds out and 0.8 back, ending where it began.
    const eng::Vec2 there = away * kDistance;
    return eng::repeatForever(eng::sequence({eng::easeInOut(eng::moveBy(kBeat, there), kRate),
                                             eng::easeInOut(eng::moveBy(kBeat, -there), kRate)}));
}
