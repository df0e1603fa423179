// Pictures from bytes: a real PNG made here, and the bytes a bad download brings.

#include "platform/sdl/SdlImageDecoder.h"

#include "tests/support/PngBytes.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <string>

namespace {

using chan::test::pngBytes;

// A PNG signature and header claiming w x h, with nothing after it.
std::string pngHeader(std::uint32_t w, std::uint32_t h) {
    std::string b("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    for (std::uint32_t v : {w, h}) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            b += static_cast<char>((v >> shift) & 0xFF);
        }
    }
    return b + std::string("\x08\x06\0\0\0", 5);
}

TEST(SdlImageDecoderTest, DecodesAPngToRgbaRows) {
    platform::sdl::SdlImageDecoder decoder;
    std::string error;
    const auto pixels = decoder.decode(pngBytes(3, 2), error);
    ASSERT_TRUE(pixels) << error;
    EXPECT_EQ(pixels->width, 3);
    EXPECT_EQ(pixels->height, 2);
    ASSERT_EQ(pixels->rgba.size(), 24u);
    // Pixel (2, 1).
    EXPECT_EQ(pixels->rgba[(1 * 3 + 2) * 4 + 0], 2);
    EXPECT_EQ(pixels->rgba[(1 * 3 + 2) * 4 + 1], 1);
    EXPECT_EQ(pixels->rgba[(1 * 3 + 2) * 4 + 2], 7);
}

TEST(SdlImageDecoderTest, RefusesWhatIsNotASensiblePicture) {
    struct Case {
        const char* what;
        std::string bytes;
        const char* inError;
    };
    const std::string good = pngBytes(4, 4);
    const Case cases[] = {
        {"empty", "", "not a PNG"},
        {"a web page", "<html>not found</html>", "not a PNG"},
        {"a cut picture", good.substr(0, good.size() / 2), "cannot be decoded"},
        {"a header and nothing else", pngHeader(16, 16), "cannot be decoded"},
        {"a huge picture", pngHeader(100000, 100000), "more than"},
        {"a zero side", pngHeader(0, 10), "0 x 10"},
        {"a huge JPEG", std::string("\xff\xd8\xff\xc0\x00\x11\x08\x50\x00\x50\x00\x03", 12),
         "20480 x 20480"},
    };
    platform::sdl::SdlImageDecoder decoder;
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(decoder.decode(c.bytes, error)) << c.what;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.what << ": " << error;
    }
}

} // namespace
