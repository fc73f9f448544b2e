#pragma once

#include <cstddef>
#include <string>

namespace hahmot::web {

/// What is wrong with a name typed into the form.
enum class NameProblem {
    none,
    not_text,        // not UTF-8, or a control character
    invisible,       // a character that shows as nothing: a zero-width space, a soft hyphen, ...
    too_many_marks,  // more than two combining marks on one letter
    too_long,
};

/// The longest name, in code points after trimming spaces.
inline constexpr std::size_t max_name_code_points = 60;

/// Check a name: valid UTF-8 with no control characters (C0, DEL, C1, the
/// bidirectional controls), no default-ignorable or invisible format
/// characters, line or paragraph separators, at most two combining marks
/// after one letter and at most max_name_code_points code points once in
/// NFC and the spaces at either end are trimmed. On success name is so.
NameProblem check_name(std::string& name);

}  // namespace hahmot::web
