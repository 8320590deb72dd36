#pragma once

#include <string>

#include "engine/scene/Node.h"

// What the town's shops write the same way: amounts, the font they are set in and the
// warning of a purchase the money doesn't cover.
namespace MyShoppingText {

constexpr const char* kFont = "image/font_round_bold.fnt";
constexpr const char* kFontPage = "image/font_round_bold_0.png";

// "$ 1,234", as the payment panel writes money and totals.
std::string panelAmount(int amount);
// "$1,234", as a row writes its price.
std::string price(int amount);
// Shrinks the label, never enlarges it, so that its text is at most that wide.
void fitWidth(eng::Node* label, float width);
// In the device language.
const char* notEnoughMoney();

}  // namespace MyShoppingText
