/*
 * Picks a CSS class name for a chart item from one of four fixed tables, wrapping round so that
 * index 4 gets the same class as index 0.
 */
#include <array>

#include "figures/charts/painters.h"

namespace ov {
namespace {

using ClassCycle = std::array<std::string_view, 4>;

constexpr ClassCycle CURVE_CLASSES = {"ovp-c", "ovp-c2", "ovp-c3", "ovp-c4"};
constexpr ClassCycle DOT_CLASSES = {"ovp-d", "ovp-d2", "ovp-d3", "ovp-d4"};
constexpr ClassCycle BAND_CLASSES = {"ovp-s", "ovp-s2", "ovp-s3", "ovp-s4"};
constexpr ClassCycle BAR_CLASSES = {"ovp-b", "ovp-b2", "ovp-b3", "ovp-b4"};

}  // namespace

// The divisor must match the array size in ClassCycle; a larger one would index past the table.
std::string_view curve_class(size_t index) { return CURVE_CLASSES[index % 4]; }
std::string_view dot_class(size_t index) { return DOT_CLASSES[index % 4]; }
std::string_view band_class(size_t index) { return BAND_CLASSES[index % 4]; }
std::string_view bar_class(size_t index) { return BAR_CLASSES[index % 4]; }

}  // namespace ov
