/*
 * Checks how PNG data becomes an Image and goes back to a file. Small files embedded as bytes, and
 * one made with libpng on the spot, pass through decode, and the pixels must come out as four
 * premultiplied bytes each, with rows from the top. Broken input and failed file access must give
 * an empty image or false, together with a log line naming the file, which LogCapture collects.
 */
#include <gtest/gtest.h>
#include <png.h>

#include <cstring>
#include <string>
#include <string_view>

#include "TempFolder.h"
#include "engine/render/Texture.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

// Rgba 2 x 2, eight bits a channel
constexpr char kRgba[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
    "\x00\x02\x08\x06\x00\x00\x00\x72\xb6\x0d\x24\x00\x00\x00\x19\x49\x44\x41\x54\x78\x9c\x05"
    "\xc1\x01\x01\x00\x00\x08\x80\x20\x7a\xd6\xb4\x9e\x1b\x88\x93\x86\x94\x7d\x3b\x27\x06\xbc"
    "\xe8\x9c\xc1\x8a\x00\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// Palette 2 x 1 of one bit a pixel, with a transparency chunk
constexpr char kPalette[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x02\x00\x00"
    "\x00\x01\x01\x03\x00\x00\x00\xce\xec\xed\xc9\x00\x00\x00\x06\x50\x4c\x54\x45\xff\x00\x00"
    "\x00\x00\xff\x6c\xa1\xfd\x8e\x00\x00\x00\x02\x74\x52\x4e\x53\xff\x33\x5a\x67\x51\x5c\x00"
    "\x00\x00\x0a\x49\x44\x41\x54\x78\x9c\x63\x70\x00\x00\x00\x42\x00\x41\x29\x37\xf4\xef\x00"
    "\x00\x00\x00\x49\x45\x4e\x44\xae\x42\x60\x82";
// GreyAlpha 1 x 2
constexpr char kGreyAlpha[] =
    "\x89\x50\x4e\x47\x0d\x0a\x1a\x0a\x00\x00\x00\x0d\x49\x48\x44\x52\x00\x00\x00\x01\x00\x00"
    "\x00\x02\x08\x04\x00\x00\x00\x33\x88\x7e\xac\x00\x00\x00\x0e\x49\x44\x41\x54\x78\x9c\x63"
    "\x38\xf1\x9f\x21\x25\x0d\x00\x09\x18\x02\x92\xa8\xc3\xa0\xe8\x00\x00\x00\x00\x49\x45\x4e"
    "\x44\xae\x42\x60\x82";

// PNG data is full of zero bytes, so the length has to come from sizeof on the array, less the
// zero that ends the literal.
std::string_view bytes(const char* data, std::size_t sizeWithNul) {
    return {data, sizeWithNul - 1};
}

// The name plays no part in the decoding itself; the tests for broken files look for it in the
// log.
eng::Image decode(std::string_view file, const std::string& name = "test.png") {
    return eng::Image::decodePng(reinterpret_cast<const std::uint8_t*>(file.data()), file.size(),
                                 name);
}

TEST(ImageTest, DecodesEveryKindOfPngToPremultipliedRowsFromTheTop) {
    struct Case {
        std::string_view file;
        int width, height;
        Pixels pixels;
    };
    // Whatever the kind of file, the result has four bytes a pixel: 16 for 2 x 2 and 8 for two
    // pixels in a row or a column. Grey is repeated in red, green and blue, and no colour exceeds
    // its alpha.
    const Case cases[] = {
        {bytes(kRgba, sizeof kRgba),
         2,
         2,
         {128, 0, 0, 128, 0, 255, 0, 255, 0, 0, 0, 0, 64, 64, 64, 64}},
        {bytes(kPalette, sizeof kPalette), 2, 1, {255, 0, 0, 255, 0, 0, 51, 51}},
        {bytes(kGreyAlpha, sizeof kGreyAlpha), 1, 2, {200, 200, 200, 255, 40, 40, 40, 102}},
    };
    for (const Case& c : cases) {
        eng::Image image = decode(c.file);
        EXPECT_EQ(image.width, c.width);
        EXPECT_EQ(image.height, c.height);
        EXPECT_EQ(image.pixels, c.pixels);
    }
}

// Every colour under every alpha, against the rounded product: the decoder premultiplies a
// whole word at a time, and one lane carrying into the next would show here.
TEST(ImageTest, PremultipliesEveryColourUnderEveryAlphaToTheRoundedProduct) {
    // Alpha runs down the rows and colour along the columns, so 256 x 256 pixels hold every pair.
    // The three colour bytes of a pixel run through the values in different orders, so
    // neighbouring lanes carry different products.
    constexpr int kSide = 256;
    Pixels straight;
    for (int a = 0; a < kSide; ++a) {
        for (int c = 0; c < kSide; ++c) {
            const auto v = static_cast<std::uint8_t>(c);
            straight.insert(straight.end(),
                            {v, static_cast<std::uint8_t>(255 - c),
                             static_cast<std::uint8_t>(c ^ 0x5a), static_cast<std::uint8_t>(a)});
        }
    }
    // The file is written with libpng directly because these pixels are straight, while savePng
    // starts from premultiplied ones.
    png_image spec{};
    spec.version = PNG_IMAGE_VERSION;
    spec.width = kSide;
    spec.height = kSide;
    spec.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer the first call only works out the size; the second one writes into a string
    // of that length. A row stride of 0 means rows without gaps.
    ASSERT_TRUE(png_image_write_to_memory(&spec, nullptr, &size, 0, straight.data(), 0, nullptr));
    std::string file(size, '\0');
    ASSERT_TRUE(
        png_image_write_to_memory(&spec, file.data(), &size, 0, straight.data(), 0, nullptr));

    eng::Image image = decode(file);
    ASSERT_EQ(image.pixels.size(), straight.size());
    int wrong = 0;
    for (std::size_t i = 0; i < straight.size(); ++i) {
        // Setting the two low bits of the index leads to the alpha of the same pixel: bytes 4 to 7
        // all look at byte 7.
        const unsigned a = straight[i | 3];
        // Adding 127 before the division rounds to the nearest: 128 under 127 is 63.75, and (16256
        // + 127) / 255 gives 64. Alpha itself passes through unchanged.
        const unsigned want = i % 4 == 3 ? a : (straight[i] * a + 127) / 255;
        // Every wrong byte is counted, but only the first five are described, so a broken formula
        // doesn't flood the output. The count goes up only when the comparison before it fails.
        if (image.pixels[i] != want && ++wrong <= 5) {
            ADD_FAILURE() << "byte " << i % 4 << " of " << unsigned{straight[i]} << " under " << a
                          << ": " << unsigned{image.pixels[i]} << ", not " << want;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ImageTest, SavedFileReadsBackTheSamePixels) {
    testutil::TempFolder folder;
    eng::Image original = decode(bytes(kRgba, sizeof kRgba));
    ASSERT_TRUE(original.savePng(folder.file("again.png")));
    eng::Image again = eng::Image::loadPng(folder.file("again.png"));
    EXPECT_EQ(again.width, 2);
    EXPECT_EQ(again.height, 2);
    // Saving has to undo the premultiplying that loading does again, or half-transparent pixels
    // would come back darker.
    EXPECT_EQ(again.pixels, original.pixels);
}

TEST(ImageTest, BrokenFilesGiveAnEmptyImageAndOneLineNamingThem) {
    const std::string_view good = bytes(kRgba, sizeof kRgba);
    const std::string_view cases[] = {
        {},                                // empty
        "GIF89a this is not a png",        // garbage
        good.substr(0, 8),                 // the signature only
        good.substr(0, 40),                // cut in the middle of the pixels
        good.substr(0, good.size() - 12),  // the end chunk missing
    };
    for (std::string_view file : cases) {
        SCOPED_TRACE(file.size());
        // A fresh capture for each case, so that the single line expected below belongs to this
        // file alone.
        testutil::LogCapture log;
        eng::Image image = decode(file, "image/broken.png");
        EXPECT_TRUE(image.empty());
        EXPECT_TRUE(image.pixels.empty());
        EXPECT_EQ(log.lines().size(), 1u);
        EXPECT_EQ(log.count("image/broken.png"), 1);
    }
}

TEST(ImageTest, CorruptPixelDataIsAnErrorToo) {
    std::string file(bytes(kRgba, sizeof kRgba));
    // The signature and header chunk take 33 bytes and the next chunk's length and type 8 more, so
    // its data starts at 41 and byte 45 lies inside. An exclusive or with a nonzero value is sure
    // to change the byte.
    file[45] ^= 0x5a;  // inside the compressed pixels: the checksum no longer holds
    testutil::LogCapture log;
    EXPECT_TRUE(decode(file, "image/flipped.png").empty());
    EXPECT_EQ(log.count("image/flipped.png"), 1);
}

TEST(ImageTest, MissingFileAndUnwritablePathAreLoggedFailures) {
    testutil::TempFolder folder;
    // One capture serves all three failures, which are told apart by the file name each leaves in
    // the log.
    testutil::LogCapture log;
    EXPECT_TRUE(eng::Image::loadPng(folder.file("none.png")).empty());
    EXPECT_EQ(log.count("none.png"), 1);

    eng::Image image = decode(bytes(kRgba, sizeof kRgba));
    EXPECT_FALSE(image.savePng(folder.file("no/such/folder.png")));
    EXPECT_EQ(log.count("folder.png"), 1);
    // An image without pixels is refused although the folder exists and could be written to.
    EXPECT_FALSE(eng::Image{}.savePng(folder.file("empty.png")));
    EXPECT_EQ(log.count("empty.png"), 1);
}

}  // namespace
