#include "ask/readers/reader_state.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr size_t NEAR_WORDS = 2;  // words read each side of a value for what names it

bool joins_label(const Token& token) {
    return token.lower == "of" || token.lower == "is" || token.lower == "are" || token.text == "=" || token.text == ":";
}

std::string word_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::Word ? normalize_word(plain_word(tokens[k]))
                                                                  : std::string();
}

// The words that label a value: the one right before it, through a joining word ("reach of
// 3 zm", "the reach is 3 zm"), and the last of the words right after its unit, through "in"
// ("3 zm in reach", "a 3 zm glide reach": a noun's last word names it).
std::vector<std::string> label_words(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    std::vector<std::string> words;
    size_t before = number.position;
    if (before > 0 && joins_label(tokens[before - 1])) --before;
    if (before > 0) words.push_back(word_at(tokens, before - 1));
    size_t after = number.position + number.span + 1;
    if (after < tokens.size() && tokens[after].lower == "in") ++after;
    std::string head;
    for (size_t k = after; k < after + NEAR_WORDS; ++k) {
        const std::string word = word_at(tokens, k);
        if (word.empty() || is_stop_word(word)) break;
        head = word;
    }
    words.push_back(head);
    std::erase(words, std::string());
    return words;
}

bool names_own_quantity(const ReaderState& state, const std::string& word) {
    const auto has_word = [&](const QuantityWords& quantity) { return quantity.words.contains(word); };
    return std::any_of(state.words.inputs.begin(), state.words.inputs.end(), has_word) ||
           std::any_of(state.words.outputs.begin(), state.words.outputs.end(), has_word);
}

// The context label of the value's dimension that labels it, when no quantity of the capability
// has its word and no other label word names one.
const std::string* context_label(const ReaderState& state, const StatedNumber& number) {
    const Dimension dimension = number.unit ? number.unit->unit.dim : Dimension{};
    const std::vector<std::string> words = label_words(state, number);
    if (std::any_of(words.begin(), words.end(),
                    [&](const std::string& word) { return names_own_quantity(state, word); }))
        return nullptr;
    for (const ContextLabel& label : state.reader.vocabulary.context_labels) {
        if (!label.dimension || *label.dimension != dimension) continue;
        for (const std::string& word : words)
            if (std::find(label.words.begin(), label.words.end(), word) != label.words.end())
                return &*std::find(label.words.begin(), label.words.end(), word);
    }
    return nullptr;
}

// Whether a word labelling the value names a quantity of the capability that could hold it, an
// input that takes it or an output of its dimension, or any of them when the value has no unit:
// the value then states that quantity again.
bool labels_own_quantity(const ReaderState& state, const StatedNumber& number) {
    const Dimension dimension = number.unit ? number.unit->unit.dim : Dimension{};
    for (const std::string& word : label_words(state, number)) {
        for (size_t k = 0; k < state.words.inputs.size(); ++k)
            if (state.words.inputs[k].words.contains(word) &&
                (!number.unit || input_takes(state, number, state.procedure.inputs[k])))
                return true;
        for (const QuantityWords& output : state.words.outputs)
            if (output.words.contains(word) && (!number.unit || output.dimension.value_or(Dimension{}) == dimension))
                return true;
    }
    return false;
}

// Whether the asked words name the reading's target: one of them is a word of it, or they write
// a ratio.
bool asks_for_target(const ReaderState& state) {
    const OutputSpec* output = declared_output(state.procedure, *state.reading.target);
    if (output == nullptr || state.question.asked_ratio) return output != nullptr;
    const QuantityWords& words = state.words.of(*output);
    return std::any_of(state.question.asked_words.begin(), state.question.asked_words.end(),
                       [&](const std::string& word) { return words.telling.contains(word); });
}

// Whether a word that may be an unread unit follows the number right after it ("80 kn").
bool unit_may_follow(const ReaderState& state, const StatedNumber& number) {
    const size_t after = number.position + 1;
    return after < state.tokens.size() && state.tokens[after].kind == TokenKind::Word &&
           !is_stop_word(state.tokens[after].lower);
}

// Whether the value restates the one written right before it, after "=" or "(" ("2 h = 7200 m").
bool restates_value_before(const ReaderState& state, const StatedNumber& number) {
    const size_t p = number.position;
    if (p < 2 || (state.tokens[p - 1].text != "=" && state.tokens[p - 1].text != "(")) return false;
    return state.tokens[p - 2].kind == TokenKind::Number ||
           (p - 2 < state.question.unit_flags.size() && state.question.unit_flags[p - 2]);
}

// "a 400 kW engine" of a hover power, "nose radius 2 m" of a peak deceleration: an exam problem
// gives values its answer does not need. Where the reading names its asked output, a value no
// input takes, or one labelled by a word of another quantity of the model of its dimension, is
// set aside. The label word, if any.
std::optional<std::string> distractor_label(const ReaderState& state, const StatedNumber& number) {
    static const Dimension angle = parse_unit("deg")->dim;
    const Dimension dimension = number.unit ? number.unit->unit.dim : Dimension{};
    const std::vector<Dimension>& known = state.reader.dimensions;
    // A value of a dimension the capability neither takes nor gives is not needed whatever it is
    // asked; one that a result of it has, only where the question names the result it asks. A
    // dimension no quantity of the model has is of another field; an angle may set a condition the
    // capability assumes away ("a 60 deg banked turn").
    if (!state.reading.target || dimension == angle || (capability_uses(state, number) && !asks_for_target(state)) ||
        restates_value_before(state, number) || labels_own_quantity(state, number) ||
        (!number.pure && std::find(known.begin(), known.end(), dimension) == known.end()))
        return std::nullopt;
    const std::vector<std::string> words = label_words(state, number);
    bool labelled_otherwise = false;
    for (const std::string& word : words) {
        const auto found = state.reader.word_dimensions.find(word);
        if (is_generic_word(word) || found == state.reader.word_dimensions.end()) continue;
        if (std::find(found->second.begin(), found->second.end(), dimension) == found->second.end() ||
            (!number.unit && found->second.size() > 1 && unit_may_follow(state, number))) {
            labelled_otherwise = true;
            continue;
        }
        return word;
    }
    // "weighing 80 kn": a label of another dimension says the value is misread, not unneeded. A
    // pure number says nothing of what it is: only a label naming a quantity of the model sets it aside.
    if (labelled_otherwise || number.pure ||
        std::any_of(state.procedure.inputs.begin(), state.procedure.inputs.end(),
                    [&](const InputSpec& input) { return input_takes(state, number, input); }))
        return std::nullopt;
    // The note names the value by the word right after it ("a 400 kW engine"), else by its label.
    const size_t after = number.position + number.span + 1;
    if (after < state.tokens.size() && state.tokens[after].kind == TokenKind::Word &&
        !is_generic_word(state.tokens[after].lower))
        return normalize_word(plain_word(state.tokens[after]));
    const auto telling = std::find_if(words.begin(), words.end(), std::not_fn(is_generic_word));
    return telling == words.end() ? std::string() : *telling;
}

}  // namespace

void set_aside_context_values(ReaderState& state) {
    Reading& reading = state.reading;
    // A doubt of a word the judging weighs against the other readings is left for it to settle.
    if (reading.unread == 0 || reading.unread != state.unread_numbers.size() || !reading.needs.empty() ||
        !std::all_of(reading.doubts.begin(), reading.doubts.end(), judged_by_rival))
        return;
    // A value left aside by its dimension but named by a word of the capability ("a 2 zt zorp" of
    // a zorp ratio) says the question may be another's.
    const auto named_here = [&](const StatedNumber& number) {
        const std::vector<std::string> words = label_words(state, number);
        return std::any_of(words.begin(), words.end(),
                           [&](const std::string& word) { return names_own_quantity(state, word); });
    };
    if (std::any_of(state.aside_numbers.begin(), state.aside_numbers.end(), named_here)) return;
    std::vector<std::string> notes;
    for (const StatedNumber& number : state.unread_numbers) {
        if (number.percent) return;
        const std::string written =
            state.tokens[number.position].text + (number.unit ? " " + number.unit->text : std::string());
        if (const std::string* label = context_label(state, number))
            notes.push_back(written + " (" + *label + ") is no input of this capability: set aside");
        else if (const std::optional<std::string> label = distractor_label(state, number))
            notes.push_back(written + (label->empty() ? "" : " (" + *label + ")") + " is not needed for " +
                            *reading.target + ": set aside");
        else
            return;
    }
    reading.notes.insert(reading.notes.end(), notes.begin(), notes.end());
    reading.set_aside = reading.unread;
    reading.unread = 0;
}

}  // namespace ov
