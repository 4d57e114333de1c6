#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "figures/context/answer_rows.h"
#include "figures/sweeps/sweep_candidate.h"

namespace ov {

// Where a sweep of the candidate goes: around the entered value, inside its bounds; lo < hi.
std::pair<double, double> sweep_range(const SweepCandidate& candidate);
// The sample values of a sweep, the entered value always among them.
std::vector<double> sweep_samples(const SweepCandidate& candidate, size_t count);
// 0..n-1 ordered ends first, then ever finer midpoints, so a sweep cut short still spans its range.
std::vector<size_t> bisection_order(size_t n);
// `count` values spread evenly over the list, first and last kept; count >= 2.
std::vector<double> pick_evenly(const std::vector<double>& values, size_t count);
// At most k increasing lengths from 1 to n, spread evenly (all of them when k >= n, just n when k <= 1).
std::vector<size_t> spread_lengths(size_t n, size_t k);

// The varied number in a sentence: its label ("shaft power", "departure position, x") or "the
// number in t".
std::string candidate_phrase(const SweepCandidate& candidate);
std::string candidate_axis_label(const SweepCandidate& candidate);
// The text beside the marked answer, "True stall speed = 26.76 m/s at wing reference area = 174
// ft^2", a line break before its " at": the value (named `value_name`) in the unit its
// axis shows (`value_unit`), the entered value in the x axis's unit, no unit for a pure number.
std::string marked_answer_text(const SweepCandidate& candidate, const std::string& value_name, double value,
                               const std::string& value_unit);
// An answer row named in words: its label, else its meaning, else its name.
std::string output_label(const std::vector<OutputRow>& rows, const std::string& name);
std::optional<std::string> output_value_label(const std::vector<OutputRow>& rows,
                                              const std::optional<std::string>& name);

}  // namespace ov
