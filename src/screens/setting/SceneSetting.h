#pragma once

#include <string>

#include "engine/scene/Menu.h"
#include "framework/cache/KCacheLocalManager.h"
#include "framework/scene/KScene.h"
#include "screens/setting/MyOptionLayer.h"
#include "ui/menu/MySceneMenu.h"
#include "ui/system/MyExitQuestion.h"
#include "ui/widget/MyVornakestBannerLayer.h"

// Scene 16: the settings. A column of the leaderboard, a review, the sound options, the privacy
// policy, the maker's other apps and the story replay; a row of share buttons under a breathing
// balloon. The back key asks to leave the game.
class SceneSetting : public KScene,
                     public MySceneMenuEventListener,
                     public IOptionLayerCloseEventListener {
public:
    enum Mode : int { kModeIdle = 1, kModeExit = 3 };
    static constexpr const char* kScreenLabel = "Scene Setting";

    SceneSetting();
    ~SceneSetting() override;
    static SceneSetting* scene();

    // False when the settings atlas can't be loaded.
    bool onCreate(int prevIndex, const KSceneParameter& parameter) override;
    void onHide(int) override {}
    void onUpdate(int, float) override {}
    void onResponseCode(int, int, int, int) override {}
    void onResponseDialogCode(int, int, int) override {}
    void onExitDone(int) override {}
    void onExitCancel(int mode) override;
    void onBackPressed(int mode) override;
    bool useAdBannerTop() override { return false; }
    bool useAdBannerBottom() override { return true; }
    bool isDefaultShowAdBannerTop() override { return false; }
    bool isDefaultShowAdBannerBottom() override { return true; }

    void onChangeScene(int sceneIndex) override;
    void onCompleteAddMenu(int) override {}
    void onOptionLayerClose() override;

    void onPressedMenuRanking(eng::MenuItem* sender);
    void onPressedMenuReview(eng::MenuItem* sender);
    void onPressedMenuSoundSetting(eng::MenuItem* sender);
    void onPressedMenuPrivacyPolicy(eng::MenuItem* sender);
    void onPressedMenuVornakest(eng::MenuItem* sender);
    void onPressedMenuReplay(eng::MenuItem* sender);
    void onPressedMenuSoundTwiter(eng::MenuItem* sender);
    void onPressedMenuSoundFacebook(eng::MenuItem* sender);
    void onPressedMenuShare(eng::MenuItem* sender);

    std::string createPostMessage() const;

    eng::Menu* getMainMenu() const { return m_mainMenu; }
    MySceneMenu* getMenuBar() const { return m_menuBar; }
    MyOptionLayer* getOptionLayer() const { return m_optionLayer; }

private:
    void addBalloon(eng::SpriteBatch* batch);
    void addColumn();
    void addShareRow(float right);
    void setTouchEnabledMenus(bool enabled);
    // The picture that goes with a post, as a full path.
    std::string sharePicture() const;

    MyExitQuestion m_exitQuestion{kModeIdle, kModeExit};
    eng::Ref<MySceneMenu> m_menuBar;
    eng::Ref<eng::Menu> m_mainMenu;
    int m_language;
    eng::Ref<MyOptionLayer> m_optionLayer;
    eng::Ref<MyVornakestBannerLayer> m_bannerStrip;
    KCacheLocalManager m_cache;
};
