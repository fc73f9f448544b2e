#pragma once

#include <optional>
#include <string_view>

#include "core/sheet/text_stream.hpp"

namespace hahmot {

/// The locale name the LC_CTYPE category gets, as glibc picks it: the first
/// of LC_ALL, LC_CTYPE and LANG that is set and not empty (each may be null),
/// or "C" when none is.
std::string_view ctype_locale_name(const char* lc_all, const char* lc_ctype, const char* lang);

/// The encoding a locale name settles by itself: code page 437 for "C" and
/// "POSIX", UTF-8 for a name whose character set is UTF-8 in any spelling
/// glibc accepts ("xx_YY.utf8@euro"); nothing for any other name or a path.
std::optional<Encoding> encoding_of_locale_name(std::string_view name);

/// The encoding of the user's locale: UTF-8 when its character set is UTF-8,
/// code page 437 otherwise. Asks glibc only when the name does not settle it.
Encoding locale_encoding();

}  // namespace hahmot
