#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "core/rules/clock.hpp"
#include "web/random.hpp"

namespace hahmot::web {

/// How a site is set up.
struct SiteOptions {
    std::vector<std::string> hosts;  // the Host values it answers to, "127.0.0.1:8420"; any case
    std::string base_address;        // how its pages name it: "http://192.168.1.5:8420"
    unsigned rolls_per_minute = 60;  // for the table; 0 for no limit
    Clock clock;
    SeedSource seeds;
    CodeSource new_code = random_code;  // for a new players' address
    std::ostream* log = nullptr;  // a line a request, or nothing
};

}  // namespace hahmot::web
