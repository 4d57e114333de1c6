#include "ask/readers/aside_values.h"

#include <algorithm>
#include <string>

namespace ov {
namespace {

const ValueLeftAside* aside_rule(const ReaderState& state, const Dimension& dimension) {
    for (const ValueLeftAside& rule : state.reader.vocabulary.values_left_aside)
        if (const auto unit = parse_unit(rule.unit); unit && unit->dim == dimension) return &rule;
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
        const ValueLeftAside* rule = number.unit ? aside_rule(state, number.unit->unit.dim) : nullptr;
        if (rule == nullptr || capability_uses(state, number)) {
            ++unread;
            continue;
        }
        state.reading.notes.push_back(state.tokens[number.position].text + " " + number.unit->text +
                                      " left aside: " + rule->as + " this capability does not use");
    }
    return unread;
}

}  // namespace ov
