#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace hahmot::web {

/// The SHA-256 digest of the bytes (FIPS 180-4).
std::array<std::uint8_t, 32> sha256(std::string_view bytes);

/// The bytes in base64 with padding (RFC 4648), as a content security policy writes a hash.
std::string base64(std::string_view bytes);

}  // namespace hahmot::web
