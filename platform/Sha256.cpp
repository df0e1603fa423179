#include "platform/Sha256.h"

#include <cstdint>
#include <nettle/sha2.h>

namespace platform {

std::string Sha256::hex(std::string_view bytes) {
    sha256_ctx context;
    sha256_init(&context);
    sha256_update(&context, bytes.size(), reinterpret_cast<const std::uint8_t*>(bytes.data()));
    std::uint8_t digest[SHA256_DIGEST_SIZE];
    sha256_digest(&context, sizeof digest, digest);
    static constexpr char DIGITS[] = "0123456789abcdef";
    std::string out;
    out.reserve(sizeof digest * 2);
    for (const std::uint8_t byte : digest) {
        out += DIGITS[byte >> 4];
        out += DIGITS[byte & 0x0F];
    }
    return out;
}

} // namespace platform
