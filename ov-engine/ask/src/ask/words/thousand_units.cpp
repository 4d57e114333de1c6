#include "ask/words/thousand_units.h"

#include <algorithm>

#include "ask/words/number_words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

constexpr double THOUSAND = 1000.0;

// The tokens from `k` on, at most a unit's worth.
std::vector<Token> tokens_from(std::span<const Token> tokens, size_t k) {
    return std::vector<Token>(tokens.begin() + k, tokens.begin() + std::min(tokens.size(), k + 12));
}

// A unit written after a thousand: its tokens, and the position after the words read.
struct ThousandUnit {
    std::vector<Token> unit;
    size_t next;
};

// The tokens of the unit that starts `rest`, read after the number, if they are one.
std::optional<std::vector<Token>> unit_in(const Token& number, const std::vector<Token>& rest) {
    std::vector<Token> probe{number};
    probe.insert(probe.end(), rest.begin(), rest.end());
    const std::optional<UnitRun> run = read_unit_after_number(probe, 0);
    if (!run) return std::nullopt;
    return std::vector<Token>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(run->count));
}

// The unit after the number at `i` with the "k" taken off: a "k" touching the number before a
// unit ("30k ft"), or one starting a word that only without it is a unit ("70 klb").
std::optional<ThousandUnit> thousand_unit(std::span<const Token> tokens, size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Number) return std::nullopt;
    const Token& word = tokens[i + 1];
    if (word.kind != TokenKind::Word || word.lower.front() != 'k') return std::nullopt;
    std::vector<Token> rest;
    if (word.lower == "k") {
        if (word.space_before || i + 2 >= tokens.size()) return std::nullopt;
        rest = tokens_from(tokens, i + 2);
    } else {
        if (read_unit_after_number(tokens, i)) return std::nullopt;
        rest = tokens_from(tokens, i + 1);
        rest.front().lower.erase(0, 1);
        rest.front().text.erase(0, 1);
    }
    std::optional<std::vector<Token>> unit = unit_in(tokens[i], rest);
    if (!unit) return std::nullopt;
    const size_t next = i + 1 + unit->size() + (word.lower == "k" ? 1 : 0);
    return ThousandUnit{std::move(*unit), next};
}

}  // namespace

std::vector<Token> read_thousand_units(std::span<const Token> tokens, std::vector<std::string>& notes) {
    std::vector<Token> read;
    read.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size();) {
        const std::optional<ThousandUnit> unit = thousand_unit(tokens, i);
        if (!unit) {
            read.push_back(tokens[i++]);
            continue;
        }
        Token number = tokens[i];
        number.value *= THOUSAND;
        number.text = number.lower = number_text(number.value);
        read.push_back(number);
        read.insert(read.end(), unit->unit.begin(), unit->unit.end());
        const size_t next = unit->next;
        const std::string written = written_text(tokens.subspan(i, next - i));
        notes.push_back("'" + written + "' read as " + number.text + " " + written_text(unit->unit));
        i = next;
    }
    return read;
}

}  // namespace ov
