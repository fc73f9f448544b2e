/*
 * Cuts a condition into tokens in one pass from left to right, choosing the kind of each token by
 * its first byte. The pass stops at the first fault and returns that alone; otherwise a closing
 * end token follows the last word. Spellings are views into the condition, which must therefore
 * outlive the tokens, while the resolved text of a quoted token is a copy.
 */
#include "core/query/lexer.hpp"

#include <array>
#include <limits>
#include <utility>

#include "core/query/value_names.hpp"

namespace hahmot {

namespace {

bool is_digit(char ch) { return ch >= '0' && ch <= '9'; }

bool starts_name(char ch)
{
    // Bytes from 0x80 up count as letters, so a UTF-8 letter passes whole without being decoded.
    // The cast is needed where char is signed and such bytes are negative.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || ch == '_' || static_cast<unsigned char>(ch) >= 0x80;
}

// '-' is not among these, so "a-b" gives a name, a minus and another name.
bool continues_name(char ch) { return starts_name(ch) || is_digit(ch) || ch == '.' || ch == '%' || ch == '/'; }

bool is_blank(char ch) { return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r' || ch == '\f' || ch == '\v'; }

struct Symbol {
    std::string_view spelling;
    Token::Kind kind;
};

// Longest first, so that "<=" is not read as "<" and "=".
constexpr std::array<Symbol, 11> symbols{{
    {"<=", Token::Kind::less_equal},
    {">=", Token::Kind::greater_equal},
    {"==", Token::Kind::equal},
    {"!=", Token::Kind::not_equal},
    {"<", Token::Kind::less},
    {">", Token::Kind::greater},
    {"(", Token::Kind::open},
    {")", Token::Kind::close},
    {"[", Token::Kind::open_bracket},
    {"]", Token::Kind::close_bracket},
    {"-", Token::Kind::minus},
}};

// Signs that other languages use for what these conditions spell otherwise.
constexpr std::array<std::pair<std::string_view, std::string_view>, 5> foreign_signs{{
    {"&&", "write 'and'"},
    {"||", "write 'or'"},
    {"=", "compare with '=='"},
    {"!", "write 'not', or compare with '!='"},
    {"'", "quote a text with \""},
}};

// ok keeps its default of false here, and tokens cut before the fault are not returned.
Tokens fault(std::string message, std::size_t offset) { return {.error = {std::move(message), offset}}; }

}  // namespace

Tokens tokenize(std::string_view condition)
{
    Tokens result;
    std::size_t i = 0;
    const auto next_symbol = [&]() -> const Symbol* {
        for (const Symbol& s : symbols) {
            if (condition.substr(i).starts_with(s.spelling)) return &s;
        }
        return nullptr;
    };
    while (true) {
        while (i < condition.size() && is_blank(condition[i])) ++i;
        if (i == condition.size()) break;
        const std::size_t start = i;
        Token token{.offset = start};
        const char ch = condition[i];
        if (starts_name(ch)) {
            while (i < condition.size() && continues_name(condition[i])) ++i;
            token.spelling = condition.substr(start, i - start);
            // Only the comparison uses the folded word; the spelling stays as written for messages
            // and lookups.
            const std::string word = folded_name(token.spelling);
            token.kind = word == "and" ? Token::Kind::and_
                         : word == "or" ? Token::Kind::or_
                         : word == "not" ? Token::Kind::not_
                                         : Token::Kind::name;
        } else if (is_digit(ch)) {
            constexpr std::uint64_t most = std::numeric_limits<std::uint64_t>::max();
            while (i < condition.size() && is_digit(condition[i])) {
                const auto digit = static_cast<std::uint64_t>(condition[i] - '0');
                // The test asks whether number * 10 + digit would pass the maximum, without
                // computing it. After 1844674407370955161 a digit 5 still fits exactly, while a 6
                // saturates; once saturated, the number stays so.
                token.number = token.number > (most - digit) / 10 ? most : token.number * 10 + digit;
                ++i;
            }
            const std::size_t digits_end = i;
            while (i < condition.size() && continues_name(condition[i])) ++i;
            token.spelling = condition.substr(start, i - start);
            // The loop above takes the whole word, so "12.5" is quoted in full in the message and
            // not cut at the 12.
            if (i != digits_end) {
                return fault("invalid number '" + std::string(token.spelling) + "' (whole numbers only)", start);
            }
            token.kind = Token::Kind::number;
        } else if (ch == '"') {
            ++i;
            while (i < condition.size() && condition[i] != '"') {
                // A backslash is dropped only before a quote or another backslash: \" gives a
                // quote that does not close the text, while \n stays as two characters.
                if (condition[i] == '\\' && i + 1 < condition.size() &&
                    (condition[i + 1] == '"' || condition[i + 1] == '\\')) {
                    ++i;
                }
                token.text += condition[i++];
            }
            if (i == condition.size()) return fault("the text is not closed with '\"'", start);
            ++i;
            token.spelling = condition.substr(start, i - start);
            token.kind = Token::Kind::text;
        } else if (const Symbol* s = next_symbol()) {
            token.spelling = condition.substr(i, s->spelling.size());
            i += s->spelling.size();
            token.kind = s->kind;
        } else {
            // The symbols were tried first, so "==" and "!=" do not get here as "=" and "!".
            for (const auto& [sign, advice] : foreign_signs) {
                if (condition.substr(i).starts_with(sign)) {
                    return fault("unexpected '" + std::string(sign) + "': " + std::string(advice), start);
                }
            }
            // Non-ASCII bytes were taken as names above, so ch is a whole character and not a
            // piece of one.
            return fault("unexpected character '" + std::string(1, ch) + "'", start);
        }
        result.tokens.push_back(std::move(token));
    }
    // Its offset lies just past the last byte, which is where a message about a condition that
    // ends too early points.
    result.tokens.push_back({.kind = Token::Kind::end, .offset = condition.size()});
    result.ok = true;
    return result;
}

}  // namespace hahmot
