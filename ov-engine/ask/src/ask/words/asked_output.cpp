// The output asked by the head noun and the words around it: "static temperature ratio", "rate of zib speed".
#include "ask/words/asked_output.h"

#include <algorithm>
#include <ranges>

#include "ask/search/words.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/count_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

// A closing mark or a stop word ("please") after the last quantity says nothing of it.
bool closes(const Token& token) {
    if (token.kind == TokenKind::Symbol) return is_mark_of(token, ".?!");
    return token.kind == TokenKind::Word && is_stop_word(token.lower);
}

// Whether the ratio is written earlier too: there it may be stated with a value.
bool written_before(std::span<const Token> tokens, const WrittenRatio& ratio) {
    for (size_t k = 1; k < ratio.start; ++k)
        if (const std::optional<WrittenRatio> earlier = written_ratio(tokens.first(ratio.start), k);
            earlier && earlier->text == ratio.text)
            return true;
    return false;
}

// A comma sets the ratio apart as the asked one; so does a question with no asking word.
bool set_apart(std::span<const Token> tokens, const WrittenRatio& ratio) {
    if (ratio.start > 0 && is_symbol(tokens[ratio.start - 1], ",")) return true;
    return std::none_of(tokens.begin(), tokens.begin() + static_cast<std::ptrdiff_t>(ratio.start), is_intent_word);
}

// "Zorp duct, M 0.4, glim ratio g/g* please": a question whose last written quantity is a
// ratio, stated with no value, after a comma or in a question with no asking word, asks for
// the one output the ratio spells; none when it spells no output, several, or an input too.
const OutputSpec* output_of_closing_ratio(const ProcedureSpec& procedure, const QuestionWords& question) {
    const std::span<const Token> tokens = question.tokens;
    const std::optional<WrittenRatio> ratio = closing_ratio(tokens);
    if (!ratio || !set_apart(tokens, *ratio) || written_before(tokens, *ratio)) return nullptr;
    const auto spells = [&](const std::string& symbol) { return ratio_names_symbol(ratio->text, symbol); };
    if (std::ranges::any_of(procedure.inputs, [&](const InputSpec& input) { return spells(input.symbol); }))
        return nullptr;
    return sole(procedure.outputs, [&](const OutputSpec& output) { return spells(output.symbol); });
}

bool names_head_word(const QuantityWords& output, const WordSet& heads, const std::string& head) {
    if (!output.head.empty() && heads.contains(output.last_head)) return true;
    if (heads.contains(output.whole_symbol)) return true;  // "zap-star" written for zap_star
    return listed(output.symbol_words, head);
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
    std::vector<const OutputSpec*> holding = scoring_most(outputs, 1, [&](const OutputSpec& output) {
        WordSet name;
        for (const std::string& head : capability.of(output).head)
            for (const std::string_view piece : hyphen_parts(head)) name.insert(normalize_word(piece));
        return count_held(name, words);
    });
    return holding.empty() ? outputs : holding;
}

AskedOutput by_name(const ProcedureSpec& procedure, const CapabilityWords& capability, const WordSet& heads) {
    if (procedure.outputs.empty() || !capability.name_head || !heads.contains(*capability.name_head)) return {};
    if (declared_output(procedure, procedure.primary) != nullptr) return {procedure.primary, false};
    if (procedure.outputs.size() == 1) return {procedure.outputs.front().symbol, false};
    return {std::nullopt, true};
}

AskedOutput by_overlap(const ProcedureSpec& procedure, const CapabilityWords& capability, const QuestionWords& asked) {
    const std::span<const Token> tokens = asked.tokens;
    const auto [start, end] = asked.intent;
    WordSet question;
    // "at 40 m/s in sea-level air": the words of a condition after a value name no output.
    bool condition = false;
    for (size_t k = start; k < end; ++k) {
        const bool after_value = k > 0 && (tokens[k - 1].kind == TokenKind::Number || asked.in_unit(k - 1));
        condition = tokens[k].kind == TokenKind::Word && !asked.in_unit(k) &&
                    (condition || (after_value && is_phrase_stop_word(plain_word(tokens[k]))));
        if (tokens[k].kind != TokenKind::Word || condition) continue;
        std::string word = normal_word(tokens[k]);
        if (!is_generic_word(word)) question.insert(std::move(word));
    }
    const std::vector<const OutputSpec*> tied = scoring_most(every_output(procedure), 1, [&](const OutputSpec& output) {
        return count_held(question, capability.of(output).named);
    });
    if (tied.empty()) return {};
    return among_tied(procedure, capability, tied, asked);
}

// "Zorp of the blip? Give it in kW.": a sentence asking for "it" leaves the output to its words, and
// where they name none, to the one output of the asked unit's dimension.
AskedOutput by_overlap_or_unit(const ProcedureSpec& procedure, const CapabilityWords& capability,
                               const QuestionWords& question) {
    AskedOutput overlap = by_overlap(procedure, capability, question);
    if (overlap.symbol || overlap.named || !question.unit_asked) return overlap;
    const OutputSpec* of_unit = alone_of_asked_dimension(capability, every_output(procedure), question.unit_asked);
    if (of_unit == nullptr) return overlap;
    return {in_asked_unit(*question.vocabulary, procedure, of_unit->symbol, question), false};
}

// "rate of zib speed": the words after the asked words' "of", up to a stop word, that run to the head noun of another
// output holding every asked word ("speed for the maximum rate of zib") make one compound naming it, the words before
// the noun its modifiers; none when no output or several are so named.
const OutputSpec* compound_after_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                                    const QuestionWords& question, const std::vector<const OutputSpec*>& holders) {
    const std::span<const Token> tokens = question.tokens;
    const auto [from, end] = question.asked_range;
    size_t of = from;
    while (of < end && tokens[of].kind == TokenKind::Word && tokens[of].lower != "of") ++of;
    if (of == from || of >= end || tokens[of].lower != "of" || question.asked_words.empty()) return nullptr;
    std::vector<std::string> run;
    for (size_t k = of + 1; k < end && tokens[k].kind == TokenKind::Word && !is_stop_word(plain_word(tokens[k])); ++k)
        run.push_back(normal_word(tokens[k]));
    return sole(procedure.outputs, [&](const OutputSpec& output) {
        const QuantityWords& words = capability.of(output);
        const auto holds = [&](const std::string& word) { return words.words_and_symbol.contains(word); };
        if (listed(holders, &output) || words.head.empty() || !std::ranges::all_of(question.asked_words, holds))
            return false;
        const auto noun = std::ranges::find(run, normalize_word(words.head.back()));
        return noun != run.begin() && noun != run.end() && std::all_of(run.begin(), noun, holds);
    });
}

// "burnout height model rocket", "specific impulse ideal": asked words closing on a word of the capability's name
// that none of its quantities holds say the topic, with the words of none before it, after an output's noun.
std::vector<std::string> words_before_topic(const CapabilityWords& capability, std::vector<std::string> words) {
    if (words.empty() || !listed(capability.name, words.back())) return words;
    std::vector<std::string> before = words;
    while (before.size() > 1 && !capability.names_quantity(before.back())) before.pop_back();
    const auto ends = [&](const QuantityWords& output) { return output.last_head == before.back(); };
    return std::ranges::any_of(capability.outputs, ends) ? before : words;
}

constexpr size_t LONGEST_SUBSCRIPT = 3;

bool lower_letters(std::string_view text) {
    return !text.empty() && text.size() <= LONGEST_SUBSCRIPT &&
           std::ranges::all_of(text, [](char c) { return c >= 'a' && c <= 'z'; });
}

}  // namespace

std::optional<WrittenRatio> closing_ratio(std::span<const Token> tokens) {
    size_t end = tokens.size();
    while (end > 0 && closes(tokens[end - 1])) --end;
    const bool bracketed = end > 0 && is_symbol(tokens[end - 1], ")");
    if (bracketed) --end;
    // "a/b" ends two tokens after its "/", "a/b*" three.
    for (size_t back = 3; back >= 2; --back) {
        if (end < back + 1) continue;
        std::optional<WrittenRatio> ratio = written_ratio(tokens.first(end), end - back);
        // "..., not the zib ratio z/y", "...? I know z/y": a ratio ruled out, or a clause's object, is not asked.
        const auto before = std::views::reverse(tokens.first(ratio ? ratio->start : 0)) |
                            std::views::take_while([](const Token& t) { return t.kind == TokenKind::Word; });
        if (std::ranges::any_of(before, [](const Token& t) { return t.lower == "not" || is_subject_pronoun(t.lower); }))
            return std::nullopt;
        if (ratio && ratio->end == end && !unit_of(ratio->text) &&
            (!bracketed || (ratio->start > 0 && is_symbol(tokens[ratio->start - 1], "("))))
            return ratio;
    }
    return std::nullopt;
}

AskedOutput read_asked_output(const ProcedureSpec& procedure, const CapabilityWords& capability,
                              const QuestionWords& question) {
    const std::vector<std::string> words = words_before_topic(capability, question.asked_words);
    const std::optional<std::string> head = head_word(words);
    if (question.unit_alone.second > 0) return by_unit_alone(procedure, capability, question);
    if (const OutputSpec* counted = output_counted_per(procedure, capability, question.count_asked))
        return {in_asked_unit(*question.vocabulary, procedure, counted->symbol, question), false};
    if (const OutputSpec* written = symbol_after_comma(procedure, question)) return {written->symbol, false, true};
    if (const OutputSpec* closing = output_of_closing_ratio(procedure, question)) return {closing->symbol, false, true};
    if (const OutputSpec* named =
            symbol_among_described(procedure, capability, words, question.tokens.subspan(question.asked_range.first)))
        return {named->symbol, false, true};
    if (question.asked_ratio) return by_ratio(procedure, capability, *question.asked_ratio, question);
    if (!head) return by_overlap_or_unit(procedure, capability, question);

    const WordSet heads = words.size() < question.asked_words.size() ? forms_in_full(*question.vocabulary, *head)
                                                                     : question.asked_head_forms;
    // The outputs the head noun names, or all of them where it names none.
    const auto names_head = [&](const OutputSpec& spec) { return names_head_word(capability.of(spec), heads, *head); };
    const bool noun_of_output = std::ranges::any_of(procedure.outputs, names_head);

    // Of those, the ones holding the head in any of the model's forms ("run-off" is the symbol "ro"), and the
    // most asked words; an extremum word counts where it says what it says of the asked noun (extreme_tells).
    std::vector<const OutputSpec*> fitting = every_output(procedure);
    std::erase_if(fitting, [&](const OutputSpec* output) {
        const QuantityWords& quantity = capability.of(*output);
        return (noun_of_output && !names_head(*output)) ||
               reverses_asked_ratio(quantity, question.asked_joined_pairs, *question.vocabulary) ||
               !holds_any(quantity.words_and_symbol, heads);
    });
    const auto score = [&](const OutputSpec& output) {
        const QuantityWords& quantity = capability.of(output);
        return static_cast<size_t>(std::ranges::count_if(words, [&](const std::string& w) {
            return quantity.words_and_symbol.contains(w) &&
                   extreme_tells(*question.vocabulary, question.asked_extremes, w, quantity);
        }));
    };
    std::vector<const OutputSpec*> holders = scoring_most(fitting, 0, score);
    // The noun of the capability's name and of no output, with no other asked word naming an output
    // ("bi-elliptic transfer" beside "total transfer time"), asks for the capability.
    if (!noun_of_output && (holders.empty() || score(*holders.front()) <= 1) && capability.name_head == *head)
        holders.clear();
    if (const OutputSpec* compound = compound_after_of(procedure, capability, question, holders))
        return {in_asked_unit(*question.vocabulary, procedure, compound->symbol, question), false};
    // A head no output ends with (the capability's name, "glide" of the glide angle) leaves the output to the
    // words closing the question ("orbit 420 km period", "glide 3000 m L/D 15 range"), as a symbol written there.
    const auto ends_with_head = [&](const OutputSpec* output) { return capability.of(*output).last_head == *head; };
    if (std::ranges::none_of(holders, ends_with_head))
        if (std::optional<std::string> closing = output_named_by_closing_words(procedure, capability, question))
            return {in_asked_unit(*question.vocabulary, procedure, *closing, question), false, true};
    if (!holders.empty())
        return among_tied(procedure, capability,
                          most_in_their_names(capability, nearest_the_head(capability, holders, question), words),
                          question);
    if (const OutputSpec* keyword = output_of_keyword_symbol(procedure, *head))
        return {in_asked_unit(*question.vocabulary, procedure, keyword->symbol, question), false};
    return by_name(procedure, capability, heads);
}

std::vector<const OutputSpec*> every_output(const ProcedureSpec& procedure) {
    std::vector<const OutputSpec*> outputs;
    for (const OutputSpec& output : procedure.outputs) outputs.push_back(&output);
    return outputs;
}

AskedOutput asked_output_of(const ProcedureSpec& procedure, const CapabilityWords& capability,
                            const QuestionWords& question) {
    for (const AskedOfCapability& read : question.asked_outputs)
        if (read.procedure == &procedure && read.words == &capability) return read.asked;
    AskedOutput asked = read_asked_output(procedure, capability, question);
    question.asked_outputs.push_back({&procedure, &capability, asked});
    return asked;
}

const OutputSpec* output_of_keyword_symbol(const ProcedureSpec& procedure, const std::string& word) {
    const std::string* keyword =
        first_of(procedure.keywords, [&](const std::string& written) { return lowers_to(written, word); });
    if (keyword == nullptr) return nullptr;
    return sole(procedure.outputs, [&](const OutputSpec& output) {
        const std::string& symbol = output.symbol;
        return symbol.find('_') == std::string::npos && keyword->starts_with(symbol) &&
               lower_letters(std::string_view(*keyword).substr(symbol.size()));
    });
}

}  // namespace ov
