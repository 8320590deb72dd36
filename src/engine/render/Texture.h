#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Types.h"

namespace eng {

// Pixels in memory: RGBA, 8 bits a channel, rows from the top, premultiplied alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width * height * 4

    bool empty() const { return width <= 0 || height <= 0; }
    // Reads a PNG file (straight alpha in the file); an empty image and a log line when the file
    // is missing, truncated or not a PNG.
    static Image loadPng(const std::string& path);
    static Image decodePng(const std::uint8_t* data, std::size_t size, const std::string& name);
    // Writes straight alpha, upright; false when the file can't be written.
    bool savePng(const std::string& path) const;
};

// A picture the renderer can draw. It keeps its pixels so that it comes back after a lost GL
// context; without GL it is a size and a pixel copy only.
class Texture : public Object {
public:
    // Null for an empty image or one whose pixels don't match its size.
    static Texture* createWithImage(Image image, std::string key = {});
    Texture();
    ~Texture() override;
    bool init(Image image, std::string key);

    int pixelWidth() const { return m_image.width; }
    int pixelHeight() const { return m_image.height; }
    // The size in design units: textures are drawn one pixel to one unit unless a label asks
    // for a density.
    Size contentSize() const { return {m_image.width / m_density, m_image.height / m_density}; }
    void setDensity(float pixelsPerUnit) { m_density = pixelsPerUnit; }
    float density() const { return m_density; }
    const std::string& key() const { return m_key; }
    const Image& image() const { return m_image; }
    // Replaces the pixels (labels re-rasterise into the same texture).
    void setImage(Image image);
    // False while the image is empty or its pixels don't match its size: nothing is drawn then.
    bool hasPixels() const;

    // The renderer's handle; 0 when not on the GPU (yet, or at all).
    std::uint32_t glName() const { return m_glName; }
    void setGlName(std::uint32_t name) { m_glName = name; }
    bool needsUpload() const { return m_dirty; }
    void markUploaded() { m_dirty = false; }
    // A render texture's framebuffer and the stencil buffer beside it; 0 for other textures.
    std::uint32_t glFramebuffer() const { return m_glFramebuffer; }
    std::uint32_t glStencilBuffer() const { return m_glStencilBuffer; }
    void setGlFramebuffer(std::uint32_t framebuffer, std::uint32_t stencil) {
        m_glFramebuffer = framebuffer, m_glStencilBuffer = stencil;
    }
    // After a lost context every handle is stale: forget it and upload again.
    void invalidateGpuCopy() {
        m_glName = 0, m_glFramebuffer = 0, m_glStencilBuffer = 0, m_dirty = true;
    }
    // Puts read-back pixels in place of the kept copy without asking for an upload: the GPU
    // already has them (a render texture keeps what was drawn into it across a lost context).
    void keepGpuPixels(Image image);

    // Every texture alive, for the renderer's reload after a lost context.
    static void forEachLive(const std::function<void(Texture&)>& fn);
    static std::size_t liveCount();
    // The renderer frees a dying texture's GL names through this; null when there is no GL.
    using GpuRelease = void (*)(Texture& dying);
    static void setGpuRelease(GpuRelease release);

private:
    Image m_image;
    std::string m_key;
    float m_density = 1;
    std::uint32_t m_glName = 0;
    std::uint32_t m_glFramebuffer = 0;
    std::uint32_t m_glStencilBuffer = 0;
    bool m_dirty = true;
};

}  // namespace eng
