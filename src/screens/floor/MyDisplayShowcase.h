#pragma once

#include <map>
#include <memory>

#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/showcase/MyShowcaseListeners.h"
#include "screens/floor/MyDisplayShowcaseSprite.h"

class MyDisplayShowcaseLayer;

// One showcase of the counter in the picture of its grade, with its dishes in their slots. It
// follows the showcase: a dish placed shows at once, a dish sold out fades away.
class MyDisplayShowcase : public eng::Sprite, public MyShowCaseChangeEventListener {
public:
    static constexpr float kDishScale = 0.4453125f;

    // Null for no showcase or a grade without a picture.
    static MyDisplayShowcase* create(MyDisplayShowcaseLayer* layer,
                                     const std::shared_ptr<MyShowCase>& showcase);
    ~MyDisplayShowcase() override;
    using eng::Sprite::init;
    bool init(MyDisplayShowcaseLayer* layer, const std::shared_ptr<MyShowCase>& showcase);

    void onShowCaseItemAdd(const MyShowCase* showcase,
                           std::shared_ptr<MyShowCaseItem> item) override;
    void onShowCaseItemRemove(const MyShowCase* showcase,
                              std::shared_ptr<MyShowCaseItem> item) override;
    // A new grade shows the next time the floor is built.
    void onChangeGrade(const MyShowCase* showcase, ShowcaseGrade newGrade, ShowcaseGrade oldGrade,
                       int newSlotLimit, int oldSlotLimit) override {}

    // Shows every dish of the showcase anew.
    void updateMenuSprite();
    void addMenuSprite(const MyShowCase* showcase, const std::shared_ptr<MyShowCaseItem>& item);
    void removeShowcaseItem(const MyShowCase* showcase,
                            const std::shared_ptr<MyShowCaseItem>& item);
    void onCompleteAnimateRemove(eng::Node* node);
    void releaseArray(bool removeFromParent);

    // Where slot i's dish stands in the layer.
    eng::Vec2 slotPoint(int index) const;
    const std::map<long long, eng::Ref<MyDisplayShowcaseSprite>>& dishes() const {
        return m_dishes;
    }

private:
    std::shared_ptr<MyShowCase> m_showcase;
    std::map<long long, eng::Ref<MyDisplayShowcaseSprite>> m_dishes;
    MyDisplayShowcaseLayer* m_layer = nullptr;
    KCacheLocalManager m_cache;
};
