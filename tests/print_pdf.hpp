#pragma once

#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

#include "tests/support/temp_dir.hpp"
#include "tests/support/tools.hpp"

namespace hahmot::testing {

/// Print an HTML file to a PDF with headless Chromium, as a person would,
/// its profile and HOME inside dir. Only as root is the sandbox turned off,
/// since it cannot start there.
inline ProcessResult print_to_pdf(const std::string& chromium, const std::string& page, const std::string& pdf,
                                  const TempDir& dir)
{
    std::vector<std::string> argv{chromium,
                                  "--headless",
                                  "--disable-dev-shm-usage",
                                  "--disable-gpu",
                                  "--disable-quic",
                                  "--no-first-run",
                                  "--disable-background-networking",
                                  "--disable-component-update",
                                  "--disable-sync",
                                  "--no-pdf-header-footer",
                                  "--user-data-dir=" + dir.file("profile"),
                                  "--print-to-pdf=" + pdf,
                                  "file://" + page};
    if (geteuid() == 0) argv.insert(argv.begin() + 2, "--no-sandbox");
    return run_tool(std::move(argv), {"HOME=" + dir.path(), "LC_ALL=C.UTF-8"});
}

}  // namespace hahmot::testing
