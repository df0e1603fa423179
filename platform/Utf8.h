#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Reading UTF-8 strictly: no overlong forms, no surrogates, nothing past U+10FFFF.
class Utf8 {
public:
    Utf8() = delete;

    // The code point at `at`, moving `at` past it; nullopt (at unchanged) when the bytes there
    // are not UTF-8.
    static std::optional<std::uint32_t> next(std::string_view text, std::size_t& at);

    // The text as UTF-16 little-endian bytes; what is not UTF-8 becomes U+FFFD, one per byte.
    static std::string toUtf16le(std::string_view text);
};

} // namespace platform
