#include "runtime/pyre/regex_search.h"

#include "base/lib/fatal.h"
#include "runtime/pyre/engine_text.h"
#include "runtime/pyre/re_error.h"

namespace ov {
namespace {

// Backtracking steps and nested backtracking points one search may take: plenty for the
// patterns and texts of procedures, and about a tenth of a second of work (the engine's own
// defaults of ten million each allow minutes).
constexpr std::uint32_t MAX_MATCH_STEPS = 100'000;
constexpr std::uint32_t MAX_MATCH_DEPTH = 100'000;

pcre2_match_context* match_limits() {
    pcre2_match_context* limits = pcre2_match_context_create(nullptr);
    if (limits == nullptr) fatal_stop("the engine has memory for its match limits");
    pcre2_set_match_limit(limits, MAX_MATCH_STEPS);
    pcre2_set_depth_limit(limits, MAX_MATCH_DEPTH);
    return limits;
}

}  // namespace

RegexSearcher::RegexSearcher(const pcre2_code* code, std::size_t group_count, std::string_view subject)
    : code_(code),
      group_count_(group_count),
      subject_(subject),
      data_(pcre2_match_data_create_from_pattern(code, nullptr)),
      limits_(match_limits()) {
    if (data_ == nullptr) fatal_stop("the engine has memory for its match data");
}

Expected<std::optional<GroupSpans>, PyErr> RegexSearcher::find(std::size_t offset, std::uint32_t options) {
    if (checked_) options |= PCRE2_NO_UTF_CHECK;
    const int rc = pcre2_match(code_, reinterpret_cast<PCRE2_SPTR>(subject_.data()), subject_.size(), offset, options,
                               data_, limits_);
    checked_ = true;
    if (rc == PCRE2_ERROR_NOMATCH) return std::optional<GroupSpans>();
    if (rc < 0) return re_error(engine_error_text(rc));
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data_);
    const std::size_t set_pairs = static_cast<std::size_t>(rc);
    GroupSpans spans(group_count_ + 1);
    for (std::size_t g = 0; g <= group_count_ && g < set_pairs; ++g) {
        const PCRE2_SIZE start = ovector[2 * g];
        if (start != PCRE2_UNSET) spans[g] = std::pair<std::size_t, std::size_t>{start, ovector[2 * g + 1]};
    }
    return std::optional<GroupSpans>(std::move(spans));
}

Expected<std::vector<GroupSpans>, PyErr> re_captures_all(const CompiledPattern& pattern, std::string_view subject) {
    RegexSearcher searcher(pattern.search_regex.get(), pattern.group_count, subject);
    std::vector<GroupSpans> matches;
    std::size_t offset = 0;
    std::uint32_t options = 0;
    while (offset <= subject.size()) {
        Expected<std::optional<GroupSpans>, PyErr> found = searcher.find(offset, options);
        if (!found) return fail(found.error());
        if (!*found) break;
        const auto [start, end] = (**found)[0].value();
        matches.push_back(std::move(**found));
        // After an empty match the next one may not be empty at the same place.
        options = start == end ? PCRE2_NOTEMPTY_ATSTART : 0;
        offset = end;
    }
    return matches;
}

}  // namespace ov
