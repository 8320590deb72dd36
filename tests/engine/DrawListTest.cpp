#include <gtest/gtest.h>

#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace {

using eng::Blend;
using eng::DrawList;

eng::Texture* texture() {
    // A texture without pixels is enough to tell batches apart.
    auto* t = new eng::Texture();
    t->autorelease();
    return t;
}

TEST(DrawList, BatchesConsecutiveQuadsOfOneTextureAndBlend) {
    DrawList list;
    eng::Texture* a = texture();
    eng::Texture* b = texture();
    eng::Vertex quad[4];
    list.addQuad(a, Blend::Normal, quad);
    list.addQuad(a, Blend::Normal, quad);
    list.addQuad(a, Blend::Additive, quad);
    list.addQuad(b, Blend::Additive, quad);
    list.beginClip();
    list.addQuad(nullptr, Blend::Normal, quad);
    list.endClipShape(0.5f);
    list.addQuad(b, Blend::Additive, quad);  // the same as before the clip, yet a new call
    list.endClip();

    ASSERT_EQ(list.drawCallCount(), 5u);
    EXPECT_EQ(list.batches()[0].indexCount, 12u);
    EXPECT_EQ(list.batches()[1].firstIndex, 12u);
    EXPECT_EQ(list.vertices().size(), 24u);
    // Indices point at the right quad: the second quad's first triangle starts at vertex 4.
    EXPECT_EQ(list.indices()[6], 4u);
    EXPECT_EQ(list.indices()[11], 7u);
    using K = DrawList::CommandKind;
    std::vector<K> kinds;
    for (const auto& c : list.commands()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<K>{K::Triangles, K::Triangles, K::Triangles, K::BeginClip,
                                     K::Triangles, K::EndClipShape, K::Triangles, K::EndClip}));
    EXPECT_FLOAT_EQ(list.commands()[5].value, 0.5f);
    list.clear();
    EXPECT_EQ(list.drawCallCount(), 0u);
    EXPECT_TRUE(list.commands().empty());
}

}  // namespace
