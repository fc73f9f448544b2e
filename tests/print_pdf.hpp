#pragma once

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/process.hpp"
#include "tests/temp_dir.hpp"

namespace hahmot::testing {

/// Print an HTML file to a PDF with headless Chromium, as a person would,
/// its profile and HOME inside dir. Only as root is the sandbox turned off,
/// since it cannot start there.
inline ProcessResult print_to_pdf(const std::string& chromium, const std::string& page, const std::string& pdf,
                                  const TempDir& dir)
{
    Launch launch;
    launch.argv = {chromium,
                   "--headless",
                   "--disable-dev-shm-usage",
                   "--disable-gpu",
                   "--no-first-run",
                   "--disable-background-networking",
                   "--disable-component-update",
                   "--disable-sync",
                   "--no-pdf-header-footer",
                   "--user-data-dir=" + dir.file("profile"),
                   "--print-to-pdf=" + pdf,
                   "file://" + page};
    if (geteuid() == 0) launch.argv.insert(launch.argv.begin() + 2, "--no-sandbox");
    const char* path = std::getenv("PATH");
    launch.env = {"HOME=" + dir.path(), "PATH=" + std::string(path != nullptr ? path : "/usr/bin:/bin"),
                  "LC_ALL=C.UTF-8"};
    launch.timeout = std::chrono::seconds(120);
    return run_process(launch);
}

}  // namespace hahmot::testing
