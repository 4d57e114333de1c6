#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/num/float_text.h"
#include "engine/pack/typed_input.h"
#include "figures/context/figure_context.h"
#include "figures/plane/plane_scale.h"
#include "figures/svg/svg_document.h"

namespace ov {

// What the two modes of the plane plot share.

// An entered input that reads as its declared type.
struct TypedEntry {
    std::string name;
    const InputInfo* info;
    TypedInput value;
};

// A two-entry vector of the inputs or of the answer.
struct PlaneVector {
    std::string name;
    double x = 0;
    double y = 0;
    std::string unit;
    bool answer = false;
};

struct PlaneInputs {
    std::vector<TypedEntry> typed;       // in the order entered
    std::vector<PlaneVector> vectors;    // the two-entry vector inputs
    const TypedEntry* points = nullptr;  // in `typed`: the first table of 3 to 400 rows of two entries
};

std::optional<FigureDraft> points_figure(const FigureContext& context, const PlaneInputs& inputs);
std::optional<FigureDraft> vectors_figure(const FigureContext& context, const PlaneInputs& inputs);

// A number of a figure text, with 4 significant digits.
inline std::string plane_number(double x) { return format_significant(x, 4); }

}  // namespace ov
