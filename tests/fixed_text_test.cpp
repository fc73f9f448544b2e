// Texts composed in place: numbers written as std::to_string writes them,
// the widths the capacities are worked out from, and nothing written past
// the capacity.

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/rules/fixed_text.hpp"

namespace hahmot {
namespace {

TEST(FixedText, NumbersAsToStringWritesThem)
{
    for (const long long number : {0LL, 7LL, -1LL, 10LL, -10LL, 99LL, -100LL, 32767LL, -32768LL, LLONG_MAX, LLONG_MIN}) {
        FixedText<40> text;
        text.append("(").append_number(number).append(")");
        EXPECT_EQ(text.view(), std::string("(").append(std::to_string(number)).append(")"));
        EXPECT_EQ(decimal_width(number), std::to_string(number).size()) << number;
    }
    EXPECT_EQ(int16_width, std::string("-32768").size());
}

// A text that would not fit is cut at the capacity, the number's digits too.
TEST(FixedText, NothingPastTheCapacity)
{
    FixedText<6> text;
    text.append("abcd").append_number(-1234).append("x");
    EXPECT_EQ(text.view(), "abcd-1");
    EXPECT_EQ(FixedText<3>{}.append("").append_number(12).view(), "12");
}

}  // namespace
}  // namespace hahmot
