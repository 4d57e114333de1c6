#include "ask/search/query.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "ask/search/rank.h"
#include "ask/search/token.h"
#include "ask/search/words.h"
#include "base/lib/json_value.h"
#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t MAX_QUERY_CHARS = 200;
constexpr size_t MAX_QUERY_WORDS = 12;
constexpr size_t MAX_SNIPPET_CHARS = 160;
constexpr float NAME_BONUS_WEIGHT = 3.0f;
constexpr float KEY_BONUS = 10.0f;
constexpr float NAME_TEXT_BONUS = 3.0f;
constexpr float KEYWORD_PHRASE_WEIGHT = 2.0f;
constexpr uint32_t NO_PHRASE_WORD = UINT32_MAX;
constexpr float MODEL_WORD_WEIGHT = 0.5f;

// The query's words: lower case without apostrophes, at most 12.
std::vector<std::string> query_words(std::string_view query) {
    std::vector<std::string> words;
    for (const Token& token : tokenize(query)) {
        if (token.kind != TokenKind::Word) continue;
        words.push_back(without_apostrophes(token.lower));
        if (words.size() == MAX_QUERY_WORDS) break;
    }
    return words;
}

// The query's words with each word the model does not know that joins two words of its keyword
// phrases ("zorpspeed" of "zorp speed") read as those two words; a word still being typed is left
// as it stands while a word of the model begins with it.
std::vector<std::string> split_joined_words(const SearchIndex& index, const std::vector<std::string>& words,
                                            bool typing) {
    constexpr size_t SHORTEST_PART = 3;
    const auto keyword_word = [&](std::string_view part) {
        return index.phrase_word_ids.contains(normalize_word(part));
    };
    std::vector<std::string> split;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        size_t cut = 0;
        const auto begins_model_word = [&] {
            return std::ranges::any_of(index.vocabulary,
                                       [&](const std::string& known) { return known.starts_with(word); });
        };
        if (!index.idf.contains(normalize_word(word)) && !is_stop_word(word) && is_ascii(word) &&
            !(typing && i + 1 == words.size() && begins_model_word()))
            for (size_t at = SHORTEST_PART; at + SHORTEST_PART <= word.size() && cut == 0; ++at)
                if (keyword_word(std::string_view(word).substr(0, at)) &&
                    keyword_word(std::string_view(word).substr(at)))
                    cut = at;
        split.push_back(cut == 0 ? word : word.substr(0, cut));
        if (cut > 0) split.push_back(word.substr(cut));
    }
    return split;
}

// The model's own words for each wording the query says in other words ("rpm": "turns per
// minute"), the longest that stands at a word first.
std::vector<std::string> model_words_of(const SearchIndex& index, const std::vector<std::string>& words) {
    std::vector<std::string> model_words;
    for (size_t k = 0; k < words.size();) {
        const ModelPhrase* found = nullptr;
        for (const ModelPhrase& phrase : index.phrases)
            if (!phrase.written.empty() && k + phrase.written.size() <= words.size() &&
                std::equal(phrase.written.begin(), phrase.written.end(),
                           words.begin() + static_cast<std::ptrdiff_t>(k)) &&
                (found == nullptr || phrase.written.size() > found->written.size()))
                found = &phrase;
        if (found != nullptr)
            for (std::string& word : query_words(found->model)) model_words.push_back(std::move(word));
        k += found == nullptr ? 1 : found->written.size();
    }
    return model_words;
}

std::vector<TermGroup> query_groups(const SearchIndex& index, const std::vector<std::string>& words, bool typing) {
    std::vector<TermGroup> groups;
    for (size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        const bool being_typed = typing && i + 1 == words.size();
        // A word still being typed may be the start of a real word that happens to be a stop word.
        if (is_stop_word(word) && !being_typed) continue;
        groups.push_back(expand_term(index.vocabulary, normalize_word(word), being_typed));
        if (word.find('-') == std::string::npos) continue;
        for (const std::string_view part : hyphen_parts(word))
            if (part.size() >= 2) groups.push_back(expand_term(index.vocabulary, normalize_word(part), false));
    }
    return groups;
}

// The best weight any alternative of any group gives each term.
std::unordered_map<std::string, float> best_weights(const std::vector<TermGroup>& groups) {
    std::unordered_map<std::string, float> best;
    for (const TermGroup& group : groups)
        for (const QueryTerm& alternative : group) {
            float& weight = best[alternative.term];
            weight = std::max(weight, alternative.weight);
        }
    return best;
}

// The query's words as numbered phrase words, in order (NO_PHRASE_WORD for a word of no
// keyword), and which phrase words it says.
struct PhraseQuery {
    std::vector<uint32_t> words;
    std::vector<bool> said;
};

PhraseQuery phrase_query(const SearchIndex& index, const std::vector<std::string>& words) {
    PhraseQuery query{{}, std::vector<bool>(index.phrase_word_ids.size(), false)};
    for (const std::string& word : words) {
        const auto id = index.phrase_word_ids.find(normalize_word(word));
        query.words.push_back(id == index.phrase_word_ids.end() ? NO_PHRASE_WORD : id->second);
        if (id != index.phrase_word_ids.end()) query.said[id->second] = true;
    }
    return query;
}

// The weight of the heaviest run of words that a keyword shares with the query in the same order, side by side. The
// rows are as long as the query, which splitting joined words leaves longer than the words kept.
float shared_run_weight(const KeywordPhrase& phrase, const std::vector<uint32_t>& query) {
    std::vector<float> previous(query.size() + 1, 0.0f), current(query.size() + 1, 0.0f);
    float run = 0.0f;
    for (size_t i = 0; i < phrase.words.size(); ++i) {
        for (size_t j = 0; j < query.size(); ++j) {
            current[j + 1] = phrase.words[i] == query[j] ? previous[j] + phrase.weights[i] : 0.0f;
            run = std::max(run, current[j + 1]);
        }
        std::swap(previous, current);
    }
    return run;
}

// What the query earns from the document's keywords: a run of weight w shared with a keyword
// earns w times the share of the keyword's weight it makes (so a keyword said in full earns
// its weight, half of it a quarter); the best keyword counts.
float keyword_phrase_bonus(const IndexDoc& doc, const PhraseQuery& query) {
    float best = 0.0f;
    for (const KeywordPhrase& phrase : doc.keyword_phrases) {
        if (!(phrase.weight > 0.0f) ||
            std::ranges::none_of(phrase.words, [&](uint32_t word) { return query.said[word]; }))
            continue;
        const float run = shared_run_weight(phrase, query.words);
        best = std::max(best, run * run / phrase.weight);
    }
    return best;
}

// Rewards a query that covers a capability's name or says one of its keywords, spells its key or occurs in its name.
void add_bonuses(const SearchIndex& index, const std::vector<TermGroup>& groups, std::string_view query,
                 const PhraseQuery& phrases, std::vector<Candidate>& candidates) {
    const std::string lowered = lower_case(trim_white_space(query));
    std::string as_key = lowered;
    std::replace(as_key.begin(), as_key.end(), ' ', '_');
    const bool long_enough = character_count(lowered) >= 3;
    const std::unordered_map<std::string, float> best = best_weights(groups);
    for (Candidate& candidate : candidates) {
        const IndexDoc& doc = index.docs[candidate.doc];
        const std::vector<std::string>& name_words = index.doc_terms[candidate.doc].words;
        if (!name_words.empty()) {
            float covered = 0.0f;
            for (const std::string& word : name_words)
                if (const auto weight = best.find(word); weight != best.end()) covered += weight->second;
            candidate.total += (NAME_BONUS_WEIGHT * covered) / static_cast<float>(name_words.size());
        }
        candidate.total += KEYWORD_PHRASE_WEIGHT * keyword_phrase_bonus(doc, phrases);
        if (lowered.empty()) continue;
        if (as_key == doc.lower_key)
            candidate.total += KEY_BONUS;
        else if (long_enough && doc.lower_name.find(lowered) != std::string::npos)
            candidate.total += NAME_TEXT_BONUS;
    }
}

// The first text that shows a query word, cut to 160 characters.
std::string snippet_for(const IndexDoc& doc, const std::vector<bool>& query_words) {
    const auto shown = std::ranges::find_if(doc.text_words, [&](const std::vector<uint32_t>& words) {
        return std::ranges::any_of(words, [&](uint32_t word) { return query_words[word]; });
    });
    const std::string& source = shown == doc.text_words.end() ? doc.snippet : doc.texts[shown - doc.text_words.begin()];
    std::string snippet = truncate_chars(source, MAX_SNIPPET_CHARS);
    if (snippet.size() < source.size()) snippet += "\u2026";
    return snippet;
}

}  // namespace

std::vector<SearchHit> search_capabilities(const ModelPack& model, std::string_view query, size_t limit) {
    const std::shared_ptr<const SearchIndex> index = search_index(model);
    const std::string cut = truncate_chars(query, MAX_QUERY_CHARS);
    const std::u32string last = decode_utf8(cut);
    const bool typing = last.empty() || !is_white_space(last.back());

    // The model's words for what the query says in other words weigh less than the words it
    // says itself, which may name a capability as typed ("mix ratio").
    const std::vector<std::string> words = split_joined_words(*index, query_words(cut), typing);
    const std::vector<std::string> model_words = model_words_of(*index, words);
    std::vector<TermGroup> groups = query_groups(*index, words, typing);
    for (TermGroup& group : query_groups(*index, model_words, false)) {
        for (QueryTerm& alternative : group) alternative.weight *= MODEL_WORD_WEIGHT;
        groups.push_back(std::move(group));
    }

    std::vector<Candidate> candidates = rank_capabilities(*index, groups);
    add_bonuses(*index, groups, cut, phrase_query(*index, words), candidates);
    sort_candidates(candidates, *index);

    // Alternatives come from the vocabulary, so a text word outside it is never one of them.
    std::vector<bool> terms(index->vocabulary.size(), false);
    for (const TermGroup& group : groups)
        for (const QueryTerm& alternative : group)
            if (const std::optional<uint32_t> word = index->word_id(alternative.term)) terms[*word] = true;

    std::vector<SearchHit> hits;
    for (size_t k = 0; k < std::min(limit, candidates.size()); ++k) {
        const IndexDoc& doc = index->docs[candidates[k].doc];
        hits.push_back({doc.key, doc.name, std::string(doc.kind), doc.topic, hit_score(candidates[k].total),
                        snippet_for(doc, terms)});
    }
    return hits;
}

double hit_score(float total) { return std::round(static_cast<double>(total) * 1000.0) / 1000.0; }

std::string query_capabilities(const ModelPack& model, std::string_view query, size_t limit) {
    JsonValue array = JsonValue::array();
    for (SearchHit& hit : search_capabilities(model, query, limit)) {
        array.push_back(JsonValue::object({
            {"key", JsonValue::string(std::move(hit.key))},
            {"name", JsonValue::string(std::move(hit.name))},
            {"kind", JsonValue::string(std::move(hit.kind))},
            {"topic", JsonValue::string(std::move(hit.topic))},
            {"score", JsonValue::number(hit.score)},
            {"snippet", JsonValue::string(std::move(hit.snippet))},
        }));
    }
    return write_json(array);
}

}  // namespace ov
