#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/rules/clock.hpp"
#include "web/access_log.hpp"
#include "web/http.hpp"
#include "web/roll_limiter.hpp"
#include "web/site_options.hpp"
#include "web/store.hpp"

namespace hahmot::web {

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
    std::int64_t started_;
    std::unique_ptr<AccessLog> log_;  // none without options.log
};

}  // namespace hahmot::web
