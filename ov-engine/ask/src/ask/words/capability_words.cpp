#include "ask/words/capability_words.h"

#include <ranges>

#include "ask/search/words.h"
#include "ask/words/written_notation.h"
#include "base/lib/fatal.h"
#include "base/text/ascii_text.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

// The meaning without a part in brackets that no word follows: "rim speed (m/s; zero at rest)"
// names a rim speed; what the brackets explain (units, defaults, when it applies) names nothing.
std::vector<Token> without_explanations(std::span<const Token> meaning) {
    std::vector<Token> kept;
    for (size_t k = 0; k < meaning.size(); ++k) {
        if (!is_symbol(meaning[k], "(") || kept.empty()) {
            kept.push_back(meaning[k]);
            continue;
        }
        size_t close = k + 1;
        for (int depth = 1; close < meaning.size(); ++close) {
            if (is_symbol(meaning[close], "(")) ++depth;
            if (is_symbol(meaning[close], ")") && --depth == 0) break;
        }
        if (close + 1 < meaning.size() && meaning[close + 1].kind == TokenKind::Word)
            kept.push_back(meaning[k]);
        else
            k = close;
    }
    return kept;
}

// "zorb area / blip area": an input's meaning written as one quantity over another is a ratio,
// and the word names the input.
bool written_as_quotient(std::span<const Token> meaning) {
    for (size_t k = 1; k + 1 < meaning.size(); ++k)
        if (is_symbol(meaning[k], "/") && meaning[k].space_before && meaning[k - 1].kind == TokenKind::Word &&
            meaning[k + 1].kind == TokenKind::Word)
            return true;
    return false;
}

// "zorb factor (default 1.4, blip)": the words in brackets from "default" on tell the value taken when none is given,
// not what the quantity is, and so do those from an "=" on ("(= 4 times the zib)"); the meaning without them.
std::vector<Token> without_default(std::span<const Token> meaning) {
    std::vector<Token> kept;
    bool open = false, skipping = false;
    for (const Token& token : meaning) {
        if (is_symbol(token, "(")) open = true;
        if (is_symbol(token, ")")) open = skipping = false;
        if (open && (token.lower == "default" || is_symbol(token, "="))) skipping = true;
        if (!skipping) kept.push_back(token);
    }
    return kept;
}

// A meaning's content words (content_words), each normalised, as a sorted list: "zorb (blip) rate"
// and "blip (zorb) rate" give the same.
std::vector<std::string> meaning_key(const std::vector<std::string>& content) {
    const WordSet normal = normal_word_set(content);
    std::vector<std::string> words(normal.begin(), normal.end());
    std::sort(words.begin(), words.end());
    return words;
}

QuantityWords quantity_words(const ModelVocabulary& vocabulary, std::string_view symbol, std::string_view meaning,
                             const void* spec) {
    QuantityWords quantity;
    quantity.symbol = std::string(symbol);
    quantity.spec = spec;
    quantity.whole_symbol = normalize_word(lower_case(symbol));
    quantity.lower_meaning = lower_case(meaning);
    quantity.meaning = tokenize(meaning);
    quantity.meaning_words = content_words(std::span<const Token>(quantity.meaning));
    quantity.meaning_key = meaning_key(quantity.meaning_words);
    quantity.meaning_word_set = word_set(quantity.meaning_words);
    quantity.head = meaning_head_words(quantity.meaning, vocabulary);
    if (!quantity.head.empty()) quantity.last_head = normalize_word(quantity.head.back());
    for (size_t k = 0; k + 1 < quantity.head.size(); ++k)
        for (std::string& piece : normal_pieces(quantity.head[k]))
            if (character_count(piece) >= 3 && !is_generic_word(piece)) quantity.modifiers.push_back(piece);
    const auto noun = std::ranges::find_if(quantity.head | std::views::reverse, [](const std::string& word) {
        return !is_generic_word(normalize_word(word));
    });
    quantity.noun = noun == quantity.head.rend() ? quantity.last_head : normalize_word(*noun);
    for (const std::string& piece : symbol_pieces(symbol)) quantity.symbol_words.push_back(normalize_word(piece));
    quantity.words = symbol_and_meaning_words(vocabulary, symbol, without_default(quantity.meaning));
    quantity.name_words = symbol_and_meaning_words(vocabulary, symbol, without_explanations(quantity.meaning));
    quantity.words_and_symbol = quantity.words;
    quantity.words_and_symbol.insert(quantity.whole_symbol);
    // A common word of the meaning that the model writes in other forms ("before") tells it too.
    quantity.telling = quantity.words_and_symbol;
    for (const std::string& piece : word_pieces(quantity.meaning))
        if (!is_stop_word(piece) || listed(std::views::keys(vocabulary.synonyms), piece))
            quantity.telling.insert(normalize_word(piece));
    quantity.named = quantity.meaning_word_set;
    quantity.named.insert(quantity.whole_symbol);
    quantity.named_with_synonyms = quantity.named;
    add_synonyms(vocabulary, quantity.named_with_synonyms);
    quantity.names_extreme = holds_any(quantity.words, vocabulary.extremum_words);
    return quantity;
}

// A word of a text (its content_words) matches as written and without its hyphens ("twostep").
void add_known_text(WordSet& words, const std::vector<std::string>& content) {
    for (std::string word : content) {
        words.insert(word);
        std::erase(word, '-');
        words.insert(std::move(word));
    }
}

template <typename Spec>
const QuantityWords& quantity_of(const std::vector<QuantityWords>& quantities, const Spec& spec) {
    // The input or output they were gathered from is found by its address at a glance; a copy of it by its symbol.
    auto found = std::ranges::find(quantities, static_cast<const void*>(&spec), &QuantityWords::spec);
    if (found == quantities.end() || found->symbol != spec.symbol)
        found = std::ranges::find_if(quantities, [&](const QuantityWords& q) { return q.symbol == spec.symbol; });
    if (found == quantities.end()) fatal_stop("no gathered words for the symbol " + spec.symbol);
    return *found;
}

// Whether the name writes the qualifier's text, in any case, as written: no need to split it into words.
bool names_with(const std::string& name, const std::string& qualifier) {
    return !qualifier.empty() && ascii_lowered(name).find(ascii_lowered(qualifier)) != std::string::npos;
}

// The meaning without an aside in brackets between two of its words: "rim (outer) speed" is a rim speed.
std::vector<Token> without_asides(std::span<const Token> meaning) {
    std::vector<Token> kept;
    for (size_t k = 0; k < meaning.size(); ++k) {
        const size_t after = past_aside(meaning, k, meaning.size());
        if (after > k && !kept.empty() && kept.back().kind == TokenKind::Word)
            k = after - 1;
        else
            kept.push_back(meaning[k]);
    }
    return kept;
}

// The words the model's rules of reading add to an input where they hold: a value the rule reads as the input's
// quantity may be named by the quantity it is read from ("blip 40" for a zorb that a blip is read as).
void add_read_as_words(QuantityWords& quantity, const ProcedureSpec& procedure, const ModelVocabulary& vocabulary) {
    for (const ValueReadAs& rule : vocabulary.values_read_as) {
        if (rule.named_by.empty() || !read_as_holds(rule, quantity.lower_meaning, procedure)) continue;
        quantity.words.insert(rule.named_by.begin(), rule.named_by.end());
        quantity.words_and_symbol.insert(rule.named_by.begin(), rule.named_by.end());
    }
}

}  // namespace

bool read_as_holds(const ValueReadAs& rule, const std::string& lower_meaning, const ProcedureSpec& procedure) {
    if (lower_meaning.find(rule.meaning) == std::string::npos) return false;
    return rule.capability_keywords.empty() || std::ranges::any_of(procedure.keywords, [&](const std::string& keyword) {
               return listed(rule.capability_keywords, lower_case(keyword));
           });
}

const QuantityWords& CapabilityWords::of(const InputSpec& input) const { return quantity_of(inputs, input); }
const QuantityWords& CapabilityWords::of(const OutputSpec& output) const { return quantity_of(outputs, output); }

std::vector<std::string> meaning_head_words(std::span<const Token> written, const ModelVocabulary& vocabulary) {
    const std::vector<Token> meaning = without_asides(written);
    std::vector<std::string> head = phrase_words(meaning, 0, meaning.size(), vocabulary).head;
    // "glim factor F/(q k)", "glim spread Fo - Fi": the first term of a formula is no word of the name.
    for (size_t k = 0; k + 1 < meaning.size(); ++k)
        if (!head.empty() && meaning[k].kind == TokenKind::Word && plain_word(meaning[k]) == head.back() &&
            is_mark_of(meaning[k + 1], "/-+*") && head.size() > 1) {
            head.pop_back();
            break;
        }
    return head;
}

CapabilityWords gather_capability_words(const ProcedureSpec& procedure, const ModelVocabulary& vocabulary) {
    CapabilityWords capability;
    for (size_t k = 0; k < vocabulary.defining_qualifiers.size(); ++k)
        if (names_with(procedure.name, vocabulary.defining_qualifiers[k].text))
            capability.defining_qualifiers.push_back(k);
    for (const InputSpec& input : procedure.inputs) {
        capability.inputs.push_back(quantity_words(vocabulary, input.symbol, input.meaning, &input));
        if (written_as_quotient(capability.inputs.back().meaning)) capability.inputs.back().words.insert("ratio");
        add_read_as_words(capability.inputs.back(), procedure, vocabulary);
    }
    for (const OutputSpec& output : procedure.outputs)
        capability.outputs.push_back(quantity_words(vocabulary, output.symbol, output.meaning, &output));

    const std::vector<Token> name_tokens = tokenize(procedure.name);
    capability.name = content_words(std::span<const Token>(name_tokens));
    for (const std::string& word : capability.name)
        if (character_count(word) >= 3 && word.find('-') == std::string::npos && !is_dataset_noun(word))
            capability.distinctive_name.insert(word);
    const PhraseWords name_phrase = phrase_words(name_tokens, 0, name_tokens.size(), vocabulary);
    if (!name_phrase.head.empty()) capability.name_head = normalize_word(name_phrase.head.back());

    // The content words of the topic and of each keyword, read once for both sets below.
    const std::vector<std::string> topic = content_words(procedure.topic);
    std::vector<std::vector<std::string>> keywords;
    for (const std::string& keyword : procedure.keywords) keywords.push_back(content_words(keyword));
    WordSet described(capability.name.begin(), capability.name.end());
    described.insert(topic.begin(), topic.end());
    for (const std::vector<std::string>& keyword : keywords) described.insert(keyword.begin(), keyword.end());
    for (QuantityWords& output : capability.outputs) {
        output.with_capability = described;
        output.with_capability.insert(output.words_and_symbol.begin(), output.words_and_symbol.end());
        add_synonyms(vocabulary, output.with_capability);
    }
    capability.described = described;
    add_synonyms(vocabulary, capability.described);

    for (const std::vector<QuantityWords>* quantities : {&capability.inputs, &capability.outputs})
        for (const QuantityWords& quantity : *quantities) {
            capability.symbols.insert(quantity.whole_symbol);
            for (const std::string& piece : quantity.symbol_words) capability.symbols.insert(piece);
        }

    capability.known = capability.symbols;
    add_known_text(capability.known, capability.name);
    add_known_text(capability.known, topic);
    for (const std::vector<std::string>& keyword : keywords) add_known_text(capability.known, keyword);
    capability.all = described;
    capability.all.insert(capability.symbols.begin(), capability.symbols.end());
    for (const std::vector<QuantityWords>* quantities : {&capability.outputs, &capability.inputs})
        for (const QuantityWords& quantity : *quantities) {
            add_known_text(capability.known, quantity.meaning_words);
            capability.all.insert(quantity.meaning_word_set.begin(), quantity.meaning_word_set.end());
        }
    add_synonyms(vocabulary, capability.all);
    capability.ratios = capability_ratios(procedure);
    return capability;
}

bool knows_any_word(const ModelVocabulary& vocabulary, const CapabilityWords& capability,
                    const std::vector<std::string>& words) {
    WordSet wanted(words.begin(), words.end());
    add_words_in_full(vocabulary, wanted);
    return holds_any(capability.known, wanted);
}

bool uses_word(const ModelVocabulary& vocabulary, const CapabilityWords& capability, const std::string& word) {
    if (capability.known.contains(word) || capability.all.contains(word)) return true;  // before its other forms,
    if (!vocabulary.synonyms_by_written.contains(word)) return false;                   // when it has any
    const WordSet forms = forms_in_full(vocabulary, word);
    return holds_any(capability.known, forms) || holds_any(capability.all, forms);
}

}  // namespace ov
