#pragma once

// Whether a text holds only ASCII and the Finnish letters in a sheet's
// encoding: a check of the sheet's layer and those above it.

#include <gtest/gtest.h>

#include <string_view>

#include "core/sheet/text_stream.hpp"
#include "tests/support/text_checks.hpp"

namespace hahmot::testing {

/// Whether a text holds nothing but printable ASCII, tabs, line ends and the
/// letters ä, ö, Ä and Ö as the encoding writes them.
inline ::testing::AssertionResult only_finnish_letters(std::string_view text, Encoding encoding)
{
    if (encoding == Encoding::utf8) return support_detail::only_ascii_and(text, {"ä", "ö", "Ä", "Ö"});
    return support_detail::only_ascii_and(text, {"\x84", "\x94", "\x8E", "\x99"});
}

}  // namespace hahmot::testing
