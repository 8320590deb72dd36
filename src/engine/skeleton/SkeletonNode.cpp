/*
 * Joins an animation state and a pose, both built on the same loaded data, to a scene node that
 * draws the result as quads. Stepping only advances the state and marks the pose stale; drawing,
 * or looking up a bone, brings the pose up to date first. Clearing tracks or resetting the pose
 * does so beforehand too, so that movement still pending is neither lost nor applied late.
 */
#include "engine/skeleton/SkeletonNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

SkeletonNode* SkeletonNode::create(const std::string& jsonPath, const std::string& atlasPath,
                                   float scale) {
    SkeletonData* data = SkeletonData::cached(jsonPath, atlasPath, scale);
    return data ? createWithData(data) : nullptr;
}

SkeletonNode* SkeletonNode::createWithData(SkeletonData* data) {
    return eng::create<SkeletonNode>(data);
}

SkeletonNode::SkeletonNode() = default;
SkeletonNode::~SkeletonNode() = default;

bool SkeletonNode::init(SkeletonData* data) {
    if (data == nullptr || !Node::init()) return false;
    m_data = data;
    m_pose = std::make_unique<SkeletonPose>(*data);
    m_state = std::make_unique<AnimationState>(*data, m_listeners);
    for (const TextAtlas::Page& page : data->atlas.pages) {
        // Adds an entry even for a null texture, so that positions here keep matching the page
        // numbers in the attachments; draw skips the null ones.
        m_pages.emplace_back(TextureCache::shared().add(page.path));
    }
    for (const SlotData& slot : data->slots)
        m_slotBones.push_back(static_cast<std::size_t>(slot.bone));
    m_pose->updateWorld(m_flipX);
    tick(true);
    return true;
}

const Animation* SkeletonNode::animationNamed(const std::string& name) const {
    const Animation* animation = m_data->findAnimation(name);
    if (animation == nullptr) log("skeleton: no animation \"%s\"", name.c_str());
    return animation;
}

TrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const Animation* animation = animationNamed(name);
    if (animation == nullptr) return nullptr;
    // The replaced entry's end listener may drop the last other count to this node.
    Ref<SkeletonNode> keep(this);
    TrackEntry* entry = m_state->setAnimation(track, animation, loop);
    // Lets a draw that comes before the next update already show the new animation.
    m_poseStale = true;
    tick(true);
    return entry;
}

TrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const Animation* animation = animationNamed(name);
    if (animation == nullptr) return nullptr;
    TrackEntry* entry = m_state->addAnimation(track, animation, loop, delay);
    m_poseStale = true;
    tick(true);
    return entry;
}

void SkeletonNode::clearTracks() {
    // Time stepped since the last draw is applied while the tracks still exist; otherwise the pose
    // would freeze at an older moment.
    catchUp();
    m_state->clearTracks();
    tick(false);
}

void SkeletonNode::clearTrack(int track) {
    catchUp();
    m_state->clearTrack(track);
    // Another track may still be playing, so stepping stops only once the state is idle.
    tick(!m_state->idle());
}

// A skeleton with nothing to play leaves the scheduler until it is given something: most of the
// floor's skeletons wait hidden and empty, and stepping them each frame was a cost of its own.
void SkeletonNode::tick(bool on) {
    if (on == m_ticking) return;
    m_ticking = on;
    if (on) {
        scheduleUpdate();
    } else {
        unscheduleUpdate();
    }
}

void SkeletonNode::setToSetupPose() {
    // Clears the stale flag first: a pending apply would otherwise overwrite the set-up pose at
    // the next draw.
    catchUp();
    m_pose->setToSetupPose();
    m_pose->updateWorld(m_flipX);
}

bool SkeletonNode::setSkin(const std::string& name) { return m_pose->setSkin(name); }

Bone* SkeletonNode::findBone(const std::string& name) {
    int index = m_data->findBone(name);
    if (index < 0) return nullptr;
    catchUp();
    // Points into the pose's own bones, so it must not outlive the node.
    return &m_pose->bones()[static_cast<std::size_t>(index)];
}

void SkeletonNode::catchUp() const {
    if (m_poseStale) {
        m_poseStale = false;
        m_state->apply(*m_pose);
    }
    // Runs even when the pose isn't stale, because flipping the node or a bone doesn't set that
    // flag. Bones that haven't moved keep their transforms.
    m_pose->updateWorld(m_flipX);
}

void SkeletonNode::update(float dt) {
    // A listener may remove the node during the step, and the flag below is written after it.
    Ref<SkeletonNode> keep(this);
    m_state->update(dt);
    m_poseStale = true;
}

void SkeletonNode::draw(DrawList& out, const Affine& toWorld) {
    catchUp();
    Color3 color = displayedColor();
    float opacity = displayedOpacity() / 255.0f;
    const std::vector<SlotState>& slots = m_pose->slots();
    const std::vector<Bone>& bones = m_pose->bones();
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const Attachment* shown = m_pose->attachment(i);
        if (shown == nullptr) continue;
        Texture* texture = m_pages[static_cast<std::size_t>(shown->page)];
        const Tint& tint = slots[i].tint;
        // With tint alpha 0.5 and node opacity 51, this is 0.5 * 0.2 = 0.1; a full white tint and
        // colour then give 0.1 in every channel.
        float alpha = tint.a * opacity;
        if (texture == nullptr || alpha <= 0) continue;

        // Premultiplied, as every texture is.
        Color4 shade{channelOf(tint.r * color.r / 255 * alpha),
                     channelOf(tint.g * color.g / 255 * alpha),
                     channelOf(tint.b * color.b / 255 * alpha), channelOf(alpha)};
        const Affine m = toWorld * bones[m_slotBones[i]].worldTransform();
        // Corners run in rows, not round the edge: 0 and 1 share v1, 0 and 2 share u0.
        const float us[4] = {shown->u0, shown->u1, shown->u0, shown->u1};
        const float vs[4] = {shown->v1, shown->v1, shown->v0, shown->v0};
        Vertex quad[4];
        for (int c = 0; c < 4; ++c) {
            Vec2 p = m.apply(shown->corners[c]);
            quad[c] = {p.x, p.y, us[c], vs[c], shade};
        }
        out.addQuad(texture, Blend::Normal, quad);
    }
}

}  // namespace eng
