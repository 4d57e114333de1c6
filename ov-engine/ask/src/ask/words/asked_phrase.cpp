// The asked phrase after the intent word: "what is X", "how long is X", "how many dz", "convert A to B".
#include "ask/words/asked_output.h"

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ask/search/token.h"
#include "ask/search/words.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/asked_range.h"
#include "ask/words/closing_unit.h"
#include "ask/words/framing.h"
#include "ask/words/number_codes.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// Questions typed as a run of labelled values with no intent word ("zib 4 kg zab 3 m glim?").

// A label written for a value is a symbol or an abbreviation: at most this many characters.
constexpr size_t LONGEST_LABEL_WORD = 3;

// A word of a label or of a closing phrase: a content word, or a mark inside a written ratio.
bool phrase_token(const Token& token) {
    return joins_ratio(token) || (token.kind == TokenKind::Word && !is_phrase_stop_word(plain_word(token)));
}

// Whether the words opening the sentence at `start` run straight, or through "=", into a number:
// they label it ("zib 4 kg ...", "x/y 2.5 ...", "Z=2 ..."), and ask nothing. An article opens a phrase, not a label.
bool opens_with_label(std::span<const Token> tokens, size_t start) {
    if (start >= tokens.size()) return false;
    // "a 1100 kg zorp" opens with an article; "a/a* 2.5" with a ratio.
    if (is_reader_filler_word(plain_word(tokens[start])) &&
        !(start + 1 < tokens.size() && joins_ratio(tokens[start + 1])))
        return false;
    size_t k = start;
    while (k < tokens.size() && phrase_token(tokens[k])) ++k;
    if (k > start && k + 1 < tokens.size() && tokens[k].text == "=") ++k;
    return k > start && k < tokens.size() && is_number(tokens[k]);
}

// Whether the question opens with a code the model reads as labelled values ("NACA 2412 at 4 deg CL?" read as "NACA
// camber fraction of the chord 0.02 ..."): its words label a value, as a label's do.
bool opens_with_code(std::span<const Token> tokens, size_t start, const ModelVocabulary& vocabulary) {
    size_t k = start;
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word) ++k;
    return k > start && k < tokens.size() && is_number(tokens[k]) && code_words_start(tokens, k, vocabulary) == start;
}

// [from, stop) of the words, and ratios written among them, that close the question after its last value and that
// value's unit, before a closing "?" or ".", from its intent on: "glim" of "zib 4 kg zab 3 m glim?". None when the
// question closes with a value, or a mark or stop word stands between the value and the words.
std::optional<std::pair<size_t, size_t>> closing_words_after_values(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const size_t start = question.intent.first;
    size_t stop = tokens.size();
    while (stop > start && (tokens[stop - 1].text == "?" || tokens[stop - 1].text == ".")) --stop;
    size_t from = stop;
    while (from > start && phrase_token(tokens[from - 1]) && !question.in_unit(from - 1)) --from;
    if (from == stop || from <= start || tokens[from].kind != TokenKind::Word) return std::nullopt;
    // The words follow a value or its unit directly: no mark or stop word between them.
    if (!is_number(tokens[from - 1]) && !question.in_unit(from - 1)) return std::nullopt;
    return std::pair{from, stop};
}

// Whether the word names quantities of the model of the value's dimension ("weight" of a force).
bool noun_of_value(const QuestionWords& question, const std::string& word, size_t value) {
    if (question.noun_dimensions == nullptr) return false;
    const std::optional<UnitRun>& unit = question.units_after[value];
    return listed(held_at(*question.noun_dimensions, normalize_word(word)), unit ? unit->unit.dim : Dimension{});
}

// Whether the words closing the question after its last value ask rather than label it: a noun of the model among them
// names a quantity, the value keeps a label of its own running straight into it, no unit of an earlier value ("zib 2.5
// glim ratio"), and no noun of them names a quantity of the value's unit's dimension ("zib 3 kg glim heft").
bool ask_after_labelled_value(const QuestionWords& question, std::pair<size_t, size_t> closing) {
    const std::span<const Token> tokens = question.tokens;
    size_t value = closing.first;
    while (value > 0 && !is_number(tokens[value - 1])) --value;
    if (word_pieces(tokens.subspan(closing.first, closing.second - closing.first)).size() < 2 || value < 2 ||
        !phrase_token(tokens[value - 2]) || question.unit_flags[value - 2] || question.noun_dimensions == nullptr)
        return false;
    const auto noun = [&](const Token& token) { return question.noun_dimensions->contains(normal_word(token)); };
    const auto names_value = [&](const Token& token) { return noun_of_value(question, normal_word(token), value - 1); };
    const auto first = tokens.begin() + closing.first, last = tokens.begin() + closing.second;
    return std::any_of(first, last, noun) &&
           (!question.units_after[value - 1] || std::none_of(first, last, names_value));
}

// "zorp rate zb 14 ...", "what's the zorp rate heft 14 kg": the last of two or more head words read
// from `from`, a short word, a word of the scene or a noun or symbol of the value's dimension running
// straight into a number, labels that number and is no word of the asked quantity; it is dropped. So
// is a short word with an extremum word after it ("zorp rate zb max 14"), the two one label.
void drop_label_word(const QuestionWords& question, size_t from, std::vector<std::string>& head) {
    const std::span<const Token> tokens = question.tokens;
    if (head.size() < 2) return;
    size_t k = from;
    while (k < tokens.size() && tokens[k].kind != TokenKind::Word) ++k;
    size_t words = 0;
    size_t last = k;
    for (; k < tokens.size() && tokens[k].kind == TokenKind::Word && words < head.size(); ++k) {
        if (is_reader_filler_word(plain_word(tokens[k]))) continue;
        ++words;
        last = k;
    }
    // Words of the scene alone before it ("isa rho 9km") leave it the asked word, as does a head the model's
    // phrases read as one quantity ("induced drag 50 kN ...").
    const auto scene = [&](const std::string& word) { return question.vocabulary->scene_words.contains(word); };
    const auto whole = [&](const ModelPhrase& phrase) {
        return std::ranges::equal(phrase.model_words, head, {}, {},
                                  [](const std::string& word) { return normalize_word(word); });
    };
    const size_t label = head.size() > 2 && is_extremum_word(*question.vocabulary, normalize_word(head.back())) &&
                                 character_count(head[head.size() - 2]) <= LONGEST_LABEL_WORD
                             ? 2
                             : 1;
    const std::string& label_word = head[head.size() - label];
    if (words == head.size() && k < tokens.size() && is_number(tokens[k]) && plain_word(tokens[last]) == head.back() &&
        (character_count(label_word) <= LONGEST_LABEL_WORD || noun_of_value(question, label_word, k) ||
         scene(label_word)) &&
        !std::all_of(head.begin(), head.end() - label, scene) &&
        std::ranges::none_of(question.vocabulary->phrases, whole))
        head.resize(head.size() - label);
}

// "Time SL to 8,000 ft?", "burnout height vehicle isp 80 s": words of the setting closing the head after a noun of
// the model ("sea level", "vehicle") say where or of what, not what is asked.
void drop_setting_words(const QuestionWords& question, std::vector<std::string>& head) {
    auto kept = head.end();
    while (kept != head.begin() && names_setting(*question.vocabulary, normalize_word(*(kept - 1)))) --kept;
    if (question.noun_dimensions != nullptr && kept != head.end() && kept != head.begin() &&
        question.noun_dimensions->contains(normalize_word(*(kept - 1))))
        head.erase(kept, head.end());
}

constexpr std::array<std::string_view, 15> INTENT_WORDS = {"how",      "what",     "find",      "give",      "which",
                                                           "state",    "obtain",   "compute",   "express",   "predict",
                                                           "estimate", "evaluate", "calculate", "determine", "convert"};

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

constexpr std::array<std::string_view, 12> PREPOSITIONS = {"at",   "for",  "in",    "of",    "on",    "by",
                                                           "with", "from", "under", "below", "above", "to"};

// "the angle at which the zorp stands": "which" after a noun and a preposition opens a relative
// clause that says of the noun, not a question; so, once a sentence asks, does "which" written
// straight after a noun ("find the zorp rate which the blip gives"), not a second question.
bool opens_relative_clause(std::span<const Token> tokens, size_t at, bool asked_in_sentence) {
    if (at == 0 || tokens[at].lower != "which" || tokens[at - 1].kind != TokenKind::Word) return false;
    if (at >= 2 && tokens[at - 2].kind == TokenKind::Word && listed(PREPOSITIONS, tokens[at - 1].lower)) return true;
    return asked_in_sentence && !is_stop_word(normal_word(tokens[at - 1]));
}

// "..., which one is it really?", "what number should I get, and in what unit?": a question of pronouns, hedges and
// nouns of no quantity alone asks again what the words before it ask.
bool re_asks(std::span<const Token> tokens, size_t at) {
    constexpr std::array<std::string_view, 7> hedges = {"one", "really", "actually", "correct", "unit", "units", ","};
    const auto hedge = [&](const Token& token) { return is_generic_word(token.lower) || listed(hedges, token.lower); };
    const auto after = tokens.begin() + at + 1, end = std::find_if(after, tokens.end(), ends_sentence);
    return end > after && std::all_of(after, end, hedge);
}

// Whether the request verb that opens the question takes as its object a label: words without an
// article ("find the zorp angle: ..." asks for the angle) closed by ":", "," or the first value.
bool labels_question(std::span<const Token> tokens) {
    size_t k = 1;
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word) ++k;
    return k > 1 && k + 1 < tokens.size() && !is_stop_word(plain_word(tokens[1])) &&
           !listed(QUESTION_WORDS, plain_word(tokens[0])) &&
           (is_symbol(tokens[k], ":") || is_symbol(tokens[k], ",") || tokens[k].kind == TokenKind::Number);
}

// Whether the clause that opens at `intent` holds one of the verbs past the adverb after it.
bool clause_holds_verb(std::span<const Token> tokens, size_t intent, const std::vector<std::string>& verbs) {
    for (size_t k = intent + 2; k < tokens.size() && !ends_sentence(tokens[k]); ++k)
        if (tokens[k].kind == TokenKind::Word && listed(verbs, tokens[k].lower)) return true;
    return false;
}

// The asked quantity words, normalised, with the pieces of hyphenated ones, generic words but a symbol "a" left out.
std::vector<std::string> asked_head_words(const std::vector<std::string>& quantity_words) {
    std::vector<std::string> words;
    const auto keep = [&](std::string word) {
        if (!is_generic_word(word) || word == "a") words.push_back(std::move(word));
    };
    // A hyphenated word after its pieces, so that a last word "run-off" stays the head.
    for (const std::string& head : quantity_words) {
        if (head.find('-') != std::string::npos)
            for (std::string& piece : normal_pieces(head)) keep(std::move(piece));
        keep(normalize_word(head));
    }
    return words;
}

// The head word in every form the model writes it ("temp" names a temperature); a symbol
// written with hyphens for its "_" ("zap-star") names it as the symbol does.
WordSet head_forms(const std::string& head, const ModelVocabulary& vocabulary) {
    WordSet heads = forms_in_full(vocabulary, head);
    if (head.find('-') != std::string::npos) {
        std::string joined = head;
        std::replace(joined.begin(), joined.end(), '-', '_');
        heads.insert(std::move(joined));
    }
    return heads;
}

// "A/A* for ...", "(L/D)max: ...": a sentence that opens with a written ratio asks for it; its
// first symbol is no article.
bool opens_with_ratio(std::span<const Token> tokens, std::pair<size_t, size_t> intent) {
    const auto [start, end] = intent;
    const size_t slash = start + (start < end && is_symbol(tokens[start], "(") ? 2 : 1);
    return slash < end && !asks_at(tokens, start) && written_ratio(tokens.first(end), slash).has_value();
}

// "2 stage dv: stage1 isp ...", "3 stage delta v? ...": a count of the words after it, that a colon or question mark
// closes before any value, opens the words that ask, as after "what is the"; so does a written ratio ("(L/D)max: ...").
bool opens_with_heading(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const size_t start = question.intent.first;
    size_t k = start + 1;
    if (opens_with_ratio(tokens, question.intent)) return true;
    if (k >= tokens.size() || tokens[start].kind != TokenKind::Number || question.in_unit(k)) return false;
    while (k < tokens.size() && tokens[k].kind == TokenKind::Word) ++k;
    return k > start + 1 && k < tokens.size() && is_mark_of(tokens[k], ":?");
}

std::vector<std::string> words_after_intent(std::span<const Token> tokens, std::pair<size_t, size_t> intent,
                                            const ModelVocabulary& vocabulary) {
    if (tokens.empty()) return {};
    const auto [start, end] = intent;
    if (asks_at(tokens, start)) return phrase_words(tokens, start + 1, end, vocabulary).head;
    const Token& first = tokens[start];
    if (first.kind != TokenKind::Word || (!opens_with_ratio(tokens, intent) && listed(NON_ASKING_OPENERS, first.lower)))
        return {};
    return phrase_words(tokens, start, end, vocabulary).head;
}

// Whether the asked phrase at `from` follows "how" and an adverb and an auxiliary ("how fast does the cart roll"), its
// head holding the clause's subject, a word of content, and then its verb, or a form of "be" and a verb in "-ing" ("how
// fast is it rolling"): the verb is no word of the quantity unless the model's phrases read it as one ("zorp": "zorp
// time"); after "how much" a verb of change asks for the change, a quantity of its own ("how much does the zib drop").
bool subject_then_verb(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent, size_t from,
                       const std::vector<std::string>& head) {
    const bool after_how = subject_after_how(tokens, intent, from) && listed(HOW_ADVERBS, tokens[intent + 1].lower);
    if (!after_how || head.empty()) return false;
    const std::string_view verb = tokens[intent + 2].lower;
    // "how fast is it going": after a form of "be", a last word in "-ing" is the clause's verb, whatever its subject.
    const bool progressive = is_linking_verb(verb) && character_count(head.back()) > 4 &&
                             head.back().ends_with("ing") && tokens[from].lower != head.back();
    const bool after_auxiliary = is_auxiliary(verb) && head.size() >= 2 &&
                                 !std::ranges::all_of(head.begin(), head.end() - 1, is_stop_word, normalize_word);
    if ((!progressive && !after_auxiliary) || (tokens[intent + 1].lower == "much" && is_change_verb(head.back())))
        return false;
    return std::ranges::none_of(vocabulary.phrases, [&](const ModelPhrase& phrase) {
        return listed(phrase.model_words, normalize_word(head.back()));
    });
}

// Replaces a head that is a counting unit right after "how many" ("how many dz") with the words
// of the quantity the model counts in it; whether it did.
bool counts_quantity(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent,
                     std::vector<std::string>& head) {
    if (head.size() != 1 || intent + 2 >= tokens.size() || tokens[intent].lower != "how" ||
        tokens[intent + 1].lower != "many" || plain_word(tokens[intent + 2]) != head.front())
        return false;
    const auto counted =
        std::ranges::find(vocabulary.counting_units, head.front(), &std::pair<std::string, std::string>::first);
    if (counted == vocabulary.counting_units.end()) return false;
    head = content_words(counted->second);
    return true;
}

// "by how many times does the static pressure jump": a count of times asks for a ratio, of what
// the subject after the auxiliary names; its verb says only that it changes.
bool counts_times(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t intent,
                  std::vector<std::string>& head) {
    if (intent + 4 >= tokens.size() || tokens[intent].lower != "how" || tokens[intent + 1].lower != "many" ||
        tokens[intent + 2].lower != "times" || !is_auxiliary(tokens[intent + 3].lower))
        return false;
    size_t end = intent + 4;
    while (end < tokens.size() && tokens[end].kind == TokenKind::Word) ++end;
    std::vector<std::string> subject = phrase_words(tokens, intent + 4, end, vocabulary).head;
    // "how many times did it jump" counts the jumps: a pronoun names nothing to compare.
    if (subject.size() < 2 || std::ranges::all_of(subject.begin(), subject.end() - 1, is_stop_word, normalize_word))
        return false;
    subject.back() = "ratio";
    head = std::move(subject);
    return true;
}

// Without an intent word, words closing the question after its values ask when it opens with a
// label ("zib 4 kg glim?", "Z=2 zib p2/p1"): the asked range becomes theirs.
void read_closing_words(QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    std::optional<std::pair<size_t, size_t>> closing = closing_words_after_values(question);
    if (!closing || tokens[closing->first].lower == "not" || leaves_out(tokens[closing->first].lower) ||
        states_setting(tokens, closing->first, closing->second, question.vocabulary))
        return;
    // Words stating the setting before the asked ones ("... sea level zib speed") say where, not what is asked.
    for (size_t k = closing->second - 1; k > closing->first; --k)
        if (states_setting(tokens, closing->first, k, question.vocabulary)) closing->first = k;
    // Closing words that write a ratio ("M=2 zib p2/p1") ask without a question mark too, as do words after a value
    // that keeps its own label ("zib 2.5 glim ratio"): they are no second label of it.
    if ((tokens.back().text == "?" || closing_ratio(tokens) || ask_after_labelled_value(question, *closing)) &&
        (opens_with_label(tokens, question.intent.first) ||
         opens_with_code(tokens, question.intent.first, *question.vocabulary)))
        question.asked_range = *closing;
}

// "M 2.5 shock angle for a 12 deg wedge", "11 km zib temperature?": after a one-word label and its value opening the
// question, the words up to the stop word that opens the next condition ask; after a value alone, up to its end too.
std::optional<std::pair<size_t, size_t>> words_after_opening_value(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const bool label = opens_with_label(tokens, question.intent.first);
    size_t k = question.intent.first + (label ? 1 : 0);
    if (label && k < tokens.size() && tokens[k].text == "=") ++k;
    if (k >= tokens.size() || !is_number(tokens[k])) return std::nullopt;
    for (++k; k < tokens.size() && question.in_unit(k);) ++k;
    const size_t first = k;
    while (k < tokens.size() && phrase_token(tokens[k])) ++k;
    const bool closes = k >= tokens.size() || is_closing_mark(tokens[k]);
    if (k == first || (closes ? label : tokens[k].kind != TokenKind::Word)) return std::nullopt;
    return std::pair{first, k};
}

// "... in hours?": a unit alone asks, unless it counted the asked quantity ("how many dz"); its
// words and "/" name no quantity.
void read_unit_alone(QuestionWords& question, bool counted) {
    question.unit_alone = counted ? std::pair<size_t, size_t>{0, 0} : unit_alone(question);
    if (question.unit_alone.second == 0) return;
    question.asked_phrase = {};
    question.asked_words.clear();
    question.asked_ratio.reset();
}

}  // namespace

std::optional<std::string> head_word(const std::vector<std::string>& words) {
    if (words.size() == 1) return words.front();
    for (auto word = words.rbegin(); word != words.rend(); ++word)
        if (character_count(*word) >= 2) return *word;
    return std::nullopt;
}

void read_asked_phrase(QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    question.intent = intent_span(tokens);
    question.intent_phrase = words_after_intent(tokens, question.intent, *question.vocabulary);
    const bool phrase_asked = !question.intent_phrase.empty() || opens_with_heading(question);
    question.asked_range = asked_quantity_range(tokens, question.intent, phrase_asked, question.vocabulary);
    const bool opening_asked =
        !asks_at(tokens, question.intent.first) &&
        (question.asked_range.first == question.intent.first || question.asked_range.second == 0);
    if (opening_asked) read_closing_words(question);
    if (opening_asked && question.asked_range.first == question.intent.first)
        if (const auto asked = words_after_opening_value(question)) question.asked_range = *asked;
    // "How much hotter is it at Mach 3? T0/T": a ratio, no unit, alone after the question restates what it asks.
    if (const auto ratio = closing_ratio(tokens); ratio && ratio->start == question.intent.second + 1)
        question.asked_range = {ratio->start, ratio->end};
    // A unit right after the asked words ("zorp rate deg/s") ends them.
    question.unit_after_asked = unit_after_asked_words(tokens, question.asked_range);
    if (question.unit_after_asked.second > 0) question.asked_range.second = question.unit_after_asked.first;
    question.asked_phrase =
        phrase_words(tokens, question.asked_range.first, question.asked_range.second, *question.vocabulary);
    // "how far will the cart roll": a range is asked; the words after "far" qualify it. A verb
    // that chose the quantity ("how long does the blip zorp") is no word of it.
    const HowAsked* how = how_asked(*question.vocabulary, tokens, question.intent.first);
    std::vector<std::string>& head = question.asked_phrase.head;
    drop_label_word(question, question.asked_range.first, head);
    drop_setting_words(question, head);
    const bool ending_verb = how != nullptr && !head.empty() && listed(how->ending_verbs, head.back());
    const bool verb_popped = !ending_verb && subject_then_verb(*question.vocabulary, tokens, question.intent.first,
                                                               question.asked_range.first, head);
    if (ending_verb || verb_popped) head.pop_back();
    const bool adverb_alone = how != nullptr && question.asked_range.first == question.intent.first + 2 && head.empty();
    question.how_subject =
        verb_popped || adverb_alone || subject_after_how(tokens, question.intent.first, question.asked_range.first);
    // "how much zib does the blip lose": the noun after "much" measures what the verb names, the
    // quantity alone is asked.
    if (how != nullptr && !how->ending_verbs.empty() && !how->quantity.empty() &&
        is_quantifier(tokens[question.intent.first + 1].lower))
        head.clear();
    if (how != nullptr && !how->quantity.empty()) head.push_back(how->quantity);
    // "how many dz": a unit the model counts a quantity in asks for that quantity.
    const bool counted = counts_quantity(*question.vocabulary, tokens, question.intent.first, head) ||
                         counts_times(*question.vocabulary, tokens, question.intent.first, head);
    question.asked_words = asked_head_words(question.asked_phrase.head);
    // Most questions hold no extremum word in any form: their asked words need no reading for one.
    const std::span<const Token> asked =
        tokens.subspan(question.asked_range.first, question.asked_range.second - question.asked_range.first);
    if (holds_any(question.words, question.vocabulary->extremum_words))
        question.asked_extremes = said_extremes(*question.vocabulary, asked);
    question.asked_ratio = asked_ratio(tokens, question.asked_range, *question.vocabulary);
    question.asked_joined_pairs = joined_pairs(asked, *question.vocabulary);
    if (!question.asked_phrase.head.empty())
        question.asked_predicate = asked_predicate_words(tokens, question.asked_range.first);
    read_unit_alone(question, counted);
    if (const std::optional<std::string> head = head_word(question.asked_words))
        question.asked_head_forms = head_forms(*head, *question.vocabulary);
}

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
    return word == "whats" || listed(INTENT_WORDS, word);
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
        if (!asks_at(tokens, k) || opens_relative_clause(tokens, k, asked_in_sentence) || re_asks(tokens, k)) continue;
        asked_in_sentence = true;
        const bool question_word = listed(QUESTION_WORDS, plain_word(tokens[k]));
        if (!question_word && question_word_in_clause) continue;
        question_word_in_clause = question_word_in_clause || question_word;
        start = k;
        intent_found = true;
    }
    // "find zorp model: shaded light coefficient ...", "calculate zorp from 3 kg: total zeta": a request
    // opening the question with a label for its object asks as the labelled question alone does.
    if (intent_found && start == 0 && labels_question(tokens)) {
        start = 1;
        intent_found = false;
    }
    // Without an intent word, a question mark closes the sentence that asks: "BP 200 m/s, gauge level 6000 m. SP?" asks
    // in its last sentence, not its first, unless that only asks in a unit ("... 16,000 lb. In hours?").
    if (!intent_found && !tokens.empty() && tokens.back().text == "?")
        if (const auto last = std::find_if(tokens.rbegin() + 1, tokens.rend(), ends_sentence); last != tokens.rend())
            if (const auto asking = static_cast<size_t>(tokens.rend() - last);
                tokens[asking].lower != "in" || !unit_in_closing_clause(tokens))
                start = asking;
    const auto end = std::find_if(tokens.begin() + std::min(start + 1, tokens.size()), tokens.end(), ends_sentence);
    return {start, static_cast<size_t>(end - tokens.begin())};
}

size_t asked_phrase_start(std::span<const Token> tokens, size_t intent) {
    size_t k = intent + 1;
    // "convert A to B" asks for B.
    if (tokens[intent].lower == "convert")
        for (size_t to = k; to + 1 < tokens.size() && !ends_sentence(tokens[to]); ++to)
            if (tokens[to].lower == "to" || tokens[to].lower == "into") return to + 1;
    // "how wide can": a word between "how" and a verb asks how much of it, as the adverbs do.
    const auto how_verb = [&](size_t at) {
        return at < tokens.size() && (is_linking_verb(tokens[at].lower) || is_auxiliary(tokens[at].lower));
    };
    // "Determine, in feet, the zorp height": a unit set off by commas after the request is the result's unit.
    if (k + 1 < tokens.size() && is_symbol(tokens[k], ",") && tokens[k + 1].lower == "in")
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, k + 1);
            unit && k + unit->count + 2 < tokens.size() && is_symbol(tokens[k + unit->count + 2], ","))
            return k + unit->count + 3;
    if (tokens[intent].lower != "how" || k >= tokens.size() ||
        (!listed(HOW_ADVERBS, tokens[k].lower) && (tokens[k].kind != TokenKind::Word || !how_verb(k + 1))))
        return k;
    // "how many m/s of loss", "how many metres is the zib above the zab": the unit measures the result; the words
    // after "of", or after a linking verb and its article, name it.
    if (is_quantifier(tokens[k].lower))
        if (const std::optional<UnitRun> unit = read_unit_after_number(tokens, k);
            unit && k + unit->count + 2 < tokens.size() && tokens[k + unit->count + 2].kind == TokenKind::Word &&
            (tokens[k + unit->count + 1].lower == "of" ||
             (is_linking_verb(tokens[k + unit->count + 1].lower) && is_article(tokens[k + unit->count + 2]))))
            return k + unit->count + 2;
    // "how much of the flux is zib flux": the part named after the verb is asked.
    if (is_quantifier(tokens[k].lower) && k + 1 < tokens.size() && tokens[k + 1].lower == "of")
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
    const auto is = [&](size_t at, std::initializer_list<std::string_view> words) {
        return at < tokens.size() && listed(words, tokens[at].lower);
    };
    // "how far away is the zorp": a particle completing the adverb stands before the verb.
    while (how_verb(k) || (is(k, {"away", "up", "out", "down"}) && how_verb(k + 1))) ++k;
    // "how long will it take to cool down": what it takes is what follows "to".
    size_t take = is(k, {"it", "they"}) ? k + 1 : k;
    return is(take, {"take", "takes", "took"}) && is(take + 1, {"to"}) ? take + 2 : k;
}

std::vector<std::string> asked_phrase_words(std::span<const Token> tokens) {
    return words_after_intent(tokens, intent_span(tokens), empty_vocabulary());
}

}  // namespace ov
