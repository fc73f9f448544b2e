#pragma once

#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <string_view>

namespace hahmot::web {

/// At most so many rolls in any minute for the table, and for each client
/// address a share of them, so that no one client uses up the table's.
class RollLimiter {
public:
    /// per_minute 0: no limit at all.
    explicit RollLimiter(unsigned per_minute);
    /// Count a roll of the client at this time, or return how many seconds
    /// to wait before the next may be made (then nothing is counted).
    std::int64_t take(std::int64_t now, std::string_view client);
    /// Forget a roll counted at this time that was not stored after all.
    void give_back(std::int64_t now, std::string_view client);

private:
    struct Taken {
        std::int64_t time;
        std::string client;
    };

    unsigned per_minute_;
    unsigned share_;  // a client's: a sixth of the table's, and at least 10
    std::mutex mutex_;
    std::deque<Taken> taken_;  // the last minute's rolls, oldest first
};

}  // namespace hahmot::web
