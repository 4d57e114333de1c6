#include "figures/charts/answer_bars.h"

#include <algorithm>

#include "base/text/unicode_text.h"

#include "figures/charts/painters.h"
#include "figures/svg/label_text.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

constexpr size_t MAX_ANSWER_BARS = 12;
constexpr size_t MAX_DICT_BARS = 30;
constexpr double MAX_SIZE_RATIO = 30;

// Two numbers within a factor of 30 of each other; a zero is of any size.
bool like_sized(const OutputRow& a, const OutputRow& b) {
    const double x = std::abs(*finite_number(a.value));
    const double y = std::abs(*finite_number(b.value));
    return x == 0 || y == 0 || std::max(x / y, y / x) <= MAX_SIZE_RATIO;
}

// The numeric rows of the largest group of one unit and like size; of equal groups, the one met first. Plain
// numbers share no unit that makes them one kind (a Mach number beside an angle in degrees
// beside a pressure ratio), so each stands alone.
std::vector<const OutputRow*> largest_unit_group(const std::vector<OutputRow>& rows) {
    std::vector<std::vector<const OutputRow*>> groups;
    for (const OutputRow& row : rows) {
        if (!finite_number(row.value)) continue;
        // One unit and a like size: H = 3.975e4 m beside dH = 250 m compares nothing.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) {
            return !is_dimensionless(row.unit) && g.front()->unit == row.unit && like_sized(*g.front(), row);
        });
        if (group == groups.end()) {
            groups.push_back({&row});
        } else {
            group->push_back(&row);
        }
    }
    std::vector<const OutputRow*> largest;
    for (std::vector<const OutputRow*>& group : groups) {
        if (group.size() > largest.size()) largest = std::move(group);
    }
    return largest;
}

}  // namespace

std::string computed_title(std::string_view text) {
    // Uncut: the desktop wraps a title to its width.
    const std::string lower = lower_case(text);
    if (lower.size() > 3 && lower.starts_with("the ")) return capitalize_first(text) + ", as computed";
    return "The computed " + lower_first_letter(text);
}

std::optional<FigureDraft> answer_bars_figure(const FigureContext& context, size_t least) {
    std::vector<const OutputRow*> group = largest_unit_group(context.rows);
    if (group.empty() || group.size() < least) return std::nullopt;
    const size_t m = group.size();
    // Bars all of one height compare nothing.
    const double first = *finite_number(group.front()->value);
    const bool all_equal = std::all_of(group.begin(), group.end(),
                                       [&](const OutputRow* row) { return *finite_number(row->value) == first; });
    if (m >= 2 && all_equal) return std::nullopt;
    if (group.size() > MAX_ANSWER_BARS) group.resize(MAX_ANSWER_BARS);
    const std::string& unit = group.front()->unit;
    // A single bar's axis names its quantity; bars of several quantities share only their unit.
    const std::string y_label = m == 1 ? axis_label(context.rows, {group.front()->name, std::nullopt})
                                : is_dimensionless(group.front()->unit) ? "Value"
                                                                        : "Value (" + unit + ")";
    std::vector<std::string> categories;
    BarSeries series;
    std::string listed;
    for (const OutputRow* row : group) {
        const double v = *finite_number(row->value);
        categories.push_back(cut_text(row->name, 12));
        series.values.push_back(v);
        if (!listed.empty()) listed += "; ";
        listed += row->name + " (" + (row->meaning.empty() ? row->name : row->meaning) + ") = " + shown_number(v);
    }
    FigureDraft draft;
    draft.body = bar_chart(categories, {series}, {}, "", y_label, context.answer_text);
    const bool single = m == 1;
    draft.title =
        single ? computed_title(strip_parenthetical(axis_label(context.rows, {group.front()->name, std::nullopt})))
               : "The computed values side by side";
    draft.description =
        std::string(single ? "The answer" : "Every answer of one unit") + " for your inputs: " + listed + ".";
    return draft;
}

std::optional<FigureDraft> dict_bars_figure(const FigureContext& context, size_t least) {
    for (const OutputRow& row : context.rows) {
        if (!row.value.is_object() || (row.value.find("re") != nullptr && row.value.find("im") != nullptr)) continue;
        const std::vector<JsonMember>& members = row.value.members();
        if (members.size() > MAX_DICT_BARS || members.size() < least) continue;
        std::vector<std::string> categories;
        BarSeries series{row.name, {}};
        std::string listed;
        for (const auto& [key, value] : members) {
            const std::optional<double> v = finite_number(value);
            if (!v) continue;
            categories.push_back(cut_text(key, 10));
            series.values.push_back(*v);
            listed += (listed.empty() ? "" : ", ") + key + " " + shown_number(*v);
        }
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
