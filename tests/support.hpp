#pragma once

// What the tests share: a program run in process through run(), the outside
// tools they start, a folder of their own, and a few checks of texts.

#include <gtest/gtest.h>
#include <locale.h>
#include <stdlib.h>
#include <wchar.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <istream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "console/run.hpp"
#include "core/sheet/text_stream.hpp"
#include "tests/process.hpp"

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

/// How often a part occurs in a text, counting only occurrences that do not
/// overlap: "aaaa" holds "aa" twice. REQUIRES: part is not empty
constexpr std::size_t count_of(std::string_view text, std::string_view part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string_view::npos; at = text.find(part, at + part.size())) {
        ++count;
    }
    return count;
}

static_assert(count_of("aaaa", "aa") == 2 && count_of("a\f\nb\f\n", "\f\n") == 2 && count_of("", "a") == 0);

/// Whether a text holds a part; a failure shows both.
inline ::testing::AssertionResult contains(std::string_view text, std::string_view part)
{
    if (text.find(part) != std::string_view::npos) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "no \"" << part << "\" in:\n" << text;
}

/// The columns a terminal gives a line of UTF-8 text, as the C library counts
/// them in the C.UTF-8 locale; a text it cannot count fails the test.
inline std::size_t columns_of(std::string_view utf8)
{
    const locale_t locale = newlocale(LC_CTYPE_MASK, "C.UTF-8", locale_t{});
    if (locale == locale_t{}) {
        ADD_FAILURE() << "no C.UTF-8 locale to count columns in";
        return std::string_view::npos;
    }
    const locale_t before = uselocale(locale);
    const std::string text(utf8);
    std::vector<wchar_t> wide(text.size() + 1);
    mbstate_t state{};
    const char* next = text.c_str();
    const std::size_t characters = mbsrtowcs(wide.data(), &next, wide.size(), &state);
    const int width = characters == static_cast<std::size_t>(-1) ? -1 : wcswidth(wide.data(), characters);
    uselocale(before);
    freelocale(locale);
    if (width < 0) {
        ADD_FAILURE() << "not a line of printable UTF-8: " << text;
        return std::string_view::npos;
    }
    return static_cast<std::size_t>(width);
}

namespace support_detail {

// Whether a text holds only printable ASCII, tabs, line ends and the letters.
inline ::testing::AssertionResult only_ascii_and(std::string_view text, std::initializer_list<std::string_view> letters)
{
    for (std::size_t at = 0; at < text.size();) {
        const unsigned char b = static_cast<unsigned char>(text[at]);
        if (b == '\t' || b == '\n' || (b >= 0x20 && b < 0x7F)) {
            ++at;
            continue;
        }
        bool letter = false;
        for (std::string_view l : letters) {
            if (text.substr(at).starts_with(l)) {
                at += l.size();
                letter = true;
                break;
            }
        }
        if (letter) continue;
        char hex[8];
        std::snprintf(hex, sizeof hex, "0x%02X", b);
        const std::size_t from = at < 40 ? 0 : at - 40;
        return ::testing::AssertionFailure() << "byte " << hex << " at " << at << ", after \""
                                             << text.substr(from, at - from) << "\"";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace support_detail

/// Whether a text holds nothing but printable ASCII, tabs and line ends; a
/// failure names the first other byte and where it stands.
inline ::testing::AssertionResult plain_ascii(std::string_view text)
{
    return support_detail::only_ascii_and(text, {});
}

/// Whether a text holds nothing but printable ASCII, tabs, line ends and the
/// letters ä, ö, Ä and Ö as the encoding writes them.
inline ::testing::AssertionResult only_finnish_letters(std::string_view text, Encoding encoding)
{
    if (encoding == Encoding::utf8) return support_detail::only_ascii_and(text, {"ä", "ö", "Ä", "Ö"});
    return support_detail::only_ascii_and(text, {"\x84", "\x94", "\x8E", "\x99"});
}

/// A folder of its own under the system's temporary folder, removed with
/// everything in it when the object goes.
class TempDir {
public:
    TempDir()
    {
        std::string name = (std::filesystem::temp_directory_path() / "hahmot-test-XXXXXX").string();
        if (mkdtemp(name.data()) != nullptr) path_ = name;
    }
    ~TempDir()
    {
        std::error_code ignored;
        if (!path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    /// The folder; empty when it could not be made.
    const std::string& path() const { return path_; }
    /// A path inside the folder.
    std::string file(std::string_view name) const { return path_ + "/" + std::string(name); }

private:
    std::string path_;
};

/// The path of a tool on the test's PATH; a missing tool fails the test,
/// since the install step provides every tool a test needs.
inline std::string tool(std::string_view name)
{
    std::string path = find_in_path(name);
    if (path.empty()) ADD_FAILURE() << name << " is not on PATH: run tools/install-deps";
    return path;
}

/// Run a tool or a built program with pipes, in this environment and the
/// test's own PATH, since a tool may start others (man starts groff).
inline ProcessResult run_tool(std::vector<std::string> argv, std::vector<std::string> env = {"LC_ALL=C.UTF-8"})
{
    Launch launch;
    launch.argv = std::move(argv);
    launch.env = std::move(env);
    const char* path = std::getenv("PATH");
    launch.env.push_back(std::string("PATH=") + (path != nullptr ? path : "/usr/bin:/bin"));
    // Long enough for a browser to start and print under the sanitizers.
    launch.timeout = std::chrono::seconds(120);
    return run_process(launch);
}

}  // namespace hahmot::testing
