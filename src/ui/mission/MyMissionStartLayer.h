#pragma once

#include <string>

#include "engine/scene/Layer.h"
#include "framework/cache/KCacheLocalManager.h"

class MyMissionStartLayer;

class MyMissionStartLayerEventListener {
public:
    virtual ~MyMissionStartLayerEventListener() = default;
    // The panel has slid out after its close button.
    virtual void onCompleteAnimateHide(MyMissionStartLayer* layer) = 0;
};

// The start of a tutorial mission: a panel with the mission's title that slides in from the
// right and out to the left when its button is pressed. It is shown once.
class MyMissionStartLayer : public eng::Layer {
public:
    // Null without a listener or without the panel's pictures. It waits off screen to the right.
    static MyMissionStartLayer* create(MyMissionStartLayerEventListener* listener,
                                       const std::string& title, eng::Size screenSize);
    bool init() override { return false; }
    bool init(MyMissionStartLayerEventListener* listener, const std::string& title,
              eng::Size screenSize);

    // Slides the panel to the middle of the screen.
    void show();

private:
    void onClose();
    float middleY() const;

    MyMissionStartLayerEventListener* m_listener = nullptr;
    eng::Size m_screenSize;
    bool m_closing = false;
    KCacheLocalManager m_cache;
};
