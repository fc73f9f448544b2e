// The HTML page printed as a person prints it: the built program's page,
// headless Chromium's PDF of it, and poppler's reading of that PDF.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/rules/version.hpp"
#include "tests/page_text.hpp"
#include "tests/print_pdf.hpp"
#include "tests/support/temp_dir.hpp"
#include "tests/support/text_checks.hpp"
#include "tests/support/tools.hpp"

namespace hahmot {
namespace {

using testing::ProcessResult;
using testing::run_tool;
using testing::tool;

struct PrintCase {
    const char* name;
    const char* program;  // the built program's path
    const char* race;
    int seed;
    int count;
};

void PrintTo(const PrintCase& c, std::ostream* os) { *os << c.name; }

// Few cases, since a browser is slow to start: a party of three whose first
// has two notices and the bow line (the fullest page of hahmot-ag), a
// hahmot-ho page with two notices and its race's line, and Bez with the most
// hit locations and a group of parts.
const PrintCase print_cases[] = {
    {"FlixPartyOfThree", HAHMOT_AG_PATH, "flix", 4087, 3},
    {"RogsWithTwoNotices", HAHMOT_HO_PATH, "rogs", 2585, 1},
    {"BezWithAGroup", HAHMOT_AG_PATH, "bez", 2026, 1},
};

// The pieces of a text between separators.
std::vector<std::string> split(const std::string& text, std::string_view separator)
{
    std::vector<std::string> pieces;
    std::size_t at = 0;
    for (std::size_t next = text.find(separator); next != std::string::npos; next = text.find(separator, at)) {
        pieces.push_back(text.substr(at, next - at));
        at = next + separator.size();
    }
    pieces.push_back(text.substr(at));
    return pieces;
}

// The value pdfinfo reports for a key, as "Pages:           3" gives "3".
std::string info_value(const std::string& info, std::string_view key)
{
    for (const std::string& line : split(info, "\n")) {
        if (!line.starts_with(key)) continue;
        const std::size_t value = line.find_first_not_of(' ', key.size());
        return value == std::string::npos ? "" : line.substr(value);
    }
    return "";
}

class PrintedPage : public ::testing::TestWithParam<PrintCase> {};

// Chromium prints one A4 page a character, no blank page after the last, and
// each page's text holds every value and line of that character's text
// sheet, the race and the seed line.
TEST_P(PrintedPage, OneA4PageACharacterShowingItsTextSheet)
{
    const PrintCase& c = GetParam();
    const std::string chromium = tool("chromium");
    const std::string pdfinfo = tool("pdfinfo");
    const std::string pdftotext = tool("pdftotext");
    ASSERT_FALSE(chromium.empty() || pdfinfo.empty() || pdftotext.empty());
    const testing::TempDir dir;
    ASSERT_FALSE(dir.path().empty());

    const std::vector<std::string> options{"--race", c.race, "--seed", std::to_string(c.seed), "--count",
                                           std::to_string(c.count)};
    std::vector<std::string> argv{c.program};
    argv.insert(argv.end(), options.begin(), options.end());
    std::vector<std::string> html_argv = argv;
    html_argv.insert(html_argv.end(), {"--format", "html"});
    const ProcessResult html = run_tool(html_argv);
    ASSERT_EQ(html.exit_code, 0) << html.err;
    const ProcessResult text = run_tool(argv);
    ASSERT_EQ(text.exit_code, 0) << text.err;
    const std::vector<std::string> sheets = split(text.out, "\f\n");
    ASSERT_EQ(sheets.size(), static_cast<std::size_t>(c.count));

    const std::string page = dir.file("sheet.html");
    const std::string pdf = dir.file("sheet.pdf");
    std::ofstream(page) << html.out;
    const ProcessResult printed = testing::print_to_pdf(chromium, page, pdf, dir);
    ASSERT_FALSE(printed.timed_out);
    ASSERT_EQ(printed.exit_code, 0) << printed.err;

    const ProcessResult info = run_tool({pdfinfo, pdf});
    ASSERT_EQ(info.exit_code, 0) << info.err;
    EXPECT_EQ(info_value(info.out, "Pages:"), std::to_string(c.count)) << info.out;
    const std::string size = info_value(info.out, "Page size:");
    double width = 0;
    double height = 0;
    ASSERT_EQ(std::sscanf(size.c_str(), "%lf x %lf pts", &width, &height), 2) << size;
    EXPECT_NEAR(width, 595.0, 0.5) << size;
    EXPECT_NEAR(height, 842.0, 0.5) << size;
    EXPECT_TRUE(size.ends_with("(A4)")) << size;

    const ProcessResult read = run_tool({pdftotext, "-layout", "-enc", "UTF-8", pdf, "-"});
    ASSERT_EQ(read.exit_code, 0) << read.err;
    std::vector<std::string> pages = split(read.out, "\f");
    if (pages.back().find_first_not_of(" \n") == std::string::npos) pages.pop_back();  // after the last page's \f
    ASSERT_EQ(pages.size(), static_cast<std::size_t>(c.count));
    for (int i = 0; i < c.count; ++i) {
        const std::string& shown = pages[static_cast<std::size_t>(i)];
        SCOPED_TRACE("page " + std::to_string(i + 1));
        const testing::Words words = testing::words_of(shown);
        EXPECT_TRUE(testing::shows_sheet(words, sheets[static_cast<std::size_t>(i)]));
        const testing::Words sheet_words = testing::words_of(sheets[static_cast<std::size_t>(i)]);
        ASSERT_FALSE(words.empty()) << "the page shows no text";
        ASSERT_FALSE(sheet_words.empty()) << "the text sheet is empty";
        EXPECT_EQ(words.front(), sheet_words.front());  // the race's name heads the page
        EXPECT_TRUE(testing::contains(shown, std::filesystem::path(c.program).filename().string() + " " HAHMOT_VERSION));
        EXPECT_NE(shown.find("Siemen: " + std::to_string((c.seed + i) % 65536)), std::string::npos) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(Browsers, PrintedPage, ::testing::ValuesIn(print_cases),
                         [](const ::testing::TestParamInfo<PrintCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hahmot
