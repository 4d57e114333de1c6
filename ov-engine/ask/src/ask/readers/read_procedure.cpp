/*
 * Runs one question through a fixed sequence of steps that share a single ReaderState, then hands
 * back the Reading gathered in it. Steps that place values on inputs come first, followed by
 * checks of the wording and of the asked output. The order matters, since a step sees which inputs
 * and tokens the earlier ones have taken. The second overload prepares the reader model and
 * question words, then calls the first.
 */
#include "ask/readers/read_procedure.h"

#include <algorithm>

#include "ask/readers/reader_state.h"
#include "ask/search/words.h"

namespace ov {

Reading read_procedure(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                       const ProcedureSpec& procedure, const QuestionWords& question) {
    ReaderState state = start_reading(model, index, reader, procedure, question);
    set_aside_values_no_input_takes(state);
    hold_counts(state);
    read_named_values(state);
    read_ratio_values(state);
    read_counts(state);
    scan_lists(state);
    place_default_inputs(state);
    place_lists(state);
    place_items(state);
    place_pairs(state);
    // Two values of one dimension form a ratio only if no input of that dimension is still
    // unplaced, so this depends on the placements above.
    place_ratios_of_values(state);
    hold_spent_value(state);
    place_numbers(state, stated_numbers(state));
    place_spent_value(state);
    share_among_items(state);
    release_bare_end(state);
    place_choices(state);
    place_implied_values(state);
    place_left_out_inputs(state);
    finish_inputs(state);
    check_wording(state);
    // The checks of the asked output, where the wording names one; the station check may name another.
    if (const OutputSpec* target = state.asked_output()) {
        place_optional_the_result_needs(state, *target);
        check_asked_station(state, *target);
    }
    if (const OutputSpec* target = state.asked_output()) {
        check_asked_noun_qualifier(state, *target);
        check_asked_other_qualifier(state, *target);
        check_extremum_noun(state, *target);
        check_extreme_condition(state, *target);
        check_implied_outputs(state, *target);
    }
    check_defining_qualifier(state);
    if (const OutputSpec* target = state.asked_output()) check_part_qualifier(state, *target);
    set_aside_context_values(state);
    for (const std::string& word : state.implying_words) state.reading.read_as_values.push_back(normalize_word(word));
    // A value left unread as written: with its unit, or with the word after a number of none ("20 crates").
    for (const StatedNumber& number : state.unread_numbers) {
        // Counts the tokens after the number: a unit of one token gives 1, so two tokens are
        // written out.
        const size_t span = number.unit ? number.unit->count : unit_may_follow(state, number) ? 1 : 0;
        state.reading.unread_values.push_back(written_text(state.tokens.subspan(number.position, 1 + span)));
    }
    std::ranges::sort(state.reading.read_as_values);
    // The reading is a member of a local, so without the move it would be copied.
    return std::move(state.reading);
}

Reading read_procedure(const ModelPack& model, const SearchIndex& index, const ProcedureSpec& procedure,
                       std::span<const Token> tokens) {
    // Holding the shared pointer keeps the reader model alive while the call uses it by reference.
    const std::shared_ptr<const ReaderModel> reader = reader_model(model);
    return read_procedure(
        model, index, *reader, procedure,
        read_question_words(tokens, reader->vocabulary, reader->dimensions, &reader->noun_dimensions));
}

}  // namespace ov
