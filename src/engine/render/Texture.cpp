/*
 * Keeps each texture's pixels, plus a set of the live textures that the constructor and destructor
 * maintain. setImage() flags the new pixels for upload, while keepGpuPixels() leaves the flag as
 * it is. The release hook is one global for all textures and runs from the destructor.
 */
#include "engine/render/Texture.h"

#include <unordered_set>

namespace eng {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

Texture::GpuRelease g_gpuRelease = nullptr;

bool isWhole(const Image& image) {
    // The cast comes first, so the product is computed in size_t and not in int.
    return !image.empty() && image.pixels.size() == static_cast<std::size_t>(image.width) *
                                                        image.height * kBytesPerPixel;
}

}  // namespace

Texture* Texture::createWithImage(Image image, std::string key) {
    return create<Texture>(std::move(image), std::move(key));
}

Texture::Texture() { liveTextures().insert(this); }

Texture::~Texture() {
    liveTextures().erase(this);
    // The GL names are still readable here; a texture that has none skips the hook.
    if (g_gpuRelease && (m_glName != 0 || m_glFramebuffer != 0)) g_gpuRelease(*this);
}

bool Texture::init(Image image, std::string key) {
    if (!isWhole(image)) return false;
    m_image = std::move(image);
    m_key = std::move(key);
    return true;
}

void Texture::setImage(Image image) {
    m_image = std::move(image);
    m_dirty = true;
}

bool Texture::hasPixels() const { return isWhole(m_image); }

void Texture::keepGpuPixels(Image image) { m_image = std::move(image); }

void Texture::forEachLive(const std::function<void(Texture&)>& fn) {
    // fn must not create or destroy textures, since that changes the set being walked.
    for (Texture* texture : liveTextures()) fn(*texture);
}

std::size_t Texture::liveCount() { return liveTextures().size(); }

void Texture::setGpuRelease(GpuRelease release) { g_gpuRelease = release; }

}  // namespace eng
