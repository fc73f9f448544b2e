#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <thread>

namespace hahmot::testing {

/// An answer as it came over the wire.
struct HttpAnswer {
    int status = 0;                            // 0 when no whole answer came
    std::map<std::string, std::string> headers;  // names in lower case
    std::string body;
    bool closed = false;  // the server closed the connection after it

    /// A header's value, or "".
    std::string header(const std::string& name) const
    {
        const auto found = headers.find(name);
        return found == headers.end() ? "" : found->second;
    }
};

/// One TCP connection to a server on the loopback address, speaking HTTP/1.1
/// by hand, so that a test can send any bytes at all. It comes from 127.0.0.1,
/// or from another loopback address (127.0.0.2, ...) to stand for another
/// client; a small receive buffer stands for a client that reads slowly.
class HttpConnection {
public:
    explicit HttpConnection(std::uint16_t port, const char* from = nullptr, int receive_buffer = 0)
    {
        fd_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (receive_buffer > 0) setsockopt(fd_, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        if (from != nullptr) {
            inet_pton(AF_INET, from, &address.sin_addr);
            bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        }
        address.sin_port = htons(port);
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        if (connect(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
            close(fd_);
            fd_ = -1;
        }
    }
    ~HttpConnection()
    {
        if (fd_ >= 0) close(fd_);
    }
    HttpConnection(const HttpConnection&) = delete;
    HttpConnection& operator=(const HttpConnection&) = delete;

    /// Send bytes; false once the server has closed the connection.
    bool send(std::string_view bytes)
    {
        while (!bytes.empty()) {
            const ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
            if (n <= 0) return false;
            bytes.remove_prefix(static_cast<std::size_t>(n));
        }
        return true;
    }

    /// Whether the server has closed the connection, waiting at most this long to see.
    bool closed_within(std::chrono::milliseconds wait)
    {
        pollfd p{fd_, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(wait.count())) <= 0) return false;
        char byte = 0;
        const ssize_t n = recv(fd_, &byte, 1, MSG_PEEK);
        return n <= 0;
    }

    /// Read one answer; for HEAD its body is not read. Gives up after the wait.
    HttpAnswer receive(bool head = false, std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        HttpAnswer answer;
        const auto deadline = std::chrono::steady_clock::now() + wait;
        std::size_t end = 0;
        while ((end = buffer_.find("\r\n\r\n")) == std::string::npos) {
            if (!fill(deadline)) return answer;
        }
        const std::string head_text = buffer_.substr(0, end + 2);
        buffer_.erase(0, end + 4);
        std::size_t line_end = head_text.find("\r\n");
        const std::string status_line = head_text.substr(0, line_end);
        if (status_line.size() < 12) return answer;
        for (std::size_t at = line_end + 2; at < head_text.size(); at = line_end + 2) {
            line_end = head_text.find("\r\n", at);
            const std::string line = head_text.substr(at, line_end - at);
            const std::size_t colon = line.find(':');
            std::string name = line.substr(0, colon);
            for (char& ch : name) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch + 32 : ch);
            std::string value = line.substr(colon + 1);
            value.erase(0, value.find_first_not_of(' '));
            answer.headers[name] = value;
        }
        const std::size_t length = head ? 0 : std::stoul("0" + answer.header("content-length"));
        while (buffer_.size() < length) {
            if (!fill(deadline)) return answer;
        }
        answer.body = buffer_.substr(0, length);
        buffer_.erase(0, length);
        answer.status = std::stoi(status_line.substr(9, 3));
        answer.closed = answer.header("connection") == "close";
        return answer;
    }

private:
    bool fill(std::chrono::steady_clock::time_point deadline)
    {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd p{fd_, POLLIN, 0};
        if (left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) return false;
        char chunk[16384];
        const ssize_t n = recv(fd_, chunk, sizeof chunk, 0);
        if (n <= 0) return false;
        buffer_.append(chunk, static_cast<std::size_t>(n));
        return true;
    }

    int fd_ = -1;
    std::string buffer_;
};

/// A request's bytes: the method, the target, the Host and any other header
/// lines, and a form body with its length and type.
inline std::string http_request(std::string_view method, std::string_view target, std::string_view host,
                                std::string_view extra_headers = {}, std::string_view form = {})
{
    std::string request = std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nHost: " + std::string(host) +
                          "\r\n" + std::string(extra_headers);
    if (method == "POST") {
        request += "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
                   "\r\n";
    }
    return request + "\r\n" + std::string(form);
}

/// Send one request on a new connection and read its answer.
inline HttpAnswer http_exchange(std::uint16_t port, const std::string& request, bool head = false,
                                const char* from = nullptr)
{
    HttpConnection connection(port, from);
    connection.send(request);
    return connection.receive(head);
}

}  // namespace hahmot::testing
