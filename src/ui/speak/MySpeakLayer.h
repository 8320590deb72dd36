#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/Label.h"
#include "framework/cache/KCacheLocalManager.h"
#include "ui/speak/MySpeakFaceType.h"

// The speech bubble of every dialogue: a box, the speaker's face with a name plate above it,
// the words, and a blinking mark that says a tap goes on. It fades its parts in and out between
// lines and hands a tap on the box to its owner, whose answer says whether the bubble stays
// busy; while busy it takes no tap. The owner may release the bubble from inside that call.
class MySpeakLayer : public eng::Layer {
public:
    // The tap's answer becomes the busy flag (and says whether the touch is taken).
    using TouchCallback = std::function<bool()>;
    using Callback = std::function<void()>;

    // The fade-out of the face, which start and the next fade-in stop.
    static constexpr int kFaceFadeOutTag = 200;

    MySpeakLayer();
    bool init() override { return false; }
    // False when a callback is missing or the bubble's pictures can't be loaded.
    bool init(TouchCallback onTouch, Callback onFadedIn, Callback onFadedOut);

    // The bubble's atlas, loaded through the owner given; a bubble of another look loads its
    // own, which must hold every frame the bubble names.
    virtual std::weak_ptr<KCacheTextureAtlas> loadTextureAtlas(KCacheLocalManager& cache);

    // A null text counts as "".
    void setString(const char* text);
    // The speaker. Face and name plate fade in again with the next line only when they change.
    void setFaceType(MySpeakFaceTypeBase&& face);
    // The next fadeOut keeps the face, or the name plate, on screen.
    void setSkipFadeOutFace(bool skip) { m_skipFaceFadeOut = skip; }
    void setSkipFadeOutName(bool skip) { m_skipNameFadeOut = skip; }

    // Begins a dialogue: busy, and the box fades in.
    void start();
    // Shows the line: the changed face and plate and the words fade in, then onFadedIn.
    void fadeIn();
    // Hides the line, keeping what was asked for, then onFadedOut.
    void fadeOut();
    // The next tap on the box is taken; the mark blinks.
    void waitUserInput();

    bool isBusy() const { return m_busy; }
    eng::Sprite* getBackground() const { return m_background; }
    eng::Sprite* getFace() const { return m_face; }
    eng::Sprite* getNamePlate() const { return m_namePlate; }
    eng::Sprite* getNextMark() const { return m_next; }
    eng::Label* getText() const { return m_text; }

    bool onTouchBegan(eng::Touch* touch) override;

private:
    bool build();
    // The frame from the engine's cache, after one reload of what is counted when it is missing.
    static eng::SpriteFrame* findFrame(const char* name);
    void showNamePlateOf(int kind);
    void bounceFace();

    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_next;
    eng::Ref<eng::Label> m_text;
    eng::Ref<eng::Sprite> m_namePlate;
    eng::Ref<eng::Sprite> m_face;
    KCacheLocalManager m_cache;
    bool m_busy = true;
    TouchCallback m_onTouch;
    Callback m_onFadedIn;
    Callback m_onFadedOut;
    int m_language;
    bool m_skipFaceFadeIn = false;
    bool m_skipNameFadeIn = false;
    bool m_skipFaceFadeOut = false;
    bool m_skipNameFadeOut = false;
    int m_characterKind = 0;
    // The face frame last asked for; unset until a speaker names one.
    std::string m_faceFrame;
    bool m_hasFaceFrame = false;
};
