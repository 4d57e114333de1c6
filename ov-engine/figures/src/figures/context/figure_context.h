#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/solve/procedure_inputs.h"
#include "figures/context/answer_rows.h"
#include "figures/context/stated_range.h"

namespace ov {

// One declared input of the capability as the figures read it.
struct InputInfo {
    std::optional<double> min;
    std::optional<double> max;
    std::optional<InputSpec> spec;
    std::string symbol;
    std::string meaning;
    std::string type;                  // "number" when the declaration leaves it empty
    std::string unit;                  // the unit of its quantity kind; empty for plain numbers
    std::vector<std::string> choices;  // ["true", "false"] for a boolean
    StatedRange stated;                // what the assumptions say of it, in `unit`
};

// What every figure builder reads of the user's own answer and request.
struct FigureContext {
    std::string primary;  // the primary output's name
    std::vector<OutputRow> rows;
    std::vector<OutputRef> primary_refs;  // the main answer values
    std::string answer_text;              // a short statement of the answer, at most 64 characters
    std::vector<InputInfo> inputs;
    std::optional<std::string> label_output;  // the first row with a short label worth shading by
    NamedInputs entered;
};

FigureContext figure_context(const ModelPack& pack, std::string_view key, const SolveResult& answer,
                             std::vector<OutputRow> rows, NamedInputs entered);

// The main answer values: the primary number and its like-sized siblings of one unit, else
// the first entries of a short number list.
std::vector<OutputRef> primary_refs(const std::vector<OutputRow>& rows, const std::string& primary);
std::vector<InputInfo> input_table(const ModelPack& pack, std::string_view key);
const InputInfo* find_input(const std::vector<InputInfo>& inputs, std::string_view symbol);
// A row whose short label may shade a figure: not an "_exact" twin, not a "form".
bool labels_figures(const OutputRow& row);
std::string answer_text(const std::vector<OutputRow>& rows, const std::string& primary,
                        const std::vector<OutputRef>& refs);

}  // namespace ov
