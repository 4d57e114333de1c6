// A qualifier the target needs and the question leaves out: "outer glim ratio" asked as "glim ratio".
#include "ask/readers/wording_checks.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/unit_variants.h"
#include "base/text/unicode_text.h"

namespace ov {

void WordingChecks::check_unsaid_modifier() {
    const QuantityWords& target = words_.of(*target_output_);
    const std::vector<std::string>& head = target.head;
    // The main result needs no qualifier said to be told from the others, nor one the question names exactly: by a
    // written ratio or by its symbol.
    if (head.empty() || target_is_main_result() || state_.question.asked_ratio || named_ == TargetNamed::BySymbol ||
        asked_by_whole_symbol())
        return;
    // "speed of sound": a lone noun and a word after "of" are one term; the noun alone is another's.
    const std::vector<Token>& meaning = target.meaning;
    const std::string term = meaning.size() == 3 && meaning[1].lower == "of" ? normalize_word(meaning[2].lower) : "";
    if (head.size() == 1 && !term.empty() && !says_word_or_stem(question_, state_.reader.vocabulary, term))
        return state_.doubt(DoubtKind::UnsaidModifier, {term});
    const std::optional<std::string> modifier = head.size() < 2 ? std::nullopt : unsaid_modifier(target, question_);
    if (modifier && tells_from_other_output(normalize_word(head.back()), *modifier))
        state_.doubt(DoubtKind::UnsaidModifier, {*modifier});
}

// A symbol or a written ratio names the result, not the condition it holds at ("p2/p1" of the
// ratio at the maximum), so only the main result is asked without its condition.
void WordingChecks::check_unsaid_condition() {
    if (target_is_main_result()) return;
    if (const std::optional<std::string> condition = unsaid_condition(words_.of(*target_output_)))
        state_.doubt(DoubtKind::UnsaidModifier, {*condition});
}

bool WordingChecks::target_is_main_result() const {
    return quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol) ==
           quantity_symbol(state_.reader.vocabulary, procedure_, procedure_.primary);
}

// The asked words hold the target's whole symbol ("Zb1"), or are its one letter ("a"), which names that one output.
bool WordingChecks::asked_by_whole_symbol() const {
    const std::string whole = without_marks(lower_case(target_output_->symbol));
    if (character_count(whole) < 2 && asked_phrase_.head.size() > 1) return false;
    return std::ranges::any_of(asked_phrase_.head,
                               [&](const std::string& word) { return without_marks(normalize_word(word)) == whole; });
}

// Whether a modifier of the asked output tells it from another output of this capability named by the same noun ("total
// run-off" beside "run-off of each bed"); a modifier that tells it from nothing need not be said.
bool WordingChecks::tells_from_other_output(const std::string& noun, const std::string& modifier) const {
    const std::string_view quantity = quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol);
    const std::vector<std::string> asked_pieces = asked_symbol_pieces();
    for (const OutputSpec& output : procedure_.outputs) {
        const QuantityWords& other = words_.of(output);
        if (other.last_head != noun || quantity_symbol(state_.reader.vocabulary, procedure_, output.symbol) == quantity)
            continue;
        // A piece of the target's symbol the question asks by ("Cg" of Cg_hub) tells it from
        // an output whose symbol lacks it.
        const auto lacks = [&](const std::string& piece) { return !listed(other.symbol_words, piece); };
        const auto has_modifier = [&](const std::string& word) { return listed(normal_pieces(word), modifier); };
        if (std::ranges::none_of(asked_pieces, lacks) && std::ranges::none_of(other.head, has_modifier)) return true;
    }
    return false;
}

// The asked words of two characters or more that are pieces of the target's symbol.
std::vector<std::string> WordingChecks::asked_symbol_pieces() const {
    std::vector<std::string> found;
    for (const std::string& normal : words_.of(*target_output_).symbol_words)
        if (character_count(normal) >= 2 && listed(state_.question.asked_words, normal)) found.push_back(normal);
    return found;
}

// A result stated at a condition its capability is named for ("glim rate at maximum zonk" of
// "Maximum zonk of a blip", "wob angle at the maximum") is asked only by a question that says
// the condition's qualifier: "glim rate at blip 3" asks for a glim rate in general. The
// qualifier of the condition that the capability's name carries, when the question does not say it.
std::optional<std::string> WordingChecks::unsaid_condition(const QuantityWords& target) const {
    const std::vector<Token>& meaning = target.meaning;
    auto word = std::ranges::find_if(meaning, [](const Token& t) { return t.lower == "at"; });
    if (word != meaning.end()) ++word;
    if (word != meaning.end() && is_article(*word)) ++word;
    std::vector<std::string> condition;
    for (; word != meaning.end(); ++word) {
        if (word->kind != TokenKind::Word || is_phrase_stop_word(plain_word(*word))) break;
        condition.push_back(normal_word(*word));
    }
    // The words before the condition's noun qualify it; a condition of one word ("at the
    // maximum") qualifies the capability's own noun, unless it names an input, which a value says.
    if (condition.size() > 1 || (condition.size() == 1 && words_.names_input(condition.front()))) condition.pop_back();
    // An extremum word of the condition is said by any the asked words say ("at maximum range" of the best one).
    const ModelVocabulary& vocabulary = state_.reader.vocabulary;
    const bool extreme_said = !state_.question.asked_extremes.empty();
    for (size_t k = 0; k < condition.size(); ++k)
        if (words_.distinctive_name.contains(condition[k]) && !says_word_or_stem(question_, vocabulary, condition[k]) &&
            !(extreme_said && is_extremum_word(vocabulary, condition[k])))
            return condition[k];
    return std::nullopt;
}

}  // namespace ov
