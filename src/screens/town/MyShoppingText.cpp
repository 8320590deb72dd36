/*
 * Formats amounts with a dollar sign and separators, fits labels into a given width and picks the
 * warning's language.
 */
#include "screens/town/MyShoppingText.h"

#include "engine/system/Language.h"
#include "ui/text/MyNumberText.h"

namespace MyShoppingText {

std::string panelAmount(int amount) {
    std::string number;
    return "$ " + convertToSeparatorNumber(number, amount);
}

std::string price(int amount) {
    std::string number;
    return "$" + convertToSeparatorNumber(number, amount);
}

void fitWidth(eng::Node* label, float width) {
    const float natural = label->contentSize().width;
    // The scale is set anew on each call, so a label shrunk for a long amount goes back to 1 for a
    // short one. A width of 248 in a box of 186 gives 0.75.
    label->setScale(natural > width && natural > 0 ? width / natural : 1);
}

const char* notEnoughMoney() {
    return eng::Language::current() == eng::Language::kJapanese
               ? "購入金額が所持金額を超えています。"
               : "Purchased amount exceeds a possession amount of money.";
}

}  // namespace MyShoppingText
