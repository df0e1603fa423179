#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Base64 of the standard alphabet, with padding and no line breaks (Nettle).
class Base64 {
public:
    Base64() = delete;
    static std::string encode(std::string_view bytes);
    // The bytes, or nullopt when the text is not strict Base64 (a length that is not a multiple
    // of four, a character outside the alphabet, padding anywhere but at the end).
    static std::optional<std::string> decode(std::string_view text);
};

} // namespace platform
