#include "math/math_layout.h"

#include <cfloat>
#include <cmath>

#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "math/constructions.h"
#include "math/unicode_classes.h"
#include "notation/math_notation.h"

namespace desktop {
namespace {

using ov::JsonValue;

constexpr float EMPTY_TEXT_BASELINE = 0.93f;
constexpr float TALL_ASCENT = 0.74f;
constexpr float SHORT_ASCENT = 0.54f;
constexpr float DEEP_DESCENT = 0.22f;
constexpr float SHALLOW_DESCENT = 0.02f;
constexpr float PROSE_SCALE = 0.94f;

constexpr float DIGIT_GAP = 0.06f;  // after a 4 that a digit follows, in ems
constexpr float WORD_SPACE = 0.2f;
constexpr float PUNCTUATION_SPACE = 0.17f;
constexpr float PROSE_PUNCTUATION_SPACE = 0.33f;  // a sentence's own space after its comma
constexpr float REDUCED_SPACING = 0.6f;
constexpr float BINARY_GAP = 0.22f;
constexpr float RELATION_GAP = 0.28f;

constexpr std::string_view BINARY_OPERATORS[] = {"+", "−", "·", "×", "÷", "±", "∓", "∩", "∪", "∖",
                                                 "∧", "∨", "⊕", "⊗", "⊙", "∘", "∗", "∙", "⊔"};

// The class a row keeps of its previous item: none, an opening or closing bracket, or the
// item's kind. The bracket classes are longer than any kind, so they never equal one.
constexpr std::string_view NO_CLASS = "";
constexpr std::string_view OPENING = "opening";
constexpr std::string_view CLOSING = "closing";

bool is_ordinary_kind(std::string_view kind) {
    for (std::string_view ordinary : {"^", "_", "^_", "a", "d", "f", "g", "i", "k", "n", "q"}) {
        if (kind == ordinary) return true;
    }
    return false;
}

bool is_ordinary_class(std::string_view item_class) { return item_class == CLOSING || is_ordinary_kind(item_class); }

std::string_view class_of(const JsonValue& node) {
    const std::string_view kind = node_kind(node);
    if (kind == "r") {
        const std::string_view text = text_argument(node, 1);
        if (text == "(" || text == "[" || text == "{") return OPENING;
        if (text == ")" || text == "]" || text == "}") return CLOSING;
    }
    return kind;
}

bool is_binary_operator(std::string_view text) {
    for (std::string_view op : BINARY_OPERATORS) {
        if (text == op) return true;
    }
    return false;
}

// An operator set with its gaps: none for a sign in unary position, a binary gap, or the wider
// gap of a relation (and of any longer operator text).
void append_operator(const MathContext& context, MathBox& row, std::string_view text, std::string_view previous,
                     float gap_scale, float size) {
    const bool unary =
        previous == NO_CLASS || previous == OPENING || previous == "o" || previous == "p" || previous == "s";
    const float factor = is_binary_operator(text) ? (unary ? 0.0f : BINARY_GAP) : RELATION_GAP;
    const float gap = factor * size * gap_scale;
    append_space(row, gap);
    append_in_row(row, layout_text(context.fonts, text, "math", size, context.color));
    append_space(row, gap);
}

float em_width(const JsonValue& node, float size) {
    const JsonValue* argument = node_argument(node, 1);
    if (argument == nullptr || !argument->is_number()) return 0.0f;
    const float ems = static_cast<float>(argument->number_value());
    return std::isfinite(ems) ? ems * size : 0.0f;
}

// The fraction bar is left out only by an integer 0 written as such: 0.0 keeps it.
bool fraction_bar(const JsonValue& node) {
    const JsonValue* flag = node_argument(node, 3);
    if (flag == nullptr || !flag->is_number()) return true;
    const std::string& digits = flag->as_number_text();
    return !(digits == "0" || digits == "-0");
}

const JsonValue* present(const JsonValue* argument) {
    return argument != nullptr && !argument->is_null() ? argument : nullptr;
}

const JsonValue NO_NODE;

}  // namespace

MathBox layout_text(const FontSet& fonts, std::string_view text, std::string_view family, float size, ImU32 colour) {
    const ImFont* font = fonts.family(family == "prose" ? "sans" : family, size);
    MathBox box;
    box.width = font->CalcTextSizeA(size, FLT_MAX, 0.0f, text.data(), text.data() + text.size()).x;
    const float baseline = text.empty() ? EMPTY_TEXT_BASELINE * size : font->Ascent * size / font->FontSize;
    box.ascent = (has_tall_character(text) ? TALL_ASCENT : SHORT_ASCENT) * size;
    box.descent = (has_deep_character(text) ? DEEP_DESCENT : SHALLOW_DESCENT) * size;
    box.items.push_back(TextItem{font, size, colour, std::string(text), ImVec2(0.0f, -baseline)});
    return box;
}

std::vector<std::string_view> number_runs(std::string_view number) {
    std::vector<std::string_view> runs;
    std::size_t start = 0;
    for (std::size_t i = 0; i + 1 < number.size(); ++i) {
        if (number[i] == '4' && ov::is_ascii_digit(number[i + 1])) {
            runs.push_back(number.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    runs.push_back(number.substr(start));
    return runs;
}

MathBox layout_row(const MathContext& context, const JsonValue& nodes, MathStyle style) {
    MathBox row;
    if (!nodes.is_array()) return row;
    const float s = style.size;
    const bool full_spacing = s >= 0.99f * style.base_size || style.display_style;
    const float gap_scale = full_spacing ? 1.0f : REDUCED_SPACING;
    const std::vector<JsonValue>& items = nodes.items();
    std::string_view previous = NO_CLASS;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const JsonValue& element = items[i];
        if (!is_node(element)) continue;
        const std::string_view kind = node_kind(element);
        if (kind == "o") {
            append_operator(context, row, text_argument(element, 1), previous, gap_scale, s);
            previous = "o";
            continue;
        }
        // A word, or a one-letter unit after its number ("1000 m"), stands apart from its neighbours.
        const std::string_view text = kind == "r" ? text_argument(element, 1) : std::string_view();
        const bool word = kind == "r" && (is_word(text) || (previous == "n" && is_letter_text(text)));
        if (word && is_ordinary_class(previous)) append_space(row, WORD_SPACE * s);
        append_in_row(row, layout_node(context, element, style));
        if (kind == "p") append_space(row, (previous == "t" ? PROSE_PUNCTUATION_SPACE : PUNCTUATION_SPACE) * s);
        if (word && i + 1 < items.size() && is_ordinary_kind(node_kind(items[i + 1])))
            append_space(row, WORD_SPACE * s);
        previous = class_of(element);
    }
    return row;
}

MathBox layout_node(const MathContext& context, const JsonValue& node, MathStyle style) {
    const std::string_view kind = node_kind(node);
    const float s = style.size;
    const auto argument = [&](std::size_t index) -> const JsonValue& {
        const JsonValue* found = node_argument(node, index);
        return found != nullptr ? *found : NO_NODE;
    };
    if (kind == "g") return layout_row(context, argument(1), style);
    if (kind == "i") {
        const std::string_view text = text_argument(node, 1);
        MathBox box = layout_text(context.fonts, text, "math-it", s, context.color);
        box.single_glyph = ov::character_count(text) == 1;
        return box;
    }
    if (kind == "k") return layout_text(context.fonts, text_argument(node, 1), "math-bf", s, context.color);
    if (kind == "n") {
        MathBox number;
        for (const std::string_view run : number_runs(text_argument(node, 1))) {
            if (!number.items.empty()) append_space(number, DIGIT_GAP * s);
            append_in_row(number, layout_text(context.fonts, run, "math", s, context.color));
        }
        return number;
    }
    if (kind == "o" || kind == "p" || kind == "r") {
        return layout_text(context.fonts, text_argument(node, 1), "math", s, context.color);
    }
    if (kind == "t")
        return layout_text(context.fonts, text_argument(node, 1), "prose", PROSE_SCALE * s, context.prose_color);
    if (kind == "s") {
        MathBox space;
        space.width = em_width(node, s);
        return space;
    }
    if (kind == "q") return layout_radical(context, argument(1), node_argument(node, 2), style);
    if (kind == "f") return layout_fraction(context, argument(1), argument(2), fraction_bar(node), style);
    if (kind == "^") return layout_scripts(context, argument(1), nullptr, node_argument(node, 2), style);
    if (kind == "_") return layout_scripts(context, argument(1), node_argument(node, 2), nullptr, style);
    if (kind == "^_")
        return layout_scripts(context, argument(1), node_argument(node, 2), node_argument(node, 3), style);
    if (kind == "a") return layout_accent(context, text_argument(node, 1), argument(2), style);
    if (kind == "d") {
        MathBox body = layout_node(context, argument(3), style);
        return layout_delimited(context, text_argument(node, 1), text_argument(node, 2), s, std::move(body));
    }
    if (kind == "L") {
        return layout_big_operator(context, text_argument(node, 1), present(node_argument(node, 2)),
                                   present(node_argument(node, 3)), style);
    }
    if (kind == "m") {
        const JsonValue* alignment = node_argument(node, 4);
        return layout_matrix(
            context, argument(1), text_argument(node, 2), text_argument(node, 3), style,
            alignment != nullptr && alignment->is_string() ? std::string_view(alignment->as_string()) : "c");
    }
    return {};
}

}  // namespace desktop
