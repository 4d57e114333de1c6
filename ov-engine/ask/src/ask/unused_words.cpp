#include "ask/unused_words.h"

#include <algorithm>

#include "ask/readers/reader_state.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// The question's words that weigh as the model's own: distinctive in the index, outside units,
// and not of the scene ("kettle", "meadow"), which never says what is asked.
std::vector<std::string> model_words_of(const SearchIndex& index, const ReaderModel& reader,
                                        const QuestionWords& question) {
    std::vector<std::string> words;
    for (const std::string& word : question.words_outside_units)
        if (!is_generic_word(word) && character_count(word) >= 2 && !reader.vocabulary.scene_words.contains(word) &&
            distinctive(index, word))
            words.push_back(word);
    std::sort(words.begin(), words.end());
    return words;
}

// Whether a reading placed the question's values with no doubt on any of them.
bool reads_values_plainly(const Reading& reading) {
    return !reading.doubted_any({DoubtKind::UnreadExpression, DoubtKind::UnitMissing, DoubtKind::UnitOnPureNumber,
                                 DoubtKind::GivenTwice, DoubtKind::PairsList, DoubtKind::NotNumberList,
                                 DoubtKind::ListsUnclear, DoubtKind::ValueDescribesResult, DoubtKind::SeveralValues});
}

// The reading of another capability that uses the word, takes the question's values (all of them placed with no doubt,
// none missing, at least as many as this reading placed, no more set aside) and gives the asked quantity: one that
// cannot answer the question is no rival ("evergreen" of a hedge height beside the shade of a tree at that height).
const Reading* rival_using(const ModelPack& model, const ReaderModel& reader, const std::vector<Reading>& readings,
                           const Reading& reading, const std::string& word) {
    for (const Reading& other : readings) {
        if (other.capability == reading.capability || other.unread > 0 || other.set_aside > reading.set_aside ||
            !other.needs.empty() || other.inputs.size() < reading.inputs.size() || !reads_values_plainly(other) ||
            !reads_asked_quantity(other))
            continue;
        const ProcedureSpec* procedure = find_procedure(model.procedures, other.capability);
        if (procedure != nullptr && uses_word(reader.vocabulary, reader.words_of(*procedure), word)) return &other;
    }
    return nullptr;
}

// A reading that set values aside yields to another that reads more of them, lacks no input and
// gives an output of the same symbol ("deflection 15 deg" of the Mach number after a shock).
const Reading* reads_values_set_aside(const ModelPack& model, const std::vector<Reading>& readings,
                                      const Reading& reading) {
    if (reading.set_aside == 0 || !reading.target) return nullptr;
    for (const Reading& other : readings) {
        if (other.capability == reading.capability || !other.needs.empty() ||
            other.unread + other.set_aside >= reading.set_aside)
            continue;
        const ProcedureSpec* procedure = find_procedure(model.procedures, other.capability);
        if (procedure != nullptr && declared_output(*procedure, *reading.target) != nullptr) return &other;
    }
    return nullptr;
}

}  // namespace

bool reads_asked_quantity(const Reading& reading) {
    return !reading.doubted_any({DoubtKind::NoResultNamed, DoubtKind::NoAskedQuantity, DoubtKind::AskedIsInput,
                                 DoubtKind::AskedNotCapabilityWord, DoubtKind::AskedQualifierNotCapabilityWord,
                                 DoubtKind::AskedOtherKind, DoubtKind::ExtremeOfAnother,
                                 DoubtKind::AskedOfOtherDimension, DoubtKind::OppositeSense,
                                 DoubtKind::NotGivenByPhrase});
}

bool reads_as_value(const Reading& reading, const std::string& word) {
    return std::binary_search(reading.read_as_values.begin(), reading.read_as_values.end(), word);
}

void judge_unused_words(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                        const QuestionWords& question, std::vector<Reading>& readings) {
    const std::vector<std::string> model_words = model_words_of(index, reader, question);
    std::vector<std::vector<Doubt>> added(readings.size());
    std::vector<std::vector<std::string>> cleared(readings.size());
    for (size_t r = 0; r < readings.size(); ++r) {
        const ProcedureSpec* procedure = find_procedure(model.procedures, readings[r].capability);
        if (procedure == nullptr) continue;
        for (const Doubt& doubt : readings[r].doubts)
            if (judged_by_rival(doubt) && !doubt.details.empty() &&
                rival_using(model, reader, readings, readings[r], doubt.details.front()) == nullptr)
                cleared[r].push_back(doubt.details.front());
        if (const Reading* rival = reads_values_set_aside(model, readings, readings[r]))
            added[r].push_back(
                {DoubtKind::ValuesOfAnother, {find_procedure(model.procedures, rival->capability)->name}});
        const CapabilityWords& own = reader.words_of(*procedure);
        for (const std::string& word : model_words) {
            if (uses_word(reader.vocabulary, own, word) || reads_as_value(readings[r], word)) continue;
            if (const Reading* rival = rival_using(model, reader, readings, readings[r], word)) {
                const ProcedureSpec* theirs = find_procedure(model.procedures, rival->capability);
                added[r].push_back({DoubtKind::WordOfAnother, {word, theirs->name}});
                break;
            }
        }
    }
    for (size_t r = 0; r < readings.size(); ++r) {
        std::erase_if(readings[r].doubts, [&](const Doubt& doubt) {
            return judged_by_rival(doubt) && !doubt.details.empty() && listed(cleared[r], doubt.details.front());
        });
        readings[r].doubts.insert(readings[r].doubts.end(), added[r].begin(), added[r].end());
    }
}

}  // namespace ov
