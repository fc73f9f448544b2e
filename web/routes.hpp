#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "web/handlers.hpp"
#include "web/store.hpp"

namespace hahmot::web {

/// A page's method and path pattern (see match_path).
struct Route {
    std::string_view method;
    std::string_view pattern;
    Handler handler;
};

/// Every page of the site, in the order they are tried.
std::span<const Route> routes();

/// Where a request goes: the route and its placeholders' values, or no route
/// and the methods the path allows ("" when no route has the path).
struct Routing {
    const Route* route = nullptr;
    std::vector<std::string> args;
    std::string allow;
};

/// The route of a method on a path's segments. HEAD goes where GET goes.
Routing find_route(std::string_view method, const std::vector<std::string>& segments, const TableCodes& codes);

}  // namespace hahmot::web
