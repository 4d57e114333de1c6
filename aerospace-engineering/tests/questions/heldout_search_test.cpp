// The held-out search queries (cases/heldout_search_queries.txt): short queries as people type
// them into the search box, each with the capability an engineer expects first, written without
// reading the search. Their figures are printed, not gated: nothing may be tuned to pass them.
#include <gtest/gtest.h>

#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include "ask/search/query.h"
#include "model/dispatch/model_entry.h"

namespace aero {
namespace {

struct ExpectedHit {
    std::string query;
    std::string key;
};

std::vector<ExpectedHit> read_queries(const std::string& path) {
    std::vector<ExpectedHit> queries;
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
        const size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        const std::string text = line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
        if (first == 0)
            queries.push_back({text, {}});
        else if (!queries.empty())
            queries.back().key = text;
    }
    return queries;
}

TEST(HeldOutSearch, FiguresArePrinted) {
    const std::vector<ExpectedHit> queries = read_queries(AERO_TEST_CASES_DIR "/heldout_search_queries.txt");
    ASSERT_FALSE(queries.empty());
    int first = 0, top_three = 0;
    std::string misses;
    for (const ExpectedHit& expected : queries) {
        ASSERT_FALSE(expected.key.empty()) << expected.query << ": no expected capability";
        const std::vector<ov::SearchHit> hits = ov::search_capabilities(domain_model(), expected.query, 3);
        size_t rank = 0;
        while (rank < hits.size() && hits[rank].key != expected.key) ++rank;
        first += rank == 0 ? 1 : 0;
        top_three += rank < hits.size() ? 1 : 0;
        if (rank != 0)
            misses += "  " + expected.query + ": want " + expected.key + ", first " +
                      (hits.empty() ? std::string("nothing") : hits.front().key) + "\n";
    }
    std::cout << "held-out search queries: " << queries.size() << ", first " << first << ", in the top three "
              << top_three << "\n";
    if (std::getenv("HELDOUT_LIST") != nullptr) std::cout << misses;
}

}  // namespace
}  // namespace aero
