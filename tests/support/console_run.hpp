#pragma once

// A console program run in process through run(), on a machine the test
// makes up: for the console layer's tests.

#include <cstdint>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <utility>
#include <vector>

#include "console/run.hpp"
#include "core/sheet/text_stream.hpp"

namespace hahmot::testing {

/// A clock reading for runs whose seed does not matter.
inline constexpr std::int64_t any_clock = 1'700'000'000;

/// A machine whose clock always reads the same, whose locale has this
/// encoding, and whose standard output can or cannot be cleared.
inline Platform fixed_platform(Encoding locale_encoding, bool stdout_can_clear, std::int64_t clock = any_clock)
{
    return {.clock = [clock] { return clock; },
            .locale_encoding = locale_encoding,
            .stdout_can_clear = stdout_can_clear};
}

/// A terminal that could be cleared, in a locale that is not UTF-8: a
/// document written there shows that neither sways it.
inline Platform hostile_terminal() { return fixed_platform(Encoding::cp437, true); }

/// Input that throws when read past its end again and again, so that a
/// program which keeps waiting for a number at end of input fails instead of
/// hanging.
class FiniteInput : public std::streambuf {
public:
    explicit FiniteInput(std::string text) : text_(std::move(text))
    {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override
    {
        if (++reads_past_end_ > 1000) throw std::runtime_error("input read past its end again and again");
        return traits_type::eof();
    }

private:
    std::string text_;
    int reads_past_end_ = 0;
};

/// Call run() with the program's name and these options as its arguments.
inline int run_with_streams(const ConsoleVolume& program, const std::vector<std::string>& options, std::istream& in,
                            std::ostream& out, std::ostream& err, const Platform& platform)
{
    const std::string name(program.volume.command);
    std::vector<const char*> args{name.c_str()};
    for (const std::string& option : options) args.push_back(option.c_str());
    return run(program, args, in, out, err, platform);
}

/// What one in-process run of a program left.
struct RunResult {
    int status;
    std::string out;
    std::string err;
    std::string unread;  // what the program left of its input
};

/// Run a program through run() with these options and this input.
inline RunResult run_program(const ConsoleVolume& program, const std::vector<std::string>& options,
                             const std::string& input = "", const Platform& platform = hostile_terminal())
{
    FiniteInput input_buffer(input);
    std::istream in(&input_buffer);
    std::ostringstream out;
    std::ostringstream err;
    const int status = run_with_streams(program, options, in, out, err, platform);
    return {status, out.str(), err.str(), std::string(std::istreambuf_iterator<char>(in), {})};
}

/// A program as a case of a parameterised test: "Ag" or "Ho".
struct NamedProgram {
    const char* name;
    const ConsoleVolume* program;
};

inline void PrintTo(const NamedProgram& p, std::ostream* os) { *os << p.name; }

}  // namespace hahmot::testing
