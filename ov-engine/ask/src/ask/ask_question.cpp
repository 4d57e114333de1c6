#include "ask/ask_question.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "ask/ask_result.h"
#include "ask/asked_fit.h"
#include "ask/choose_reading.h"
#include "ask/documented_questions.h"
#include "ask/judge_readings.h"
#include "ask/question_layout.h"
#include "ask/readers/read_procedure.h"
#include "ask/readers/reader_model.h"
#include "ask/readers/reader_state.h"
#include "ask/relations/read_relations.h"
#include "ask/search/search_index.h"
#include "ask/search/words.h"
#include "ask/types/reading.h"
#include "ask/unused_words.h"
#include "ask/words/asked_output.h"
#include "ask/words/compared_quantities.h"
#include "ask/words/framing.h"
#include "ask/words/model_phrases.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/number_words.h"
#include "ask/words/precision_request.h"
#include "ask/words/reader_words.h"
#include "ask/words/typed_numbers.h"
#include "ask/words/unit_variants.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr size_t LONGEST_QUESTION = 2000;
constexpr size_t TOO_MANY_TOKENS = 400;
constexpr size_t MOST_TERMS = 60;
constexpr size_t MOST_CANDIDATES = 12;
constexpr size_t MOST_LATER_CANDIDATES = 2;
constexpr float CANDIDATE_FLOOR = 0.3f;

// Whether the index holds the word in any form the vocabulary writes it in full.
bool indexed_in_any_form(const SearchIndex& index, const ReaderModel& reader, const std::string& word) {
    return holds_any(index.idf, forms_in_full(reader.vocabulary, word));
}

// What a token can say of the question: a number or a list, a word that asks, a unit (one only the
// model gives an output in too: "psf"), a symbol, or a word of two characters or more that names a
// quantity (or that the vocabulary writes alone for the model's words: "roc"), turns or leaves out
// says something of a quantity; another word of the model, or of the fields it lists as outside it,
// that it is one. The first word of a phrase of the vocabulary ("one" of "one orbit") says nothing alone.
Says says_something(const SearchIndex& index, const ReaderModel& reader, const Token& token) {
    if (token.kind == TokenKind::Number || token.kind == TokenKind::Group || is_intent_word(token))
        return Says::Quantity;
    if (token.kind != TokenKind::Word || character_count(token.lower) < 2) return Says::Nothing;
    const auto phrases = reader.vocabulary.phrases_by_first_word.find(token.lower);
    if (unit_symbol_for_name(token.lower) || is_unit_name(reader.vocabulary, token.lower) ||
        reader.quantities_with_symbol.contains(token.text) ||
        (phrases != reader.vocabulary.phrases_by_first_word.end() &&
         std::ranges::any_of(phrases->second,
                             [&](size_t k) { return reader.vocabulary.phrases[k].written.size() == 1; })))
        return Says::Quantity;
    Says says = Says::Nothing;
    for (const std::string& piece : word_pieces(std::span<const Token>(&token, 1))) {
        const std::string word = normalize_word(piece);
        if ((reader.quantity_words.contains(word) && !is_generic_word(word)) || changes_meaning(piece) ||
            leaves_out(piece))
            return Says::Quantity;
        // A word the model lists as of another field ("entropy") says what the question is about;
        // one of another scene, never named only in passing ("on Titan"), as much as a value does.
        const auto outside = reader.vocabulary.outside_by_word.find(word);
        if (outside != reader.vocabulary.outside_by_word.end() &&
            std::ranges::any_of(outside->second,
                                [&](size_t entry) { return !reader.vocabulary.outside[entry].in_passing; }))
            return Says::OtherField;
        if (indexed_in_any_form(index, reader, word) || outside != reader.vocabulary.outside_by_word.end())
            says = Says::ModelWord;
    }
    return says;
}

// Procedure readings of the candidates above the floor, at most 12 examined, and of at most
// 2 further candidates whose outputs the question names, appended to `readings`. Wording
// the relations reader noted as unread leaves each of them in doubt too.
void read_candidates(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                     const std::vector<Candidate>& candidates, const QuestionWords& question,
                     const std::vector<Doubt>& notes, std::vector<Reading>& readings) {
    const float floor = CANDIDATE_FLOOR * candidates.front().total;
    size_t examined = 0, later = 0;
    // The asked words as the index numbers them, to pass over at a glance the documents that hold none.
    std::vector<uint32_t> asked;
    for (const std::string& word : question.asked_phrase.head)
        for (const std::string& form : forms_in_full(reader.vocabulary, normalize_word(word)))
            if (const std::optional<uint32_t> id = index.word_id(form); id && !is_generic_word(form))
                asked.push_back(*id);
    const auto holds_asked_word = [&](const IndexDoc& doc) {
        return std::ranges::any_of(asked, [&](uint32_t word) { return doc.word_weights[word] > 0.0f; });
    };
    const std::vector<std::string> labels = labelled_symbols(question.tokens);
    std::unordered_set<std::string> examined_inputs;  // the input symbols of the best-ranked, lower-cased
    const size_t relations = model.relations.size();  // the index numbers their documents before the procedures'
    for (const Candidate& candidate : candidates) {
        const auto* procedure = candidate.doc < relations ? nullptr : &model.procedures[candidate.doc - relations];
        if (examined < MOST_CANDIDATES && candidate.total >= floor) {
            ++examined;
            if (procedure == nullptr) continue;
            if (!labels.empty())
                for (const InputSpec& input : procedure->inputs) examined_inputs.insert(lower_case(input.symbol));
        } else {
            // Past the best-ranked: a capability whose result the question names by its words, or
            // whose input it labels by a symbol none of the best-ranked takes.
            if (later == MOST_LATER_CANDIDATES) break;
            if (procedure == nullptr) continue;
            // A written ratio ("A/A*") names a result by its symbol, in no word of the index.
            const bool asked = (question.asked_ratio || holds_asked_word(index.docs[candidate.doc])) &&
                               asked_output_of(*procedure, reader.words_of(*procedure), question).symbol;
            if (!asked && (labels.empty() || !labels_own_input(*procedure, labels, examined_inputs))) continue;
            ++later;
        }
        Reading reading = read_procedure(model, index, reader, *procedure, question);
        reading.score = candidate.total + reading.bonus;
        for (const Doubt& note : notes)
            if (unsettles_every_reading(note)) reading.doubts.push_back(note);
        readings.push_back(std::move(reading));
    }
}

// A relation that reads the question completely answers it: the procedures step aside.
void keep_relation_readings(const ModelPack& model, std::vector<Reading>& readings) {
    const auto of_relation = [&](const Reading& reading) {
        return find_relation(model.relations, reading.capability) != nullptr;
    };
    const bool relation_complete = std::ranges::any_of(
        readings, [&](const Reading& reading) { return reading.complete() && of_relation(reading); });
    if (relation_complete) std::erase_if(readings, [&](const Reading& reading) { return !of_relation(reading); });
}

// The words that name the asked quantity: the asked phrase's head without the scene's words (what
// moves is never the asked quantity), or, when a verb after "how" chose the quantity ("how long
// does it take to zorp down"), that quantity alone: the words after the verb tell what happens.
std::vector<std::string> asked_quantity_words(const ReaderModel& reader, const QuestionWords& question,
                                              const HowAsked* how) {
    std::vector<std::string> head = question.asked_phrase.head;
    if (how != nullptr && !how->ending_verbs.empty() && !how->quantity.empty() && !head.empty() &&
        head.back() == how->quantity)
        return {how->quantity};
    std::erase_if(
        head, [&](const std::string& word) { return reader.vocabulary.scene_words.contains(normalize_word(word)); });
    return head;
}

// "how far can it still zorp", "how long can our survey zib stay up": a subject after "how", its adverb and an
// auxiliary makes the rest a clause about what the subject does, which names no quantity: the adverb does, or its units
// alone. A reading that reads every value and knows the adverb's quantity answers it whatever the clause's words; one
// that lacks values is no sign the question is about this model.
bool reads_clause_after_how(const ReaderModel& reader, const QuestionWords& question, const HowAsked* how,
                            const ProcedureSpec& procedure, const Reading& reading) {
    const std::vector<std::string>& head = question.asked_phrase.head;
    const size_t verb = question.intent.first + 2;
    const bool acts =
        question.how_subject && verb < question.tokens.size() && is_auxiliary(question.tokens[verb].lower);
    if (how == nullptr || !reading.complete() || (!acts && std::ranges::none_of(head, is_subject_pronoun)))
        return false;
    return how->quantity.empty() || knows_any_word(reader.vocabulary, reader.words_of(procedure), {how->quantity});
}

void drop_readings_of_other_quantities(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                       const QuestionWords& question, std::vector<Reading>& readings) {
    // Asked words no procedure knows, or one that qualifies a word it knows ("exchange rate"), ask about
    // another domain; not of a complete reading of the ratio written after them ("...? p02/p01").
    std::vector<std::string> asked;
    std::vector<bool> known;
    std::vector<std::vector<std::string>> known_pieces;  // of each word in `known`
    const HowAsked* how = how_asked(reader.vocabulary, question.tokens, question.intent.first);
    for (const std::string& word : asked_quantity_words(reader, question, how)) {
        std::vector<std::string> pieces = content_words(word);
        std::erase_if(pieces, [](const std::string& piece) { return is_generic_word(piece); });
        if (pieces.empty()) continue;
        // A unit's name ("how many seconds") says the answer's dimension, not which quantity it is.
        if (!unit_symbol_for_name(word)) asked.insert(asked.end(), pieces.begin(), pieces.end());
        known_pieces.push_back(pieces);
        known.push_back(std::ranges::any_of(pieces, [&](const std::string& piece) {
            return character_count(piece) < 3 || indexed_in_any_form(index, reader, piece) ||
                   reader.symbols.contains(piece);
        }));
    }
    if (asked.empty()) return;
    const auto first_known = std::ranges::find(known, true);
    // A closing clause taken as the asked phrase with no intent word before it ("..., held
    // sideways?") that holds no word of the model does not say what is asked.
    const std::span<const Token> tokens = question.tokens;
    if (first_known == known.end() && question.asked_range.first > 0 &&
        (question.intent.first >= tokens.size() || !asks_at(tokens, question.intent.first)))
        return;
    const bool foreign =
        !known.empty() && (first_known == known.end() || std::find(known.begin(), first_known, false) != first_known);
    // The model's words after the ones it never uses ("theoretical" of "theoretical maximum zorb angle").
    std::vector<std::string> named_after;
    if (foreign && first_known != known.end() && std::find(first_known, known.end(), false) == known.end())
        for (auto word = known_pieces.begin() + (first_known - known.begin()); word != known_pieces.end(); ++word)
            named_after.push_back(word->front());
    std::erase_if(readings, [&](const Reading& reading) {
        const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
        const bool restated = question.asked_ratio && reading.complete();
        if (procedure == nullptr || restated || reads_clause_after_how(reader, question, how, *procedure, reading))
            return false;
        if (foreign) return !names_asked_output_in_full(model, index, reader, named_after, reading);
        // "how much time" of a period: the name of its result's kind asks for it.
        const OutputSpec* output = reading.target ? declared_output(*procedure, *reading.target) : nullptr;
        return !knows_any_word(reader.vocabulary, reader.words_of(*procedure), asked) &&
               (output == nullptr || !listed(asked, output->kind));
    });
}

// A complete reading whose result carries a modifier the question does not say ("inlet-to-outlet pressure ratio") is in
// doubt when another capability reads every value of the question and its result fits every asked word with no unsaid
// modifier ("pressure ratio" of a plain valve).
void doubt_unsaid_modifiers(const ModelPack& model, const ReaderModel& reader, const QuestionWords& question,
                            std::vector<Reading>& readings) {
    if (question.asked_ratio) return;  // a written ratio ("T0/T") names its result exactly
    WordSet asked = normal_word_set(question.asked_phrase.head);
    std::erase_if(asked, is_generic_word);
    const auto asked_output = [&](const Reading& reading) { return asked_output_words(model, reader, reading).output; };
    // A rival naming a word the question never says, or leaving its defining qualifier unsaid, is no plainer reading.
    const auto contradicted = [&](const Reading& reading) {
        const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
        if (procedure && unsaid_defining_qualifier(reader.vocabulary, reader.words_of(*procedure), question.tokens))
            return true;
        return reading.doubted_any({DoubtKind::UnmentionedOperation, DoubtKind::WordOfAnother});
    };
    const auto fits_plainly = [&](const QuantityWords& output) {
        return !unsaid_modifier(output, question.words) && holds_all(output.words, asked);
    };
    add_doubts(readings, [&](size_t b) -> std::optional<Doubt> {
        const QuantityWords* output = readings[b].complete() ? asked_output(readings[b]) : nullptr;
        if (output == nullptr) return std::nullopt;
        const std::optional<std::string> modifier = unsaid_modifier(*output, question.words);
        if (!modifier) return std::nullopt;
        const bool plainer_rival = std::ranges::any_of(readings, [&](const Reading& other) {
            const QuantityWords* rival = asked_output(other);
            return rival != nullptr && other.capability != readings[b].capability && other.needs.empty() &&
                   other.unread == 0 && !contradicted(other) && fits_plainly(*rival);
        });
        if (!plainer_rival) return std::nullopt;
        return Doubt{DoubtKind::UnsaidModifier, {*modifier}};
    });
}

// The words of the question the model does not know (three letters or more, no stop or filler
// word), the first as written, and how many are names: a capitalised word inside a sentence
// ("Denver") or a code of letters and digits ("A320"), not an acronym of the field ("MAC").
struct UnknownWords {
    size_t count = 0, names = 0;
    std::string first;
};

UnknownWords unknown_words(const SearchIndex& index, const ReaderModel& reader, std::span<const Token> tokens) {
    UnknownWords unknown;
    std::unordered_map<std::string, bool> silent;  // by the word as written, a word repeated is looked up once
    for (size_t k = 0; k < tokens.size(); ++k) {
        const Token& token = tokens[k];
        const std::string word = plain_word(token);
        if (token.kind != TokenKind::Word || word.size() < 3 ||
            std::isalpha(static_cast<unsigned char>(word[0])) == 0 || is_stop_word(word) || is_reader_filler_word(word))
            continue;
        const auto [said, first_time] = silent.try_emplace(token.text);
        if (first_time) said->second = says_something(index, reader, token) == Says::Nothing;
        if (!said->second) continue;
        const bool capitalised = token.text != token.lower && token.lower.substr(1) == token.text.substr(1);
        unknown.names += (capitalised && k > 0 && !is_closing_mark(tokens[k - 1])) ||
                         std::ranges::any_of(word, [](char c) { return c >= '0' && c <= '9'; });
        if (unknown.count++ == 0) unknown.first = token.text;
    }
    return unknown;
}

// "what time is sunset in Denver today?": with no complete reading, a page whose asked output the question names by one
// word or none ("time") is not offered beside a name the model does not know or where the unknown words outnumber the
// capability's; one named by more words only where both hold ("fuel burn of an A320 from JFK to LAX"), or where it
// places no value of the question ("fuel burn of a Cessna per hour"). The question is about something else.
void drop_pages_of_another_subject(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                                   const QuestionWords& question, std::vector<Reading>& readings,
                                   std::vector<Doubt>& notes) {
    if (readings.empty() || std::ranges::any_of(readings, std::mem_fn(&Reading::complete))) return;
    const UnknownWords unknown = unknown_words(index, reader, question.tokens);
    const auto said = [&](const WordSet& words) {
        return std::ranges::count_if(
            words, [&](const std::string& word) { return question.words.contains(word) && !is_generic_word(word); });
    };
    std::erase_if(readings, [&](const Reading& reading) {
        const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
        if (procedure == nullptr || unknown.count == 0) return false;
        const QuantityWords* output = asked_output_words(model, reader, reading).output;
        const bool named_once = output == nullptr || said(output->telling) <= 1;
        const bool outnumbered = unknown.count > static_cast<size_t>(said(reader.words_of(*procedure).known));
        if (unknown.names > 0 && reading.inputs.empty()) return true;
        return (named_once || unknown.names > 0) && (outnumbered || (named_once && unknown.names > 0));
    });
    if (readings.empty()) notes.push_back({DoubtKind::OutsideModel, {"words this model does not know", unknown.first}});
}

void sort_readings(std::vector<Reading>& readings) {
    std::stable_sort(readings.begin(), readings.end(), [](const Reading& a, const Reading& b) {
        return a.score != b.score ? a.score > b.score : a.capability < b.capability;
    });
}

// Whether two token lists are the same tokens, a number's value to the bit.
bool same_tokens(std::span<const Token> a, std::span<const Token> b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Token& x, const Token& y) {
        return x.kind == y.kind && x.space_before == y.space_before &&
               std::bit_cast<uint64_t>(x.value) == std::bit_cast<uint64_t>(y.value) && x.lower == y.lower &&
               x.text == y.text;
    });
}

// The refusal of a question too long to read or with nothing in it.
std::optional<JsonValue> unreadable(std::string_view question, const std::vector<Token>& tokens) {
    if (character_count(question) > LONGEST_QUESTION)
        return failure_result(Outcome::InvalidInput,
                              "The question is longer than " + std::to_string(LONGEST_QUESTION) + " characters.");
    if (tokens.size() >= TOO_MANY_TOKENS)
        return failure_result(Outcome::InvalidInput, "The question is too long to read.");
    if (tokens.empty())
        return failure_result(Outcome::UnrecognizedFormat, "Type a question, e.g. one of the documented examples.");
    return std::nullopt;
}

// The question with numbers written in words or in thousands of a unit read as numbers, a request for the answer's
// precision taken out, a count word after the name of a pure number read as its value, shorthand written out,
// joined names of the model split and a comparison of two kinds of a quantity read as their difference.
std::vector<Token> plain_question(std::span<const Token> tokens, const ReaderModel& reader,
                                  std::vector<std::string>& notes) {
    const std::vector<Token> numbers = read_counts_after_names(
        read_thousand_units(without_precision_request(read_number_words(tokens, notes), notes), notes), reader, notes);
    return read_compared_quantities(split_joined_names(spell_out_shorthand(numbers), reader.joined_names, notes),
                                    notes);
}

// One exact-word group for each distinct content word, at most 60.
std::vector<TermGroup> question_terms(std::span<const Token> tokens) {
    std::vector<TermGroup> groups;
    std::unordered_set<std::string> seen;
    for (const Token& token : tokens) {
        if (groups.size() == MOST_TERMS) break;
        if (token.kind != TokenKind::Word) continue;
        std::string word = normal_word(token);
        if (is_stop_word(word) || !seen.insert(word).second) continue;
        groups.push_back({QueryTerm{std::move(word), 1.0f}});
    }
    return groups;
}

// The question's words as typed (numbers joined) and as written.
struct TypedAndWritten {
    const QuestionWords& typed;
    const QuestionWords& written;
};

// The readings judged against the whole question, each judgment dropping or doubting some; the
// notes say why none is left. The question's words as written come first: words it leaves unused,
// outputs named otherwise or fitting less, modifiers and conditions left unsaid.
void judge_readings(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                    const TypedAndWritten& question, std::vector<Reading>& readings, std::vector<Doubt>& notes) {
    // First: a capability of the opposite sense is no rival for the words the others leave unused.
    doubt_readings_of_opposite_sense(model, reader, question.written, readings);
    judge_unused_words(model, index, reader, question.written, readings);
    doubt_readings_named_otherwise(model, index, reader, question.written, readings);
    doubt_unsaid_modifiers(model, reader, question.written, readings);
    doubt_outputs_fitting_less(model, reader, question.written, readings);
    doubt_unsaid_conditions(model, reader, question.written, readings);
    doubt_results_named_by_more_words(model, reader, question.written, readings);
    doubt_modifiers_of_a_named_condition(model, reader, question.written, readings);
    doubt_readings_keyworded_otherwise(model, question.written, readings);
    keep_relation_readings(model, readings);
    trace_readings(readings);
    drop_readings_of_other_quantities(model, index, reader, question.written, readings);
    if (std::optional<Doubt> outside = drop_readings_outside_model(model, reader, question.written, readings))
        notes.push_back(std::move(*outside));
    if (std::optional<Doubt> unread = read_back_readings(model, reader, question.typed, readings))
        notes.push_back(std::move(*unread));
    drop_pages_of_another_subject(model, index, reader, question.written, readings, notes);
}

}  // namespace

JsonValue ask_question(const ModelPack& model, std::string_view question) {
    const std::vector<Token> written = tokenize(question);
    if (std::optional<JsonValue> unread = unreadable(question, written)) return *unread;

    // The caches of this model are keyed by its fingerprint: hashed once for all three.
    const uint64_t fingerprint = model_fingerprint(model);
    const std::shared_ptr<const SearchIndex> index = search_index(model, fingerprint);
    const std::shared_ptr<const ReaderModel> reader = reader_model(model, fingerprint);
    // The question without its layout and the English it is framed in; written symbols and misspelt words are read
    // first, a heading they name no framing ("Lambret problem:", "Cm_α for:"). Documented questions match as written;
    // what they ask, the ranking and the readers take it in the model's words, the readers its typed numbers.
    std::vector<std::string> split_notes;
    const std::vector<Token> symbols = read_written_subscripts(written, *reader, split_notes);
    const std::vector<Token> tokens = without_framing(
        without_layout(read_misspelt_words(symbols, *index, reader->vocabulary, model.terms, split_notes), *reader),
        [&](const Token& token) { return says_something(*index, *reader, token); });
    const std::vector<std::string> spelling_notes = split_notes;
    const std::span<const Token> trimmed = trim_lead_in(tokens);
    const std::vector<Token> split = plain_question(tokens, *reader, split_notes);
    const WordedQuestion worded_question = read_model_phrases(split, reader->vocabulary, reader->written_pairs);
    const std::vector<Token>& worded = worded_question.tokens;
    if (std::optional<JsonValue> documented = answer_documented(
            model, *index, *reader, *documented_forms(model, fingerprint), trimmed, worded, spelling_notes))
        return *documented;
    const std::vector<Candidate> candidates = rank_capabilities(*index, question_terms(trim_lead_in(worded)));
    if (candidates.empty())
        return failure_result(Outcome::UnrecognizedFormat,
                              "No capability of this model matches these words. Search the "
                              "capabilities or use one of the documented examples.");
    // Digit groups joined ("1,000 ft") and values below a scale's zero read as negative; with no
    // typed number read otherwise, the question in the model's words is the one read.
    const std::vector<Token> joined =
        read_values_below_zero(join_typed_numbers(split, reader->vocabulary), reader->vocabulary, split_notes);
    const bool none_joined = same_tokens(joined, split);
    WordedQuestion typed =
        none_joined ? worded_question : read_model_phrases(joined, reader->vocabulary, reader->written_pairs);
    typed.notes.insert(typed.notes.begin(), split_notes.begin(), split_notes.end());
    RelationReadings relation_readings;
    if (!model.relations.empty()) relation_readings = read_relations(model, *index, typed.tokens, candidates);
    std::vector<Reading> readings = std::move(relation_readings.readings);
    std::vector<Doubt> notes = relation_readings.notes;
    const auto words_of = [&](std::span<const Token> read) {
        return read_question_words(read, reader->vocabulary, reader->dimensions, &reader->noun_dimensions);
    };
    const QuestionWords question_words = words_of(typed.tokens);
    read_candidates(model, *index, *reader, candidates, question_words, notes, readings);
    sort_readings(readings);
    for (Reading& reading : readings)
        reading.notes.insert(reading.notes.begin(), typed.notes.begin(), typed.notes.end());
    doubt_meaning_changes(model, *index, *reader, typed.tokens, readings);
    // The question as written, before typed numbers were joined, says what it asks.
    const std::optional<QuestionWords> written_apart = none_joined ? std::nullopt : std::optional(words_of(worded));
    const QuestionWords& as_written = written_apart ? *written_apart : question_words;
    judge_readings(model, *index, *reader, {question_words, as_written}, readings, notes);
    return in_question_units(choose_reading(model, *index, readings, candidates, notes), model, question_words,
                             as_written.unit_asked);
}

}  // namespace ov
