// Every figure kind that the shipped model never reaches, drawn through the figure entry for a
// capability of the figure-kinds pack: its figure is among the answer's and every document is
// well-formed, whatever text the user typed.
#include <gtest/gtest.h>

#include <map>

#include "figures/planning/figures_json.h"
#include "figures/planning/last_solve_cache.h"
#include "figures/planning/solve_json.h"
#include "figures_test/figure_kinds_pack.h"
#include "figures_test/xml_check.h"

namespace ov {
namespace {

struct DrawnFigure {
    std::string title;
    std::string svg;
};

std::vector<DrawnFigure> drawn_figures(const ModelPack& pack, const std::string& request) {
    solve_json(pack, request);
    const Expected<JsonValue, JsonError> answer = parse_json(figures_json(pack, request, [] { return uint64_t{0}; }));
    if (!answer || !answer->is_array()) {
        ADD_FAILURE() << "no figure list for " << request;
        return {};
    }
    std::vector<DrawnFigure> figures;
    for (const JsonValue& figure : answer->items()) {
        figures.push_back({figure.find("title")->as_string(), figure.find("svg")->as_string()});
    }
    return figures;
}

void expect_well_formed(const std::vector<DrawnFigure>& figures, const std::string& request) {
    for (const DrawnFigure& figure : figures) {
        const std::optional<std::string> fault = test::xml_fault(figure.svg);
        EXPECT_FALSE(fault) << *fault << " in " << figure.title << " of " << request;
    }
}

TEST(FigureKindsJson, EachKindIsDrawnForItsCapability) {
    const ModelPack pack = test::figure_kinds_pack();
    const std::map<std::string, std::string> expected_titles{
        {"truth table", "Truth table: v for every value of p, q"},
        {"formula table", "Truth table of f and g over a, b, c"},
        {"genotypes", "The dominance score for each genotype of each gene of p2"},
        {"network", "The network of edges (3 nodes, 3 edges)"},
        {"root locus", "The roots in the complex plane as coupling varies"},
        {"matrix cells", "The computed m (3 x 4)"},
        {"letter shifts", "How far each letter of text moves"},
        {"prefix plot", "The letter sum for growing prefixes of word"},
        {"prefix grid", "The letter sum for the prefixes of word and other"},
        {"input grid", "The flow regime over speed and load"},
    };
    for (const test::FigureKindRequest& kind : test::figure_kind_requests()) {
        last_solve_cache().clear();
        const std::vector<DrawnFigure> figures = drawn_figures(pack, kind.request);
        std::string titles;
        for (const DrawnFigure& figure : figures) titles += figure.title + "\n";
        EXPECT_NE(titles.find(expected_titles.at(kind.kind)), std::string::npos) << kind.kind << " drew:\n" << titles;
        expect_well_formed(figures, kind.request);
    }
}

TEST(FigureKindsJson, HostileTextsGiveWellFormedFiguresOrNone) {
    const ModelPack pack = test::figure_kinds_pack();
    for (const test::FigureKindRequest& kind : test::figure_kind_requests()) {
        for (const std::string& hostile : test::hostile_texts()) {
            JsonValue request = *parse_json(kind.request);
            for (auto& [key, inputs] : request.members()) {
                if (key != "inputs") continue;
                for (auto& [name, value] : inputs.members()) {
                    if (value.is_string()) value = JsonValue::string(value.as_string() + hostile);
                }
            }
            const std::string text = write_json(request);
            expect_well_formed(drawn_figures(pack, text), text);
        }
    }
}

}  // namespace
}  // namespace ov
