#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "web/http.hpp"

namespace hahmot::web {

/// What one client may cost the server.
struct ServerLimits {
    std::size_t request_line_bytes = 4 * 1024;  // longer: 414
    std::size_t header_bytes = 8 * 1024;        // the request line and every header together; more: 431
    std::size_t body_bytes = 8 * 1024;          // more: 413
    std::chrono::milliseconds request_deadline{5000};  // for a whole request, from its first byte
    std::chrono::milliseconds idle_timeout{10000};     // between the requests of a connection
    std::chrono::milliseconds write_timeout{5000};     // for a whole answer
    std::size_t max_connections = 512;                 // more are closed at once
    unsigned threads = 4;  // event loops, one a thread
    unsigned workers = 4;  // threads for the requests that may wait (for the database)
    std::chrono::milliseconds stop_grace{10000};  // how long answers under way may take after a stop
};

/// An HTTP/1.1 server on one address: a bounded number of threads serves
/// every connection, each request within the limits, each answer from the service.
class HttpServer {
public:
    explicit HttpServer(const ServerLimits& limits);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Bind and listen on address:port (port 0: any free port). Returns ""
    /// or why not, e.g. "address in use". The port is never shared.
    std::string listen(const std::string& address, std::uint16_t port);
    /// The port listened on, once listen() has succeeded.
    std::uint16_t port() const;
    /// Serve the service until stop(), or SIGINT or SIGTERM when signals is
    /// set; then finish the answers under way and return.
    void run(HttpService& service, bool signals);
    /// Stop accepting and end run() once the answers under way are sent; from any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hahmot::web
