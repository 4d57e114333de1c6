/*
 * Builds figure drafts from the output rows of a FigureContext. One path takes the first primary
 * output without an index and draws it as a single bar; the other takes the first object-valued
 * row with enough numeric members and draws a bar for each. Both hand one series to bar_chart and
 * word the title through computed_title. An empty optional means there was nothing to draw, so a
 * caller must test it.
 */
#include "figures/charts/answer_bars.h"

#include <algorithm>

#include "base/text/unicode_text.h"

#include "figures/charts/painters.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr size_t MAX_DICT_BARS = 30;

}  // namespace

std::string computed_title(std::string_view text) {
    // Uncut: the desktop wraps a title to its width.
    const std::string lower = lower_case(text);
    // A text with its own article would otherwise read "The computed the lift". The test uses the
    // lower-cased copy, so "The lift" comes here too.
    if (lower.size() > 3 && lower.starts_with("the ")) return capitalize_first(text) + ", as computed";
    return "The computed " + lower_first_letter(text);
}

std::optional<FigureDraft> answer_bars_figure(const FigureContext& context) {
    // Answers of unlike quantities side by side compare nothing, and answers of one quantity are
    // each drawn against an input by the sweeps: the bar is the main answer's alone.
    const auto main = std::find_if(context.primary_refs.begin(), context.primary_refs.end(),
                                   [](const OutputRef& ref) { return !ref.index; });
    const OutputRow* row = main != context.primary_refs.end() ? find_row(context.rows, main->name) : nullptr;
    const std::optional<double> value = row != nullptr ? finite_number(row->value) : std::nullopt;
    // A missing primary output, a missing row and a value that is no finite number all leave here.
    if (!value) return std::nullopt;
    const OutputRef ref{row->name, std::nullopt};
    const std::string y_label = axis_label(context.rows, ref);
    BarSeries series;
    series.values.push_back(*value);
    FigureDraft draft;
    draft.body = bar_chart({row_label(row, row->name)}, {series}, {}, "", y_label, context.answer_text);
    draft.title = computed_title(strip_parenthetical(y_label));
    draft.description = "The answer for your inputs: " + lower_first_letter(row_label(row, row->name)) + " = " +
                        plain_digits(*value) + unit_suffix(row->unit) + ".";
    return draft;
}

std::optional<FigureDraft> dict_bars_figure(const FigureContext& context, size_t least) {
    for (const OutputRow& row : context.rows) {
        // An object with both "re" and "im" is skipped as one value in two parts, not a set of
        // entries to compare.
        if (!row.value.is_object() || (row.value.find("re") != nullptr && row.value.find("im") != nullptr)) continue;
        const std::vector<JsonMember>& members = row.value.members();
        // This counts members of every kind, so 31 members are refused even if few are numbers.
        if (members.size() > MAX_DICT_BARS || members.size() < least) continue;
        std::vector<std::string> categories;
        BarSeries series{row_label(&row, row.name), {}};
        std::string listed;
        for (const auto& [key, value] : members) {
            const std::optional<double> v = finite_number(value);
            if (!v) continue;
            categories.push_back(key);
            series.values.push_back(*v);
            listed += (listed.empty() ? "" : ", ") + key + " " + shown_number(*v);
        }
        // Counted again because non-numeric members were dropped: with `least` 2, {"a": 1, "b":
        // "x"} passes the size test but leaves one bar, and the search moves to the next row.
        if (categories.size() < least) continue;
        const std::string y_label = axis_label(context.rows, {row.name, std::nullopt});
        const std::string bare = strip_parenthetical(y_label);
        FigureDraft draft;
        draft.body = bar_chart(categories, {series}, {}, "", y_label, context.answer_text);
        draft.title = computed_title(bare);
        draft.description = capitalize_first(bare) + " for your inputs: " + listed + ".";
        return draft;
    }
    return std::nullopt;
}

}  // namespace ov
