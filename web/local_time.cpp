/*
 * Writes a Unix time as local date and time with its offset from UTC.
 */
#include "web/local_time.hpp"

#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace hahmot::web {

std::string rfc3339(std::int64_t seconds)
{
    const std::time_t time = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&time, &local);
    char text[40];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    // The sign is written apart from the size: an offset of -12600 seconds is 210 minutes, so
    // "-03:30".
    const int minutes = static_cast<int>(std::abs(local.tm_gmtoff) / 60 % (24 * 60));
    char zone[32];
    std::snprintf(zone, sizeof zone, "%c%02d:%02d", local.tm_gmtoff < 0 ? '-' : '+', minutes / 60, minutes % 60);
    return std::string(text) + zone;
}

}  // namespace hahmot::web
