#include "runtime/pyre/sub_template.h"

#include <algorithm>
#include <optional>

#include "base/num/integer_text.h"
#include "base/text/ascii_text.h"
#include "runtime/pyre/re_error.h"

namespace ov {
namespace {

// A group name that reads as a decimal number: an optional "+", then digits that fit.
std::optional<std::size_t> decimal_group(std::string_view name) {
    if (name.starts_with('+')) name.remove_prefix(1);
    return read_digits<std::size_t>(name);
}

Expected<std::size_t, PyErr> checked_group(std::size_t number, const CompiledPattern& pattern) {
    if (number > pattern.group_count) return re_error("invalid group reference " + std::to_string(number));
    return number;
}

Expected<std::size_t, PyErr> group_by_name(std::string_view name, const CompiledPattern& pattern) {
    if (const std::optional<std::size_t> number = decimal_group(name)) return checked_group(*number, pattern);
    for (const auto& [group_name, number] : pattern.group_names)
        if (group_name == name) return number;
    return re_error("unknown group name '" + std::string(name) + "'");
}

char control_character(char letter) {
    switch (letter) {
        case 'a': return '\a';
        case 'f': return '\f';
        case 'n': return '\n';
        case 'r': return '\r';
        case 't': return '\t';
        case 'v': return '\v';
        default: return 0;
    }
}

}  // namespace

Expected<SubTemplate, PyErr> SubTemplate::parse(std::string_view text, const CompiledPattern& pattern) {
    SubTemplate result;
    std::string literal;
    auto add_group = [&](std::size_t number) {
        if (!literal.empty()) result.pieces_.emplace_back(std::move(literal));
        literal.clear();
        result.pieces_.emplace_back(number);
    };
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\\' || i + 1 == text.size()) {
            literal += c;
            ++i;
            continue;
        }
        const char next = text[i + 1];
        if (is_ascii_digit(next)) {
            std::size_t number = static_cast<std::size_t>(next - '0');
            i += 2;
            if (i < text.size() && is_ascii_digit(text[i]))
                number = number * 10 + static_cast<std::size_t>(text[i++] - '0');
            Expected<std::size_t, PyErr> group = checked_group(number, pattern);
            if (!group) return fail(group.error());
            add_group(*group);
        } else if (next == 'g') {
            const std::size_t close = text.find('>', i);
            if (close == std::string_view::npos) return re_error("missing >");
            const std::size_t name_start = std::min(i + 3, close);
            Expected<std::size_t, PyErr> group = group_by_name(text.substr(name_start, close - name_start), pattern);
            if (!group) return fail(group.error());
            add_group(*group);
            i = close + 1;
        } else if (next == '\\') {
            literal += '\\';
            i += 2;
        } else if (const char control = control_character(next); control != 0) {
            literal += control;
            i += 2;
        } else if (is_ascii_letter(next)) {
            return re_error(std::string("bad escape \\") + next);
        } else {
            literal += '\\';
            ++i;
        }
    }
    if (!literal.empty()) result.pieces_.emplace_back(std::move(literal));
    return result;
}

void SubTemplate::expand(const std::string& subject, const GroupSpans& spans, std::string& out) const {
    for (const Piece& piece : pieces_) {
        if (const auto* literal = std::get_if<std::string>(&piece)) {
            out += *literal;
            continue;
        }
        const GroupSpan& span = spans[std::get<std::size_t>(piece)];
        if (span) out.append(subject, span->first, span->second - span->first);
    }
}

}  // namespace ov
