#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hahmot::web {

/// A 16-bit seed for the dice from the operating system's generator.
std::uint16_t random_seed();

/// A table's code: 128 random bits from the operating system's generator,
/// written in 26 letters and digits that survive an address and a phone's
/// camera (lower-case base32).
std::string random_code();

/// Where a server draws its seeds, so that a test can choose them.
using SeedSource = std::function<std::uint16_t()>;

/// Where a table's new codes come from.
using CodeSource = std::function<std::string()>;

}  // namespace hahmot::web
