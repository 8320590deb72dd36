#pragma once

#include <optional>
#include <string>
#include <utility>

#include "engine/base/Object.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace eng {

// A picture drawn at run time (the share card's screenshot): nodes visited between begin()
// and end() land in its texture, one design unit to one pixel, and the node then draws that
// texture like a sprite. end() draws at once through the director's renderer, so the picture
// can be saved straight after; a frame's draw list may also name it as a target.
class RenderTexture : public Node {
public:
    struct ClearColor {
        float r = 0, g = 0, b = 0, a = 0;
    };

    static RenderTexture* create(int width, int height);
    bool init(int width, int height);

    Texture* texture() const { return m_texture.get(); }

    // Starts a capture that draws over what the texture holds, or over a clear colour
    // (straight alpha, 0 to 1).
    void begin();
    void beginWithClear(float r, float g, float b, float a);
    // Visits node, placed as it stands in the world, into the capture.
    void capture(Node* node);
    // The capture's list, for visits with a transform of the caller's.
    DrawList& captureList() { return m_capture; }
    // Draws the capture into the texture. Without a renderer nothing is drawn.
    void end();
    bool isCapturing() const { return m_capturing; }

    // Writes what the texture holds as an upright PNG; false (and a log line) without GL or
    // when the file can't be written.
    bool saveToFile(const std::string& path);

    // For the renderer: the clear asked for by beginWithClear, premultiplied, once.
    std::optional<ClearColor> takePendingClear() { return std::exchange(m_pendingClear, {}); }

    void draw(DrawList& out, const Affine& toWorld) override;

private:
    Ref<Texture> m_texture;
    DrawList m_capture;
    std::optional<ClearColor> m_pendingClear;
    bool m_capturing = false;
};

}  // namespace eng
