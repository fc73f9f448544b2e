#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace hahmot {

/// One word of a condition.
struct Token {
    enum class Kind : std::uint8_t {
        name, number, text, less, less_equal, greater, greater_equal, equal, not_equal,
        and_, or_, not_, open, close, open_bracket, close_bracket, minus, end
    };

    Kind kind = Kind::end;
    std::size_t offset = 0;   // where in the condition it starts
    std::string_view spelling{};  // as written
    std::uint64_t number = 0;  // Kind::number; saturates at UINT64_MAX
    std::string text{};        // Kind::text, its escapes resolved
};

/// A fault in a condition and the byte where it starts.
struct QueryError {
    std::string message;
    std::size_t offset = 0;
};

/// A condition cut into tokens, the last of Kind::end; or the first fault.
struct Tokens {
    std::vector<Token> tokens{};
    QueryError error{};
    bool ok = false;
};

/// Cut a condition into names, numbers, "texts", operators and parentheses.
/// A name is a letter, '_' or a non-ASCII byte, then those, digits and
/// '.', '%' or '/' ("Vä/To%", "LIIK.NOP."); and, or and not in any case are words.
Tokens tokenize(std::string_view condition);

}  // namespace hahmot
