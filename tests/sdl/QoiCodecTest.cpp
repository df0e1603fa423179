// Sprites through the QOI codec: what is encoded decodes to the same bytes, into rows of any
// pitch, and bytes that are not a picture of the size asked for are refused without a write.
#include "platform/sdl/QoiCodec.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using platform::sdl::QoiCodec;

TEST(QoiCodec, ASpriteComesBackAsItWasAndAnythingElseIsRefused) {
    // 5 x 3 pixels out of rows 7 pixels apart, with runs, repeats and alpha changes.
    const int w = 5;
    const int h = 3;
    std::vector<unsigned char> picture(7 * 4 * h);
    for (std::size_t i = 0; i < picture.size(); ++i) {
        picture[i] = static_cast<unsigned char>(i % 11 < 4 ? 200 : i * 37);
    }
    const std::vector<unsigned char> bytes = QoiCodec::encode(picture.data(), w, h, 7 * 4);
    ASSERT_FALSE(bytes.empty());

    std::vector<unsigned char> out(6 * 4 * h, 0xEE); // rows 6 pixels apart
    ASSERT_TRUE(QoiCodec::decodeInto(bytes, out.data(), w, h, 6 * 4));
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w * 4; ++x) {
            EXPECT_EQ(out[static_cast<std::size_t>(y * 24 + x)],
                      picture[static_cast<std::size_t>(y * 28 + x)])
                << y << " " << x;
        }
        EXPECT_EQ(out[static_cast<std::size_t>(y * 24 + w * 4)], 0xEE) << "past the row";
    }

    const std::vector<unsigned char> garbage(40, 0x51);
    const std::vector<unsigned char> cut(bytes.begin(), bytes.begin() + 10);
    const struct {
        const char* what;
        const std::vector<unsigned char>& data;
        int w;
        int h;
    } refused[] = {
        {"wider than asked", bytes, w - 1, h},
        {"taller than asked", bytes, w, h - 1},
        {"not a picture", garbage, w, h},
        {"cut short", cut, w, h},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> small(static_cast<std::size_t>(c.w * c.h * 4), 0xEE);
        EXPECT_FALSE(QoiCodec::decodeInto(c.data, small.data(), c.w, c.h, c.w * 4));
        EXPECT_EQ(small, std::vector<unsigned char>(small.size(), 0xEE));
    }
}

} // namespace
