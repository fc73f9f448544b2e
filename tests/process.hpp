#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace hahmot::testing {

/// How to start a child process.
struct Launch {
    std::vector<std::string> argv;  // argv[0] is the path of the executable
    std::vector<std::string> env;   // the child's whole environment, as NAME=value
    std::string input;              // written to standard input, which is then closed
    std::string input_after;        // when set, the input is held back until standard output shows this text
    std::string stdout_path;        // when set, standard output goes to this file instead of a pipe
    std::string stdin_path;         // when set, standard input comes from this file or directory
    bool stdin_closed = false;      // standard input is not open at all
    std::chrono::milliseconds timeout{20000};
};

/// What a child process left behind.
struct ProcessResult {
    std::string out;         // standard output; under a terminal, everything the terminal received
    std::string err;         // standard error; empty under a terminal
    int exit_code = -1;      // the exit status, or -1 when the child did not exit by itself
    int signal = 0;          // the signal that ended the child, or 0
    bool timed_out = false;  // the child was killed at the deadline
};

namespace process_detail {

using Deadline = std::chrono::steady_clock::time_point;

// An argv or envp for execve, built before fork: after it the child may call
// only async-signal-safe functions.
class CStrings {
public:
    explicit CStrings(const std::vector<std::string>& strings) : storage_(strings)
    {
        for (std::string& s : storage_) pointers_.push_back(s.data());
        pointers_.push_back(nullptr);
    }
    char* const* get() const { return pointers_.data(); }

private:
    std::vector<std::string> storage_;
    std::vector<char*> pointers_;
};

struct Sink {
    int fd;
    std::string* text;
};

inline int milliseconds_until(Deadline deadline)
{
    using std::chrono::milliseconds;
    const auto left = std::chrono::duration_cast<milliseconds>(deadline - std::chrono::steady_clock::now());
    return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

// Feeds the input to write_fd, once the first sink shows input_after, and
// collects what the sinks deliver until each has ended. Returns false when
// the deadline passed first.
inline bool pump(int write_fd, std::string_view input, std::string_view input_after, bool close_after_input,
                 std::vector<Sink> sinks, Deadline deadline)
{
    const std::string* shown = sinks.front().text;
    std::size_t written = 0;
    const auto input_done = [&] {
        written = input.size();
        if (close_after_input && write_fd >= 0) close(write_fd);
        if (close_after_input) write_fd = -1;
    };
    if (write_fd >= 0) fcntl(write_fd, F_SETFL, fcntl(write_fd, F_GETFL) | O_NONBLOCK);
    if (input.empty()) input_done();

    while (!sinks.empty()) {
        std::vector<pollfd> fds;
        for (const Sink& sink : sinks) fds.push_back({sink.fd, POLLIN, 0});
        const bool writing = write_fd >= 0 && written < input.size() &&
                             (input_after.empty() || shown->find(input_after) != std::string::npos);
        if (writing) fds.push_back({write_fd, POLLOUT, 0});

        const int wait = milliseconds_until(deadline);
        if (wait == 0) break;
        const int ready = poll(fds.data(), fds.size(), wait);
        if (ready < 0 && errno == EINTR) continue;
        if (ready < 0) break;

        if (writing && fds.back().revents != 0) {
            const ssize_t n = write(write_fd, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            // EPIPE: the child ended or stopped reading, and the rest of the input is not wanted.
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) input_done();
        }
        for (std::size_t i = sinks.size(); i-- > 0;) {
            if (fds[i].revents == 0) continue;
            char buffer[4096];
            const ssize_t n = read(sinks[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i].text->append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
                // A terminal reports EIO rather than end of file once the child has gone.
                sinks.erase(sinks.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
    }
    if (close_after_input && write_fd >= 0) close(write_fd);
    return sinks.empty();
}

// Waits for the child until the deadline, then kills it.
inline void reap(pid_t pid, bool in_time, Deadline deadline, ProcessResult& result)
{
    int status = 0;
    pid_t done = 0;
    while (in_time && (done = waitpid(pid, &status, WNOHANG)) == 0 && milliseconds_until(deadline) > 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    if (done != pid) {
        result.timed_out = true;
        kill(pid, SIGKILL);
        while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
}

}  // namespace process_detail

/// Run a program with pipes for standard input, output and error.
inline ProcessResult run_process(const Launch& launch)
{
    using namespace process_detail;
    // Writing to a child that has stopped reading must not end the test.
    signal(SIGPIPE, SIG_IGN);

    ProcessResult result;
    int in[2];
    int out[2];
    int err[2];
    if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) return result;
    const int file = launch.stdout_path.empty() ? -1 : open(launch.stdout_path.c_str(), O_WRONLY | O_CLOEXEC);
    const int source = launch.stdin_path.empty() ? -1 : open(launch.stdin_path.c_str(), O_RDONLY | O_CLOEXEC);
    const CStrings argv(launch.argv);
    const CStrings envp(launch.env);
    const Deadline deadline = std::chrono::steady_clock::now() + launch.timeout;

    const pid_t pid = fork();
    if (pid == 0) {
        signal(SIGPIPE, SIG_DFL);
        if (launch.stdin_closed) {
            close(STDIN_FILENO);
        } else {
            dup2(source >= 0 ? source : in[0], STDIN_FILENO);
        }
        dup2(file >= 0 ? file : out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        execve(argv.get()[0], argv.get(), envp.get());
        _exit(127);
    }
    close(in[0]);
    close(out[1]);
    close(err[1]);
    if (file >= 0) close(file);
    if (source >= 0) close(source);
    if (pid < 0) {
        close(in[1]);
        close(out[0]);
        close(err[0]);
        return result;
    }
    const bool in_time = pump(in[1], launch.input, launch.input_after, true, {{out[0], &result.out}, {err[0], &result.err}},
                               deadline);
    close(out[0]);
    close(err[0]);
    reap(pid, in_time, deadline, result);
    return result;
}

/// Run a program on a pseudo-terminal in raw mode, so that what it writes
/// arrives unchanged and the input is not echoed.
inline ProcessResult run_in_terminal(const Launch& launch)
{
    using namespace process_detail;
    termios raw{};
    cfmakeraw(&raw);
    raw.c_cflag |= CREAD;
    raw.c_cc[VMIN] = 1;
    raw.c_cc[VTIME] = 0;
    cfsetispeed(&raw, B38400);
    cfsetospeed(&raw, B38400);
    winsize size{};
    size.ws_row = 24;
    size.ws_col = 80;

    ProcessResult result;
    const CStrings argv(launch.argv);
    const CStrings envp(launch.env);
    const Deadline deadline = std::chrono::steady_clock::now() + launch.timeout;
    int master = -1;
    const pid_t pid = forkpty(&master, nullptr, &raw, &size);
    if (pid == 0) {
        execve(argv.get()[0], argv.get(), envp.get());
        _exit(127);
    }
    if (pid < 0) return result;
    const bool in_time = pump(master, launch.input, launch.input_after, false, {{master, &result.out}}, deadline);
    reap(pid, in_time, deadline, result);
    close(master);
    return result;
}

/// The path of an executable on the test's own PATH, or "" when there is none.
inline std::string find_in_path(std::string_view name)
{
    const char* path = std::getenv("PATH");
    std::string_view dirs = path != nullptr ? path : "";
    while (!dirs.empty()) {
        const std::size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        dirs = colon == std::string_view::npos ? std::string_view{} : dirs.substr(colon + 1);
        if (dir.empty()) continue;
        std::string candidate = std::string(dir) + "/" + std::string(name);
        if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    return "";
}

}  // namespace hahmot::testing
