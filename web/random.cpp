#include "web/random.hpp"

#include <sys/random.h>

#include <array>
#include <cerrno>
#include <cstddef>
#include <stdexcept>

namespace hahmot::web {

namespace {

// Fills the bytes from getrandom(2), which blocks only until the kernel's
// generator has been seeded once after boot.
void fill_random(void* data, std::size_t size)
{
    auto* bytes = static_cast<unsigned char*>(data);
    while (size > 0) {
        const ssize_t got = getrandom(bytes, size, 0);
        if (got < 0) {
            if (errno == EINTR) continue;
            throw std::runtime_error("getrandom failed");
        }
        bytes += got;
        size -= static_cast<std::size_t>(got);
    }
}

}  // namespace

std::uint16_t random_seed()
{
    std::uint16_t seed = 0;
    fill_random(&seed, sizeof seed);
    return seed;
}

std::string random_code()
{
    static constexpr char alphabet[] = "abcdefghijklmnopqrstuvwxyz234567";
    std::array<unsigned char, 17> bytes{};  // 136 bits, of which the 26 letters keep 130
    fill_random(bytes.data(), bytes.size());
    std::string code;
    unsigned buffer = 0;
    int bits = 0;
    for (const unsigned char byte : bytes) {
        buffer = (buffer << 8) | byte;
        bits += 8;
        while (bits >= 5 && code.size() < 26) {
            code += alphabet[(buffer >> (bits - 5)) & 31];
            bits -= 5;
        }
    }
    return code;
}

}  // namespace hahmot::web
