#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// The sprite frames of every loaded atlas, by name. Names are global: when two atlases hold the
// same name the later load wins, and removing one atlas leaves the other's frame available.
class FrameCache {
public:
    static FrameCache& shared();

    // Adds the frames of an atlas's property list (a path under the assets folder) on its page,
    // loaded through the texture cache, or on the given texture. Loading a file again replaces
    // its frames and counts as the later load. A missing or malformed file adds nothing, logs
    // one line naming it and answers false.
    bool addFramesFromFile(const std::string& plistPath);
    bool addFramesFromFile(const std::string& plistPath, Texture* texture);
    // Drops the frames that file added; a name it shared with another atlas falls back to that
    // atlas's frame.
    void removeFramesFromFile(const std::string& plistPath);
    void removeAll();

    // Null when no loaded atlas holds the name.
    SpriteFrame* get(const std::string& name) const;
    std::size_t size() const { return m_byName.size(); }

private:
    using NamedFrame = std::pair<std::string, Ref<SpriteFrame>>;
    struct Sheet {
        std::string path;
        std::vector<NamedFrame> frames;
    };

    void addSheet(Sheet sheet);
    // Points name at the frame of the latest loaded sheet that holds it, or drops it.
    void resolve(const std::string& name);

    std::vector<Sheet> m_sheets;  // in load order
    std::unordered_map<std::string, Ref<SpriteFrame>> m_byName;
};

}  // namespace eng
