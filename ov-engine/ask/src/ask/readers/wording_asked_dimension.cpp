// An asked dimension the target is not of: "how long" of a speed, "in rad/s" of a mass, "how many" of a length.
#include "ask/readers/wording_checks.h"

#include <algorithm>

#include "ask/words/unit_variants.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit.h"
#include "engine/units/unit_names.h"

namespace ov {

// "how long" asks for a time or a length: an output of another dimension is not what is asked, unless a
// written ratio asks it ("how much total pressure is lost? p02/p01"). An output in other units has the
// dimension of the one it repeats; one of a kind the model does not list is a pure number.
void WordingChecks::check_how_asked() {
    const size_t intent = state_.question.intent.first;
    const HowAsked* how = how_asked(state_.reader.vocabulary, tokens_, intent);
    if (how == nullptr || how->units.empty()) return;
    if (!listed(how->dimensions, target_dimension()) && !restated_as_target(intent + 2) && !state_.question.asked_ratio)
        state_.doubt(DoubtKind::AskedOfOtherDimension, {"how " + tokens_[intent + 1].lower, target_output_->meaning});
    else if (how_leaves_dimension_open(*how))
        state_.doubt(DoubtKind::NoAskedQuantity);
}

// "how fast, as a zib number, ..." restates the asked quantity in the target's own word, whatever
// the adverb's dimension.
bool WordingChecks::restated_as_target(size_t from) const {
    for (size_t k = from; k + 2 < tokens_.size(); ++k)
        if (tokens_[k].lower == "as" && (tokens_[k + 1].lower == "a" || tokens_[k + 1].lower == "an"))
            return words_.of(*target_output_).words_and_symbol.contains(normalize_word(tokens_[k + 2].lower));
    return false;
}

// "how long is it zorping" beside a reach and a time to the top: an adverb of two dimensions
// tells no output where the capability gives results of both, unless the asked words name one.
bool WordingChecks::how_leaves_dimension_open(const HowAsked& how) const {
    std::vector<Dimension> given;
    for (const QuantityWords& output : words_.outputs)
        if (output.dimension && listed(how.dimensions, *output.dimension) && !listed(given, *output.dimension))
            given.push_back(*output.dimension);
    return given.size() >= 2 && !holds_any(words_.of(*target_output_).words_and_symbol, state_.question.asked_words);
}

// "What is the stagnation zorp?" of the zorp ratio: an asked noun that names quantities of the
// model of some dimensions only does not ask for one of another, unless a ratio is written or the
// noun is the capability's own ("Zorp flow: M = 2"). An angle counts as a pure number ("in deg").
void WordingChecks::check_asked_noun_dimension() {
    if (named_ != TargetNamed::ByWords || state_.question.asked_ratio || asked_phrase_.head.empty()) return;
    const std::string noun = normalize_word(asked_phrase_.head.back());
    const auto named = state_.reader.noun_dimensions.find(noun);
    if (is_generic_word(noun) || state_.reader.whole_symbols.contains(noun) || noun == words_.name_head ||
        named == state_.reader.noun_dimensions.end())
        return;
    static const Dimension angle = parse_unit("deg")->dim;
    const auto pure = [&](const Dimension& dimension) { return dimension == angle ? Dimension{} : dimension; };
    const Dimension target = pure(target_dimension());
    if (std::ranges::none_of(named->second, [&](const Dimension& dimension) { return pure(dimension) == target; }))
        state_.doubt(DoubtKind::AskedOfOtherDimension, {noun, target_output_->meaning});
}

// The target's dimension, of the output it repeats in other units; a kind the model does not list is a pure number.
Dimension WordingChecks::target_dimension() const {
    const OutputSpec* quantity =
        declared_output(procedure_, quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol));
    return words_.of(quantity != nullptr ? *quantity : *target_output_).dimension.value_or(Dimension{});
}

// "how many zibs" asks for a count: an output of a dimension, or one repeating such an output
// in other units, is not what is asked.
void WordingChecks::check_count_asked() {
    if (!state_.question.count_asked || is_dimensionless(target_dimension())) return;
    state_.doubt(DoubtKind::AskedOfOtherDimension, {"how many", target_output_->meaning});
}

// "lift slope per degree" of a slope per radian: a unit after "per" where the output's meaning
// names another asks for another quantity.
void WordingChecks::check_asked_per_unit() {
    const auto unit_per = [](std::span<const Token> words, size_t k) -> std::optional<std::string> {
        if (k + 1 >= words.size() || words[k].lower != "per") return std::nullopt;
        if (const auto symbol = unit_symbol_for_name(words[k + 1].lower)) return std::string(*symbol);
        return parse_unit(words[k + 1].text) ? std::optional(words[k + 1].text) : std::nullopt;
    };
    const std::vector<Token>& meaning = words_.of(*target_output_).meaning;
    std::optional<std::string> own;
    for (size_t k = 0; k < meaning.size() && !own; ++k) own = unit_per(meaning, k);
    for (size_t k = state_.question.asked_range.first; own && k < tokens_.size(); ++k)
        if (const std::optional<std::string> asked = unit_per(tokens_, k); asked && *asked != *own)
            return state_.doubt(DoubtKind::AskedOfOtherDimension,
                                {"per " + tokens_[k + 1].lower, target_output_->meaning});
}

}  // namespace ov
