#pragma once

#include <string>
#include <string_view>

namespace platform {

// SHA-256 (Nettle).
class Sha256 {
public:
    Sha256() = delete;
    // The digest of the bytes as 64 lowercase hexadecimal digits, in byte order.
    static std::string hex(std::string_view bytes);
};

} // namespace platform
