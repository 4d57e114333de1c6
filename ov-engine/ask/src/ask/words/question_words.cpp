#include "ask/words/question_words.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/typed_numbers.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"

namespace ov {
namespace {

// The words that say how an angle stands to what it is measured from.
constexpr std::array<std::string_view, 6> RELATION_WORDS{"from", "off", "to", "below", "above", "with"};
// Words between the relation and the reference ("from the local zib").
constexpr size_t MOST_WORDS_BETWEEN = 2;

std::optional<StatedReference> reference_named(const std::string& relation, const std::string& word,
                                               const ModelVocabulary& vocabulary) {
    const std::vector<PerpendicularReferences>& entries = vocabulary.angle_references;
    for (size_t e = 0; e < entries.size(); ++e) {
        if (listed(entries[e].words, word)) return StatedReference{relation, word, e, false};
        if (listed(entries[e].perpendicular, word)) return StatedReference{relation, word, e, true};
    }
    return std::nullopt;
}

// "from the local zib, 80 deg": a reference said right before the value, set off from it by a
// comma or a colon, that no value before it already took.
std::optional<StatedReference> reference_before(std::span<const Token> tokens, size_t position,
                                                const std::vector<bool>& said_after_value,
                                                const ModelVocabulary& vocabulary) {
    if (position < 2 || (tokens[position - 1].text != "," && tokens[position - 1].text != ":")) return std::nullopt;
    const size_t last = position - 2;  // the reference word
    for (size_t at = last; at > 0 && last - at <= MOST_WORDS_BETWEEN + 1;) {
        --at;
        if (tokens[at].kind != TokenKind::Word) break;
        const std::optional<StatedReference> found = reference_at(tokens, at, vocabulary);
        if (found) return found->word == tokens[last].lower && !said_after_value[at] ? found : std::nullopt;
    }
    return std::nullopt;
}

// The head words of a quantity, their hyphen pieces too, in normal form.
WordSet head_pieces(const QuantityWords& quantity) {
    WordSet pieces;
    for (const std::string& word : quantity.head) {
        pieces.insert(normalize_word(word));
        for (std::string& piece : normal_pieces(word)) pieces.insert(std::move(piece));
    }
    return pieces;
}

// Per token: the reference a number is stated from ("80 deg off the zib", "35 deg away from the
// zab"), read after its unit; none for other tokens.
std::vector<std::optional<StatedReference>> stated_references(std::span<const Token> tokens,
                                                              const std::vector<std::optional<UnitRun>>& units_after,
                                                              const ModelVocabulary& vocabulary) {
    std::vector<std::optional<StatedReference>> references(tokens.size());
    if (vocabulary.angle_references.empty()) return references;
    std::vector<bool> said_after_value(tokens.size(), false);  // relations read after a value
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const size_t end = p + 1 + (units_after[p] ? units_after[p]->count : 0);
        // The relation right after the value, or after one word of the way it stands ("away from").
        for (const size_t at : {end, end + 1}) {
            if (at > end && (end >= tokens.size() || tokens[end].kind != TokenKind::Word)) break;
            references[p] = reference_at(tokens, at, vocabulary);
            if (references[p]) {
                said_after_value[at] = true;
                break;
            }
        }
    }
    for (size_t p = 0; p < tokens.size(); ++p)
        if (tokens[p].kind == TokenKind::Number && !references[p])
            references[p] = reference_before(tokens, p, said_after_value, vocabulary);
    return references;
}

// Every word piece of the question, normalised, with the model's words for those it writes another way.
WordSet question_word_set(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    WordSet words = normal_word_set(word_pieces(tokens));
    add_words_in_full(vocabulary, words);
    for (const auto& [acronym, spelled] : vocabulary.acronyms)  // "ISA" says "standard atmosphere"
        if (words.contains(acronym)) words.insert(spelled.begin(), spelled.end());
    return words;
}

// Every word piece of the question but the words of units written after numbers (the "K" of
// "300 K"), flagged in `in_unit` (see unit_tokens), normalised, with the model's other forms.
WordSet words_outside_units(std::span<const Token> tokens, const std::vector<bool>& in_unit,
                            const ModelVocabulary& vocabulary) {
    std::vector<Token> words;
    for (size_t k = 0; k < tokens.size(); ++k)
        if (!in_unit[k]) words.push_back(tokens[k]);
    return question_word_set(words, vocabulary);
}

// The words around each number, which every capability's reading weighs its values by. The
// words of a value written "2 x 15 kN" stand before its count ("zorp 2 x 15 kN").
std::vector<std::optional<NumberContext>> number_contexts(const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    std::vector<std::optional<NumberContext>> contexts(tokens.size());
    for (size_t p = 0; p < tokens.size(); ++p) {
        if (tokens[p].kind != TokenKind::Number) continue;
        const bool percent = p + 1 < tokens.size() && tokens[p + 1].text == "%";
        const std::optional<UnitRun>& unit = question.units_after[p];
        const size_t span = percent ? 1 : unit ? unit->count : 0;
        const CountedValue* count =
            first_of(question.counted, [&](const CountedValue& c) { return c.times && c.value_at == p; });
        const size_t from = count == nullptr ? p : count->count_at;
        contexts[p] = NumberContext{span, value_context_words(tokens, from, p - from + span, *question.vocabulary)};
    }
    return contexts;
}

std::vector<bool> implied_phrase_starts(std::span<const Token> tokens, const ModelVocabulary& vocabulary) {
    std::vector<bool> starts(tokens.size(), false);
    for (size_t k = 0; k < tokens.size(); ++k)
        starts[k] =
            tokens[k].kind == TokenKind::Word &&
            std::ranges::any_of(vocabulary.implied_inputs, [&](const ImpliedInput& rule) {
                return !rule.value.empty() && !rule.phrase.empty() && tokens[k].lower.starts_with(rule.phrase.front());
            });
    return starts;
}

}  // namespace

QuestionWords read_question_words(std::span<const Token> tokens, const ModelVocabulary& vocabulary,
                                  std::span<const Dimension> model_dimensions, const NounDimensions* noun_dimensions) {
    QuestionWords question;
    question.tokens = tokens;
    question.vocabulary = &vocabulary;
    question.noun_dimensions = noun_dimensions;
    question.units_after = units_after_numbers(tokens);
    drop_foreign_unit_labels(tokens, model_dimensions, question.units_after);
    question.counted = counted_values(tokens, question.units_after, vocabulary);
    question.number_contexts = number_contexts(question);
    question.references = stated_references(tokens, question.units_after, vocabulary);
    question.implied_phrase_starts = implied_phrase_starts(tokens, vocabulary);
    question.unit_flags = unit_tokens(question.units_after);
    for (size_t k = 0; k < tokens.size(); ++k) question.qualified_units.push_back(qualifier_at(tokens, k, vocabulary));
    question.words = question_word_set(tokens, vocabulary);
    question.words_outside_units = words_outside_units(tokens, question.unit_flags, vocabulary);
    read_asked_phrase(question);
    question.unit_asked = asked_unit(tokens, question.intent);
    question.count_asked = asked_count(tokens, question.intent);
    // The symbols of an asked ratio ("p0/p M0.85") are asked as its head words are.
    std::vector<std::string> asked = question.asked_phrase.head;
    if (question.asked_ratio) asked.push_back(*question.asked_ratio);
    for (const std::string& word : asked)
        for (std::string& piece : content_words(word)) question.asked_pieces.insert(std::move(piece));
    return question;
}

std::optional<StatedReference> reference_at(std::span<const Token> tokens, size_t at,
                                            const ModelVocabulary& vocabulary) {
    if (at >= tokens.size() || tokens[at].kind != TokenKind::Word || !listed(RELATION_WORDS, tokens[at].lower))
        return std::nullopt;
    for (size_t k = at + 1; k < tokens.size() && k <= at + MOST_WORDS_BETWEEN + 1; ++k) {
        if (tokens[k].kind != TokenKind::Word) break;
        if (std::optional<StatedReference> found = reference_named(tokens[at].lower, tokens[k].lower, vocabulary))
            return found;
    }
    return std::nullopt;
}

std::vector<SaidExtreme> said_extremes(const ModelVocabulary& vocabulary, std::span<const Token> tokens) {
    // Every way the question may write an extremum word, gathered once.
    WordSet written;
    for (const std::string& word : vocabulary.extremum_words) {
        written.insert(word);
        add_written_forms(vocabulary, word, written);
    }
    std::vector<SaidExtreme> said;
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (tokens[k].kind != TokenKind::Word) continue;
        const std::vector<std::string> pieces = normal_pieces(plain_word(tokens[k]));
        for (size_t p = 0; p < pieces.size(); ++p) {
            if (!written.contains(pieces[p])) continue;
            SaidExtreme extreme{forms_in_full(vocabulary, pieces[p]), {}, false};
            if (p + 1 < pieces.size()) {
                extreme.next = pieces[p + 1];
            } else if (k + 1 < tokens.size() && tokens[k + 1].kind == TokenKind::Word) {
                const std::optional<WrittenRatio> ratio =
                    k + 2 < tokens.size() ? written_ratio(tokens, k + 2) : std::nullopt;
                extreme.before_ratio = ratio && ratio->start == k + 1;
                if (!extreme.before_ratio) extreme.next = normal_pieces(plain_word(tokens[k + 1])).front();
            }
            said.push_back(std::move(extreme));
        }
    }
    return said;
}

bool extreme_tells(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said, const std::string& word,
                   const QuantityWords& quantity) {
    // A word that is no form of an extremum word said tells as any word does.
    const auto says = [&](const SaidExtreme& extreme) { return extreme.forms.contains(word); };
    if (std::ranges::none_of(said, says)) return true;
    const WordSet head = head_pieces(quantity);
    return std::ranges::any_of(said, [&](const SaidExtreme& extreme) {
        if (!says(extreme)) return false;
        if (holds_any(head, extreme.forms)) return true;
        return !extreme.next.empty() && !head.contains(extreme.next) &&
               holds_any(quantity.words, forms_in_full(vocabulary, extreme.next));
    });
}

bool extreme_of_head(const ModelVocabulary& vocabulary, const std::vector<SaidExtreme>& said,
                     const QuantityWords& quantity) {
    const WordSet head = head_pieces(quantity);
    if (!holds_any(head, vocabulary.extremum_words)) return false;
    return std::ranges::any_of(
        said, [&](const SaidExtreme& extreme) { return extreme.before_ratio || head.contains(extreme.next); });
}

}  // namespace ov
