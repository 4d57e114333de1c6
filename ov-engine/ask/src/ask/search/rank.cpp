#include "ask/search/rank.h"

#include <algorithm>
#include <array>
#include <bit>
#include <optional>
#include <unordered_set>

#include "base/text/unicode_text.h"

namespace ov {
namespace {

constexpr size_t MAX_ALTERNATIVES = 40;
constexpr size_t MAX_EDIT_CHARS = 40;
constexpr float EXACT_WEIGHT = 1.0f;
constexpr float TYPED_PREFIX_WEIGHT = 0.85f;
constexpr float PREFIX_WEIGHT = 0.7f;
constexpr float ONE_EDIT_WEIGHT = 0.65f;
constexpr float TWO_EDITS_WEIGHT = 0.5f;
constexpr float NAME_COVERAGE_WEIGHT = 4.0f;

// The Levenshtein distance of the first 40 characters of two sequences when it is at most `limit`, else limit + 1. Only
// lengths within the limit and the band of cells within it of the diagonal can hold such a distance; a row above the
// limit ends the computation early. The rows are fixed, so the sequences are cut here, whatever the caller passes.
template <class Char>
size_t bounded_distance(std::basic_string_view<Char> a, std::basic_string_view<Char> b, size_t limit) {
    a = a.substr(0, MAX_EDIT_CHARS);
    b = b.substr(0, MAX_EDIT_CHARS);
    const size_t too_far = limit + 1;
    if (std::max(a.size(), b.size()) - std::min(a.size(), b.size()) > limit) return too_far;
    std::array<size_t, MAX_EDIT_CHARS + 2> previous;
    std::array<size_t, MAX_EDIT_CHARS + 2> current;
    for (size_t j = 0; j <= b.size(); ++j) previous[j] = std::min(j, too_far);
    previous[b.size() + 1] = too_far;
    for (size_t i = 1; i <= a.size(); ++i) {
        const size_t low = i > limit ? i - limit : 1;
        const size_t high = std::min(b.size(), i + limit);
        current[low - 1] = low == 1 ? std::min(i, too_far) : too_far;
        size_t row_best = current[low - 1];
        for (size_t j = low; j <= high; ++j) {
            const size_t substitution = previous[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1);
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, substitution, too_far});
            row_best = std::min(row_best, current[j]);
        }
        current[high + 1] = too_far;
        if (row_best > limit) return too_far;
        std::swap(previous, current);
    }
    return previous[b.size()];
}

// The characters of an ASCII text as bits (folded onto 64). Each character of one word that the other lacks needs an
// edit of its own, so the bits give a lower bound of the distance that spares most words the computation.
uint64_t char_bits(std::string_view ascii) {
    uint64_t bits = 0;
    for (const char c : ascii) bits |= uint64_t{1} << (static_cast<unsigned char>(c) & 63);
    return bits;
}

// A query word prepared once for comparing its spelling with every vocabulary word.
struct SpellingProbe {
    std::string_view word;
    size_t chars;
    bool ascii;
    uint64_t bits;
};

bool surely_farther(uint64_t bits_a, uint64_t bits_b, size_t limit) {
    return static_cast<size_t>(std::popcount(bits_a & ~bits_b)) > limit ||
           static_cast<size_t>(std::popcount(bits_b & ~bits_a)) > limit;
}

// The distance between the first 40 characters of two words, when it is at most `limit`.
std::optional<size_t> close_spelling(const SpellingProbe& probe, std::string_view other, size_t limit) {
    size_t distance = limit + 1;
    if (probe.ascii && is_ascii(other)) {
        if (surely_farther(probe.bits, char_bits(other.substr(0, MAX_EDIT_CHARS)), limit)) return std::nullopt;
        distance = bounded_distance(probe.word, other, limit);
    } else {
        const std::u32string a = decode_utf8(probe.word, MAX_EDIT_CHARS);
        const std::u32string b = decode_utf8(other, MAX_EDIT_CHARS);
        distance = bounded_distance(std::u32string_view(a), std::u32string_view(b), limit);
    }
    if (distance > limit) return std::nullopt;
    return distance;
}

// The alternative one vocabulary word gives, or a weight of 0 for none.
float alternative_weight(const SpellingProbe& probe, std::string_view candidate, bool typing) {
    if (candidate == probe.word) return EXACT_WEIGHT;
    if (probe.chars <= 1) return 0.0f;
    const float prefix_weight = typing ? TYPED_PREFIX_WEIGHT : PREFIX_WEIGHT;
    const bool prefix = candidate.starts_with(probe.word);
    if (probe.chars <= 3) return prefix && (probe.chars == 3 || typing) ? prefix_weight : 0.0f;
    if (prefix) return prefix_weight;
    const std::optional<size_t> distance = close_spelling(probe, candidate, probe.chars <= 6 ? 1 : 2);
    if (!distance) return 0.0f;
    return *distance < 2 ? ONE_EDIT_WEIGHT : TWO_EDITS_WEIGHT;
}

// One alternative as the ranking uses it: its place in the vocabulary and its weights.
struct WeighedTerm {
    uint32_t word;
    float weight;
    float term_weight;
};

// The alternatives of each group that the vocabulary holds; the others match no field.
std::vector<std::vector<WeighedTerm>> weighed_groups(const SearchIndex& index, const std::vector<TermGroup>& groups) {
    std::vector<std::vector<WeighedTerm>> weighed;
    for (const TermGroup& group : groups) {
        std::vector<WeighedTerm>& terms = weighed.emplace_back();
        for (const QueryTerm& alternative : group)
            if (const std::optional<uint32_t> word = index.word_id(alternative.term))
                terms.push_back({*word, alternative.weight, index.idf_of(alternative.term)});
    }
    return weighed;
}

// The sum over groups of each group's best field match in the document, a word no field holds
// weighing 0. The heaviest field holding a word gives its best product, as the weights are positive.
float first_pass_total(const IndexDoc& doc, const std::vector<std::vector<WeighedTerm>>& groups) {
    float total = 0.0f;
    for (const std::vector<WeighedTerm>& group : groups) {
        float best = 0.0f;
        for (const WeighedTerm& term : group)
            best = std::max(best, doc.word_weights[term.word] * term.weight * term.term_weight);
        total += best;
    }
    return total;
}

}  // namespace

void sort_candidates(std::vector<Candidate>& candidates, const SearchIndex& index) {
    std::stable_sort(candidates.begin(), candidates.end(), [&](const Candidate& a, const Candidate& b) {
        if (a.total != b.total) return a.total > b.total;
        return index.docs[a.doc].key < index.docs[b.doc].key;
    });
}

TermGroup expand_term(const std::vector<std::string>& vocabulary, std::string_view word, bool typing) {
    TermGroup group;
    const bool ascii = is_ascii(word);
    const SpellingProbe probe{word, character_count(word), ascii,
                              ascii ? char_bits(word.substr(0, MAX_EDIT_CHARS)) : 0};
    for (const std::string& candidate : vocabulary) {
        const float weight = alternative_weight(probe, candidate, typing);
        if (weight > 0.0f) group.push_back({candidate, weight});
    }
    // Best first: weight descending, then term ascending.
    std::stable_sort(group.begin(), group.end(), [](const QueryTerm& a, const QueryTerm& b) {
        if (a.weight != b.weight) return a.weight > b.weight;
        return a.term < b.term;
    });
    if (group.size() > MAX_ALTERNATIVES) group.resize(MAX_ALTERNATIVES);
    return group;
}

std::vector<Candidate> rank_capabilities(const SearchIndex& index, const std::vector<TermGroup>& groups) {
    if (index.docs.empty() || groups.empty()) return {};

    const std::vector<std::vector<WeighedTerm>> weighed = weighed_groups(index, groups);
    std::vector<Candidate> candidates;
    for (size_t d = 0; d < index.docs.size(); ++d) {
        const float total = first_pass_total(index.docs[d], weighed);
        if (total > 0.0f) candidates.push_back({d, total});
    }
    sort_candidates(candidates, index);

    std::unordered_set<std::string> exact;
    for (const TermGroup& group : groups)
        for (const QueryTerm& alternative : group)
            if (alternative.weight >= EXACT_WEIGHT) exact.insert(alternative.term);
    if (exact.empty()) return candidates;

    for (Candidate& candidate : candidates) {
        const DocTerms& terms = index.doc_terms[candidate.doc];
        if (!(terms.norm > 0.0f)) continue;
        float covered = 0.0f;
        for (const std::string& word : terms.words)
            if (exact.contains(word)) covered += index.idf_of(word);
        candidate.total += (NAME_COVERAGE_WEIGHT * covered) / terms.norm;
    }
    sort_candidates(candidates, index);
    return candidates;
}

}  // namespace ov
