/*
 * Turns a model's JSON terms into the lists and lookup tables that a question's words are checked
 * against. read_model_vocabulary walks the terms list by list; small readers turn an entry into a
 * rule, working out units and normal word forms once, at load time. index_written_forms then
 * records positions in those lists, so it has to run after they are filled. A second group works
 * on the model's own names: model_word_pairs collects which word follows which, and writes_pair
 * looks such a pair up. split_joined_names parts words a question runs together, using the names
 * gathered by add_joined_names and, failing that, greek_joined.
 */
#include "ask/words/model_vocabulary.h"

#include <algorithm>
#include <cctype>
#include <iterator>

#include "ask/search/token.h"
#include "ask/words/model_word_pairs.h"
#include "ask/words/token_rewrite.h"
#include "ask/words/unit_run.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"
#include "engine/pack/pack_fields.h"

namespace ov {
namespace {

// An absent member and one that is not a number both give nullopt, so a caller can tell "not
// stated" from a stated 0 and choose its own default.
std::optional<double> number_of(const JsonValue& entry, std::string_view name) {
    const JsonValue* member = entry.find(name);
    return member != nullptr && member->is_number() ? std::optional<double>(member->number_value()) : std::nullopt;
}

// A missing count reads as 0 and a negative one is raised to 0 before the cast, since converting a
// negative double to size_t is undefined. A fraction is cut off: 2.7 becomes 2.
size_t count_of(const JsonValue& entry, std::string_view name) {
    return static_cast<size_t>(std::max(number_of(entry, name).value_or(0.0), 0.0));
}

// The words go in as the terms spell them, with no normalizing here, so a lookup has to use the
// same spelling.
std::unordered_set<std::string> word_list(const JsonValue& terms, std::string_view name) {
    std::vector<std::string> words = read_string_list(terms, name);
    return {std::make_move_iterator(words.begin()), std::make_move_iterator(words.end())};
}

// Each entry of the list `name` of the terms as `read` reads it, after the entries of `list`.
template <typename List, typename Read>
void read_entries(const JsonValue& terms, std::string_view name, List& list, Read read) {
    // Appending keeps the order of the terms, and that order becomes the position
    // index_written_forms stores for the lists it indexes.
    for (const JsonValue& entry : array_items(terms, name)) list.push_back(read(entry));
}

// The word pieces of a phrase as a question's words are compared: lower case, split at hyphens.
std::vector<std::string> phrase_pieces(std::string_view phrase) {
    std::vector<std::string> pieces;
    // Tokens of other kinds, such as numbers, are dropped, so a phrase without a word token gives
    // an empty list.
    for (const Token& token : tokenize(phrase))
        if (token.kind == TokenKind::Word) std::ranges::move(plain_pieces(token.lower), std::back_inserter(pieces));
    return pieces;
}

ImpliedInput implied_input(const JsonValue& entry) {
    // The members are filled by position, so these lines must follow the order in which
    // ImpliedInput declares its fields; most are strings, and a swap would still compile.
    ImpliedInput rule{phrase_pieces(entry.string_member("phrase")),
                      entry.string_member("meaning"),
                      entry.string_member("unit"),
                      entry.string_member("value"),
                      entry.string_member("same_as"),
                      entry.string_member("unlike")};
    // The dimension is worked out once here. When unit_of cannot read the unit, it keeps the
    // default that the struct gives it.
    if (const std::optional<Unit> unit = unit_of(rule.unit)) rule.dimension = unit->dim;
    return rule;
}

ValueBelowZero value_below_zero(const JsonValue& entry) {
    ValueBelowZero rule{phrase_pieces(entry.string_member("phrase")), entry.string_member("unit")};
    if (const std::optional<Unit> unit = unit_of(rule.unit)) rule.dimension = unit->dim;
    return rule;
}

ValueLeftAside value_left_aside(const JsonValue& entry) {
    ValueLeftAside rule{entry.string_member("unit"), entry.string_member("as"), read_string_list(entry, "named_by"),
                        entry.string_member("when_given")};
    // Kept optional: an entry with no number in "value" stays distinct from one that states 0.
    rule.value = number_of(entry, "value");
    rule.unit_read = unit_of(rule.unit);
    return rule;
}

ContextLabel context_label(const JsonValue& entry) {
    ContextLabel label{{}, entry.string_member("unit")};
    // Normalized here, so the words a question offers must be put through normalize_word too
    // before they are compared.
    for (const std::string& word : read_string_list(entry, "words")) label.words.push_back(normalize_word(word));
    if (const std::optional<Unit> unit = unit_of(label.unit)) label.dimension = unit->dim;
    return label;
}

// A missing factor reads as 1.0 rather than 0. Both units are kept as unit_of returns them, next
// to their written forms, so a unit it cannot read still leaves its text in the rule.
ValueReadAs value_read_as(const JsonValue& entry) {
    ValueReadAs rule{entry.string_member("from"),        entry.string_member("to"),
                     entry.string_member("meaning"),     number_of(entry, "factor").value_or(1.0),
                     entry.string_member("as"),          read_string_list(entry, "capability_keywords"),
                     read_string_list(entry, "named_by")};
    rule.from_unit = unit_of(rule.from);
    rule.to_unit = unit_of(rule.to);
    return rule;
}

NumberCode number_code(const JsonValue& entry) {
    NumberCode code{entry.string_member("word"), count_of(entry, "digits"), {}, entry.string_member("separator")};
    // Parts keep the order of the terms. A part without "scale" gets 1.0, while a missing "first"
    // or "count" becomes 0 through count_of.
    for (const JsonValue& part : array_items(entry, "parts"))
        code.parts.push_back({count_of(part, "first"), count_of(part, "count"), number_of(part, "scale").value_or(1.0),
                              part.string_member("unit"), part.string_member("words")});
    return code;
}

DefiningQualifier defining_qualifier(const JsonValue& entry) {
    // The qualifier is kept twice, as written and as words. Its written forms go through the same
    // text_words, so case and punctuation play no part when they are compared: "Cross-Flow" and
    // "cross flow" both become "cross", "flow".
    DefiningQualifier qualifier{entry.string_member("qualifier"), text_words(entry.string_member("qualifier")), {}};
    for (const std::string& form : read_string_list(entry, "written")) qualifier.written.push_back(text_words(form));
    return qualifier;
}

PartQualifier part_qualifier(const JsonValue& entry) {
    PartQualifier qualifier{normal_pieces(entry.string_member("word")), {}, {}};
    for (const std::string& form : read_string_list(entry, "written")) qualifier.written.push_back(normal_pieces(form));
    for (const std::string& word : read_string_list(entry, "whole_in"))
        qualifier.whole_in.push_back(normalize_word(word));
    return qualifier;
}

OutsideWords outside_words(const JsonValue& entry) {
    // Held in a named vector because the set below is built from its begin and end; two separate
    // calls would give iterators into two different temporaries.
    const std::vector<std::string> words = read_string_list(entry, "words");
    OutsideWords outside{{words.begin(), words.end()},       {},
                         entry.string_member("reason"),      read_string_list(entry, "given_by"),
                         read_string_list(entry, "changes"), read_flag(entry, "in_passing", false)};
    for (const std::string& pair : read_string_list(entry, "pairs")) {
        const std::vector<std::string> pieces = phrase_pieces(pair);
        // Only an entry of exactly two pieces counts as a pair: "black hole" adds "hole" to the
        // words allowed after "black", while an entry of one or three pieces is passed over. Pairs
        // with the same first word share one set.
        if (pieces.size() == 2) outside.pairs[pieces[0]].insert(pieces[1]);
    }
    return outside;
}

CountedItem counted_item(const JsonValue& entry) {
    // The item's own name comes first in the words, followed by its other written forms, so both
    // are found in one list.
    CountedItem item{{normalize_word(entry.string_member("item"))}, read_string_list(entry, "sums")};
    for (const std::string& word : read_string_list(entry, "written")) item.words.push_back(normalize_word(word));
    return item;
}

// The words that qualify a stated value or an asked quantity: defining and part qualifiers, the
// references angles are measured from, the senses of a turn, counted items, labels of no input and
// the effects capabilities leave out or include.
void read_qualifying_words(const JsonValue& terms, ModelVocabulary& vocabulary) {
    read_entries(terms, "defining_qualifiers", vocabulary.defining_qualifiers, defining_qualifier);
    for (const JsonValue& entry : array_items(terms, "angle_references"))
        vocabulary.angle_references.push_back(
            {read_string_list(entry, "words"), read_string_list(entry, "perpendicular")});
    for (const JsonValue& entry : array_items(terms, "turn_senses"))
        vocabulary.turn_senses.push_back({read_string_list(entry, "words"), read_string_list(entry, "opposite")});
    for (const JsonValue& entry : array_items(terms, "exclusive_states"))
        vocabulary.exclusive_states.push_back({read_string_list(entry, "words"), read_string_list(entry, "opposite")});
    read_entries(terms, "counted_items", vocabulary.counted_items, counted_item);
    // A qualifier whose word yields no pieces has nothing to be recognised by, so it is left out
    // of the list.
    for (const JsonValue& entry : array_items(terms, "part_qualifiers"))
        if (PartQualifier qualifier = part_qualifier(entry); !qualifier.pieces.empty())
            vocabulary.part_qualifiers.push_back(std::move(qualifier));
    for (const JsonValue& entry : array_items(terms, "labels_of_no_input"))
        vocabulary.labels_of_no_input.push_back(read_string_list(entry, "words"));
    // The terms list capabilities under an effect; the tables turn this round, from a capability
    // to its effect words. An entry with words "drag" and "friction", left out by capability
    // "fall", gives effects_left_out["fall"] both words. Entries naming the same capability add to
    // one set, so repeats do no harm.
    for (const JsonValue& entry : array_items(terms, "effects"))
        for (const std::string& word : read_string_list(entry, "words")) {
            for (const std::string& capability : read_string_list(entry, "left_out_by"))
                vocabulary.effects_left_out[capability].insert(normalize_word(word));
            for (const std::string& capability : read_string_list(entry, "included_by"))
                vocabulary.effects_included[capability].insert(normalize_word(word));
        }
}

// Synonyms by their written form, phrases by their first word and words of other fields by each
// word, so that a question's word is looked up rather than matched against every entry.
void index_written_forms(ModelVocabulary& vocabulary) {
    // The tables hold positions, not pointers. Positions survive a move of the vocabulary, but go
    // stale if an entry of these lists is later inserted, removed or reordered.
    for (size_t k = 0; k < vocabulary.outside.size(); ++k) {
        // A copy, so that adding the pairs' first words leaves the entry's own words unchanged.
        // Being a set, it also lists entry k once for a word that stands alone and also opens a
        // pair.
        std::unordered_set<std::string> firsts = vocabulary.outside[k].words;
        for (const auto& [first, seconds] : vocabulary.outside[k].pairs) firsts.insert(first);
        for (const std::string& word : firsts) vocabulary.outside_by_word[word].push_back(k);
    }
    // The second half of a synonym is the written form, the first the word it stands for. Two
    // synonyms written alike both stay, as two positions under one key.
    for (size_t k = 0; k < vocabulary.synonyms.size(); ++k)
        vocabulary.synonyms_by_written[vocabulary.synonyms[k].second].push_back(k);
    // The check for an empty phrase must come before front(), which is undefined on an empty
    // vector.
    for (size_t k = 0; k < vocabulary.phrases.size(); ++k)
        if (!vocabulary.phrases[k].written.empty())
            vocabulary.phrases_by_first_word[vocabulary.phrases[k].written.front()].push_back(k);
}

// Links each word to the one after it: "speed of sound" gives speed to of, and of to sound.
// Comparing k + 1 with the size, rather than k with size() - 1, keeps an empty text from wrapping
// round to a huge bound.
void add_pairs(WordPairs& pairs, const std::string& text) {
    const std::vector<std::string> words = text_words(text);
    for (size_t k = 0; k + 1 < words.size(); ++k) pairs[words[k]].insert(words[k + 1]);
}

}  // namespace

// The fewest letters a part may have when a joined word is split, so that short fragments do not
// break up ordinary words. Both greek_joined and add_joined_names use it.
constexpr size_t SHORTEST_PART = 3;

// Splits a letter such as δ from the plain letters written straight after it and puts the name
// normalize_word gives for it in front, with a space. If that name is "delta", "δmax" becomes
// "delta max". Gives nullopt when the word has no such form.
std::optional<std::string> greek_joined(const std::string& word) {
    const unsigned char lead = static_cast<unsigned char>(word.empty() ? 0 : word.front());
    // The mask accepts the first byte of a two-byte UTF-8 character, as Greek letters are: δ
    // starts with 0xCE, and 0xCE & 0xE0 is 0xC0. Sizes are in bytes, so the word needs two for the
    // letter and three for the rest; "δmax" has exactly five. An empty word has lead 0 and stops
    // here.
    if ((lead & 0xE0) != 0xC0 || word.size() < 2 + SHORTEST_PART) return std::nullopt;
    const std::string letter = word.substr(0, 2), rest = word.substr(2);
    const std::string name = normalize_word(letter);
    // An unchanged letter means normalize_word has no name for it, as may be so for other two-byte
    // characters. The rest must be ASCII letters, so "δ123" is not split.
    if (name == letter || !letters_only(rest)) return std::nullopt;
    return name + " " + rest;
}

// all_of is true for an empty range, so the empty word is refused explicitly.
bool letters_only(const std::string& word) { return !word.empty() && std::ranges::all_of(word, is_ascii_letter); }

ModelVocabulary read_model_vocabulary(const JsonValue& terms) {
    ModelVocabulary vocabulary;
    // One pair is stored for each written form, so a word with three forms makes three synonyms,
    // each found by its own spelling.
    for (const JsonValue& entry : array_items(terms, "synonyms"))
        for (std::string& written : read_string_list(entry, "written"))
            vocabulary.synonyms.emplace_back(entry.string_member("word"), std::move(written));
    for (const JsonValue& entry : array_items(terms, "acronyms"))
        vocabulary.acronyms.emplace_back(entry.string_member("acronym"), read_string_list(entry, "words"));
    vocabulary.scene_words = word_list(terms, "scene_words");
    vocabulary.joined_by_to = word_list(terms, "joined_by_to");
    vocabulary.phrase_ending_verbs = word_list(terms, "phrase_ending_verbs");
    vocabulary.extremum_words = word_list(terms, "extremum_words");
    vocabulary.kind_qualifiers = word_list(terms, "kind_qualifiers");
    for (const JsonValue& entry : array_items(terms, "asked_by_how")) {
        HowAsked how{entry.string_member("quantity"), read_string_list(entry, "units"),
                     read_string_list(entry, "ending_verbs")};
        // A unit that unit_of cannot read adds no dimension, so dimensions can be shorter than
        // units and the two must not be matched by position.
        for (const std::string& unit : how.units)
            if (const std::optional<Unit> read = unit_of(unit)) how.dimensions.push_back(read->dim);
        // Entries tied to ending verbs go to a list of their own, apart from those that hold for
        // the adverb alone. The verbs are tested before `how` is moved from.
        if (how.ending_verbs.empty())
            vocabulary.asked_by_how.emplace(entry.string_member("adverb"), std::move(how));
        else
            vocabulary.asked_by_how_ending.emplace_back(entry.string_member("adverb"), std::move(how));
    }
    for (const JsonValue& entry : array_items(terms, "ratio_names"))
        vocabulary.ratio_names.emplace_back(entry.string_member("meaning"), entry.string_member("ratio"));
    for (const JsonValue& entry : array_items(terms, "end_words"))
        vocabulary.end_words.emplace(entry.string_member("before"), read_string_list(entry, "meaning"));
    read_entries(terms, "implied_inputs", vocabulary.implied_inputs, implied_input);
    vocabulary.phrases = read_written_phrases(terms);
    read_entries(terms, "values_read_as", vocabulary.values_read_as, value_read_as);
    for (const JsonValue& entry : array_items(terms, "values_from_reference"))
        vocabulary.values_from_reference.push_back(
            {read_string_list(entry, "references"), entry.string_member("meaning"), entry.string_member("at"),
             entry.string_member("capability"), entry.string_member("input"), entry.string_member("output"),
             entry.string_member("as"), read_string_list(entry, "unless")});
    read_entries(terms, "out_of_scope", vocabulary.outside, outside_words);
    for (const JsonValue& entry : array_items(terms, "qualified_units"))
        vocabulary.qualified_units.push_back({entry.string_member("written"), entry.string_member("unit"),
                                              entry.string_member("after_unit_of"), entry.string_member("words"),
                                              read_flag(entry, "before_number_only", false)});
    for (const JsonValue& entry : array_items(terms, "counting_units"))
        vocabulary.counting_units.emplace_back(entry.string_member("unit"), entry.string_member("meaning"));
    read_entries(terms, "number_codes", vocabulary.number_codes, number_code);
    for (const JsonValue& entry : array_items(terms, "output_units"))
        vocabulary.output_units.push_back({entry.string_member("suffix"), read_string_list(entry, "names")});
    read_entries(terms, "values_left_aside", vocabulary.values_left_aside, value_left_aside);
    read_entries(terms, "context_labels", vocabulary.context_labels, context_label);
    read_entries(terms, "values_below_zero", vocabulary.values_below_zero, value_below_zero);
    for (const JsonValue& entry : array_items(terms, "spent_values"))
        vocabulary.spent_values.push_back({read_string_list(entry, "words"), entry.string_member("from"),
                                           entry.string_member("to"), read_flag(entry, "before_number_only", false)});
    for (const JsonValue& entry : array_items(terms, "symbol_labels"))
        vocabulary.symbol_labels.emplace_back(entry.string_member("written"), entry.string_member("symbol"));
    read_qualifying_words(terms, vocabulary);
    // Each word gets its entry's station number; an entry without one gives 0.
    for (const JsonValue& entry : array_items(terms, "station_words"))
        for (std::string& word : read_string_list(entry, "words"))
            vocabulary.station_words.emplace(std::move(word), count_of(entry, "station"));
    // Must stay after synonyms, phrases and out-of-scope entries are read: anything added to those
    // lists later would be missing from the lookup tables.
    index_written_forms(vocabulary);
    return vocabulary;
}

// The unit must match exactly, but the meaning need only contain the entry's text: "blade" is
// found in "number of blades". The caller passes the meaning already in lower case, as nothing is
// lowered here.
bool ModelVocabulary::counts_in(std::string_view unit, std::string_view lower_meaning) const {
    return std::ranges::any_of(counting_units, [&](const auto& counting) {
        return unit == counting.first && lower_meaning.find(counting.second) != std::string_view::npos;
    });
}

// Built on the first call and kept until the program ends, so the reference may be held by callers
// that have no vocabulary of their own.
const ModelVocabulary& empty_vocabulary() {
    static const ModelVocabulary none;
    return none;
}

// The list starts with one empty word that letters and digits are added to. A separator opens a
// new word only if the current one has content, so runs of separators leave no empty entries:
// "Cross-flow (air)" gives "cross", "flow", "air". The empty word that a closing separator leaves
// is removed at the end, and a text without letters or digits gives an empty list.
std::vector<std::string> text_words(const std::string& text) {
    std::vector<std::string> words(1);
    for (const char c : lower_case(text)) {
        // isalnum is undefined for negative values, which bytes above 127 have where char is
        // signed, hence the cast.
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            words.back().push_back(c);
        else if (!words.back().empty())
            words.emplace_back();
    }
    if (words.back().empty()) words.pop_back();
    return words;
}

// Each name, keyword and meaning is added separately, so the last word of one text is never paired
// with the first of the next.
WordPairs model_word_pairs(const ModelPack& model) {
    WordPairs pairs;
    for (const ProcedureSpec& procedure : model.procedures) {
        add_pairs(pairs, procedure.name);
        for (const std::string& keyword : procedure.keywords) add_pairs(pairs, keyword);
        for (const InputSpec& input : procedure.inputs) add_pairs(pairs, input.meaning);
        for (const OutputSpec& output : procedure.outputs) add_pairs(pairs, output.meaning);
    }
    return pairs;
}

// Order matters: "heat flux" in the model does not make "flux heat" a pair. In the pairs from
// model_word_pairs the words are in lower case, so both arguments must be too. find is used
// because operator[] would insert and is not available on a const map.
bool writes_pair(const WordPairs& pairs, const std::string& first, const std::string& second) {
    const auto after = pairs.find(first);
    return after != pairs.end() && after->second.contains(second);
}

// Neighbouring words are joined two at a time: "Heat", "Flux", "Ratio" give "heatflux" read as
// "heat flux" and "fluxratio" read as "flux ratio", but not all three run together. A pair with a
// part under three letters, or with a digit or sign in it, is skipped.
void add_joined_names(const std::vector<std::string>& name_words, JoinedNames& joined) {
    for (size_t k = 0; k + 1 < name_words.size(); ++k) {
        const std::string first = lower_case(name_words[k]), second = lower_case(name_words[k + 1]);
        if (first.size() < SHORTEST_PART || second.size() < SHORTEST_PART || !letters_only(first) ||
            !letters_only(second))
            continue;
        joined.emplace(first + second, first + " " + second);
    }
}

// A model name takes precedence; the Greek reading is tried only when the word is not among the
// joined names. A token with neither reading is declined with nullopt, and each split adds a note
// so that the change can be shown.
std::vector<Token> split_joined_names(std::span<const Token> tokens, const JoinedNames& joined,
                                      std::vector<std::string>& notes) {
    return rewritten(tokens, [&](std::span<const Token> all, size_t k) -> std::optional<Rewrite> {
        const Token& token = all[k];
        const auto found = token.kind == TokenKind::Word ? joined.find(token.lower) : joined.end();
        const std::optional<std::string> greek =
            token.kind == TokenKind::Word && found == joined.end() ? greek_joined(token.lower) : std::nullopt;
        if (found == joined.end() && !greek) return std::nullopt;
        // One of the two readings exists here, as the return above handled the case of neither, so
        // the end iterator is never dereferenced. The reference stays valid because `greek` lives
        // until the lambda returns.
        const std::string& read_as = greek ? *greek : found->second;
        // k + 1 is the position after the one token being replaced, although the replacement
        // usually has two.
        Rewrite rewrite{tokenize(read_as), k + 1};
        // The first new token takes over the spacing of the word it replaces, since tokenize saw
        // the new text alone and could not know what stood before it.
        rewrite.tokens.front().space_before = token.space_before;
        notes.push_back("'" + token.text + "' read as '" + read_as + "'");
        return rewrite;
    });
}

}  // namespace ov
