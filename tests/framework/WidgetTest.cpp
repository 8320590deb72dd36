/*
 * Exercises the pager, sprite list, oval, timed bars and rating rows on the fixture's stage. Time
 * passes only when a test asks for frames, so slides and bars are checked at exact moments. The
 * checks read node positions, scales, reference counts and drawn vertices, not pixels. Tests that
 * count references drain the release pool first, since the pool still holds objects made by
 * create().
 */
#include "WidgetFixture.h"
#include "engine/scene/Sprite.h"
#include "framework/cache/KCacheManager.h"
#include "framework/widget/KOval.h"
#include "framework/widget/KSpriteArray.h"
#include "framework/widget/KUIHorizontalBar.h"
#include "framework/widget/KUILayerPager.h"
#include "framework/widget/KUIRatingHorizontalBar.h"

namespace {

class Widgets : public fwtest::WidgetTest {};

// Three pages of 540 side by side.
class Pager : public fwtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        pager = KUILayerPager::create();
        pager->setContentSize({540, 800});
        for (int i = 0; i < 3; ++i) ASSERT_TRUE(pager->addLayer(eng::Layer::create()));
        stage->addChild(pager);
    }
    // The x of each page in child order; the page on view is the one at 0.
    std::vector<float> xs() const {
        std::vector<float> out;
        for (eng::Node* page : pager->children()) out.push_back(page->position().x);
        return out;
    }
    // 19 / 60 is about 0.317 s, enough for a slide to finish and next() or prev() to be accepted
    // again.
    void slideOver() { frames(19); }  // a little over 0.3 s

    KUILayerPager* pager = nullptr;
};

TEST_F(Pager, PagesLieSideBySideAndSlideOneWidthAtATime) {
    EXPECT_EQ(xs(), (std::vector<float>{0, 540, 1080}));
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    EXPECT_TRUE(pager->next());
    // Six frames are 0.1 s, so the slide is still under way and a second next() is refused.
    frames(6);
    EXPECT_FALSE(pager->next()) << "a slide is running";
    slideOver();
    EXPECT_TRUE(pager->next());
    slideOver();
    EXPECT_EQ(pager->getCurrentIndex(), 2);
    EXPECT_EQ(pager->getCurrentPage(), pager->children()[2]);
    // Two slides of 540 have moved every page by -1080, which puts the third at 0.
    EXPECT_EQ(xs(), (std::vector<float>{-1080, -540, 0}));
    EXPECT_FALSE(pager->next()) << "no wrap at the end";
    EXPECT_TRUE(pager->prev());
    slideOver();
    EXPECT_EQ(xs(), (std::vector<float>{-540, 0, 540}));
    EXPECT_EQ(pager->getCurrentIndex(), 1);
    EXPECT_FALSE(pager->addLayer(nullptr));
}

TEST_F(Pager, WithLoopOnItSlidesPastTheEndWithoutMovingTheIndex) {
    pager->setLoop(true);
    // At index 0 there is no page before the first, yet with loop on the call is accepted. All
    // pages shift by +540, so none is left at x 0, and the index stays 0.
    EXPECT_TRUE(pager->prev());
    slideOver();
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    EXPECT_EQ(xs(), (std::vector<float>{540, 1080, 1620}));
}

TEST_F(Pager, RemoveAllForgetsTheCurrentPage) {
    pager->next();
    slideOver();
    pager->removeAll();
    EXPECT_EQ(pager->getCurrentIndex(), -1);
    EXPECT_EQ(pager->getCurrentPage(), nullptr);
    EXPECT_FALSE(pager->next());
    // The pager keeps its list of pages apart from its children: the list is empty and the index
    // is -1, while the three layers remain attached.
    EXPECT_EQ(pager->childCount(), 3u) << "the pages stay children";
    eng::Layer* fresh = eng::Layer::create();
    // With the list empty, the new layer becomes page 0 at the origin, whatever children are still
    // there.
    ASSERT_TRUE(pager->addLayer(fresh, false));
    EXPECT_EQ(pager->getCurrentPage(), fresh);
    EXPECT_EQ(pager->getCurrentIndex(), 0);
    EXPECT_EQ(fresh->position(), eng::Vec2(0, 0));
}

TEST_F(Widgets, ASpriteListLetsGoWithOrWithoutTakingThemOffScreen) {
    picture("image/dot.png", 4, 4);
    for (bool removeFromParent : {true, false}) {
        KSpriteArray list;
        EXPECT_FALSE(list.addSprite(nullptr));
        // This Ref keeps the sprite alive after the list and the stage let go, so its count can
        // still be read.
        eng::Ref<eng::Sprite> watched = eng::Sprite::create("image/dot.png");
        for (int i = 0; i < 3; ++i) {
            eng::Sprite* sprite = i == 0 ? watched.get() : eng::Sprite::create("image/dot.png");
            stage->addChild(sprite);
            list.addSprite(sprite);
        }
        // Drops the references the pool holds, which would otherwise raise the count above three.
        eng::ReleasePool::shared().drain();
        EXPECT_EQ(watched->refCount(), 3u);  // the stage, the list, this test
        list.release(removeFromParent);
        EXPECT_EQ(list.size(), 0u);
        EXPECT_EQ(watched->parent() == nullptr, removeFromParent);
        // Taken off the stage, the sprite has just this test's reference; left on it, the stage's
        // makes two.
        EXPECT_EQ(watched->refCount(), removeFromParent ? 1u : 2u);
        // In the second round the sprites are still on the stage and must go before the test ends.
        stage->removeAllChildren();
    }
}

TEST_F(Widgets, AnOvalIsAPolygonInsideItsRectangle) {
    const KColor4F red{1, 0, 0, 1};
    // A second argument of 0 is refused with null, while a rectangle of zero width still gives an
    // object, one with nothing drawn.
    EXPECT_EQ(KOval::create({0, 0, 100, 50}, 0, red, 0, red), nullptr);
    KOval* flat = KOval::create({0, 0, 0, 50}, red, 1, red);
    ASSERT_NE(flat, nullptr);
    EXPECT_TRUE(flat->getDrawNode()->isEmpty());

    KOval* oval = KOval::create({10, 20, 100, 50}, 4, red, 0, red);
    ASSERT_NE(oval, nullptr);
    // At the origin the drawn vertices can be compared directly with the rectangle.
    oval->setPosition(0, 0);
    stage->addChild(oval);
    EXPECT_EQ(oval->childCount(), 0u) << "its drawing is not a child";
    frames(1);
    float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
    // The stage holds nothing else, so the extremes of the whole frame are those of the oval: x
    // from 10 to 10 + 100, y from 20 to 20 + 50.
    for (const eng::Vertex& v : director.lastFrame().vertices()) {
        minX = std::min(minX, v.x), maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y), maxY = std::max(maxY, v.y);
    }
    EXPECT_NEAR(minX, 10, 1e-3);
    EXPECT_NEAR(maxX, 110, 1e-3);
    EXPECT_NEAR(minY, 20, 1e-3);
    EXPECT_NEAR(maxY, 70, 1e-3);
}

TEST_F(Widgets, ABarEmptiesOverItsTimeAndPauses) {
    KUIHorizontalBar* bar = KUIHorizontalBar::create({200, 10}, {255, 0, 0, 255});
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(KUIHorizontalBar::create({0, 10}, {255, 0, 0, 255}), nullptr);
    stage->addChild(bar);
    EXPECT_FALSE(bar->start(0));
    ASSERT_TRUE(bar->start(2));
    // Two frames of 0.5 s use 1 of the 2 seconds, so half of the bar is left.
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(bar->getStencil()->scaleX(), 0.5f);
    bar->pause();
    // Paused frames do not count: the elapsed time stays at 1.
    frames(2, 0.5f);
    EXPECT_FLOAT_EQ(bar->getEalpseTime(), 1);
    bar->resume();
    frames(1, 0.5f);
    // 1.5 of 2 seconds have passed, which leaves a quarter.
    EXPECT_FLOAT_EQ(bar->getStencil()->scaleX(), 0.25f);
    // Elapsed time cannot go below 0, so -5 after 1.5 gives 0 and not -3.5.
    bar->addEalpseTime(-5);
    EXPECT_EQ(bar->getEalpseTime(), 0);
    bar->addEalpseTime(0.5f);
    // 0.5 + 3 * 0.5 reaches the full 2 seconds, but the bar still counts as animating. The next
    // frame ends it, and the elapsed time stays at 2.
    frames(3, 0.5f);
    EXPECT_TRUE(bar->isAnimating());
    frames(1, 0.5f);
    EXPECT_FALSE(bar->isAnimating());
    EXPECT_FLOAT_EQ(bar->getEalpseTime(), 2);
    EXPECT_FLOAT_EQ(bar->getStencil()->scaleX(), 0) << "the last frame before the end holds";
}

TEST_F(Widgets, ABarKeepsTheEndItIsAnchoredTo) {
    KUIHorizontalGradientBar* bar =
        KUIHorizontalGradientBar::create({200, 10}, {255, 0, 0, 255}, {0, 0, 255, 255}, {1, 0});
    ASSERT_NE(bar, nullptr);
    EXPECT_FALSE(bar->setAnimationDirection(2));
    ASSERT_TRUE(bar->setAnimationDirection(KUIHorizontalBar::kDirectionKeepRight));
    stage->addChild(bar);
    bar->start(1);
    // After 0.75 of 1 second a quarter of 200 is left, 50 wide. The right end is kept, so it spans
    // 150 to 200.
    frames(1, 0.75f);
    const eng::Rect shown = bar->getStencil()->boundingBox();
    EXPECT_FLOAT_EQ(shown.minX(), 150);
    EXPECT_FLOAT_EQ(shown.maxX(), 200);
    // A size with no width is ignored and the old one stays.
    bar->setContentSize({0, 10});
    EXPECT_EQ(bar->contentSize(), eng::Size(200, 10));
    bar->setContentSize({300, 20});
    // The stencil follows the new size and stays fixed to the right edge, now at 300.
    EXPECT_EQ(bar->getStencil()->boundingBox().maxX(), 300);
}

class RatingRows : public fwtest::WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        picture("image/full.png", 20, 18);
        picture("image/empty.png", 16, 16);
        picture("image/stars.png", 64, 64);
        // In the sheet the empty frame is wider and the full one taller, so neither alone gives
        // the cell size. The full one stays 20 wide, which shown() relies on.
        assets.write("image/stars.plist",
                     "<plist><dict><key>frames</key><dict>"
                     "<key>full.png</key><dict><key>rect</key><string>0 0 20 18</string></dict>"
                     "<key>empty.png</key><dict><key>rect</key><string>20 0 24 16</string></dict>"
                     "</dict><key>page</key><dict><key>file</key><string>stars.png</string>"
                     "<key>size</key><string>64 64</string></dict></dict></plist>");
    }
    // "F" for a shown full place, "e" for a shown empty one, "." for neither.
    static std::string shown(const eng::Node* row) {
        // Collects visible sprites with their x, going down into nodes that are not sprites, then
        // sorts by x so that child order does not matter. A width of 20 marks a full place, so no
        // empty picture may be 20 wide.
        std::vector<std::pair<float, char>> places;
        std::function<void(const eng::Node*)> walk = [&](const eng::Node* node) {
            for (const eng::Node* child : node->children()) {
                if (auto* sprite = dynamic_cast<const eng::Sprite*>(child)) {
                    if (sprite->isVisible()) {
                        places.push_back(
                            {sprite->position().x, sprite->contentSize().width == 20 ? 'F' : 'e'});
                    }
                } else {
                    walk(child);
                }
            }
        };
        walk(row);
        std::sort(places.begin(), places.end());
        std::string out;
        for (auto& place : places) out += place.second;
        return out;
    }
};

TEST_F(RatingRows, ARatingShowsTheFirstPlacesFull) {
    KUIRatingHorizontalBar* row =
        KUIRatingHorizontalBar::create("image/full.png", "image/empty.png", 5, 4);
    ASSERT_NE(row, nullptr);
    // A cell is 20 wide plus a gap of 4, with no gap after the last: 5 * 24 - 4 = 116. The height
    // is that of the taller picture.
    EXPECT_EQ(row->contentSize(), eng::Size(5 * 24 - 4, 18));
    EXPECT_EQ(shown(row), "eeeee");
    EXPECT_TRUE(row->setRating(2));
    EXPECT_EQ(shown(row), "FFeee");
    EXPECT_TRUE(row->setRating(5));
    EXPECT_EQ(shown(row), "FFFFF");
    // A rating outside 0 to 5 is refused and the row keeps what it showed.
    EXPECT_FALSE(row->setRating(6));
    EXPECT_FALSE(row->setRating(-1));
    EXPECT_EQ(shown(row), "FFFFF");
    EXPECT_TRUE(row->setRating(0));
    EXPECT_EQ(shown(row), "eeeee");
    // No places, a missing picture and a negative gap each give null.
    EXPECT_EQ(KUIRatingHorizontalBar::create("image/full.png", "image/empty.png", 0, 4), nullptr);
    EXPECT_EQ(KUIRatingHorizontalBar::create("image/full.png", "image/none.png", 3, 4), nullptr);
    EXPECT_EQ(KUIRatingHorizontalBar::create("image/full.png", "image/empty.png", 3, -1), nullptr);
}

TEST_F(RatingRows, NewPlacesShowNothingUntilTheNextRating) {
    KUIRatingHorizontalBar* row =
        KUIRatingHorizontalBar::create("image/full.png", "image/empty.png", 3, 4);
    row->setRating(1);
    EXPECT_FALSE(row->setMax(0));
    ASSERT_TRUE(row->setMax(5));
    // The row is already as wide as five places, but the two new ones stay hidden until
    // setRating() runs.
    EXPECT_EQ(shown(row), "Fee");
    EXPECT_EQ(row->contentSize().width, 5 * 24 - 4);
    EXPECT_TRUE(row->setRating(4));
    EXPECT_EQ(shown(row), "FFFFe");
    ASSERT_TRUE(row->setMax(2));
    // Shrinking drops the places past the second at once, and a rating of 3 is then above the
    // maximum.
    EXPECT_EQ(shown(row), "FF");
    EXPECT_FALSE(row->setRating(3));
}

TEST_F(RatingRows, AFrameRowTakesTheLargestFrameAsItsCell) {
    // The Ref keeps the row alive past the pool, so the test decides when it dies.
    auto row =
        eng::Ref<KUIRatingHorizontalBarSpriteFrame>(KUIRatingHorizontalBarSpriteFrame::create(
            "image/stars.png", "image/stars.plist", "full.png", "empty.png", 3, 2));
    ASSERT_TRUE(row);
    // The cell takes the larger of each dimension, 24 from the empty frame and 18 from the full
    // one: 3 * (24 + 2) - 2 = 76.
    EXPECT_EQ(row->contentSize(), eng::Size(3 * 26 - 2, 18));
    row->setRating(2);
    EXPECT_EQ(shown(row), "FFe");
    ASSERT_TRUE(row->setMax(4));
    row->setRating(4);
    EXPECT_EQ(shown(row), "FFFF");
    EXPECT_EQ(row->contentSize().width, 4 * 26 - 2);
    EXPECT_EQ(KUIRatingHorizontalBarSpriteFrame::create("image/none.png", "image/stars.plist",
                                                        "full.png", "empty.png", 3, 2),
              nullptr);
    EXPECT_EQ(
        KCacheManager::getInstance()->getTextureCount(KCacheTextureHashKey("image/stars.png")), 1);
    // Both the Ref and the pool hold the row, so both must let go before its destructor can return
    // the atlas.
    row = nullptr;
    eng::ReleasePool::shared().drain();
    EXPECT_EQ(
        KCacheManager::getInstance()->getTextureCount(KCacheTextureHashKey("image/stars.png")), 0)
        << "the row gives its atlas back";
}

}  // namespace
