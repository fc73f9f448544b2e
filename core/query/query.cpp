/*
 * Parses a condition into a tree of nodes and evaluates that tree against a character. The nodes
 * lie in flat vectors and refer to each other by index; a node's children are a contiguous run in
 * children_. parse_query cuts the text into tokens and hands them to the parser, which checks
 * names, kinds and ranges as it builds, so evaluation has no errors to report. Faults travel as
 * exceptions inside the parser and come out of parse_query as plain results.
 */
#include "core/query/query.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace hahmot {

// Evaluates the node and, by recursion, what lies below it. The depth of the recursion is bounded
// because the parser limits how deeply parentheses and nots nest.
bool Query::holds(std::size_t node, const RolledCharacter& character) const
{
    const Node& n = nodes_[node];
    switch (n.kind) {
    case Node::Kind::all:
        for (std::size_t i = 0; i < n.count; ++i) {
            // children_ holds node indices, not nodes. The first false part settles the result and
            // the rest is not evaluated; the any case does the same with the first true one.
            if (!holds(children_[n.first + i], character)) return false;
        }
        return true;
    case Node::Kind::any:
        for (std::size_t i = 0; i < n.count; ++i) {
            if (holds(children_[n.first + i], character)) return true;
        }
        return false;
    case Node::Kind::negation: return !holds(children_[n.first], character);
    case Node::Kind::yes_no: return n.left.source.yes_no(character);
    case Node::Kind::compare: break;
    }
    if (n.texts) {
        const bool same = text(n.left, character) == text(n.right, character);
        // The parser admits only == and != between texts, so anything but equal means not_equal
        // here.
        return n.op == Token::Kind::equal ? same : !same;
    }
    const std::int32_t a = number(n.left, character);
    const std::int32_t b = number(n.right, character);
    switch (n.op) {
    case Token::Kind::less: return a < b;
    case Token::Kind::less_equal: return a <= b;
    case Token::Kind::greater: return a > b;
    case Token::Kind::greater_equal: return a >= b;
    case Token::Kind::equal: return a == b;
    // Only not_equal can reach this, since the parser stores no other kinds than the six
    // comparisons in op.
    default: return a != b;
    }
}

// A literal's number was stored by check_range once it was known to fit.
std::int32_t Query::number(const Operand& operand, const RolledCharacter& character) const
{
    return operand.kind == Operand::Kind::value ? read_number(operand.source, character) : operand.number;
}

// For a literal the result is a view into texts_, valid only while this Query is alive and
// unchanged.
std::string_view Query::text(const Operand& operand, const RolledCharacter& character) const
{
    return operand.kind == Operand::Kind::value ? operand.source.text(character)
                                                : std::string_view(texts_[operand.text]);
}

namespace {

// Parentheses and nots nested deeper than this are refused, so that no
// condition can exhaust the stack.
constexpr int deepest_nesting = 64;

// The operators, as a message names them.
bool is_comparison(Token::Kind kind) { return kind >= Token::Kind::less && kind <= Token::Kind::not_equal; }

std::string quoted(std::string_view text)
{
    std::string out(1, '\'');
    out += text;
    out += '\'';
    return out;
}

std::string joined(const std::vector<std::string_view>& names)
{
    std::string out;
    for (std::string_view name : names) out += (out.empty() ? "" : ", ") + std::string(name);
    return out;
}

// A fault found while parsing, carried up to parse_query.
struct Fault {
    QueryError error;
};

}  // namespace

// Recursive descent over the tokens: or binds loosest, then and, then not,
// then a comparison or a parenthesis.
class QueryParser {
public:
    // The tokens must finish with one of Kind::end, because the parser looks for that kind and
    // does not test at_ against the size.
    explicit QueryParser(std::vector<Token> tokens) : tokens_(std::move(tokens)) {}

    // Good for a single call, as the finished condition is moved out of the parser.
    Query parse()
    {
        if (peek().kind == Token::Kind::end) fail("empty condition", 0);
        condition_.root_ = parse_any(0);
        // parse_any stops at the first token it cannot use. After "a > 1)" that is the stray
        // parenthesis, and after "a > 1 b" it is the name b.
        const Token& rest = peek();
        if (rest.kind == Token::Kind::close) fail("unbalanced parenthesis: this ')' closes nothing", rest.offset);
        if (rest.kind != Token::Kind::end) fail("expected 'and', 'or' or the end, not " + shown(rest), rest.offset);
        return std::move(condition_);
    }

private:
    // What a value written in a condition is, for the checks.
    struct Side {
        Query::Operand operand{};
        // Decides which comparisons are allowed; for a literal it is number or text, not yes_no.
        ValueKind kind = ValueKind::number;
        std::size_t offset = 0;
        // Points into the condition's text, and for a negative number or a list element it spans
        // more than one token.
        std::string_view spelling;
        std::int64_t literal = 0;  // a number written out, before the range check
        bool wide = false;         // a 32-bit value
        const ValueName* value = nullptr;  // the value named, if any
    };

    // Being noreturn, it lets functions with a result end in a call to it without a return
    // statement.
    [[noreturn]] static void fail(std::string message, std::size_t offset) { throw Fault{{std::move(message), offset}}; }

    static std::string shown(const Token& token)
    {
        return token.kind == Token::Kind::end ? "the end" : quoted(token.spelling);
    }

    const Token& peek() const { return tokens_[at_]; }
    // The references stay valid because tokens_ does not change after construction. Taking the end
    // token moves at_ past the last element, so a caller that may get it must fail at once and not
    // peek again.
    const Token& take() { return tokens_[at_++]; }

    std::size_t add(Query::Node node)
    {
        condition_.nodes_.push_back(node);
        // Callers keep the index, not a reference, since a later push_back may move the nodes.
        return condition_.nodes_.size() - 1;
    }

    // A run of parts joined by one word: a node of its own only for two or more.
    template <typename Part>
    std::size_t parse_joined(Token::Kind word, Query::Node::Kind kind, int depth, Part part)
    {
        // The indices are gathered here first because parsing a part may append children of its
        // own. For "a and b or c" with yes-or-no names, a and b become nodes 0 and 1 and their all
        // node is 2, with children_ at 0, 1. Then c is node 3, and the any node gets the run 2, 3
        // with first = 2 and count = 2.
        std::vector<std::size_t> parts{part(depth)};
        while (peek().kind == word) {
            take();
            parts.push_back(part(depth));
        }
        if (parts.size() == 1) return parts.front();
        const std::size_t first = condition_.children_.size();
        condition_.children_.insert(condition_.children_.end(), parts.begin(), parts.end());
        return add({.kind = kind, .first = first, .count = parts.size()});
    }

    // Joining parts does not raise the depth: a long chain of ors is one flat node, so its length
    // costs no stack.
    std::size_t parse_any(int depth)
    {
        return parse_joined(Token::Kind::or_, Query::Node::Kind::any, depth,
                            [this](int d) { return parse_all(d); });
    }

    std::size_t parse_all(int depth)
    {
        return parse_joined(Token::Kind::and_, Query::Node::Kind::all, depth,
                            [this](int d) { return parse_not(d); });
    }

    // Binds tighter than and, so "not a and b" negates a alone, but looser than a comparison, so
    // "not x == 5" negates the whole comparison.
    std::size_t parse_not(int depth)
    {
        if (peek().kind != Token::Kind::not_) return parse_primary(depth);
        const Token& word = take();
        // depth counts the nots and parentheses already open, so 64 of them pass and the 65th is
        // refused.
        if (depth == deepest_nesting) fail("nested too deeply", word.offset);
        const std::size_t inner = parse_not(depth + 1);
        // Pushed only after inner is complete, so that the child is the last element and size() -
        // 1 is its place.
        condition_.children_.push_back(inner);
        return add({.kind = Query::Node::Kind::negation, .first = condition_.children_.size() - 1, .count = 1});
    }

    std::size_t parse_primary(int depth)
    {
        if (peek().kind == Token::Kind::open) {
            const Token& open = take();
            if (depth == deepest_nesting) fail("nested too deeply", open.offset);
            // Inside the parentheses parsing starts again at the loosest level. The result is
            // handed up as it is, so parentheses add no node.
            const std::size_t inner = parse_any(depth + 1);
            const Token& close = take();
            if (close.kind == Token::Kind::end) {
                fail("unbalanced parenthesis: this '(' is never closed", open.offset);
            }
            if (close.kind != Token::Kind::close) {
                fail("expected 'and', 'or' or ')', not " + shown(close), close.offset);
            }
            return inner;
        }
        Side left = parse_side();
        // is_comparison tests a range of the enum, so the six comparison kinds must stay next to
        // each other in Token::Kind, from less to not_equal.
        if (!is_comparison(peek().kind)) return alone(left);
        const Token& op = take();
        // Has to run before the right side is read: parse_name would refuse an unquoted text as an
        // unknown name without suggesting quotes.
        if (left.kind == ValueKind::text) check_quoted(left, op);
        Side right = parse_side();
        return compare(std::move(left), op, std::move(right));
    }

    // A side without a comparison is a condition only if it names a yes-or-no value. The other
    // cases end in a message fitted to what was written: a literal, a number or a text.
    std::size_t alone(const Side& side)
    {
        if (side.kind == ValueKind::yes_no) {
            return add({.kind = Query::Node::Kind::yes_no, .left = side.operand});
        }
        const std::string name(side.spelling);
        if (side.operand.kind != Query::Operand::Kind::value) {
            fail(quoted(side.spelling) + " alone is no condition: compare a value with it", side.offset);
        }
        if (side.kind == ValueKind::number) {
            fail(quoted(name) + " is a number: compare it, as in " + name + " >= 10", side.offset);
        }
        fail(quoted(name) + " is a text: compare it, as in " + name + " == \"...\"", side.offset);
    }

    std::size_t compare(Side left, const Token& op, Side right)
    {
        // The order of the checks matters: yes-or-no values are ruled out first, so the messages
        // below need to tell only numbers from texts.
        for (const Side* side : {&left, &right}) {
            if (side->kind == ValueKind::yes_no) {
                const std::string name(side->spelling);
                fail(quoted(name) + " is yes or no: write it alone (" + name + ", not " + name + ")", side->offset);
            }
        }
        if (left.kind != right.kind) {
            fail(std::string("cannot compare a ") + (left.kind == ValueKind::number ? "number" : "text") +
                     " with a " + (right.kind == ValueKind::number ? "number" : "text"),
                 right.offset);
        }
        const bool texts = left.kind == ValueKind::text;
        if (texts && op.kind != Token::Kind::equal && op.kind != Token::Kind::not_equal) {
            fail("texts are compared only with == or !=, not " + quoted(op.spelling), op.offset);
        }
        if (texts) {
            // Each side is checked against the other because the literal may stand on either one.
            check_text(left, right);
            check_text(right, left);
        } else {
            check_range(left, right);
            check_range(right, left);
        }
        return add({.kind = Query::Node::Kind::compare,
                    .op = op.kind,
                    .texts = texts,
                    .left = left.operand,
                    .right = right.operand});
    }

    // A word that names no value, after a text and == or !=, is a text left unquoted.
    void check_quoted(const Side& text, const Token& op)
    {
        // The word is only looked at, not taken, so parse_side still finds it when this check lets
        // it pass.
        const Token& word = peek();
        if (word.kind != Token::Kind::name || (op.kind != Token::Kind::equal && op.kind != Token::Kind::not_equal)) return;
        // An ambiguous name is let through as well; parse_name then lists what it could be.
        if (find_value_name(word.spelling).kind != NameLookup::Kind::unknown) return;
        fail("unknown name " + quoted(word.spelling) + "; quote a text: " + std::string(text.spelling) + " " +
                 std::string(op.spelling) + " \"" + std::string(word.spelling) + "\"",
             word.offset);
    }

    // A text written out must be one that the value it is compared with can hold.
    void check_text(const Side& literal, const Side& other) const
    {
        // Two literals may be compared with each other, and then there is no list of texts to
        // check against.
        if (literal.operand.kind != Query::Operand::Kind::text || other.value == nullptr) return;
        // A value without a list of texts can be compared with any text.
        if (other.value->texts == nullptr) return;
        const std::vector<std::string> texts = other.value->texts();
        const std::string& written = condition_.texts_[literal.operand.text];
        if (std::find(texts.begin(), texts.end(), written) != texts.end()) return;
        // These are views into texts, which must stay alive until the message is built.
        const std::vector<std::string_view> candidates(texts.begin(), texts.end());
        fail("no " + std::string(other.value->name) + " " + quoted(written) +
                 "; closest: " + joined(closest_of(written, candidates)),
             literal.offset);
    }

    // A number written out must fit the value it is compared with.
    static void check_range(Side& literal, const Side& other)
    {
        if (literal.operand.kind != Query::Operand::Kind::number) return;
        // A value that is not wide is held to 16 bits: comparing it with 40000 fails, as the limit
        // is 32767. Against a wide value or another literal the 32-bit limits apply.
        const bool narrow = other.operand.kind == Query::Operand::Kind::value && !other.wide;
        const std::int64_t low = narrow ? std::numeric_limits<std::int16_t>::min() : std::numeric_limits<std::int32_t>::min();
        const std::int64_t high = narrow ? std::numeric_limits<std::int16_t>::max() : std::numeric_limits<std::int32_t>::max();
        if (literal.literal < low || literal.literal > high) {
            fail("number " + std::string(literal.spelling) + " is out of range" +
                     (narrow ? " for " + quoted(other.spelling) : std::string()) + " (" + std::to_string(low) +
                     " to " + std::to_string(high) + ")",
                 literal.offset);
        }
        // The operand gets its number only here, after the test that makes the cast lossless, so a
        // comparison of numbers must not skip this function.
        literal.operand.number = static_cast<std::int32_t>(literal.literal);
    }

    // Reads one operand and moves past it. The number of a literal goes to side.literal and is not
    // yet checked for range, since the limits depend on the other side.
    Side parse_side()
    {
        const Token& token = take();
        Side side{.offset = token.offset, .spelling = token.spelling};
        switch (token.kind) {
        case Token::Kind::name: return parse_name(token);
        case Token::Kind::text:
            side.kind = ValueKind::text;
            // The index is the size before the push, which is where the new text will stand, so
            // these two statements must keep their order.
            side.operand = {.kind = Query::Operand::Kind::text, .text = condition_.texts_.size()};
            condition_.texts_.push_back(token.text);
            return side;
        case Token::Kind::minus: {
            // The sign is a token of its own, so "- 5" with a blank is accepted too.
            const Token& digits = take();
            if (digits.kind != Token::Kind::number) fail("expected a number after '-', not " + shown(digits), digits.offset);
            side.literal = -clamped(digits.number);
            // Both spellings view the same condition text, so the distance from the minus to the
            // end of the digits is a valid length, blanks between them included.
            side.spelling = std::string_view(token.spelling.data(),
                                             static_cast<std::size_t>(digits.spelling.data() + digits.spelling.size() -
                                                                      token.spelling.data()));
            return side;
        }
        case Token::Kind::number: side.literal = clamped(token.number); return side;
        case Token::Kind::end: fail("the condition ends where a name, a number or a text should follow", token.offset);
        default: fail("expected a name, a number or a text, not " + shown(token), token.offset);
        }
    }

    // Far beyond any value's range, and still negatable.
    static std::int64_t clamped(std::uint64_t number)
    {
        // Without the cut, a number above the maximum would turn negative in the cast. The maximum
        // itself can be negated without overflow, and it still fails the range check later.
        constexpr std::uint64_t most = std::numeric_limits<std::int64_t>::max();
        return static_cast<std::int64_t>(number > most ? most : number);
    }

    Side parse_name(const Token& token)
    {
        const NameLookup lookup = find_value_name(token.spelling);
        if (lookup.kind == NameLookup::Kind::unknown) {
            fail("unknown name " + quoted(token.spelling) + " (closest: " + joined(lookup.names) + ")", token.offset);
        }
        if (lookup.kind == NameLookup::Kind::ambiguous) {
            fail("ambiguous name " + quoted(token.spelling) + " (could be " + joined(lookup.names) + ")", token.offset);
        }
        const ValueName& value = *lookup.found;
        // For a list this source is provisional and is replaced below once the index is known.
        Side side{.operand = {.kind = Query::Operand::Kind::value, .source = source_of(value)},
                  .kind = value.kind,
                  .offset = token.offset,
                  .spelling = token.spelling,
                  .wide = value.wide,
                  .value = &value};
        const bool indexed = peek().kind == Token::Kind::open_bracket;
        // Zero elements marks a value that is not a list and takes no index.
        if (value.elements == 0) {
            if (indexed) fail(quoted(token.spelling) + " is not a list", peek().offset);
            return side;
        }
        const std::string name(token.spelling);
        // With 3 elements and the name x this reads "x[0] to x[2]".
        const std::string elements = name + "[0] to " + name + "[" + std::to_string(value.elements - 1) + "]";
        if (!indexed) fail(quoted(name) + " is a list: write one of " + elements, token.offset);
        take();
        const Token& index = take();
        // The comparison is made on the full 64-bit number, before the cast below, so a huge index
        // cannot wrap into range. A negative index already fails by its kind, as it starts with a
        // minus token.
        if (index.kind != Token::Kind::number || index.number >= value.elements) {
            fail("no such element of " + quoted(name) + ": write one of " + elements, index.offset);
        }
        const Token& close = take();
        if (close.kind != Token::Kind::close_bracket) fail("expected ']', not " + shown(close), close.offset);
        side.operand.source = source_of(value, static_cast<std::size_t>(index.number));
        // The + 1 takes in the bracket itself, so messages show the element as it was written.
        side.spelling = std::string_view(token.spelling.data(),
                                         static_cast<std::size_t>(close.spelling.data() + 1 - token.spelling.data()));
        return side;
    }

    std::vector<Token> tokens_;
    // The index of the next token to read; it only moves forward, as the parser does not
    // backtrack.
    std::size_t at_ = 0;
    Query condition_;
};

// Returns either a condition or an error. A fault in the tokens is reported before parsing starts,
// even if the grammar is broken earlier in the text.
ParsedQuery parse_query(std::string_view text)
{
    Tokens tokens = tokenize(text);
    if (!tokens.ok) return {.error = std::move(tokens.error)};
    try {
        return {.condition = QueryParser(std::move(tokens.tokens)).parse()};
    } catch (Fault& fault) {
        // Only the parser's own faults are caught; other exceptions, such as a failed allocation,
        // pass on to the caller.
        return {.error = std::move(fault.error)};
    }
}

}  // namespace hahmot
