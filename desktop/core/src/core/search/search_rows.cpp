#include "core/search/search_rows.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <optional>

#include "base/lib/json_value.h"
#include "core/data/display_tables.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

struct MemoEntry {
    std::string query;
    std::size_t limit = 0;
    std::vector<SearchRow> rows;
};

// The one remembered search, shared by the side panel and the question routing. With RAII
// locks a fatal stop inside the search never leaves the lock held, so the memo stays usable.
struct SearchMemo {
    std::mutex lock;
    std::optional<MemoEntry> entry;
};

SearchMemo& search_memo() {
    static SearchMemo memo;
    return memo;
}

bool is_blank(std::string_view text) { return text.find_first_not_of(" \t\r\n\v\f") == std::string_view::npos; }

std::string_view without_leading_space(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n\v\f");
    return first == std::string_view::npos ? std::string_view{} : text.substr(first);
}

float score_of(const ov::JsonValue& hit) {
    const ov::JsonValue* score = hit.find("score");
    if (!score || !score->is_number()) return 0.0f;
    const double value = score->number_value();
    return std::isfinite(value) ? static_cast<float>(value) : 0.0f;
}

}  // namespace

SearchRow make_search_row(std::string_view model_id, const std::string& key, const std::string& name,
                          const std::string& topic, float score) {
    SearchRow row{key, name.empty() ? key : name, topic, std::string(model_id), model_id, score};
    const IndexModel* entry = catalog_entry(model_id);
    if (!entry) return row;
    row.model_name = entry->display;
    if (const std::optional<CatalogListing> listing = catalog_listing(model_id, key)) {
        row.title = std::string(listing->title);
        row.topic = std::string(listing->topic);
    }
    return row;
}

std::vector<SearchRow> rows_of_answer(std::string_view answer, std::size_t limit) {
    std::vector<SearchRow> rows;
    const auto parsed = ov::parse_json(answer);
    if (!parsed || !parsed->is_array()) return rows;
    for (const ov::JsonValue& hit : parsed->items()) {
        const ov::JsonValue* key = hit.find("key");
        if (!key || !key->is_string()) continue;
        rows.push_back(make_search_row(aero::MODEL_ENTRY.id, key->as_string(), hit.string_member("name"),
                                       hit.string_member("topic"), score_of(hit)));
    }
    std::stable_sort(rows.begin(), rows.end(), [](const SearchRow& a, const SearchRow& b) {
        if (a.score != b.score) return a.score > b.score;
        if (a.model_id != b.model_id) return a.model_id < b.model_id;
        return a.key < b.key;
    });
    if (rows.size() > limit) rows.resize(limit);
    return rows;
}

std::vector<SearchRow> search_rows(std::string_view query, std::size_t limit) {
    return search_rows(query, limit, [](std::string_view q, std::size_t n) {
        return ov::query_capabilities(aero::domain_model(), q, n);
    });
}

std::vector<SearchRow> search_rows(std::string_view query, std::size_t limit, const CapabilitySearch& search) {
    const std::string_view q = without_leading_space(query);
    if (is_blank(q)) return {};
    SearchMemo& memo = search_memo();
    {
        std::lock_guard guard(memo.lock);
        if (memo.entry && memo.entry->query == q && memo.entry->limit == limit) return memo.entry->rows;
    }
    std::vector<SearchRow> rows = rows_of_answer(search(q, limit), limit);
    std::lock_guard guard(memo.lock);
    memo.entry = MemoEntry{std::string(q), limit, rows};
    return rows;
}

}  // namespace desktop
