/*
 * Declares the layer that plays a creation result from the foodstuffs spiralling in to the
 * buttons, and keeps the nodes, dish ids and sharing flags that its steps have in common. Progress
 * lives in m_state, which the fade callbacks and the sharing code assign directly. The three share
 * buttons all lead into share(), which writes a picture through saveScreenShot(), sends it with
 * post() and, on the first press of a button, ends in showShareResultLayer(). While the reward
 * card is up or a picture is being waited for, share() ignores further presses.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/skeleton/SkeletonNode.h"
#include "engine/text/Label.h"
#include "framework/cache/KCacheLocalManager.h"
#include "model/menu/MyMenuItem.h"
#include "screens/kitchen/MyMenuCreateResultIngredientsLayer.h"
#include "screens/kitchen/MyMenuCreateResultShareLayer.h"
#include "screens/kitchen/MyMenuCreateResultWaitSaveScreenShot.h"

class SceneMenuCreateResult;

// Everything the creation result shows: Emi's drum roll while the picked foodstuffs spiral in,
// a star that flies to the middle with a white flash, then the new dish, the dish made before
// or the failure with its picture, words, particles and sound, and the buttons. For a new dish
// it also carries the share row, the share picture and the reward card.
class MyMenuCreateResultLayer : public eng::Layer {
public:
    // The inline fade callbacks below and the sharing code set these without looking at the state
    // they replace, so a callback that arrives late overwrites whatever was set in between.
    enum State : int {
        kStateStart = 0,
        kStateWaitIngredients = 1,
        kStateDarken = 2,
        kStateBrighten = 5,
        kStateStarFlight = 6,
        kStateNewDish = 8,
        kStateNewDishShown = 9,
        kStateOtherOutcome = 11,
        kStateOtherOutcomeShown = 12,
        kStateShowButtons = 14,
        kStateIdle = 15,
        kStateWaitScreenShot = 16,
    };
    // The numeric value is the index into m_firstShared, so the order must start at 0 and a new
    // entry needs a longer array there. Third covers two outcomes, LINE or the general share, and
    // post() decides between them.
    enum class Share { Twitter, Facebook, Third };
    static constexpr float kIngredientsDuration = 20.0f / 3;
    static constexpr const char* kScreenShotFile = "screenshot.png";
    // Width and height of the share picture. The dish placements, the card and the name plate are
    // given in coordinates of this area, so a new size means new placements as well.
    static constexpr int kShareWidth = 720;
    static constexpr int kShareHeight = 359;

    static MyMenuCreateResultLayer* create(SceneMenuCreateResult* scene, eng::Size size,
                                           eng::Vec2 validOrigin, eng::Size validSize);
    MyMenuCreateResultLayer();
    ~MyMenuCreateResultLayer() override;
    using eng::Layer::init;
    // False without a scene or without the result atlas.
    bool init(SceneMenuCreateResult* scene, eng::Size size, eng::Vec2 validOrigin,
              eng::Size validSize);

    void udpate(float dt);
    void onCompleteAnimateFadeIn() { m_state = kStateDarken; }
    void onStartAnimateFadeOut();
    void onCompleteAnimateFadeOut();
    void onCompleteAnimateFadeInResult() { m_state = kStateShowButtons; }

    void onPressedTapHere(eng::MenuItem* sender);
    void onPressedMenuLobi(eng::MenuItem* sender);
    void onPressedMenuTweet(eng::MenuItem* sender) { share(Share::Twitter); }
    void onPressedMenuFacebook(eng::MenuItem* sender) { share(Share::Facebook); }
    void onPressedMenuLine(eng::MenuItem* sender) { share(Share::Third); }

    std::string createPostMessage() const;
    // Takes and writes the share picture; true when written. With a callback the screen then
    // waits, veiled, for the file.
    bool saveScreenShot(MyMenuCreateResultWaitSaveScreenShot::Callback callback);
    // Creating the card also puts the gift into the stock, so calling this is more than a display
    // step. It does nothing while a card is already shown.
    void showShareResultLayer(MyFoodstuffItem::StuffId stuffId);
    void hideShareResultLayer();

    int getState() const { return m_state; }
    eng::SkeletonNode* getSkeleton() const { return m_skeleton; }
    MyMenuCreateResultIngredientsLayer* getIngredientsLayer() const { return m_ingredients; }
    eng::Sprite* getDishSprite() const { return m_dish; }
    eng::Label* getOutcomeText() const { return m_outcomeText; }
    eng::Menu* getButtonMenu() const { return m_buttonMenu; }
    eng::MenuItemImage* getBackButton() const { return m_backButton; }
    eng::MenuItemImage* getChatButton() const { return m_chatButton; }
    const std::vector<eng::Ref<eng::MenuItemImage>>& getShareButtons() const {
        return m_shareButtons;
    }
    MyMenuCreateResultShareLayer* getShareResultLayer() const { return m_shareCard; }
    bool isShareCardShown() const { return m_cardShown; }
    eng::ColorLayer* getVeil() const { return m_veil; }

private:
    void buildSkeleton();
    void buildParticles();
    void buildIngredients();
    void buildDish();
    void buildOutcomeWords();
    void buildButtons();
    void buildShareMembers();
    void buildShareRow();
    eng::MenuItemImage* addButton(const char* frame,
                                  void (MyMenuCreateResultLayer::*handler)(eng::MenuItem*));
    void startSkeleton();
    void startIngredients();
    void flash();
    void finishStar();
    void presentNewDish();
    void presentOtherOutcome();
    void showButtons();
    void finishScreenShotWait();
    void share(Share service);
    void post(Share service, const std::string& path);
    void setBackgroundBrightness();
    void stopDrumroll();
    // Dish ids count from 1, and together with isFailure() this separates the three outcomes. With
    // m_newMenuId 18 and m_madeMenuId 18 the dish is new; with 0 and 18 neither test holds, so it
    // was made before; with m_madeMenuId 0 it is a failure.
    bool isNewDish() const { return m_newMenuId > 0; }
    bool isFailure() const { return m_madeMenuId < 1; }

    SceneMenuCreateResult* m_scene = nullptr;  // owns this layer
    eng::Vec2 m_origin;
    eng::Size m_size;
    eng::Size m_validSize;
    eng::Vec2 m_centre;
    eng::Vec2 m_spinnerPoint;
    std::uint8_t m_brightness = 255;
    std::uint8_t m_brighteningStep = 0;
    int m_state = kStateStart;
    MenuId m_newMenuId = MyMenuItem::kNone;
    // Picks the name plate, the dish's place on the share picture and the name in the post, so it
    // has to be set before buildShareMembers() runs.
    MenuId m_madeMenuId = MyMenuItem::kNone;
    bool m_alreadyDiscovered = false;
    bool m_ingredientsStarted = false;
    int m_language = 0;

    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_background2;
    eng::Ref<eng::Sprite> m_sunray;
    eng::Ref<eng::Sprite> m_dish;
    eng::Ref<eng::Label> m_outcomeText;
    eng::Ref<eng::Menu> m_buttonMenu;
    eng::Ref<eng::MenuItemImage> m_backButton;
    eng::Ref<eng::MenuItemImage> m_chatButton;
    eng::Ref<eng::Sprite> m_outcomeLabel;
    eng::Ref<eng::Sprite> m_outcomeShadow;
    std::vector<eng::Ref<eng::ParticleSystem>> m_particles;
    eng::Ref<eng::ParticleSystem> m_failParticles;
    bool m_drumrollPlaying = false;
    eng::EffectId m_drumrollId = 0;
    eng::Ref<eng::SkeletonNode> m_skeleton;
    eng::Ref<eng::SpriteBatch> m_atlasNode;
    eng::Ref<MyMenuCreateResultIngredientsLayer> m_ingredients;
    eng::Ref<eng::Sprite> m_star;
    // Shared with the picture wait, which sets colour, opacity and visibility afresh each time and
    // leaves the veil hidden, so other uses can't count on values set earlier.
    eng::Ref<eng::ColorLayer> m_veil;
    eng::Ref<eng::Sprite> m_spinner;

    eng::Ref<eng::Sprite> m_shareBalloon;
    eng::Ref<eng::SpriteBatch> m_shareCardNode;
    std::vector<eng::Ref<eng::MenuItemImage>> m_shareButtons;
    eng::Ref<MyMenuCreateResultShareLayer> m_shareCard;
    // Kept apart from m_shareCard: it turns true only once a card was really created, and
    // hideShareResultLayer() clears it even if there is no card to remove.
    bool m_cardShown = false;
    // Indexed by Share. The flags live as long as this layer, so each button can bring one gift
    // per result screen.
    bool m_firstShared[3] = {false, false, false};
    // Also serves as the busy flag: share() refuses presses while it is set, and
    // finishScreenShotWait() clears it.
    eng::Ref<MyMenuCreateResultWaitSaveScreenShot> m_screenShotWait;
    KCacheLocalManager m_cache;
};
