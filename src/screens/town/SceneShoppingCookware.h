#pragma once

#include "screens/town/MyShoppingCookwareScrollView.h"
#include "screens/town/SceneShoppingBase.h"

// Scene 13: the cookware shop. The first visit begins with its explanation; a purchase that
// opens recipe books shows the news for as long as the toast takes, then the town map follows.
class SceneShoppingCookware : public SceneShoppingBase {
public:
    enum Mode : int {
        // The news of new tips is on screen; nothing takes touches.
        kModeNotice = 3,
        kModeLeaving = 4,
    };
    // The toast's 0.4 s in, 1.5 s shown and 0.4 s out.
    static constexpr float kNoticeSeconds = 2.3f;

    static SceneShoppingCookware* scene();

    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onUpdate(int mode, float dt) override;

    // Enters kModeNotice with the news.
    void showNotificationInformation(const char* text);

    MyShoppingCookwareScrollView* getScrollView() const { return m_scrollView; }

private:
    eng::Ref<MyShoppingCookwareScrollView> m_scrollView;
    float m_noticeTimer = 0;
};
