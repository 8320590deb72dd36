/*
 * Lays out the frame around a picker's lists, working from heights and positions passed in and
 * keeping no state of its own. The nodes it makes become the picker's children.
 */
#include "screens/kitchen/MyMenuCreatePickerFrame.h"

#include "engine/scene/Layer.h"

namespace {

constexpr eng::Color4 kPaper = {248, 248, 248, 255};
constexpr float kButtonInset = 17;
constexpr float kButtonLift = 8;

}  // namespace

MyMenuCreatePickerFrame::Bands MyMenuCreatePickerFrame::addBands(eng::Node* picker, eng::Size size,
                                                                 float statusBarHeight,
                                                                 float adBannerHeight,
                                                                 eng::Color4 band) {
    // A status bar of 40 gives a top band of 96, and a banner of 100 a bottom band of 191, so the
    // colour runs on behind both.
    const Bands bands{statusBarHeight + kTopBand, adBannerHeight + kBottomBand};
    picker->addChild(eng::ColorLayer::create(kPaper, size.width, size.height), -1);
    eng::ColorLayer* top = eng::ColorLayer::create(band, size.width, bands.top);
    top->setPosition(0, size.height - bands.top);
    // Depth 2 against the paper's -1 leaves room between them for lists that scroll under the
    // bands.
    picker->addChild(top, 2);
    picker->addChild(eng::ColorLayer::create(band, size.width, bands.bottom), 2);
    return bands;
}

eng::Menu* MyMenuCreatePickerFrame::addButtons(eng::Node* picker, eng::MenuItemImage* back,
                                               eng::MenuItemImage* ok, eng::Vec2 validOrigin,
                                               eng::Size validSize, float adBannerHeight,
                                               eng::Size size, int z) {
    // Checked before anything is placed, so a missing button leaves the picker unchanged.
    if (back == nullptr || ok == nullptr) return nullptr;
    back->setPosition(validOrigin.x + kButtonInset + back->contentSize().width / 2,
                      adBannerHeight + kButtonLift + back->contentSize().height / 2);
    // The inset is measured to the button's right edge: on a strip from 0 to 640, a button 100
    // wide is centred at 573.
    ok->setPosition(validOrigin.x + validSize.width - kButtonInset - ok->contentSize().width / 2,
                    adBannerHeight + kButtonLift + ok->contentSize().height / 2);
    eng::Menu* menu = eng::Menu::create({back, ok});
    menu->setContentSize(size);
    menu->setAnchorPoint({0, 0});
    menu->setPosition(0, 0);
    picker->addChild(menu, z);
    return menu;
}
