#include "web/names.hpp"

#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>

#include <optional>
#include <string_view>

#include "core/text/utf8.hpp"

namespace hahmot::web {

namespace {

bool is_control(char32_t c)
{
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F)) return true;
    // The bidirectional controls, which can turn a name's text around.
    return c == 0x061C || c == 0x200E || c == 0x200F || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

// What shows as nothing, or as a line end, so that a name of it looks blank
// or like another's: ICU's default-ignorable code points (zero-width spaces
// and joiners, soft hyphen, word joiner, Hangul fillers, tag characters, ...)
// and format characters (the byte-order mark, interlinear annotations, ...).
bool is_invisible(char32_t c)
{
    const auto code = static_cast<UChar32>(c);
    const int8_t type = u_charType(code);
    return u_hasBinaryProperty(code, UCHAR_DEFAULT_IGNORABLE_CODE_POINT) || type == U_FORMAT_CHAR ||
           type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool is_mark(char32_t c) { return (U_GET_GC_MASK(static_cast<UChar32>(c)) & U_GC_M_MASK) != 0; }

// The name in NFC, so that a letter typed with combining marks is the
// letter, or in NFD, where each letter's marks are counted as they stand.
std::string normalized(const std::string& name, bool compose)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* form =
        compose ? icu::Normalizer2::getNFCInstance(status) : icu::Normalizer2::getNFDInstance(status);
    if (U_FAILURE(status)) return name;
    const icu::UnicodeString text = form->normalize(icu::UnicodeString::fromUTF8(name), status);
    if (U_FAILURE(status)) return name;
    std::string out;
    text.toUTF8String(out);
    return out;
}

}  // namespace

NameProblem check_name(std::string& name)
{
    for (std::size_t at = 0; at < name.size();) {
        const std::optional<char32_t> c = next_code_point(name, at);
        if (!c || is_control(*c)) return NameProblem::not_text;
        if (is_invisible(*c)) return NameProblem::invisible;
    }
    const std::string letters = normalized(name, false);
    int marks = 0;
    for (std::size_t at = 0; at < letters.size();) {
        marks = is_mark(*next_code_point(letters, at)) ? marks + 1 : 0;
        if (marks > 2) return NameProblem::too_many_marks;
    }
    std::string text = normalized(name, true);
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        name.clear();
        return NameProblem::none;
    }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
    std::size_t code_points = 0;
    for (std::size_t at = 0; at < text.size(); ++code_points) next_code_point(text, at);
    if (code_points > max_name_code_points) return NameProblem::too_long;
    name = std::move(text);
    return NameProblem::none;
}

}  // namespace hahmot::web
