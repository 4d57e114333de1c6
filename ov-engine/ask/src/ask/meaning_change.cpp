#include "ask/judge_readings.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "ask/asked_fit.h"
#include "ask/search/words.h"
#include "ask/words/framing.h"
#include "ask/words/reader_words.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit_names.h"

namespace ov {
namespace {

constexpr std::string_view MEANING_CHANGING_WORDS[] = {  // the negations first
    "not",      "cant", "dont",   "isnt",   "wont",    "never",   "arent",     "cannot",        "doesnt",
    "shouldnt", "nor",  "except", "rather", "neither", "instead", "clockwise", "anticlockwise", "counterclockwise"};
constexpr std::span<const std::string_view> NEGATIONS = std::span(MEANING_CHANGING_WORDS).first(10);
// What a negation of the asker negates: "I don't know", "can't read it off", "not sure which".
constexpr std::string_view ASKERS_VERBS[] = {"know",   "knew", "understand", "understood", "think",  "remember",
                                             "recall", "sure", "see",        "get",        "follow", "figure",
                                             "care",   "mind", "matter",     "read",       "find",   "mean"};
constexpr std::string_view PASSED_OVER[] = {"really", "quite", "fully", "exactly", "even", "totally", "actually",
                                            "well",   "be",    "very",  "so",      "too",  "entirely"};
// Words that take in what follows: "including the Earth's rotation", "accounting for drag".
constexpr std::string_view INCLUDING_WORDS[] = {"including",  "include",     "includes", "with",
                                                "accounting", "considering", "counting"};
constexpr size_t INCLUDED_REACH = 4;  // words after the including word that may name the effect
// "Suppose the zib were twice as big", "if the zab were 10 % more": a change supposed by a factor or an amount states
// no value of what it changes ("more or less" hedges).
constexpr std::string_view SUPPOSING[] = {"suppose", "supposing", "assume", "assuming", "if", "imagine", "let"};
constexpr std::string_view RELATIVE =
    "twice, double, doubled, half, halved, more, more or less, bigger, larger, "
    "greater, smaller, higher, lower, heavier, lighter, increased, reduced";
constexpr std::string_view CLAUSE_WORDS[] = {"but", "so", "because", "although", "though", "while"};

bool model_word(const SearchIndex& index, const std::string& word) {
    return index.idf.contains(word) || unit_symbol_for_name(word).has_value();
}

bool bounds_clause(const Token& token) { return is_mark_of(token, ".?!;,:()") || listed(CLAUSE_WORDS, token.lower); }

using WordsRead = std::function<bool(const std::string&)>;  // whether a word in normal form is one a reading reads

// "I don't know the ...", "I can't really read it off": the negation is of the asker, not the problem.
bool negates_the_asker(std::span<const Token> tokens, size_t at) {
    size_t next = at + 1;
    while (next < tokens.size() && listed(PASSED_OVER, tokens[next].lower)) ++next;
    return next < tokens.size() && listed(ASKERS_VERBS, tokens[next].lower);
}

// "instead of", "rather than": what follows is set aside.
bool contrasts(std::span<const Token> tokens, size_t at) {
    return phrase_length(tokens, at, "instead of, rather than") > 0;
}

// Where a turning word's reach ends: for "instead of" and "rather than", the phrase after them;
// for any other, its clause.
std::pair<size_t, size_t> reach_of(std::span<const Token> tokens, size_t at) {
    const bool contrast = contrasts(tokens, at);
    size_t from = contrast ? at + 2 : at, to = at + 1;
    while (!contrast && from > 0 && !bounds_clause(tokens[from - 1])) --from;
    while (to < tokens.size() && !bounds_clause(tokens[to])) ++to;
    return {from, to};
}

// Whether the word at `at` stands in a clause that supposes ("if the zib were ...", "suppose ...").
bool in_supposition(std::span<const Token> tokens, size_t at) {
    const auto supposing = [](const Token& token) { return listed(SUPPOSING, token.lower); };
    return std::any_of(tokens.begin() + reach_of(tokens, at).first, tokens.begin() + at, supposing);
}

// A negation of the asker, one that rules out a value (the readers leave it out), or a turning word whose reach states
// no value nor a word the reading reads, a hyphenated one in every piece, turns no reading ("it is not zero up there",
// "instead of the painted one", "it won't be tail-happy").
bool turns_nothing(const WordsRead& reads, std::span<const Token> tokens, size_t at, const std::string& word) {
    if (listed(NEGATIONS, word) && (negates_the_asker(tokens, at) || ruled_out_by_not(tokens, at + 1))) return true;
    // "and if the zib were 3 kg instead?": a value supposed in place of another is a value stated.
    if (word == "instead" && !contrasts(tokens, at) && in_supposition(tokens, at)) return true;
    const auto [from, to] = reach_of(tokens, at);
    const auto read = [&](const std::string& piece) { return reads(normalize_word(piece)); };
    return std::none_of(tokens.begin() + from, tokens.begin() + to, [&](const Token& token) {
        return token.kind == TokenKind::Number || token.kind == TokenKind::Group ||
               (token.kind == TokenKind::Word && std::ranges::all_of(word_pieces({&token, 1}), read));
    });
}

// Where the words of a phrase from `from` end: at a token that is no word, or at a phrase stop word.
size_t phrase_end(std::span<const Token> tokens, size_t from) {
    const auto word = [](const Token& t) { return t.kind == TokenKind::Word && !is_phrase_stop_word(plain_word(t)); };
    return static_cast<size_t>(std::find_if_not(tokens.begin() + from, tokens.end(), word) - tokens.begin());
}

// The question's word pieces in every form, leaving out the tokens [first, end).
WordSet words_elsewhere(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t first, size_t end) {
    WordSet words;
    for (const std::span<const Token> part : {tokens.first(first), tokens.subspan(end)})
        for (const std::string& piece : word_pieces(part))
            words.merge(forms_in_full(vocabulary, normalize_word(piece)));
    return words;
}

// What a "not" sets aside when it opens a phrase (first, or after a bracket, a comma, a dash or a colon), or "instead
// of" and "rather than" anywhere, when the phrase's first content word is a word of the model or a unit's name: "blip
// speed (not the zorb speed)", "time in seconds, not minutes", "blip speed instead of the zorb one". Such words say
// what is not asked; a "not" after a verb ("does not zorp") negates a clause and sets nothing aside.
struct SetAside {
    std::vector<std::string> words;    // the model's words of the phrase
    std::vector<std::string> telling;  // those the question says nowhere else: what tells it apart
};
std::optional<SetAside> set_aside_words(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                        std::span<const Token> tokens, size_t at) {
    const bool contrast = contrasts(tokens, at);
    if (!contrast && (tokens[at].lower != "not" || !opens_phrase(tokens, at))) return std::nullopt;
    SetAside set_aside;
    const size_t first = contrast ? at + 2 : at + 1, end = reach_of(tokens, at).second;
    for (const std::string& piece : word_pieces(tokens.subspan(first, end - first))) {
        std::string word = normalize_word(piece);
        if (is_generic_word(word)) continue;
        // The first content word says whether the phrase names something of the model.
        if (set_aside.words.empty() && !model_word(index, word)) return std::nullopt;
        if (model_word(index, word)) set_aside.words.push_back(std::move(word));
    }
    if (set_aside.words.empty()) return std::nullopt;
    const WordSet elsewhere = words_elsewhere(vocabulary, tokens, at, end);
    for (const std::string& word : set_aside.words)
        if (!holds_any(elsewhere, forms_in_full(vocabulary, word))) set_aside.telling.push_back(word);
    return set_aside;
}

// Whether a reading's asked output may be what a phrase set aside names: its words (for the primary output, the
// capability's name too, where no other quantity's words hold it) hold every word that tells the phrase apart
// ("initial mass" is no propellant mass), or nothing tells it apart. A reading with no asked output may be anything,
// and one that read a word of the phrase as a value ("not at sea level") reads what is set aside.
bool asks_what_is_set_aside(const ModelPack& model, const ReaderModel& reader, const SetAside& set_aside,
                            const Reading& reading) {
    const AskedOutputWords asked = asked_output_words(model, reader, reading);
    const auto read = [&](const std::string& word) { return std::ranges::binary_search(reading.read_as_values, word); };
    if (asked.output == nullptr || set_aside.telling.empty() || std::ranges::any_of(set_aside.words, read)) return true;
    const bool primary = asked.output->symbol == find_procedure(model.procedures, reading.capability)->primary;
    return std::ranges::all_of(set_aside.telling, [&](const std::string& word) {
        return std::ranges::any_of(forms_in_full(reader.vocabulary, word), [&](const std::string& form) {
            return asked.output->words_and_symbol.contains(form) || asked.output->named_with_synonyms.contains(form) ||
                   (primary && listed(asked.capability->name, form) && !asked.capability->names_quantity(form));
        });
    });
}

// A word that turns the question's meaning, and for a word that leaves something out, the words of what it leaves out
// (up to the phrase's end; one closing its clause, "wait no,", leaves nothing out); for a "not" that opens a phrase,
// the words of what it sets aside.
struct MeaningChange {
    std::string word;
    std::vector<std::string> left_out;
    std::optional<SetAside> set_aside{};
};

std::optional<MeaningChange> meaning_change(const SearchIndex& index, const ModelVocabulary& vocabulary,
                                            const WordsRead& reads, std::span<const Token> tokens) {
    for (auto& [piece, k] : word_pieces_by_token(tokens)) {
        if (changes_meaning(piece) || (phrase_length(tokens, k, RELATIVE) == 1 && in_supposition(tokens, k))) {
            if (turns_nothing(reads, tokens, k, piece)) continue;
            std::optional<SetAside> set_aside = set_aside_words(index, vocabulary, tokens, k);
            return MeaningChange{std::move(piece), {}, std::move(set_aside)};
        }
        if (!leaves_out(piece) || k + 1 == tokens.size() || bounds_clause(tokens[k + 1])) continue;
        std::vector<std::string> left_out = word_pieces(tokens.subspan(k + 1, phrase_end(tokens, k + 1) - k - 1));
        std::erase_if(left_out, is_generic_word);
        return MeaningChange{std::move(piece), std::move(left_out)};
    }
    return std::nullopt;
}

// Whether the asked output's meaning leaves out every one of the words itself ("zorp (no blip)").
bool asked_output_leaves_out(const ProcedureSpec& procedure, const Reading& reading,
                             const std::vector<std::string>& words) {
    const OutputSpec* output = reading.target ? declared_output(procedure, *reading.target) : nullptr;
    if (output == nullptr || words.empty()) return false;
    const std::vector<std::string> meaning = phrase_words(output->meaning);
    const auto from = std::ranges::find_if(meaning, [](const std::string& word) { return leaves_out(word); });
    const std::unordered_set<std::string> left_out(from, meaning.end());
    return holds_all(left_out, words, normalize_word);
}

// Leaving out what a capability knows nothing of ("ignoring friction" of a free-fall time), or an effect the model says
// it leaves out anyway ("ignoring drag" of a drag-free model), is its own reading already, as is asking for an output
// that leaves it out; leaving out anything else it knows of, or an unnamed thing, changes it.
bool changes_reading(const ModelPack& model, const ReaderModel& reader, const MeaningChange& change,
                     const Reading& reading) {
    if (change.set_aside) return asks_what_is_set_aside(model, reader, *change.set_aside, reading);
    const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
    if (procedure == nullptr || change.left_out.empty()) return true;
    // Words that left out an input the reading read as zero ("no zorp drag") are read.
    if (change.left_out == reading.left_out) return false;
    const ModelVocabulary& vocabulary = reader.vocabulary;
    std::vector<std::string> rest = change.left_out;
    const WordSet& effects = held_at(vocabulary.effects_left_out, reading.capability);
    std::erase_if(rest, [&](const std::string& word) { return effects.contains(normalize_word(word)); });
    const bool leaves_out_included =
        holds_any(held_at(vocabulary.effects_included, reading.capability), rest, normalize_word);
    // An asked output that leaves the same out ("ideal zorp (no blip)") is what the words select.
    return !asked_output_leaves_out(*procedure, reading, rest) &&
           (leaves_out_included || knows_any_word(vocabulary, reader.words_of(*procedure), rest));
}

// The effect the capability leaves out that the words after an including word name ("with air
// drag" of a drag-free model): the question asks for another result than this one gives.
std::optional<std::string> included_effect_left_out(std::span<const Token> tokens, const WordSet& left_out) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word || !listed(INCLUDING_WORDS, tokens[k].lower)) continue;
        for (size_t j = k + 1; j < std::min(tokens.size(), k + 1 + INCLUDED_REACH); ++j) {
            // "with no drag" leaves it out.
            if (tokens[j].kind != TokenKind::Word || bounds_clause(tokens[j]) || leaves_out(tokens[j].lower) ||
                changes_meaning(plain_word(tokens[j])) || tokens[j].lower == "zero")
                break;
            for (const std::string& piece : word_pieces(tokens.subspan(j, 1)))
                if (left_out.contains(normalize_word(piece))) return piece;
        }
    }
    return std::nullopt;
}

}  // namespace

bool changes_meaning(std::string_view word) { return listed(MEANING_CHANGING_WORDS, word); }

void doubt_meaning_changes(const ModelPack& model, const SearchIndex& index, const ReaderModel& reader,
                           std::span<const Token> tokens, std::vector<Reading>& readings) {
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (!ruled_out_by_not(tokens, k)) continue;
        const std::string ruled_out = written_text(tokens.subspan(k - 1, reach_of(tokens, k - 1).second - k + 1));
        for (Reading& reading : readings) reading.notes.push_back("'" + ruled_out + "' is ruled out: not read");
    }
    for (Reading& reading : readings) {
        // A word its capability uses, an effect it leaves out or includes, or one it read as a value; of a reading no
        // capability's words describe, any word of the model.
        const ProcedureSpec* procedure = find_procedure(model.procedures, reading.capability);
        const WordSet& left_out = held_at(reader.vocabulary.effects_left_out, reading.capability);
        const WordsRead reads = [&](const std::string& word) {
            if (is_generic_word(word) || changes_meaning(word)) return false;
            if (procedure == nullptr) return model_word(index, word);
            return uses_word(reader.vocabulary, reader.words_of(*procedure), word) || left_out.contains(word) ||
                   held_at(reader.vocabulary.effects_included, reading.capability).contains(word) ||
                   std::ranges::binary_search(reading.read_as_values, word);
        };
        const std::optional<MeaningChange> change = meaning_change(index, reader.vocabulary, reads, tokens);
        if (change && changes_reading(model, reader, *change, reading))
            reading.doubts.push_back({DoubtKind::MeaningChangingWord, {change->word}});
        if (std::optional<std::string> effect = included_effect_left_out(tokens, left_out))
            reading.doubts.push_back({DoubtKind::IncludesLeftOut, {std::move(*effect)}});
    }
}

}  // namespace ov
