#include "symbolic/symparse/parser.h"

#include <initializer_list>
#include <numeric>

#include "symbolic/symparse/sympify_names.h"

namespace ov {
namespace {

using Parsed = std::optional<ParseNode>;

ParseNode opaque(std::size_t weight) { return ParseNode{Opaque{weight}}; }

ParseNodePtr owned(ParseNode n) { return std::make_unique<ParseNode>(std::move(n)); }

std::size_t total_weight(const std::vector<ParseNode>& nodes) {
    return std::accumulate(nodes.begin(), nodes.end(), std::size_t{0},
                           [](std::size_t sum, const ParseNode& n) { return sum + parse_node_weight(n); });
}

// The operators of one left-associative binary level.
using OperatorList = std::initializer_list<std::string_view>;

class Parser {
public:
    explicit Parser(const std::vector<ExprToken>& tokens) : tokens_(tokens) {}

    Parsed expression() {
        if (current().kind == ExprTokenKind::End) return std::nullopt;
        std::vector<ParseNode> items;
        bool tuple = false;
        if (!push(items, star_expr())) return std::nullopt;
        while (take_op(",")) {
            tuple = true;
            if (current().kind == ExprTokenKind::End) break;
            if (!push(items, star_expr())) return std::nullopt;
        }
        if (current().kind != ExprTokenKind::End) return std::nullopt;
        if (!tuple) return std::move(items[0]);
        return opaque(total_weight(items) + 2);
    }

private:
    const ExprToken& current() const { return tokens_[pos_]; }
    const ExprToken& next() const { return tokens_[std::min(pos_ + 1, tokens_.size() - 1)]; }
    void advance() {
        if (current().kind != ExprTokenKind::End) ++pos_;
    }

    bool is_op(std::string_view text) const { return current().kind == ExprTokenKind::Op && current().text == text; }
    bool is_word(std::string_view text) const {
        return current().kind == ExprTokenKind::Ident && current().text == text;
    }
    bool take_op(std::string_view text) {
        if (!is_op(text)) return false;
        advance();
        return true;
    }
    bool take_word(std::string_view text) {
        if (!is_word(text)) return false;
        advance();
        return true;
    }
    bool is_op_in(OperatorList ops) const {
        if (current().kind != ExprTokenKind::Op) return false;
        for (std::string_view op : ops)
            if (current().text == op) return true;
        return false;
    }
    bool is_plain_name() const { return current().kind == ExprTokenKind::Ident && !is_keyword(current().text); }

    static bool push(std::vector<ParseNode>& items, Parsed item) {
        if (!item) return false;
        items.push_back(std::move(*item));
        return true;
    }

    Parsed star_expr() {
        if (take_op("*")) {
            Parsed operand = bitwise_or();
            if (!operand) return std::nullopt;
            return opaque(parse_node_weight(*operand) + 2);
        }
        Parsed left = test();
        if (!left || !take_op(":=")) return left;
        Parsed right = test();
        if (!right) return std::nullopt;
        return opaque(parse_node_weight(*left) + parse_node_weight(*right) + 1);
    }

    Parsed test() {
        if (take_word("lambda")) return lambda();
        Parsed first = or_chain();
        if (!first || !take_word("if")) return first;
        Parsed condition = or_chain();
        if (!condition || !take_word("else")) return std::nullopt;
        Parsed last = test();
        if (!last) return std::nullopt;
        return opaque(parse_node_weight(*first) + parse_node_weight(*condition) + parse_node_weight(*last) + 1);
    }

    Parsed lambda() {
        std::size_t names = 0;
        while (is_plain_name() || is_op_in({"*", ",", "/", "=", "**"})) {
            if (current().kind == ExprTokenKind::Ident) ++names;
            advance();
        }
        if (!take_op(":")) return std::nullopt;
        Parsed body = test();
        if (!body) return std::nullopt;
        return opaque(parse_node_weight(*body) + 2 * names + 2);
    }

    Parsed or_chain() { return keyword_chain("or", &Parser::and_chain); }
    Parsed and_chain() { return keyword_chain("and", &Parser::not_test); }

    Parsed keyword_chain(std::string_view keyword, Parsed (Parser::*operand)()) {
        std::vector<ParseNode> operands;
        if (!push(operands, (this->*operand)())) return std::nullopt;
        while (take_word(keyword))
            if (!push(operands, (this->*operand)())) return std::nullopt;
        if (operands.size() == 1) return std::move(operands[0]);
        return opaque(total_weight(operands) + 2);
    }

    Parsed not_test() {
        if (!take_word("not")) return comparison();
        Parsed operand = not_test();
        if (!operand) return std::nullopt;
        return opaque(parse_node_weight(*operand) + 2);
    }

    // Consumes one comparison operator; false when none stands here. `broken` is set for
    // a "not" that is not followed by "in".
    bool take_comparison_operator(bool& broken) {
        if (is_op_in({"<", ">", "==", ">=", "<=", "!="}) || is_word("in")) {
            advance();
            return true;
        }
        if (take_word("not")) {
            broken = !take_word("in");
            return !broken;
        }
        if (take_word("is")) {
            take_word("not");
            return true;
        }
        return false;
    }

    Parsed comparison() {
        std::vector<ParseNode> operands;
        if (!push(operands, bitwise_or())) return std::nullopt;
        bool broken = false;
        while (take_comparison_operator(broken))
            if (!push(operands, bitwise_or())) return std::nullopt;
        if (broken) return std::nullopt;
        if (operands.size() == 1) return std::move(operands[0]);
        return opaque(operands.size() - 1 + total_weight(operands) + 1);
    }

    Parsed bitwise_or() { return binary_level({"|"}, &Parser::bitwise_and); }
    Parsed bitwise_and() { return binary_level({"&"}, &Parser::shift); }
    Parsed shift() { return binary_level({"<<", ">>"}, &Parser::sum); }
    Parsed sum() { return binary_level({"+", "-"}, &Parser::product); }
    Parsed product() { return binary_level({"*", "/", "//", "%", "@"}, &Parser::factor); }

    Parsed binary_level(OperatorList ops, Parsed (Parser::*operand)()) {
        Parsed left = (this->*operand)();
        while (left && is_op_in(ops)) {
            const std::string op = current().text;
            advance();
            Parsed right = (this->*operand)();
            if (!right) return std::nullopt;
            if (op == "+" || op == "-" || op == "*" || op == "/")
                left = ParseNode{BinOp{owned(std::move(*left)), owned(std::move(*right)), op[0]}};
            else
                left = opaque(parse_node_weight(*left) + parse_node_weight(*right) + 2);
        }
        return left;
    }

    Parsed factor() {
        if (is_op("+") || is_op("-")) {
            const char sign = current().text[0];
            advance();
            Parsed operand = factor();
            if (!operand) return std::nullopt;
            return ParseNode{UnaryOp{owned(std::move(*operand)), sign}};
        }
        if (take_op("~")) {
            Parsed operand = factor();
            if (!operand) return std::nullopt;
            return opaque(parse_node_weight(*operand) + 2);
        }
        if (is_word("await")) return std::nullopt;
        Parsed base = atom();
        if (!base || !take_op("**")) return base;
        Parsed exponent = factor();
        if (!exponent) return std::nullopt;
        return ParseNode{BinOp{owned(std::move(*base)), owned(std::move(*exponent)), '^'}};
    }

    Parsed atom() {
        Parsed primary = primary_atom();
        while (primary && (is_op("(") || is_op(".")))
            primary = is_op("(") ? call(std::move(*primary)) : attribute(*primary);
        return primary;
    }

    Parsed primary_atom() {
        const ExprToken& token = current();
        switch (token.kind) {
            case ExprTokenKind::Ident: {
                if (token.text == "True" || token.text == "False" || token.text == "None") {
                    advance();
                    return ParseNode{Constant{}};
                }
                if (is_keyword(token.text)) return std::nullopt;
                ParseNode name{Name{token.text}};
                advance();
                return name;
            }
            case ExprTokenKind::Str:
                while (current().kind == ExprTokenKind::Str) advance();
                return ParseNode{Constant{}};
            case ExprTokenKind::Num: {
                Parsed literal = parse_number_literal(token.text);
                advance();
                return literal;
            }
            case ExprTokenKind::Op:
                if (take_op("...")) return ParseNode{Constant{}};
                if (take_op("(")) return parenthesised();
                return std::nullopt;
            case ExprTokenKind::End: return std::nullopt;
        }
        return std::nullopt;
    }

    Parsed parenthesised() {
        if (take_op(")")) return opaque(2);
        Parsed first = star_expr();
        if (!first) return std::nullopt;
        if (is_word("for")) {
            Parsed comprehension = comprehension_of(std::move(*first));
            if (!comprehension || !take_op(")")) return std::nullopt;
            return comprehension;
        }
        if (take_op(")")) return first;
        std::vector<ParseNode> items;
        items.push_back(std::move(*first));
        while (take_op(",")) {
            if (is_op(")")) break;
            if (!push(items, star_expr())) return std::nullopt;
        }
        if (!take_op(")")) return std::nullopt;
        return opaque(total_weight(items) + 2);
    }

    Parsed call(ParseNode callee) {
        advance();  // "("
        std::vector<ParseNode> positional;
        std::size_t keyword_weight = 0;
        std::size_t star_weight = 0;
        bool keywords_seen = false;
        while (!take_op(")")) {
            if (is_plain_name() && next().kind == ExprTokenKind::Op && next().text == "=") {
                advance();
                advance();
                Parsed value = test();
                if (!value) return std::nullopt;
                keyword_weight += parse_node_weight(*value) + 1;
                keywords_seen = true;
            } else if (is_op("*") || is_op("**")) {
                const bool double_star = is_op("**");
                advance();
                Parsed value = test();
                if (!value) return std::nullopt;
                star_weight += parse_node_weight(*value) + (double_star ? 1 : 2);
                keywords_seen = keywords_seen || double_star;
            } else {
                Parsed argument = test();
                if (!argument) return std::nullopt;
                if (is_word("for")) {
                    Parsed comprehension = comprehension_of(std::move(*argument));
                    if (!comprehension) return std::nullopt;
                    star_weight += parse_node_weight(*comprehension);
                } else {
                    if (keywords_seen) return std::nullopt;
                    positional.push_back(std::move(*argument));
                }
            }
            if (!take_op(",") && !is_op(")")) return std::nullopt;
        }
        const Name* name = std::get_if<Name>(&callee.node);
        if (star_weight == 0 && name) return ParseNode{Call{name->text, std::move(positional), keyword_weight}};
        return opaque(keyword_weight + star_weight + total_weight(positional) + parse_node_weight(callee) + 1);
    }

    Parsed attribute(const ParseNode& owner) {
        advance();  // "."
        if (!is_plain_name()) return std::nullopt;
        advance();
        return opaque(parse_node_weight(owner) + 2);
    }

    Parsed comprehension_of(ParseNode element) {
        std::size_t weight = parse_node_weight(element) + 1;
        while (take_word("for")) {
            Parsed target = bitwise_or();
            if (!target || !take_word("in")) return std::nullopt;
            Parsed iterable = or_chain();
            if (!iterable) return std::nullopt;
            weight += parse_node_weight(*target) + parse_node_weight(*iterable) + 1;
            while (take_word("if")) {
                Parsed condition = or_chain();
                if (!condition) return std::nullopt;
                weight += parse_node_weight(*condition);
            }
        }
        return opaque(weight);
    }

    const std::vector<ExprToken>& tokens_;
    std::size_t pos_ = 0;
};

}  // namespace

std::size_t parse_node_weight(const ParseNode& n) {
    struct Weigh {
        std::size_t operator()(const IntLiteral&) const { return 1; }
        std::size_t operator()(const FloatLiteral&) const { return 1; }
        std::size_t operator()(const Constant&) const { return 1; }
        std::size_t operator()(const Name&) const { return 2; }
        std::size_t operator()(const BinOp& b) const {
            return 2 + parse_node_weight(*b.left) + parse_node_weight(*b.right);
        }
        std::size_t operator()(const UnaryOp& u) const { return 2 + parse_node_weight(*u.operand); }
        std::size_t operator()(const Call& c) const { return 3 + total_weight(c.arguments) + c.keyword_weight; }
        std::size_t operator()(const Opaque& o) const { return o.weight; }
    };
    return std::visit(Weigh{}, n.node);
}

std::optional<ParseNode> parse_expression(const std::vector<ExprToken>& tokens) {
    if (tokens.empty()) return std::nullopt;
    return Parser(tokens).expression();
}

}  // namespace ov
