#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "engine/text/Label.h"
#include "framework/cache/KCacheLocalManager.h"

class MyFarmLayer;

// Grandpa's offer of one more plot, in a bubble over the farm. The first page is his offer with
// the price; a tap on the bubble turns to the player's money and the cost, with Cancel and OK.
// OK buys the plot and pays when the money suffices, and otherwise warns. The farm layer makes
// it once, hidden, and shows it for each extension sign pressed.
class MyFarmSpeakLayer : public eng::Layer {
public:
    // Null without the farm layer or without the bubble's pictures.
    static MyFarmSpeakLayer* create(MyFarmLayer* farmLayer);
    bool init() override { return false; }
    bool init(MyFarmLayer* farmLayer);

    // Opens the offer of an area (0 to 4) for the pressed sign; false, showing nothing, for
    // area -1 or without a sign.
    bool showLayer(int area, eng::MenuItem* button);
    void onCompleteAnimateShowLayer();
    void onCompleteAnimateTextArea();
    void onCompleteAnimateShowMenu();
    void onPressedMenuOk(eng::MenuItem* sender);
    void onPressedMenuCancel(eng::MenuItem* sender);

    // Turns the page; never claims the touch.
    bool onTouchBegan(eng::Touch* touch) override;

    int getArea() const { return m_area; }
    int getPrice() const { return m_price; }
    eng::Label* getText() const { return m_text; }
    eng::Menu* getMenu() const { return m_menu; }
    eng::Sprite* getNextMark() const { return m_next; }

private:
    // The words of the first page for an area; false for an area without an offer.
    bool offerText(int area, std::string& text, int& price) const;
    void close();

    MyFarmLayer* m_farmLayer = nullptr;  // the farm layer holds the bubble
    int m_area = -1;
    eng::Ref<eng::Sprite> m_background;
    eng::Ref<eng::Sprite> m_name;
    eng::Ref<eng::Label> m_text;
    eng::Ref<eng::Sprite> m_next;
    eng::Ref<eng::Menu> m_menu;
    eng::MenuItem* m_button = nullptr;  // the farm layer's sign, held by its menu
    int m_price = 0;
    bool m_menuEnabled = false;
    int m_language;
    KCacheLocalManager m_cache;
};
