#pragma once

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/tools.hpp"

namespace hahmot::testing {

/// One option of the usage line, with its value as written there ("" for none).
struct UsageOption {
    std::string name;   // "--format"
    std::string value;  // "text|json|html"
};

/// What a built program's --help printed, run as a person would.
inline std::string help_of(const std::string& program_path)
{
    return run_tool({program_path, "--help"}).out;
}

/// Every long option that the help names anywhere, once each, in order.
inline std::vector<std::string> options_in(const std::string& help)
{
    std::vector<std::string> options;
    const std::regex option(R"(--[a-z][a-z-]*)");
    for (std::sregex_iterator it(help.begin(), help.end(), option), end; it != end; ++it) {
        if (std::find(options.begin(), options.end(), it->str()) == options.end()) options.push_back(it->str());
    }
    return options;
}

/// The options of the help's usage line, "[--seed N]" as {"--seed", "N"}.
/// The line may go on over lines that begin with blanks and a "[".
inline std::vector<UsageOption> usage_options(const std::string& help)
{
    std::string usage = help.substr(0, help.find('\n'));
    for (std::size_t at = usage.size() + 1; at < help.size();) {
        const std::size_t end = std::min(help.find('\n', at), help.size());
        const std::string line = help.substr(at, end - at);
        const std::size_t first = line.find_first_not_of(' ');
        if (first == 0 || first == std::string::npos || line[first] != '[') break;
        usage += line;
        at = end + 1;
    }
    std::vector<UsageOption> options;
    const std::regex group(R"(\[(--[a-z][a-z-]*)(?: ([^\]]+))?\])");
    for (std::sregex_iterator it(usage.begin(), usage.end(), group), end; it != end; ++it) {
        options.push_back({(*it)[1].str(), (*it)[2].str()});
    }
    return options;
}

}  // namespace hahmot::testing
