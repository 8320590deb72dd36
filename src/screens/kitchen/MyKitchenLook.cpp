#include "screens/kitchen/MyKitchenLook.h"

#include "ui/list/MyScrollViewCell.h"

bool MyKitchenLook::addBackdrop(KCacheLocalManager& cache, eng::Layer* content) {
    if (!MyLanguageAtlas(kSceneAtlas).load(cache)) return false;
    if (eng::Sprite* background = cache.createSprite(kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        content->addChild(background, 0);
    }
    return true;
}
