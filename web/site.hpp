#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <ostream>
#include <string>
#include <vector>

#include "core/rules/clock.hpp"
#include "web/http.hpp"
#include "web/random.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// How a site is set up.
struct SiteOptions {
    std::vector<std::string> hosts;  // the Host values it answers to, "127.0.0.1:8420"; any case
    std::string base_address;        // how its pages name it: "http://192.168.1.5:8420"
    unsigned rolls_per_minute = 60;  // for the table; 0 for no limit
    Clock clock;
    SeedSource seeds;
    std::ostream* log = nullptr;  // a line a request, or nothing
};

/// At most so many rolls in any minute.
class RollLimiter {
public:
    explicit RollLimiter(unsigned per_minute) : per_minute_(per_minute) {}
    /// Count a roll at this time, or return how many seconds to wait before
    /// the next may be made (then nothing is counted).
    std::int64_t take(std::int64_t now);

private:
    unsigned per_minute_;
    std::mutex mutex_;
    std::deque<std::int64_t> times_;  // the last minute's rolls, oldest first
};

/// The table's site: the players' page, the rolls' pages, the game master's
/// page and the sheets by seed, each a plain function of a request, chosen by
/// one table of routes.
class Site final : public HttpService {
public:
    Site(Store& store, SiteOptions options);

    Response handle(const Request& request) override;
    /// Every page but a sheet by its seed reads the table's database.
    bool may_wait(const Request& request) const override { return !request.path.starts_with("/sheet/"); }
    Response refuse(int status) override;
    void answered(const Request& request, int status, double milliseconds) override;

    /// The players' address, http://HOST:PORT/t/CODE.
    std::string players_address() const;
    /// The game master's address, http://HOST:PORT/gm/CODE.
    std::string game_master_address() const;

private:
    Store& store_;
    SiteOptions options_;
    RollLimiter limiter_;
    std::mutex log_mutex_;
};

/// A path as the log shows it: the table's codes left out, every byte
/// outside printable ASCII written %XX.
std::string loggable_path(std::string_view path);

/// A time as RFC 3339 in the machine's time zone: "2026-12-22T19:43:27+02:00".
std::string rfc3339(std::int64_t seconds);

}  // namespace hahmot::web
