#include "web/roll_limiter.hpp"

#include <algorithm>
#include <iterator>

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

void RollLimiter::give_back(std::int64_t now)
{
    std::lock_guard lock(mutex_);
    const auto counted = std::find(times_.rbegin(), times_.rend(), now);
    if (counted != times_.rend()) times_.erase(std::next(counted).base());
}

}  // namespace hahmot::web
