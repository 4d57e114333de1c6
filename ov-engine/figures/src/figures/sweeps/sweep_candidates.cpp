#include "figures/sweeps/sweep_candidates.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/text/ascii_text.h"
#include "engine/coerce/coerce_input.h"
#include "figures/context/boolean_text.h"
#include "figures/svg/svg_text.h"
#include "figures/sweeps/candidate_unit.h"

namespace ov {
namespace {

constexpr size_t MAX_CANDIDATES = 10;
constexpr size_t MAX_TEXT_BYTES = 400;
constexpr size_t MAX_TEXT_NUMBERS = 2;
constexpr size_t MAX_TEXT_DIGITS = 6;
constexpr size_t MAX_VECTOR = 64;
constexpr size_t VECTOR_CANDIDATES = 6;
constexpr size_t MATRIX_CELLS_BELOW = 401;
constexpr size_t MATRIX_CANDIDATES = 4;
constexpr double LARGEST_WHOLE = 1e15;
constexpr size_t MAX_GRAPH_EDGES = 200;

struct CandidateGroups {
    std::vector<SweepCandidate> plain;   // numbers and whole numbers
    std::vector<SweepCandidate> inner;   // numbers in texts, vector entries
    std::vector<SweepCandidate> matrix;  // matrix entries
};

SweepCandidate base_candidate(const InputInfo& info, const std::string& input) {
    SweepCandidate candidate;
    candidate.input = input;
    // The declared short label names the axis; a meaning is a sentence, kept for inputs without one.
    const bool labelled = info.spec && !info.spec->label.empty();
    candidate.label = labelled ? info.spec->label : info.meaning.empty() ? info.symbol : info.meaning;
    return candidate;
}

void add_text_numbers(CandidateGroups& groups, SweepCandidate base, const std::string& text) {
    if (text.size() > MAX_TEXT_BYTES) return;
    size_t found = 0;
    for (size_t i = 0; i < text.size() && found < MAX_TEXT_NUMBERS;) {
        if (!is_ascii_digit(text[i])) {
            ++i;
            continue;
        }
        size_t end = i;
        while (end < text.size() && is_ascii_digit(text[end])) ++end;
        const bool after_point = i > 0 && text[i - 1] == '.';
        const bool before_fraction = end + 1 < text.size() && text[end] == '.' && is_ascii_digit(text[end + 1]);
        if (!after_point && !before_fraction && end - i <= MAX_TEXT_DIGITS) {
            SweepCandidate candidate = base;
            candidate.value = 0;
            for (size_t digit = i; digit < end; ++digit) candidate.value = candidate.value * 10 + (text[digit] - '0');
            candidate.text = text;
            candidate.span = {i, end};
            candidate.min = 0.0;
            candidate.whole = true;
            candidate.label =
                "the number " + text.substr(i, end - i) + " in " + base.input + " (" + cut_text(text, 24) + ")";
            groups.inner.push_back(std::move(candidate));
            ++found;
        }
        i = end;
    }
}

void add_candidates(CandidateGroups& groups, const InputInfo& info, const std::string& input, const InputValue& value,
                    const NamedInputs& entered) {
    const std::optional<std::string> text = input_value_text(value);
    SweepCandidate base = base_candidate(info, input);
    if (info.type == "number" || info.type == "integer") {
        if (!text) return;
        const auto number = leading_number(*text);
        if (!number) return;
        base.value = number->first;
        if (info.type == "integer") {
            base.min = info.min;
            base.max = info.max;
            if (!number->second.empty() || std::abs(base.value) > LARGEST_WHOLE || std::trunc(base.value) != base.value)
                return;
            base.whole = true;
        } else {
            base.unit_text = number->second;
            base.unit = number->second.empty() ? info.unit : number->second;
            apply_stated_bounds(base, info, entered);
            choose_shown_unit(base, info.spec ? std::string_view(info.spec->meaning) : std::string_view());
        }
        groups.plain.push_back(std::move(base));
    } else if (info.type == "text") {
        // The truth values and variables of a boolean text are no numbers to vary.
        if (text && !parse_assignments(*text) && !scan_formula(*text)) add_text_numbers(groups, std::move(base), *text);
    } else if ((info.type == "vector" || info.type == "matrix") && info.spec) {
        const CoerceResult coerced = coerce_input(*info.spec, value);
        if (!coerced) return;
        // A vector of plain numbers is written in the unit its declaration names.
        base.unit = info.unit.empty() ? info.spec->unit : info.unit;
        if (const auto* vector = std::get_if<std::vector<double>>(&*coerced)) {
            if (vector->empty() || vector->size() > MAX_VECTOR) return;
            for (size_t i = 0; i < std::min(vector->size(), VECTOR_CANDIDATES); ++i) {
                SweepCandidate candidate = base;
                candidate.entry = i;
                candidate.entries = *vector;
                candidate.value = (*vector)[i];
                candidate.label = base.label + ", " + component_name(info.spec->entries, i, vector->size(), base.unit);
                groups.inner.push_back(std::move(candidate));
            }
        } else if (const auto* matrix = std::get_if<InputMatrix>(&*coerced)) {
            const size_t columns = matrix->front().size();
            if (matrix->size() * columns >= MATRIX_CELLS_BELOW) return;
            std::vector<double> entries;
            for (const std::vector<double>& row : *matrix) entries.insert(entries.end(), row.begin(), row.end());
            for (size_t i = 0; i < std::min(entries.size(), MATRIX_CANDIDATES); ++i) {
                SweepCandidate candidate = base;
                candidate.entry = i;
                candidate.columns = columns;
                candidate.entries = entries;
                candidate.value = entries[i];
                candidate.label = base.label + ", row " + std::to_string(i / columns + 1) + " column " +
                                  std::to_string(i % columns + 1);
                groups.matrix.push_back(std::move(candidate));
            }
        }
    }
}

// The node names of the first edges of every edges input, each once, in order.
std::vector<std::string> graph_node_names(const FigureContext& context) {
    std::vector<std::string> names;
    const auto add = [&names](const std::string& name) {
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    };
    for (const auto& [input, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, input);
        if (info == nullptr || info->type != "edges" || !info->spec) continue;
        const CoerceResult coerced = coerce_input(*info->spec, value);
        const auto* edges = coerced ? std::get_if<std::vector<InputEdge>>(&*coerced) : nullptr;
        if (edges == nullptr) continue;
        for (size_t i = 0; i < std::min(edges->size(), MAX_GRAPH_EDGES); ++i) {
            add((*edges)[i].from);
            add((*edges)[i].to);
        }
    }
    return names;
}

}  // namespace

bool keep_candidate(const std::vector<std::string>& node_names, const std::vector<InputInfo>& inputs,
                    const SweepCandidate& candidate) {
    const InputInfo* info = find_input(inputs, candidate.input);
    if (info == nullptr || (info->type != "number" && info->type != "vector")) return true;
    const double v = candidate.value;
    if (!std::isfinite(v) || std::trunc(v) != v) return true;
    char digits[400];
    const std::string text(digits, std::to_chars(digits, digits + sizeof digits, v, std::chars_format::fixed, 0).ptr);
    return std::find(node_names.begin(), node_names.end(), text) == node_names.end();
}

std::vector<SweepCandidate> sweep_candidates(const FigureContext& context, const FigureBudget& budget) {
    CandidateGroups groups;
    for (const auto& [input, value] : context.entered) {
        if (const InputInfo* info = find_input(context.inputs, input))
            add_candidates(groups, *info, input, value, context.entered);
    }
    std::vector<SweepCandidate> candidates = std::move(groups.plain);
    if (candidates.size() <= 9) {
        const size_t added = std::min({MAX_CANDIDATES - candidates.size(), size_t{8}, groups.inner.size()});
        candidates.insert(candidates.end(), groups.inner.begin(), groups.inner.begin() + static_cast<long>(added));
    }
    if (candidates.empty()) candidates = std::move(groups.matrix);
    if (candidates.size() > MAX_CANDIDATES) candidates.resize(MAX_CANDIDATES);
    // A number that names a node of the graph picks the node; varying it means nothing.
    const std::vector<std::string> nodes = graph_node_names(context);
    if (!nodes.empty()) {
        std::erase_if(candidates, [&](const SweepCandidate& c) { return !keep_candidate(nodes, context.inputs, c); });
    }
    const size_t affordable = std::max<uint64_t>(1, evaluations_left(budget) / 10);
    if (candidates.size() > affordable) candidates.resize(affordable);
    return candidates;
}

}  // namespace ov
