#pragma once

#include <string_view>

namespace platform {

// ASCII-only case folding, for URL schemes and header names (never for the player's text).
class Ascii {
public:
    Ascii() = delete;

    static constexpr char lower(char c) {
        return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // Whether text starts with prefix (given in lower case), ignoring the case of text.
    static constexpr bool startsWithNoCase(std::string_view text, std::string_view prefix) {
        if (text.size() < prefix.size()) {
            return false;
        }
        for (std::size_t i = 0; i < prefix.size(); ++i) {
            if (lower(text[i]) != prefix[i]) {
                return false;
            }
        }
        return true;
    }
};

} // namespace platform
