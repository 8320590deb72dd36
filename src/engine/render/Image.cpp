#include <png.h>

#include <bit>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {

namespace {

// Larger sides than this are a corrupt header, not a picture of ours.
constexpr png_uint_32 kMaxSide = 16384;
constexpr int kChannels = 4;

// What libpng's callbacks need. Everything with a destructor lives in the caller's frame, so
// that libpng's longjmp on an error skips no destructor.
struct PngSource {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t offset = 0;
    char error[128] = "";
};

void onPngError(png_structp png, png_const_charp message) {
    auto* source = static_cast<PngSource*>(png_get_error_ptr(png));
    std::snprintf(source->error, sizeof source->error, "%s", message);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

void readFromMemory(png_structp png, png_bytep out, png_size_t length) {
    auto* source = static_cast<PngSource*>(png_get_io_ptr(png));
    if (source->size - source->offset < length) png_error(png, "the file is truncated");
    std::copy_n(source->data + source->offset, length, out);
    source->offset += length;
}

// Decodes into image and rows, which the caller owns; false after a libpng error.
bool readPng(png_structp png, png_infop info, Image& image, std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxSide, kMaxSide);
#ifdef PNG_IGNORE_ADLER32
    // The chunks' CRCs already guard every compressed byte; the stream's own sum costs a tenth
    // of a picture's decoding for nothing.
    png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);

    image.width = static_cast<int>(png_get_image_width(png, info));
    image.height = static_cast<int>(png_get_image_height(png, info));
    std::size_t stride = static_cast<std::size_t>(image.width) * kChannels;
    image.pixels.resize(stride * image.height);
    rows.resize(image.height);
    for (int y = 0; y < image.height; ++y) rows[y] = image.pixels.data() + stride * y;
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    return true;
}

// Straight alpha to premultiplied, exactly (c * a + 127) / 255 for each colour, a pixel as one
// word with red and blue side by side in it. Branch-free, so that the compiler can take many
// pixels a step: every picture of a scene passes through here while the scene is built.
void premultiply(std::vector<std::uint8_t>& pixels) {
    static_assert(std::endian::native == std::endian::little, "alpha is the word's top byte");
    const std::size_t count = pixels.size() / kChannels;
    std::uint8_t* at = pixels.data();
    for (std::size_t i = 0; i < count; ++i, at += kChannels) {
        std::uint32_t p;
        std::memcpy(&p, at, sizeof p);
        const std::uint32_t a = p >> 24;
        // (t + t / 256) / 256 with t = c * a + 128 is the rounded quotient by 255; a lane of
        // 16 bits holds it without carrying into the next.
        std::uint32_t rb = (p & 0x00FF00FFu) * a + 0x00800080u;
        rb = ((rb + ((rb >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
        std::uint32_t g = ((p >> 8) & 0xFFu) * a + 0x80u;
        g = ((g + (g >> 8)) >> 8) & 0xFFu;
        p = rb | (g << 8) | (a << 24);
        std::memcpy(at, &p, sizeof p);
    }
}

std::vector<std::uint8_t> unpremultiplied(const std::vector<std::uint8_t>& pixels) {
    std::vector<std::uint8_t> out(pixels);
    for (std::size_t i = 0; i < out.size(); i += kChannels) {
        unsigned a = out[i + 3];
        for (int c = 0; c < 3; ++c) {
            out[i + c] = a == 0 ? 0 : std::min(255u, (out[i + c] * 255 + a / 2) / a);
        }
    }
    return out;
}

// Writes rows that the caller owns; false after a libpng error.
bool writePng(png_structp png, png_infop info, std::FILE* file, const Image& image,
              std::vector<png_bytep>& rows) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_set_IHDR(png, info, image.width, image.height, 8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    return true;
}

}  // namespace

Image Image::loadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log("Image: can't open %s", path.c_str());
        return {};
    }
    std::vector<std::uint8_t> data{std::istreambuf_iterator<char>(in),
                                   std::istreambuf_iterator<char>()};
    return decodePng(data.data(), data.size(), path);
}

Image Image::decodePng(const std::uint8_t* data, std::size_t size, const std::string& name) {
    constexpr std::size_t kSignatureSize = 8;
    if (size < kSignatureSize || png_sig_cmp(data, 0, kSignatureSize) != 0) {
        log("Image: %s is not a PNG file", name.c_str());
        return {};
    }
    PngSource source{data, size};
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, &source, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        log("Image: out of memory reading %s", name.c_str());
        return {};
    }
    png_set_read_fn(png, &source, readFromMemory);

    Image image;
    std::vector<png_bytep> rows;
    bool ok = readPng(png, info, image, rows);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        log("Image: can't decode %s (%s)", name.c_str(), source.error);
        return {};
    }
    premultiply(image.pixels);
    return image;
}

bool Image::savePng(const std::string& path) const {
    if (empty() || pixels.size() != static_cast<std::size_t>(width) * height * kChannels) {
        log("Image: nothing to save to %s", path.c_str());
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr) {
        log("Image: can't write %s", path.c_str());
        return false;
    }
    PngSource errors;
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &errors, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;

    std::vector<std::uint8_t> straight = unpremultiplied(pixels);
    std::vector<png_bytep> rows(height);
    std::size_t stride = static_cast<std::size_t>(width) * kChannels;
    for (int y = 0; y < height; ++y) rows[y] = straight.data() + stride * y;

    bool ok = info != nullptr && writePng(png, info, file, *this, rows);
    png_destroy_write_struct(&png, &info);
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        log("Image: can't write %s (%s)", path.c_str(), errors.error);
        std::remove(path.c_str());
    }
    return ok;
}

}  // namespace eng
