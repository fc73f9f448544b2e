#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "console/run.hpp"
#include "core/query/value_names.hpp"
#include "tests/help_text.hpp"
#include "tests/support/tools.hpp"
#include "console/volume1_menu.hpp"
#include "console/volume2_menu.hpp"

namespace hahmot {
namespace {

using testing::ProcessResult;
using testing::run_tool;
using testing::tool;

struct Page {
    const char* name;
    const char* path;
    const char* program_path;
    const Volume* volume;
    const Volume* second_volume = nullptr;  // hahmot-web serves both
    bool takes_conditions = false;           // the program has --where
};

void PrintTo(const Page& page, std::ostream* os) { *os << page.path; }

const Page pages[] = {
    {"HahmotAg", HAHMOT_MAN_DIR "/hahmot-ag.6", HAHMOT_AG_PATH, &volume1::console_volume.volume, nullptr, true},
    {"HahmotHo", HAHMOT_MAN_DIR "/hahmot-ho.6", HAHMOT_HO_PATH, &volume2::console_volume.volume, nullptr, true},
    {"HahmotWeb", HAHMOT_MAN_DIR "/hahmot-web.6", HAHMOT_WEB_PATH, &volume1::console_volume.volume,
     &volume2::console_volume.volume},
};

// The page as man shows it, with man's and groff's warnings on standard error.
ProcessResult man_shows(const Page& page, const std::string& locale)
{
    return run_tool({tool("man"), "--warnings", "-l", page.path}, {"LC_ALL=" + locale, "MANWIDTH=80", "MANPAGER=cat"});
}

// The lines of a section of a formatted page, up to the next section's heading.
std::vector<std::string> section_lines(const std::string& formatted, std::string_view heading)
{
    std::vector<std::string> lines;
    std::istringstream in(formatted);
    bool inside = false;
    for (std::string line; std::getline(in, line);) {
        const bool is_heading = !line.empty() && line.front() != ' ';
        if (is_heading) inside = line == heading;
        else if (inside) lines.push_back(line);
    }
    return lines;
}

class ManPage : public ::testing::TestWithParam<Page> {};

// Style is mandoc's lowest level: it also finds long lines and unclosed quotes.
TEST_P(ManPage, MandocFindsNothingToWarnAbout)
{
    const ProcessResult lint = run_tool({tool("mandoc"), "-Tlint", "-W", "style", GetParam().path});
    EXPECT_EQ(lint.exit_code, 0);
    EXPECT_EQ(lint.out + lint.err, "");
}

// man exits 0 on groff's warnings, so standard error tells.
TEST_P(ManPage, ManShowsItWithoutWarnings)
{
    for (const std::string locale : {"C", "C.UTF-8"}) {
        const ProcessResult shown = man_shows(GetParam(), locale);
        EXPECT_EQ(shown.exit_code, 0) << locale;
        EXPECT_EQ(shown.err, "") << locale;
        EXPECT_NE(shown.out.find("SYNOPSIS"), std::string::npos) << locale << ":\n" << shown.out;
    }
}

// Parsed from the program's real --help, so that a new option fails here
// until the page has it.
TEST_P(ManPage, DescribesEveryOptionOfHelp)
{
    const Page& page = GetParam();
    const std::string help = testing::help_of(page.program_path);
    const std::vector<std::string> options = testing::options_in(help);
    ASSERT_GE(options.size(), 2u) << help;
    const std::vector<std::string> described = section_lines(man_shows(page, "C.UTF-8").out, "OPTIONS");

    // An item's tag, the least indented of the section's lines, starts with
    // the option and its value as the usage line writes it.
    std::size_t tag_indent = std::string::npos;
    for (const std::string& line : described) tag_indent = std::min(tag_indent, line.find_first_not_of(' '));
    ASSERT_NE(tag_indent, std::string::npos) << "no OPTIONS";
    const auto has_item = [&](const std::string& item) {
        for (const std::string& line : described) {
            if (line.find_first_not_of(' ') != tag_indent) continue;
            std::string_view tag = std::string_view(line).substr(tag_indent);
            // A short form goes first: "-h, --help".
            if (tag.size() > 4 && tag[0] == '-' && tag[1] != '-' && tag.substr(2, 2) == ", ") tag.remove_prefix(4);
            if (tag.starts_with(item) && (tag.size() == item.size() || tag[item.size()] == ' ')) return true;
        }
        return false;
    };
    for (const std::string& option : options) EXPECT_TRUE(has_item(option)) << option << " is not in OPTIONS";
    for (const auto& [option, value] : testing::usage_options(help)) {
        const std::string item = value.empty() ? option : option + " " + value;
        EXPECT_TRUE(has_item(item)) << "OPTIONS has no item \"" << item << "\"";
    }
}

// The names of --where, each as a word of the formatted page of a program that takes it.
TEST(ManPages, ListEveryNameOfACondition)
{
    for (const Page& page : pages) {
        if (!page.takes_conditions) continue;
        SCOPED_TRACE(page.name);
        const std::string shown = man_shows(page, "C.UTF-8").out;
        for (const ValueName& name : value_names()) {
            bool found = false;
            std::string word(1, ' ');
            word += name.name.view();
            for (std::size_t at = shown.find(word); at != std::string::npos && !found;
                 at = shown.find(word, at + 1)) {
                const std::size_t end = at + word.size();
                found = end < shown.size() && std::string_view(" ,.;)\n").find(shown[end]) != std::string_view::npos;
            }
            EXPECT_TRUE(found) << name.name.view();
        }
    }
}

// The README points to this page for the names.
TEST(ConditionsPage, ListsEveryNameOfACondition)
{
    std::ifstream file(HAHMOT_SOURCE_DIR "/docs/conditions.md");
    const std::string page{std::istreambuf_iterator<char>(file), {}};
    ASSERT_FALSE(page.empty());
    for (const ValueName& name : value_names()) {
        std::string quoted(1, '`');
        quoted += name.name.view();
        quoted += '`';
        EXPECT_NE(page.find(quoted), std::string::npos) << name.name.view();
    }
}

TEST_P(ManPage, NamesEveryRaceAndTheVersion)
{
    const Page& page = GetParam();
    const std::string shown = man_shows(page, "C.UTF-8").out;
    std::string description;
    for (const std::string& line : section_lines(shown, "DESCRIPTION")) {
        std::istringstream words(line);
        for (std::string word; words >> word;) description += word + " ";
    }
    const std::string list = "The races, in the menu's order: ";
    std::size_t at = description.find(list);
    ASSERT_NE(at, std::string::npos) << description;
    for (const Volume* volume : {page.volume, page.second_volume}) {
        if (volume == nullptr) continue;
        for (std::size_t n = 1; n <= volume->size(); ++n) {
            const std::string name(volume->race(n).name);
            const std::size_t found = description.find(" " + name, at);
            EXPECT_NE(found, std::string::npos) << name << " is missing from the list, or out of the menu's order";
            if (found != std::string::npos) at = found + name.size();
        }
    }
    EXPECT_NE(shown.find("hahmot " + std::string(page.volume->version)), std::string::npos)
        << "the page's footer does not name version " << page.volume->version;
}

INSTANTIATE_TEST_SUITE_P(Pages, ManPage, ::testing::ValuesIn(pages),
                         [](const ::testing::TestParamInfo<Page>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hahmot
