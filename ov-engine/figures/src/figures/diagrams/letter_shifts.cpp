/*
 * Shows a letter-by-letter change of text, as a shift cipher makes it, by how far each letter
 * moved along the alphabet. Text inputs are paired with text answers after everything but ASCII
 * letters is dropped, and the first pair with equally many letters is drawn. Position alone
 * matches the letters, so the two strings must be of one length.
 */
#include "figures/diagrams/letter_shifts.h"

#include "base/text/ascii_text.h"
#include "figures/charts/painters.h"

namespace ov {
namespace {

constexpr size_t MIN_LETTERS = 2;
constexpr size_t MAX_LETTERS = 400;
// The description spells this limit out as "first 40 letters", so the two must change together.
constexpr size_t MAX_BARS = 40;
constexpr int ALPHABET = 26;

// Gives 0 to 25 and expects an ASCII letter; upper and lower case count the same.
int alphabet_position(char c) { return ascii_lower(c) - 'a'; }

std::string ascii_letters(std::string_view text) {
    std::string letters;
    for (const char c : text) {
        if (is_ascii_letter(c)) letters += c;
    }
    return letters;
}

FigureDraft shift_bars(const FigureContext& context, const std::string& input, const std::string& from,
                       const std::string& output, const std::string& to) {
    std::vector<std::string> labels;
    std::vector<std::optional<double>> shifts;
    for (size_t i = 0; i < std::min(from.size(), MAX_BARS); ++i) {
        labels.push_back({from[i], to[i]});
        // The remainder of a negative number is negative in C++, so 26 is added and the remainder
        // taken again. From z to c, 2 - 25 = -23 becomes 3.
        const int shift = ((alphabet_position(to[i]) - alphabet_position(from[i])) % ALPHABET + ALPHABET) % ALPHABET;
        shifts.push_back(static_cast<double>(shift));
    }
    FigureDraft draft;
    draft.body =
        bar_chart(labels, {{"", shifts}}, {}, "Letter (in, out)", "Shift in the alphabet", context.answer_text);
    draft.title = "How far each letter of " + input + " moves";
    draft.description = "For each letter of " + input + " and the same position of " + output +
                        ": how many places along the alphabet (A to Z, wrapping round) it moved" +
                        (from.size() > MAX_BARS ? " (first 40 letters)" : "") + ".";
    return draft;
}

}  // namespace

std::optional<FigureDraft> letter_shift_figure(const FigureContext& context) {
    for (const auto& [name, value] : context.entered) {
        const InputInfo* info = find_input(context.inputs, name);
        if (info == nullptr || info->type != "text") continue;
        const std::optional<std::string> text = input_value_text(value);
        if (!text) return std::nullopt;
        const std::string from = ascii_letters(*text);
        for (const OutputRow& row : context.rows) {
            if (!row.value.is_string()) continue;
            const std::string to = ascii_letters(row.value.as_string());
            // Spaces and punctuation do not count here: "Hi, Bob" has 5 letters.
            if (to.size() == from.size() && from.size() >= MIN_LETTERS && from.size() <= MAX_LETTERS) {
                return shift_bars(context, name, from, row.name, to);
            }
        }
    }
    return std::nullopt;
}

}  // namespace ov
