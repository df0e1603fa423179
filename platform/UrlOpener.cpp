#include "platform/UrlOpener.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr std::string_view MAILTO = "mailto:";
constexpr std::string_view SCHEMES[] = {MAILTO, "https:"};

char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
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

// The next code point of well-formed UTF-8 (no overlong forms, no surrogates), moving `at`
// past it; nullopt when the bytes there are not UTF-8.
std::optional<std::uint32_t> nextCodePoint(std::string_view text, std::size_t& at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char first = byte(at);
    int extra = 0;
    std::uint32_t cp = 0;
    std::uint32_t least = 0;
    if (first < 0x80) {
        ++at;
        return first;
    } else if ((first & 0xE0) == 0xC0) {
        extra = 1, cp = first & 0x1F, least = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        extra = 2, cp = first & 0x0F, least = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        extra = 3, cp = first & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    if (at + extra >= text.size()) {
        return std::nullopt;
    }
    for (int i = 1; i <= extra; ++i) {
        const unsigned char b = byte(at + i);
        if ((b & 0xC0) != 0x80) {
            return std::nullopt;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        return std::nullopt;
    }
    at += extra + 1;
    return cp;
}

// Characters a handler or a reader could take for something else: C0 and C1 controls, DEL,
// and the marks that turn the direction of text (a link that reads differently than it is).
bool misleading(std::uint32_t cp) {
    return cp < 0x20 || (cp >= 0x7F && cp <= 0x9F) || (cp >= 0x200E && cp <= 0x200F) ||
           (cp >= 0x202A && cp <= 0x202E) || (cp >= 0x2066 && cp <= 0x2069);
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    c = lower(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// A mailto: header name, percent escapes decoded and lower-cased.
std::string headerName(std::string_view field) {
    std::string name;
    for (std::size_t i = 0; i < field.size() && field[i] != '='; ++i) {
        if (field[i] == '%' && i + 2 < field.size() && hexValue(field[i + 1]) >= 0 &&
            hexValue(field[i + 2]) >= 0) {
            name += lower(static_cast<char>(hexValue(field[i + 1]) * 16 + hexValue(field[i + 2])));
            i += 2;
        } else {
            name += lower(field[i]);
        }
    }
    return name;
}

// Some mail programs attach a local file named by an "attach" header: a link must not be able
// to send the player's files.
bool asksForAttachment(std::string_view url) {
    const std::size_t query = url.find('?');
    if (query == std::string_view::npos) {
        return false;
    }
    std::string_view rest = url.substr(query + 1);
    while (true) {
        const std::size_t amp = rest.find('&');
        if (headerName(rest.substr(0, amp)).starts_with("attach")) {
            return true;
        }
        if (amp == std::string_view::npos) {
            return false;
        }
        rest = rest.substr(amp + 1);
    }
}

} // namespace

bool UrlOpener::allowed(std::string_view url) {
    bool scheme = false;
    for (std::string_view s : SCHEMES) {
        // Something must follow the scheme: a bare "https:" names nothing.
        scheme = scheme || (startsWithNoCase(url, s) && url.size() > s.size());
    }
    if (!scheme) {
        return false;
    }
    for (std::size_t at = 0; at < url.size();) {
        const std::optional<std::uint32_t> cp = nextCodePoint(url, at);
        if (!cp || misleading(*cp)) {
            return false;
        }
    }
    return !(startsWithNoCase(url, MAILTO) && asksForAttachment(url));
}

} // namespace platform
