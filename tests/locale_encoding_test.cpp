/*
 * Checks which locale names settle the output encoding by themselves, and which of three
 * environment variables supplies the name. Two tables drive it, each through a parameterized test:
 * one feeds encoding_of_locale_name, the other ctype_locale_name. Values are passed as arguments,
 * so no test touches the environment or the process's locale. A row's first field ends its test's
 * name, so it must be unique in its table and hold only letters, digits or underscores.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

#include "console/locale_encoding.hpp"

namespace hahmot {
namespace {

struct NameCase {
    const char* test_name;
    std::string_view locale;
    std::optional<Encoding> settled;  // nothing: glibc is asked
};

// googletest finds this by the argument's type and prints the locale in a failure instead of the
// struct's bytes.
void PrintTo(const NameCase& c, std::ostream* os) { *os << '"' << c.locale << '"'; }

// An empty optional equals only another empty one, so a row with it fails if either encoding is
// returned.
constexpr std::optional<Encoding> asks_glibc;

// The codeset runs from the first dot to the @ and is compared without case or punctuation:
// U_T.F-8 counts as UTF-8, UTF-8x does not. A dot after the @ belongs to the modifier, and a name
// with a slash is left to glibc.
const NameCase name_cases[] = {
    {"C", "C", Encoding::cp437},
    {"Posix", "POSIX", Encoding::cp437},
    {"CUtf8", "C.UTF-8", Encoding::utf8},
    {"CUtf8LowerNoDash", "C.utf8", Encoding::utf8},
    {"UpperNoDash", "fi_FI.UTF8", Encoding::utf8},
    {"LowerDash", "fi_FI.utf-8", Encoding::utf8},
    {"PunctuationDropped", "xx_YY.U_T.F-8", Encoding::utf8},
    {"Uninstalled", "xx_YY.UTF-8", Encoding::utf8},
    {"NoTerritory", "fi.UTF-8", Encoding::utf8},
    {"Modifier", "C.UTF-8@euro", Encoding::utf8},
    {"TerritoryAndModifier", "sr_RS.utf8@latin", Encoding::utf8},
    {"NoCodeset", "fi_FI", asks_glibc},
    {"NoCodesetModifier", "fi_FI@euro", asks_glibc},
    {"Latin1", "fi_FI.ISO-8859-1", asks_glibc},
    {"Latin15Modifier", "fi_FI.ISO-8859-15@euro", asks_glibc},
    {"Utf16", "en_US.UTF-16", asks_glibc},
    {"Utf8Prefix", "en_US.UTF-8x", asks_glibc},
    {"Utf", "en_US.UTF", asks_glibc},
    {"EmptyCodeset", "fi_FI.", asks_glibc},
    {"EmptyCodesetModifier", "fi_FI.@euro", asks_glibc},
    {"DotInModifier", "sr_RS@latin.UTF-8", asks_glibc},
    {"Alias", "finnish", asks_glibc},
    {"LowerCaseC", "c", asks_glibc},
    {"CWithModifier", "C@euro", asks_glibc},
    {"AbsolutePath", "/usr/lib/locale/C.utf8", asks_glibc},
    {"RelativePath", "locales/fi_FI.UTF-8", asks_glibc},
};

class LocaleName : public ::testing::TestWithParam<NameCase> {};

TEST_P(LocaleName, SettlesTheEncodingOrAsksGlibc)
{
    EXPECT_EQ(encoding_of_locale_name(GetParam().locale), GetParam().settled);
}

INSTANTIATE_TEST_SUITE_P(Names, LocaleName, ::testing::ValuesIn(name_cases),
                         [](const ::testing::TestParamInfo<NameCase>& info) { return std::string(info.param.test_name); });

struct VariablesCase {
    const char* test_name;
    const char* lc_all;
    const char* lc_ctype;
    const char* lang;
    std::string_view chosen;
};

void PrintTo(const VariablesCase& c, std::ostream* os) { *os << c.test_name; }

// nullptr stands for a variable that is not set and "" for one set but empty. Both are passed
// over, and when nothing is left the name is C.
const VariablesCase variables_cases[] = {
    {"NoneSet", nullptr, nullptr, nullptr, "C"},
    {"AllEmpty", "", "", "", "C"},
    {"LcAllFirst", "fi_FI", "C.UTF-8", "en_US.UTF-8", "fi_FI"},
    {"LcCtypeOverLang", nullptr, "C.UTF-8", "fi_FI", "C.UTF-8"},
    {"EmptyLcAllSkipped", "", "C.UTF-8", "fi_FI", "C.UTF-8"},
    {"LangLast", "", "", "fi_FI", "fi_FI"},
};

class CtypeLocaleName : public ::testing::TestWithParam<VariablesCase> {};

TEST_P(CtypeLocaleName, IsTheFirstVariableSetAndNotEmpty)
{
    const VariablesCase& c = GetParam();
    EXPECT_EQ(ctype_locale_name(c.lc_all, c.lc_ctype, c.lang), c.chosen);
}

INSTANTIATE_TEST_SUITE_P(Variables, CtypeLocaleName, ::testing::ValuesIn(variables_cases),
                         [](const ::testing::TestParamInfo<VariablesCase>& info) {
                             return std::string(info.param.test_name);
                         });

}  // namespace
}  // namespace hahmot
