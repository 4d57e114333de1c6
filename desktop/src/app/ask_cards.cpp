#include "app/ask_cards.h"

#include "app/card.h"
#include "app/wrapping_row.h"
#include "lib/unicode_text.h"

namespace desktop {
namespace {

void show_question(const std::string& ask_text, const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.family("math-it", FontSet::BODY), palette.muted,
                "Your question: " + std::string(ov::trim_white_space(ask_text)));
}

CapabilityRef reference_of(const SearchRow& row) { return {std::string(row.model_id), row.key}; }

std::optional<CapabilityRef> show_closest(const std::vector<SearchRow>& rows, float width, const Palette& palette,
                                          const FontSet& fonts) {
    std::optional<CapabilityRef> clicked;
    WrappingRow line(width);
    line.text(fonts.sans(FontSet::BODY), palette.muted, "Closest capabilities:");
    for (const SearchRow& row : rows) {
        if (line.link(fonts.sans(FontSet::BODY), palette.accent, row.title + " (" + row.model_name + ")")) {
            clicked = reference_of(row);
        }
    }
    return clicked;
}

void show_reading_heading(const CapPage& page, bool is_chosen, float width, const Palette& palette,
                          const FontSet& fonts) {
    WrappingRow line(width);
    line.text(fonts.bold(FontSet::BODY), palette.text, "Read as:");
    line.text(fonts.bold(FontSet::BODY), palette.accent, page.title);
    if (!is_chosen) line.text(fonts.sans(FontSet::BODY), palette.muted, "(your choice)");
}

// The route's own capability and its alternatives, except the page's.
std::optional<CapabilityRef> show_other_readings(const CapPage& page, const QuestionRoute& route, float width,
                                                 const Palette& palette, const FontSet& fonts) {
    std::vector<const SearchRow*> others;
    const auto add_unless_shown = [&](const SearchRow& row) {
        if (row.model_id != page.model->id || row.key != page.key) others.push_back(&row);
    };
    add_unless_shown(route.row);
    for (const SearchRow& row : route.alternatives) add_unless_shown(row);
    if (others.empty()) return std::nullopt;

    std::optional<CapabilityRef> clicked;
    WrappingRow line(width);
    line.text(fonts.sans(FontSet::BODY), palette.muted, "Or read as:");
    for (const SearchRow* row : others) {
        const std::string label = row->model_id == page.model->id ? row->title : row->title + " (" + row->model_name + ")";
        if (line.link(fonts.sans(FontSet::BODY), palette.accent, label)) clicked = reference_of(*row);
    }
    return clicked;
}

}  // namespace

std::optional<CapabilityRef> show_ask_results(const std::string& ask_text, const AskResults& results, float width,
                                              const Palette& palette, const FontSet& fonts) {
    styled_text(fonts.bold(FontSet::BODY), palette.text, "Not read");
    show_question(ask_text, palette, fonts);
    styled_text(fonts.sans(FontSet::BODY), palette.negative, results.message);
    if (results.rows.empty()) return std::nullopt;
    return show_closest(results.rows, width, palette, fonts);
}

std::optional<CapabilityRef> show_readings(const CapPage& page, const QuestionRoute& route, bool is_chosen,
                                           const std::string& ask_text, float width, const Palette& palette,
                                           const FontSet& fonts) {
    show_reading_heading(page, is_chosen, width, palette, fonts);
    show_question(ask_text, palette, fonts);
    if (is_chosen && !route.answered && !route.message.empty()) {
        styled_text(fonts.sans(FontSet::BODY), palette.negative, route.message);
    }
    if (is_chosen && !route.inputs.empty()) {
        styled_text(fonts.sans(FontSet::BODY), palette.muted,
                    "Read from the question: " + read_inputs_text(route.inputs) + ".");
    }
    return show_other_readings(page, route, width, palette, fonts);
}

}  // namespace desktop
