#include "web/roll_limiter.hpp"

#include <algorithm>

namespace hahmot::web {

std::int64_t RollLimiter::take(std::int64_t now)
{
    if (per_minute_ == 0) return 0;
    std::lock_guard lock(mutex_);
    while (!times_.empty() && times_.front() <= now - 60) times_.pop_front();
    if (times_.size() >= per_minute_) return std::max<std::int64_t>(1, times_.front() + 60 - now);
    times_.push_back(now);
    return 0;
}

}  // namespace hahmot::web
