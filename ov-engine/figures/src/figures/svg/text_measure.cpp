#include "figures/svg/text_measure.h"

#include <algorithm>
#include <array>
#include <utility>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr std::string_view ELLIPSIS = "...";

// Characters the table lacks take the width of a digit, the commonest figure character.
double advance_of(const FaceAdvances& face, char32_t code) {
    const auto found = std::lower_bound(face.advances.begin(), face.advances.end(), code,
                                        [](const CharAdvance& a, char32_t c) { return a.code < c; });
    if (found != face.advances.end() && found->code == code) return found->advance;
    return advance_of(face, U'0');
}

}  // namespace

TextStyle text_style_of_class(std::string_view css_class) {
    static constexpr std::array<std::pair<std::string_view, const TextStyle*>, 9> CLASSES{{
        {"ovp-t", &TICK_STYLE},
        {"ovp-l", &AXIS_LABEL_STYLE},
        {"ovp-mt", &TITLE_STYLE},
        {"ovp-at", &TITLE_STYLE},
        {"ovp-ah", &TITLE_STYLE},
        {"ovp-bt", &BAR_TEXT_STYLE},
        {"ovp-lt", &LEGEND_STYLE},
        {"ovp-vt", &VALUE_STYLE},
        {"ovp-ht", &CELL_STYLE},
    }};
    for (const auto& [name, style] : CLASSES) {
        if (name == css_class) return *style;
    }
    return PLAIN_STYLE;
}

double text_width(std::string_view text, TextStyle style) {
    double units = 0;
    for (size_t at = 0; at < text.size();) units += advance_of(*style.face, next_char(text, at));
    return units / style.face->units_per_em * style.size;
}

std::string fit_text(std::string_view text, TextStyle style, double width) {
    if (text_width(text, style) <= width) return std::string(text);
    const double room = width - text_width(ELLIPSIS, style);
    std::string kept;
    double used = 0;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const double advance = advance_of(*style.face, next_char(text, at)) / style.face->units_per_em * style.size;
        if (used + advance > room) break;
        used += advance;
        kept.append(text.substr(start, at - start));
    }
    while (!kept.empty() && kept.back() == ' ') kept.pop_back();
    return kept + std::string(ELLIPSIS);
}

}  // namespace ov
