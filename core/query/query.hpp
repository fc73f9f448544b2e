#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/query/lexer.hpp"
#include "core/query/value_names.hpp"
#include "core/rules/rolled_character.hpp"

namespace hahmot {

/// A condition on a character's values, parsed and checked: comparisons of
/// numbers and of texts, yes/no values, joined by and, or, not and parentheses.
class Query {
public:
    /// Whether the character fits the condition.
    bool holds(const RolledCharacter& character) const { return holds(root_, character); }

private:
    friend class QueryParser;

    // One side of a comparison.
    struct Operand {
        enum class Kind : std::uint8_t { number, text, value };

        Kind kind = Kind::number;
        std::int32_t number = 0;            // Kind::number
        std::size_t text = 0;               // Kind::text: its index in texts_
        ValueSource source{};               // Kind::value, for a list its element
    };

    struct Node {
        enum class Kind : std::uint8_t { all, any, negation, compare, yes_no };

        Kind kind = Kind::yes_no;
        Token::Kind op = Token::Kind::equal;  // Kind::compare
        bool texts = false;                   // Kind::compare: of texts, else of numbers
        std::size_t first = 0;                // all, any, negation: the first of its children_
        std::size_t count = 0;                // and how many
        Operand left{};                       // compare; yes_no: its value
        Operand right{};
    };

    Query() = default;
    bool holds(std::size_t node, const RolledCharacter& character) const;
    std::int32_t number(const Operand& operand, const RolledCharacter& character) const;
    std::string_view text(const Operand& operand, const RolledCharacter& character) const;

    std::vector<Node> nodes_;
    std::vector<std::size_t> children_;     // node numbers, each node's together
    std::vector<std::string> texts_;
    std::size_t root_ = 0;  // the node of the whole condition
};

/// A condition, or the first fault in it.
struct ParsedQuery {
    std::optional<Query> condition{};
    QueryError error{};
};

/// Parse a condition and check it: every name known, a number compared
/// with numbers that fit its 16 or 32 bits, a text with texts by == or !=,
/// a yes/no value alone.
ParsedQuery parse_query(std::string_view text);

}  // namespace hahmot
