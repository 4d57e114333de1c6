#pragma once

#include <string>
#include <string_view>

#include "figures/svg/font_advances.h"

namespace ov {

// A face and size the figure stylesheet gives a text.
struct TextStyle {
    const FaceAdvances* face;
    double size;
};

// The stylesheet's text classes, as the rasteriser draws them with the embedded faces.
inline const TextStyle TICK_STYLE{&MONO_FACE, 14};             // ovp-t
inline const TextStyle AXIS_LABEL_STYLE{&SANS_BOLD_FACE, 15};  // ovp-l
inline const TextStyle TITLE_STYLE{&MONO_FACE, 15};            // ovp-mt
inline const TextStyle BAR_TEXT_STYLE{&SANS_BOLD_FACE, 13};    // ovp-bt
inline const TextStyle LEGEND_STYLE{&SANS_FACE, 13};           // ovp-lt
inline const TextStyle VALUE_STYLE{&MONO_FACE, 13};            // ovp-vt
inline const TextStyle CELL_STYLE{&MONO_FACE, 12};             // ovp-ht
inline const TextStyle PLAIN_STYLE{&SANS_FACE, 12};            // the document's own font

// The style of a text of the given class; the document's own for any other.
TextStyle text_style_of_class(std::string_view css_class);

// The width in user units that the text takes when drawn in the style.
double text_width(std::string_view text, TextStyle style);

// The text when it fits the width, else its longest start followed by "..." that does.
std::string fit_text(std::string_view text, TextStyle style, double width);

}  // namespace ov
