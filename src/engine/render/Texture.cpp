#include "engine/render/Texture.h"

#include <unordered_set>

#include "engine/render/ImageDecoding.h"

namespace eng {

namespace {

constexpr std::size_t kBytesPerPixel = 4;

std::unordered_set<Texture*>& liveTextures() {
    static std::unordered_set<Texture*> textures;
    return textures;
}

Texture::GpuRelease g_gpuRelease = nullptr;

bool isWhole(const Image& image) {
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
    if (g_gpuRelease && (m_glName != 0 || m_glFramebuffer != 0)) g_gpuRelease(*this);
}

Texture* Texture::createDecoding(int width, int height, std::future<DecodedImage> pixels,
                                 std::string key) {
    return create<Texture>(width, height, std::move(pixels), std::move(key));
}

bool Texture::init(Image image, std::string key) {
    if (!isWhole(image)) return false;
    m_image = std::move(image);
    m_key = std::move(key);
    return true;
}

bool Texture::init(int width, int height, std::future<DecodedImage> pixels, std::string key) {
    if (width <= 0 || height <= 0 || !pixels.valid()) return false;
    m_image.width = width;
    m_image.height = height;
    m_decoding = std::move(pixels);
    m_key = std::move(key);
    return true;
}

void Texture::settle() const {
    if (!m_decoding.valid()) return;
    // Rather than wait idle, help with what is still queued, this picture perhaps among it.
    ImageDecoding::runQueued();
    DecodedImage decoded = m_decoding.get();
    if (decoded.image.width == m_image.width && decoded.image.height == m_image.height &&
        isWhole(decoded.image)) {
        m_image = std::move(decoded.image);
        return;
    }
    m_decodeError = decoded.error.empty() ? "its pixels don't match its header" : decoded.error;
}

void Texture::setImage(Image image) {
    settle();
    m_image = std::move(image);
    m_dirty = true;
}

bool Texture::hasPixels() const {
    settle();
    return isWhole(m_image);
}

void Texture::keepGpuPixels(Image image) {
    settle();
    m_image = std::move(image);
}

void Texture::forEachLive(const std::function<void(Texture&)>& fn) {
    for (Texture* texture : liveTextures()) fn(*texture);
}

std::size_t Texture::liveCount() { return liveTextures().size(); }

void Texture::setGpuRelease(GpuRelease release) { g_gpuRelease = release; }

}  // namespace eng
