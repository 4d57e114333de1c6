/*
 * Extends an answer's rows with one magnitude row for each list that qualifies as a space vector.
 * The answer's own rows keep their positions and the magnitudes follow in the same order, so code
 * that takes the first matching row meets the original values first.
 */
#include "figures/context/figure_rows.h"

#include <cmath>

#include "figures/svg/label_text.h"

namespace ov {
namespace {

// Vectors of the plane and of space.
constexpr size_t MIN_COMPONENTS = 2;
constexpr size_t MAX_COMPONENTS = 3;

std::optional<OutputRow> magnitude_row(const OutputRow& row) {
    if (!is_space_vector(row)) return std::nullopt;
    double sum = 0;
    const std::vector<double> components = *finite_numbers(row.value.items());
    for (const double c : components) sum += c * c;
    // "departure velocity vector in km/s": the unit follows on every axis, once.
    std::string of = row.meaning.empty() ? row.name : lower_first_letter(row.meaning);
    // The 4 is the length of " in "; with the unit it cuts "velocity vector in km/s" down to
    // "velocity vector".
    if (of.ends_with(" in " + row.unit)) of.resize(of.size() - row.unit.size() - 4);
    // Named as an engineer writes a magnitude: "|Departure velocity|".
    return OutputRow{std::string("|").append(row.name).append("|"), row.unit,
                     std::string("magnitude of the ").append(of), JsonValue::number(std::sqrt(sum)),
                     std::string("|").append(row_label(&row, row.name)).append("|")};
}

}  // namespace

bool is_space_vector(const OutputRow& row) {
    if (is_dimensionless(row.unit) || !row.value.is_array() || row.meaning.find("vector") == std::string::npos)
        return false;
    const std::optional<std::vector<double>> components = finite_numbers(row.value.items());
    return components && components->size() >= MIN_COMPONENTS && components->size() <= MAX_COMPONENTS;
}

std::vector<OutputRow> figure_rows(const ModelPack& pack, std::string_view key, const SolveResult& result) {
    return with_magnitudes(output_rows(pack, key, result));
}

std::vector<OutputRow> with_magnitudes(std::vector<OutputRow> rows) {
    // The count is fixed before the loop because rows grows inside it. Each magnitude is built as
    // a separate value before push_back may move the storage it was read from.
    const size_t own = rows.size();
    for (size_t i = 0; i < own; ++i) {
        if (std::optional<OutputRow> magnitude = magnitude_row(rows[i])) rows.push_back(std::move(*magnitude));
    }
    return rows;
}

}  // namespace ov
