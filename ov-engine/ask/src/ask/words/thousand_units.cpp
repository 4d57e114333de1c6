#include "ask/words/thousand_units.h"

#include <algorithm>
#include <charconv>

#include "ask/words/unit_run.h"

namespace ov {
namespace {

constexpr double THOUSAND = 1000.0;

// The tokens from `k` with the word at `k` written without its first letter.
std::vector<Token> without_first_letter(std::span<const Token> tokens, size_t k) {
    std::vector<Token> rest(tokens.begin() + k, tokens.begin() + std::min(tokens.size(), k + 12));
    rest.front().lower.erase(0, 1);
    rest.front().text.erase(0, 1);
    return rest;
}

// The unit's tokens after the number at `i` with the "k" taken off, where only so it is a unit.
std::optional<std::vector<Token>> thousand_unit(std::span<const Token> tokens, size_t i) {
    if (i + 1 >= tokens.size() || tokens[i].kind != TokenKind::Number) return std::nullopt;
    const Token& word = tokens[i + 1];
    if (word.kind != TokenKind::Word || word.lower.size() < 2 || word.lower.front() != 'k' ||
        read_unit_after_number(tokens, i))
        return std::nullopt;
    std::vector<Token> probe{tokens[i]};
    const std::vector<Token> rest = without_first_letter(tokens, i + 1);
    probe.insert(probe.end(), rest.begin(), rest.end());
    const std::optional<UnitRun> run = read_unit_after_number(probe, 0);
    if (!run) return std::nullopt;
    return std::vector<Token>(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(run->count));
}

std::string number_text(double value) {
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return error == std::errc() ? std::string(buffer, end) : std::string();
}

}  // namespace

std::vector<Token> read_thousand_units(std::span<const Token> tokens, std::vector<std::string>& notes) {
    std::vector<Token> read;
    read.reserve(tokens.size());
    for (size_t i = 0; i < tokens.size();) {
        const std::optional<std::vector<Token>> unit = thousand_unit(tokens, i);
        if (!unit) {
            read.push_back(tokens[i++]);
            continue;
        }
        Token number = tokens[i];
        number.value *= THOUSAND;
        number.text = number.lower = number_text(number.value);
        read.push_back(number);
        read.insert(read.end(), unit->begin(), unit->end());
        const size_t next = i + 1 + unit->size();
        notes.push_back("'" + written_text(tokens.subspan(i, next - i)) + "' read as " + number.text + " " +
                        written_text(*unit));
        i = next;
    }
    return read;
}

}  // namespace ov
