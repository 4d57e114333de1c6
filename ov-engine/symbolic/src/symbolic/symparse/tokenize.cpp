#include "symbolic/symparse/tokenize.h"

#include <algorithm>
#include <array>
#include <span>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 5> THREE_CHAR_OPERATORS{"**=", "//=", ">>=", "<<=", "..."};
constexpr std::array<std::string_view, 19> TWO_CHAR_OPERATORS{
    "**", "//", "<<", ">>", "<=", ">=", "==", "!=", "->", ":=", "+=", "-=", "*=", "/=", "%=", "&=", "|=", "^=", "@="};
constexpr std::string_view ONE_CHAR_OPERATORS = "+-*/%@&|^~<>()[]{},:.;=";
constexpr std::u32string_view STRING_PREFIX_LETTERS = U"rRbBuUfF";

bool is_quote(char32_t c) { return c == U'\'' || c == U'"'; }
bool is_line_break(char32_t c) { return c == U'\n' || c == U'\r'; }

bool starts_name(char32_t c) { return is_ascii_letter(c) || c == U'_' || (c >= 0x80 && is_alphabetic(c)); }
bool continues_name(char32_t c) { return starts_name(c) || is_ascii_digit(c) || (c >= 0x80 && is_number_character(c)); }

class Tokenizer {
public:
    explicit Tokenizer(std::string_view text) : chars_(decode_utf8(text)) {}

    std::optional<std::vector<ExprToken>> run() {
        while (i_ < chars_.size()) {
            const char32_t c = chars_[i_];
            bool read = true;
            if (c == U' ' || c == U'\t' || c == U'\f')
                ++i_;
            else if (is_line_break(c)) {
                if (depth_ == 0) return rest_is_blank_or_comments() ? std::optional(finished()) : std::nullopt;
                ++i_;
            } else if (c == U'#')
                skip_comment();
            else if (c == U'\\')
                read = line_continuation();
            else if (is_ascii_digit(c) || (c == U'.' && is_ascii_digit(at(i_ + 1))))
                number();
            else if (starts_name(c))
                read = name();
            else if (is_quote(c))
                read = string_literal();
            else
                read = operator_token();
            if (!read) return std::nullopt;
        }
        if (depth_ != 0) return std::nullopt;
        return finished();
    }

private:
    char32_t at(std::size_t k) const { return k < chars_.size() ? chars_[k] : U'\0'; }

    std::string slice(std::size_t from, std::size_t to) const {
        return encode_utf8(std::u32string_view(chars_).substr(from, to - from));
    }

    void push(ExprTokenKind kind, std::string text) { tokens_.push_back({kind, std::move(text)}); }

    std::vector<ExprToken> finished() {
        push(ExprTokenKind::End, "");
        return std::move(tokens_);
    }

    // At depth 0 a line break ends the expression: what follows may hold only comments.
    bool rest_is_blank_or_comments() const {
        std::string rest = slice(i_, chars_.size());
        std::size_t from = 0;
        while (from <= rest.size()) {
            const std::size_t end = std::min(rest.find('\n', from), rest.size());
            const std::string_view line = trim_white_space(std::string_view(rest).substr(from, end - from));
            if (!line.empty() && !line.starts_with('#')) return false;
            from = end + 1;
        }
        return true;
    }

    void skip_comment() {
        while (i_ < chars_.size() && chars_[i_] != U'\n') ++i_;
    }

    bool line_continuation() {
        if (!is_line_break(at(i_ + 1))) return false;
        i_ += 2;
        return true;
    }

    void number() {
        std::size_t j = i_ + 1;
        const bool hexadecimal = at(i_) == U'0' && (at(i_ + 1) == U'x' || at(i_ + 1) == U'X');
        for (; j < chars_.size(); ++j) {
            const char32_t c = chars_[j];
            const bool exponent_sign = (c == U'+' || c == U'-') && (chars_[j - 1] == U'e' || chars_[j - 1] == U'E');
            if (!(is_ascii_letter(c) || is_ascii_digit(c) || c == U'.' || c == U'_' || (exponent_sign && !hexadecimal)))
                break;
        }
        push(ExprTokenKind::Num, slice(i_, j));
        i_ = j;
    }

    bool name() {
        std::size_t j = i_ + 1;
        while (j < chars_.size() && continues_name(chars_[j])) ++j;
        const bool prefix = j - i_ <= 2 && is_quote(at(j)) &&
                            std::u32string_view(chars_).substr(i_, j - i_).find_first_not_of(STRING_PREFIX_LETTERS) ==
                                std::u32string_view::npos;
        if (prefix) {
            i_ = j;
            return string_literal();
        }
        push(ExprTokenKind::Ident, slice(i_, j));
        i_ = j;
        return true;
    }

    bool string_literal() {
        const char32_t quote = chars_[i_];
        const bool triple = at(i_ + 1) == quote && at(i_ + 2) == quote;
        std::size_t j = i_ + (triple ? 3 : 1);
        for (;; ++j) {
            if (j >= chars_.size()) return false;
            const char32_t c = chars_[j];
            if (c == U'\\') {
                ++j;
                continue;
            }
            if (!triple && c == U'\n') return false;
            if (c == quote && (!triple || (at(j + 1) == quote && at(j + 2) == quote))) break;
        }
        i_ = j + (triple ? 3 : 1);
        push(ExprTokenKind::Str, "");
        return true;
    }

    bool operator_token() {
        for (const auto& table : {std::span<const std::string_view>(THREE_CHAR_OPERATORS),
                                  std::span<const std::string_view>(TWO_CHAR_OPERATORS)})
            for (std::string_view op : table)
                if (matches_at(op)) {
                    push(ExprTokenKind::Op, std::string(op));
                    i_ += op.size();
                    return true;
                }
        const char32_t c = chars_[i_];
        if (c >= 0x80 || ONE_CHAR_OPERATORS.find(static_cast<char>(c)) == std::string_view::npos) return false;
        if (c == U'(' || c == U'[' || c == U'{') ++depth_;
        if ((c == U')' || c == U']' || c == U'}') && --depth_ < 0) return false;
        push(ExprTokenKind::Op, std::string(1, static_cast<char>(c)));
        ++i_;
        return true;
    }

    bool matches_at(std::string_view op) const {
        for (std::size_t k = 0; k < op.size(); ++k)
            if (at(i_ + k) != static_cast<char32_t>(op[k])) return false;
        return true;
    }

    std::u32string chars_;
    std::size_t i_ = 0;
    long depth_ = 0;
    std::vector<ExprToken> tokens_;
};

}  // namespace

std::optional<std::vector<ExprToken>> sympify_tokenize(std::string_view text) { return Tokenizer(text).run(); }

}  // namespace ov
