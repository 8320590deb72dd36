#pragma once

#include <memory>
#include <new>
#include <string>
#include <utility>

#include "engine/scene/Sprite.h"
#include "model/farm/MyFarmItem.h"

// One farm plot on screen. It follows its plot: when the produce is ready it shows itself and
// starts its idle motion; a touch on a ready plot collects the produce from the model, plays
// the plot's sound and changes the look. This plain kind draws the vegetable beds and the sea's
// nets, which show only while something is ready. It keeps the plot weakly, so a sprite never
// keeps a plot alive.
class MyDispalyFarmObject : public eng::Sprite, public MyFarmItemUpdateEventListener {
public:
    // Null for an empty plot or a missing frame.
    static MyDispalyFarmObject* createWithSpriteFrameName(const std::string& frameName,
                                                          const std::shared_ptr<MyFarmItem>& plot) {
        return make<MyDispalyFarmObject>(frameName, plot);
    }

    ~MyDispalyFarmObject() override;

    virtual bool initWithFilePath(const std::string& frameName,
                                  const std::shared_ptr<MyFarmItem>& plot);
    // The plot still exists and its produce is ready.
    virtual bool hasItem();
    // Collects the produce; the foodstuff collected, or -1.
    virtual int hitTouch();
    void onSprouted(MyFarmItem* plot) override;
    virtual void startAnimation();

    // The plot's area; -1 once the plot is gone.
    int getArea() const;
    int getObjectId() const { return m_objectId; }

protected:
    // Allocates, initialises through the kind's own initWithFilePath and hands the sprite to the
    // release pool; null when that fails.
    template <class T, class... Args>
    static T* make(Args&&... args) {
        T* sprite = new (std::nothrow) T();
        if (sprite == nullptr) return nullptr;
        if (!sprite->initWithFilePath(std::forward<Args>(args)...)) {
            delete sprite;
            return nullptr;
        }
        sprite->autorelease();
        return sprite;
    }
    // Keeps the plot and its object and listens to it; false for an empty plot.
    bool follow(const std::shared_ptr<MyFarmItem>& plot);
    // Shows a frame, looked up once more after the caches are reloaded; false (the look kept)
    // when it is still missing.
    bool showFrame(const std::string& frameName);
    // The collection every kind makes: the foodstuff the plot gave, or -1 when it is gone.
    int collect();
    // The squash and stretch of the plain plots and the trees.
    void startBreathing();
    // The rocking of the animals and Grandpa.
    void startRocking();

    int m_objectId = MyFarmItem::kObjectNone;
    std::weak_ptr<MyFarmItem> m_plot;
};
