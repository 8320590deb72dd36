#pragma once

#include <atomic>

#include "engine/base/Types.h"
#include "framework/app/KScale.h"
#include "framework/app/KScreenGeometry.h"
#include "framework/system/KLock.h"

// The process's screen geometry and the values the platform side reports (frame rate, banner
// and status-bar heights, first scene, leaderboard and share apps, OS version). The launch
// writes the geometry once; the platform's natives write the rest from their own threads, so
// values sit under a recursive lock and flags are single atomics. Setters answer false, and
// change nothing, for the values they refuse.
class AppSetting {
public:
    // The process's one, made on first use.
    static AppSetting* sharedSetting();

    AppSetting() = default;
    virtual ~AppSetting() = default;
    AppSetting(const AppSetting&) = delete;
    AppSetting& operator=(const AppSetting&) = delete;

    // Heights arrive in real pixels; the plain getters give design units.
    bool setStatusBarHeight(float realPixels);
    float getStatusBarHeight();
    float getStatusBarHeightInReal();
    bool setShowStatusBar(bool shown);
    bool isShowStatusBar() const { return m_showStatusBar; }
    bool setAdBannerHeight(float realPixels);
    float getAdBannerHeight();
    float getAdBannerHeightInReal();

    // Setting the aspect rate or the design size also sets the game-screen size to
    // (rate × design height, design height).
    bool setGameScreenAspectRate(float rate);
    float getGameScreenAspectRate();
    bool setDesignScreenSize(const eng::Size& size);
    const eng::Size& getDesignScreenSize();
    bool setDesignScreenOrigin(const eng::Vec2& origin);
    const eng::Vec2& getDesignScreenOrigin();
    const eng::Size& getGameScreenSize();
    bool setGameScreenOrigin(const eng::Vec2& origin);
    const eng::Vec2& getGameScreenOrigin();
    // Design units per real pixel, an axis.
    bool setScreenScale(float x, float y);
    const KScale& getScreenScale();
    bool setVisibleOrigin(const eng::Vec2& origin);
    const eng::Vec2& getVisibleOrigin();
    void getVisibleOrigin(eng::Vec2& out);
    bool setVisibleSize(const eng::Size& size);
    const eng::Size& getVisibleSize();
    void getVisibleSize(eng::Size& out);

    // The launch's geometry for a frame: the resolution to hand the engine, then (once the
    // engine reports its visible area) the layout to store.
    KScreenGeometry::Resolution chooseDesignResolution(const eng::Size& frame);
    void storeLayout(const eng::Size& frame, const eng::Vec2& engineVisibleOrigin,
                     const eng::Size& engineVisibleSize);

    bool setFirstSceneIndex(int index);
    int getFirstSceneIndex();
    bool setOsVersion(int version);
    int getVersion();
    bool setFramesPerSecond(int fps);
    int getFramesPerSecond() const { return m_framesPerSecond; }

    // Stored, but the debug display stays off: the getter answers false.
    bool setVisibleDebugInformation(bool visible);
    bool isVisibleDebugInformation() const { return false; }
    bool setEnableGameCenter(bool enabled);
    bool isEnableGameCenter() const { return m_gameCenter; }
    bool setCanPostLine(bool installed);
    bool canPostLine() const { return m_line; }
    bool setInstalledFacebook(bool installed);
    bool isInstalledFacebook();
    bool canPostFacebook() const { return m_facebook; }
    bool canPostTwitter() const { return true; }

private:
    void updateGameScreenSize() {
        m_gameScreenSize = {m_gameAspect * m_designSize.height, m_designSize.height};
    }

    KLock m_lock;
    float m_statusBarHeight = 0;
    float m_adBannerHeight = 0;
    float m_gameAspect = 0.5625f;
    eng::Size m_designSize{720, 960};
    eng::Vec2 m_designOrigin;
    eng::Size m_gameScreenSize{540, 960};
    eng::Vec2 m_gameScreenOrigin;
    KScale m_screenScale;
    eng::Vec2 m_visibleOrigin;
    eng::Size m_visibleSize;
    int m_firstSceneIndex = -1;
    int m_osVersion = 0;
    bool m_debugInformation = false;

    std::atomic<bool> m_showStatusBar{false};
    std::atomic<bool> m_gameCenter{false};
    std::atomic<bool> m_line{false};
    std::atomic<bool> m_facebook{false};
    std::atomic<int> m_framesPerSecond{60};
};
