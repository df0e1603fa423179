#include "platform/UrlOpener.h"

#include "platform/Ascii.h"
#include "platform/Utf8.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

namespace {

constexpr std::string_view MAILTO = "mailto:";
constexpr std::string_view SCHEMES[] = {MAILTO, "https:"};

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
    c = Ascii::lower(c);
    return (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
}

// A mailto: header name, percent escapes decoded and lower-cased.
std::string headerName(std::string_view field) {
    std::string name;
    for (std::size_t i = 0; i < field.size() && field[i] != '='; ++i) {
        if (field[i] == '%' && i + 2 < field.size() && hexValue(field[i + 1]) >= 0 &&
            hexValue(field[i + 2]) >= 0) {
            name += Ascii::lower(
                static_cast<char>(hexValue(field[i + 1]) * 16 + hexValue(field[i + 2])));
            i += 2;
        } else {
            name += Ascii::lower(field[i]);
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
        scheme = scheme || (Ascii::startsWithNoCase(url, s) && url.size() > s.size());
    }
    if (!scheme) {
        return false;
    }
    for (std::size_t at = 0; at < url.size();) {
        const std::optional<std::uint32_t> cp = Utf8::next(url, at);
        if (!cp || misleading(*cp)) {
            return false;
        }
    }
    return !(Ascii::startsWithNoCase(url, MAILTO) && asksForAttachment(url));
}

} // namespace platform
