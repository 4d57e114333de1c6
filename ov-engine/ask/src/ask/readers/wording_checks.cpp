#include "ask/readers/reader_state.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "ask/readers/closing_fragment.h"
#include "ask/readers/defining_qualifier.h"
#include "ask/readers/extremum_modifier.h"
#include "ask/search/words.h"
#include "ask/words/asked_around_head.h"
#include "ask/words/asked_beyond_tied.h"
#include "ask/words/asked_by_dimension.h"
#include "ask/words/asked_count.h"
#include "ask/words/asked_output.h"
#include "ask/words/asked_predicate.h"
#include "ask/words/count_words.h"
#include "ask/words/keyword_symbol.h"
#include "ask/words/unit_variants.h"
#include "ask/words/written_formula.h"
#include "ask/words/written_notation.h"
#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"

namespace ov {
namespace {

constexpr float PRIMARY_BONUS = 1.5f;
constexpr size_t MOST_SIBLINGS = 64;
constexpr size_t SHORTEST_ASKED_WORD = 3;
constexpr size_t SHORTEST_MENTIONED_WORD = 2;

constexpr std::array<std::string_view, 30> OPERATION_WORDS = {
    "divided", "divide",     "ratio",    "times",       "plus",       "minus",    "multiplied", "multiply",
    "product", "squared",    "square",   "root",        "twice",      "double",   "triple",     "half",
    "adding",  "add",        "subtract", "subtracting", "difference", "quotient", "reciprocal", "inverse",
    "percent", "percentage", "fraction", "proportion",  "total",      "combined",
};

// A count written as a word ("a two bed garden") says how many, not what is asked.
bool is_number_word(std::string_view word) { return count_word_value(word).has_value(); }

bool is_operation_word(std::string_view word) {
    return std::find(OPERATION_WORDS.begin(), OPERATION_WORDS.end(), word) != OPERATION_WORDS.end();
}

// At least two characters, each an upper-case letter or an ASCII digit.
bool in_capitals(std::string_view text) {
    size_t count = 0;
    for (size_t at = 0; at < text.size(); ++count) {
        const auto byte = static_cast<unsigned char>(text[at]);
        const char32_t c = byte < 0x80 ? (++at, byte) : next_char(text, at);
        if (!is_upper_case_letter(c) && !is_ascii_digit(c)) return false;
    }
    return count >= 2;
}

bool acronym_like(std::string_view text) {
    return in_capitals(text) && std::any_of(text.begin(), text.end(), [](char c) { return !is_ascii_digit(c); });
}

std::vector<std::string> hyphen_pieces(std::string_view word) {
    std::vector<std::string> pieces;
    for (const std::string_view part : hyphen_parts(word)) pieces.push_back(normalize_word(part));
    return pieces;
}

size_t shared_words(const WordSet& a, const WordSet& b) {
    return std::count_if(a.begin(), a.end(), [&](const std::string& word) { return b.contains(word); });
}

class WordingChecks {
public:
    explicit WordingChecks(ReaderState& state)
        : state_(state),
          procedure_(state.procedure),
          words_(state.words),
          tokens_(state.tokens),
          question_(state.question.words),
          asked_phrase_(state.question.asked_phrase),
          threshold_(distinctive_threshold(state.index)) {}

    void run() {
        Reading& reading = state_.reading;
        const AskedOutput asked = asked_output_of(procedure_, words_, state_.question);
        reading.target = asked.symbol;
        // The main result of a tie is no answer to words that name another quantity of the model;
        // a sum word asking for the whole of it ("total zorp") names none.
        if (const std::optional<std::string> beyond =
                word_naming_a_quantity(state_.reader.vocabulary, state_.reader.quantity_words, beyond_the_whole(asked)))
            doubt(DoubtKind::AskedNotCapabilityWord, {*beyond});
        if (asked.symbol && !asked.by_symbol)
            if (auto told = output_told_by_predicate(procedure_, words_, state_.question, *asked.symbol)) {
                reading.target = std::move(told);
                told_by_predicate_ = true;
            }
        by_symbol_ = asked.by_symbol;
        formula_ = written_formula(tokens_, procedure_, words_);
        // A question that gives every input and asks for nothing but the capability itself
        // ("plain fold at Zeta 2.5") asks for its main result.
        // The words after it may still name one of its outputs ("Vp as an equivalent pace").
        if (!reading.target && !asked.named && reading.needs.empty() && asks_for_capability() &&
            declared_output(procedure_, procedure_.primary) != nullptr) {
            reading.target = output_named_after(procedure_, words_, state_.question).value_or(procedure_.primary);
            named_by_capability_ = true;
        }
        if (!reading.target) read_by_how_dimension();
        if (!reading.target && !asked.named) read_around_unnamed_head();
        if (!reading.target) doubt(DoubtKind::NoResultNamed);
        target_output_ = reading.target ? declared_output(procedure_, *reading.target) : nullptr;
        if (target_output_ != nullptr) check_closing_words();
        if (target_output_ != nullptr) check_unsaid_modifier();
        if (target_output_ != nullptr) check_unsaid_condition();
        if (target_output_ != nullptr) check_how_asked();
        if (target_output_ != nullptr) check_asked_unit();
        if (target_output_ != nullptr) check_count_asked();
        mention_check();
        sibling_check();
        asked_quantity();
        asked_words_against_capability();
        tail_words();
        // The output is shown in the unit the question names ("in <unit>"), whichever words
        // named it; the checks above read the words against the quantity itself.
        if (reading.target)
            reading.target = in_asked_unit(state_.reader.vocabulary, procedure_, *reading.target, state_.question);
    }

private:
    void doubt(DoubtKind kind, std::vector<std::string> details = {}) {
        state_.reading.doubts.push_back({kind, std::move(details)});
    }

    std::vector<std::string> beyond_the_whole(const AskedOutput& asked) const {
        std::vector<std::string> beyond = asked.beyond_tied;
        const OutputSpec* whole = asked.symbol ? declared_output(procedure_, *asked.symbol) : nullptr;
        if (whole != nullptr)
            std::erase_if(beyond, [&](const std::string& word) { return sum_word_asks_whole(state_, word, *whole); });
        return beyond;
    }

    // "how fast does the cart go": the adverb's dimension names the output; the cart is no asked word.
    void read_by_how_dimension() {
        std::optional<std::string> output = output_of_how_dimension(procedure_, words_, state_.question);
        if (!output) return;
        state_.reading.target = std::move(output);
        subject_aside_ = true;
    }

    // "zorp location": a head noun naming no quantity of the model leaves the output to the
    // words around it, and is then no word the capability need know.
    void read_around_unnamed_head() {
        const std::optional<AskedAroundHead> around =
            output_around_unnamed_head(procedure_, words_, state_.question, state_.reader.quantity_words);
        if (!around) return;
        state_.reading.target = around->symbol;
        head_set_aside_ = around->head;
    }

    // Words closing a question that has no intent word ask with it ("..., blip drag").
    void check_closing_words() {
        if (const std::optional<std::string> word = closing_word_of_another_quantity(state_, *target_output_))
            doubt(DoubtKind::AskedNotCapabilityWord, {*word});
    }

    // No asked word, or only words of the capability's name and its symbol-like keywords.
    bool asks_for_capability() const {
        const std::vector<std::string>& name = words_.name;
        for (const std::string& word : asked_phrase_.head)
            for (const std::string& piece : content_words(word))
                if (!is_generic_word(piece) && std::find(name.begin(), name.end(), piece) == name.end() &&
                    !keyword_symbol(piece))
                    return false;
        return true;
    }

    // A keyword written as a symbol that shortens the main result's symbol, its first letter
    // then others of it in order ("Vp" of V_peak), and that no input is written as, names
    // that result. Other such keywords ("Vx", "QRS") name other quantities.
    bool keyword_symbol(const std::string& word) const {
        const auto names_input = [&](const QuantityWords& input) { return input.whole_symbol == word; };
        if (std::any_of(words_.inputs.begin(), words_.inputs.end(), names_input)) return false;
        std::string primary = lower_case(procedure_.primary);
        std::erase(primary, '_');
        if (word.size() < 2 || primary.empty() || word.front() != primary.front()) return false;
        size_t at = 1;
        for (const char c : std::string_view(word).substr(1)) {
            at = primary.find(c, at);
            if (at == std::string::npos) return false;
            ++at;
        }
        return std::any_of(procedure_.keywords.begin(), procedure_.keywords.end(), [&](const std::string& keyword) {
            return keyword.find(' ') == std::string::npos && normalize_word(lower_case(keyword)) == word;
        });
    }

    // Whether the word at `k` is what "how many" counts ("how many times"): a count, not an operation.
    bool counted(size_t k) const { return k >= 2 && tokens_[k - 1].lower == "many" && tokens_[k - 2].lower == "how"; }

    // A word the reader took as a value, by a phrase the model says implies one.
    bool implying(const std::string& word) const { return state_.implying_words.contains(word); }
    // What moves, and where and when ("a 300 kg cart", "a field at 3000 ft"), in the model's
    // words: the setting of the question, never the quantity asked.
    bool scene_word(const std::string& word) const { return state_.reader.vocabulary.scene_words.contains(word); }

    // Whether a modifier of the asked output tells it from another output of this capability
    // named by the same noun ("total run-off" beside "run-off of each bed"); a modifier that
    // tells it from nothing need not be said.
    bool tells_from_other_output(const std::string& noun, const std::string& modifier) const {
        const std::string_view quantity = quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol);
        const std::vector<std::string> asked_pieces = asked_symbol_pieces();
        for (const OutputSpec& output : procedure_.outputs) {
            if (quantity_symbol(state_.reader.vocabulary, procedure_, output.symbol) == quantity) continue;
            // A piece of the target's symbol the question asks by ("Cg" of Cg_hub) tells it from
            // an output whose symbol lacks it.
            const std::vector<std::string> pieces = symbol_pieces(output.symbol);
            const auto lacks = [&](const std::string& piece) {
                return std::none_of(pieces.begin(), pieces.end(),
                                    [&](const std::string& own) { return normalize_word(own) == piece; });
            };
            if (std::any_of(asked_pieces.begin(), asked_pieces.end(), lacks)) continue;
            const std::vector<std::string>& head = words_.of(output).head;
            if (head.empty() || normalize_word(head.back()) != noun) continue;
            const bool has_modifier = std::any_of(head.begin(), head.end(), [&](const std::string& word) {
                const std::vector<std::string> pieces = hyphen_pieces(word);
                return std::find(pieces.begin(), pieces.end(), modifier) != pieces.end();
            });
            if (!has_modifier) return true;
        }
        return false;
    }

    // The asked words of two characters or more that are pieces of the target's symbol.
    std::vector<std::string> asked_symbol_pieces() const {
        std::vector<std::string> found;
        for (const std::string& piece : symbol_pieces(target_output_->symbol)) {
            const std::string normal = normalize_word(piece);
            const std::vector<std::string>& asked = state_.question.asked_words;
            if (character_count(normal) >= 2 && std::find(asked.begin(), asked.end(), normal) != asked.end())
                found.push_back(normal);
        }
        return found;
    }

    // "how long" asks for a time or a length: an output of another dimension is not what is asked.
    // An output in other units has the dimension of the one it repeats; one of a kind the model
    // does not list is a pure number.
    void check_how_asked() {
        const size_t intent = state_.question.intent.first;
        const HowAsked* how = how_asked(state_.reader.vocabulary, tokens_, intent);
        if (how == nullptr || how->units.empty()) return;
        const OutputSpec* quantity =
            declared_output(procedure_, quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol));
        const auto kind = state_.model.kinds.find((quantity != nullptr ? quantity : target_output_)->kind);
        const Dimension dimension = kind == state_.model.kinds.end() ? Dimension{} : kind->second.dim;
        const bool fits = std::any_of(how->units.begin(), how->units.end(), [&](const std::string& unit) {
            const auto parsed = parse_unit(unit);
            return parsed && parsed->dim == dimension;
        });
        if (!fits)
            doubt(DoubtKind::AskedOfOtherDimension, {"how " + tokens_[intent + 1].lower, target_output_->meaning});
        else if (how_leaves_dimension_open(*how))
            doubt(DoubtKind::NoAskedQuantity);
    }

    // "how long is it zorping" beside a reach and a time to the top: an adverb of two dimensions
    // tells no output where the capability gives results of both, unless the asked words name one.
    bool how_leaves_dimension_open(const HowAsked& how) const {
        std::vector<Dimension> given;
        for (const OutputSpec& output : procedure_.outputs) {
            const std::optional<Dimension>& dimension = words_.of(output).dimension;
            const bool of_adverb =
                dimension && std::any_of(how.units.begin(), how.units.end(), [&](const std::string& unit) {
                    const auto parsed = parse_unit(unit);
                    return parsed && parsed->dim == *dimension;
                });
            if (of_adverb && std::find(given.begin(), given.end(), *dimension) == given.end())
                given.push_back(*dimension);
        }
        if (given.size() < 2) return false;
        const WordSet& target_words = words_.of(*target_output_).words_and_symbol;
        const std::vector<std::string>& asked = state_.question.asked_words;
        return std::none_of(asked.begin(), asked.end(),
                            [&](const std::string& word) { return target_words.contains(word); });
    }

    // A unit asked for ("in rad/s", "how many seconds") that the target's quantity is not
    // measured in says another quantity is asked. A repeat in other units the unit itself chose
    // is asked; a pure number, or a kind the model does not list, takes any unit people count it in.
    void check_asked_unit() {
        const std::optional<UnitRun>& asked = state_.question.unit_asked;
        if (!asked) return;
        const ModelVocabulary& vocabulary = state_.reader.vocabulary;
        const std::string quantity(quantity_symbol(vocabulary, procedure_, target_output_->symbol));
        if (quantity != target_output_->symbol &&
            in_asked_unit(vocabulary, procedure_, quantity, state_.question) == target_output_->symbol)
            return;
        const OutputSpec* measured = declared_output(procedure_, quantity);
        const auto kind = state_.model.kinds.find((measured != nullptr ? measured : target_output_)->kind);
        if (kind == state_.model.kinds.end() || is_dimensionless(kind->second.dim) ||
            kind->second.dim == asked->unit.dim)
            return;
        doubt(DoubtKind::AskedOfOtherDimension, {asked->text, target_output_->meaning});
    }

    // "how many zibs" asks for a count: an output of a dimension, or one repeating such an output
    // in other units, is not what is asked.
    void check_count_asked() {
        if (!state_.question.count_asked) return;
        const OutputSpec* quantity =
            declared_output(procedure_, quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol));
        const auto kind = state_.model.kinds.find((quantity != nullptr ? quantity : target_output_)->kind);
        if (kind == state_.model.kinds.end() || is_dimensionless(kind->second.dim)) return;
        doubt(DoubtKind::AskedOfOtherDimension, {"how many", target_output_->meaning});
    }

    // The asked words hold the target's whole symbol ("Zb1"), which names that one output.
    bool asked_by_whole_symbol() const {
        std::string whole = lower_case(target_output_->symbol);
        std::erase(whole, '_');
        if (character_count(whole) < 2) return false;
        return std::any_of(asked_phrase_.head.begin(), asked_phrase_.head.end(), [&](const std::string& word) {
            std::string normal = normalize_word(word);
            std::erase(normal, '_');
            return normal == whole;
        });
    }

    // The main result needs no qualifier said to be told from the others, nor one the question
    // names exactly: by a written ratio or by its symbol.
    bool named_without_qualifier() const {
        return quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol) ==
                   quantity_symbol(state_.reader.vocabulary, procedure_, procedure_.primary) ||
               state_.question.asked_ratio || by_symbol_ || asked_by_whole_symbol();
    }

    void check_unsaid_modifier() {
        const QuantityWords& target = words_.of(*target_output_);
        const std::vector<std::string>& head = target.head;
        if (head.size() < 2 || named_without_qualifier()) return;
        const std::optional<std::string> modifier = unsaid_modifier(target, question_);
        if (modifier && tells_from_other_output(normalize_word(head.back()), *modifier))
            doubt(DoubtKind::UnsaidModifier, {*modifier});
    }

    void check_unsaid_condition() {
        if (named_without_qualifier()) return;
        if (const std::optional<std::string> condition = unsaid_condition(words_.of(*target_output_)))
            doubt(DoubtKind::UnsaidModifier, {*condition});
    }

    // A result stated at a condition its capability is named for ("glim rate at maximum zonk" of
    // "Maximum zonk of a blip") is asked only by a question that says the condition's qualifier:
    // "glim rate at blip 3" asks for a glim rate in general. The qualifier of the condition that
    // the capability's name carries, when the question does not say it.
    std::optional<std::string> unsaid_condition(const QuantityWords& target) const {
        const std::vector<Token>& meaning = target.meaning;
        const auto at = std::find_if(meaning.begin(), meaning.end(), [](const Token& t) { return t.lower == "at"; });
        std::vector<std::string> condition;
        for (auto k = at == meaning.end() ? at : at + 1; k != meaning.end(); ++k) {
            if (k->kind != TokenKind::Word || is_phrase_stop_word(plain_word(*k))) break;
            condition.push_back(normalize_word(plain_word(*k)));
        }
        // The words before the condition's noun qualify it.
        for (size_t k = 0; k + 1 < condition.size(); ++k)
            if (words_.distinctive_name.contains(condition[k]) && !said(condition[k])) return condition[k];
        return std::nullopt;
    }

    // Whether the question says the word, in a form the model writes it or by a stem of four
    // letters or more.
    bool said(const std::string& word) const {
        return std::any_of(question_.begin(), question_.end(), [&](const std::string& written) {
            WordSet forms{written};
            add_words_in_full(state_.reader.vocabulary, forms);
            return forms.contains(word) || (character_count(written) >= 4 && word.starts_with(written));
        });
    }

    const IndexDoc* document() const {
        const auto doc = state_.index.doc_of_key.find(procedure_.key);
        return doc == state_.index.doc_of_key.end() ? nullptr : &state_.index.docs[doc->second];
    }

    static bool document_has_word(const IndexDoc& doc, const std::string& word) {
        return std::any_of(doc.fields.begin(), doc.fields.end(),
                           [&](const IndexField& field) { return field.words.contains(word); });
    }

    // Whether the word names a quantity of the model: a symbol or a word of an input's or output's name.
    bool names_quantity(const Token& token) const {
        if (token.kind != TokenKind::Word) return false;
        const std::string word = normalize_word(token.lower);
        return state_.reader.is_symbol(word) || state_.reader.quantity_words.contains(word);
    }

    // Whether the "/" at `k` divides a quantity ("z/z*", "m/(k A)", "E / 2"), rather than
    // writes a unit ("kg/s", "250 deg / 40 km/h"), a pair of things ("salt/pepper") or two
    // names of one thing ("blip speed / best zorb speed").
    bool divides_quantities(size_t k) const {
        if (k == 0 || k + 1 >= tokens_.size() || !names_quantity(tokens_[k - 1])) return false;
        if (k >= 2 && tokens_[k - 2].kind == TokenKind::Number) return false;  // a unit after its number
        if (writes_unit_of_model(k)) return false;
        const Token& after = tokens_[k + 1];
        return after.kind == TokenKind::Number || after.kind == TokenKind::Group || after.text == "(" ||
               (names_quantity(after) && !same_noun_after(k));
    }

    // Whether the "/" at `k` joins the words around it into a unit of a quantity of the model
    // written with no number ("in zb/s", "how fast, zb/day"): it names the answer's unit.
    bool writes_unit_of_model(size_t k) const {
        if (k < 2) return false;
        const std::optional<UnitRun> run = read_unit_after_number(tokens_, k - 2);
        if (!run || run->count < 3) return false;
        const std::vector<Dimension>& dimensions = state_.reader.dimensions;
        return std::any_of(dimensions.begin(), dimensions.end(),
                           [&](const Dimension& dimension) { return unit_for_dimension(*run, dimension).has_value(); });
    }

    // Whether the words after the "/" at `k` end with the noun written right before it: two
    // names of one thing ("blip speed / best zorb speed").
    bool same_noun_after(size_t k) const {
        const std::string noun = normalize_word(tokens_[k - 1].lower);
        size_t last = k;
        while (last + 1 < tokens_.size() && tokens_[last + 1].kind == TokenKind::Word &&
               !is_phrase_stop_word(plain_word(tokens_[last + 1])) && !is_stop_word(tokens_[last + 1].lower))
            ++last;
        return last > k && normalize_word(tokens_[last].lower) == noun;
    }

    // The word as the mention check looks it up in a capability's document, in every form.
    MentionedWord mentioned_word(size_t k, const std::string& word) const {
        MentionedWord mentioned;
        mentioned.token = k;
        mentioned.word = word;
        WordSet forms{word};
        add_words_in_full(state_.reader.vocabulary, forms);
        mentioned.forms.assign(forms.begin(), forms.end());
        mentioned.spelled = acronym_words(state_.reader.vocabulary, word);
        for (size_t cut = 2; cut + 2 <= word.size(); ++cut)
            mentioned.hyphenated.push_back(word.substr(0, cut) + "-" + word.substr(cut));
        return mentioned;
    }

    // What the mention check reads of the question alone, whatever capability reads it.
    MentionedWords read_mentioned() const {
        MentionedWords mentioned;
        for (size_t k = 0; k < tokens_.size(); ++k) {
            const Token& token = tokens_[k];
            if (token.kind != TokenKind::Word || !acronym_like(token.text)) continue;
            const std::string word = normalize_word(token.lower);
            if (state_.index.idf.contains(word)) mentioned.acronyms.push_back(mentioned_word(k, word));
        }
        const auto [start, end] = state_.question.intent;
        // "how far", "how long": the adverb asks for a kind of quantity the asked words name.
        const size_t from =
            start < tokens_.size() && tokens_[start].lower == "how" ? asked_phrase_start(tokens_, start) : start;
        const auto [unit_from, unit_end] = state_.question.unit_alone;
        const auto [after_from, after_end] = state_.question.unit_after_asked;
        for (size_t k = from; k < end; ++k) {
            const Token& token = tokens_[k];
            if ((k >= unit_from && k < unit_end) || (k >= after_from && k < after_end)) continue;
            if (token.kind == TokenKind::Symbol && (token.text == "+" || token.text == "*" || token.text == "|" ||
                                                    (token.text == "/" && divides_quantities(k)))) {
                MentionedWord sign;
                sign.token = k;
                sign.word = token.text;
                sign.sign = true;
                mentioned.asked.push_back(std::move(sign));
                continue;
            }
            if (token.kind != TokenKind::Word) continue;
            const bool capitals = in_capitals(token.text);
            for (const std::string_view part : hyphen_parts(token.lower)) {
                std::string piece(part);
                std::erase(piece, '\'');
                const std::string word = normalize_word(piece);
                if (is_stop_word(word) || is_phrase_stop_word(word) ||
                    character_count(word) < SHORTEST_MENTIONED_WORD || is_number_word(word) || scene_word(word))
                    continue;
                const bool operation = is_operation_word(word);
                if (!operation && !capitals && !distinctive(word)) continue;
                MentionedWord asked = mentioned_word(k, word);
                asked.capitals = capitals;
                asked.distinctive = distinctive(word);
                asked.operation = operation;
                mentioned.asked.push_back(std::move(asked));
            }
        }
        return mentioned;
    }

    void mention_check() {
        const IndexDoc* doc = document();
        if (doc == nullptr) return;
        std::optional<MentionedWords>& read = state_.question.mentioned;
        if (!read) read = read_mentioned();
        if (read->acronyms.empty() && read->asked.empty()) return;
        // Known: a word of the capability's document, in one of the forms the model writes it
        // ("max" as maximum, "bp" as brisk pace, "twostep" as two-step), or a symbol.
        const auto in_document = [&](const std::string& w) { return document_has_word(*doc, w); };
        const auto known = [&](const MentionedWord& mentioned) {
            const std::vector<std::string>& forms = mentioned.forms;
            const std::vector<std::string>* spelled = mentioned.spelled;
            return std::any_of(forms.begin(), forms.end(), in_document) ||
                   (spelled != nullptr && std::all_of(spelled->begin(), spelled->end(), in_document)) ||
                   std::any_of(mentioned.hyphenated.begin(), mentioned.hyphenated.end(), in_document) ||
                   words_.symbols.contains(mentioned.word);
        };
        const auto not_mentioned = [&](const std::string& word) { doubt(DoubtKind::UnmentionedWord, {word}); };
        std::vector<bool> notation = written_notation(state_.question, procedure_, words_.ratios);
        if (formula_)
            for (size_t k = formula_->start; k < formula_->end; ++k) notation[k] = true;
        for (const MentionedWord& acronym : read->acronyms)
            if (!notation[acronym.token] && !known(acronym)) return not_mentioned(acronym.word);
        for (const MentionedWord& asked : read->asked) {
            const std::string& word = asked.word;
            const size_t k = asked.token;
            if (notation[k]) continue;
            if (asked.sign) return doubt(DoubtKind::UnmentionedOperation, {word});
            if (implying(word) || asks_whole(word)) continue;
            if (asked.operation && !known(asked) && !sums_stated_input(state_, k) && !counted(k))
                return doubt(DoubtKind::UnmentionedOperation, {word});
            if ((asked.capitals || asked.distinctive) && !known(asked) && !asked_extremum(word))
                return not_mentioned(word);
        }
    }

    // Whether every value read for this capability is an input of the sibling too; a value
    // the sibling has no input for tells the two apart without a word.
    bool sibling_takes_values(const ProcedureSpec& sibling) const {
        return std::all_of(state_.reading.inputs.begin(), state_.reading.inputs.end(), [&](const auto& input) {
            return std::any_of(sibling.inputs.begin(), sibling.inputs.end(),
                               [&](const InputSpec& spec) { return spec.symbol == input.first; });
        });
    }

    // Whether the sibling gives what the question asks for; one that cannot answer it needs
    // no word to be told apart.
    bool sibling_gives_asked(const ProcedureSpec& sibling) const {
        // A written ratio ("A/A*") asks as words do.
        if (!state_.reading.target || (state_.question.intent_phrase.empty() && !state_.question.asked_ratio))
            return true;
        const CapabilityWords& theirs = state_.reader.words_of(sibling);
        const std::optional<std::string> symbol = asked_output_of(sibling, theirs, state_.question).symbol;
        if (!symbol) return false;
        // Every asked word, "sound" of "speed of sound" too, must be a word of the sibling's output.
        const OutputSpec* output = declared_output(sibling, *symbol);
        if (output == nullptr) return true;
        if (unsaid_modifier(theirs.of(*output), question_)) return false;
        // The words of the asked output and of its repeats in other units ("period in minutes").
        WordSet words;
        for (const OutputSpec& other : sibling.outputs)
            if (quantity_symbol(state_.reader.vocabulary, sibling, other.symbol) ==
                quantity_symbol(state_.reader.vocabulary, sibling, output->symbol)) {
                const WordSet& other_words = theirs.of(other).words;
                words.insert(other_words.begin(), other_words.end());
            }
        const PhraseWords& phrase = asked_phrase_;
        // A tail word may name the sibling itself ("the period of a circular loop").
        const std::vector<std::string>& name = theirs.name;
        for (const auto* part : {&phrase.head, &phrase.tail})
            for (const std::string& word : *part) {
                const std::string normal = normalize_word(word);
                const bool names_sibling =
                    part == &phrase.tail && std::find(name.begin(), name.end(), normal) != name.end();
                if (!is_generic_word(normal) && !words.contains(normal) && !names_sibling) return false;
            }
        return true;
    }

    // Whether the question says the word that sets a sibling's name apart from this one's, when
    // the two names are one thing of two kinds, sharing more words than tell them apart
    // ("Morning garden walk" beside "Evening garden walk"): a question naming the other kind is
    // not this one's, whatever values this one could place.
    bool says_word_of(const WordSet& theirs, const WordSet& own) const {
        const size_t shared = shared_words(theirs, own);
        if (shared == 0 || shared < own.size() - shared || shared < theirs.size() - shared) return false;
        // A word of this capability's inputs or outputs ("pressure ratio") says what is given or asked, not the kind.
        return std::any_of(theirs.begin(), theirs.end(), [&](const std::string& w) {
            return !own.contains(w) && question_.contains(w) && !names_quantity_of_own(w);
        });
    }

    bool names_quantity_of_own(const std::string& word) const {
        const auto holds = [&](const QuantityWords& quantity) { return quantity.words.contains(word); };
        return std::any_of(words_.inputs.begin(), words_.inputs.end(), holds) ||
               std::any_of(words_.outputs.begin(), words_.outputs.end(), holds);
    }

    void sibling_check() {
        // The index holds them for the model's procedures; another's are gathered here.
        const auto held = state_.index.signature_siblings.find(procedure_.key);
        const std::vector<std::string> keys = held == state_.index.signature_siblings.end()
                                                  ? signature_siblings(state_.index, procedure_)
                                                  : std::vector<std::string>{};
        const std::vector<std::string>& siblings = held == state_.index.signature_siblings.end() ? keys : held->second;
        if (siblings.size() < 2) return;
        const WordSet& own = words_.distinctive_name;
        size_t examined = 0;
        for (const std::string& key : siblings) {
            if (key == procedure_.key) continue;
            if (examined++ == MOST_SIBLINGS) return;
            const ProcedureSpec* sibling = find_procedure(state_.model.procedures, key);
            if (sibling == nullptr || own.empty()) continue;
            // A sibling that answers only where its defining qualifier is said is no rival where it is not.
            if (unsaid_defining_qualifier(state_.reader.vocabulary, *sibling, state_.tokens)) continue;
            const WordSet& theirs = state_.reader.words_of(*sibling).distinctive_name;
            // The words of this name the sibling's lacks tell the two apart: none, or one the
            // question says, leaves nothing unsaid. The first of them in order is named.
            const std::string* first = nullptr;
            bool said = false;
            for (const std::string& w : own) {
                if (theirs.contains(w)) continue;
                said = question_.contains(w);
                if (said) break;
                if (first == nullptr || w < *first) first = &w;
            }
            if (first == nullptr || said) continue;
            if (says_word_of(theirs, own) || (sibling_takes_values(*sibling) && sibling_gives_asked(*sibling))) {
                doubt(DoubtKind::UnsaidSibling, {*first, sibling->name});
                return;
            }
        }
    }

    void asked_quantity() {
        // A ratio written where the question asks ("What's (L/D)max?") names a quantity.
        if (asked_phrase_.head.empty() && !state_.question.asked_ratio && state_.question.unit_alone.second == 0)
            doubt(DoubtKind::NoAskedQuantity);
        // The words after the asked noun ("Zeta number for a Hollis-Brand angle") state the
        // condition, so only the head words can name an input as the asked quantity.
        WordSet asked_head;
        for (const auto* words : {&asked_phrase_.head, &asked_phrase_.tail})
            for (const std::string& word : *words) {
                std::string normal = normalize_word(word);
                if (is_generic_word(normal) || implying(normal)) continue;
                if (words == &asked_phrase_.head) asked_head.insert(normal);
                asked_.insert(std::move(normal));
            }
        const std::optional<std::string>& target = state_.reading.target;
        if (!target) return;
        const bool by_ratio = state_.question.asked_ratio.has_value() || by_symbol_;
        const OutputSpec* target_output = declared_output(procedure_, *target);
        const size_t m =
            target_output != nullptr ? shared_words(words_.of(*target_output).named_with_synonyms, asked_) : 0;
        state_.reading.bonus = static_cast<float>(m) + (*target == procedure_.primary ? PRIMARY_BONUS : 0.0f);
        // A written ratio or symbol, or a clause's subject, names no input; nor does a count
        // asked per a word that the target alone counts per ("how many zibs per day").
        if (by_ratio || subject_aside_) return;
        if (target_output != nullptr &&
            output_counted_per(procedure_, words_, state_.question.count_asked) == target_output)
            return;
        // An input's explanation in brackets ("... without it the time is left out") names nothing asked.
        for (const InputSpec& input : procedure_.inputs)
            if (shared_words(words_.of(input).name_words, asked_head) > m)
                return doubt(DoubtKind::AskedIsInput, {input.symbol});
    }

    // The words of the capability's name, topic and keywords and of the asked output.
    const WordSet& capability_words() const {
        return target_output_ != nullptr ? words_.of(*target_output_).with_capability : words_.described;
    }

    bool distinctive(const std::string& word) const {
        const auto weight = state_.index.idf.find(word);
        return weight != state_.index.idf.end() && weight->second >= threshold_;
    }

    // The asked word is the target's symbol or a piece of it ("dv", "CL" of CL_mp); one letter
    // names it only when it is the target's whole symbol and no other symbol of the capability.
    bool names_target_symbol(const std::string& word) const {
        if (target_output_ == nullptr) return false;
        if (output_of_keyword_symbol(procedure_, word) == target_output_) return true;  // "Zp" of Z
        std::string whole = lower_case(target_output_->symbol);
        std::erase(whole, '_');
        if (word + "star" == whole) return true;  // "c*" for c_star
        if (character_count(word) < 2) return whole == word && symbol_names_one(word);
        if (normalize_word(lower_case(target_output_->symbol)) == word) return true;
        const std::vector<std::string> pieces = symbol_pieces(target_output_->symbol);
        return std::any_of(pieces.begin(), pieces.end(),
                           [&](const std::string& piece) { return normalize_word(piece) == word; });
    }

    // Whether one input or output alone of the capability is written `word`, in either case.
    bool symbol_names_one(const std::string& word) const {
        const auto written = [&](const QuantityWords& quantity) { return lower_case(quantity.symbol) == word; };
        return std::count_if(words_.inputs.begin(), words_.inputs.end(), written) +
                   std::count_if(words_.outputs.begin(), words_.outputs.end(), written) ==
               1;
    }

    void asked_words_against_capability() {
        const WordSet& capability = capability_words();
        // A written ratio that named the target ("r2/r1"), or its symbol written after the
        // asked words, names it exactly: its symbols are no loose symbols, and the words before
        // it ("outer glim ratio") say it again.
        // So does an output the words after the linking verb named: the noun said only its kind.
        if (state_.reading.target && (state_.question.asked_ratio || by_symbol_ || told_by_predicate_ ||
                                      formula_names_target() || subject_aside_))
            return;
        if (asks_only_a_keyword())
            return doubt(DoubtKind::AskedNotCapabilityWord, {tokens_[state_.question.asked_range.first].text});
        for (size_t k = 0; k < asked_phrase_.head.size(); ++k) {
            const std::string& head = asked_phrase_.head[k];
            const std::string word = normalize_word(head);
            if (is_generic_word(word) || implying(word) || word == head_set_aside_) continue;
            // A common word before the asked noun ("air density") does not change what is asked.
            const bool modifier = k + 1 < asked_phrase_.head.size();
            if (modifier && character_count(word) >= SHORTEST_ASKED_WORD && !distinctive(word)) continue;
            const bool names_capability = state_.reading.target == procedure_.primary || named_by_capability_;
            if (names_target_symbol(word) || (names_capability && keyword_symbol(word))) continue;
            // A short word before the asked noun that the capability itself is known by ("J2 node
            // drift") qualifies the quantity; it is no symbol written for it.
            if (character_count(word) < SHORTEST_ASKED_WORD && !(modifier && capability.contains(word)))
                return doubt(DoubtKind::AskedAsSymbol, {word});
            if (capability.contains(word) || (modifier && scene_word(word))) continue;
            if (head.find('-') != std::string::npos) {
                const std::vector<std::string> pieces = hyphen_pieces(head);
                const bool covered = std::all_of(pieces.begin(), pieces.end(), [&](const std::string& piece) {
                    return character_count(piece) < SHORTEST_ASKED_WORD || is_generic_word(piece) ||
                           capability.contains(piece);
                });
                if (covered) continue;
            }
            if (modifier && (asked_extremum(word) || asks_whole(word))) continue;
            const bool left_to_rule =
                modifier && target_output_ != nullptr && qualifier_left_to_rule(state_, *target_output_, word);
            return doubt(left_to_rule ? DoubtKind::AskedQualifierNotCapabilityWord : DoubtKind::AskedNotCapabilityWord,
                         {word});
        }
    }

    // Whether the asked words open with a keyword of the capability none of whose words names a
    // quantity or a symbol of the model or is a word of the capability's name ("glim of merit"
    // beside results that hold neither word): they ask for something no result of it is.
    bool asks_only_a_keyword() const {
        const size_t from = state_.question.asked_range.first;
        if (from >= tokens_.size() || tokens_[from].kind != TokenKind::Word) return false;
        // Most keywords open with another word than the asked one: those are left unsplit.
        const std::string& first = tokens_[from].lower;
        const auto opens_asked = [&](const std::string& keyword) {
            return keyword.size() > first.size() && keyword[first.size()] == ' ' &&
                   std::equal(first.begin(), first.end(), keyword.begin(),
                              [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
        };
        const auto names_nothing_given = [&](const std::string& keyword) {
            if (!opens_asked(keyword)) return false;
            const std::vector<std::string> words = phrase_words(lower_case(keyword));
            if (words.size() < 2 || from + words.size() > tokens_.size()) return false;
            for (size_t k = 0; k < words.size(); ++k) {
                if (tokens_[from + k].lower != words[k]) return false;
                const std::string word = normalize_word(words[k]);
                if (is_stop_word(word)) continue;
                if (state_.reader.quantity_words.contains(word) || state_.reader.is_symbol(word) ||
                    std::any_of(words_.name.begin(), words_.name.end(),
                                [&](const std::string& named) { return normalize_word(named) == word; }))
                    return false;
            }
            return true;
        };
        return std::any_of(procedure_.keywords.begin(), procedure_.keywords.end(), names_nothing_given);
    }

    // An asked word that asks for the whole of the target ("total zorp power").
    bool asks_whole(const std::string& word) const {
        if (target_output_ == nullptr || !is_sum_word(word)) return false;
        const bool asked = std::any_of(asked_phrase_.head.begin(), asked_phrase_.head.end(),
                                       [&](const std::string& head) { return normalize_word(head) == word; });
        if (!asked) return false;
        const OutputSpec* quantity =
            declared_output(procedure_, quantity_symbol(state_.reader.vocabulary, procedure_, target_output_->symbol));
        return sum_word_asks_whole(state_, word, quantity != nullptr ? *quantity : *target_output_);
    }

    // An asked word before the target's noun that asks for an extreme the model tells nothing
    // apart by ("maximum" before a noun no quantity is the maximum of).
    bool asked_extremum(const std::string& word) const {
        if (target_output_ == nullptr || words_.of(*target_output_).head.empty()) return false;
        const bool asked = std::any_of(asked_phrase_.head.begin(), asked_phrase_.head.end(),
                                       [&](const std::string& head) { return normalize_word(head) == word; });
        return asked && extremum_tells_nothing(state_, word, normalize_word(words_.of(*target_output_).head.back()));
    }

    // The asked words begin with a formula the target's meaning writes ("m/(k A)").
    bool formula_names_target() const {
        const auto [from, end] = state_.question.asked_range;
        return formula_ && formula_->output->symbol == *state_.reading.target && formula_->start >= from &&
               formula_->start < end;
    }

    void tail_words() {
        // Only a word that names something elsewhere in the model tells of another result;
        // words the model does not weigh ("weighing", "two") and unit names do not, nor the
        // words of the unit asked for ("rad" of "in rad/s").
        const std::optional<UnitRun>& unit = state_.question.unit_asked;
        const std::string unit_text = unit ? lower_case(unit->text) : std::string();
        const auto names_asked_unit = [&](const std::string& piece) {
            return std::any_of(tokens_.begin(), tokens_.end(), [&](const Token& token) {
                return token.kind == TokenKind::Word && normalize_word(token.lower) == piece &&
                       unit_text.find(token.lower) != std::string::npos;
            });
        };
        for (const std::string& word : asked_phrase_.tail)
            for (const std::string& piece : hyphen_pieces(word)) {
                if (is_stop_word(piece) || is_dataset_noun(piece) || is_unit_name(state_.reader.vocabulary, word) ||
                    is_number_word(piece) || implying(piece) || scene_word(piece) || !distinctive(piece) ||
                    names_asked_unit(piece))
                    continue;
                if (!words_.all.contains(piece)) return doubt(DoubtKind::UnnamedResultWord, {piece});
            }
    }

    ReaderState& state_;
    const ProcedureSpec& procedure_;
    const CapabilityWords& words_;
    std::span<const Token> tokens_;
    const WordSet& question_;
    const PhraseWords& asked_phrase_;  // the asked quantity's phrase
    const float threshold_;
    const OutputSpec* target_output_ = nullptr;
    bool by_symbol_ = false;  // the question wrote the target's symbol after its words
    bool named_by_capability_ = false;
    bool told_by_predicate_ = false;         // the question asked for the capability itself ("Vp ...")
    std::string head_set_aside_;             // an asked noun naming no quantity (read_around_unnamed_head)
    bool subject_aside_ = false;             // the asked words were a clause's subject (read_by_how_dimension)
    std::optional<WrittenFormula> formula_;  // a formula of an output's meaning the question writes
    WordSet asked_;
};

}  // namespace

void check_wording(ReaderState& state) { WordingChecks(state).run(); }

}  // namespace ov
