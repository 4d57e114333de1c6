// Asked words no word of the capability: an input asked for, a stray symbol, a tail word of another result.
#include "ask/readers/wording_checks.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/count_words.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {

// Words closing a question that has no intent word ask with it ("..., blip drag").
void WordingChecks::check_closing_words() {
    if (const std::optional<std::string> word = closing_word_of_another_quantity(state_, *target_output_))
        state_.doubt(DoubtKind::AskedNotCapabilityWord, {*word});
}

void WordingChecks::asked_quantity() {
    constexpr float PRIMARY_BONUS = 1.5f;
    // A ratio written where the question asks ("What's (L/D)max?") names a quantity, as a "how"
    // adverb alone does by its dimensions ("...: how long?") and words closing it after its values ("... -> Zb").
    const std::optional<std::string>& target = state_.reading.target;
    if (asked_phrase_.head.empty() && !state_.question.asked_ratio && state_.question.unit_alone.second == 0 &&
        !state_.question.how_subject &&
        (!target || output_named_by_closing_words(procedure_, words_, state_.question) != target))
        state_.doubt(DoubtKind::NoAskedQuantity);
    // The words after the asked noun ("Zeta number for a Hollis-Brand angle") state the
    // condition, so only the head words can name an input as the asked quantity.
    WordSet asked_head;
    for (const auto* words : {&asked_phrase_.head, &asked_phrase_.tail})
        for (const std::string& word : *words) {
            std::string normal = normalize_word(word);
            if (is_generic_word(normal) || state_.implying_words.contains(normal)) continue;
            if (words == &asked_phrase_.head) asked_head.insert(normal);
            asked_.insert(std::move(normal));
        }
    if (!target) return;
    const size_t m = target_output_ != nullptr ? count_held(asked_, words_.of(*target_output_).named_with_synonyms) : 0;
    state_.reading.bonus = static_cast<float>(m) + (*target == procedure_.primary ? PRIMARY_BONUS : 0.0f);
    // A written ratio, symbol or formula ("m/(CD A)"), or a clause's subject, names no input; nor
    // does a count asked per a word that the target alone counts per ("how many zibs per day").
    if (named_exactly()) return;
    if (target_output_ != nullptr &&
        output_counted_per(procedure_, words_, state_.question.count_asked) == target_output_)
        return;
    // An input's explanation in brackets ("... without it the time is left out") names nothing asked.
    for (const InputSpec& input : procedure_.inputs)
        if (count_held(asked_head, words_.of(input).name_words) > m)
            return state_.doubt(DoubtKind::AskedIsInput, {input.symbol});
}

void WordingChecks::asked_words_against_capability() {
    constexpr size_t SHORTEST_ASKED_WORD = 3;
    const WordSet& capability = capability_words();
    // A written ratio that named the target ("r2/r1"), or its symbol written after the asked words, names it exactly:
    // its symbols are no loose symbols, and the words before it ("outer glim ratio") say it again.
    // So does an output the words after the linking verb named: the noun said only its kind.
    if (state_.reading.target && (named_exactly() || named_ == TargetNamed::ByPredicate)) return;
    if (asks_only_a_keyword())
        return state_.doubt(DoubtKind::AskedNotCapabilityWord, {tokens_[state_.question.asked_range.first].text});
    for (size_t k = 0; k < asked_phrase_.head.size(); ++k) {
        const std::string& head = asked_phrase_.head[k];
        const std::string word = normalize_word(head);
        // A common word before the asked noun ("air density") asks nothing more, unless it names some ("entry angle").
        const bool modifier = k + 1 < asked_phrase_.head.size();
        const bool generic = is_generic_word(word) &&
                             !(modifier && is_dataset_noun(word) && state_.reader.quantities_with_word.contains(word));
        if (generic || state_.implying_words.contains(word) || word == head_set_aside_) continue;
        if (modifier && character_count(word) >= SHORTEST_ASKED_WORD && !ov::distinctive(state_.index, word)) continue;
        const bool names_capability =
            state_.reading.target == procedure_.primary || named_ == TargetNamed::ByCapability;
        if (names_target_symbol(word) || (names_capability && keyword_symbol(word))) continue;
        // A short word before the asked noun that the capability itself is known by ("J2 node
        // drift") qualifies the quantity; it is no symbol written for it. Nor is a short form the
        // model writes for a word of the capability ("geopotential ht").
        WordSet forms = forms_in_full(state_.reader.vocabulary, word);
        forms.erase(word);
        if (holds_any(capability, forms)) continue;
        if (character_count(word) < SHORTEST_ASKED_WORD && !(modifier && capability.contains(word)))
            return state_.doubt(DoubtKind::AskedAsSymbol, {word});
        if (capability.contains(word) || (modifier && state_.reader.vocabulary.scene_words.contains(word))) continue;
        const auto covered = [&](const std::string& piece) {
            return character_count(piece) < SHORTEST_ASKED_WORD || is_generic_word(piece) || capability.contains(piece);
        };
        if (head.find('-') != std::string::npos && std::ranges::all_of(normal_pieces(head), covered)) continue;
        if (modifier && (asked_extremum(word) || asks_whole(word))) continue;
        const bool left_to_rule =
            modifier && target_output_ != nullptr && qualifier_left_to_rule(state_, *target_output_, word);
        return state_.doubt(
            left_to_rule ? DoubtKind::AskedQualifierNotCapabilityWord : DoubtKind::AskedNotCapabilityWord, {word});
    }
    // An extreme of a quantity after the asked noun that this capability never uses ("speed for
    // maximum endurance", "temperature giving minimum drag") says the result is the one at it.
    const std::vector<std::string>& tail = asked_phrase_.tail;
    for (size_t k = 1; k < tail.size(); ++k) {
        const std::string word = normalize_word(tail[k]);
        if (is_extremum_word(state_.reader.vocabulary, normalize_word(tail[k - 1])) &&
            state_.reader.quantity_words.contains(word) &&
            !holds_any(capability, forms_in_full(state_.reader.vocabulary, word)))
            return state_.doubt(DoubtKind::AskedNotCapabilityWord, {word});
    }
}

// "standard atmosphere: air temperature at 10 km": where no asked word names the main result taken, the noun of another
// of the capability's results, labelling no value and naming no input, says the question asks for that one.
void WordingChecks::check_other_output_named() {
    constexpr size_t LABEL_REACH = 3;  // words between a value and the noun labelling it
    if (const std::optional<std::string> second = second_result_asked())
        return state_.doubt(DoubtKind::AskedTwoResults, {*second});
    if (target_output_ == nullptr || *state_.reading.target != procedure_.primary || !asks_for_capability()) return;
    const QuantityWords& target = words_.of(*target_output_);
    // A value of the noun's own dimension near it ("temperature 250 K") is what the noun labels.
    const auto labels_value = [&](size_t k, const QuantityWords& output) {
        const size_t from = k > LABEL_REACH ? k - LABEL_REACH : 0, to = std::min(k + LABEL_REACH + 1, tokens_.size());
        for (size_t j = from; j < to; ++j) {
            if (tokens_[j].kind != TokenKind::Number) continue;
            const std::optional<UnitRun>& unit = state_.unit_after(j);
            if ((unit ? unit->unit.dim : Dimension{}) == output.dimension.value_or(Dimension{})) return true;
        }
        return false;
    };
    for (size_t k = 0; k < tokens_.size(); ++k) {
        // A word before another content word qualifies it ("pressure altitude"): no noun of its own.
        const bool qualifies_next = k + 1 < tokens_.size() && is_content_word(tokens_[k + 1]);
        if (tokens_[k].kind != TokenKind::Word || qualifies_next) continue;
        const std::string word = normal_word(tokens_[k]);
        if (is_generic_word(word) || target.words.contains(word) || words_.names_input(word) ||
            listed(words_.name, word))
            continue;
        for (const QuantityWords& output : words_.outputs)
            if (&output != &target && output.last_head == word && !labels_value(k, output))
                return state_.doubt(DoubtKind::AskedOfOtherDimension, {tokens_[k].text, target_output_->meaning});
    }
}

// "zib speed and zab speed", "zib speed, the zab speed", "zib over zab", "ratio of zib to zab": asked words joined by
// "and", "over", a comma and "the", or the "to" of a ratio, to words up to a mark or a value that name other outputs
// ask for two results at once, or their ratio, which no output is. Words labelling a value ("zib 3 and zab 4", with no
// preposition: "zab for a zorp at k 2" tells a setting) state a given; one word before the comma is a symbol the words
// after explain ("q, the zib pressure"); "a" or "an" says a condition ("for the maximum zib and a steep angle"). The
// words after the join, as written; read after joins only.
std::optional<std::string> WordingChecks::second_result_asked() const {
    if (named_ == TargetNamed::BySymbol) return std::nullopt;
    const auto [from, asked_end] = state_.question.asked_range;
    const size_t end = std::min(asked_end, tokens_.size());
    for (size_t j = from + 1; j + 1 < end; ++j) {
        const std::string& joint = tokens_[j].lower;
        const bool comma_joins = is_symbol(tokens_[j], ",") && is_article(tokens_[j + 1]) && j > from + 1;
        if (joint != "and" && joint != "over" && joint != "to" && !comma_joins) continue;
        size_t last = j + 1;
        while (last < end && !is_number(tokens_[last]) && !is_mark_of(tokens_[last], ",;:?!.")) ++last;
        const bool of_ratio = tokens_[from].lower == "ratio" || tokens_[last - 1].lower == "ratio";
        const bool indefinite = is_article(tokens_[j + 1]) && tokens_[j + 1].lower != "the";
        const bool label_of_value = last < end && is_number(tokens_[last]) && !is_stop_word(tokens_[last - 1].lower) &&
                                    std::none_of(tokens_.begin() + j + 1, tokens_.begin() + last,
                                                 [](const Token& t) { return is_phrase_stop_word(t.lower); });
        if ((joint == "to" && !of_ratio) || indefinite || label_of_value) continue;
        const std::vector<const OutputSpec*> before = outputs_named(from, j), after = outputs_named(j + 1, last);
        if (!before.empty() && !after.empty() && std::ranges::find_first_of(before, after) == before.end())
            return written_text(tokens_.subspan(j + 1, last - j - 1));
    }
    return std::nullopt;
}

// The outputs the content words from `first` to `last` fit best; none when an input holds as many of them.
std::vector<const OutputSpec*> WordingChecks::outputs_named(size_t first, size_t last) const {
    const std::vector<std::string> words = content_words(tokens_.subspan(first, last - first));
    std::vector<const OutputSpec*> fitting = outputs_fitting(words_, every_output(procedure_), words);
    if (fitting.empty()) return fitting;
    const size_t held = count_held(words_.of(*fitting.front()).words_and_symbol, words);
    for (const QuantityWords& input : words_.inputs)
        if (count_held(input.words_and_symbol, words) >= held) return {};
    return fitting;
}

// The asked word is the target's symbol or a piece of it ("dv", "CL" of CL_mp); one letter
// names it only when it is the target's whole symbol and no other symbol of the capability.
bool WordingChecks::names_target_symbol(const std::string& word) const {
    if (target_output_ == nullptr) return false;
    if (output_of_keyword_symbol(procedure_, word) == target_output_) return true;  // "Zp" of Z
    const std::string whole = without_marks(lower_case(target_output_->symbol));
    if (word + "star" == whole) return true;  // "c*" for c_star
    if (character_count(word) < 2) return whole == word && letter_names_target(word);
    if (normalize_word(lower_case(target_output_->symbol)) == word) return true;
    // A piece of a ratio's symbol names a quantity of the ratio, not the ratio ("T0" of T0/T0*).
    if (writes_ratio_of(words_.of(*target_output_).meaning, target_output_->symbol)) return false;
    return normal_word_set(symbol_pieces(target_output_->symbol)).contains(word);
}

// The target's one letter names it where one input or output alone of the capability is written so, in either case;
// else, "the geopotential altitude H" beside a geometric h, where the asked words name the target and write its symbol
// in its own letter case, which no other input or output of the capability is written in.
bool WordingChecks::letter_names_target(const std::string& letter) const {
    const auto written_once = [&](auto written) {
        return std::ranges::count_if(words_.inputs, written) + std::ranges::count_if(words_.outputs, written) == 1;
    };
    if (written_once([&](const QuantityWords& quantity) { return lower_case(quantity.symbol) == letter; })) return true;
    const std::string& symbol = target_output_->symbol;
    const WordSet& named = words_.of(*target_output_).words;
    // A word of the capability's name says its main result ("takeoff s" beside a wing area S).
    const bool primary = symbol == procedure_.primary;
    const auto names_target = [&](const std::string& word) {
        const std::string normal = normalize_word(word);
        return character_count(word) > 1 && (named.contains(normal) || (primary && listed(words_.name, normal)));
    };
    if (std::ranges::none_of(asked_phrase_.head, names_target)) return false;
    const auto [from, end] = state_.question.asked_range;
    const bool written =
        std::any_of(tokens_.begin() + std::min(from, tokens_.size()), tokens_.begin() + std::min(end, tokens_.size()),
                    [&](const Token& token) { return token.text == symbol; });
    return written && written_once([&](const QuantityWords& quantity) { return quantity.symbol == symbol; });
}

// Whether the asked words open with a keyword of the capability none of whose words names a
// quantity or a symbol of the model or is a word of the capability's name ("glim of merit"
// beside results that hold neither word): they ask for something no result of it is.
bool WordingChecks::asks_only_a_keyword() const {
    const size_t from = state_.question.asked_range.first;
    if (from >= tokens_.size() || tokens_[from].kind != TokenKind::Word) return false;
    // Most keywords open with another word than the asked one: those are left unsplit.
    const std::string opening = tokens_[from].lower + " ";
    const auto names_nothing_given = [&](const std::string& keyword) {
        if (!ascii_lowered_starts_with(keyword, opening)) return false;
        const std::vector<std::string> words = phrase_words(lower_case(keyword));
        if (words.size() < 2 || from + words.size() > tokens_.size()) return false;
        for (size_t k = 0; k < words.size(); ++k) {
            if (tokens_[from + k].lower != words[k]) return false;
            const std::string word = normalize_word(words[k]);
            if (is_stop_word(word)) continue;
            if (state_.reader.quantity_words.contains(word) || state_.reader.symbols.contains(word) ||
                normal_word_set(words_.name).contains(word))
                return false;
        }
        return true;
    };
    return std::ranges::any_of(procedure_.keywords, names_nothing_given);
}

// An asked word that asks for the whole of the target ("total zorp power").
bool WordingChecks::asks_whole(const std::string& word) const {
    if (target_output_ == nullptr || !is_sum_word(word) || !normal_word_set(asked_phrase_.head).contains(word))
        return false;
    const OutputSpec* quantity =
        declared_output(procedure_, quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol));
    return sum_word_asks_whole(state_, word, quantity != nullptr ? *quantity : *target_output_);
}

// An asked word before the target's noun that asks for an extreme the model tells nothing
// apart by ("maximum" before a noun no quantity is the maximum of).
bool WordingChecks::asked_extremum(const std::string& word) const {
    if (target_output_ == nullptr || words_.of(*target_output_).head.empty()) return false;
    // "best expansion ratio" of an optimum one: the capability's own extreme, in another form the model writes.
    WordSet written;
    add_written_forms(state_.reader.vocabulary, word, written);
    if (is_extremum_word(state_.reader.vocabulary, word) && holds_any(capability_words(), written)) return true;
    return normal_word_set(asked_phrase_.head).contains(word) &&
           extremum_tells_nothing(state_, word, normalize_word(words_.of(*target_output_).head.back()));
}

// A written ratio, the target's symbol after the asked words, the dimension of a "how" adverb, or asked words beginning
// with a formula the target's meaning writes ("m/(k A)") name the target itself.
bool WordingChecks::named_exactly() const {
    const auto [from, end] = state_.question.asked_range;
    const bool by_formula = formula_ && formula_->output->symbol == *state_.reading.target && formula_->start >= from &&
                            formula_->start < end;
    return state_.question.asked_ratio || named_ == TargetNamed::BySymbol || named_ == TargetNamed::ByHowDimension ||
           by_formula;
}

}  // namespace ov
