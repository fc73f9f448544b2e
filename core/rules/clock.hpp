#pragma once

#include <cstdint>
#include <ctime>
#include <functional>

namespace hahmot {

/// The calendar time in whole seconds, as a run reads it: only its low 16
/// bits seed the dice. A test pins it.
using Clock = std::function<std::int64_t()>;

/// The machine's calendar time in whole seconds.
inline std::int64_t calendar_seconds() { return static_cast<std::int64_t>(std::time(nullptr)); }

}  // namespace hahmot
