#pragma once

#include "engine/scene/Node.h"

namespace eng {

// Shows its children only where its stencil draws. The stencil is a node of its own (not a
// child) placed in the clip node's space; its drawing is the shape, and with an alpha threshold
// below 1 only the stencil's pixels more opaque than the threshold count.
class ClipNode : public Node {
public:
    static constexpr float kNoAlphaTest = 1;

    static ClipNode* create(Node* stencil = nullptr) { return eng::create<ClipNode>(stencil); }
    bool init(Node* stencil);

    void setStencil(Node* stencil);
    Node* stencil() const { return m_stencil; }
    void setAlphaThreshold(float threshold) { m_alphaThreshold = threshold; }
    float alphaThreshold() const { return m_alphaThreshold; }

    // The stencil lives on stage with the clip node, so its actions run.
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    void onExit() override;
    void cleanup() override;

    // Without a stencil the children draw unclipped.
    void visit(DrawList& out, const Affine& parentToWorld, bool parentDirty) override;

private:
    Ref<Node> m_stencil;
    float m_alphaThreshold = kNoAlphaTest;
};

}  // namespace eng
