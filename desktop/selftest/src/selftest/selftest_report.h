#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The self-test's records and the exact lines it prints, apart from running anything.
namespace desktop {

struct ModelReport {
    std::vector<std::string> not_answered;
    std::vector<std::string> crashed;
    std::vector<std::string> figures_not_drawn;
    double slowest_ms = 0.0;
    std::string slowest;
    std::size_t capabilities = 0;
    std::size_t solved = 0;
    std::size_t figures = 0;
    std::size_t capabilities_with_figures = 0;
    std::size_t explained = 0;
    double ms = 0.0;
};

struct AskCheck {
    std::size_t example_questions = 0;
    std::size_t read_as_own_capability = 0;
    std::size_t own_in_top6 = 0;
};

struct MathCheck {
    std::size_t formulas = 0;
    std::size_t typeset = 0;
    std::size_t conditions = 0;
    std::size_t conditions_with_typeset_math = 0;
    std::vector<std::string> failures;   // trees that do not lay out
    std::size_t painted_text_items = 0;  // text items painted offscreen, each at every size checked
    std::vector<std::string> unpainted;  // text items of which a glyph paints no pixel
};

// What the verdict needs to know beyond the reports: the number of capabilities the catalog
// lists and the number of display records, so that an empty or unreadable document cannot pass.
struct Expectations {
    std::size_t catalog_capabilities = 0;
    std::size_t display_records = 0;
};

std::string table_header();
std::string table_row(const std::string& model_id, const ModelReport& report);
// The not-answered (first 40), crashed (all) and figure-not-drawn (first 40) lines.
std::string problem_lines(const ModelReport& totals);
std::string ask_line(const AskCheck& ask);
// The first 20 failures of each kind, then the MATH line.
std::string math_lines(const MathCheck& math);

// The reports added up, their lists joined in order, the slowest kept unless a later one is
// strictly slower.
ModelReport total_of(const std::vector<ModelReport>& reports);

bool passes(const ModelReport& totals, const MathCheck& math, const Expectations& expected);

std::string summary_line(std::size_t models, const ModelReport& totals, double seconds, unsigned threads, bool pass);

}  // namespace desktop
