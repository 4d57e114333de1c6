#include "ask/words/asked_count.h"

#include "ask/search/words.h"
#include "ask/words/asked_range.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"

namespace ov {
namespace {

// The normalised word after the first "per" in [from, end), empty when none.
std::string word_after_per(std::span<const Token> tokens, size_t from, size_t end) {
    for (size_t k = from; k + 1 < end && !ends_sentence(tokens[k]); ++k)
        if (tokens[k].lower == "per" && tokens[k + 1].kind == TokenKind::Word)
            return normalize_word(plain_word(tokens[k + 1]));
    return {};
}

// A number of no dimension: an output of a kind the model lists without one, or of none, and
// written in no unit of its own ("zorp in minutes" counts no items).
bool counts(const OutputSpec& output, const CapabilityWords& capability) {
    const std::optional<Dimension>& dimension = capability.of(output).dimension;
    return output.unit.empty() && (!dimension || is_dimensionless(*dimension));
}

}  // namespace

std::optional<AskedCount> asked_count(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    if (start + 2 >= end || tokens[start].lower != "how" || tokens[start + 1].lower != "many" ||
        tokens[start + 2].kind != TokenKind::Word || read_unit_after_number(tokens.first(end), start + 1))
        return std::nullopt;
    return AskedCount{word_after_per(tokens, start + 3, end)};
}

const OutputSpec* output_counted_per(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                     const std::optional<AskedCount>& count) {
    if (!count || count->per.empty()) return nullptr;
    const OutputSpec* found = nullptr;
    for (const OutputSpec& output : procedure.outputs) {
        if (!counts(output, capability)) continue;
        const std::vector<Token>& meaning = capability.of(output).meaning;
        bool per = false;
        for (size_t k = 0; k + 1 < meaning.size() && !per; ++k)
            per = meaning[k].lower == "per" && normalize_word(plain_word(meaning[k + 1])) == count->per;
        if (!per) continue;
        if (found != nullptr) return nullptr;
        found = &output;
    }
    return found;
}

}  // namespace ov
