// The labels a stated value is written with that say it is another quantity's than the input's,
// one check a shape of label: the reader asks each of them before it places a value by its words.
#include "ask/readers/reader_state.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <ranges>
#include <string>

#include "ask/search/token.h"
#include "ask/search/words.h"
#include "ask/words/number_words.h"
#include "ask/words/reader_words.h"
#include "ask/words/written_notation.h"
#include "base/num/float_text.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/units/unit.h"

namespace ov {
namespace {

// Whether a quantity of the capability other than the input writes `word` right before `noun` in its name.
bool names_quantity_of_capability(const ReaderState& state, const WordSet& input_words, const std::string& word,
                                  const std::string& noun) {
    const auto writes = [&](const QuantityWords& quantity) {
        // The input's own words are the very set it is read with.
        if (&quantity.words == &input_words || !quantity.words.contains(word) || !quantity.words.contains(noun))
            return false;
        return std::ranges::adjacent_find(quantity.head, [&](const std::string& one, const std::string& next) {
                   return normalize_word(one) == word && normalize_word(next) == noun;
               }) != quantity.head.end();
    };
    return state.words.any_quantity(writes);
}

// The value has words of its own after it, all of them the input's: "for 2 km height".
bool own_words_are_the_input(std::span<const Token> tokens, size_t after, const WordSet& input_words) {
    bool own = false;
    for (size_t k = after; k < tokens.size() && tokens[k].kind == TokenKind::Word; ++k) {
        const std::string word = normal_word(tokens[k]);
        if (is_phrase_stop_word(plain_word(tokens[k]))) break;
        if (is_stop_word(word)) continue;
        if (!input_words.contains(word)) return false;
        own = true;
    }
    return own;
}

// How many tokens from `k` write one subscripted symbol: the word, and a comma glued between it
// and a second subscript glued after it ("C_D,0").
size_t symbol_length(const std::vector<Token>& tokens, size_t k) {
    if (!glued(tokens, k + 1) || !is_symbol(tokens[k + 1], ",") || !glued(tokens, k + 2)) return 1;
    const Token& second = tokens[k + 2];
    const bool short_word = second.kind == TokenKind::Word && second.text.size() <= 2;
    const bool digits = second.kind == TokenKind::Number && all_digits(second.text);
    return short_word || digits ? 3 : 1;
}

void read_plain(Token& token, const std::string& plain) {
    token.text = plain;
    token.lower = lower_case(plain);
}

// The one symbol of the model a written symbol spells, "_" and "," aside: a letter set off before a symbol of no kind
// the letter is not names that symbol alone ("V_TAS" as TAS); a word with Greek letters spells each by its name, by the
// model's word for the name ("ε_min" as eps_min) or, the Δ of a difference, as "d" ("Δv" as dv), the symbol written
// with the unit suffix of an output or none ("αi" as alpha_i_deg); none when several are.
std::string symbol_spelt(const std::string& written, const ReaderModel& reader) {
    constexpr size_t LONGEST_SYMBOL = 12;  // characters: a longer word is no symbol, and would have many spellings
    const std::string letters = without_marks(written);
    if (character_count(letters) < 2 || character_count(letters) > LONGEST_SYMBOL) return {};
    const auto letter = reader.word_dimensions.find(lower_case(written.substr(0, 1)));
    const auto named = reader.word_dimensions.find(lower_case(letters.substr(1)));
    const auto of_letter = [&](const Dimension& kind) { return listed(letter->second, kind); };
    if (written.find('_') == 1 && letter != reader.word_dimensions.end() && named != reader.word_dimensions.end() &&
        reader.whole_symbols.contains(named->first) && std::ranges::all_of(named->second, of_letter))
        return letters.substr(1);
    if (is_ascii(written) || greek_joined(written)) return {};
    std::vector<std::string> spelt{""};
    for (const TextChar& c : text_characters(letters)) {
        const std::string name = normalize_word(c.bytes);
        WordSet ways = name == c.bytes ? WordSet{lower_case(name)} : forms_in_full(reader.vocabulary, name);
        if (name == "delta") ways.insert("d");
        std::vector<std::string> longer;
        for (const std::string& before : spelt)
            for (const std::string& way : ways) longer.push_back(before + way);
        spelt = std::move(longer);
    }
    const std::string* symbol = sole(std::views::keys(reader.quantities_with_symbol), [&](const std::string& symbol) {
        const std::string key = without_marks(lower_case(symbol));
        return std::ranges::any_of(spelt, [&](const std::string& way) {
            return key == way || std::ranges::any_of(reader.vocabulary.output_units, [&](const OutputUnit& unit) {
                       return key == way + without_marks(lower_case(unit.suffix));
                   });
        });
    });
    return symbol != nullptr ? *symbol : std::string();
}

// "p_2/p_1", "p over p star": a ratio with a subscripted side, or said in words, reads as written plain ("p2/p1",
// "p/p*") where a procedure writes that ratio and none writes it as it stands.
void read_ratios_written_otherwise(std::vector<Token>& tokens, const ReaderModel& reader,
                                   std::vector<std::string>& notes) {
    for (size_t mid = 1; mid + 1 < tokens.size(); ++mid) {
        Token &left = tokens[mid - 1], &right = tokens[mid + 1];
        const bool said = tokens[mid].lower == "over";
        const bool star = said && mid + 2 < tokens.size() && tokens[mid + 2].lower == "star";
        const std::string written = written_text(std::span<const Token>(tokens).subspan(mid - 1, star ? 4 : 3));
        const std::string plain = without_marks(left.text) + "/" + without_marks(right.text) + (star ? "*" : "");
        if (left.kind != TokenKind::Word || right.kind != TokenKind::Word ||
            !(said || (is_symbol(tokens[mid], "/") && glued(tokens, mid) && glued(tokens, mid + 1))) ||
            !reader.written_ratios.contains(lower_case(plain)) || reader.written_ratios.contains(lower_case(written)))
            continue;
        notes.push_back("'" + written + "' read as '" + plain + "'");
        for (Token* side : {&left, &right}) read_plain(*side, without_marks(side->text));
        tokens[mid] = symbol_token("/");
        right.space_before = false;
        if (star) tokens[mid + 2] = symbol_token("*");
    }
}

// A label the model's own number code wrote ("LV350" read as "LV gauge level 35000 ft"): the
// code says how the model reads its number, which goes to the input its words fit, kind or not.
bool written_by_code(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t k) {
    return k > 0 && listed(vocabulary.number_codes | std::views::transform(&NumberCode::word), tokens[k - 1].lower);
}

// Whether a word the model names kinds by, as written, stands among the few words before `noun`:
// most labels hold none, and need no closer look.
bool kind_word_before(const ModelVocabulary& vocabulary, std::span<const Token> tokens, size_t noun) {
    constexpr size_t LONGEST_LABEL = 4;  // words of a label before its noun
    for (size_t j = noun; j-- > 0 && noun - j <= LONGEST_LABEL && tokens[j].kind == TokenKind::Word;)
        if (vocabulary.kind_qualifiers.contains(tokens[j].lower)) return true;
    return false;
}

// Whether the token at `k` ends the label written after a value: the end, a mark that is no
// label's link, or a stop word. A label running on into a number is that number's ("5 m blip zorp 3 m").
bool ends_label_after(std::span<const Token> tokens, size_t k) {
    if (k >= tokens.size()) return true;
    const Token& token = tokens[k];
    if (token.kind == TokenKind::Word) return is_stop_word(token.lower) && !links_label_to_value(token);
    return token.kind != TokenKind::Number && !links_label_to_value(token);
}

// "5 m blip zorp" for an input named "plain zorp": the value's unit runs straight into a word the
// model names kinds by, not the input's, and then the input's noun, which ends the label.
bool labelled_after_as_other_kind(const ModelVocabulary& vocabulary, std::span<const Token> tokens,
                                  const StatedNumber& number, const QuantityWords& input) {
    const size_t kind = number.position + number.span + 1;
    if (kind + 1 >= tokens.size() || tokens[kind].kind != TokenKind::Word || tokens[kind + 1].kind != TokenKind::Word)
        return false;
    const std::string word = normal_word(tokens[kind]);
    if (!vocabulary.kind_qualifiers.contains(word) || is_sum_word(word) ||
        holds_any(input.words, forms_in_full(vocabulary, word)))
        return false;
    const std::string noun = content_form(plain_word(tokens[kind + 1]));
    return !noun.empty() && holds_any(input.words, forms_in_full(vocabulary, noun)) &&
           ends_label_after(tokens, kind + 2);
}

// "blip zorp 5 m": the label before the value, read back from it.
bool labelled_before_as_other_kind(const ModelVocabulary& vocabulary, std::span<const Token> tokens,
                                   const StatedNumber& number, const QuantityWords& input) {
    size_t k = number.position;
    if (k > 0 && links_label_to_value(tokens[k - 1])) --k;
    if (k < 2 || tokens[k - 1].kind != TokenKind::Word || !kind_word_before(vocabulary, tokens, k - 1)) return false;
    const std::string noun = content_form(plain_word(tokens[k - 1]));
    if (noun.empty() || !holds_any(input.words, forms_in_full(vocabulary, noun))) return false;
    for (size_t j = k - 1; j-- > 0;) {
        const std::string word = normal_word_at(tokens, j);
        if (word.empty() || is_phrase_stop_word(plain_word(tokens[j])) || is_generic_word(word)) return false;
        if (holds_any(input.words, forms_in_full(vocabulary, word))) continue;
        return vocabulary.kind_qualifiers.contains(word) && !is_sum_word(word) &&
               !written_by_code(vocabulary, tokens, j);
    }
    return false;
}

// The reference an input's meaning measures it from ("angle below the zab"), before its explanation in brackets.
std::optional<StatedReference> meaning_reference(const ReaderState& state, const InputSpec& input) {
    const std::vector<Token>& meaning = state.words.of(input).meaning;
    for (size_t k = 0; k < meaning.size() && meaning[k].text != "("; ++k)
        if (std::optional<StatedReference> found = reference_at(meaning, k, state.reader.vocabulary)) return found;
    return std::nullopt;
}

// "above" and "below" one reference are its two sides.
bool other_side(const std::string& one, const std::string& other) {
    return (one == "above" && other == "below") || (one == "below" && other == "above");
}

// Whether the label's words are written from `first` on.
bool written_from(std::span<const Token> tokens, size_t first, const std::vector<std::string>& label) {
    const auto is_word = [](const Token& token, const std::string& word) {
        return token.kind == TokenKind::Word && token.lower == word;
    };
    return first + label.size() <= tokens.size() &&
           std::ranges::equal(tokens.subspan(first, label.size()), label, is_word);
}

// Whether the label is written as the symbol: as written for one letter ("a" is also a word),
// in either case for longer ones ("cas" for CAS).
bool writes_symbol(const Token& label, const std::string& symbol) {
    return symbol.size() == 1 ? label.text == symbol : ascii_lowers_to(symbol, label.lower);
}

// Whether the acronym stands for words the input lacks in every form the model writes, and for no topic of the
// capability.
bool acronym_of_other(const ReaderState& state, const Token& label, const QuantityWords& input) {
    const std::vector<std::string>* words = acronym_words(state.reader.vocabulary, label.lower);
    return words != nullptr && !state.words.described.contains(label.lower) &&
           std::ranges::any_of(*words, [&](const std::string& word) {
               return !holds_any(input.words, forms_in_full(state.reader.vocabulary, normalize_word(word)));
           });
}

// Whether the label is letters and a number written as a subscript ("V2", "p1") where the symbol is the same letters
// with another subscript ("VLO", "p0"): a quantity at another station or of another kind than the input.
bool other_subscript(const Token& label, const std::string& symbol) {
    const std::string& text = label.lower;
    const size_t digits = text.find_first_of("0123456789");
    if (digits == 0 || digits == std::string::npos || !all_digits(std::string_view(text).substr(digits))) return false;
    const std::string lower = lower_case(symbol);
    return lower.size() > digits && lower.starts_with(text.substr(0, digits)) && lower != text;
}

// The word tokens labelling the number: those right before it, back to a value, a mark or a word
// opening another clause ("at sea level and the ceiling is 9 km": the ceiling's label is no sea level's).
std::span<const Token> label_before(std::span<const Token> tokens, size_t position) {
    size_t first = position;
    while (first > 0 && tokens[first - 1].kind == TokenKind::Word && !ends_value_clause(tokens[first - 1])) --first;
    return tokens.subspan(first, position - first);
}

bool of_rule_sort(const QuantityWords& words, const ImpliedInput& rule) {
    return words.dimension == rule.dimension && words.lower_meaning.find(rule.meaning) != std::string::npos;
}

// Whether the capability takes another input than `input` of the rule's sort.
bool takes_other_input_of(const ReaderState& state, const ImpliedInput& rule, const InputSpec& input) {
    for (size_t k = 0; k < state.procedure.inputs.size(); ++k)
        if (&state.procedure.inputs[k] != &input && of_rule_sort(state.words.inputs[k], rule)) return true;
    return false;
}

// The rule's value in SI ("0 m"); none when it is not a number and a unit.
std::optional<double> rule_si_value(const ImpliedInput& rule) {
    double number = 0.0;
    const auto [end, error] = std::from_chars(rule.value.data(), rule.value.data() + rule.value.size(), number);
    if (error != std::errc{} || end == rule.value.data() + rule.value.size()) return std::nullopt;
    const auto unit = parse_unit(std::string_view(end, rule.value.data() + rule.value.size() - end).substr(1));
    if (!unit) return std::nullopt;
    return number * unit->factor + unit->offset;
}

// Whether the word right before the number names an input not of the rule's sort ("zib 5 kPa").
bool labelled_by_other_input(const ReaderState& state, size_t position, const ImpliedInput& rule) {
    size_t before = position;
    if (before > 0 && is_mark_of(state.tokens[before - 1], "=:")) --before;
    if (before == 0 || state.tokens[before - 1].kind != TokenKind::Word) return false;
    const std::string word = normal_word(state.tokens[before - 1]);
    return std::ranges::any_of(state.words.inputs, [&](const QuantityWords& words) {
        return !of_rule_sort(words, rule) && (words.whole_symbol == word || words.meaning_word_set.contains(word));
    });
}

// Whether a number outside the label, other than the one labelled, has a unit of the rule's dimension and a value other
// than the rule's, and no other input's word names it: a condition the phrase does not say.
bool states_other_value(const ReaderState& state, size_t label_first, size_t position, const ImpliedInput& rule) {
    const std::optional<double> implied = rule_si_value(rule);
    for (size_t p = 0; p < state.tokens.size(); ++p) {
        if (state.tokens[p].kind != TokenKind::Number || (p >= label_first && p <= position)) continue;
        const std::optional<UnitRun>& unit = state.unit_after(p);
        if (!unit || unit->unit.dim != *rule.dimension || labelled_by_other_input(state, p, rule)) continue;
        const double value = state.tokens[p].value * unit->unit.factor + unit->unit.offset;
        if (!implied || std::abs(value - *implied) > 1e-9 * std::max(1.0, std::abs(*implied))) return true;
    }
    return false;
}

}  // namespace

bool label_names_other_quantity(const ReaderState& state, const StatedNumber& number, const WordSet& input_words) {
    const std::span<const Token> tokens = state.tokens;
    // "zorp ratio across the blip is 2": a label "is" joins to the value is read back from before its preposition.
    size_t from = number.position;
    if (from > 0 && is_linking_verb(tokens[from - 1].lower)) from -= label_before(tokens, from).size();
    while (from < number.position && !is_phrase_stop_word(plain_word(tokens[from]))) ++from;
    for (size_t k = from; k >= 2 && k <= tokens.size(); --k) {
        const std::string noun_word = normal_word_at(tokens, k - 1), word = normal_word_at(tokens, k - 2);
        if (noun_word.empty() || !input_words.contains(noun_word) || word.empty() ||
            is_phrase_stop_word(plain_word(tokens[k - 2])) || is_generic_word(word))
            return false;
        if (input_words.contains(word)) continue;
        if (is_sum_word(word) || listed(state.words.name, word) ||
            !names_quantity_of_capability(state, input_words, word, noun_word))
            return false;
        if (!holds_any(input_words, forms_in_full(state.reader.vocabulary, word))) return true;
    }
    return false;
}

bool labels_other_kind(const ReaderState& state, const StatedNumber& number, const InputSpec& spec) {
    const ModelVocabulary& vocabulary = state.reader.vocabulary;
    const QuantityWords& input = state.words.of(spec);
    // Only where a word the model names kinds by qualifies the input's noun ("plain" of "plain zorp speed").
    if (input.head.size() < 2 ||
        !holds_any(vocabulary.kind_qualifiers, std::span(input.head).first(input.head.size() - 1)))
        return false;
    // "my true airspeed: 140 kt CAS": the asked words before a colon label no value that the input's
    // own word labels after it.
    const size_t p = number.position, after = p + number.span + 1;
    const bool own_after = input.words.contains(normal_word_at(state.tokens, after));
    const bool asked_before =
        own_after && p > 0 && links_label_to_value(state.tokens[p - 1]) && asked_head_ends_at(state, p - 1);
    return (!asked_before && labelled_before_as_other_kind(vocabulary, state.tokens, number, input)) ||
           labelled_after_as_other_kind(vocabulary, state.tokens, number, input);
}

bool measured_otherwise(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    if (number.position == 0) return false;
    const std::string& before = state.tokens[number.position - 1].lower;
    if (before != "towards" && before != "toward" && before != "to") return false;
    // The last word of the input's meaning before its explanation in brackets ("where it blows from (true)").
    const std::vector<Token>& meaning = state.words.of(input).meaning;
    const auto explained = std::ranges::subrange(meaning.begin(), std::ranges::find(meaning, "(", &Token::text));
    const auto last = std::ranges::find(explained | std::views::reverse, TokenKind::Word, &Token::kind);
    return last.base() != explained.begin() && last->lower == "from";
}

ReferenceFit reference_fit(const ReaderState& state, size_t position, const InputSpec& input) {
    static const Dimension of_angle = parse_unit("rad")->dim;
    const std::optional<StatedReference>& stated = state.question.references[position];
    if (!stated || state.words.of(input).dimension != of_angle) return ReferenceFit::Unstated;
    // An input whose meaning names no reference takes the angle as written ("ramp 10 deg to the zib").
    const std::optional<StatedReference> measured = meaning_reference(state, input);
    if (!measured) return ReferenceFit::Unstated;
    if (measured->entry != stated->entry || other_side(measured->relation, stated->relation))
        return ReferenceFit::Unreadable;
    if (measured->perpendicular == stated->perpendicular) return ReferenceFit::Same;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    if (!unit || unit->unit.dim != of_angle) return ReferenceFit::Unreadable;
    const double angle = state.tokens[position].value * unit->unit.factor;
    return angle >= 0.0 && angle <= std::numbers::pi / 2 ? ReferenceFit::Perpendicular : ReferenceFit::Unreadable;
}

std::string complement_text(const ReaderState& state, size_t position, const UnitRun& meant) {
    const double right_angle = std::numbers::pi / 2 / meant.unit.factor;
    const double value = right_angle - state.tokens[position].value * meant.scale;
    return format_significant(value, 12) + " " + meant.text;
}

void note_complement(ReaderState& state, size_t position, const InputSpec& input, const std::string& value) {
    const std::optional<StatedReference>& stated = state.question.references[position];
    const std::optional<StatedReference> measured = meaning_reference(state, input);
    if (!stated || !measured) return;
    const std::optional<UnitRun>& unit = state.unit_after(position);
    state.note(state.tokens[position].text + (unit ? " " + unit->text : "") + " " + stated->relation + " the " +
               stated->word + " read as " + value + " " + measured->relation + " the " + measured->word);
}

bool labelled_as_no_input(const ReaderState& state, const StatedNumber& number) {
    const std::span<const Token> tokens = state.tokens;
    size_t before = number.position;
    if (before > 0 && links_label_to_value(tokens[before - 1])) --before;  // "setting of 1020", "setting = 1020"
    const size_t after = number.position + number.span + 1;
    return std::ranges::any_of(state.reader.vocabulary.labels_of_no_input, [&](const std::vector<std::string>& label) {
        return (before >= label.size() && written_from(tokens, before - label.size(), label)) ||
               written_from(tokens, after, label);
    });
}

bool labelled_by_other_symbol(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    size_t k = number.position;
    const bool said = k > 0 && is_mark_of(state.tokens[k - 1], "=:");
    if (said) --k;
    if (k == 0 || state.tokens[k - 1].kind != TokenKind::Word) return false;
    const Token& label = state.tokens[k - 1];
    if (is_stop_word(label.lower) || writes_symbol(label, input.symbol)) return false;
    // A label after a "/" is the lower part of a ratio ("p2/p1 = 5"), not a symbol of its own.
    const bool alone = k < 2 || state.tokens[k - 2].text != "/";
    if (acronym_of_other(state, label, state.words.of(input)) ||
        (said && alone && other_subscript(label, input.symbol)))
        return true;
    // "s 16 m^2" beside a length s: a value in a unit of another dimension is none of the quantity.
    const auto written = [&](const auto& quantity) {
        if (!writes_symbol(label, quantity.symbol)) return false;
        const auto kind = state.model.kinds.find(quantity.kind);
        return !number.unit || kind == state.model.kinds.end() || is_dimensionless(number.unit->unit.dim) ||
               unit_for_dimension(*number.unit, kind->second.dim).has_value();
    };
    return std::ranges::any_of(state.procedure.inputs, written) ||
           std::ranges::any_of(state.procedure.outputs, written);
}

bool labelled_at_other_condition(const ReaderState& state, const StatedNumber& number, const InputSpec& input) {
    const std::span<const Token> label = label_before(state.tokens, number.position);
    const size_t first = number.position - label.size();
    const auto starts = state.question.implied_phrase_starts.begin();
    if (label.size() < 2 || std::none_of(starts + first, starts + number.position, [](bool start) { return start; }))
        return false;
    const std::vector<std::string> pieces = word_pieces(label);
    const QuantityWords& own = state.words.of(input);
    for (const ImpliedInput& rule : state.reader.vocabulary.implied_inputs) {
        const auto at = std::ranges::search(pieces, rule.phrase);
        // The phrase qualifies the noun after it, and stands in no name of the input ("zib surface").
        // A value of the condition's own sort ("from zib level to 3 km") is no value at it.
        if (rule.value.empty() || !rule.dimension || at.empty() || at.end() == pieces.end() ||
            of_rule_sort(own, rule) || words_occur(rule.phrase, word_pieces(own.meaning)))
            continue;
        const bool inside_own_name =
            holds_any(own.meaning_word_set, std::ranges::subrange(pieces.begin(), at.begin()), normalize_word);
        if (!inside_own_name && takes_other_input_of(state, rule, input) &&
            states_other_value(state, first, number.position, rule))
            return true;
    }
    return false;
}

bool labelled_by_end_of_change(const ReaderState& state, size_t position) {
    if (position < 3 || position > state.tokens.size()) return false;
    const Token& head = state.tokens[position - 3];
    const auto is_end = [&](const std::string& word) {
        return std::ranges::any_of(state.reader.vocabulary.end_words,
                                   [&](const auto& end) { return listed(end.second, word); });
    };
    return state.tokens[position - 1].kind == TokenKind::Word && state.tokens[position - 2].lower == "of" &&
           head.kind == TokenKind::Word &&
           std::ranges::any_of(forms_in_full(state.reader.vocabulary, head.lower), is_end);
}

bool names_by_quantity_read_as(const ReaderState& state, const StatedNumber& number, const InputSpec& input,
                               const std::string& word) {
    const std::optional<Dimension>& dimension = state.kind_dimension(input);
    if (!dimension || !number.unit || number.unit->unit.dim != *dimension) return false;
    const WordSet words = forms_in_full(state.reader.vocabulary, word);
    return std::ranges::any_of(state.reader.vocabulary.values_read_as, [&](const ValueReadAs& rule) {
        return rule.capability_keywords.empty() && rule.from_unit && rule.from_unit->dim == *dimension &&
               words.contains(rule.meaning);
    });
}

bool unit_before_label_mark(const ReaderState& state, const StatedNumber& number) {
    const size_t mark = number.position;
    if (!number.unit || number.pure || mark < 4 || mark > state.tokens.size()) return false;
    const std::span<const Token> tokens = state.tokens;
    if (!is_mark_of(tokens[mark - 1], "=:") || tokens[mark - 3].text != "/" ||
        tokens[mark - 2].kind != TokenKind::Word || tokens[mark - 4].kind != TokenKind::Word)
        return false;
    const auto unit = parse_unit(tokens[mark - 4].text + "/" + tokens[mark - 2].text);
    return unit.has_value() && !is_dimensionless(unit->dim);
}

bool introduced_as_condition(std::span<const Token> tokens, size_t position, size_t span, const WordSet& input_words) {
    if (position == 0 || position > tokens.size()) return false;
    size_t before = position - 1;
    const bool article = is_article(tokens[before]);
    if (article && before == 0) return false;
    if (article) --before;
    const std::string& word = tokens[before].lower;
    const bool introduced = word == "at" || word == "for" || (article && word == "of");
    return introduced && own_words_are_the_input(tokens, position + span + 1, input_words);
}

// "AR10", "at35000ft", "V200kt": letters and a whole number typed as one word, with a unit glued after it or none
// where the letters (two or more) name a quantity of the model, read as typed apart; kept whole where the number starts
// with 0 ("CL0") or the letters and its first digits spell a symbol of the model ("M12": M1 = 2 or M = 12?).
std::vector<Token> typed_apart(const Token& token, const ReaderModel& reader, std::vector<std::string>& notes) {
    const std::string& word = token.lower;
    const size_t digits = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
    const size_t unit = word.find_first_not_of("0123456789", digits);
    const auto symbol = [&](size_t end) { return reader.symbols.contains(word.substr(0, end)) && word[end] != '0'; };
    if (digits == 0 || digits >= word.size() || word[digits] < '1' || word[digits] > '9' ||
        std::ranges::any_of(std::views::iota(digits + 1, std::min(unit, word.size()) + 1), symbol))
        return {};
    std::vector<Token> apart = tokenize(token.text.substr(0, digits) + " " + token.text.substr(digits));
    const std::optional<UnitRun> glued_unit = read_unit_after_number(apart, 1);
    const bool named = unit == word.npos && digits > 1 && reader.word_dimensions.contains(word.substr(0, digits));
    if (glued_unit ? glued_unit->count + 2 != apart.size() : !named) return {};
    apart.front().space_before = token.space_before;
    notes.push_back("'" + token.text + "' read as '" + written_text(apart) + "'");
    return apart;
}

std::vector<Token> read_written_subscripts(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes) {
    read_ratios_written_otherwise(tokens, reader, notes);
    for (size_t k = 0; k < tokens.size(); ++k) {
        if (std::vector<Token> apart = typed_apart(tokens[k], reader, notes); !apart.empty())
            tokens.insert(tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k)), apart.begin(), apart.end());
        Token& token = tokens[k];
        if (token.kind != TokenKind::Word || (is_ascii(token.text) && token.text.find('_') == std::string::npos))
            continue;
        const size_t length = symbol_length(tokens, k);
        const std::string written = written_text(std::span<const Token>(tokens).subspan(k, length));
        std::string plain = without_marks(written);
        // A subscripted word that is a symbol of the model stays as written, unless only its plain form is a symbol in
        // the very letter case written ("A_t" is At where the model has a_t and At).
        if (length == 1 && reader.whole_symbols.contains(normalize_word(token.lower)) &&
            (reader.quantities_with_symbol.contains(token.text) || !reader.quantities_with_symbol.contains(plain)))
            continue;
        if (!reader.whole_symbols.contains(normalize_word(lower_case(plain)))) plain = symbol_spelt(written, reader);
        if (plain.empty() || plain == written) continue;
        notes.push_back("'" + written + "' read as '" + plain + "'");
        read_plain(token, plain);
        tokens.erase(tokens.begin() + static_cast<std::ptrdiff_t>(k + 1),
                     tokens.begin() + static_cast<std::ptrdiff_t>(k + length));
    }
    return tokens;
}

// "aspect ratio eight oswald ...", "its L/D is seventeen how far": a lone count word after the name of a pure number
// (its word or symbol, or a ratio the model writes), or after "is" or "of" after it, is its value, as the count word
// closing a clause is; not "one", nor one counting a plural noun after "of" ("of three identical stages"), nor "zero",
// a subscript said ("CD zero of 0.025").
std::vector<Token> read_counts_after_names(std::vector<Token> tokens, const ReaderModel& reader,
                                           std::vector<std::string>& notes) {
    const auto plural = [&](size_t j) {
        return j < tokens.size() && !is_stop_word(tokens[j].lower) &&
               normalize_word(tokens[j].lower) != tokens[j].lower;
    };
    const auto names_pure_number = [&](size_t k) {
        const auto named = reader.word_dimensions.find(normalize_word(tokens[k].lower));
        const std::optional<WrittenRatio> ratio = k > 0 ? written_ratio(tokens, k - 1) : std::nullopt;
        return (ratio && reader.written_ratios.contains(ratio->text)) ||
               (named != reader.word_dimensions.end() &&
                std::ranges::all_of(named->second, [](const Dimension& pure) { return is_dimensionless(pure); }));
    };
    for (size_t k = 1; k < tokens.size(); ++k) {
        const bool linked = k >= 2 && links_label_to_value(tokens[k - 1]);
        if (tokens[k].kind != TokenKind::Word || tokens[k].lower == "one" || tokens[k].lower == "zero" ||
            (linked && (plural(k + 1) || plural(k + 2))) || !names_pure_number(k - 1 - linked))
            continue;
        const std::vector<Token> read = read_number_words(std::vector{word_token("is", "is"), tokens[k]}, notes);
        if (read.back().kind == TokenKind::Number) tokens[k] = read.back();
    }
    return tokens;
}

}  // namespace ov
