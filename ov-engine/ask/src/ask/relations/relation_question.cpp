/*
 * Reads the parts of a question that hold for every relation, and the pack's wording hints that
 * steer that reading. read_relation_terms turns the pack's JSON into lists of phrases and tags.
 * read_relation_question then fills one RelationQuestion step by step, each helper adding to it:
 * notes on wording, stated quantities, situation tags and last the asked label with its leftover
 * words. Later steps use what earlier ones stored, so their order is fixed. Trouble with the
 * wording is recorded as a note and does not stop the reading.
 */
#include "ask/relations/relation_question.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "ask/readers/reader_model.h"
#include "ask/readers/reader_state.h"
#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/unit_run.h"
#include "engine/pack/pack_fields.h"

namespace ov {
namespace {

// A one-word phrase this long also matches the words it begins ("decelerat", "decelerates").
constexpr size_t PREFIX_PHRASE_BYTES = 6;

// Carries the pack's phrase, not the question's word, so a prefix match on "decelerates" is
// reported as "decelerat".
Doubt unread_note(const std::string& phrase) { return {DoubtKind::UnreadWording, {phrase}}; }

// True when the phrase is a single word of at least 6 bytes and some piece starts with it. The
// piece may also equal the word, and the match is at the start only, never in the middle.
bool begins_some_piece(std::string_view phrase, const std::vector<std::string>& pieces) {
    const std::vector<std::string> words = choice_words(phrase);
    if (words.size() != 1 || words.front().size() < PREFIX_PHRASE_BYTES) return false;
    return std::any_of(pieces.begin(), pieces.end(),
                       [&](const std::string& piece) { return piece.starts_with(words.front()); });
}

void note_unread_wording(RelationQuestion& question, const RelationTerms& terms) {
    for (const std::string& phrase : terms.unsupported)
        if (phrase_occurs(phrase, question.pieces)) question.notes.push_back(unread_note(phrase));
    // Only these two lists get the prefix match. A phrase standing in both is noted twice, once
    // for each list.
    for (const std::vector<std::string>* phrases : {&terms.sign, &terms.refine})
        for (const std::string& phrase : *phrases)
            if (phrase_occurs(phrase, question.pieces) || begins_some_piece(phrase, question.pieces))
                question.notes.push_back(unread_note(phrase));
}

// The numbers of the question, except exponents written after "^"; a list is noted, not read.
void read_quantities(RelationQuestion& question, std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    // The index is advanced by hand because a quantity takes up a varying number of tokens; each
    // path through the body must move it on, or the loop would not end.
    for (size_t i = 0; i < tokens.size();) {
        const Token& token = tokens[i];
        if (token.kind == TokenKind::Group) question.notes.push_back({DoubtKind::ListOfValues});
        // The i > 0 test guards the look back at the previous token when the question starts with
        // a number.
        if (token.kind != TokenKind::Number || (i > 0 && tokens[i - 1].text == "^")) {
            ++i;
            continue;
        }
        // The text starts as the number alone with Dimension{}, and both are extended only if a
        // unit is found. A number without a unit is therefore still recorded.
        StatedQuantity quantity{token.text, {}, Dimension{}};
        size_t span = 0;
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, i)) {
            quantity.text += " " + unit->text;
            quantity.dim = unit->unit.dim;
            span = unit->count;
        }
        // Gets the unit's length as well, so the call knows where the whole value ends, not just
        // the number.
        quantity.context = value_context_words(tokens, i, span, vocabulary);
        question.quantities.push_back(std::move(quantity));
        // Moves past the number and its unit together: at 4 with a unit of 3 tokens the next token
        // looked at is 8, and without a unit it is 5.
        i += span + 1;
    }
}

void tag_situation(RelationQuestion& question, const ModelPack& model, const RelationTerms& terms) {
    for (const SituationPhrase& context : terms.context)
        if (phrase_occurs(context.phrase, question.pieces)) question.situation.insert(context.tag);
    // A kind the model does not know is skipped without a note. Several kinds may give the same
    // tag, which the set holds once.
    for (const auto& [kind_name, tag] : terms.kind_tags) {
        const auto kind = model.kinds.find(kind_name);
        if (kind == model.kinds.end() || is_dimensionless(kind->second.dim)) continue;
        if (std::any_of(question.quantities.begin(), question.quantities.end(),
                        [&](const StatedQuantity& q) { return q.dim == kind->second.dim; }))
            question.situation.insert(tag);
    }
    // Tests the finished set, so it must stay below both loops that insert tags.
    for (const std::string& tag : terms.role_default_tags)
        if (question.situation.contains(tag)) question.notes.push_back({DoubtKind::StateOfQuantity});
}

// The words the question asks with: "how" when it asks with "how", then the asked phrase's
// words split at hyphens.
std::vector<std::string> asked_word_list(std::span<const Token> tokens) {
    std::vector<std::string> words;
    if (tokens.empty()) return words;
    if (tokens[intent_span(tokens).first].lower == "how") words.emplace_back("how");
    // Splitting lets a hyphenated word match a label written as separate words. Empty parts, as a
    // leading or doubled hyphen would give, are dropped.
    for (const std::string& word : asked_phrase_words(tokens))
        for (const std::string_view part : hyphen_parts(word))
            if (!part.empty()) words.emplace_back(part);
    return words;
}

// The label the asked words name with the most words; two of that length for different
// quantities name none. Labels are visited in one fixed order, so the outcome never depends
// on how the map is stored. Also gives the words of the longest label found.
std::pair<std::optional<LabelEntry>, std::vector<std::string>> asked_label(const ModelPack& model,
                                                                           const std::vector<std::string>& asked) {
    std::map<std::tuple<std::string, std::string, std::string>, LabelEntry> ordered;
    for (const auto& [phrase, label] : model.labels) ordered.emplace(std::tuple(phrase, label.kind, label.role), label);
    const LabelEntry* kept = nullptr;
    std::vector<std::string> kept_words;
    bool tie = false;
    // Finds the longest label in one pass. Suppose "speed" is kept and "initial speed" also
    // occurs: 2 words beat 1, so the longer label replaces it. Another two-word label of a
    // different kind or role would then set the tie, and only a match of three or more words could
    // clear it.
    for (const auto& [key, label] : ordered) {
        std::vector<std::string> words = choice_words(std::get<0>(key));
        if (!words_occur(words, asked)) continue;
        if (kept == nullptr || words.size() > kept_words.size()) {
            kept = &label;
            kept_words = std::move(words);
            tie = false;
        } else if (words.size() == kept_words.size() && (label.kind != kept->kind || label.role != kept->role)) {
            tie = true;
        }
    }
    for (std::string& word : kept_words) word = normalize_word(word);
    // On a tie the words of the first label kept are still returned, so the caller does not count
    // them as leftover asked words. With no match at all both parts are empty.
    if (kept == nullptr || tie) return {std::nullopt, std::move(kept_words)};
    return {*kept, std::move(kept_words)};
}

void read_asked_quantity(RelationQuestion& question, const ModelPack& model, std::span<const Token> tokens) {
    const std::vector<std::string> asked = asked_word_list(tokens);
    // Stop words are left out of the asked set but stay in the list given to asked_label, which
    // may need them to match a phrase.
    for (const std::string& word : asked)
        if (!is_stop_word(word)) question.asked.insert(normalize_word(word));
    auto [label, label_words] = asked_label(model, asked);
    question.label = std::move(label);
    // "how" is a stop word, so it names a label ("how far") but never stays an asked word.
    for (const std::string& word : question.asked)
        if (std::find(label_words.begin(), label_words.end(), word) == label_words.end())
            question.asked_rest.push_back(word);
    std::sort(question.asked_rest.begin(), question.asked_rest.end());
}

std::string text_or_empty(const JsonValue& value) { return value.is_string() ? value.as_string() : std::string(); }

std::vector<SituationPhrase> read_context(const JsonValue& terms) {
    std::vector<SituationPhrase> context;
    for (const JsonValue& entry : array_items(terms, "context")) {
        if (entry.is_object()) context.push_back({entry.string_member("phrase"), entry.string_member("tag")});
    }
    return context;
}

// Returns pairs rather than a map, which keeps the order of the members as the pack gives them.
std::vector<std::pair<std::string, std::string>> read_kind_tags(const JsonValue& terms) {
    std::vector<std::pair<std::string, std::string>> tags;
    const JsonValue* members = terms.find("kind_tags");
    if (members == nullptr || !members->is_object()) return tags;
    for (const auto& [kind, tag] : members->members()) tags.emplace_back(kind, text_or_empty(tag));
    return tags;
}

// Entries that are no objects are skipped. A role that is absent becomes "plain", but one that is
// present and not text becomes empty, which is a different role to the code that matches it.
std::vector<ImpliedValue> read_implied(const JsonValue& terms) {
    std::vector<ImpliedValue> implied;
    for (const JsonValue& entry : array_items(terms, "implied")) {
        if (!entry.is_object()) continue;
        const JsonValue* role = entry.find("role");
        const JsonValue* value = entry.find("value");
        implied.push_back({entry.string_member("kind"), entry.string_member("phrase"),
                           role != nullptr ? text_or_empty(*role) : std::string("plain"), entry.string_member("unit"),
                           value != nullptr && value->is_number() ? value->number_value() : 0.0});
    }
    return implied;
}

}  // namespace

RelationQuestion read_relation_question(const ModelPack& model, const RelationTerms& terms,
                                        std::span<const Token> tokens) {
    RelationQuestion question;
    // Must come first: note_unread_wording and tag_situation both search these pieces for phrases.
    question.pieces = word_pieces(tokens);
    note_unread_wording(question, terms);
    read_quantities(question, tokens, reader_model(model)->vocabulary);
    // Must follow read_quantities, because kind tags depend on the dimensions found there; run
    // earlier, it would set tags from phrases alone.
    tag_situation(question, model, terms);
    read_asked_quantity(question, model, tokens);
    return question;
}

RelationTerms read_relation_terms(const JsonValue& terms) {
    // The order follows the members of RelationTerms. Lists of the same type could be swapped here
    // without an error from the compiler.
    return {read_string_list(terms, "unsupported"),
            read_string_list(terms, "sign"),
            read_string_list(terms, "refine"),
            read_context(terms),
            read_kind_tags(terms),
            read_string_list(terms, "role_default_tags"),
            read_implied(terms)};
}

}  // namespace ov
