#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteBatch.h"
#include "framework/cache/KCacheLocalManager.h"

// A row of places (stars), each showing a full or an empty picture; a rating of k shows the
// first k full.
class KUIRatingHorizontalBarBase : public eng::Layer {
public:
    // False outside 0 .. the number of places.
    bool setRating(int rating);
    virtual bool setMax(int count) { return true; }

protected:
    // The pictures of one new place, added to the row's batches, or false.
    using PlaceMaker = std::function<bool(float x, eng::Sprite*& full, eng::Sprite*& empty)>;

    // Grows the row with hidden places that makePlace builds one cell apart, or drops the last
    // places; then sizes the row for the new count.
    bool changePlaceCount(int count, float cellWidth, float height, const PlaceMaker& makePlace);
    void setRowSize(int count, float cellWidth, float height);

    std::vector<eng::Sprite*> m_emptySprites;  // children of the row's batches
    std::vector<eng::Sprite*> m_fullSprites;
    int m_count = 0;
    float m_spacing = 0;
};

// A rating row of two picture files.
class KUIRatingHorizontalBar : public KUIRatingHorizontalBarBase {
public:
    // Null for a missing path, a count below 1, a negative spacing or a picture that can't be
    // loaded.
    static KUIRatingHorizontalBar* create(const char* fullImage, const char* emptyImage, int count,
                                          float spacing);
    bool init() override { return false; }
    bool init(const char* fullImage, const char* emptyImage, int count, float spacing) {
        return initWithFileName(fullImage, emptyImage, count, spacing);
    }
    virtual bool initWithFileName(const char* fullImage, const char* emptyImage, int count,
                                  float spacing);
    bool setMax(int count) override;

private:
    bool addPlace(float x, eng::Sprite*& full, eng::Sprite*& empty);
    eng::Size fullSize() const;

    eng::Ref<eng::SpriteBatch> m_emptyBatch;
    eng::Ref<eng::SpriteBatch> m_fullBatch;
    KCacheLocalManager m_textures;
};

// A rating row of two frames of one atlas, which it loads itself.
class KUIRatingHorizontalBarSpriteFrame : public KUIRatingHorizontalBarBase {
public:
    // Null for a missing argument, a count not above 0, a negative spacing or an atlas that
    // can't be loaded.
    static KUIRatingHorizontalBarSpriteFrame* create(const char* atlasImage, const char* atlasPlist,
                                                     const char* fullFrame, const char* emptyFrame,
                                                     int count, float spacing);
    bool init() override { return false; }
    bool init(const char* atlasImage, const char* atlasPlist, const char* fullFrame,
              const char* emptyFrame, int count, float spacing) {
        return initWithSpriteFrameName(atlasImage, atlasPlist, fullFrame, emptyFrame, count,
                                       spacing);
    }
    virtual bool initWithSpriteFrameName(const char* atlasImage, const char* atlasPlist,
                                         const char* fullFrame, const char* emptyFrame, int count,
                                         float spacing);
    bool setMax(int count) override;

private:
    bool addPlace(float x, eng::Sprite*& full, eng::Sprite*& empty);

    eng::Ref<eng::SpriteBatch> m_batch;
    eng::Size m_cellSize;
    std::string m_fullFrame;
    std::string m_emptyFrame;
    KCacheLocalManager m_textures;
};
