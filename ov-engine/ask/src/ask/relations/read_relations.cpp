/*
 * Turns one question into readings of the pack's relations, each with its target symbol, placed
 * inputs, missing needs and doubts. The question is first read once into a RelationQuestion that
 * does not depend on any relation: word pieces, stated numbers with units, situation tags and the
 * asked label. Each candidate that is a relation is then matched against it: the label picks the
 * target, stated numbers go to the other symbols by dimension and wording, and implied values fill
 * what is still free. Notes on the wording are copied into each reading as doubts and are also
 * returned beside the readings. Without an asked label no relation is tried and the notes alone
 * come back.
 */
#include "ask/relations/read_relations.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>
#include <unordered_set>

#include "ask/readers/reader_model.h"
#include "ask/readers/reader_state.h"
#include "ask/relations/relation_question.h"
#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_run.h"
#include "base/num/float_text.h"
#include "engine/pack/pack_fields.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/dimension.h"

namespace ov {
namespace {

// Counts candidates looked at, not readings made: a candidate that is no relation uses up one of
// the 40 places, and no later one replaces it.
constexpr size_t MOST_CANDIDATES = 40;
// Added on top of the word score when a single input has the quantity's dimension, so the unit
// counts as evidence even where the words around the number say little.
constexpr float SOLE_DIMENSION_BONUS = 1.0f;
constexpr float ASSIGNMENT_MARGIN = 1.25f;

// A number the question states: as written with its unit, the words around it, its dimension.
struct StatedQuantity {
    // Handed on unchanged as the input's value, with one space between number and unit, the same
    // form place_implied_values builds.
    std::string text;
    std::vector<ContextWord> context;
    // Stays Dimension{} when no unit follows the number. Placement asks for an equal dimension, so
    // a bare number goes to no input of another dimension.
    Dimension dim;
};

// What the relations reader reads from a question once, before it looks at any relation.
struct RelationQuestion {
    std::vector<std::string> pieces;  // the question's word pieces
    std::vector<Doubt> notes;         // wording the reader does not follow, in the order found
    // Tags, not wording. A relation's excludes, requirements and the "unless" lists of its
    // defaults are all tested against this set.
    std::unordered_set<std::string> situation;
    std::vector<StatedQuantity> quantities;
    WordSet asked;                        // the normalised asked words
    std::optional<LabelEntry> label;      // the kind and role the asked phrase names, if one alone
    std::vector<std::string> asked_rest;  // asked words outside the label, ascending
};

// The one symbol the asked label names; among several, the one whose description holds more asked words than any other.
const RelationSymbol* find_target(const RelationSpec& relation, const RelationQuestion& question) {
    // The caller must have checked that question.label is set, as it is dereferenced here
    // unchecked. The label role "plain" matches symbols of the kind in whatever role, while
    // another role has to match exactly. The pointer returned points into relation.symbols.
    std::vector<std::pair<size_t, const RelationSymbol*>> matching;
    for (const RelationSymbol& symbol : relation.symbols)
        if (symbol.kind == question.label->kind &&
            (question.label->role == "plain" || symbol.role == question.label->role))
            matching.emplace_back(count_held(word_set(content_words(symbol.desc)), question.asked), &symbol);
    if (matching.size() == 1) return matching.front().second;
    if (matching.empty()) return nullptr;
    std::stable_sort(matching.begin(), matching.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    // At least two entries remain here, so index 1 exists. Counts of 2 and 1 pick the first
    // symbol; 1 and 1 are a tie and 0 and 0 show no evidence, and both give null, which drops the
    // relation rather than guessing a target.
    return matching[0].first > 0 && matching[0].first != matching[1].first ? matching[0].second : nullptr;
}

// Null for a kind the model does not list; callers take that as fitting no quantity. The pointer
// points into model.kinds.
const Dimension* kind_dimension(const ModelPack& model, const std::string& kind) {
    const auto found = model.kinds.find(kind);
    return found == model.kinds.end() ? nullptr : &found->second.dim;
}

// The description's words and the words of every label naming the symbol's kind and role.
WordSet symbol_words(const ModelPack& model, const RelationSymbol& symbol) {
    WordSet words = word_set(content_words(symbol.desc));
    // Label phrases widen the description: a symbol described in one wording can still match a
    // question that uses another name the pack gives to the same kind and role.
    for (const auto& [phrase, label] : model.labels)
        if (label.kind == symbol.kind && label.role == symbol.role)
            for (std::string& word : content_words(phrase)) words.insert(std::move(word));
    return words;
}

// Each stated quantity on the input of its dimension whose words it matches best.
std::map<size_t, std::string> place_quantities(const ModelPack& model, const SearchIndex& index,
                                               const RelationQuestion& question,
                                               const std::vector<const RelationSymbol*>& inputs) {
    // dims and words run parallel to inputs, so the index k means the same input here, in the
    // score columns and in the map returned.
    std::vector<const Dimension*> dims;
    std::vector<WordSet> words;
    for (const RelationSymbol* input : inputs) {
        dims.push_back(kind_dimension(model, input->kind));
        words.push_back(symbol_words(model, *input));
    }
    // One row per stated quantity and one column per input. A pair whose dimensions differ keeps
    // the score 0, however well the words match.
    ScoreTable scores(question.quantities.size(), std::vector<float>(inputs.size(), 0.0f));
    for (size_t q = 0; q < question.quantities.size(); ++q) {
        const StatedQuantity& quantity = question.quantities[q];
        const auto fits = [&](const Dimension* dim) { return dim != nullptr && *dim == quantity.dim; };
        // Counted over the inputs alone, so a target of the same dimension does not spoil it. With
        // one length and two times among the inputs, a quantity in metres gets the bonus and one
        // in seconds has to be told apart by its words.
        const bool sole = std::ranges::count_if(dims, fits) == 1;
        for (size_t k = 0; k < inputs.size(); ++k)
            if (fits(dims[k]))
                scores[q][k] =
                    context_match_score(quantity.context, words[k], index.idf) + (sole ? SOLE_DIMENSION_BONUS : 0.0f);
    }
    std::map<size_t, std::string> placed;
    for (const auto& [q, k] : assign_values(scores, ASSIGNMENT_MARGIN).pairs)
        placed.emplace(k, question.quantities[q].text);
    return placed;
}

// Fills inputs the question leaves unstated from phrases it contains. It has to run after
// place_quantities: an input already in placed is skipped, so a stated number wins over an implied
// one.
void place_implied_values(const RelationTerms& terms, const RelationQuestion& question,
                          const std::vector<const RelationSymbol*>& inputs, std::map<size_t, std::string>& placed) {
    for (const ImpliedValue& implied : terms.implied) {
        if (!phrase_occurs(implied.phrase, question.pieces)) continue;
        for (size_t k = 0; k < inputs.size(); ++k) {
            // Each implied value goes to the first free input of its kind and role and stops
            // there. If inputs 0 and 2 both match and 0 is taken, the value goes to 2; if neither
            // is free, it is dropped.
            if (inputs[k]->kind != implied.kind || inputs[k]->role != implied.role || placed.contains(k)) continue;
            const std::string number = float_repr(implied.value);
            placed.emplace(k, implied.unit.empty() ? number : number + " " + implied.unit);
            break;
        }
    }
}

// The first asked word that says nothing of the target: the question asks for more than the relation gives.
std::optional<Doubt> asked_beyond_target(const RelationSymbol& target, const RelationQuestion& question) {
    // The target's kind and role count as description too, split into pieces and normalised,
    // because the asked words they are compared with are normalised.
    WordSet described = word_set(content_words(target.desc));
    for (const std::string& text : {target.kind, target.role})
        for (const std::string& part : symbol_pieces(text)) described.insert(normalize_word(part));
    // asked_rest is sorted, so the word reported is the first in that order and is the same on
    // each run. One such word is enough for the doubt; the others are not listed.
    for (const std::string& word : question.asked_rest)
        if (!described.contains(word) && !is_dataset_noun(word))
            return Doubt{DoubtKind::AskedBeyondTarget, {word, target.desc}};
    return std::nullopt;
}

// Gives nothing when the relation does not fit the question at all. Otherwise the reading may
// still carry doubts and needs, which the caller gets along with it.
std::optional<Reading> read_relation(const ModelPack& model, const SearchIndex& index, const RelationTerms& terms,
                                     const RelationQuestion& question, const RelationSpec& relation) {
    const RelationSymbol* target = find_target(relation, question);
    // An excluded situation drops the relation outright, whereas a required one that is not stated
    // only adds a doubt below.
    if (target == nullptr || holds_any(question.situation, relation.excludes)) return std::nullopt;

    Reading reading{.capability = relation.key, .target = target->name};
    for (const std::string& tag : relation.requirements)
        if (!question.situation.contains(tag)) reading.doubts.push_back({DoubtKind::UnstatedSituation, {spaced(tag)}});
    // Copied, not moved: the same notes go into the reading of each later candidate and into the
    // final result.
    reading.doubts.insert(reading.doubts.end(), question.notes.begin(), question.notes.end());

    // The target is left out by address, which works because find_target returns a pointer into
    // this same vector. A second symbol of the same kind and role therefore stays an input.
    std::vector<const RelationSymbol*> inputs;
    for (const RelationSymbol& symbol : relation.symbols)
        if (&symbol != target) inputs.push_back(&symbol);
    std::map<size_t, std::string> placed = place_quantities(model, index, question, inputs);
    place_implied_values(terms, question, inputs, placed);
    // Three outcomes for an input: a placed value is written to inputs; a missing value with no
    // default, or with a default the situation rules out, goes to needs; a missing value whose
    // default holds appears in neither list.
    for (size_t k = 0; k < inputs.size(); ++k)
        if (const auto value = placed.find(k); value != placed.end())
            reading.inputs.emplace_back(inputs[k]->name, InputValue(value->second));
        else if (!inputs[k]->default_value || holds_any(question.situation, inputs[k]->default_value->unless))
            reading.needs.push_back(inputs[k]->name);
    if (std::optional<Doubt> doubt = asked_beyond_target(*target, question))
        reading.doubts.push_back(std::move(*doubt));
    return reading;
}

// A one-word phrase this long also matches the words it begins ("decelerat", "decelerates").
constexpr size_t PREFIX_PHRASE_BYTES = 6;

// The length is in bytes and is tested on the phrase's single word. "decelerat" has 9 and may
// match as a prefix; a word of 5 never does, which keeps short words from matching the start of
// unrelated ones. Phrases of several words are left to phrase_occurs.
bool begins_some_piece(std::string_view phrase, const std::vector<std::string>& pieces) {
    const std::vector<std::string> words = choice_words(phrase);
    if (words.size() != 1 || words.front().size() < PREFIX_PHRASE_BYTES) return false;
    return std::ranges::any_of(pieces, [&](const std::string& piece) { return piece.starts_with(words.front()); });
}

// Needs question.pieces. Unsupported phrases must occur as whole phrases, while sign and refine
// phrases may also match as a prefix, so a stem in the pack covers its inflected forms.
void note_unread_wording(RelationQuestion& question, const RelationTerms& terms) {
    for (const std::string& phrase : terms.unsupported)
        if (phrase_occurs(phrase, question.pieces)) question.notes.push_back({DoubtKind::UnreadWording, {phrase}});
    for (const std::vector<std::string>* phrases : {&terms.sign, &terms.refine})
        for (const std::string& phrase : *phrases)
            if (phrase_occurs(phrase, question.pieces) || begins_some_piece(phrase, question.pieces))
                question.notes.push_back({DoubtKind::UnreadWording, {phrase}});
}

// The numbers of the question, except exponents written after "^"; a list is noted, not read.
void read_quantities(RelationQuestion& question, std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Group) question.notes.push_back({DoubtKind::ListOfValues});
        // In a run of tokens 10, ^, 3 the 3 is skipped as an exponent. A Group token is no Number,
        // so after its note it also leaves the loop body here.
        if (token.kind != TokenKind::Number || (i > 0 && tokens[i - 1].text == "^")) continue;
        StatedQuantity quantity{token.text, {}, Dimension{}};
        size_t span = 0;
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, i)) {
            quantity.text += " " + unit->text;
            quantity.dim = unit->unit.dim;
            span = unit->count;
        }
        quantity.context = value_context_words(tokens, i, span, vocabulary);
        question.quantities.push_back(std::move(quantity));
        // Steps over the unit's tokens so that a digit inside a unit is not read as a quantity of
        // its own. A number at 3 with a unit of 2 tokens moves i to 5, and the loop's own step
        // goes on to 6.
        i += span;
    }
}

// Needs both pieces and quantities: a tag comes either from a phrase of the question or from a
// stated number whose dimension is that of a tagged kind.
void tag_situation(RelationQuestion& question, const ModelPack& model, const RelationTerms& terms) {
    for (const SituationPhrase& context : terms.context)
        if (phrase_occurs(context.phrase, question.pieces)) question.situation.insert(context.tag);
    for (const auto& [kind_name, tag] : terms.kind_tags) {
        const Dimension* dim = kind_dimension(model, kind_name);
        // Dimensionless kinds are passed over, since otherwise a bare number such as a count would
        // be enough to set their tag.
        if (dim != nullptr && !is_dimensionless(*dim) &&
            std::ranges::any_of(question.quantities, [&](const StatedQuantity& q) { return q.dim == *dim; }))
            question.situation.insert(tag);
    }
    // Runs after both sources of tags, so that a tag set by either of them is noticed. It adds one
    // note per tag found.
    for (const std::string& tag : terms.role_default_tags)
        if (question.situation.contains(tag)) question.notes.push_back({DoubtKind::StateOfQuantity});
}

// The words the question asks with: "how" when it asks with "how", then the asked phrase's words split at hyphens.
std::vector<std::string> asked_word_list(std::span<const Token> tokens) {
    std::vector<std::string> words;
    if (tokens.empty()) return words;
    // intent_span's first index is used on tokens directly, which is why empty input returns
    // before this line.
    if (tokens[intent_span(tokens).first].lower == "how") words.emplace_back("how");
    for (const std::string& word : asked_phrase_words(tokens))
        for (std::string& piece : plain_pieces(word)) words.push_back(std::move(piece));
    return words;
}

// The label the asked words name with the most words; two of that length for different
// quantities name none. Labels are visited in one fixed order, so the outcome never depends
// on how the map is stored. Also gives the words of the longest label found.
std::pair<std::optional<LabelEntry>, std::vector<std::string>> asked_label(const ModelPack& model,
                                                                           const std::vector<std::string>& asked) {
    // The kind and role are part of the key, so one phrase that names two different quantities
    // keeps both entries and can show up as a tie.
    std::map<std::tuple<std::string, std::string, std::string>, LabelEntry> ordered;
    for (const auto& [phrase, label] : model.labels) ordered.emplace(std::tuple(phrase, label.kind, label.role), label);
    const LabelEntry* kept = nullptr;
    std::vector<std::string> kept_words;
    bool tie = false;
    for (const auto& [key, label] : ordered) {
        std::vector<std::string> words = choice_words(std::get<0>(key));
        if (!words_occur(words, asked)) continue;
        // A longer match clears an earlier tie: if two one-word labels tie and a two-word label
        // also occurs, the two-word label wins. Equal length is a tie only when kind or role
        // differ, so two phrases for the same quantity do not conflict.
        if (kept == nullptr || words.size() > kept_words.size()) {
            kept = &label;
            kept_words = std::move(words);
            tie = false;
        } else if (words.size() == kept_words.size() && (label.kind != kept->kind || label.role != kept->role)) {
            tie = true;
        }
    }
    // Matching used the words as written; they are normalised only now, because the caller
    // compares them with the normalised asked words.
    for (std::string& word : kept_words) word = normalize_word(word);
    if (kept == nullptr || tie) return {std::nullopt, std::move(kept_words)};
    // The label is copied out, as kept points into the local map.
    return {*kept, std::move(kept_words)};
}

void read_asked_quantity(RelationQuestion& question, const ModelPack& model, std::span<const Token> tokens) {
    const std::vector<std::string> asked = asked_word_list(tokens);
    for (const std::string& word : asked)
        if (!is_stop_word(word)) question.asked.insert(normalize_word(word));
    auto [label, label_words] = asked_label(model, asked);
    question.label = std::move(label);
    // "how" is a stop word, so it names a label ("how far") but never stays an asked word.
    for (const std::string& word : question.asked)
        if (!listed(label_words, word)) question.asked_rest.push_back(word);
    // question.asked is a set, so sorting gives the leftover words a fixed order and with it a
    // fixed choice of the word reported.
    std::sort(question.asked_rest.begin(), question.asked_rest.end());
}

std::vector<SituationPhrase> read_context(const JsonValue& terms) {
    std::vector<SituationPhrase> context;
    for (const JsonValue& entry : array_items(terms, "context"))
        if (entry.is_object()) context.push_back({entry.string_member("phrase"), entry.string_member("tag")});
    return context;
}

// A tag that is not text is kept as an empty tag, while a kind_tags member that is no object gives
// an empty list.
std::vector<std::pair<std::string, std::string>> read_kind_tags(const JsonValue& terms) {
    std::vector<std::pair<std::string, std::string>> tags;
    const JsonValue* members = terms.find("kind_tags");
    if (members == nullptr || !members->is_object()) return tags;
    for (const auto& [kind, tag] : members->members()) tags.emplace_back(kind, tag.is_string() ? tag.as_string() : "");
    return tags;
}

std::vector<ImpliedValue> read_implied(const JsonValue& terms) {
    std::vector<ImpliedValue> implied;
    for (const JsonValue& entry : array_items(terms, "implied")) {
        if (!entry.is_object()) continue;
        const JsonValue* value = entry.find("value");
        // The first four fields are all text and are filled by position, so a changed order in
        // ImpliedValue would still compile and mix them up. A missing role reads as "plain", a
        // missing or non-numeric value as 0.
        implied.push_back({entry.string_member("kind"), entry.string_member("phrase"),
                           entry.find("role") != nullptr ? entry.string_member("role") : "plain",
                           entry.string_member("unit"),
                           value != nullptr && value->is_number() ? value->number_value() : 0.0});
    }
    return implied;
}

// The order of calls matters: the pieces serve the wording notes and the context phrases, and the
// quantities must be read before tag_situation looks at their dimensions.
RelationQuestion read_relation_question(const ModelPack& model, const RelationTerms& terms,
                                        std::span<const Token> tokens) {
    RelationQuestion question;
    question.pieces = word_pieces(tokens);
    note_unread_wording(question, terms);
    read_quantities(question, tokens, reader_model(model)->vocabulary);
    tag_situation(question, model, terms);
    read_asked_quantity(question, model, tokens);
    return question;
}

}  // namespace

// The candidates must come from a search over this same index, since their doc numbers are used on
// index.docs without a check. Readings keep the order of the candidates.
RelationReadings read_relations(const ModelPack& model, const SearchIndex& index, std::span<const Token> tokens,
                                const std::vector<Candidate>& candidates) {
    const RelationTerms terms = read_relation_terms(model.terms);
    RelationQuestion question = read_relation_question(model, terms, tokens);
    RelationReadings result;
    // Added only when the loop below does not run at all, so this note reaches the result but no
    // reading.
    if (!question.label) question.notes.push_back({DoubtKind::AskedNotNamed});
    for (size_t c = 0; question.label && c < std::min(candidates.size(), MOST_CANDIDATES); ++c) {
        const RelationSpec* relation = find_relation(model.relations, index.docs[candidates[c].doc].key);
        if (relation == nullptr) continue;
        std::optional<Reading> reading = read_relation(model, index, terms, question, *relation);
        if (!reading) continue;
        // The score is the search total of the candidate; doubts and needs do not lower it here.
        reading->score = candidates[c].total;
        result.readings.push_back(std::move(*reading));
    }
    // Moved only after the loop, as read_relation copies the notes for each candidate.
    result.notes = std::move(question.notes);
    return result;
}

RelationTerms read_relation_terms(const JsonValue& terms) {
    // Filled by position: unsupported, sign, refine and role_default_tags share one type, so
    // swapping two of them compiles and silently changes their meaning.
    return {read_string_list(terms, "unsupported"),
            read_string_list(terms, "sign"),
            read_string_list(terms, "refine"),
            read_context(terms),
            read_kind_tags(terms),
            read_string_list(terms, "role_default_tags"),
            read_implied(terms)};
}

}  // namespace ov
