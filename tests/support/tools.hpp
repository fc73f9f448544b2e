#pragma once

// The outside tools and built programs a test starts, for tests of any layer.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/process.hpp"

namespace hahmot::testing {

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
