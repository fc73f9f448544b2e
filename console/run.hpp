#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <system_error>

#include "console/console.hpp"
#include "console/console_volume.hpp"
#include "core/rules/clock.hpp"

namespace hahmot {

/// What the program reads of the machine it runs on, so a test can pin it.
struct Platform {
    Clock clock;
    Encoding locale_encoding;
    bool stdout_can_clear;
    bool stdout_is_terminal = false;                   // then every line is shown as it is written
    std::function<std::error_code()> write_failure{};  // why writing failed, where the output knows
};

/// Exit statuses.
inline constexpr int exit_ok = 0;
inline constexpr int exit_no_character =
    1;  // no choice before the input ended, no character fits, or input or output failed
inline constexpr int exit_usage = 2;

/// The whole program behind its entry point: parse the options, then show
/// the menu or generate the race given by --race. Returns the exit status.
int run(const ConsoleVolume& console_volume, std::span<const char* const> args, std::istream& in, std::ostream& out,
        std::ostream& err, const Platform& platform);

}  // namespace hahmot
