// One output among those the asked words fit equally: by unit, unsaid modifier, tail words, extreme.

#include <algorithm>

#include "ask/search/words.h"
#include "ask/words/asked_output.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/question_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// "total zorp including the zib part": what the words after "including" name is a part of the
// asked whole. Where it stands in the asked range; the range's end when it does not.
size_t including_at(const QuestionWords& question) {
    size_t k = question.asked_range.first;
    while (k < question.asked_range.second && question.tokens[k].lower != "including") ++k;
    return k;
}

// Of outputs the asked words fit equally, the one alone that a word of the asking sentence tells from the others ("the
// speed behind it" of a front speed and a rear speed), else the one alone whose head an extremum word said before it
// qualifies ("best zorp" of the "maximum zorp" beside the "zorp at the best zib"); none when no output or several are
// told. A word of an input labels a given value and tells nothing.
const OutputSpec* told_by_asking_sentence(const CapabilityWords& capability, const std::vector<const OutputSpec*>& tied,
                                          const QuestionWords& question) {
    const size_t from = question.asked_range.first;
    const size_t end = including_at(question);
    if (from >= end) return nullptr;
    const auto holding = [&](const std::string& word) {
        return [&](const OutputSpec* output) { return capability.of(*output).telling.contains(word); };
    };
    WordSet said;
    // A unit written after a number ("a 60 t zib") is no word of the sentence that tells outputs apart.
    for (const auto& [piece, k] : word_pieces_by_token(question.tokens.subspan(from, end - from)))
        if (!question.in_unit(from + k)) said.insert(normalize_word(piece));
    for (const QuantityWords& input : capability.inputs)
        for (const std::string& word : input.telling) said.erase(word);
    add_words_in_full(*question.vocabulary, said);
    // "after the shock" tells the output at the station "after" numbers, whatever word its meaning
    // uses, where every other word of its meaning is said or common to the tied outputs ("downstream
    // Mach number", not the "upstream Mach number normal to the shock").
    const auto& stations = question.vocabulary->station_words;
    WordSet at_station;
    for (const auto& [word, station] : stations)
        if (said.contains(word))
            for (const auto& [other, other_station] : stations)
                if (other_station == station && !said.contains(other)) at_station.insert(other);
    const auto told_at_station = [&](const std::string& word, const QuantityWords& quantity) {
        const auto common = [&](const std::string& meaning_word) {
            const std::string normal = normalize_word(lower_case(meaning_word));
            return meaning_word == word || said.contains(normal) || std::ranges::all_of(tied, holding(normal));
        };
        return at_station.contains(word) && std::ranges::all_of(quantity.meaning_words, common);
    };
    const ModelVocabulary& vocabulary = *question.vocabulary;
    const std::vector<SaidExtreme>& extremes = question.asked_extremes;
    // "zorp for maximum zib": an extremum word said of a word only other tied outputs hold qualifies that word.
    const auto said_of_other = [&](const std::string& word, const QuantityWords& quantity) {
        return std::ranges::any_of(extremes, [&](const SaidExtreme& extreme) {
            return extreme.forms.contains(word) && !quantity.telling.contains(extreme.next) &&
                   std::ranges::any_of(tied, holding(extreme.next));
        });
    };
    const auto tells = [&](const OutputSpec* output) {
        const QuantityWords& quantity = capability.of(*output);
        return std::ranges::any_of(quantity.telling, [&](const std::string& word) {
            return (said.contains(word) || told_at_station(word, quantity)) &&
                   extreme_tells(vocabulary, extremes, word, quantity) && !said_of_other(word, quantity) &&
                   std::ranges::count_if(tied, holding(word)) == 1;
        });
    };
    // Two outputs told apart from the others leave none told, not the extreme's.
    if (std::ranges::any_of(tied, tells)) return sole(tied, tells);
    return sole(tied, [&](const auto* o) { return extreme_of_head(vocabulary, extremes, capability.of(*o)); });
}

// "Hohmann vs bi-elliptic: ...": a word in the run of words beside "vs", "versus", "or" or "compared with" names one of
// two things compared.
bool compared(std::span<const Token> tokens, const std::string& word) {
    const auto compares = [&](size_t at) {
        return at < tokens.size() && (listed(std::array{"vs", "versus", "or", "compared"}, tokens[at].lower) ||
                                      (at > 0 && tokens[at - 1].lower == "compared"));
    };
    const auto in_run = [&](size_t j) { return (is_content_word(tokens[j]) || is_article(tokens[j])) && !compares(j); };
    for (size_t left = 0, right = 0; left < tokens.size(); left = right = std::max(right, left + 1)) {
        while (right < tokens.size() && in_run(right)) ++right;
        const bool beside = (left > 0 && compares(left - 1)) || compares(right);
        for (size_t k = left; beside && k < right; ++k)
            if (normal_word_at(tokens, k) == word) return true;
    }
    return false;
}

// How many words of the qualifier after the output's noun the question says outside its units, none naming a unit ("in
// km"), or of those only the compared; none when it leaves out a word of the output's modifier, other than a sum word
// ("delta-v" is the whole), or of its qualifier. The capability's head noun goes without saying ("Hohmann transfer").
std::optional<size_t> said_qualifier_words(const CapabilityWords& capability, const OutputSpec& output,
                                           const QuestionWords& question, bool of_compared = false) {
    const QuantityWords& words = capability.of(output);
    if (const auto left = unsaid_modifier(words, question.words); left && !is_sum_word(*left)) return std::nullopt;
    size_t said = 0;
    for (const std::string& written : phrase_words(words.meaning, 0, words.meaning.size(), *question.vocabulary).tail) {
        const std::string word = normalize_word(written);
        if (word == capability.name_head) continue;
        if (!question.words.contains(word)) return std::nullopt;
        said += question.words_outside_units.contains(word) && !is_unit_name(*question.vocabulary, written) &&
                (!of_compared || compared(question.tokens, word));
    }
    return said;
}

}  // namespace

AskedOutput among_tied(const ProcedureSpec& procedure, const CapabilityWords& capability,
                       const std::vector<const OutputSpec*>& tied, const QuestionWords& question) {
    const auto asked = [&](const std::string& symbol) -> AskedOutput {
        return {in_asked_unit(*question.vocabulary, procedure, symbol, question), false};
    };
    if (tied.size() == 1) return asked(tied.front()->symbol);
    if (std::optional<std::string> variant = choose_unit_variant(*question.vocabulary, procedure, tied, question))
        return {std::move(variant), false};
    if (const OutputSpec* by_unit = alone_of_asked_dimension(capability, tied, question.unit_asked))
        return asked(by_unit->symbol);
    // The words after the asked noun settle it before the main result, or an output whose words the
    // question says elsewhere, does: "speed for minimum power" is not the main speed of minimum wear.
    // What the words after "including" name is a part of the asked whole, not the asked output.
    // Words that all name an input or the capability there label a value or say the topic, and tell nothing.
    std::vector<std::string> tail =
        including_at(question) < question.asked_range.second ? std::vector<std::string>{} : question.asked_phrase.tail;
    const auto tells_nothing = [&](const std::string& word) {
        const auto labels = [&](const QuantityWords& input) { return input.telling.contains(normalize_word(word)); };
        return listed(capability.name, normalize_word(word)) || std::ranges::any_of(capability.inputs, labels);
    };
    if (std::ranges::all_of(tail, tells_nothing)) tail.clear();
    for (std::string& word : tail) word = normalize_word(word);
    if (const std::vector<const OutputSpec*> fitting = outputs_fitting(capability, tied, tail); fitting.size() == 1)
        return asked(fitting.front()->symbol);
    // One alone named with no modifier and no qualifier after its noun that the question does not say is asked ("glim
    // ratio" beside the "outer glim ratio" and the "glim ratio of each stage"), and before it one whose qualifier the
    // asked question says ("total delta-v" of a question naming the Hohmann transfer, beside the plain total).
    const auto said = [&](const OutputSpec* output, bool of_compared = false) {
        return said_qualifier_words(capability, *output, question, of_compared);
    };
    // A qualifier said as one of two things compared tells neither ("Hohmann vs bi-elliptic: total delta-v?").
    if (std::ranges::any_of(tied, [&](const OutputSpec* o) { return said(o, true) > 0; })) return {std::nullopt, true};
    const bool asks_in_words = question.asked_range.second > question.asked_range.first;
    if (const OutputSpec* alone = sole(tied, [&](const auto* o) { return asks_in_words && said(o) > 0; }))
        return asked(alone->symbol);
    if (const OutputSpec* alone = sole(tied, [&](const OutputSpec* output) { return said(output).has_value(); }))
        return asked(alone->symbol);
    if (const OutputSpec* told = told_by_asking_sentence(capability, tied, question)) return asked(told->symbol);
    // A question that fits the main result as well as others asks for the main result; what it
    // says beyond them goes with it, for the reader to weigh.
    if (std::ranges::any_of(tied, [&](const auto* o) { return o->symbol == procedure.primary; }))
        return {in_asked_unit(*question.vocabulary, procedure, procedure.primary, question), false, false,
                words_beyond_tied(capability, tied, question)};
    return {std::nullopt, true};
}

std::vector<const OutputSpec*> outputs_fitting(const CapabilityWords& capability,
                                               const std::vector<const OutputSpec*>& outputs,
                                               const std::vector<std::string>& words) {
    return scoring_most(outputs, 1, [&](const OutputSpec& output) {
        return count_held(capability.of(output).words_and_symbol, words);
    });
}

std::optional<std::string> unsaid_modifier(const QuantityWords& output,
                                           const std::unordered_set<std::string>& question) {
    // "rotation" says "rotational": a word of four letters or more that begins the modifier.
    const auto said = [&](const std::string& piece) { return says_word_or_stem(question, empty_vocabulary(), piece); };
    const auto unsaid = std::ranges::find_if_not(output.modifiers, said);
    return unsaid == output.modifiers.end() ? std::nullopt : std::optional(*unsaid);
}

}  // namespace ov
