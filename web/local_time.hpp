#pragma once

#include <cstdint>
#include <string>

namespace hahmot::web {

/// A time as RFC 3339 in the machine's time zone: "2026-12-22T19:43:27+02:00".
std::string rfc3339(std::int64_t seconds);

}  // namespace hahmot::web
