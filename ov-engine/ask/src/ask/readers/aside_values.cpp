#include "ask/readers/aside_values.h"

#include <algorithm>
#include <string>

#include "ask/words/capability_words.h"
#include "ask/words/reader_words.h"

namespace ov {
namespace {

// Whether a rule with words holds for the value: a word of it stands beside the value, and the
// capability has inputs whose meaning has the word `when_given`, each holding a stated value.
bool holds_by_words(const ReaderState& state, const ValueLeftAside& rule, const StatedNumber& number) {
    if (rule.named_by.empty() && rule.when_given.empty()) return true;
    const std::vector<ContextWord> context = state.context_words(number.position, number.span);
    const bool named =
        rule.named_by.empty() || std::any_of(context.begin(), context.end(), [&](const ContextWord& word) {
            return std::find(rule.named_by.begin(), rule.named_by.end(), word.word) != rule.named_by.end();
        });
    if (!named || rule.when_given.empty()) return named;
    bool any = false;
    for (const InputSpec& input : state.procedure.inputs) {
        if (!state.words.of(input).meaning_word_set.contains(rule.when_given)) continue;
        if (!state.placed.contains(input.symbol)) return false;
        any = true;
    }
    return any;
}

const ValueLeftAside* aside_rule(const ReaderState& state, const StatedNumber& number) {
    for (const ValueLeftAside& rule : state.reader.vocabulary.values_left_aside)
        if (const std::optional<Unit>& unit = rule.unit_read;
            unit && unit->dim == number.unit->unit.dim && holds_by_words(state, rule, number))
            return &rule;
    return nullptr;
}

// Whether a quantity of the capability is of that dimension or may take the value.
bool capability_uses(const ReaderState& state, const StatedNumber& number) {
    const Dimension& dimension = number.unit->unit.dim;
    const double value = state.tokens[number.position].value;
    const auto of_dimension = [&](const std::string& kind) {
        const auto found = state.model.kinds.find(kind);
        return found != state.model.kinds.end() && found->second.dim == dimension;
    };
    const bool input =
        std::any_of(state.procedure.inputs.begin(), state.procedure.inputs.end(), [&](const InputSpec& in) {
            if (is_list_type(in.type) || of_dimension(in.kind)) return true;
            return state.dimensioned(in) ? unit_for_input(state, number.unit, in, value).has_value()
                                         : pure_for_input(state, number.unit, in);
        });
    return input || std::any_of(state.procedure.outputs.begin(), state.procedure.outputs.end(),
                                [&](const OutputSpec& out) { return of_dimension(out.kind); });
}

}  // namespace

size_t unread_values(ReaderState& state, const std::vector<StatedNumber>& numbers,
                     const std::vector<size_t>& free_rows) {
    size_t unread = 0;
    for (const size_t v : free_rows) {
        const StatedNumber& number = numbers[v];
        const ValueLeftAside* rule = number.unit ? aside_rule(state, number) : nullptr;
        if (rule == nullptr || capability_uses(state, number)) {
            ++unread;
            continue;
        }
        // A rule that holds by words says in its own words why the value is not needed.
        const std::string why = rule->when_given.empty() ? rule->as + " this capability does not use" : rule->as;
        state.reading.notes.push_back(state.tokens[number.position].text + " " + number.unit->text +
                                      " left aside: " + why);
    }
    return unread;
}

}  // namespace ov
