#include "ask/words/reader_words.h"

#include <array>
#include <functional>
#include <ranges>

#include "ask/search/words.h"
#include "ask/words/number_codes.h"
#include "ask/words/unit_run.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// "total" is no filler: it tells a total run-off from the run-off of one bed.
constexpr std::array<std::string_view, 28> READER_FILLER_WORDS = {
    "a",      "is",       "an",       "be",        "are",       "was",         "the",
    "its",    "new",      "were",     "this",      "that",      "will",        "much",
    "many",   "their",    "these",    "would",     "value",     "exact",       "values",
    "needed", "required", "expected", "resulting", "numerical", "approximate", "corresponding",
};

constexpr std::array<std::string_view, 73> PHRASE_STOP_WORDS = {
    "given",  "with",   "when",    "if",     "where",   "using", "that",   "which", "whose",  "assuming", "for",
    "from",   "of",     "in",      "at",     "to",      "by",    "on",     "after", "before", "under",    "between",
    "while",  "as",     "than",    "and",    "or",      "is",    "are",    "was",   "were",   "be",       "will",
    "does",   "do",     "would",   "should", "can",     "could", "must",   "has",   "have",   "had",      "about",
    "around", "over",   "across",  "among",  "within",  "per",   "versus", "vs",    "into",   "onto",     "through",
    "behind", "ahead",  "am",      "due",    "did",     "may",   "might",  "shall", "until",  "till",     "during",
    "since",  "toward", "towards", "beyond", "against", "gonna", "please",
};

constexpr std::array<std::string_view, 26> DATASET_NOUNS = {
    "set",    "data",   "list",    "item",    "value",     "given",      "score",       "point",       "these",
    "those",  "above",  "below",   "entry",   "group",     "sample",     "number",      "series",      "result",
    "figure", "record", "dataset", "reading", "following", "collection", "observation", "measurement",
};

// Verbs that end a phrase as a stop word does: "what depth gives ...", "outlet area needed for", "how far can a cart
// go", "what zib angle occurs at ...", "what will the gauge show"; the model may name more.
constexpr std::array<std::string_view, 26> HEAD_ENDING_VERBS = {
    "gives",  "give",        "yields",     "makes", "needed",    "need",  "required",      "requires", "go",
    "goes",   "corresponds", "correspond", "based", "including", "used",  "corresponding", "occur",    "occurs",
    "happen", "happens",     "show",       "shows", "read",      "reads", "supposed",      "expected"};

// An article or a possessive after the first word of a head opens another noun phrase: "the speed
// below a wobbler", "how much drag my wobbler makes" ask for the speed and the drag; after a lone
// word, the word was a verb ("size the wobbler"), unless "much" counts it ("how much fuel a lander needs").
constexpr std::array<std::string_view, 9> ARTICLES = {"a", "an", "the", "my", "our", "your", "his", "her", "their"};

// "as" opens a tail too: "idle speed as an equivalent pace" says which idle speed.
constexpr std::array<std::string_view, 6> TAIL_OPENERS = {"of", "in", "for", "about", "around", "as"};
constexpr std::array<std::string_view, 10> TAIL_SKIPS = {"a",   "an",   "of",   "the",   "its",
                                                         "for", "this", "each", "these", "their"};

constexpr size_t MAX_HEAD_WORDS = 8;
constexpr size_t MAX_TAIL_WORDS = 6;
constexpr size_t WORDS_BEFORE_VALUE = 6;
constexpr size_t WORDS_AFTER_VALUE = 3;

// A ratio written "L/D" or "A/A*" as one word, "ld" or "aa", as a question's label may write it.
std::string joined_ratio(std::string_view numerator, std::string_view denominator) {
    return lower_case(numerator) + lower_case(denominator);
}

void add_context_pieces(std::vector<ContextWord>& context, const Token& token, float weight) {
    for (const std::string& piece : plain_pieces(token.lower)) {
        std::string word = normalize_word(piece);
        if (!is_stop_word(word)) context.push_back({std::move(word), weight});
    }
}

// A possessive names its owner and a plural written with an apostrophe its word: "x's" is "x".
std::string owner_word(std::string_view written) {
    std::string word(written);
    if (word.size() > 2 && word.ends_with("'s")) word.resize(word.size() - 2);
    std::erase(word, '\'');
    return word;
}

// "zib rate caused by the wind": a participle before "by" opens a clause about the noun before it.
bool passive_before_agent(std::span<const Token> tokens, size_t at, size_t end) {
    const std::string_view word = tokens[at].lower;
    return character_count(word) > 4 && word.ends_with("ed") && !word.ends_with("eed") && at + 1 < end &&
           tokens[at + 1].lower == "by";
}

}  // namespace

// "zorb 200 N blip 160 N", "a zorb of 200 N blips 160 N": after a value its label word names,
// itself or through "of", content words that run straight into the next number are that
// number's label, not words of this value; labels written after their values ("isp 320 s 120 t
// wet 45 t dry": a value right after another's unit, the next closed by its own words) are not.
bool labels_next_value(std::span<const Token> tokens, size_t position, size_t span) {
    const auto content = [&](size_t k) {
        return k < tokens.size() && tokens[k].kind == TokenKind::Word && !is_stop_word(normal_word(tokens[k])) &&
               !ends_value_clause(tokens[k]);
    };
    const auto words_after = [&](size_t k) {
        while (content(k)) ++k;
        return k;
    };
    if (position == 0 || position > tokens.size()) return false;
    const size_t label = position >= 2 && tokens[position - 1].lower == "of" ? position - 2 : position - 1;
    if (!content(label)) return false;
    const size_t next = words_after(position + span + 1);
    if (next == position + span + 1 || next >= tokens.size() || tokens[next].kind != TokenKind::Number) return false;
    const std::optional<UnitRun> unit = read_unit_after_number(tokens, next);
    const size_t after_next = next + 1 + (unit ? unit->count : 0);
    const size_t closing = words_after(after_next);
    return label == 0 || tokens[label - 1].kind != TokenKind::Number || closing == after_next ||
           (closing < tokens.size() && tokens[closing].kind == TokenKind::Number);
}

size_t past_aside(std::span<const Token> tokens, size_t open, size_t end) {
    if (!is_symbol(tokens[open], "(")) return open;
    size_t close = open + 1;
    while (close < end && tokens[close].kind == TokenKind::Word) ++close;
    const bool aside = close > open + 1 && close + 1 < end && is_symbol(tokens[close], ")") &&
                       tokens[close + 1].kind == TokenKind::Word;
    return aside ? close + 1 : open;
}

bool ends_value_clause(const Token& token) {
    if (token.kind == TokenKind::Number || token.kind == TokenKind::Group) return true;
    if (token.kind == TokenKind::Symbol) return is_mark_of(token, ".?!;,>");  // ">" of an arrow to what is asked
    // A conjunction that starts another clause ("45 kPa while the static pressure is 30 kPa").
    return listed(std::array{"and", "while", "whereas", "but", "where", "if", "when"}, std::string_view(token.lower));
}

bool is_reader_filler_word(std::string_view word) { return listed(READER_FILLER_WORDS, word); }
// Both looked up for nearly every word the readers see, as stop words are, so hashed once.
bool is_phrase_stop_word(std::string_view word) {
    static const std::unordered_set<std::string_view> words(PHRASE_STOP_WORDS.begin(), PHRASE_STOP_WORDS.end());
    return words.contains(word);
}
bool is_dataset_noun(std::string_view word) {
    static const std::unordered_set<std::string_view> nouns(DATASET_NOUNS.begin(), DATASET_NOUNS.end());
    return nouns.contains(word);
}
bool is_generic_word(std::string_view word) {
    // Looked up for most words read: the stop words and the dataset nouns together, hashed once.
    static const std::unordered_set<std::string_view> generic = [] {
        std::unordered_set<std::string_view> words(STOP_WORDS.begin(), STOP_WORDS.end());
        words.insert(DATASET_NOUNS.begin(), DATASET_NOUNS.end());
        return words;
    }();
    return generic.contains(word);
}

bool is_content_word(const Token& token) {
    if (token.kind != TokenKind::Word) return false;
    const std::string plain = plain_word(token);
    return !is_stop_word(plain) && !is_phrase_stop_word(plain);
}

bool opens_phrase(std::span<const Token> tokens, size_t at) {
    return at == 0 || is_mark_of(tokens[at - 1], "([,:;-.?!\u2013\u2014");
}

bool ruled_out_by_not(std::span<const Token> tokens, size_t number) {
    return number > 0 && number < tokens.size() && tokens[number].kind == TokenKind::Number &&
           tokens[number - 1].lower == "not" && opens_phrase(tokens, number - 1);
}

bool leaves_out(std::string_view word) {
    static constexpr std::string_view LEAVING_OUT_WORDS[] = {
        "no", "omit", "ignore", "without", "neglect", "ignoring", "omitting", "excluding", "neglecting"};
    return listed(LEAVING_OUT_WORDS, word);
}

bool is_linking_verb(std::string_view word) {
    static constexpr std::string_view LINKING_VERBS[] = {"am", "is", "are", "was", "were"};
    return listed(LINKING_VERBS, word);
}

bool is_quantifier(std::string_view word) { return word == "much" || word == "many"; }
bool is_determiner(std::string_view word) { return listed(ARTICLES, word); }

bool is_change_verb(std::string_view word) {
    static constexpr std::string_view CHANGE_VERBS[] = {"drop", "fall", "rise", "change", "increase", "decrease"};
    return listed(CHANGE_VERBS, word);
}

bool links_label_to_value(const Token& token) {
    return token.lower == "of" || is_linking_verb(token.lower) || is_mark_of(token, "=:");
}

std::string plain_word(const Token& token) { return without_apostrophes(token.lower); }
std::string normal_word(const Token& token) { return normalize_word(plain_word(token)); }

std::string normal_word_at(std::span<const Token> tokens, size_t k) {
    return k < tokens.size() && tokens[k].kind == TokenKind::Word ? normal_word(tokens[k]) : std::string();
}

std::vector<std::string> word_pieces(std::span<const Token> tokens) {
    std::vector<std::string> pieces;
    for (const Token& token : tokens) {
        if (token.kind != TokenKind::Word) continue;
        if (token.lower.find('-') == std::string::npos && !token.lower.empty())  // most words are one piece
            pieces.push_back(owner_word(token.lower));
        else
            for (const std::string_view part : hyphen_parts(token.lower))
                if (!part.empty()) pieces.push_back(owner_word(part));
    }
    return pieces;
}

std::vector<WordPiece> word_pieces_by_token(std::span<const Token> tokens) {
    std::vector<WordPiece> pieces;
    for (size_t k = 0; k < tokens.size(); ++k)
        for (std::string& piece : word_pieces(tokens.subspan(k, 1))) pieces.push_back({std::move(piece), k});
    return pieces;
}

PhraseWords phrase_words(std::span<const Token> tokens, size_t start, size_t stop, const ModelVocabulary& vocabulary) {
    const auto joined_by_to = [&](const std::string& word) { return vocabulary.joined_by_to.contains(word); };
    PhraseWords phrase;
    const size_t end = std::min(stop, tokens.size());
    size_t q = start;
    for (; q < end; ++q) {
        const Token& token = tokens[q];
        // "a" ending the words or before a preposition is a symbol ("ISA: a at 9 km"), no article.
        const bool lone_a = token.lower == "a" && (q + 1 == end || is_phrase_stop_word(tokens[q + 1].lower));
        if (phrase.head.empty()) {
            if (token.kind == TokenKind::Number || is_mark_of(token, "'%")) continue;
            if (token.kind != TokenKind::Word) break;
            if (!is_reader_filler_word(plain_word(token)) || lone_a) phrase.head.push_back(plain_word(token));
        } else {
            // An aside in brackets between two words ("outer (rim) speed") leaves the phrase whole.
            if (const size_t after = past_aside(tokens, q, end); after > q) {
                q = after - 1;
                continue;
            }
            if (token.kind != TokenKind::Word) break;
            std::string word = plain_word(token);
            // "inlet to outlet" joins two words as "inlet-to-outlet" does.
            if (word == "to" && q + 1 < end && tokens[q + 1].kind == TokenKind::Word &&
                joined_by_to(phrase.head.back()) && joined_by_to(plain_word(tokens[q + 1])))
                continue;
            // A participle between two nouns ("minimum power required speed") qualifies the noun after it.
            const bool qualifies = word.ends_with("ed") && q + 1 < end && tokens[q + 1].kind == TokenKind::Word &&
                                   !is_phrase_stop_word(plain_word(tokens[q + 1])) &&
                                   !is_reader_filler_word(plain_word(tokens[q + 1]));
            if (qualifies && listed(HEAD_ENDING_VERBS, word)) continue;
            const bool article = listed(ARTICLES, word) && !lone_a;
            if (article && phrase.head.size() == 1 && !(q > 1 && tokens[q - 2].lower == "much")) {
                phrase.head.clear();
                continue;
            }
            // A word written against a value ("mixer qz=450s") labels the value.
            if (is_phrase_stop_word(word) || leaves_out(word) || listed(HEAD_ENDING_VERBS, word) || article ||
                vocabulary.phrase_ending_verbs.contains(word) || passive_before_agent(tokens, q, end) ||
                (q + 1 < end && tokens[q + 1].text == "="))
                break;
            phrase.head.push_back(std::move(word));
        }
        if (phrase.head.size() == MAX_HEAD_WORDS) {
            ++q;
            break;
        }
    }
    // "glim factor gives minimum zonk": what a verb ending the head says of it qualifies it as a tail does.
    if (q >= end || !(listed(TAIL_OPENERS, tokens[q].lower) || listed(HEAD_ENDING_VERBS, tokens[q].lower)))
        return phrase;
    for (size_t k = q + 1; k < end && phrase.tail.size() < MAX_TAIL_WORDS; ++k) {
        if (tokens[k].kind != TokenKind::Word) break;
        std::string word = owner_word(tokens[k].lower);
        if (listed(TAIL_SKIPS, word)) continue;
        if (is_phrase_stop_word(word)) break;
        phrase.tail.push_back(std::move(word));
    }
    return phrase;
}

std::optional<std::string> ratio_label(std::span<const Token> tokens, size_t position) {
    // "L/D about 18": a hedge says how sure the asker is, and leaves the ratio the value's label.
    static constexpr std::array<std::string_view, 4> HEDGES = {"about", "around", "roughly", "approximately"};
    size_t label = std::min(position, tokens.size());
    if (label > 0 && listed(HEDGES, tokens[label - 1].lower)) --label;
    if (label > 0 && (tokens[label - 1].text == "=" || tokens[label - 1].text == ":")) --label;
    if (label > 0 && tokens[label - 1].text == "*" && !tokens[label - 1].space_before) --label;
    if (label < 3 || tokens[label - 1].kind != TokenKind::Word || tokens[label - 3].kind != TokenKind::Word)
        return std::nullopt;
    // "L over D 12": two symbols either side of "over" write a ratio as "/" does; "flow over a 10 deg ramp",
    // "air over wing 30 m/s" do not.
    const auto symbol = [&](size_t k) { return tokens[k].text.size() <= 2 && !is_stop_word(normal_word(tokens[k])); };
    if (tokens[label - 2].text == "/" || (tokens[label - 2].lower == "over" && symbol(label - 3) && symbol(label - 1)))
        return joined_ratio(tokens[label - 3].text, tokens[label - 1].text);
    return std::nullopt;
}

std::vector<ContextWord> value_context_words(std::span<const Token> tokens, size_t position, size_t span,
                                             const ModelVocabulary& vocabulary) {
    std::vector<ContextWord> context;
    if (std::optional<std::string> ratio = ratio_label(tokens, position)) context.push_back({std::move(*ratio), 1.0f});
    // "from 500 kN down to 400 kN", "to a 900 km orbit": the model's words say which end each value is;
    // a value "to" another follows ("200 km to GEO 35,786 km") is the starting one, as after "from".
    const size_t next = position + span + 1;
    size_t said_from = code_words_start(tokens, position, vocabulary);
    if (said_from > 1 && said_from <= tokens.size() && listed(ARTICLES, tokens[said_from - 1].lower)) --said_from;
    const bool opens_change =
        next + 2 < tokens.size() && tokens[next].lower == "to" &&
        (tokens[next + 1].kind == TokenKind::Number || tokens[next + 2].kind == TokenKind::Number);
    std::string end_word = opens_change ? "from" : "";
    if (said_from > 0 && said_from <= tokens.size() && vocabulary.end_words.contains(tokens[said_from - 1].lower))
        end_word = tokens[said_from - 1].lower;
    for (const std::string& word : held_at(vocabulary.end_words, end_word))
        context.push_back({normalize_word(word), 1.0f});
    // A value with words of its own after it ("150 kg mass") is named by them.
    const bool named_after =
        next < tokens.size() && tokens[next].kind == TokenKind::Word && !ends_value_clause(tokens[next]);
    size_t read = 0;
    for (size_t k = std::min(position, tokens.size()); k-- > 0 && read < WORDS_BEFORE_VALUE;) {
        const Token& token = tokens[k];
        if (ends_value_clause(token)) break;
        // "gauge: static pressure 226 hPa", "pod drop: 150 kg mass": a colon after the value's own
        // words, or before a value its words follow, ends a heading.
        if (token.text == ":" && (read > 0 || named_after)) break;
        if (token.kind != TokenKind::Word) continue;
        add_context_pieces(context, token, read < 2 ? 1.0f : 0.8f);
        ++read;
    }
    if (labels_next_value(tokens, position, span)) return context;
    read = 0;
    for (size_t k = position + span + 1; k < tokens.size() && read < WORDS_AFTER_VALUE; ++k) {
        const Token& token = tokens[k];
        if (ends_value_clause(token)) break;
        if (token.kind != TokenKind::Word) continue;
        add_context_pieces(context, token, read == 0 ? 1.5f : 0.5f);
        ++read;
    }
    return context;
}

std::vector<std::string> symbol_pieces(std::string_view symbol) {
    std::vector<std::string> pieces;
    const std::string lower = lower_case(symbol);
    for (const auto piece : std::views::split(lower, '_'))
        if (!std::ranges::empty(piece)) pieces.emplace_back(piece.begin(), piece.end());
    return pieces;
}

WordSet symbol_and_meaning_words(const ModelVocabulary& vocabulary, std::string_view symbol,
                                 std::span<const Token> tokens) {
    WordSet words = word_set(content_words(std::span<const Token>(tokens)));
    for (size_t k = 0; k + 2 < tokens.size(); ++k)
        if (tokens[k].kind == TokenKind::Word && tokens[k + 1].text == "/" && tokens[k + 2].kind == TokenKind::Word)
            words.insert(joined_ratio(tokens[k].text, tokens[k + 2].text));
    // A meaning's "zorb-to-blip" is the ratio a label writes "zorb/blip".
    for (const Token& token : tokens) {
        const size_t to = token.lower.find("-to-");
        if (token.kind == TokenKind::Word && to != std::string::npos && to > 0 && token.lower.size() > to + 4)
            words.insert(joined_ratio(token.lower.substr(0, to), token.lower.substr(to + 4)));
    }
    const std::string whole = without_marks(lower_case(symbol));
    words.insert(whole);
    // "M 2" labels the first zeta number M1 as "W 100 kN" labels W.
    const size_t letters = whole.find_last_not_of("0123456789");
    if (letters != std::string::npos && letters + 1 < whole.size()) words.insert(whole.substr(0, letters + 1));
    for (const std::string& piece : symbol_pieces(symbol)) words.insert(normalize_word(piece));
    add_synonyms(vocabulary, words);
    // A word of the model too common to be indexed ("before") is still written in its other forms.
    for (const std::string& piece : word_pieces(tokens))
        if (is_stop_word(piece)) add_written_forms(vocabulary, piece, words);
    return words;
}

const std::vector<std::string>* acronym_words(const ModelVocabulary& vocabulary, std::string_view acronym) {
    const auto* found = first_of(vocabulary.acronyms, [&](const auto& entry) { return entry.first == acronym; });
    return found == nullptr ? nullptr : &found->second;
}

void add_synonyms(const ModelVocabulary& vocabulary, WordSet& words) {
    // "two-step" is also written "twostep".
    std::vector<std::string> joined;
    for (const std::string& word : words)
        if (word.find('-') != std::string::npos) {
            joined.push_back(word);
            std::erase(joined.back(), '-');
        }
    for (std::string& word : joined) words.insert(std::move(word));
    for (const auto& [model_word, written] : vocabulary.synonyms)
        if (words.contains(model_word)) words.insert(written);
    for (const auto& [acronym, spelled] : vocabulary.acronyms)
        if (holds_all(words, spelled)) words.insert(acronym);
}

void add_written_forms(const ModelVocabulary& vocabulary, const std::string& model_word, WordSet& words) {
    for (const auto& [word, written] : vocabulary.synonyms)
        if (word == model_word) words.insert(written);
}

void add_words_in_full(const ModelVocabulary& vocabulary, WordSet& words) {
    // The pairs are taken in their order, each when the set holds its written word by then (a
    // model word added by an earlier pair counts): the pairs found through the words they write,
    // and through each model word added, are the only ones that can apply.
    const auto& by_written = vocabulary.synonyms_by_written;
    if (by_written.empty()) return;
    std::vector<size_t> pending;  // a min-heap of pair positions
    const auto push_writing = [&](const std::string& word, size_t after) {
        for (const size_t k : held_at(by_written, word))
            if (k + 1 > after) {
                pending.push_back(k);
                std::push_heap(pending.begin(), pending.end(), std::greater<>());
            }
    };
    for (const std::string& word : words) push_writing(word, 0);
    size_t next = 0;  // pairs before it are taken
    while (!pending.empty()) {
        std::pop_heap(pending.begin(), pending.end(), std::greater<>());
        const size_t k = pending.back();
        pending.pop_back();
        if (k < next) continue;
        next = k + 1;
        const std::string& model_word = vocabulary.synonyms[k].first;
        if (words.insert(model_word).second) push_writing(model_word, next);
    }
}

WordSet forms_in_full(const ModelVocabulary& vocabulary, const std::string& word) {
    WordSet forms{word};
    add_words_in_full(vocabulary, forms);
    return forms;
}

bool says_word_or_stem(const WordSet& words, const ModelVocabulary& vocabulary, const std::string& word) {
    return holds_any(words, forms_in_full(vocabulary, word)) || std::ranges::any_of(words, [&](const std::string& w) {
               return character_count(w) >= 4 && word.starts_with(w);
           });
}

bool is_extremum_word(const ModelVocabulary& vocabulary, const std::string& word) {
    if (vocabulary.extremum_words.contains(word)) return true;  // before its other forms, when it has any
    if (!vocabulary.synonyms_by_written.contains(word)) return false;
    return holds_any(vocabulary.extremum_words, forms_in_full(vocabulary, word));
}

float context_match_score(const std::vector<ContextWord>& context, const WordSet& words, const TermWeights& weights,
                          const WordSet* left_out) {
    float score = 0.0f;
    for (auto word = context.begin(); word != context.end(); ++word) {
        const auto earlier = [&](const ContextWord& other) { return other.word == word->word; };
        if (!words.contains(word->word) || (left_out != nullptr && left_out->contains(word->word)) ||
            std::any_of(context.begin(), word, earlier))
            continue;
        const auto weight = weights.find(word->word);
        const float w = weight == weights.end() ? 1.0f : std::max(weight->second, 0.5f);
        score += word->weight * w;
    }
    return score;
}

std::vector<std::string> choice_words(std::string_view text) {
    std::string words = spaced(lower_case(text));
    std::ranges::replace(words, '-', ' ');
    return word_pieces(tokenize(words));
}

bool words_occur(const std::vector<std::string>& phrase, const std::vector<std::string>& words) {
    if (phrase.empty() || phrase.size() > words.size()) return false;
    return std::search(words.begin(), words.end(), phrase.begin(), phrase.end()) != words.end();
}

bool phrase_occurs(std::string_view phrase, const std::vector<std::string>& words) {
    return words_occur(choice_words(phrase), words);
}

WordSet word_set(const std::vector<std::string>& words) { return WordSet(words.begin(), words.end()); }

WordSet normal_word_set(const std::vector<std::string>& words) {
    WordSet set;
    for (const std::string& word : words) set.insert(normalize_word(word));
    return set;
}

}  // namespace ov
