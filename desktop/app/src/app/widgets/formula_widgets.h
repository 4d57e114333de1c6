#pragma once

#include <string>

#include "base/lib/json_value.h"
#include "core/data/caps_file.h"
#include "style/fonts.h"
#include "style/palette.h"

// The capability page's formulas: the equation block and the "Holds when" rows. UI thread, every
// frame; nothing is kept between frames.
namespace desktop {

// The equation's tree when it has one and `check_node` accepts it; else none, and the equation
// is shown as its text runs.
const ov::JsonValue* equation_tree(const CapData& cap);

// The tree of condition `index`: its `cond_math` entry when there is one, it is not null and
// `check_node` accepts it; else none, and the condition is shown as its text.
const ov::JsonValue* condition_tree(const CapData& cap, std::size_t index);

// The equation typeset at 21 points, broken at its full-em spaces and shrunk (to 0.7 at most)
// when wider than `width`; its plain-text runs when it has no tree or the tree is refused.
void formula_widget(const CapData& cap, float width, const FontSet& fonts, Rgb text_colour);

// One condition in `width` points: a bullet, then the tree typeset at 15.5 points (shrunk to
// fit, down to 12.5, then broken into lines as an equation is) or, without a tree, the
// condition's text. The caller has checked the tree.
void condition_widget(Rgb text_colour, Rgb bullet_colour, const ov::JsonValue* tree, const std::string& condition,
                      float width, const FontSet& fonts);

}  // namespace desktop
