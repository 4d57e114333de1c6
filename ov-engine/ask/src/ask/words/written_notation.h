#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "ask/search/token.h"
#include "ask/words/capability_words.h"
#include "ask/words/question_words.h"
#include "engine/pack/model_pack.h"

namespace ov {

// A ratio written with touching tokens around the "/" at `slash` ("L/D", "A/A*", "fL*/D"): its
// lower-case text and where it starts and ends; none when the "/" stands otherwise.
struct WrittenRatio {
    std::string text;
    size_t start;  // the ratio's first token
    size_t end;
};
std::optional<WrittenRatio> written_ratio(std::span<const Token> tokens, size_t slash);
// The ratio, no unit, written last with only closing marks and stop words after it, or in brackets (asked_output.cpp).
std::optional<WrittenRatio> closing_ratio(std::span<const Token> tokens);
// A "/" or "*" touching the word before it, inside a written ratio ("x/y", "a/a*").
bool joins_ratio(const Token& token);

// The ratios and starred symbols written in the capability's name, keywords, documented
// questions and the meanings of its inputs and outputs ("l/d", "a/a*", "c*").
std::unordered_set<std::string> capability_ratios(const ProcedureSpec& procedure);

// Whether a written ratio or starred symbol is this symbol: "L/D" the symbol LD, "T0/T" the
// symbol T0_T, "fL*/D" the symbol fLD, "c*" the symbol c_star.
bool ratio_names_symbol(std::string_view ratio, std::string_view symbol);
// Whether the tokens write, anywhere, a ratio that is this symbol ("... p2/p1" of p2_p1).
bool writes_ratio_of(std::span<const Token> tokens, std::string_view symbol);
// Whether it is any of these symbols.
bool ratio_names_any_symbol(std::string_view ratio, const std::unordered_set<std::string>& symbols);

// One flag per token: whether it is notation rather than a word or an operation the question asks about: the tokens of
// a unit written after a number ("kg/s", "m^2"), a symbol of the capability written as two words ("CL max"), a "/" or
// "*" between two numbers or of a unit asked for ("in deg/s"), and the "/" and "*" of a ratio the capability itself
// writes or has as a symbol ("L/D", "p0/p", "A/A*"), and the "*" of a starred symbol of it ("c*"); `ratios` are the
// capability's (see capability_ratios).
std::vector<bool> written_notation(const QuestionWords& question, const ProcedureSpec& procedure,
                                   const std::unordered_set<std::string>& ratios);

// A formula written in the question as the meaning of one of the capability's outputs writes it
// ("m/(k A)" of "pod factor m/(k A)"): a word, a "/" or "*" touching it, then a word or a
// bracketed run of words. Ratios of two words ("p2/p1") are read as written ratios instead.
struct WrittenFormula {
    size_t start;  // the formula's first token in the question
    size_t end;
    const OutputSpec* output;
};

// The first formula of an output's meaning that the question writes from `from` on, token for token in lower case.
std::optional<WrittenFormula> written_formula(std::span<const Token> tokens, const ProcedureSpec& procedure,
                                              const CapabilityWords& capability, size_t from = 0);

}  // namespace ov
