#include "selftest/selftest_report.h"

#include <algorithm>
#include <cstdio>

namespace desktop {
namespace {

constexpr std::size_t LISTED_PROBLEMS = 40;
constexpr std::size_t LISTED_MATH_FAILURES = 20;

template <class... Args>
std::string formatted(const char* format, Args... args) {
    const int size = std::snprintf(nullptr, 0, format, args...);
    std::string text(static_cast<std::size_t>(size), '\0');
    std::snprintf(text.data(), text.size() + 1, format, args...);
    return text;
}

void append_lines(std::string& out, const char* prefix, const std::vector<std::string>& lines, std::size_t limit) {
    for (std::size_t i = 0; i < std::min(limit, lines.size()); ++i) out += prefix + lines[i] + "\n";
}

void append_all(std::vector<std::string>& to, const std::vector<std::string>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

double percent(std::size_t count, std::size_t of) {
    return 100.0 * static_cast<double>(count) / static_cast<double>(std::max<std::size_t>(of, 1));
}

}  // namespace

std::string table_header() {
    return formatted("%-26s %5s %7s %8s %8s %9s\n", "model", "caps", "solved", "figures", "explain", "ms");
}

std::string table_row(const std::string& model_id, const ModelReport& r) {
    return formatted("%-26s %5zu %7zu %8zu %8zu %9.0f\n", model_id.c_str(), r.capabilities, r.solved, r.figures,
                     r.explained, r.ms);
}

std::string problem_lines(const ModelReport& totals) {
    std::string out;
    append_lines(out, "  not answered: ", totals.not_answered, LISTED_PROBLEMS);
    append_lines(out, "  crashed: ", totals.crashed, totals.crashed.size());
    append_lines(out, "  figure not drawn: ", totals.figures_not_drawn, LISTED_PROBLEMS);
    return out;
}

std::string ask_line(const AskCheck& ask) {
    return formatted("ASK example_questions=%zu read_as_own_capability=%zu (%.1f%%) own_in_top6=%zu (%.1f%%)\n",
                     ask.example_questions, ask.read_as_own_capability,
                     percent(ask.read_as_own_capability, ask.example_questions), ask.own_in_top6,
                     percent(ask.own_in_top6, ask.example_questions));
}

std::string math_lines(const MathCheck& math) {
    std::string out;
    append_lines(out, "  formula not typeset: ", math.failures, LISTED_MATH_FAILURES);
    append_lines(out, "  text paints no pixel: ", math.unpainted, LISTED_MATH_FAILURES);
    out += formatted(
        "MATH formulas=%zu typeset=%zu (%.2f%%) shown_as_text=%zu conditions=%zu conditions_with_typeset_math=%zu "
        "painted_text_items=%zu unpainted=%zu failed=%zu\n",
        math.formulas, math.typeset, percent(math.typeset, math.formulas), math.formulas - math.typeset,
        math.conditions, math.conditions_with_typeset_math, math.painted_text_items, math.unpainted.size(),
        math.failures.size() + math.unpainted.size());
    return out;
}

ModelReport total_of(const std::vector<ModelReport>& reports) {
    ModelReport totals;
    for (const ModelReport& r : reports) {
        totals.capabilities += r.capabilities;
        totals.solved += r.solved;
        totals.figures += r.figures;
        totals.capabilities_with_figures += r.capabilities_with_figures;
        totals.explained += r.explained;
        append_all(totals.not_answered, r.not_answered);
        append_all(totals.crashed, r.crashed);
        append_all(totals.figures_not_drawn, r.figures_not_drawn);
        if (r.slowest_ms > totals.slowest_ms) {
            totals.slowest_ms = r.slowest_ms;
            totals.slowest = r.slowest;
        }
    }
    return totals;
}

bool passes(const ModelReport& totals, const MathCheck& math, const Expectations& expected) {
    const bool everything_ran = totals.capabilities > 0 && totals.capabilities == expected.catalog_capabilities &&
                                expected.display_records == totals.capabilities;
    return everything_ran && totals.solved == totals.capabilities && totals.crashed.empty() && totals.figures > 0 &&
           totals.figures_not_drawn.empty() && math.failures.empty() && math.unpainted.empty();
}

std::string summary_line(std::size_t models, const ModelReport& t, double seconds, unsigned threads, bool pass) {
    return formatted(
        "SUMMARY models=%zu capabilities=%zu solved=%zu not_answered=%zu crashed=%zu figures=%zu (capabilities with "
        "figures %zu) figures_not_drawn=%zu explained=%zu slowest=%.0fms (%s) total=%.1fs threads=%u => %s\n",
        models, t.capabilities, t.solved, t.not_answered.size(), t.crashed.size(), t.figures,
        t.capabilities_with_figures, t.figures_not_drawn.size(), t.explained, t.slowest_ms, t.slowest.c_str(), seconds,
        threads, pass ? "PASS" : "FAIL");
}

}  // namespace desktop
