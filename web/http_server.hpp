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
    // For a whole request, from when the connection is opened or its last
    // answer is sent: a connection that sends none is closed.
    std::chrono::milliseconds request_deadline{2000};
    // For a whole answer: a client that reads none of it is cut off then.
    std::chrono::milliseconds write_timeout{5000};
    // The answers written but not yet taken by their clients, together; past
    // it a large answer is refused (503) until some have gone.
    std::size_t unsent_bytes = 64 * 1024 * 1024;
    // Each connection's kernel send buffer (SO_SNDBUF), which a client that
    // reads nothing fills: a table's Wi-Fi needs no more.
    int send_buffer_bytes = 256 * 1024;
    // Past this many, a new one takes the place of one that waits (see make_room).
    std::size_t max_connections = 512;
    unsigned threads = 4;  // event loops, one a thread
    // Threads for the requests that may wait (for the database); the rolls
    // waiting at once share one commit, so more of them commit more a second.
    unsigned workers = 16;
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
    /// From now on SIGINT and SIGTERM stop the server rather than end the
    /// process, even one that comes before run().
    void stop_on_signals();
    /// Serve the service until stop() or a signal that stop_on_signals()
    /// caught; then finish the answers under way and return.
    void run(HttpService& service);
    /// Stop accepting and end run() once the answers under way are sent; from any thread.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace hahmot::web
