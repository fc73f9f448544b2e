#pragma once

#include <cstdint>
#include <deque>
#include <mutex>

namespace hahmot::web {

/// At most so many rolls in any minute.
class RollLimiter {
public:
    explicit RollLimiter(unsigned per_minute) : per_minute_(per_minute) {}
    /// Count a roll at this time, or return how many seconds to wait before
    /// the next may be made (then nothing is counted).
    std::int64_t take(std::int64_t now);
    /// Forget a roll counted at this time that was not stored after all.
    void give_back(std::int64_t now);

private:
    unsigned per_minute_;
    std::mutex mutex_;
    std::deque<std::int64_t> times_;  // the last minute's rolls, oldest first
};

}  // namespace hahmot::web
