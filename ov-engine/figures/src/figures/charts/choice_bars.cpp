/*
 * Charts the first primary output against the choices of one entered input, solving again for each
 * choice other than the entered one. choice_bars_figure tries the entered inputs in order;
 * values_for_choices gathers the answers, values_differ decides whether they are worth showing,
 * and choice_draft draws the first set that is. The solves draw on the shared FigureBudget, so an
 * input is tried only if enough evaluations are left.
 */
#include "figures/charts/choice_bars.h"

#include <algorithm>
#include <cmath>

#include "base/text/unicode_text.h"
#include "figures/charts/painters.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/input_variants.h"

namespace ov {
namespace {

constexpr size_t MIN_CHOICES = 2;
constexpr size_t MAX_CHOICES = 12;

struct ChoiceValues {
    // One entry for each choice, in the order of info.choices; an empty one marks a choice without
    // a numeric answer and keeps the later ones in place.
    std::vector<std::optional<double>> values;
    // Stays unset when the entered text matches no choice, and then no bar is highlighted.
    std::optional<size_t> highlighted;
};

ChoiceValues values_for_choices(FigureBudget& budget, const FigureContext& context, const InputInfo& info,
                                const InputValue& entered, const OutputRef& shown) {
    ChoiceValues result;
    const std::string typed = lower_case(trim_white_space(input_value_text(entered).value_or(std::string())));
    for (size_t i = 0; i < info.choices.size(); ++i) {
        const std::string& choice = info.choices[i];
        if (lower_case(choice) == typed) {
            // The entered choice is already answered in the context's rows, so it costs no solve.
            result.values.push_back(answer_number(context.rows, shown));
            result.highlighted = i;
            continue;
        }
        const std::optional<SolveResult> answer =
            budgeted_solve(budget, inputs_with_text(context.entered, info.symbol, choice));
        result.values.push_back(answer ? answer_number(output_rows(*budget.engine, budget.key, *answer), shown)
                                       : std::nullopt);
    }
    return result;
}

bool values_differ(const std::vector<std::optional<double>>& values) {
    std::vector<double> present;
    for (const auto& v : values) {
        if (v) present.push_back(*v);
    }
    if (present.size() < 2) return false;
    const auto [lo, hi] = std::minmax_element(present.begin(), present.end());
    // The tolerance is relative, so rounding noise does not count as a difference: for values near
    // 5 the spread must exceed about 5e-12. If all are zero, 0 > 0 is false.
    return *hi - *lo > 1e-12 * std::max(std::abs(*lo), std::abs(*hi));
}

FigureDraft choice_draft(const FigureContext& context, const InputInfo& info, const std::string& name,
                         const OutputRef& shown, const ChoiceValues& choices) {
    // The input's short label names the axis; a meaning without one is used whole.
    const std::string meaning = info.spec && !info.spec->label.empty() ? info.spec->label : info.meaning;
    const std::string y_label = axis_label(context.rows, shown);
    const std::string bare = strip_parenthetical(y_label);
    std::string listed;
    for (const std::string& text : value_list_texts(info.choices, choices.values))
        listed += (listed.empty() ? "" : "; ") + text;
    FigureDraft draft;
    // The series needs no name because bar_chart draws a legend only for several series.
    draft.body = bar_chart_one_series(info.choices, {"", choices.values}, choices.highlighted,
                                      capitalize_first(meaning), y_label, context.answer_text);
    draft.title = bare + " for each choice of " + lower_first_letter(meaning);
    draft.description = capitalize_first(bare) + " for every choice of " + name +
                        ", every other input as you entered it (highlighted: your choice). " + listed + ".";
    return draft;
}

}  // namespace

std::optional<FigureDraft> choice_bars_figure(FigureBudget& budget, const FigureContext& context) {
    if (context.primary_refs.empty()) return std::nullopt;
    const OutputRef& shown = context.primary_refs.front();
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr || (info->type != "boolean" && info->type != "choice")) continue;
        const size_t n = info->choices.size();
        // The lower bound is tested first, so the unsigned n - 1 cannot wrap at zero. Twelve
        // choices need 11 evaluations, as the entered one is already answered.
        if (n < MIN_CHOICES || n > MAX_CHOICES || evaluations_left(budget) < n - 1) continue;
        const ChoiceValues choices = values_for_choices(budget, context, *info, value, shown);
        // An input that leaves the answer unchanged is passed over, and the next entered one is
        // tried.
        if (values_differ(choices.values)) return choice_draft(context, *info, name, shown, choices);
    }
    return std::nullopt;
}

}  // namespace ov
