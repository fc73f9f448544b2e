#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace hahmot::testing {

/// hahmot-web started as a person starts it, its standard output and error
/// read as it writes them; killed when the object goes, if still running.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& argv, const std::vector<std::string>& env = {"LC_ALL=C.UTF-8"})
    {
        int out[2];
        int err[2];
        if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return;
        std::vector<char*> args;
        for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
        args.push_back(nullptr);
        std::vector<char*> envp;
        for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
        envp.push_back(nullptr);
        pid_ = fork();
        if (pid_ == 0) {
            dup2(out[1], STDOUT_FILENO);
            dup2(err[1], STDERR_FILENO);
            execve(args[0], args.data(), envp.data());
            _exit(127);
        }
        close(out[1]);
        close(err[1]);
        out_ = out[0];
        err_ = err[0];
    }
    ~ServerProcess()
    {
        if (pid_ > 0 && status_ < 0) {
            kill(pid_, SIGKILL);
            wait_for_exit(std::chrono::seconds(10));
        }
        if (out_ >= 0) close(out_);
        if (err_ >= 0) close(err_);
    }
    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// Read standard output until it holds text, or the wait has passed; what it holds so far.
    const std::string& read_until(const std::string& text, std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (out_text_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pump(std::chrono::milliseconds(50));
        }
        return out_text_;
    }
    /// Read standard error until it holds text, or the wait has passed; what it holds so far.
    const std::string& read_err_until(const std::string& text, std::chrono::milliseconds wait = std::chrono::seconds(10))
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (err_text_.find(text) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pump(std::chrono::milliseconds(50));
        }
        return err_text_;
    }
    /// The line of standard output with this number, from 0, once it has come.
    std::string line(std::size_t number)
    {
        std::size_t start = 0;
        for (std::size_t n = 0; n < number; ++n) start = read_until_from("\n", start) + 1;
        const std::size_t end = read_until_from("\n", start);
        return out_text_.substr(start, end - start);
    }
    /// The players' address, printed first after its label, once it has come.
    std::string players_address()
    {
        const std::string first = line(0);
        constexpr std::string_view label = "Pelaajat: ";
        return first.starts_with(label) ? first.substr(label.size()) : first;
    }
    /// The game master's address, on the line that starts with its label.
    std::string game_master_address()
    {
        const std::string label = "\nPelinjohtaja (älä jaa): ";
        const std::size_t start = read_until_from(label, 0) + label.size();
        if (start > out_text_.size()) return {};
        return out_text_.substr(start, read_until_from("\n", start) - start);
    }
    /// The port of the players' address printed first.
    std::uint16_t port()
    {
        const std::string first = players_address();
        const std::size_t colon = first.find(':', 7);
        return static_cast<std::uint16_t>(std::stoi(first.substr(colon + 1)));
    }
    void signal(int number) { kill(pid_, number); }
    pid_t pid() const { return pid_; }
    /// The exit status, or -1 after the wait; 128 + the signal when one ended it.
    int wait_for_exit(std::chrono::milliseconds wait)
    {
        const auto deadline = std::chrono::steady_clock::now() + wait;
        while (status_ < 0 && std::chrono::steady_clock::now() < deadline) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                status_ = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            pump(std::chrono::milliseconds(10));
        }
        pump(std::chrono::milliseconds(0));
        return status_;
    }
    const std::string& out() const { return out_text_; }
    const std::string& err() const { return err_text_; }

private:
    std::size_t read_until_from(const std::string& text, std::size_t from)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (out_text_.find(text, from) == std::string::npos && std::chrono::steady_clock::now() < deadline) {
            pump(std::chrono::milliseconds(50));
        }
        return std::min(out_text_.find(text, from), out_text_.size());
    }
    void pump(std::chrono::milliseconds wait)
    {
        pollfd fds[2] = {{out_, POLLIN, 0}, {err_, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(wait.count())) <= 0) return;
        char chunk[4096];
        for (int i = 0; i < 2; ++i) {
            if ((fds[i].revents & (POLLIN | POLLHUP)) == 0) continue;
            const ssize_t n = read(fds[i].fd, chunk, sizeof chunk);
            if (n > 0) (i == 0 ? out_text_ : err_text_).append(chunk, static_cast<std::size_t>(n));
        }
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    int status_ = -1;
    std::string out_text_;
    std::string err_text_;
};

}  // namespace hahmot::testing
