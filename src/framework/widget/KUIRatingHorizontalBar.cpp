/*
 * Shows a rating as a row of places, each made of a full and an empty sprite at the same spot, of
 * which setRating() shows one. The base class keeps two parallel sprite lists, the count and the
 * spacing; the two subclasses differ in where the pictures come from, separate files or frames of
 * one atlas. Each subclass builds its first places in its init method and later hands its
 * addPlace() to changePlaceCount(), so new places come from the same source. Initialisation must
 * have succeeded before setMax() is called, since it relies on the batches made there.
 */
#include "framework/widget/KUIRatingHorizontalBar.h"

#include <algorithm>

namespace {

// Both pictures of a place share one batch in the atlas version, so the z order puts the full one
// above the empty one.
constexpr int kEmptyZ = 0;
constexpr int kFullZ = 1;

eng::Sprite* placeSprite(eng::Sprite* sprite, float x, bool visible) {
    sprite->setAnchorPoint({0, 0});
    sprite->setPosition(x, 0);
    sprite->setVisible(visible);
    return sprite;
}

}  // namespace

// The row

bool KUIRatingHorizontalBarBase::setRating(int rating) {
    // The count itself is allowed: with 5 places, 5 fills them all, 0 shows them all empty, and 3
    // fills indexes 0 to 2. A refused rating leaves the row as it was.
    if (rating < 0 || rating > m_count) return false;
    for (int i = 0; i < m_count; ++i) {
        m_fullSprites[i]->setVisible(i < rating);
        m_emptySprites[i]->setVisible(i >= rating);
    }
    return true;
}

void KUIRatingHorizontalBarBase::setRowSize(int count, float cellWidth, float height) {
    // There is no gap after the last place: 5 cells of 20 with spacing 4 give 5 * 24 - 4 = 116.
    // The lower bound keeps a count of 0 from giving a negative width.
    setContentSize({std::max(0.0f, count * (cellWidth + m_spacing) - m_spacing), height});
}

// An unchanged count succeeds at once. Added places show neither picture until the next
// setRating(), which sets every place; when the row shrinks, the remaining places keep the
// pictures they show.
bool KUIRatingHorizontalBarBase::changePlaceCount(int count, float cellWidth, float height,
                                                  const PlaceMaker& makePlace) {
    if (count == m_count) return true;
    if (count < 1) return false;
    while (m_count < count) {
        // Continues from the last place: with cells of 20 and spacing 4, places at 0, 24 and 48
        // are followed by one at 72.
        const float x =
            m_fullSprites.empty() ? 0 : m_fullSprites.back()->position().x + cellWidth + m_spacing;
        eng::Sprite* full = nullptr;
        eng::Sprite* empty = nullptr;
        if (!makePlace(x, full, empty)) return false;
        full->setVisible(false);
        empty->setVisible(false);
        m_fullSprites.push_back(full);
        m_emptySprites.push_back(empty);
        // Raised with each pair, so that the count still matches both lists if a later makePlace
        // fails.
        ++m_count;
    }
    while (m_count > count) {
        // The lists hold plain pointers, so a sprite is taken out of its batch while its entry can
        // still be read, and the entry goes afterwards.
        m_fullSprites.back()->removeFromParent();
        m_emptySprites.back()->removeFromParent();
        m_fullSprites.pop_back();
        m_emptySprites.pop_back();
        --m_count;
    }
    setRowSize(count, cellWidth, height);
    return true;
}

// Two picture files

KUIRatingHorizontalBar* KUIRatingHorizontalBar::create(const char* fullImage,
                                                       const char* emptyImage, int count,
                                                       float spacing) {
    return eng::create<KUIRatingHorizontalBar>(fullImage, emptyImage, count, spacing);
}

bool KUIRatingHorizontalBar::initWithFileName(const char* fullImage, const char* emptyImage,
                                              int count, float spacing) {
    if (fullImage == nullptr || emptyImage == nullptr || count < 1 || spacing < 0) return false;
    if (!eng::Layer::init()) return false;
    m_spacing = spacing;
    m_emptyBatch = m_textures.createSpriteBatchNode(emptyImage);
    m_fullBatch = m_textures.createSpriteBatchNode(fullImage);
    // Must come before fullSize(), which reads the texture of m_fullBatch.
    if (!m_emptyBatch || !m_fullBatch) return false;
    const float step = fullSize().width + spacing;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* full = nullptr;
        eng::Sprite* empty = nullptr;
        if (!addPlace(step * i, full, empty)) return false;
        // addPlace() leaves both pictures hidden; showing the empty one makes a new row start at
        // rating 0.
        empty->setVisible(true);
        m_fullSprites.push_back(full);
        m_emptySprites.push_back(empty);
    }
    m_count = count;
    setRowSize(count, fullSize().width, fullSize().height);
    addChild(m_fullBatch);
    addChild(m_emptyBatch);
    return true;
}

// The full picture alone sets the cell size; an empty picture of another size doesn't change the
// step.
eng::Size KUIRatingHorizontalBar::fullSize() const { return m_fullBatch->texture()->contentSize(); }

bool KUIRatingHorizontalBar::addPlace(float x, eng::Sprite*& full, eng::Sprite*& empty) {
    full = eng::Sprite::createWithTexture(m_fullBatch->texture());
    empty = eng::Sprite::createWithTexture(m_emptyBatch->texture());
    // Both sprites are checked before either joins a batch, so a failure never leaves half a place
    // behind.
    if (full == nullptr || empty == nullptr) return false;
    m_fullBatch->addChild(placeSprite(full, x, false));
    m_emptyBatch->addChild(placeSprite(empty, x, false));
    return true;
}

bool KUIRatingHorizontalBar::setMax(int count) {
    return changePlaceCount(count, fullSize().width, fullSize().height,
                            [this](float x, eng::Sprite*& full, eng::Sprite*& empty) {
                                return addPlace(x, full, empty);
                            });
}

// Two frames of one atlas

KUIRatingHorizontalBarSpriteFrame* KUIRatingHorizontalBarSpriteFrame::create(
    const char* atlasImage, const char* atlasPlist, const char* fullFrame, const char* emptyFrame,
    int count, float spacing) {
    return eng::create<KUIRatingHorizontalBarSpriteFrame>(atlasImage, atlasPlist, fullFrame,
                                                          emptyFrame, count, spacing);
}

bool KUIRatingHorizontalBarSpriteFrame::initWithSpriteFrameName(const char* atlasImage,
                                                                const char* atlasPlist,
                                                                const char* fullFrame,
                                                                const char* emptyFrame, int count,
                                                                float spacing) {
    if (!atlasImage || !atlasPlist || !fullFrame || !emptyFrame || count <= 0 || spacing < 0) {
        return false;
    }
    if (!eng::Layer::init()) return false;
    m_spacing = spacing;
    // The loader gives a weak pointer. Locking it turns an expired or empty one into null for the
    // check below and holds the atlas while its texture is fetched.
    std::shared_ptr<KCacheTextureAtlas> atlas =
        m_textures.loadTextureAtlas(atlasImage, atlasPlist).lock();
    if (!atlas) return false;
    m_batch = eng::SpriteBatch::create(atlas->getTexture(), KCacheLocalManager::kBatchCapacity);
    if (!m_batch) return false;
    // Kept as strings because setMax() needs the names again, after the caller's pointers may have
    // gone.
    m_fullFrame = fullFrame;
    m_emptyFrame = emptyFrame;
    float x = 0;
    for (int i = 0; i < count; ++i) {
        eng::Sprite* full = nullptr;
        eng::Sprite* empty = nullptr;
        if (!addPlace(x, full, empty)) return false;
        empty->setVisible(true);
        m_fullSprites.push_back(full);
        m_emptySprites.push_back(empty);
        // The cell takes the larger of the two frames in each direction, so a full frame of 20 by
        // 18 and an empty one of 18 by 20 give a cell of 20 by 20. setMax() uses the same cell
        // later.
        m_cellSize.width =
            std::max({m_cellSize.width, full->contentSize().width, empty->contentSize().width});
        m_cellSize.height =
            std::max({m_cellSize.height, full->contentSize().height, empty->contentSize().height});
        x += m_cellSize.width + spacing;
    }
    m_count = count;
    // x already includes a gap after the last place: 3 cells of 20 with spacing 4 leave x at 72
    // and a width of 68.
    setContentSize({std::max(0.0f, x - spacing), m_cellSize.height});
    addChild(m_batch);
    return true;
}

bool KUIRatingHorizontalBarSpriteFrame::addPlace(float x, eng::Sprite*& full, eng::Sprite*& empty) {
    empty = m_textures.createWithSpriteFrameName(m_emptyFrame.c_str());
    full = m_textures.createWithSpriteFrameName(m_fullFrame.c_str());
    if (full == nullptr || empty == nullptr) return false;
    m_batch->addChild(placeSprite(empty, x, false), kEmptyZ);
    m_batch->addChild(placeSprite(full, x, false), kFullZ);
    return true;
}

bool KUIRatingHorizontalBarSpriteFrame::setMax(int count) {
    return changePlaceCount(count, m_cellSize.width, m_cellSize.height,
                            [this](float x, eng::Sprite*& full, eng::Sprite*& empty) {
                                return addPlace(x, full, empty);
                            });
}
