#include "console/locale_encoding.hpp"

#include <clocale>
#include <cstdlib>
#include <langinfo.h>

#include "core/text/ascii.hpp"

namespace hahmot {

namespace {

// Whether a codeset is UTF-8 once normalised as glibc normalises codesets:
// ASCII letters lower-cased, everything but letters and digits dropped.
bool is_utf8_codeset(std::string_view codeset)
{
    constexpr std::string_view utf8 = "utf8";
    std::size_t matched = 0;
    for (char c : codeset) {
        c = ascii_lower(c);
        if (!(c >= 'a' && c <= 'z') && !(c >= '0' && c <= '9')) continue;
        if (matched == utf8.size() || c != utf8[matched]) return false;
        ++matched;
    }
    return matched == utf8.size();
}

bool is_set(const char* value) { return value != nullptr && *value != '\0'; }

}  // namespace

std::string_view ctype_locale_name(const char* lc_all, const char* lc_ctype, const char* lang)
{
    for (const char* value : {lc_all, lc_ctype, lang}) {
        if (is_set(value)) return value;
    }
    return "C";
}

std::optional<Encoding> encoding_of_locale_name(std::string_view name)
{
    // glibc's own C locale, whose character set is ASCII.
    if (name == "C" || name == "POSIX") return Encoding::cp437;
    // A path names a locale directory: only its files tell.
    if (name.find('/') != std::string_view::npos) return std::nullopt;
    // language[_territory][.codeset][@modifier]: a '.' in the modifier starts no codeset.
    const std::string_view before_modifier = name.substr(0, name.find('@'));
    const std::size_t dot = before_modifier.find('.');
    if (dot == std::string_view::npos) return std::nullopt;
    // Even when that locale is not installed, where glibc would fall back to
    // the C locale: whoever names UTF-8 most likely has a terminal that shows it.
    if (is_utf8_codeset(before_modifier.substr(dot + 1))) return Encoding::utf8;
    return std::nullopt;
}

Encoding locale_encoding()
{
    const std::string_view name =
        ctype_locale_name(std::getenv("LC_ALL"), std::getenv("LC_CTYPE"), std::getenv("LANG"));
    // Settled by the name, the locale is never loaded: loading it costs
    // locale-archive, locale.alias, LC_CTYPE and the gconv cache.
    if (const std::optional<Encoding> settled = encoding_of_locale_name(name)) return *settled;
    std::setlocale(LC_CTYPE, "");
    const std::string_view codeset = nl_langinfo(CODESET);
    return codeset == "UTF-8" ? Encoding::utf8 : Encoding::cp437;
}

}  // namespace hahmot
