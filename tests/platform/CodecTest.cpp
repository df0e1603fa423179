// SHA-256, Base64 and UTF-16 on their own: known answers and the inputs they must refuse.

#include "platform/Base64.h"
#include "platform/Sha256.h"
#include "platform/Utf8.h"

#include <gtest/gtest.h>

namespace {

TEST(Sha256Test, KnownDigests) {
    EXPECT_EQ(platform::Sha256::hex(""),
              "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(platform::Sha256::hex("a"),
              "ca978112ca1bbdcafac231b39a23dc4da786eff8147c4e72b9807785afee48bb");
    // A zero byte is part of the input, not its end.
    EXPECT_NE(platform::Sha256::hex(std::string("a\0b", 3)), platform::Sha256::hex("a"));
}

TEST(Base64Test, RoundTripsEveryLengthAndByte) {
    std::string bytes;
    for (int i = 0; i < 300; ++i) {
        const std::string text = platform::Base64::encode(bytes);
        EXPECT_EQ(text.size() % 4, 0u);
        EXPECT_EQ(platform::Base64::decode(text), bytes) << i;
        bytes += static_cast<char>(i * 37 % 256);
    }
    EXPECT_EQ(platform::Base64::encode("Chắn"), "Q2jhuq9u");
    EXPECT_EQ(platform::Base64::encode("ab"), "YWI=");
}

TEST(Base64Test, RefusesWhatIsNotStrictBase64) {
    for (const char* bad : {"YWI", "YWI==", "Y=WI", "YW I", "YWI\n",
                            "YW*=", "====", "A===", "YWJj\nZGVm", "YWI=YWI="}) {
        EXPECT_EQ(platform::Base64::decode(bad), std::nullopt) << bad;
    }
    EXPECT_EQ(platform::Base64::decode(""), std::string());
}

TEST(Utf8Test, Utf16LittleEndian) {
    EXPECT_EQ(platform::Utf8::toUtf16le("a"), std::string("a\0", 2));
    EXPECT_EQ(platform::Utf8::toUtf16le("ắ"), "\xaf\x1e");
    // Beyond the first plane: a surrogate pair.
    EXPECT_EQ(platform::Utf8::toUtf16le("\xf0\x9f\x98\x80"), std::string("\x3d\xd8\x00\xde", 4));
    // A byte that is not UTF-8 becomes U+FFFD.
    EXPECT_EQ(platform::Utf8::toUtf16le("\xff"
                                        "a"),
              std::string("\xfd\xff"
                          "a\0",
                          4));
}

} // namespace
