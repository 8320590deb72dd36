#include "screens/kitchen/MyKitchenLook.h"

#include "ui/list/MyScrollViewCell.h"

bool MyKitchenLook::addBackdrop(KCacheLocalManager& cache, eng::Layer* content) {
    const MyLanguageAtlas atlas(kSceneAtlas);
    if (cache.loadTextureAtlas(atlas.image.c_str(), atlas.plist.c_str()).expired()) return false;
    if (eng::Sprite* background = cache.createSprite(kBackground)) {
        background->setAnchorPoint({0, 0});
        background->setPosition(0, 0);
        content->addChild(background, 0);
    }
    return true;
}
