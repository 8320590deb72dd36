#pragma once

class SceneShoppingBase;

// The rule every shop follows on OK: the money must cover the sum of the picks (equal is
// enough); then the shop pays with the coin sound, or, with nothing to pay, only the cursor.
namespace MyShoppingPurchase {

constexpr const char* kRefused = "sound/cursor7.ogg";
constexpr const char* kPaid = "sound/coin06.ogg";

// False, with the refusal's sound and warning on the scene, when the money is below the sum.
bool covers(int sum, SceneShoppingBase* scene);
// Takes the sum, or with a sum below 1 takes nothing; each with its sound.
void pay(int sum);

}  // namespace MyShoppingPurchase
