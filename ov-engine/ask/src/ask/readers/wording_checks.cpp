// Which output the reading answers: by the asked words, a symbol, a predicate, the capability, "how fast".
#include "ask/readers/wording_checks.h"

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/asked_around_head.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/unit_variants.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {

WordingChecks::WordingChecks(ReaderState& state)
    : state_(state),
      procedure_(state.procedure),
      words_(state.words),
      tokens_(state.tokens),
      question_(state.question.words),
      asked_phrase_(state.question.asked_phrase) {}

void check_wording(ReaderState& state) { WordingChecks(state).run(); }

void WordingChecks::run() {
    Reading& reading = state_.reading;
    const AskedOutput asked = asked_output_of(procedure_, words_, state_.question);
    reading.target = asked.symbol;
    if (asked.symbol) named_ = asked.by_symbol ? TargetNamed::BySymbol : TargetNamed::ByWords;
    // The main result of a tie is no answer to words that name another quantity of the model;
    // a sum word asking for the whole of it ("total zorp") names none.
    if (const std::optional<std::string> beyond =
            word_naming_a_quantity(state_.reader.vocabulary, state_.reader.quantity_words, beyond_the_whole(asked)))
        state_.doubt(DoubtKind::AskedNotCapabilityWord, {*beyond});
    if (asked.symbol && !asked.by_symbol)
        if (auto told = output_told_by_predicate(procedure_, words_, state_.question, *asked.symbol)) {
            reading.target = std::move(told);
            named_ = TargetNamed::ByPredicate;
        }
    formula_ = written_formula(tokens_, procedure_, words_);
    if (!reading.target) read_by_how_dimension(asked.named);
    // A question that gives every input and asks for nothing but the capability itself ("plain fold
    // at Zeta 2.5") asks for its main result; words after it may name an output ("Vp as an equivalent pace").
    if (!reading.target && !asked.named && reading.needs.empty() && asks_for_capability() &&
        declared_output(procedure_, procedure_.primary) != nullptr) {
        reading.target = output_named_after(procedure_, words_, state_.question).value_or(procedure_.primary);
        named_ = TargetNamed::ByCapability;
    }
    if (!reading.target && !asked.named) read_around_unnamed_head();
    if (!reading.target) state_.doubt(DoubtKind::NoResultNamed);
    target_output_ = reading.target ? declared_output(procedure_, *reading.target) : nullptr;
    if (target_output_ != nullptr)
        for (const auto check : {&WordingChecks::check_closing_words, &WordingChecks::check_unsaid_modifier,
                                 &WordingChecks::check_unsaid_condition, &WordingChecks::check_how_asked,
                                 &WordingChecks::check_count_asked, &WordingChecks::check_asked_noun_dimension,
                                 &WordingChecks::check_asked_per_unit})
            (this->*check)();
    mention_check();
    sibling_check();
    asked_quantity();
    asked_words_against_capability();
    check_other_output_named();
    // The output is shown in the unit the question names ("in <unit>"), whichever words
    // named it; the checks above read the words against the quantity itself.
    if (reading.target)
        reading.target = in_asked_unit(state_.reader.vocabulary, procedure_, *reading.target, state_.question);
}

std::vector<std::string> WordingChecks::beyond_the_whole(const AskedOutput& asked) const {
    std::vector<std::string> beyond = asked.beyond_tied;
    const OutputSpec* whole = asked.symbol ? declared_output(procedure_, *asked.symbol) : nullptr;
    if (whole != nullptr)
        std::erase_if(beyond, [&](const std::string& word) { return sum_word_asks_whole(state_, word, *whole); });
    return beyond;
}

// "how fast does the cart go", "how cold is it": the adverb's dimension names the output, before the main result
// is taken; the cart is no asked word. So does the name of a kind asked alone ("how much time can it stay up").
void WordingChecks::read_by_how_dimension(bool asked_named) {
    std::optional<std::string> output = output_of_how_dimension(state_.model, procedure_, words_, state_.question);
    if (!output && !asked_named) output = output_of_kind_noun(state_.model, procedure_, words_, state_.question);
    if (!output) return;
    state_.reading.target = std::move(output);
    named_ = TargetNamed::ByHowDimension;
}

// "zorp location": a head noun naming no quantity of the model leaves the output to the
// words around it, and is then no word the capability need know.
void WordingChecks::read_around_unnamed_head() {
    const std::optional<AskedAroundHead> around =
        output_around_unnamed_head(procedure_, words_, state_.question, state_.reader.quantity_words);
    if (!around) return;
    state_.reading.target = around->symbol;
    head_set_aside_ = around->head;
    named_ = TargetNamed::AroundHead;
}

// No asked word, or only words of the capability's name and its symbol-like keywords, and a
// word running straight into a value, which labels it ("endurance jet tsfc .7/hr ...").
bool WordingChecks::asks_for_capability() const {
    WordSet labels;
    const auto [first, end] = state_.question.asked_range;
    for (size_t k = first; k + 1 < tokens_.size() && k < end; ++k)
        if (tokens_[k].kind == TokenKind::Word && tokens_[k + 1].kind == TokenKind::Number)
            labels.insert(normal_word(tokens_[k]));
    for (const std::string& word : asked_phrase_.head)
        for (const std::string& piece : content_words(word))
            if (!is_generic_word(piece) && !keyword_symbol(piece) && !labels.contains(word) &&
                std::ranges::none_of(forms_in_full(state_.reader.vocabulary, piece),
                                     [&](const std::string& form) { return listed(words_.name, form); }))
                return false;
    return true;
}

// A keyword written as a symbol that shortens the main result's symbol, its first letter
// then others of it in order ("Vp" of V_peak), and that no input is written as, names
// that result. Other such keywords ("Vx", "QRS") name other quantities.
bool WordingChecks::keyword_symbol(const std::string& word) const {
    if (std::ranges::find(words_.inputs, word, &QuantityWords::whole_symbol) != words_.inputs.end()) return false;
    const std::string primary = without_marks(lower_case(procedure_.primary));
    if (word.size() < 2 || primary.empty() || word.front() != primary.front()) return false;
    size_t at = 0;
    for (const char c : std::string_view(word).substr(1)) {
        at = primary.find(c, at + 1);
        if (at == std::string::npos) return false;
    }
    return std::ranges::any_of(procedure_.keywords, [&](const std::string& keyword) {
        return keyword.find(' ') == std::string::npos && normalize_word(lower_case(keyword)) == word;
    });
}

// The words of the capability's name, topic and keywords and of the asked output.
const WordSet& WordingChecks::capability_words() const {
    return target_output_ != nullptr ? words_.of(*target_output_).with_capability : words_.described;
}

}  // namespace ov
