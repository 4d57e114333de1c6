// Operations the capability's document never mentions: "divided by", "ratio", "/" between quantities.
#include "ask/readers/wording_checks.h"

#include <algorithm>
#include <array>

#include "ask/search/words.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 30> OPERATION_WORDS = {
    "divided", "divide",     "ratio",    "times",       "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",    "square",   "root",        "twice",      "double",   "triple",     "half",
    "adding",  "add",        "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion",  "total",      "combined",
};

// "half rho V squared", "Di times V": operation words in a run of the model's symbols say a formula in
// words; like a written formula's signs they are notation, not an operation the question asks for.
void flag_spoken_formulas(std::span<const Token> tokens, const WordSet& symbols, std::vector<bool>& notation) {
    const auto word = [&](size_t k) { return normal_word_at(tokens, k); };
    const auto operation = [&](size_t k) { return listed(OPERATION_WORDS, word(k)); };
    for (size_t start = 0, end = 0; start < tokens.size(); start = std::max(end, start + 1)) {
        size_t count = 0;
        for (end = start; end < tokens.size() && (symbols.contains(word(end)) || operation(end)); ++end)
            count += symbols.contains(word(end)) ? 1 : 0;
        for (size_t k = start; count >= 2 && k < end; ++k) notation[k] = notation[k] || operation(k);
    }
}

// Whether the word names a quantity of the model: a symbol or a word of an input's or output's name.
bool names_quantity(const ReaderModel& reader, const Token& token) {
    if (token.kind != TokenKind::Word) return false;
    const std::string word = normalize_word(token.lower);
    return reader.symbols.contains(word) || reader.quantity_words.contains(word);
}

// Whether the "/" at `k` joins the words around it into a unit of a quantity of the model
// written with no number ("in zb/s", "how fast, zb/day"): it names the answer's unit.
bool writes_unit_of_model(const ReaderModel& reader, std::span<const Token> tokens, size_t k) {
    if (k < 2) return false;
    const std::optional<UnitRun> run = read_unit_after_number(tokens, k - 2);
    if (!run || run->count < 3) return false;
    return std::ranges::any_of(
        reader.dimensions, [&](const Dimension& dimension) { return unit_for_dimension(*run, dimension).has_value(); });
}

// Whether the words after the "/" at `k` end with the noun written right before it: two
// names of one thing ("blip speed / best zorb speed").
bool same_noun_after(std::span<const Token> tokens, size_t k) {
    const std::string noun = normalize_word(tokens[k - 1].lower);
    size_t last = k;
    while (last + 1 < tokens.size() && is_content_word(tokens[last + 1])) ++last;
    return last > k && normalize_word(tokens[last].lower) == noun;
}

// Whether the "/" at `k` divides a quantity ("z/z*", "m/(k A)", "E / 2"), rather than writes a unit ("kg/s", "250 deg /
// 40 km/h"), a pair of things ("salt/pepper") or two names of one thing ("blip speed / best zorb speed").
bool divides_quantities(const ReaderModel& reader, std::span<const Token> tokens, size_t k) {
    if (k == 0 || k + 1 >= tokens.size() || !names_quantity(reader, tokens[k - 1])) return false;
    if (k >= 2 && tokens[k - 2].kind == TokenKind::Number) return false;  // a unit after its number
    if (writes_unit_of_model(reader, tokens, k)) return false;
    const Token& after = tokens[k + 1];
    return after.kind == TokenKind::Number || after.kind == TokenKind::Group || after.text == "(" ||
           (names_quantity(reader, after) && !same_noun_after(tokens, k));
}

// The word as the mention check looks it up in a capability's document, in every form.
MentionedWord mentioned_word(const ReaderState& state, size_t k, const std::string& word) {
    MentionedWord mentioned{.token = k, .word = word};
    for (const std::string& form : forms_in_full(state.reader.vocabulary, word))
        if (const std::optional<uint32_t> id = state.index.word_id(form)) mentioned.form_ids.push_back(*id);
    return mentioned;
}

// What the mention check reads of the question alone, whatever capability reads it.
MentionedWords read_mentioned(const ReaderState& state) {
    const std::span<const Token> tokens = state.tokens;
    MentionedWords mentioned;
    const auto [start, end] = state.question.intent;
    // "how far", "how long": the adverb asks for a kind of quantity the asked words name.
    const size_t from =
        start < tokens.size() && tokens[start].lower == "how" ? asked_phrase_start(tokens, start) : start;
    const auto [unit_from, unit_end] = state.question.unit_alone;
    const auto [after_from, after_end] = state.question.unit_after_asked;
    // Past the asked phrase's first value, a word of an operation names what is asked only in a clause stating a value
    // it qualifies ("and total tank pressure 2 kPa"): "thrust in total," or "(inverse square law)" tells of the values
    // before it or the physics.
    const auto value_later_in_clause = [&](size_t k) {
        for (; k < tokens.size() && !is_mark_of(tokens[k], ",;:.?!)"); ++k)
            if (tokens[k].kind == TokenKind::Number) return true;
        return false;
    };
    bool past_value = false;
    for (size_t k = from; k < end; ++k) {
        const Token& token = tokens[k];
        past_value = past_value || (k >= state.question.asked_range.first && token.kind == TokenKind::Number);
        if ((k >= unit_from && k < unit_end) || (k >= after_from && k < after_end)) continue;
        if (is_mark_of(token, "+*|") || (is_mark_of(token, "/") && divides_quantities(state.reader, tokens, k))) {
            mentioned.asked.push_back({.token = k, .word = token.text, .sign = true});
            continue;
        }
        // "square" of "pound per square foot" is part of a unit's name.
        const bool of_unit = k + 1 < tokens.size() && is_unit_name(state.reader.vocabulary, tokens[k + 1].lower);
        if (token.kind != TokenKind::Word || (past_value && !value_later_in_clause(k)) || of_unit) continue;
        for (const std::string& piece : plain_pieces(token.lower)) {
            const std::string word = normalize_word(piece);
            if (listed(OPERATION_WORDS, word) && !is_stop_word(word) && !is_phrase_stop_word(word) &&
                !is_number_word(word) && !state.reader.vocabulary.scene_words.contains(word))
                mentioned.asked.push_back(mentioned_word(state, k, word));
        }
    }
    mentioned.spoken_formula.assign(tokens.size(), false);
    flag_spoken_formulas(tokens, state.reader.whole_symbols, mentioned.spoken_formula);
    return mentioned;
}

}  // namespace

void WordingChecks::mention_check() {
    const auto found = state_.index.doc_of_key.find(procedure_.key);
    if (found == state_.index.doc_of_key.end()) return;
    const IndexDoc& doc = state_.index.docs[found->second];
    std::optional<MentionedWords>& read = state_.question.mentioned;
    if (!read) read = read_mentioned(state_);
    if (read->asked.empty()) return;
    // Known: a word of the capability's document, in any form the model writes it, or a symbol. Every field weighs more
    // than nothing, so a word's weight in the document says whether a field holds it.
    const auto in_document = [&](uint32_t id) { return doc.word_weights[id] > 0.0f; };
    const auto known = [&](const MentionedWord& mentioned) {
        return std::ranges::any_of(mentioned.form_ids, in_document) || words_.symbols.contains(mentioned.word);
    };
    std::vector<bool> notation = written_notation(state_.question, procedure_, words_.ratios);
    if (formula_) std::fill(notation.begin() + formula_->start, notation.begin() + formula_->end, true);
    for (size_t k = 0; k < notation.size() && k < read->spoken_formula.size(); ++k)
        notation[k] = notation[k] || read->spoken_formula[k];
    for (const MentionedWord& asked : read->asked) {
        const std::string& word = asked.word;
        const size_t k = asked.token;
        if (notation[k] || state_.implying_words.contains(word)) continue;
        // A sign asks its operation wherever it stands; what "how many" counts ("how many times") is a count, not one.
        const bool counted = k >= 2 && tokens_[k - 1].lower == "many" && tokens_[k - 2].lower == "how";
        if (asked.sign || (!asks_whole(word) && !known(asked) && !sums_stated_input(state_, k) && !counted))
            return state_.doubt(DoubtKind::UnmentionedOperation, {word});
    }
}

}  // namespace ov
