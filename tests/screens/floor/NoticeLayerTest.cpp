#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "screens/floor/MyNoticeLayer.h"
#include "ui/UiTest.h"

namespace {

constexpr eng::Size kArea{720, 960};
constexpr eng::Vec2 kOrigin{90, 50};

class NoticeLayerTest : public uitest::UiTest, public MyNoticeLayerEventListener {
protected:
    void SetUp() override {
        UiTest::SetUp();
        scene = eng::Scene::create();
        director.runWithScene(scene);
        frames(1);
    }
    void onCompeleteMove(MyNoticeLayer* layer) override { closed.push_back(layer); }

    MyNoticeLayer* make(const char* text = "Rank 2 opens the farm.") {
        MyNoticeLayer* panel = MyNoticeLayer::create(this, text, kArea, kOrigin);
        if (panel) scene->addChild(panel);
        return panel;
    }
    // The middle of the close button in the scene.
    eng::Vec2 closeButton(MyNoticeLayer* panel) const {
        return panel->position() + eng::Vec2(panel->contentSize().width / 2, 17 + 33);
    }

    eng::Scene* scene = nullptr;
    std::vector<MyNoticeLayer*> closed;
};

TEST_F(NoticeLayerTest, NeedsAListenerAndWaitsHidden) {
    EXPECT_EQ(MyNoticeLayer::create(nullptr, "x", kArea, kOrigin), nullptr);
    MyNoticeLayer* panel = make();
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->isVisible());
    // A null text is an empty panel, not a crash.
    EXPECT_TRUE(MyNoticeLayer::create(this, nullptr, kArea, kOrigin));
}

TEST_F(NoticeLayerTest, SlidesInToTheMiddleAndOutToTheLeftOnce) {
    MyNoticeLayer* panel = make();
    ASSERT_TRUE(panel);
    const float width = panel->contentSize().width;
    panel->show();
    EXPECT_TRUE(panel->isVisible());
    EXPECT_FLOAT_EQ(panel->position().x, kArea.width);
    wait(0.7f);
    EXPECT_FLOAT_EQ(panel->position().x, (kArea.width - width) / 2);
    EXPECT_FLOAT_EQ(panel->position().y, kOrigin.y + 30);

    effects();
    tap(closeButton(panel));
    tap(closeButton(panel));
    panel->onPressedCloseButton(nullptr);
    EXPECT_EQ(effects(), std::vector<std::string>{"sound/cursor33.ogg"});
    wait(0.7f);
    EXPECT_FLOAT_EQ(panel->position().x, -width);
    EXPECT_EQ(closed, std::vector<MyNoticeLayer*>{panel});
}

}  // namespace
