// The sound options' card holds the whole page on any screen: from under the buttons to behind
// the title without a gap, with each level in the middle of its plate, one digit or two.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "screens/setting/MyOptionLayer.h"
#include "screens/story/StoryScreens.h"

namespace storytest {
namespace {

// The part of the 720 x 960 design that a device shows: its size and its lower left corner.
struct Room {
    const char* name;
    eng::Size valid;
    eng::Vec2 origin;
};

void PrintTo(const Room& room, std::ostream* out) { *out << room.name; }

class OptionCardTest : public ScreensTest, public ::testing::WithParamInterface<Room> {
protected:
    // Looks at direct children only and compares the end of the picture's name, so a folder in
    // front of it does not matter. The pointers are borrowed from the layer and hold only while it
    // lives.
    static std::vector<eng::Sprite*> spritesOf(eng::Node* layer, const std::string& picture) {
        std::vector<eng::Sprite*> found;
        for (eng::Node* child : layer->children()) {
            auto* sprite = dynamic_cast<eng::Sprite*>(child);
            if (sprite && sprite->pictureName().ends_with(picture)) found.push_back(sprite);
        }
        return found;
    }
};

TEST_P(OptionCardTest, TheCardReachesFromTheButtonsToTheTitleAndLevelsSitOnTheirPlates) {
    const Room& room = GetParam();
    // This reference owns the layer for the whole test; the sprites and controls below are plain
    // pointers into it.
    eng::Ref<MyOptionLayer> layer = MyOptionLayer::create({720, 960}, room.valid, room.origin);
    ASSERT_TRUE(layer);

    std::vector<eng::Rect> card;
    for (eng::Sprite* piece : spritesOf(layer, "option_panel.png")) {
        card.push_back(piece->boundingBox());
    }
    ASSERT_EQ(card.size(), 3u);
    // Children need not be stored from bottom to top. Sorting by the lower edge makes neighbours
    // in the list neighbours on the screen, which the gap check relies on.
    std::sort(card.begin(), card.end(),
              [](const eng::Rect& a, const eng::Rect& b) { return a.minY() < b.minY(); });
    // The card follows the room's lower edge: it starts at 5 on the phone, at 105 above the banner
    // and at 135 in the short room.
    EXPECT_NEAR(card.front().minY(), room.origin.y + 5, 0.01);
    for (std::size_t i = 0; i + 1 < card.size(); ++i) {
        EXPECT_NEAR(card[i].maxY(), card[i + 1].minY(), 0.01) << "gap above piece " << i;
        EXPECT_NEAR(card[i].midX(), 360, 0.01);
    }
    const std::vector<eng::Sprite*> title = spritesOf(layer, "option_title.png");
    ASSERT_EQ(title.size(), 1u);
    // The top edge reaches the title's own position, so the title covers the seam.
    EXPECT_NEAR(card.back().maxY(), title[0]->position().y, 0.01);

    const std::vector<eng::Sprite*> plates = spritesOf(layer, "option_plate.png");
    ASSERT_EQ(plates.size(), 2u);
    for (KUIVolumeController* control : {layer->getMusicControl(), layer->getSeControl()}) {
        // One level with a single digit and one with two: the label's box changes with its text,
        // so it is read again after each setVolume.
        for (int level : {3, 10}) {
            control->setVolume(level);
            const eng::Rect digits = control->getLevelLabel()->boundingBox();
            // The label's box is in the control's coordinates, while the plates are children of
            // the layer. Adding the control's position brings both into the same space.
            const eng::Vec2 middle = control->position() + eng::Vec2(digits.midX(), digits.midY());
            const bool onAPlate = std::any_of(plates.begin(), plates.end(), [&](eng::Sprite* p) {
                return std::abs(p->position().x - middle.x) < 0.01f &&
                       std::abs(p->position().y - middle.y) < 0.01f;
            });
            EXPECT_TRUE(onAPlate) << "level " << level << " at " << middle.x << ", " << middle.y;
        }
    }
}

// Each room is centred on x = 360, for example 90 + 540 / 2, which is why the test can expect that
// middle for all of them. The heights and lower edges are what differ.
INSTANTIATE_TEST_SUITE_P(Rooms, OptionCardTest,
                         ::testing::Values(Room{"phone", {540, 960}, {90, 0}},
                                           Room{"tablet_with_banner", {720, 860}, {0, 100}},
                                           Room{"short", {540, 700}, {90, 130}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace storytest
