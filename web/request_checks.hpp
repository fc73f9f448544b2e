#pragma once

#include <span>
#include <string>
#include <string_view>

#include "web/http.hpp"

namespace hahmot::web {

/// Whether the Host names the server as one of hosts does, in any case; a
/// request for another name may come from a page that rebinds a name to us.
bool known_host(std::span<const std::string> hosts, std::string_view host);

/// Whether a post comes from a page of another site: its Origin names
/// another host, or the browser says where it comes from. A client that
/// says neither, a script, may post.
bool cross_site(std::span<const std::string> hosts, const Request& request);

}  // namespace hahmot::web
