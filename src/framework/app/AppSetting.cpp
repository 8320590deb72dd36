/*
 * Keeps the process's screen measurements and platform values in one shared object. Setters that
 * check their input do so before they store anything, and related values change together under the
 * lock. For the geometry, the design size, aspect and game-screen size feed chooseDesignResolution
 * and storeLayout, which leave the arithmetic to KScreenGeometry. The launch calls the first,
 * hands its result to the engine, sets the screen scale and then calls the second.
 */
#include "framework/app/AppSetting.h"

AppSetting* AppSetting::sharedSetting() {
    // Built on the first call; the language makes that happen once even when threads race to it.
    static AppSetting setting;
    return &setting;
}

bool AppSetting::setStatusBarHeight(float realPixels) {
    // Written as a negated comparison so that not-a-number is refused too. A height of 0 is
    // accepted.
    if (!(realPixels >= 0)) return false;
    KSynchronized hold(m_lock);
    m_statusBarHeight = realPixels;
    return true;
}

float AppSetting::getStatusBarHeight() {
    KSynchronized hold(m_lock);
    // The scale is design units per real pixel: a 48-pixel bar at a scale of 0.5 is 24 units high.
    return m_statusBarHeight * m_screenScale.y;
}

float AppSetting::getStatusBarHeightInReal() {
    KSynchronized hold(m_lock);
    return m_statusBarHeight;
}

bool AppSetting::setShowStatusBar(bool shown) {
    // A lone atomic needs no lock, as no other value has to change with it.
    m_showStatusBar = shown;
    return true;
}

bool AppSetting::setAdBannerHeight(float realPixels) {
    // Unlike the status bar's height, 0 is refused, so a stored height stays until another
    // positive one replaces it.
    if (!(realPixels > 0)) return false;
    KSynchronized hold(m_lock);
    m_adBannerHeight = realPixels;
    return true;
}

float AppSetting::getAdBannerHeight() {
    KSynchronized hold(m_lock);
    return m_adBannerHeight * m_screenScale.y;
}

float AppSetting::getAdBannerHeightInReal() {
    KSynchronized hold(m_lock);
    return m_adBannerHeight;
}

bool AppSetting::setGameScreenAspectRate(float rate) {
    if (!(rate > 0)) return false;
    KSynchronized hold(m_lock);
    m_gameAspect = rate;
    // Done under the same hold of the lock as the rate, so the pair changes together. A rate of
    // 0.5 with a design height of 960 gives 480 by 960.
    updateGameScreenSize();
    return true;
}

float AppSetting::getGameScreenAspectRate() {
    KSynchronized hold(m_lock);
    return m_gameAspect;
}

bool AppSetting::setDesignScreenSize(const eng::Size& size) {
    if (!(size.width > 0) || !(size.height > 0)) return false;
    KSynchronized hold(m_lock);
    m_designSize = size;
    // Only the design height counts here: 800 by 1280 at a rate of 0.5625 gives a game screen of
    // 720 by 1280.
    updateGameScreenSize();
    return true;
}

const eng::Size& AppSetting::getDesignScreenSize() {
    KSynchronized hold(m_lock);
    return m_designSize;
}

bool AppSetting::setDesignScreenOrigin(const eng::Vec2& origin) {
    KSynchronized hold(m_lock);
    m_designOrigin = origin;
    return true;
}

const eng::Vec2& AppSetting::getDesignScreenOrigin() {
    KSynchronized hold(m_lock);
    return m_designOrigin;
}

const eng::Size& AppSetting::getGameScreenSize() {
    KSynchronized hold(m_lock);
    return m_gameScreenSize;
}

bool AppSetting::setGameScreenOrigin(const eng::Vec2& origin) {
    KSynchronized hold(m_lock);
    m_gameScreenOrigin = origin;
    return true;
}

const eng::Vec2& AppSetting::getGameScreenOrigin() {
    KSynchronized hold(m_lock);
    return m_gameScreenOrigin;
}

bool AppSetting::setScreenScale(float x, float y) {
    if (!(x > 0) || !(y > 0)) return false;
    KSynchronized hold(m_lock);
    m_screenScale.setScale(x, y);
    return true;
}

const KScale& AppSetting::getScreenScale() {
    KSynchronized hold(m_lock);
    return m_screenScale;
}

bool AppSetting::setVisibleOrigin(const eng::Vec2& origin) {
    KSynchronized hold(m_lock);
    m_visibleOrigin = origin;
    return true;
}

const eng::Vec2& AppSetting::getVisibleOrigin() {
    KSynchronized hold(m_lock);
    return m_visibleOrigin;
}

void AppSetting::getVisibleOrigin(eng::Vec2& out) {
    KSynchronized hold(m_lock);
    // Copied while the lock is held, so both coordinates come from the same write.
    out = m_visibleOrigin;
}

bool AppSetting::setVisibleSize(const eng::Size& size) {
    KSynchronized hold(m_lock);
    m_visibleSize = size;
    return true;
}

const eng::Size& AppSetting::getVisibleSize() {
    KSynchronized hold(m_lock);
    return m_visibleSize;
}

void AppSetting::getVisibleSize(eng::Size& out) {
    KSynchronized hold(m_lock);
    out = m_visibleSize;
}

KScreenGeometry::Resolution AppSetting::chooseDesignResolution(const eng::Size& frame) {
    KSynchronized hold(m_lock);
    // Stores nothing; the three settings are read under one hold, so they belong together.
    return KScreenGeometry::chooseDesignResolution(frame, m_designSize, m_gameScreenSize,
                                                   m_gameAspect);
}

void AppSetting::storeLayout(const eng::Size& frame, const eng::Vec2& engineVisibleOrigin,
                             const eng::Size& engineVisibleSize) {
    KSynchronized hold(m_lock);
    // The visible area must be read from the engine after the chosen resolution was applied. The
    // results replace any origins and visible size set earlier through the single setters.
    const KScreenGeometry::Layout layout =
        KScreenGeometry::layout(frame, m_designSize, m_gameScreenSize, m_gameAspect,
                                engineVisibleOrigin, engineVisibleSize);
    m_visibleOrigin = layout.visibleOrigin;
    m_visibleSize = layout.visibleSize;
    m_gameScreenOrigin = layout.gameScreenOrigin;
    m_designOrigin = layout.designScreenOrigin;
}

bool AppSetting::setFirstSceneIndex(int index) {
    // The initial -1 cannot be set again, so a negative index means that none has been set.
    if (index < 0) return false;
    KSynchronized hold(m_lock);
    m_firstSceneIndex = index;
    return true;
}

int AppSetting::getFirstSceneIndex() {
    KSynchronized hold(m_lock);
    return m_firstSceneIndex;
}

bool AppSetting::setOsVersion(int version) {
    KSynchronized hold(m_lock);
    m_osVersion = version;
    return true;
}

int AppSetting::getVersion() {
    KSynchronized hold(m_lock);
    return m_osVersion;
}

bool AppSetting::setFramesPerSecond(int fps) {
    // Only stored: the launch reads it for the director's frame interval, and a later change does
    // not reach the director from here.
    m_framesPerSecond = fps;
    return true;
}

bool AppSetting::setVisibleDebugInformation(bool visible) {
    KSynchronized hold(m_lock);
    m_debugInformation = visible;
    return true;
}

bool AppSetting::setEnableGameCenter(bool enabled) {
    m_gameCenter = enabled;
    return true;
}

bool AppSetting::setCanPostLine(bool installed) {
    m_line = installed;
    return true;
}

bool AppSetting::setInstalledFacebook(bool installed) {
    KSynchronized hold(m_lock);
    // canPostFacebook reads this same atomic without the lock.
    m_facebook = installed;
    return true;
}

bool AppSetting::isInstalledFacebook() {
    KSynchronized hold(m_lock);
    return m_facebook;
}
