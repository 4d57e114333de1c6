/*
 * Decides how an angle or direction in a question relates to the way an input's meaning measures
 * it. Both sides are reduced to a stated reference, one taken from the question at the number's
 * position and one found in the input's meaning, and reference_fit compares the two. Only when it
 * answers Perpendicular does the caller ask complement_text for the converted value and then
 * note_complement for the note explaining it. Direction words such as "towards" are judged
 * separately, from the single token before the number.
 */
#include "ask/readers/reader_state.h"

#include <numbers>

#include "base/num/float_text.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// The last word of a meaning before its explanation in brackets ("from" of "where it blows from (true)").
const Token* last_meaning_word(const QuantityWords& input) {
    const Token* last = nullptr;
    for (const Token& token : input.meaning) {
        if (token.text == "(") break;
        if (token.kind == TokenKind::Word) last = &token;
    }
    return last;
}

// The reference an input's meaning measures it from ("angle below the zab"), before its
// explanation in brackets.
std::optional<StatedReference> meaning_reference(const ReaderState& state, const InputSpec& input) {
    const std::vector<Token>& meaning = state.words.of(input).meaning;
    for (size_t k = 0; k < meaning.size() && meaning[k].text != "("; ++k)
        if (std::optional<StatedReference> found = reference_at(meaning, k, state.reader.vocabulary)) return found;
    return std::nullopt;
}

const Unit& radian() {
    // Parsed once and kept, so the returned reference stays valid; the unchecked dereference
    // relies on "rad" parsing.
    static const Unit unit = *parse_unit("rad");
    return unit;
}

// "above" and "below" one reference are its two sides.
bool other_side(const std::string& one, const std::string& other) {
    return (one == "above" && other == "below") || (one == "below" && other == "above");
}

}  // namespace

bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    if (number.position == 0) return false;
    const std::string& before = state.tokens[number.position - 1].lower;
    // Only the token directly before the number counts, so "towards about 30" is not caught here.
    if (before != "towards" && before != "toward" && before != "to") return false;
    const Token* last = last_meaning_word(state.words.of(input));
    return last != nullptr && last->lower == "from";
}

ReferenceFit reference_fit(const ReaderState& state, size_t position, const InputSpec& input) {
    const std::optional<StatedReference>& stated = state.question.references[position];
    const Dimension* dimension = stated ? state.kind_dimension(input) : nullptr;
    if (dimension == nullptr || *dimension != radian().dim) return ReferenceFit::Unstated;
    // An input whose meaning names no reference takes the angle as written ("ramp 10 deg to the zib").
    const std::optional<StatedReference> measured = meaning_reference(state, input);
    if (!measured) return ReferenceFit::Unstated;
    // Only an "above" against a "below" conflicts; other relations to the same entry pass on to
    // the perpendicular test.
    if (measured->entry != stated->entry || other_side(measured->relation, stated->relation))
        return ReferenceFit::Unreadable;
    if (measured->perpendicular == stated->perpendicular) return ReferenceFit::Same;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    // Matching references returned earlier without needing a unit, but a complement cannot be
    // taken of a bare number.
    if (!unit || unit->unit.dim != radian().dim) return ReferenceFit::Unreadable;
    // The factor brings the value to radians: 80 deg is about 1.396, within pi/2 (1.571), so it
    // fits; 100 deg is about 1.745 and is Unreadable.
    const double angle = state.tokens[position].value * unit->unit.factor;
    return angle >= 0.0 && angle <= std::numbers::pi / 2 ? ReferenceFit::Perpendicular : ReferenceFit::Unreadable;
}

// Does no range check of its own: an angle past the right angle would come out negative, so
// reference_fit must have returned Perpendicular first.
std::string complement_text(const ReaderState& state, size_t position, const UnitRun& meant) {
    const double right_angle = std::numbers::pi / 2 / meant.unit.factor;
    // The scale takes the number from its written unit to the meant one before subtracting: 80 deg
    // meant in deg gives 90 - 80 = 10.
    const double value = right_angle - state.tokens[position].value * meant.scale;
    return format_significant(value, 12) + " " + meant.text;
}

void note_complement(ReaderState& state, size_t position, const InputSpec& input, const std::string& value) {
    const std::optional<StatedReference>& stated = state.question.references[position];
    const std::optional<StatedReference> measured = meaning_reference(state, input);
    if (!stated || !measured) return;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    state.reading.notes.push_back(state.tokens[position].text + (unit ? " " + unit->text : "") + " " +
                                  stated->relation + " the " + stated->word + " read as " + value + " " +
                                  measured->relation + " the " + measured->word);
}

}  // namespace ov
