#include "ask/words/asked_output.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_after_values.h"
#include "ask/words/asked_beyond_tied.h"
#include "ask/words/asked_by_dimension.h"
#include "ask/words/asked_count.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/closing_ratio.h"
#include "ask/words/closing_unit.h"
#include "ask/words/closing_words.h"
#include "ask/words/keyword_symbol.h"
#include "ask/words/reader_words.h"
#include "ask/words/request_verb.h"
#include "ask/words/said_extremes.h"
#include "ask/words/unit_after_asked.h"
#include "ask/words/unit_run.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 15> INTENT_WORDS = {
    "how",     "what",    "find",     "give",     "which",     "state",     "obtain",  "compute",
    "express", "predict", "estimate", "evaluate", "calculate", "determine", "convert",
};

constexpr std::array<std::string_view, 4> QUESTION_WORDS = {"how", "what", "whats", "which"};

constexpr std::array<std::string_view, 50> NON_ASKING_OPENERS = {
    "verify",   "check",  "show", "prove", "decide", "test",  "confirm", "is",    "are",     "does",
    "do",       "can",    "will", "would", "should", "could", "if",      "given", "suppose", "assume",
    "consider", "let",    "use",  "using", "with",   "for",   "in",      "a",     "an",      "there",
    "we",       "i",      "you",  "they",  "it",     "here",  "this",    "that",  "these",   "those",
    "imagine",  "assess", "tell", "say",   "on",     "at",    "after",   "when",  "two",     "three",
};

// "how long is the period": the adverb and the verb after "how" stand before the asked phrase.
constexpr std::array<std::string_view, 9> HOW_ADVERBS = {"long", "far", "high",  "fast", "much",
                                                         "many", "big", "heavy", "large"};
constexpr std::array<std::string_view, 12> HOW_VERBS = {"is",  "are",  "was", "were",  "does",  "do",
                                                        "did", "will", "can", "could", "would", "should"};

// "the angle at which the zorp stands": "which" after a noun and a preposition opens a relative
// clause that says of the noun, not a question.
constexpr std::array<std::string_view, 12> PREPOSITIONS = {"at",   "for",  "in",    "of",    "on",    "by",
                                                           "with", "from", "under", "below", "above", "to"};

bool opens_relative_clause(std::span<const Token> tokens, size_t at) {
    return at >= 2 && tokens[at].lower == "which" && tokens[at - 2].kind == TokenKind::Word &&
           std::find(PREPOSITIONS.begin(), PREPOSITIONS.end(), tokens[at - 1].lower) != PREPOSITIONS.end();
}

// "find the zorp rate which the blip gives": once a sentence asks, "which" written straight after a
// noun opens a relative clause about that noun, not a second question.
bool follows_noun(std::span<const Token> tokens, size_t at) {
    return at >= 1 && tokens[at].lower == "which" && tokens[at - 1].kind == TokenKind::Word &&
           !is_stop_word(normalize_word(plain_word(tokens[at - 1])));
}

bool negates(const Token& token) { return token.lower == "no" || token.lower == "not" || token.lower == "without"; }

bool is_dash(std::string_view text) { return text == "-" || text == "\u2013" || text == "\u2014"; }

bool ends_sentence(const Token& token) {
    return token.kind == TokenKind::Symbol &&
           (token.text == "." || token.text == "?" || token.text == "!" || token.text == ";");
}

// Whether the clause that opens at `intent` holds one of the verbs past the adverb after it.
bool clause_holds_verb(std::span<const Token> tokens, size_t intent, const std::vector<std::string>& verbs) {
    for (size_t k = intent + 2; k < tokens.size() && !ends_sentence(tokens[k]); ++k)
        if (tokens[k].kind == TokenKind::Word && std::find(verbs.begin(), verbs.end(), tokens[k].lower) != verbs.end())
            return true;
    return false;
}

bool names_head_word(const QuantityWords& output, const WordSet& heads, const std::string& head) {
    if (!output.head.empty() && heads.contains(output.last_head)) return true;
    if (heads.contains(output.whole_symbol)) return true;  // "zap-star" written for zap_star
    return std::find(output.symbol_words.begin(), output.symbol_words.end(), head) != output.symbol_words.end();
}

// An arrow ("... 4 m/s -> kinetic energy") points from the givens to what is asked.
bool is_arrow(std::span<const Token> tokens, size_t at, size_t start) {
    const Token& token = tokens[at];
    if (token.text == "→") return true;
    return token.text == ">" && at > start && !token.space_before &&
           (tokens[at - 1].text == "-" || tokens[at - 1].text == "=");
}

// A spaced dash (one or two strokes set off by a space before them: "... e 0.8 - best ROR?") or
// an arrow closes the givens as a comma does.
bool closes_givens(std::span<const Token> tokens, size_t at, size_t start) {
    if (is_arrow(tokens, at, start)) return true;
    const Token& token = tokens[at];
    if (!is_dash(token.text)) return false;
    return token.space_before || (at > start && is_dash(tokens[at - 1].text) && tokens[at - 1].space_before);
}

// [from, end): the asked phrase as a procedure reads it: past "how long is" and the like
// ("how long is the period" asks for the period), or, without an intent word, the closing
// clause of a question that ends in "?" ("M1 = 3: second zeta?") or in the unit asked. Empty when nothing is
// asked; `phrase_asked` tells whether words follow the intent.
// Whether the words of [from, end) all say the setting, as words of the model's phrases that
// imply a value ("at the zorp line") or of its scenes do: "..., zorp line?" asks nothing.
bool states_setting(std::span<const Token> tokens, size_t from, size_t end, const ModelVocabulary* vocabulary) {
    if (vocabulary == nullptr) return false;
    const auto setting = [&](const Token& token) {
        if (token.kind != TokenKind::Word) return false;
        const std::string word = normalize_word(plain_word(token));
        if (vocabulary->scene_words.contains(word)) return true;
        return std::any_of(
            vocabulary->implied_inputs.begin(), vocabulary->implied_inputs.end(), [&](const ImpliedInput& implied) {
                return std::find(implied.phrase.begin(), implied.phrase.end(), word) != implied.phrase.end();
            });
    };
    return from < end && std::all_of(tokens.begin() + from, tokens.begin() + end, setting);
}

// Where an aside of words in brackets that ends right before `k` opens ("zorp (blip) rate"), when
// a word after `start` comes before it; `k` itself when there is none.
size_t aside_ending_at(std::span<const Token> tokens, size_t k, size_t start) {
    if (k < start + 4 || !is_symbol(tokens[k - 1], ")")) return k;
    size_t open = k - 2;
    while (open > start && tokens[open].kind == TokenKind::Word) --open;
    const bool aside = open + 2 < k && is_symbol(tokens[open], "(") && tokens[open - 1].kind == TokenKind::Word;
    return aside ? open : k;
}

std::pair<size_t, size_t> asked_quantity_range(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                               bool phrase_asked, const ModelVocabulary* vocabulary = nullptr) {
    if (tokens.empty()) return {0, 0};
    const auto [start, end] = intent;
    if (asks_at(tokens, start)) return {asked_phrase_start(tokens, start), end};
    // Without an intent word, a closing clause of words asks: "M1 = 3, bend 15°: second zeta?"
    // ("...: total run-off" asks as well when nothing follows it.)
    const size_t last = tokens.size() - 1;
    const bool question_mark = tokens[last].text == "?";
    const size_t stop = question_mark ? last : tokens.size();
    // The clause's words, and a ratio written among them ("...: p0/p?").
    const auto in_clause = [&](size_t j) {
        return tokens[j].kind == TokenKind::Word ||
               (tokens[j].kind == TokenKind::Symbol && (tokens[j].text == "/" || tokens[j].text == "*") &&
                !tokens[j].space_before);
    };
    size_t k = stop;
    // An aside in brackets among the words leaves the clause whole.
    while (k > start && (in_clause(k - 1) || aside_ending_at(tokens, k, start) < k))
        k = in_clause(k - 1) ? k - 1 : aside_ending_at(tokens, k, start);
    // "..., zorp rate in deg/s" asks as "..., zorp rate?" does.
    const bool asks = question_mark || clause_ends_in_asked_unit(tokens, k, stop);
    // "... -> zorp height" asks too; one word after an arrow names an output only as its symbol.
    const bool words_after_arrow = std::count_if(tokens.begin() + k, tokens.begin() + stop,
                                                 [](const Token& token) { return token.kind == TokenKind::Word; }) >= 2;
    const auto separates = [&](size_t at) {
        return tokens[at].text == ":" || (words_after_arrow && is_arrow(tokens, at, start)) ||
               (asks && (tokens[at].text == "," || closes_givens(tokens, at, start)));
    };
    // "..., zap = ?": a name set equal to the question mark asks for what it names.
    if (question_mark && last >= start + 2 && tokens[last - 1].text == "=") {
        size_t named = last - 1;
        while (named > start && tokens[named - 1].kind == TokenKind::Word) --named;
        if (named < last - 1) return {named, last - 1};
    }
    // A clause that opens with a stop word states a condition ("..., at the rim?"), not the
    // result; one that opens with a negation ("..., no wind?") leaves a condition out.
    if (k > start && k < stop && tokens[k].kind == TokenKind::Word && separates(k - 1) &&
        !is_phrase_stop_word(plain_word(tokens[k])) && !negates(tokens[k]) &&
        !states_setting(tokens, k, stop, vocabulary))
        return {k, stop};
    // "leaf model: shaded light coefficient of an oval leaf, AR 6": after a heading of
    // words, a phrase that does not label a number asks.
    size_t colon = start;
    while (colon < end && (tokens[colon].kind == TokenKind::Word || tokens[colon].kind == TokenKind::Group)) ++colon;
    if (colon > start && colon + 1 < end && tokens[colon].text == ":" && tokens[colon + 1].kind == TokenKind::Word) {
        size_t k = colon + 1;
        while (k < end && tokens[k].kind == TokenKind::Word && !is_phrase_stop_word(plain_word(tokens[k]))) ++k;
        // "oven at 3300 K" labels its value across the stop words before it.
        size_t value = k;
        while (value < end && tokens[value].kind == TokenKind::Word && is_phrase_stop_word(plain_word(tokens[value])))
            ++value;
        // A ratio written first ("Gx/Gy = 2.5") labels the value after it too.
        if (const std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), k); ratio && k == colon + 2)
            value = ratio->end;
        const bool labels_value = value < end && (tokens[value].kind == TokenKind::Number ||
                                                  tokens[value].text == "=" || tokens[value].kind == TokenKind::Group);
        if (k >= colon + 2 && !labels_value) return {colon + 1, end};
    }
    if (!phrase_asked) return {0, 0};
    return {start, end};
}

// The asked quantity words, normalised, with the pieces of hyphenated ones, generic words left out.
std::vector<std::string> asked_head_words(const std::vector<std::string>& quantity_words) {
    std::vector<std::string> words;
    const auto keep = [&](std::string word) {
        if (!is_generic_word(word)) words.push_back(std::move(word));
    };
    // A hyphenated word after its pieces, so that a last word "run-off" stays the head.
    for (const std::string& head : quantity_words) {
        if (head.find('-') != std::string::npos)
            for (const std::string_view piece : hyphen_parts(head))
                if (!piece.empty()) keep(normalize_word(piece));
        keep(normalize_word(head));
    }
    return words;
}

// The asked head word: the only asked word, else the last of at least 2 characters.
std::optional<std::string> head_word(const std::vector<std::string>& words) {
    if (words.size() == 1) return words.front();
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        if (character_count(*word) >= 2) return *word;
    return std::nullopt;
}

// The head word in every form the model writes it ("temp" names a temperature); a symbol
// written with hyphens for its "_" ("zap-star") names it as the symbol does.
WordSet head_forms(const std::string& head, const ModelVocabulary& vocabulary) {
    WordSet heads{head};
    add_words_in_full(vocabulary, heads);
    if (head.find('-') != std::string::npos) {
        std::string joined = head;
        std::replace(joined.begin(), joined.end(), '-', '_');
        heads.insert(std::move(joined));
    }
    return heads;
}

// Among outputs the words fit equally, the one alone whose dimension is the asked unit's
// ("deceleration in m/s^2" beside a deceleration in g); none when the unit tells none apart.
const OutputSpec* alone_of_asked_dimension(const CapabilityWords& capability,
                                           const std::vector<const OutputSpec*>& tied,
                                           const std::optional<UnitRun>& asked) {
    if (!asked) return nullptr;
    const Unit* unit = &asked->unit;
    const OutputSpec* fitting = nullptr;
    for (const OutputSpec* output : tied) {
        const std::optional<Dimension>& dimension = capability.of(*output).dimension;
        if (!dimension || !(*dimension == unit->dim)) continue;
        if (fitting != nullptr) return nullptr;
        fitting = output;
    }
    return fitting;
}

// The pairs of words joined by "to" that the model joins ("inlet to outlet",
// "inlet-to-outlet"), in the order written.
std::vector<std::pair<std::string, std::string>> joined_pairs(std::span<const Token> tokens,
                                                              const ModelVocabulary& vocabulary) {
    std::vector<std::string> words;
    for (const Token& token : tokens)
        if (token.kind == TokenKind::Word)
            for (const std::string_view piece : hyphen_parts(token.lower)) words.push_back(normalize_word(piece));
    std::vector<std::pair<std::string, std::string>> pairs;
    for (size_t k = 0; k + 2 < words.size(); ++k)
        if (words[k + 1] == "to" && vocabulary.joined_by_to.contains(words[k]) &&
            vocabulary.joined_by_to.contains(words[k + 2]))
            pairs.emplace_back(words[k], words[k + 2]);
    return pairs;
}

// Whether an output's meaning joins the asked words, in any form the model writes them, in the
// other order: an outlet-to-inlet ratio is not the inlet-to-outlet one, nor the exit-to-inlet one
// where "exit" is the model's word for an outlet.
bool reverses_asked_ratio(const QuantityWords& output, const std::vector<std::pair<std::string, std::string>>& asked,
                          const ModelVocabulary& vocabulary) {
    if (asked.empty()) return false;  // nothing asked is joined, so no order to reverse
    const std::vector<std::pair<std::string, std::string>> written = joined_pairs(output.meaning, vocabulary);
    const auto forms = [&](const std::string& word) {
        WordSet all{word};
        add_words_in_full(vocabulary, all);
        return all;
    };
    return std::any_of(asked.begin(), asked.end(), [&](const auto& pair) {
        const WordSet first = forms(pair.first);
        const WordSet second = forms(pair.second);
        const auto has = [&](const WordSet& a, const WordSet& b) {
            return std::any_of(written.begin(), written.end(), [&](const auto& joined) {
                return a.contains(joined.first) && b.contains(joined.second);
            });
        };
        return has(second, first) && !has(first, second);
    });
}

// Among outputs holding as many asked words, those holding the words nearest the head noun:
// the asked words are read from the head backward, and a word some of them hold and others
// do not keeps those that hold it ("static temperature ratio" is a temperature ratio, before
// it is a static one). An extremum word holds only where it tells the output (extreme_tells).
std::vector<const OutputSpec*> nearest_the_head(const CapabilityWords& capability,
                                                std::vector<const OutputSpec*> outputs, const QuestionWords& question) {
    const std::vector<std::string>& words = question.asked_words;
    for (auto word = words.rbegin(); word != words.rend() && outputs.size() > 1; ++word) {
        std::vector<const OutputSpec*> holding;
        for (const OutputSpec* output : outputs) {
            const QuantityWords& quantity = capability.of(*output);
            if (quantity.words_and_symbol.contains(*word) &&
                extreme_tells(*question.vocabulary, question.asked_extremes, *word, quantity))
                holding.push_back(output);
        }
        if (!holding.empty()) outputs = std::move(holding);
    }
    return outputs;
}

// Among outputs holding as many asked words, those whose name, before any explanation after
// it, holds the most: a "glim ratio of each part (glim over part mass)" is no mass ratio.
std::vector<const OutputSpec*> most_in_their_names(const CapabilityWords& capability,
                                                   std::vector<const OutputSpec*> outputs,
                                                   const std::vector<std::string>& words) {
    if (outputs.size() < 2) return outputs;
    size_t best = 0;
    std::vector<const OutputSpec*> holding;
    for (const OutputSpec* output : outputs) {
        WordSet name;
        for (const std::string& head : capability.of(*output).head)
            for (const std::string_view piece : hyphen_parts(head)) name.insert(normalize_word(piece));
        const size_t held =
            std::count_if(words.begin(), words.end(), [&](const std::string& w) { return name.contains(w); });
        if (held > best) holding.clear();
        if (held >= best) {
            best = held;
            holding.push_back(output);
        }
    }
    return best == 0 ? outputs : holding;
}

// "total zorp including the zib part": what the words after it name is a part of the asked whole.
constexpr std::string_view INCLUDING = "including";

bool names_part(const QuestionWords& question) {
    const auto [from, end] = question.asked_range;
    for (size_t k = from; k < end && k < question.tokens.size(); ++k)
        if (question.tokens[k].lower == INCLUDING) return true;
    return false;
}

// Of outputs the asked words fit equally, the one alone whose head an extremum word said before
// it qualifies ("best zorp" of the "maximum zorp" beside the "zorp at the best zib"); none when
// none or several are.
const OutputSpec* extreme_of_one_head(const CapabilityWords& capability, const std::vector<const OutputSpec*>& tied,
                                      const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& extremes) {
    const OutputSpec* found = nullptr;
    for (const OutputSpec* output : tied) {
        if (!extreme_of_head(vocabulary, extremes, capability.of(*output))) continue;
        if (found != nullptr) return nullptr;
        found = output;
    }
    return found;
}

// Of outputs the asked words fit equally, the one alone that a word of the asking sentence
// tells from the others ("the speed behind it" of a front speed and a rear speed); none when
// no output or several are told. A word of an input labels a given value and tells nothing.
const OutputSpec* told_by_asking_sentence(const CapabilityWords& capability, const std::vector<const OutputSpec*>& tied,
                                          const QuestionWords& question) {
    const auto [from, range_end] = question.asked_range;
    // The words after "including" name a part of the asked whole.
    size_t end = from;
    while (end < range_end && question.tokens[end].lower != INCLUDING) ++end;
    if (from >= end) return nullptr;
    WordSet said;
    // A unit written after a number ("a 60 t zib") is no word of the sentence that tells outputs apart.
    for (size_t k = from; k < end; ++k)
        if (k >= question.unit_flags.size() || !question.unit_flags[k])
            for (const std::string& piece : word_pieces(question.tokens.subspan(k, 1)))
                said.insert(normalize_word(piece));
    for (const QuantityWords& input : capability.inputs)
        for (const std::string& word : input.telling) said.erase(word);
    add_words_in_full(*question.vocabulary, said);
    std::vector<const WordSet*> words;
    for (const OutputSpec* output : tied) words.push_back(&capability.of(*output).telling);
    const ModelVocabulary& vocabulary = *question.vocabulary;
    const std::vector<SaidExtreme>& extremes = question.asked_extremes;
    const OutputSpec* told = nullptr;
    for (size_t k = 0; k < tied.size(); ++k) {
        const QuantityWords& quantity = capability.of(*tied[k]);
        const bool tells = std::any_of(words[k]->begin(), words[k]->end(), [&](const std::string& word) {
            if (!said.contains(word) || !extreme_tells(vocabulary, extremes, word, quantity)) return false;
            for (size_t j = 0; j < tied.size(); ++j)
                if (j != k && words[j]->contains(word)) return false;
            return true;
        });
        if (!tells) continue;
        if (told != nullptr) return nullptr;
        told = tied[k];
    }
    return told != nullptr ? told : extreme_of_one_head(capability, tied, vocabulary, extremes);
}

// Outputs the question fits equally: one of them when they are one quantity, else a tie.
AskedOutput among_tied(const ProcedureSpec& procedure, const CapabilityWords& capability,
                       const std::vector<const OutputSpec*>& tied, const QuestionWords& question) {
    if (tied.size() == 1)
        return {in_asked_unit(*question.vocabulary, procedure, tied.front()->symbol, question), false};
    if (std::optional<std::string> variant = choose_unit_variant(*question.vocabulary, procedure, tied, question))
        return {std::move(variant), false};
    if (const OutputSpec* by_unit = alone_of_asked_dimension(capability, tied, question.unit_asked))
        return {in_asked_unit(*question.vocabulary, procedure, by_unit->symbol, question), false};
    // One alone named with no modifier and no qualifier after its noun that the question does not
    // say is asked ("glim ratio" beside the "outer glim ratio" and the "glim ratio of each stage").
    const auto plain = [&](const OutputSpec* output) {
        const QuantityWords& words = capability.of(*output);
        if (unsaid_modifier(words, question.words)) return false;
        const PhraseWords phrase = phrase_words(words.meaning, 0, words.meaning.size(), *question.vocabulary);
        return std::all_of(phrase.tail.begin(), phrase.tail.end(),
                           [&](const std::string& word) { return question.words.contains(normalize_word(word)); });
    };
    if (std::count_if(tied.begin(), tied.end(), plain) == 1)
        return {in_asked_unit(*question.vocabulary, procedure, (*std::find_if(tied.begin(), tied.end(), plain))->symbol,
                              question),
                false};
    // The words after the asked noun settle it before the main result does: "speed for minimum
    // power" is not the main speed of minimum wear.
    // What the words after "including" name is a part of the asked whole, not the asked output.
    const std::vector<std::string> tail =
        names_part(question) ? std::vector<std::string>{} : question.asked_phrase.tail;
    size_t best = 0;
    std::vector<const OutputSpec*> fitting;
    for (const OutputSpec* output : tied) {
        const WordSet& words = capability.of(*output).words_and_symbol;
        const size_t shared = std::count_if(tail.begin(), tail.end(),
                                            [&](const std::string& w) { return words.contains(normalize_word(w)); });
        if (shared > best) fitting.clear();
        if (shared >= best && shared > 0) {
            best = shared;
            fitting.push_back(output);
        }
    }
    if (fitting.size() == 1)
        return {in_asked_unit(*question.vocabulary, procedure, fitting.front()->symbol, question), false};
    if (const OutputSpec* told = told_by_asking_sentence(capability, tied, question))
        return {in_asked_unit(*question.vocabulary, procedure, told->symbol, question), false};
    const bool primary_tied = std::any_of(
        tied.begin(), tied.end(), [&](const OutputSpec* output) { return output->symbol == procedure.primary; });
    // A question that fits the main result as well as others asks for the main result; what it
    // says beyond them goes with it, for the reader to weigh.
    if (primary_tied)
        return {in_asked_unit(*question.vocabulary, procedure, procedure.primary, question), false, false,
                words_beyond_tied(capability, tied, question)};
    return {std::nullopt, true};
}

// The ratios written with "/" in a range of tokens ("T0/T", "A/A*"), in lower case.
std::vector<std::string> written_ratios(std::span<const Token> tokens, size_t start, size_t end) {
    std::vector<std::string> ratios;
    for (size_t k = start + 1; k < end; ++k)
        if (const std::optional<WrittenRatio> ratio = written_ratio(tokens, k); ratio && ratio->end <= end)
            ratios.push_back(ratio->text);
    return ratios;
}

// The ratio an output is: the ratios its meaning writes, and its symbol read as one
// ("T0_T" as t0/t, "A_Astar" as a/a*).
std::vector<std::string> output_ratios(const OutputSpec& output, const QuantityWords& words,
                                       const ModelVocabulary& vocabulary) {
    const std::vector<Token>& meaning = words.meaning;
    std::vector<std::string> ratios = written_ratios(meaning, 0, meaning.size());
    for (const auto& [meaning_word, ratio] : vocabulary.ratio_names)
        if (words.meaning_word_set.contains(meaning_word)) ratios.push_back(ratio);
    const std::vector<std::string> pieces = symbol_pieces(output.symbol);
    if (pieces.size() == 2) {
        std::string below = pieces[1];
        if (below.size() > 4 && below.ends_with("star")) below.replace(below.size() - 4, 4, "*");
        ratios.push_back(pieces[0] + "/" + below);
    }
    return ratios;
}

// The ratio written in the asked range before its first phrase stop word ("T0/T", "A/A*"), in
// lower case without spaces.
std::optional<std::string> asked_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> range,
                                       const ModelVocabulary& vocabulary) {
    const auto [from, end] = range;
    size_t stop = from;
    // "zib to zab ratio": a "to" between two words the model joins by it is no stop.
    const auto joins = [&](size_t at) {
        return tokens[at].lower == "to" && at + 1 < end &&
               vocabulary.joined_by_to.contains(plain_word(tokens[at - 1])) &&
               vocabulary.joined_by_to.contains(plain_word(tokens[at + 1]));
    };
    // A symbol right after the "/" is the ratio's, whatever word it spells ("Qx/At").
    const auto stops = [&](size_t at) {
        return at > from && tokens[at].kind == TokenKind::Word && is_phrase_stop_word(plain_word(tokens[at])) &&
               !(tokens[at - 1].text == "/" && !tokens[at].space_before) && !joins(at);
    };
    while (stop < end && tokens[stop].kind != TokenKind::Number && !stops(stop)) ++stop;
    const std::vector<std::string> ratios = written_ratios(tokens, from, stop);
    if (ratios.empty()) return std::nullopt;
    return ratios.front();
}

// Whether the token at `at` ends a unit asked after "how many": the end of the asked phrase,
// a mark, or a word that opens a clause ("does the run take", "until it stops") rather than
// a noun the unit measures ("m/s delta-v").
bool ends_asked_unit(std::span<const Token> tokens, size_t at, size_t end) {
    if (at >= end || tokens[at].kind == TokenKind::Symbol) return true;
    if (tokens[at].kind != TokenKind::Word) return false;
    const std::string word = plain_word(tokens[at]);
    static constexpr std::array<std::string_view, 4> CONJUNCTIONS = {"until", "till", "once", "unless"};
    return word != "of" && (is_stop_word(word) || is_phrase_stop_word(word) ||
                            std::find(CONJUNCTIONS.begin(), CONJUNCTIONS.end(), word) != CONJUNCTIONS.end());
}

// The unit after "how many" or "how much" when it alone, or it and a clause after it, is the
// asked phrase ("How many kg/s?", "how many seconds does the run take?"): the question asks
// for a quantity the unit measures; the clause says what it is of, not its name. Empty when
// the unit is followed by a noun.
std::pair<size_t, size_t> unit_alone(std::span<const Token> tokens, std::pair<size_t, size_t> range) {
    const auto [from, end] = range;
    if (from < 2 || from >= end || tokens[from - 2].lower != "how" ||
        (tokens[from - 1].lower != "many" && tokens[from - 1].lower != "much"))
        return {0, 0};
    const std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), from - 1);
    if (!run || !ends_asked_unit(tokens, from + run->count, end)) return {0, 0};
    return {from, from + run->count};
}

// "A/A* for ...": a sentence that opens with a written ratio asks for it; its first symbol is no
// article.
bool opens_with_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    return start + 1 < end && !asks_at(tokens, start) && written_ratio(tokens.first(end), start + 1).has_value();
}

std::vector<std::string> words_after_intent(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                            const ModelVocabulary& vocabulary) {
    if (tokens.empty()) return {};
    const auto [start, end] = intent;
    if (asks_at(tokens, start)) return phrase_words(tokens, start + 1, end, vocabulary).head;
    const Token& first = tokens[start];
    if (first.kind != TokenKind::Word ||
        (!opens_with_ratio(tokens, intent) &&
         std::find(NON_ASKING_OPENERS.begin(), NON_ASKING_OPENERS.end(), first.lower) != NON_ASKING_OPENERS.end()))
        return {};
    return phrase_words(tokens, start, end, vocabulary).head;
}

// Whether the asked phrase at `from` follows "how" and an adverb and an auxiliary ("how fast
// does the cart roll"), its head holding the clause's subject, a word of content, and then its
// verb, or a form of "be" and a verb in "-ing" ("how fast is it rolling"): the verb is no word of
// the quantity unless the model's phrases read it as one ("zorp": "zorp time").
bool subject_then_verb(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent, size_t from,
                       const std::vector<std::string>& head) {
    static constexpr std::array<std::string_view, 4> BE = {"is", "are", "was", "were"};
    const bool after_how =
        from == intent + 3 && from < tokens.size() && tokens[intent].lower == "how" &&
        std::find(HOW_ADVERBS.begin(), HOW_ADVERBS.end(), tokens[intent + 1].lower) != HOW_ADVERBS.end();
    if (!after_how || head.empty()) return false;
    const std::string_view verb = tokens[intent + 2].lower;
    const auto listed = [&](const auto& words) { return std::find(words.begin(), words.end(), verb) != words.end(); };
    // "how fast is it going": after a form of "be", a last word in "-ing" is the clause's verb,
    // whatever its subject.
    const bool progressive = listed(BE) && character_count(head.back()) > 4 && head.back().ends_with("ing") &&
                             tokens[from].lower != head.back();
    const bool after_auxiliary = is_auxiliary(verb) && head.size() >= 2 &&
                                 !std::all_of(head.begin(), head.end() - 1, [](const std::string& word) {
                                     return is_stop_word(normalize_word(word));
                                 });
    if (!progressive && !after_auxiliary) return false;
    return std::none_of(vocabulary.phrases.begin(), vocabulary.phrases.end(), [&](const ModelPhrase& phrase) {
        const std::vector<std::string> words = content_words(phrase.model);
        return std::find(words.begin(), words.end(), normalize_word(head.back())) != words.end();
    });
}

// Replaces a head that is a counting unit right after "how many" ("how many dz") with the words
// of the quantity the model counts in it; whether it did.
bool counts_quantity(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent,
                     std::vector<std::string>& head) {
    if (head.size() != 1 || intent + 2 >= tokens.size() || tokens[intent].lower != "how" ||
        tokens[intent + 1].lower != "many" || plain_word(tokens[intent + 2]) != head.front())
        return false;
    for (const auto& [unit, meaning] : vocabulary.counting_units)
        if (unit == head.front()) {
            head = content_words(meaning);
            return true;
        }
    return false;
}

// Without an intent word, words closing the question after its values ask when it opens with a
// label ("zib 4 kg glim?"): the asked range becomes theirs. Whether such words, naming something
// rather than the setting, stand there: the opening then keeps all its words.
bool read_closing_words(QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const std::optional<std::pair<size_t, size_t>> closing =
        closing_words_after_values(tokens, question.unit_flags, question.intent.first);
    if (!closing || negates(tokens[closing->first]) ||
        states_setting(tokens, closing->first, closing->second, question.vocabulary))
        return false;
    if (tokens.back().text == "?" && opens_with_label(tokens, question.intent.first)) question.asked_range = *closing;
    return true;
}

}  // namespace

void read_asked_phrase(QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    question.intent = intent_span(tokens);
    question.intent_phrase = words_after_intent(tokens, question.intent, *question.vocabulary);
    const bool phrase_asked = !question.intent_phrase.empty() || opens_with_ratio(tokens, question.intent);
    question.asked_range = asked_quantity_range(tokens, question.intent, phrase_asked, question.vocabulary);
    const bool opening_asked =
        !asks_at(tokens, question.intent.first) &&
        (question.asked_range.first == question.intent.first || question.asked_range.second == 0);
    const bool closing_names = opening_asked && read_closing_words(question);
    // A unit right after the asked words ("zorp rate deg/s") ends them.
    question.unit_after_asked = unit_after_asked_words(tokens, question.asked_range);
    if (question.unit_after_asked.second > 0) question.asked_range.second = question.unit_after_asked.first;
    question.asked_phrase =
        phrase_words(tokens, question.asked_range.first, question.asked_range.second, *question.vocabulary);
    // "how far will the cart roll": a range is asked; the words after "far" qualify it. A verb
    // that chose the quantity ("how long does the blip zorp") is no word of it.
    const HowAsked* how = how_asked(*question.vocabulary, tokens, question.intent.first);
    std::vector<std::string>& head = question.asked_phrase.head;
    if (opening_asked && !closing_names && question.asked_range.first == question.intent.first)
        drop_label_word(tokens, question.asked_range.first, head);
    bool verb_popped = false;
    if (how != nullptr && !head.empty() &&
        std::find(how->ending_verbs.begin(), how->ending_verbs.end(), head.back()) != how->ending_verbs.end())
        head.pop_back();
    else if (subject_then_verb(*question.vocabulary, tokens, question.intent.first, question.asked_range.first, head)) {
        head.pop_back();
        verb_popped = true;
    }
    question.how_subject = verb_popped || subject_after_how(tokens, question.intent.first, question.asked_range.first);
    // "how much zib does the blip lose": the noun after "much" measures what the verb names, the
    // quantity alone is asked.
    if (how != nullptr && !how->ending_verbs.empty() && !how->quantity.empty() &&
        (tokens[question.intent.first + 1].lower == "much" || tokens[question.intent.first + 1].lower == "many"))
        head.clear();
    if (how != nullptr && !how->quantity.empty()) head.push_back(how->quantity);
    // "how many dz": a unit the model counts a quantity in asks for that quantity.
    const bool counted = counts_quantity(*question.vocabulary, tokens, question.intent.first, head);
    question.asked_words = asked_head_words(question.asked_phrase.head);
    // Most questions hold no extremum word in any form: their asked words need no reading for one.
    if (holds_any(question.words, question.vocabulary->extremum_words))
        question.asked_extremes = said_extremes(
            *question.vocabulary,
            tokens.subspan(question.asked_range.first, question.asked_range.second - question.asked_range.first));
    question.asked_ratio = asked_ratio(tokens, question.asked_range, *question.vocabulary);
    question.asked_joined_pairs = joined_pairs(
        tokens.subspan(question.asked_range.first, question.asked_range.second - question.asked_range.first),
        *question.vocabulary);
    if (!question.asked_phrase.head.empty())
        question.asked_predicate = asked_predicate_words(tokens, question.asked_range.first);
    question.unit_alone = counted ? std::pair<size_t, size_t>{0, 0} : unit_alone(tokens, question.asked_range);
    // The unit's words and "/" name no quantity.
    if (question.unit_alone.second > 0) {
        question.asked_phrase = {};
        question.asked_words.clear();
        question.asked_ratio.reset();
    }
    if (const std::optional<std::string> head = head_word(question.asked_words))
        question.asked_head_forms = head_forms(*head, *question.vocabulary);
}

namespace {

// The content words after the asked ratio up to the first value or the end of the asked phrase.
std::vector<std::string> words_after_ratio(const QuestionWords& question, const std::string& ratio) {
    const std::span<const Token> tokens = question.tokens;
    const auto [from, end] = question.asked_range;
    std::vector<std::string> words;
    for (size_t k = from + 1; k < end; ++k) {
        const std::optional<WrittenRatio> written = written_ratio(tokens, k);
        if (!written || written->text != ratio) continue;
        for (size_t j = written->end; j < end && tokens[j].kind != TokenKind::Number; ++j) {
            if (tokens[j].kind != TokenKind::Word) continue;
            // A word that labels a value ("CD0 = 0.02") begins the givens.
            if (j + 1 < end && (tokens[j + 1].kind == TokenKind::Number || tokens[j + 1].text == "=")) break;
            // "at the minimum-zib point": a hyphenated word says each of its pieces.
            const std::string plain = plain_word(tokens[j]);  // the parts below view it
            for (const std::string_view part : hyphen_parts(plain)) {
                std::string word = normalize_word(part);
                if (!word.empty() && !is_generic_word(word) && !is_phrase_stop_word(word))
                    words.push_back(std::move(word));
            }
        }
        break;
    }
    return words;
}

// The outputs holding the most of `words` (at least one).
std::vector<const OutputSpec*> outputs_fitting(const CapabilityWords& capability,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const std::vector<std::string>& words) {
    size_t best = 1;
    std::vector<const OutputSpec*> fitting;
    for (const OutputSpec* output : outputs) {
        const WordSet& held = capability.of(*output).words_and_symbol;
        const size_t shared =
            std::count_if(words.begin(), words.end(), [&](const std::string& w) { return held.contains(w); });
        if (shared > best) fitting.clear();
        if (shared >= best) {
            best = shared;
            fitting.push_back(output);
        }
    }
    return fitting;
}

// The outputs that are the asked ratio; a question asking a ratio no output is names a
// quantity this capability does not give.
AskedOutput by_ratio(const ProcedureSpec& procedure, const CapabilityWords& capability, const std::string& ratio,
                     const QuestionWords& question) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) {
        const std::vector<std::string> ratios = output_ratios(output, capability.of(output), *question.vocabulary);
        // A ratio may also spell the output's symbol ("fL*/D" for fLD).
        if (std::find(ratios.begin(), ratios.end(), ratio) != ratios.end() || ratio_names_symbol(ratio, output.symbol))
            outputs.push_back(&output);
    }
    if (outputs.empty()) return {std::nullopt, true};
    // The words written after the ratio ("L/D at minimum power", "(L/D)max") tell the outputs
    // that are it apart; words that fit none of them leave the question unread, never the main result.
    const std::vector<std::string> after = words_after_ratio(question, ratio);
    if (outputs.size() > 1 && !after.empty()) {
        const std::vector<const OutputSpec*> fitting = outputs_fitting(capability, outputs, after);
        if (fitting.size() == 1)
            return {in_asked_unit(*question.vocabulary, procedure, fitting.front()->symbol, question), false};
        if (fitting.empty()) return {std::nullopt, true};
    }
    return among_tied(procedure, capability, outputs, question);
}

// The one output, counting its repeats in other units as one, of the dimension of the unit
// the question asks in alone; of several, the one alone that the clause after the unit names
// most of ("how many K does the temperature rise"); none when no output or several are.
AskedOutput by_unit_alone(const ProcedureSpec& procedure, const CapabilityWords& capability,
                          const QuestionWords& question) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) outputs.push_back(&output);
    const OutputSpec* fitting = alone_of_asked_dimension(capability, outputs, question.unit_asked);
    if (fitting == nullptr) {
        const std::optional<UnitRun>& asked = question.unit_asked;
        // An output and its repeats in other units are one quantity; the asked unit picks among them.
        // A number written in a named unit ("deg") has that unit's dimension.
        const auto of_asked_dimension = [&](const OutputSpec& output) {
            if (capability.of(output).dimension == asked->unit.dim) return true;
            if (output.unit.empty()) return false;
            const auto written = parse_unit(output.unit);
            return written && written->dim == asked->unit.dim;
        };
        std::vector<const OutputSpec*> of_dimension;
        for (const OutputSpec* output : outputs)
            if (asked && of_asked_dimension(*output) &&
                quantity_symbol(*question.vocabulary, procedure, output->symbol) == output->symbol)
                of_dimension.push_back(output);
        const size_t clause = question.unit_alone.second;
        const std::vector<std::string> said =
            content_words(question.tokens.subspan(clause, std::max(clause, question.asked_range.second) - clause));
        const std::vector<const OutputSpec*> named =
            of_dimension.size() == 1 ? of_dimension : outputs_fitting(capability, of_dimension, said);
        if (named.size() == 1) fitting = named.front();
    }
    if (fitting == nullptr) return {std::nullopt, true};
    return {in_asked_unit(*question.vocabulary, procedure, fitting->symbol, question), false};
}

// "... the inner part of the glim flux, Fi?": an output's symbol, as the model writes it, set
// after the asked words by a comma names that output; so does the one output a ratio set there
// spells ("..., r2/r1" of r2_r1).
const OutputSpec* symbol_after_comma(const ProcedureSpec& procedure, const QuestionWords& question) {
    const auto [start, end] = question.intent;
    const std::span<const Token> tokens = question.tokens;
    if (end < start + 3 || end > tokens.size() || tokens[end - 1].kind != TokenKind::Word) return nullptr;
    if (is_symbol(tokens[end - 2], ",")) {
        for (const OutputSpec& output : procedure.outputs)
            if (output.symbol == tokens[end - 1].text) return &output;
        return nullptr;
    }
    const std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), end - 2);
    if (!ratio || ratio->end != end || ratio->start <= start + 1 || !is_symbol(tokens[ratio->start - 1], ","))
        return nullptr;
    const OutputSpec* spelled = nullptr;
    for (const OutputSpec& output : procedure.outputs) {
        if (!ratio_names_symbol(ratio->text, output.symbol)) continue;
        if (spelled != nullptr) return nullptr;
        spelled = &output;
    }
    return spelled;
}

AskedOutput by_name(const ProcedureSpec& procedure, const CapabilityWords& capability, const std::string& head) {
    if (procedure.outputs.empty() || capability.name_head != head) return {};
    for (const OutputSpec& output : procedure.outputs)
        if (output.symbol == procedure.primary) return {procedure.primary, false};
    if (procedure.outputs.size() == 1) return {procedure.outputs.front().symbol, false};
    return {std::nullopt, true};
}

AskedOutput by_overlap(const ProcedureSpec& procedure, const CapabilityWords& capability, const QuestionWords& asked) {
    if (procedure.outputs.empty()) return {};
    const std::span<const Token> tokens = asked.tokens;
    const auto [start, end] = asked.intent;
    WordSet question;
    for (size_t k = start; k < end; ++k) {
        if (tokens[k].kind != TokenKind::Word) continue;
        std::string word = normalize_word(plain_word(tokens[k]));
        if (!is_generic_word(word)) question.insert(std::move(word));
    }
    std::vector<std::pair<size_t, const OutputSpec*>> overlaps;
    for (const OutputSpec& output : procedure.outputs) {
        const WordSet& words = capability.of(output).named;
        const size_t shared =
            std::count_if(words.begin(), words.end(), [&](const std::string& w) { return question.contains(w); });
        overlaps.emplace_back(shared, &output);
    }
    std::stable_sort(overlaps.begin(), overlaps.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    if (overlaps[0].first == 0) return {};
    std::vector<const OutputSpec*> tied;
    for (const auto& [shared, output] : overlaps)
        if (shared == overlaps[0].first) tied.push_back(output);
    return among_tied(procedure, capability, tied, asked);
}

// "Zorp of the blip? Give it in kW.": a sentence asking for "it" leaves the output to its words, and
// where they name none, to the one output of the asked unit's dimension.
AskedOutput by_overlap_or_unit(const ProcedureSpec& procedure, const CapabilityWords& capability,
                               const QuestionWords& question) {
    AskedOutput overlap = by_overlap(procedure, capability, question);
    if (overlap.symbol || overlap.named || !question.unit_asked) return overlap;
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) outputs.push_back(&output);
    const OutputSpec* of_unit = alone_of_asked_dimension(capability, outputs, question.unit_asked);
    if (of_unit == nullptr) return overlap;
    return {in_asked_unit(*question.vocabulary, procedure, of_unit->symbol, question), false};
}

// "rate of zib speed": the words after the asked words' "of", up to a stop word, that run to the
// head noun of another output holding every asked word ("speed for the maximum rate of zib") make
// one compound naming it, the words before the noun its modifiers; none when no output or several
// are so named.
const OutputSpec* compound_after_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                    const QuestionWords& question, const std::vector<const OutputSpec*>& holders) {
    const std::span<const Token> tokens = question.tokens;
    const auto [from, end] = question.asked_range;
    size_t of = from;
    while (of < end && tokens[of].kind == TokenKind::Word && tokens[of].lower != "of") ++of;
    if (of == from || of >= end || tokens[of].lower != "of" || question.asked_words.empty()) return nullptr;
    std::vector<std::string> run;
    for (size_t k = of + 1; k < end && tokens[k].kind == TokenKind::Word && !is_stop_word(plain_word(tokens[k])); ++k)
        run.push_back(normalize_word(plain_word(tokens[k])));
    const OutputSpec* named = nullptr;
    for (const OutputSpec& output : procedure.outputs) {
        if (std::find(holders.begin(), holders.end(), &output) != holders.end()) continue;
        const QuantityWords& words = capability.of(output);
        const auto holds = [&](const std::string& word) { return words.words_and_symbol.contains(word); };
        if (words.head.empty() || !std::all_of(question.asked_words.begin(), question.asked_words.end(), holds))
            continue;
        const auto noun = std::find(run.begin(), run.end(), normalize_word(words.head.back()));
        if (noun == run.begin() || noun == run.end() || !std::all_of(run.begin(), noun, holds)) continue;
        if (named != nullptr) return nullptr;
        named = &output;
    }
    return named;
}

}  // namespace

const HowAsked* how_asked(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent) {
    if (intent + 1 >= tokens.size() || tokens[intent].lower != "how") return nullptr;
    const std::string& adverb = tokens[intent + 1].lower;
    for (const auto& [written, entry] : vocabulary.asked_by_how_ending)
        if (written == adverb && clause_holds_verb(tokens, intent, entry.ending_verbs)) return &entry;
    const auto how = vocabulary.asked_by_how.find(adverb);
    return how == vocabulary.asked_by_how.end() ? nullptr : &how->second;
}

bool is_intent_word(const Token& token) {
    if (token.kind != TokenKind::Word) return false;
    // "what's" and "whats" ask as "what" does.
    const std::string word = plain_word(token);
    return word == "whats" || std::find(INTENT_WORDS.begin(), INTENT_WORDS.end(), word) != INTENT_WORDS.end();
}

std::pair<size_t, size_t> intent_span(std::span<const Token> tokens) {
    size_t start = 0;
    bool intent_found = false;
    // "What flux does the wobbler give?": a verb among the intent words after a question word
    // of its own clause is that question's verb, not a new request.
    bool question_word_in_clause = false;
    bool asked_in_sentence = false;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (ends_sentence(tokens[k])) asked_in_sentence = false;
        if (ends_sentence(tokens[k]) || is_symbol(tokens[k], ",") || is_symbol(tokens[k], ":"))
            question_word_in_clause = false;
        if (!asks_at(tokens, k) || opens_relative_clause(tokens, k) || (asked_in_sentence && follows_noun(tokens, k)))
            continue;
        asked_in_sentence = true;
        const bool question_word =
            std::find(QUESTION_WORDS.begin(), QUESTION_WORDS.end(), plain_word(tokens[k])) != QUESTION_WORDS.end();
        if (!question_word && question_word_in_clause) continue;
        question_word_in_clause = question_word_in_clause || question_word;
        start = k;
        intent_found = true;
    }
    // Without an intent word, a question mark closes the sentence that asks: "BP 200 m/s,
    // gauge level 6000 m. SP?" asks in its last sentence, not its first.
    if (!intent_found && !tokens.empty() && tokens.back().text == "?")
        for (size_t k = tokens.size() - 1; k > 0; --k)
            if (ends_sentence(tokens[k - 1])) {
                start = k;
                break;
            }
    size_t end = tokens.size();
    for (size_t k = start + 1; k < tokens.size(); ++k)
        if (ends_sentence(tokens[k])) {
            end = k;
            break;
        }
    return {start, end};
}

size_t asked_phrase_start(std::span<const Token> tokens, size_t intent) {
    size_t k = intent + 1;
    // "convert A to B" asks for B.
    if (tokens[intent].lower == "convert")
        for (size_t to = k; to + 1 < tokens.size() && !ends_sentence(tokens[to]); ++to)
            if (tokens[to].lower == "to" || tokens[to].lower == "into") return to + 1;
    // "how wide can": a word between "how" and a verb asks how much of it, as the adverbs do.
    const auto how_verb = [&](size_t at) {
        return at < tokens.size() && std::find(HOW_VERBS.begin(), HOW_VERBS.end(), tokens[at].lower) != HOW_VERBS.end();
    };
    if (tokens[intent].lower != "how" || k >= tokens.size() ||
        (std::find(HOW_ADVERBS.begin(), HOW_ADVERBS.end(), tokens[k].lower) == HOW_ADVERBS.end() &&
         (tokens[k].kind != TokenKind::Word || !how_verb(k + 1))))
        return k;
    // "how many m/s of loss": the unit measures the result; the words after "of" name it.
    if (tokens[k].lower == "many" || tokens[k].lower == "much")
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, k);
            unit && k + unit->count + 2 < tokens.size() && tokens[k + unit->count + 1].lower == "of" &&
            tokens[k + unit->count + 2].kind == TokenKind::Word)
            return k + unit->count + 2;
    // "how much of the flux is zib flux": the part named after the verb is asked.
    if ((tokens[k].lower == "much" || tokens[k].lower == "many") && k + 1 < tokens.size() &&
        tokens[k + 1].lower == "of")
        for (size_t verb = k + 2; verb + 1 < tokens.size() && !ends_sentence(tokens[verb]); ++verb)
            if ((tokens[verb].lower == "is" || tokens[verb].lower == "are") && tokens[verb + 1].kind == TokenKind::Word)
                return verb + 1;
    ++k;
    // "how long (s) is the run", "how long in seconds is the run": a unit in brackets or after
    // "in" right after the adverb names the result's unit.
    if (k < tokens.size() && tokens[k].text == "(")
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, k);
            unit && k + unit->count + 1 < tokens.size() && tokens[k + unit->count + 1].text == ")")
            k += unit->count + 2;
    if (k < tokens.size() && tokens[k].lower == "in")
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, k);
            unit && how_verb(k + unit->count + 1))
            k += unit->count + 1;
    while (how_verb(k)) ++k;
    // "how long will it take to cool down": what it takes is what follows "to".
    const auto is = [&](size_t at, std::initializer_list<std::string_view> words) {
        return at < tokens.size() && std::find(words.begin(), words.end(), tokens[at].lower) != words.end();
    };
    size_t take = is(k, {"it", "they"}) ? k + 1 : k;
    if (is(take, {"take", "takes", "took"}) && is(take + 1, {"to"})) return take + 2;
    return k;
}

namespace {

// "... how long does it wobble? Answer in minutes.", "... Minutes please.": a sentence after
// the asking one, stating no value, that ends in "in" and a unit, or is a unit alone, names the
// unit of the result. Stop words closing it ("please") say nothing of the unit.
std::optional<UnitRun> unit_in_closing_sentence(std::span<const Token> tokens, size_t from) {
    size_t in = tokens.size();
    for (size_t k = from; k < tokens.size(); ++k) {
        if (tokens[k].kind == TokenKind::Number) return std::nullopt;
        if (tokens[k].lower == "in") in = k;
    }
    size_t end = tokens.size();
    const auto closes = [&](const Token& token) {
        return ends_sentence(token) || (token.kind == TokenKind::Word && is_stop_word(plain_word(token)));
    };
    while (end > from + 1 && closes(tokens[end - 1])) --end;
    // A unit alone follows the mark that ends the asking sentence.
    const size_t before = in == tokens.size() ? from : in;
    if (before >= end || (in == tokens.size() && !ends_sentence(tokens[from]))) return std::nullopt;
    std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), before);
    if (!run || before + 1 + run->count != end) return std::nullopt;
    return run;
}

}  // namespace

std::optional<UnitRun> asked_unit(std::span<const Token> tokens) { return asked_unit(tokens, intent_span(tokens)); }

std::optional<UnitRun> asked_unit(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    for (size_t k = start; k < end; ++k) {
        // "in kg", "how many minutes", "feed (kg)", "feed (kg, not g)": a unit opening brackets
        // that state no value.
        // A bracket set off after a word ("feed (kg)"), not one inside a unit ("kg/(N*s)").
        const bool bracket =
            tokens[k].text == "(" && tokens[k].space_before && k > start && tokens[k - 1].kind == TokenKind::Word;
        const bool names_unit = bracket || tokens[k].lower == "in" ||
                                (tokens[k].lower == "many" && k > start && tokens[k - 1].lower == "how");
        if (!names_unit) continue;
        std::optional<UnitRun> run = read_unit_after_number(tokens.first(end), k);
        if (run && (!bracket || brackets_ask_for_unit(tokens.first(end), k + 1, run->count))) return run;
    }
    if (std::optional<UnitRun> closing = unit_in_closing_sentence(tokens, end)) return closing;
    if (std::optional<UnitRun> after = unit_after_asked(tokens, intent)) return after;
    return unit_in_closing_clause(tokens);
}

std::optional<UnitRun> unit_after_asked(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    // Only a question writing a "/" after a word that follows a word is read for one.
    bool slash = false;
    for (size_t k = start + 2; k < end && !slash; ++k)
        slash =
            is_symbol(tokens[k], "/") && tokens[k - 1].kind == TokenKind::Word && tokens[k - 2].kind == TokenKind::Word;
    if (!slash) return std::nullopt;
    const std::pair<size_t, size_t> range = asked_quantity_range(tokens, {start, end}, true);
    const auto [first, after] = unit_after_asked_words(tokens, range);
    if (after == 0) return std::nullopt;
    return read_unit_after_number(tokens.first(after), first - 1);
}

std::vector<std::string> asked_phrase_words(std::span<const Token> tokens) {
    return words_after_intent(tokens, intent_span(tokens), empty_vocabulary());
}

namespace {

// Symbols and words of the inputs label the values given ("for W 12 kN"); they name no output.
std::vector<std::string> naming_no_input(const CapabilityWords& capability, const std::vector<std::string>& words) {
    std::vector<std::string> kept;
    for (const std::string& word : words) {
        std::string normal = normalize_word(word);
        const bool labels_input =
            std::any_of(capability.inputs.begin(), capability.inputs.end(),
                        [&](const QuantityWords& input) { return input.words_and_symbol.contains(normal); });
        if (character_count(normal) >= 3 && !labels_input) kept.push_back(std::move(normal));
    }
    return kept;
}

// The output whose symbol a closing word is, written in any case ("zb" for "Zb").
const OutputSpec* names_whole_symbol(const ProcedureSpec& procedure, const std::string& word) {
    for (const OutputSpec& output : procedure.outputs)
        if (lower_case(output.symbol) == word) return &output;
    return nullptr;
}

// "zib flow k 2.5 glim ratio": words closing the question after its values name the output
// that alone holds two of them or more.
std::optional<std::string> output_named_by_closing_words(const ProcedureSpec& procedure,
                                                         const CapabilityWords& capability,
                                                         const QuestionWords& question) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) outputs.push_back(&output);
    std::vector<std::string> closing;
    for (std::string& word : closing_words(question))
        if (!is_stop_word(word) && (character_count(word) >= 3 || names_whole_symbol(procedure, word)))
            closing.push_back(std::move(word));
    // Words an input holds every one of label a value, not the result.
    const auto labels_input = [&](const QuantityWords& input) {
        return std::all_of(closing.begin(), closing.end(),
                           [&](const std::string& w) { return input.words_and_symbol.contains(w); });
    };
    if (std::any_of(capability.inputs.begin(), capability.inputs.end(), labels_input)) return std::nullopt;
    const std::vector<const OutputSpec*> closed = outputs_fitting(capability, outputs, closing);
    if (closed.size() != 1) return std::nullopt;
    const WordSet& held = capability.of(*closed.front()).words_and_symbol;
    const auto shared =
        std::count_if(closing.begin(), closing.end(), [&](const std::string& w) { return held.contains(w); });
    // One word names an output only as its whole symbol ("... -> Zb").
    if (shared < 2 && !(closing.size() == 1 && names_whole_symbol(procedure, closing.front()) == closed.front()))
        return std::nullopt;
    return closed.front()->symbol;
}

}  // namespace

AskedOutput read_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                              const QuestionWords& question) {
    const std::vector<std::string>& words = question.asked_words;
    const std::optional<std::string> head = head_word(words);
    if (question.unit_alone.second > 0) return by_unit_alone(procedure, capability, question);
    if (const OutputSpec* counted = output_counted_per(procedure, capability, question.count_asked))
        return {in_asked_unit(*question.vocabulary, procedure, counted->symbol, question), false};
    if (const OutputSpec* written = symbol_after_comma(procedure, question)) return {written->symbol, false, true};
    if (const OutputSpec* closing = output_of_closing_ratio(procedure, question)) return {closing->symbol, false, true};
    if (question.asked_ratio) return by_ratio(procedure, capability, *question.asked_ratio, question);
    if (!head) return by_overlap_or_unit(procedure, capability, question);

    const WordSet& heads = question.asked_head_forms;
    std::vector<size_t> candidates;
    for (size_t k = 0; k < procedure.outputs.size(); ++k)
        if (names_head_word(capability.of(procedure.outputs[k]), heads, *head)) candidates.push_back(k);
    if (candidates.empty())
        for (size_t k = 0; k < procedure.outputs.size(); ++k) candidates.push_back(k);

    size_t best = 0;
    std::vector<const OutputSpec*> holders;
    for (const size_t k : candidates) {
        const OutputSpec* output = &procedure.outputs[k];
        if (reverses_asked_ratio(capability.of(*output), question.asked_joined_pairs, *question.vocabulary)) continue;
        const QuantityWords& quantity = capability.of(*output);
        const WordSet& words_of_output = quantity.words_and_symbol;
        // The head in any of the model's forms ("run-off" is the symbol "ro").
        if (std::none_of(heads.begin(), heads.end(),
                         [&](const std::string& form) { return words_of_output.contains(form); }))
            continue;
        // An extremum word counts where it says what it says of the asked noun (extreme_tells).
        const size_t score = std::count_if(words.begin(), words.end(), [&](const std::string& w) {
            return words_of_output.contains(w) &&
                   extreme_tells(*question.vocabulary, question.asked_extremes, w, quantity);
        });
        if (holders.empty() || score > best) {
            best = score;
            holders = {output};
        } else if (score == best) {
            holders.push_back(output);
        }
    }
    if (const OutputSpec* compound = compound_after_of(procedure, capability, question, holders))
        return {in_asked_unit(*question.vocabulary, procedure, compound->symbol, question), false};
    if (!holders.empty())
        return among_tied(procedure, capability,
                          most_in_their_names(capability, nearest_the_head(capability, holders, question), words),
                          question);
    if (const OutputSpec* keyword = output_of_keyword_symbol(procedure, *head))
        return {in_asked_unit(*question.vocabulary, procedure, keyword->symbol, question), false};
    AskedOutput named = by_name(procedure, capability, *head);
    // A head naming the capability leaves the output to words closing the question.
    if (named.symbol == procedure.primary)
        if (std::optional<std::string> closing = output_named_by_closing_words(procedure, capability, question))
            named.symbol = in_asked_unit(*question.vocabulary, procedure, *closing, question);
    return named;
}

AskedOutput asked_output_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                            const QuestionWords& question) {
    for (const AskedOfCapability& read : question.asked_outputs)
        if (read.procedure == &procedure && read.words == &capability) return read.asked;
    AskedOutput asked = read_asked_output(procedure, capability, question);
    question.asked_outputs.push_back({&procedure, &capability, asked});
    return asked;
}

std::optional<std::string> unsaid_modifier(const QuantityWords& output,
                                           const std::unordered_set<std::string>& question) {
    const std::vector<std::string>& head = output.head;
    for (size_t k = 0; k + 1 < head.size(); ++k)
        for (const std::string_view part : hyphen_parts(head[k])) {
            const std::string piece = normalize_word(part);
            if (character_count(piece) < 3 || is_generic_word(piece) || question.contains(piece)) continue;
            // "rotation" says "rotational": a word of four letters or more that begins the modifier.
            const bool stem_said = std::any_of(question.begin(), question.end(), [&](const std::string& word) {
                return character_count(word) >= 4 && piece.starts_with(word);
            });
            if (!stem_said) return piece;
        }
    return std::nullopt;
}

std::optional<std::string> output_named_after(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                              const QuestionWords& question) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) outputs.push_back(&output);
    const std::vector<const OutputSpec*> fitting =
        outputs_fitting(capability, outputs, naming_no_input(capability, question.asked_phrase.tail));
    if (fitting.size() == 1) return fitting.front()->symbol;
    return output_named_by_closing_words(procedure, capability, question);
}

std::optional<std::string> find_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                             const QuestionWords& question) {
    return read_asked_output(procedure, capability, question).symbol;
}

}  // namespace ov
