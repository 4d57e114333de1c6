// Fractions, scripts with primes, radicals and accents: material stacked above and below a
// nucleus, every distance a fixed fraction of the current size.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "math/constructions.h"
#include "math/math_layout.h"
#include "notation/math_notation.h"

namespace desktop {
namespace {

using ov::JsonValue;

constexpr float MATH_AXIS = 0.3f;

bool is_prime(const JsonValue& node) {
    const std::string_view text = text_argument(node, 1);
    return node_kind(node) == "r" && (text == "′" || text == "″" || text == "‴");
}

// The prime that leads a superscript, alone or as the first item of its row.
const JsonValue* leading_prime(const JsonValue* superscript) {
    if (superscript == nullptr) return nullptr;
    if (is_prime(*superscript)) return superscript;
    if (node_kind(*superscript) != "g") return nullptr;
    const JsonValue* row = node_argument(*superscript, 1);
    if (row == nullptr || !row->is_array() || row->items().empty() || !is_prime(row->items()[0])) return nullptr;
    return &row->items()[0];
}

// The superscript's row without its leading prime; null when nothing follows the prime.
JsonValue after_prime(const JsonValue& superscript) {
    if (node_kind(superscript) != "g") return JsonValue();
    const std::vector<JsonValue>& row = node_argument(superscript, 1)->items();
    if (row.size() < 2) return JsonValue();
    return JsonValue::array({JsonValue::string("g"), JsonValue::array({row.begin() + 1, row.end()})});
}

}  // namespace

MathBox layout_fraction(const MathContext& context, const JsonValue& numerator, const JsonValue& denominator, bool bar,
                        MathStyle style) {
    const float s = style.size;
    const MathStyle part{style.display_style ? s : script_size(style), style.base_size, false};
    MathBox n = layout_node(context, numerator, part);
    MathBox d = layout_node(context, denominator, part);
    const float pad = 0.12f * s;
    const float width = std::max(n.width, d.width) + 2.0f * pad;
    const float axis = MATH_AXIS * s;
    const float half = std::max(0.055f * s, 1.0f) / 2.0f;
    const float gap = (style.display_style ? 0.16f : 0.1f) * s;

    MathBox box;
    box.width = width;
    const float n_x = (width - n.width) / 2.0f;
    const float n_raise = axis + half + gap + n.descent;
    const float d_x = (width - d.width) / 2.0f;
    const float d_drop = gap + half - axis + d.ascent;
    push_box(box, std::move(n), n_x, -n_raise);
    push_box(box, std::move(d), d_x, d_drop);
    if (bar) box.items.push_back(RuleItem{{pad / 2.0f, -axis - half}, {width - pad / 2.0f, -axis + half}});
    return box;
}

MathBox layout_scripts(const MathContext& context, const JsonValue& base, const JsonValue* subscript,
                       const JsonValue* superscript, MathStyle style) {
    if (node_kind(base) == "L")
        return layout_big_operator(context, text_argument(base, 1), subscript, superscript, style);
    const float s = style.size;
    MathBox x = layout_node(context, base, style);
    bool single = x.single_glyph;
    x.single_glyph = false;

    JsonValue rest;
    if (const JsonValue* prime = leading_prime(superscript)) {
        MathBox mark = layout_text(context.fonts, text_argument(*prime, 1), "math", 0.92f * s, context.color);
        const float at = x.width + (single ? 0.17f : 0.04f) * s;
        const float mark_width = mark.width;
        push_box(x, std::move(mark), at, -0.06f * s);
        x.width = at + mark_width;
        rest = after_prime(*superscript);
        superscript = rest.is_null() ? nullptr : &rest;
        single = false;
        if (superscript == nullptr && subscript == nullptr) return x;
    }

    const MathStyle script = script_style(style);
    std::optional<MathBox> sub;
    std::optional<MathBox> sup;
    if (subscript != nullptr) sub = layout_node(context, *subscript, script);
    if (superscript != nullptr) sup = layout_node(context, *superscript, script);

    const float raise = sup ? std::max({0.42f * s, x.ascent - 0.3f * s, sup->descent + 0.25f * s}) : 0.0f;
    float drop = sub ? std::max({0.18f * s, x.descent + 0.06f * s, sub->ascent - 0.55f * s}) : 0.0f;
    if (sub && sup) {
        drop = std::max(drop, 0.25f * s);
        const float clearance = (raise - sup->descent) - (sub->ascent - drop);
        if (clearance < 0.12f * s) drop += 0.12f * s - clearance;
    }

    const float sup_offset = (single ? 0.06f : 0.02f) * s;
    const float sub_offset = 0.02f * s;
    float extra = 0.0f;
    if (sup) extra = std::max(extra, sup_offset + sup->width);
    if (sub) extra = std::max(extra, sub_offset + sub->width);
    const float base_width = x.width;
    if (sup) push_box(x, std::move(*sup), base_width + sup_offset, -raise);
    if (sub) push_box(x, std::move(*sub), base_width + sub_offset, drop);
    x.width = base_width + extra + 0.04f * s;
    return x;
}

MathBox layout_radical(const MathContext& context, const JsonValue& body_node, const JsonValue* index,
                       MathStyle style) {
    const float s = style.size;
    MathBox body = layout_node(context, body_node, style);
    const float sign = 0.62f * s;
    const float height = body.ascent + 0.16f * s;
    const float depth = body.descent + 0.04f * s;

    MathBox box;
    float shift = 0.0f;
    if (index != nullptr) {
        const float index_size = script_size(script_style(style));
        MathBox mark = layout_node(context, *index, {index_size, style.base_size, false});
        shift = std::max(0.0f, mark.width - 0.35f * sign);
        const float raise = 0.1f * s + 0.15f * height + mark.descent;
        push_box(box, std::move(mark), 0.0f, -raise);
    }
    const float stroke = std::max(0.06f * s, 1.0f);
    box.items.push_back(PolylineItem{{{shift, -0.3f * height},
                                      {shift + 0.18f * sign, -0.4f * height},
                                      {shift + 0.48f * sign, depth},
                                      {shift + sign, -height},
                                      {shift + sign + body.width + 0.1f * s, -height}},
                                     stroke});
    const float body_width = body.width;
    push_box(box, std::move(body), shift + sign + 0.05f * s, 0.0f);
    box.ascent = std::max(box.ascent, height + stroke);
    box.descent = std::max(box.descent, depth);
    box.width = shift + sign + body_width + 0.16f * s;
    return box;
}

MathBox layout_accent(const MathContext& context, std::string_view accent, const JsonValue& base, MathStyle style) {
    const float s = style.size;
    MathBox x = layout_node(context, base, style);
    const float centre = x.width / 2.0f + (x.single_glyph ? 0.08f * s : 0.0f);
    const float half = std::min(2.0f * s, std::max(0.18f * s, 0.45f * x.width));
    const float foot = x.ascent + 0.1f * s;
    const float stroke = std::max(0.05f * s, 1.0f);
    const float left = centre - half;
    const float right = centre + half;

    if (accent == "hat") {
        x.items.push_back(PolylineItem{{{left, -foot}, {centre, -foot - 0.16f * s}, {right, -foot}}, stroke});
    } else if (accent == "bar") {
        x.items.push_back(RuleItem{{left, -foot - stroke}, {right, -foot}});
    } else if (accent == "vec") {
        const float shaft = -foot - 0.08f * s;
        x.items.push_back(PolylineItem{{{left, shaft}, {right, shaft}}, stroke});
        x.items.push_back(
            PolylineItem{{{right - 0.12f * s, -foot - 0.16f * s}, {right, shaft}, {right - 0.12f * s, -foot}}, stroke});
    } else if (accent == "dot") {
        x.items.push_back(DotItem{{centre, -foot - 0.06f * s}, 0.055f * s});
    } else if (accent == "ddot") {
        x.items.push_back(DotItem{{centre - 0.12f * s, -foot - 0.06f * s}, 0.055f * s});
        x.items.push_back(DotItem{{centre + 0.12f * s, -foot - 0.06f * s}, 0.055f * s});
    } else if (accent == "ring") {
        x.items.push_back(RingItem{{centre, -foot - 0.09f * s}, 0.08f * s, 0.8f * stroke});
    } else {
        PolylineItem wave{{}, stroke};
        for (int i = 0; i <= 12; ++i) {
            const float t = static_cast<float>(i) / 12.0f;
            wave.points.push_back({left + 2.0f * half * t,
                                   -foot - 0.08f * s - 0.06f * s * std::sin(2.0f * std::numbers::pi_v<float> * t)});
        }
        x.items.push_back(std::move(wave));
    }
    x.ascent = std::max(x.ascent, foot + 0.22f * s);
    x.single_glyph = false;
    return x;
}

}  // namespace desktop
