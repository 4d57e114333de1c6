#include "ask/choose_reading.h"

#include <algorithm>
#include <span>

#include "ask/ask_result.h"
#include "ask/search/words.h"
#include "ask/words/number_list.h"
#include "ask/words/reader_words.h"
#include "base/text/join_texts.h"
#include "engine/capability/solve.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

constexpr float NEAR_TIE = 1.2f;
constexpr float NEAR_TIE_SAME_QUANTITY = 2.0f;
constexpr float DOMINANCE = 1.5f;
constexpr size_t MOST_ALTERNATIVES = 4;

bool same_asked_quantity(const ModelPack& model, const Reading& a, const Reading& b) {
    if (a.target && b.target && *a.target == *b.target) return true;
    const std::optional<std::vector<std::string>> words = target_meaning_words(model, a);
    return words && words == target_meaning_words(model, b);
}

constexpr double SAME_VALUE = 1e-6;  // relative

// The asked quantity a complete reading gives, in SI, with its dimension; none when it does not solve to a number.
struct AskedValue {
    double si;
    Dimension dimension;
};

// The engine's answer to the reading: a relation solved for its asked symbol, a procedure for all its results.
SolveResult solve_reading(const ModelPack& model, const Reading& reading) {
    const bool relation = find_relation(model.relations, reading.capability) != nullptr;
    return solve(model, reading.capability, reading.inputs, relation ? reading.target : std::nullopt);
}

std::optional<AskedValue> asked_value(const ModelPack& model, const Reading& reading) {
    const SolveResult result = solve_reading(model, reading);
    if (result.outcome != Outcome::Solved) return std::nullopt;
    std::optional<double> value = result.value;
    std::string unit = result.unit.value_or("");
    if (find_relation(model.relations, reading.capability) == nullptr) {
        const std::optional<std::string> asked = reading.target ? reading.target : result.solved_for;
        const auto found = std::ranges::find_if(
            result.values, [&](const AnswerValue& answer) { return asked && answer.name == *asked; });
        if (found == result.values.end() || !found->value.is_number()) return std::nullopt;
        value = found->value.number_value();
        unit = found->unit;
    }
    const auto parsed = parse_unit(unit.empty() ? "1" : unit);
    if (!value || !parsed) return std::nullopt;
    return AskedValue{*value * parsed->factor + parsed->offset, parsed->dim};
}

// Two complete readings that give the asked quantity the same value answer alike.
bool same_answer(const ModelPack& model, const Reading& a, const Reading& b) {
    const std::optional<AskedValue> first = asked_value(model, a), second = asked_value(model, b);
    return first && second && first->dimension == second->dimension && numbers_close(first->si, second->si, SAME_VALUE);
}

JsonValue out_of_scope(const ModelPack& model, const SearchIndex& index, const std::vector<Candidate>& candidates,
                       const std::vector<Doubt>& notes) {
    const std::string noted = notes.empty() ? std::string() : " (" + join_texts(doubt_texts(notes), "; ") + ")";
    JsonValue result =
        failure_result(Outcome::OutOfScope, "No capability of this model reads this question" + noted +
                                                ". Search the capabilities, or use a documented example.");
    std::vector<std::string> keys;  // of the top-ranked candidates
    for (size_t k = 0; k < std::min(MOST_ALTERNATIVES, candidates.size()); ++k)
        keys.push_back(index.docs[candidates[k].doc].key);
    result.add_member("alternatives", alternatives_json(model, keys));
    return result;
}

bool asks_main_result(const ModelPack& model, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    return procedure != nullptr && reading.target && *reading.target == procedure->primary;
}

// Whether the reading's own doubts say the question asks for something its capability does not
// give, or names another capability: such a reading is no rival to one that reads the question.
bool doubts_what_is_asked(const Reading& reading) {
    return reading.doubted_any({DoubtKind::NoResultNamed, DoubtKind::UnsaidSibling, DoubtKind::AskedNotCapabilityWord,
                                DoubtKind::AskedQualifierNotCapabilityWord, DoubtKind::AskedOtherKind,
                                DoubtKind::ExtremeOfAnother, DoubtKind::WordOfAnother, DoubtKind::FitsAnotherResult,
                                DoubtKind::OppositeSense, DoubtKind::NamesAnother});
}

// How much of the question an incomplete reading read: every stated value placed, and then
// no doubt, and no input lacking.
int read_fully(const Reading& reading) {
    return reading.unread > 0 ? 0 : 1 + (reading.doubts.empty() ? 1 : 0) + (reading.needs.empty() ? 1 : 0);
}

// Of readings that are all incomplete, one that read more of the question says more than a higher-ranked one that read
// less ("pull force on a 60 degree slope": the slope angle's capability, not the one that takes the pull force; a flow
// power from a mass flow and an outlet velocity: the pump power, which placed both, not the pump performance that lacks
// seven inputs), unless that one ranks far above.
const Reading& most_telling_incomplete(const std::vector<Reading>& readings) {
    const Reading& top = readings.front();
    for (int level = 2; level > read_fully(top); --level)  // an incomplete reading reads at most 2
        for (const Reading& reading : readings)
            if (read_fully(reading) == level && DOMINANCE * reading.score >= top.score) return reading;
    return top;
}

void make_ambiguous(JsonValue& result, std::string message) {
    set_member(result, "outcome", JsonValue::string(std::string(outcome_text(Outcome::Ambiguous))));
    remove_answer_key(result);
    set_member(result, "message", JsonValue::string(std::move(message)));
}

// A reading held back only by a qualifier of its result that the question leaves out: it answers
// once the question says which of the results it asks for.
bool lacks_only_a_qualifier(const Reading& reading) {
    return reading.needs.empty() && reading.unread == 0 && !reading.doubts.empty() &&
           std::ranges::count(reading.doubts, DoubtKind::UnsaidModifier, &Doubt::kind) == std::ssize(reading.doubts);
}

// Two capabilities each held back only by a qualifier the question leaves out ("pressure ratio"
// of the stagnation ratio and of the ratio at the maximum): the question does not say which.
const Reading* rival_lacking_a_qualifier(const std::vector<Reading>& readings, const Reading& best) {
    if (!lacks_only_a_qualifier(best)) return nullptr;
    return first_of(readings, [&](const Reading& reading) {
        return reading.capability != best.capability && lacks_only_a_qualifier(reading);
    });
}

JsonValue ambiguous_pair(const ModelPack& model, const Reading& first, const Reading& second) {
    JsonValue result = build_ask_result(model, first, READER_READING, alternatives_json(model, {second.capability}));
    make_ambiguous(result, "This could be " + capability_title(model, first.capability).name + " or " +
                               capability_title(model, second.capability).name + ": choose one.");
    return result;
}

JsonValue none_complete(const ModelPack& model, const std::vector<Reading>& readings) {
    const Reading& best = most_telling_incomplete(readings);
    if (std::optional<JsonValue> refused = refused_whatever_asked(model, best)) return *refused;
    if (const Reading* rival = rival_lacking_a_qualifier(readings, best)) return ambiguous_pair(model, best, *rival);
    std::vector<std::string> others;
    for (const Reading& reading : readings)
        if (others.size() < MOST_ALTERNATIVES && reading.capability != best.capability)
            others.push_back(reading.capability);
    return build_ask_result(model, best, READER_READING, alternatives_json(model, others));
}

// The complete readings after the best one that read the question about as well and give the
// asked quantity another value.
std::vector<const Reading*> near_tie_readings(const ModelPack& model, const Reading& best,
                                              const std::vector<Reading>& readings) {
    std::vector<const Reading*> group;
    for (const Reading& reading : std::span(readings).subspan(&best - readings.data() + 1)) {
        if (!reading.complete() || (best.set_aside == 0 && reading.set_aside > 0)) continue;
        // Of two capabilities that give the asked quantity, the one whose main result it is
        // answers it; the other gives it on the side.
        if (asks_main_result(model, best) && !asks_main_result(model, reading) &&
            same_asked_quantity(model, reading, best))
            continue;
        const bool near =
            best.score <= NEAR_TIE * reading.score ||
            (best.score <= NEAR_TIE_SAME_QUANTITY * reading.score && same_asked_quantity(model, reading, best));
        // A rival whose values lie outside its range gives no other answer.
        if (near && !same_answer(model, best, reading) &&
            solve_reading(model, reading).outcome != Outcome::InvalidInput)
            group.push_back(&reading);
    }
    return group;
}

}  // namespace

std::optional<std::vector<std::string>> target_meaning_words(const ModelPack& model, const Reading& reading) {
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    const OutputSpec* output = procedure && reading.target ? declared_output(*procedure, *reading.target) : nullptr;
    if (output == nullptr) return std::nullopt;
    const std::vector<Token> tokens = tokenize(output->meaning);
    std::vector<std::string> words = phrase_words(tokens, 0, tokens.size()).head;
    if (words.empty()) return std::nullopt;
    for (std::string& word : words) word = normalize_word(word);
    return words;
}

JsonValue choose_reading(const ModelPack& model, const SearchIndex& index, const std::vector<Reading>& readings,
                         const std::vector<Candidate>& candidates, const std::vector<Doubt>& notes) {
    if (readings.empty()) return out_of_scope(model, index, candidates, notes);
    // A reading that read every value outranks one that set a value aside.
    auto best = std::ranges::find_if(readings, [](const Reading& r) { return r.complete() && r.set_aside == 0; });
    if (best == readings.end()) best = std::ranges::find_if(readings, [](const Reading& r) { return r.complete(); });
    if (best == readings.end()) return none_complete(model, readings);
    const Reading& top = readings.front();

    const std::vector<const Reading*> group = near_tie_readings(model, *best, readings);
    if (!group.empty()) {
        std::vector<std::string> others;
        for (const Reading* reading : group) others.push_back(reading->capability);
        JsonValue result = build_ask_result(model, *best, READER_READING, alternatives_json(model, others));
        others.insert(others.begin(), best->capability);
        make_ambiguous(result, "This question can be read by several capabilities (" + join_texts(others, ", ") +
                                   "): choose one.");
        return result;
    }
    // A better reading that lacks inputs the question never gives, or that finds the asked quantity among its inputs,
    // or whose doubts say it does not give what is asked, or that placed a value of its result as an input, or that
    // gives the asked quantity the value the complete one gives, does not outweigh one that reads every value; one held
    // back by other doubts or unread values does.
    if (top.capability != best->capability && top.needs.empty() && !top.doubted(DoubtKind::AskedIsInput) &&
        !doubts_what_is_asked(top) && !top.doubted(DoubtKind::ValueDescribesResult) &&
        top.score >= DOMINANCE * best->score && !same_answer(model, top, *best))
        return ambiguous_pair(model, top, *best);
    return build_ask_result(model, *best, READER_READING, JsonValue::array());
}

std::optional<JsonValue> refused_whatever_asked(const ModelPack& model, const Reading& reading) {
    if (!reading.needs.empty() || reading.unread > 0 || reading.doubts.empty() ||
        !std::ranges::all_of(reading.doubts, doubts_only_the_asked_output) ||
        find_procedure(model.procedures, reading.capability) == nullptr)
        return std::nullopt;
    if (solve(model, reading.capability, reading.inputs, std::nullopt).outcome != Outcome::InvalidInput)
        return std::nullopt;
    Reading refused = reading;
    refused.doubts.clear();
    return build_ask_result(model, refused, READER_READING, JsonValue::array());
}

}  // namespace ov
