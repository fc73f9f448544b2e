#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/text/ascii.hpp"

namespace hahmot::web {

/// One HTTP request as the pages see it: what they need of it and nothing more.
struct Request {
    std::string method;  // "GET", "HEAD", "POST", ... as sent
    std::string path;    // the target before any '?', not decoded
    std::string query;   // the target after the '?', without it
    std::string host;
    std::string origin;
    std::string sec_fetch_site;
    std::string content_type;
    std::string content_encoding;
    std::string cookie;
    std::string body;
    std::string client;  // the address the request came from, an IPv6 one as its /64: "fd00:1:2:3::/64"
};

/// One HTTP response: a status, its headers in order and a body. A HEAD
/// request gets the headers of its GET, and the server leaves out the body.
struct Response {
    int status = 200;
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    /// The value of a header, or "" when it has none.
    std::string header(std::string_view name) const
    {
        for (const auto& [key, value] : headers) {
            if (equal_ignoring_case(key, name)) return value;
        }
        return {};
    }
};

/// What a server asks of the site it serves. Each call may come from any of
/// the server's threads at once.
class HttpService {
public:
    virtual ~HttpService() = default;
    /// The answer to a whole request; never throws.
    virtual Response handle(const Request& request) = 0;
    /// Whether answering may wait for something slow (a database), so that
    /// the server answers it on a thread that serves no connection.
    virtual bool may_wait(const Request& request) const = 0;
    /// The answer when the server itself refuses a request (400, 413, 414,
    /// 431, 500) before or instead of handling it.
    virtual Response refuse(int status) = 0;
    /// Called once for every answer sent, with the time it took.
    virtual void answered(const Request& request, int status, double milliseconds) = 0;
};

}  // namespace hahmot::web
