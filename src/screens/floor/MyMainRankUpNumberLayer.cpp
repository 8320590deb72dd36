/*
 * Lays the old rank, an arrow and the new rank side by side and sizes the layer to the row, so
 * that its owner can place and fade it as one block. All parts are made and checked before the
 * first is added, so a failed init leaves no half-built row.
 */
#include "screens/floor/MyMainRankUpNumberLayer.h"

#include <algorithm>
#include <string>

#include "engine/text/CharMapLabel.h"

namespace {

constexpr const char* kArrow = "rank_up_arrow.png";

}  // namespace

MyMainRankUpNumberLayer* MyMainRankUpNumberLayer::create(ShopRank oldRank, ShopRank newRank) {
    return eng::create<MyMainRankUpNumberLayer>(oldRank, newRank);
}

bool MyMainRankUpNumberLayer::init(ShopRank oldRank, ShopRank newRank) {
    if (!eng::Layer::init()) return false;
    if (!m_cache.addTextureImagePath(kDigits)) return false;
    eng::CharMapLabel* before = eng::CharMapLabel::create(std::to_string(oldRank), kDigits,
                                                          kDigitWidth, kDigitHeight, U'0');
    eng::Sprite* arrow = m_cache.createWithSpriteFrameName(kArrow);
    eng::CharMapLabel* after = eng::CharMapLabel::create(std::to_string(newRank), kDigits,
                                                         kDigitWidth, kDigitHeight, U'0');
    if (!before || !arrow || !after) return false;
    // Opacity must cascade at both levels: from the layer to its parts here, and from each part to
    // its own children in the loop below.
    setCascadeOpacity(true);

    const eng::Size oldSize = before->contentSize();
    const eng::Size arrowSize = arrow->contentSize();
    const eng::Size newSize = after->contentSize();
    const float height = std::max(oldSize.height, arrowSize.height);
    float x = 0;
    // x holds the left edge of the next part. With parts 114, 60 and 228 wide, the centres fall at
    // 57, 154 and 308, and the row is 422 wide.
    for (eng::Node* part : {static_cast<eng::Node*>(before), static_cast<eng::Node*>(arrow),
                            static_cast<eng::Node*>(after)}) {
        const eng::Size size = part->contentSize();
        part->setAnchorPoint({0.5f, 0.5f});
        part->setPosition(x + size.width / 2, part == arrow ? height / 2 : size.height / 2);
        part->setCascadeOpacity(true);
        addChild(part);
        x += size.width + kGap;
    }
    setContentSize({oldSize.width + kGap + arrowSize.width + kGap + newSize.width, height});
    return true;
}
