#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "core/rules/dice.hpp"

namespace hahmot {

/// k dice of n faces, drawn one after another.
struct DiceTerm {
    std::int16_t count = 0;
    std::int16_t faces = 0;
};

/// A sum of dice terms and a constant, as the race tables write it
/// ("d12+d10", "5d20", "d100+20", or a constant alone).
struct Formula {
    static constexpr std::size_t max_terms = 4;

    std::array<DiceTerm, max_terms> terms{};
    std::size_t term_count = 0;
    std::int16_t constant = 0;

    /// The smallest value the formula can give.
    constexpr int min() const
    {
        int sum = constant;
        for (std::size_t i = 0; i < term_count; ++i) sum += terms[i].count;
        return sum;
    }

    /// The largest value the formula can give.
    constexpr int max() const
    {
        int sum = constant;
        for (std::size_t i = 0; i < term_count; ++i) sum += terms[i].count * terms[i].faces;
        return sum;
    }
};

namespace formula_parsing {

consteval bool is_digit(char c) { return c >= '0' && c <= '9'; }

// Reads a decimal number at pos; the caller has checked there is a digit.
consteval int read_int(std::string_view text, std::size_t& pos)
{
    int value = 0;
    while (pos < text.size() && is_digit(text[pos])) {
        value = value * 10 + (text[pos] - '0');
        if (value > 32767) throw "number too large in dice formula";
        ++pos;
    }
    return value;
}

consteval int read_signed_int(std::string_view text, std::size_t& pos)
{
    bool negative = pos < text.size() && text[pos] == '-';
    if (negative) ++pos;
    if (pos >= text.size() || !is_digit(text[pos])) throw "number expected in range bracket";
    int value = read_int(text, pos);
    return negative ? -value : value;
}

}  // namespace formula_parsing

/// Parse a dice formula at compile time, with an optional range in brackets
/// that must match the formula: dice("2d12+6 [8..30]"). A typo is a build
/// error, and the bracket lets a profile row read like its table row.
consteval Formula dice(std::string_view text)
{
    using namespace formula_parsing;
    Formula formula;
    std::size_t pos = 0;
    bool constant_seen = false;
    for (;;) {
        int number = 0;
        bool has_number = pos < text.size() && is_digit(text[pos]);
        if (has_number) number = read_int(text, pos);
        if (pos < text.size() && text[pos] == 'd') {
            ++pos;
            if (pos >= text.size() || !is_digit(text[pos])) throw "faces expected after d";
            int faces = read_int(text, pos);
            int count = has_number ? number : 1;
            if (faces < 1 || count < 1) throw "a die needs a count and faces of at least 1";
            if (formula.term_count == Formula::max_terms) throw "too many dice terms";
            formula.terms[formula.term_count++] = {static_cast<std::int16_t>(count),
                                                   static_cast<std::int16_t>(faces)};
        } else if (has_number) {
            if (constant_seen) throw "more than one constant";
            constant_seen = true;
            formula.constant = static_cast<std::int16_t>(number);
        } else {
            throw "die or number expected";
        }
        if (pos < text.size() && text[pos] == '+') {
            ++pos;
            continue;
        }
        break;
    }
    if (pos < text.size()) {
        if (text.substr(pos, 2) != " [") throw "unexpected text after formula";
        pos += 2;
        int low = read_signed_int(text, pos);
        if (text.substr(pos, 2) != "..") throw "'..' expected in range bracket";
        pos += 2;
        int high = read_signed_int(text, pos);
        if (text.substr(pos) != "]") throw "range bracket not closed";
        if (low != formula.min() || high != formula.max()) throw "range bracket does not match the formula";
    }
    return formula;
}

/// Draw a formula's dice from left to right and add its constant; D is
/// Dice or a kind of it, whose roll_die then needs no virtual call.
template <typename D>
std::int16_t roll(const Formula& formula, D& dice)
{
    int sum = formula.constant;
    for (std::size_t i = 0; i < formula.term_count; ++i) {
        for (int k = 0; k < formula.terms[i].count; ++k) sum += dice.roll_die(formula.terms[i].faces);
    }
    return static_cast<std::int16_t>(sum);
}

}  // namespace hahmot
