#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ask/search/search_index.h"

namespace ov {

// One weighted alternative of one query word.
struct QueryTerm {
    std::string term;
    float weight;
};
using TermGroup = std::vector<QueryTerm>;

// One ranked capability: a position in the index's documents and its score.
struct Candidate {
    uint64_t doc;
    float total;
};

// Documents that match any group, by total descending, ties by key ascending.
std::vector<Candidate> rank_capabilities(const SearchIndex& index, const std::vector<TermGroup>& groups);

// The vocabulary words a query word may stand for: itself, words it begins (while
// typed or not), and words a small misspelling away. At most 40, best first.
TermGroup expand_term(const std::vector<std::string>& vocabulary, std::string_view word, bool typing);

// Candidates by total descending, then key ascending; stable.
void sort_candidates(std::vector<Candidate>& candidates, const SearchIndex& index);

}  // namespace ov
