/*
 * Each pair of opposite word lists is matched first against the question and then against the
 * words each reading's capability is known by; a mismatch appends a doubt, and no reading is
 * removed or reordered.
 */
#include "ask/opposite_sense.h"

#include <algorithm>
#include <string>

#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The order of `words` decides which match is returned, and the pointer points into that vector,
// so it must outlive the result.
const std::string* first_held(const std::vector<std::string>& words, const WordSet& set) {
    const auto found =
        std::find_if(words.begin(), words.end(), [&](const std::string& word) { return set.contains(word); });
    return found == words.end() ? nullptr : &*found;
}

}  // namespace

void doubt_readings_of_opposite_sense(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                                      std::vector<Reading>& readings) {
    for (const OppositeSenses& senses : reader.vocabulary.turn_senses) {
        const std::string* one = first_held(senses.words, question.words_outside_units);
        const std::string* other = first_held(senses.opposite, question.words_outside_units);
        // A question that says both senses, or neither, leaves the capabilities to the other rules.
        if ((one == nullptr) == (other == nullptr)) continue;
        // When only `senses.opposite` matches, `said` is `*other` and the two lists swap roles, so
        // one check below serves both directions.
        const std::string& said = one != nullptr ? *one : *other;
        const std::vector<std::string>& own = one != nullptr ? senses.words : senses.opposite;
        const std::vector<std::string>& opposite = one != nullptr ? senses.opposite : senses.words;
        for (Reading& reading : readings) {
            const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
            if (procedure == nullptr) continue;
            const WordSet& known = reader.words_of(*procedure).known;
            // A capability known by words of both senses gets no doubt. The doubt holds the
            // question's word first, then the capability's.
            if (const std::string* word = first_held(opposite, known); word != nullptr && !first_held(own, known))
                reading.doubts.push_back({DoubtKind::OppositeSense, {said, *word}});
        }
    }
}

}  // namespace ov
