#include <gtest/gtest.h>

#include "screens/floor/MyDisplayPaymentLayer.h"
#include "ui/UiTest.h"

namespace {

using PaymentLayerTest = uitest::UiTest;

TEST_F(PaymentLayerTest, RisesAHundredAndFadesInItsLastFifthOfASecond) {
    MyDisplayPaymentLayer* payment = MyDisplayPaymentLayer::create({318, 719});
    ASSERT_TRUE(payment);
    const float left = 318 - payment->contentSize().width / 2;
    EXPECT_FALSE(payment->isVisible());
    payment->startAnimation(1234);
    EXPECT_EQ(payment->text(), "$1,234");
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/coin02a.ogg"});

    payment->update(0.5f);
    EXPECT_FLOAT_EQ(payment->position().x, left);
    EXPECT_FLOAT_EQ(payment->position().y, 719 + 50);
    EXPECT_EQ(payment->opacity(), 255);
    payment->update(0.4f);
    EXPECT_NEAR(payment->children().front()->opacity(), 127, 1);
    EXPECT_TRUE(payment->isVisible());
}

// A long frame (the game put away, a slow device) carries the fade past its end: the tag is
// then clear and gone, never flashed bright.
TEST_F(PaymentLayerTest, ALongFrameLeavesItClearAndHidden) {
    MyDisplayPaymentLayer* payment = MyDisplayPaymentLayer::create({318, 719});
    ASSERT_TRUE(payment);
    payment->startAnimation(80);
    payment->update(0.85f);
    payment->update(2.5f);
    EXPECT_FALSE(payment->isVisible());
    EXPECT_FALSE(payment->isAnimating());
    for (eng::Node* part : payment->children()) EXPECT_EQ(part->opacity(), 0);
    EXPECT_FLOAT_EQ(payment->position().y, 719 + 100);

    // The next payment starts bright again at the register.
    payment->startAnimation(80);
    for (eng::Node* part : payment->children()) EXPECT_EQ(part->opacity(), 255);
    EXPECT_FLOAT_EQ(payment->position().y, 719);
}

}  // namespace
