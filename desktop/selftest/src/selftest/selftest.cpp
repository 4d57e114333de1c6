#include "selftest/selftest.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>

#include "app/shell/identity.h"
#include "base/lib/fatal.h"
#include "core/data/display_tables.h"
#include "core/search/question_route.h"
#include "model/dispatch/model_entry.h"
#include "selftest/formula_check.h"
#include "selftest/hidden_gui_context.h"
#include "selftest/model_run.h"
#include "selftest/selftest_report.h"
#include "selftest/thread_budget.h"

namespace desktop {
namespace {

constexpr std::size_t MODEL_COUNT = 1;

using Clock = std::chrono::steady_clock;

double milliseconds_since(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Whether the route names the capability among the other readings it offers (at most six).
bool among_alternatives(const QuestionRoute& route, std::string_view key) {
    return std::any_of(route.alternatives.begin(), route.alternatives.end(),
                       [&](const SearchRow& row) { return row.model_id == aero::MODEL_ENTRY.id && row.key == key; });
}

// Every documented example question routed as the ask box routes it: read as its own
// capability when the route chooses that capability.
AskCheck ask_check() {
    AskCheck ask;
    for (const auto& [key, cap] : caps_of(0).caps) {
        if (cap.question.empty()) continue;
        ++ask.example_questions;
        const RoutedQuestion routed = route_question(cap.question);
        const QuestionRoute* route = std::get_if<QuestionRoute>(&routed);
        if (!route) continue;
        if (route->row.model_id == aero::MODEL_ENTRY.id && route->row.key == key) {
            ++ask.read_as_own_capability;
            ++ask.own_in_top6;
        } else if (among_alternatives(*route, key)) {
            ++ask.own_in_top6;
        }
    }
    return ask;
}

// Every formula validated and laid out with the application's fonts, in a context of its own.
MathCheck math_check() {
    const HiddenGuiContext gui;
    return check_model_formulas(gui.fonts(), aero::MODEL_ENTRY.id, caps_of(0));
}

std::size_t catalog_capabilities(std::string_view model_id) {
    std::size_t count = 0;
    if (const IndexModel* entry = catalog_entry(model_id)) {
        for (const IndexTopic& topic : entry->topics) count += topic.caps.size();
    }
    return count;
}

}  // namespace

int run_selftest() {
    const Clock::time_point start = Clock::now();
    std::cout << window_title() << " 1.2.0 self-test: " << MODEL_COUNT << " models\n" << std::flush;
    const bool verbose = std::getenv("ORVENA_SELFTEST_VERBOSE") != nullptr;
    const unsigned threads = selftest_thread_count(usable_processors());
    const std::string_view model_id = aero::MODEL_ENTRY.id;
    if (verbose) std::cerr << "start " << model_id << '\n';
    const IndexModel* entry = catalog_entry(model_id);
    const ModelReport report = entry ? test_model(*entry, compute_worked_example, verbose, threads) : ModelReport{};
    std::cout << table_header() << table_row(std::string(model_id), report);
    const ModelReport totals = total_of({report});
    std::cout << problem_lines(totals) << std::flush;
    try {
        std::cout << ask_line(ask_check()) << std::flush;
        const MathCheck math = math_check();
        std::cout << math_lines(math);
        const Expectations expected{catalog_capabilities(aero::MODEL_ENTRY.id), caps_of(0).caps.size()};
        const bool pass = passes(totals, math, expected);
        const double seconds = milliseconds_since(start) / 1000.0;
        std::cout << summary_line(MODEL_COUNT, totals, seconds, threads, pass) << std::flush;
        return pass ? 0 : 1;
    } catch (const ov::FatalStop& stop) {
        std::cout << "the self-test's checks stopped: " << stop.what() << '\n' << std::flush;
        return 2;
    }
}

}  // namespace desktop
