/*
 * Brackets the children's drawing with clip commands: the stencil is visited first as the shape,
 * then Node::visit() draws the rest inside it. As the stencil is no child, each stage call is
 * passed on to it by hand. On entering the node goes first, on leaving the stencil does.
 */
#include "engine/scene/ClipNode.h"

#include "engine/render/DrawList.h"

namespace eng {

bool ClipNode::init(Node* stencil) {
    setStencil(stencil);
    return true;
}

void ClipNode::setStencil(Node* stencil) {
    if (stencil == m_stencil) return;
    if (m_stencil && isRunning()) {
        m_stencil->onExitTransitionDidStart();
        m_stencil->onExit();
    }
    m_stencil = stencil;
    // A stencil set while the node is on stage has missed the enter calls, so it gets them here;
    // otherwise onEnter() passes them on later.
    if (m_stencil && isRunning()) {
        m_stencil->onEnter();
        m_stencil->onEnterTransitionDidFinish();
    }
}

void ClipNode::onEnter() {
    Node::onEnter();
    if (m_stencil) m_stencil->onEnter();
}

void ClipNode::onEnterTransitionDidFinish() {
    Node::onEnterTransitionDidFinish();
    if (m_stencil) m_stencil->onEnterTransitionDidFinish();
}

void ClipNode::onExitTransitionDidStart() {
    if (m_stencil) m_stencil->onExitTransitionDidStart();
    Node::onExitTransitionDidStart();
}

void ClipNode::onExit() {
    if (m_stencil) m_stencil->onExit();
    Node::onExit();
}

void ClipNode::cleanup() {
    if (m_stencil) m_stencil->cleanup();
    Node::cleanup();
}

void ClipNode::visit(DrawList& out, const Affine& parentToWorld, bool parentDirty) {
    if (!isVisible()) return;
    if (!m_stencil) {
        Node::visit(out, parentToWorld, parentDirty);
        return;
    }
    // The stencil is placed like a child, under this node's own transform. Node::visit() below
    // gets the parent's transform instead, as it stands for this node itself.
    const Affine toWorld = parentToWorld * nodeToParentTransform();
    out.beginClip();
    m_stencil->visit(out, toWorld, true);
    out.endClipShape(m_alphaThreshold);
    Node::visit(out, parentToWorld, parentDirty);
    out.endClip();
}

}  // namespace eng
