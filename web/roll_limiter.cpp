/*
 * Limits rolls over a sliding 60 seconds, for the whole table and for each client. take and
 * give_back share one queue under a mutex, oldest roll first as long as the callers' clock doesn't
 * go back.
 */
#include "web/roll_limiter.hpp"

#include <algorithm>
#include <iterator>

namespace hahmot::web {

// A limit of 120 gives each client 20; a limit of 30 gives 10, the least share.
RollLimiter::RollLimiter(unsigned per_minute) : per_minute_(per_minute), share_(std::max(10u, per_minute / 6)) {}

std::int64_t RollLimiter::take(std::int64_t now, std::string_view client)
{
    if (per_minute_ == 0) return 0;
    std::lock_guard lock(mutex_);
    while (!taken_.empty() && taken_.front().time <= now - 60) taken_.pop_front();
    // With the oldest roll at 100 and now 130, the wait is 30 seconds.
    if (taken_.size() >= per_minute_) return std::max<std::int64_t>(1, taken_.front().time + 60 - now);
    unsigned by_client = 0;
    for (const Taken& roll : taken_) {
        if (roll.client != client || ++by_client < share_) continue;
        // The client's share is used up until its oldest roll of the minute goes.
        const auto oldest = std::find_if(taken_.begin(), taken_.end(), [client](const Taken& t) { return t.client == client; });
        return std::max<std::int64_t>(1, oldest->time + 60 - now);
    }
    taken_.push_back({now, std::string(client)});
    return 0;
}

void RollLimiter::give_back(std::int64_t now, std::string_view client)
{
    std::lock_guard lock(mutex_);
    const auto counted = std::find_if(taken_.rbegin(), taken_.rend(),
                                      [&](const Taken& roll) { return roll.time == now && roll.client == client; });
    // A reverse iterator's base() is one element further on, hence the step before it.
    if (counted != taken_.rend()) taken_.erase(std::next(counted).base());
}

}  // namespace hahmot::web
