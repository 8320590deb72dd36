#pragma once

#include "engine/base/Types.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Node.h"

// What the foodstuff and cookware pickers share around their lists: a paper ground, a band of
// the picker's colour along the top and the bottom, and the back and OK buttons on the lower
// band.
namespace MyMenuCreatePickerFrame {

// The bands' heights beyond the status bar above and the banner below.
constexpr float kTopBand = 56;
constexpr float kBottomBand = 91;

struct Bands {
    float top;
    float bottom;
};

// Lays the paper under the picker's lists and the two bands over them; their heights.
Bands addBands(eng::Node* picker, eng::Size size, float statusBarHeight, float adBannerHeight,
               eng::Color4 band);
// Back at the game strip's left and OK at its right, on the lower band, in one menu added at z;
// null when either button is missing.
eng::Menu* addButtons(eng::Node* picker, eng::MenuItemImage* back, eng::MenuItemImage* ok,
                      eng::Vec2 validOrigin, eng::Size validSize, float adBannerHeight,
                      eng::Size size, int z);

}  // namespace MyMenuCreatePickerFrame
