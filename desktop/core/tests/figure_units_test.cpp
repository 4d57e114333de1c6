// Every figure of every worked example, read for its units as an engineer reads them: angles
// in degrees, one unit for each kind of quantity within a figure, and Lambert's transfer swept
// over the time of flight rather than over one coordinate of a position.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "base/lib/json_value.h"
#include "core/compute/solve_request.h"
#include "core/data/cap_form.h"
#include "core/data/display_tables.h"
#include "engine/units/unit.h"
#include "entry/engine_entries.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

struct Figure {
    std::string key;
    std::string title;
    std::string caption;
    std::vector<std::string> axis_labels;
};

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

std::vector<std::string> axis_labels_of(const std::string& svg) {
    std::vector<std::string> labels;
    constexpr std::string_view OPEN = R"(<text class="ovp-l")";
    for (size_t at = svg.find(OPEN); at != std::string::npos; at = svg.find(OPEN, at + 1)) {
        const size_t start = svg.find('>', at) + 1;
        labels.push_back(svg.substr(start, svg.find("</text>", start) - start));
    }
    return labels;
}

void add_figures(std::vector<Figure>& figures, const std::string& key, const std::string& request) {
    ov::solve_json(aero::domain_model(), request);
    const auto parsed = ov::parse_json(ov::figures_json(aero::domain_model(), request, [] { return uint64_t{0}; }));
    if (!parsed) return;
    for (const ov::JsonValue& figure : parsed->items()) {
        figures.push_back(
            {key, text_of(figure, "title"), text_of(figure, "caption"), axis_labels_of(text_of(figure, "svg"))});
    }
}

// The figures of every worked example, and of questions typed in other units than the forms
// send, planned once for all the checks below.
const std::vector<Figure>& planned_figures() {
    static const std::vector<Figure> figures = [] {
        std::vector<Figure> all;
        for (const IndexModel& model : catalog()) {
            for (const IndexTopic& topic : model.topics) {
                for (const CatalogRow& row : topic.caps) {
                    if (const std::optional<CapForm> form = build_form(row.key)) {
                        add_figures(all, row.key, build_solve_request(*form).text);
                    }
                }
            }
        }
        add_figures(all, "aero_wind_triangle",
                    R"({"key":"aero_wind_triangle","inputs":{"TAS":"100 kt","course":"0 deg","wind_from":"90 deg",)"
                    R"("wind_speed":"20 kt"},"target":null})");
        add_figures(all, "aero_oblique_shock",
                    R"({"key":"aero_oblique_shock","inputs":{"M1":"2","theta":"0.185405 rad"},"target":null})");
        add_figures(all, "aero_j2_nodal_regression",
                    R"({"key":"aero_j2_nodal_regression","inputs":{"hp":"200 km","i":"1 deg"},"target":null})");
        return all;
    }();
    return figures;
}

// The unit an axis label ends with: "Ground speed (kt)" gives kt; a label without one, nothing.
std::optional<std::string> label_unit(const std::string& label) {
    std::string text = label;
    const size_t power = text.find(" \u00d7 10");  // the tick scale "× 10⁴" follows the unit
    if (power != std::string::npos) text.resize(power);
    if (!text.ends_with(")")) return std::nullopt;
    const size_t open = text.rfind(" (");
    if (open == std::string::npos) return std::nullopt;
    return text.substr(open + 2, text.size() - open - 3);
}

std::string where(const Figure& figure) { return figure.key + ": " + figure.title; }

TEST(FigureUnits, AnglesAreShownInDegrees) {
    ASSERT_FALSE(planned_figures().empty());
    for (const Figure& figure : planned_figures()) {
        for (const std::string& label : figure.axis_labels) {
            EXPECT_NE(label_unit(label), "rad") << where(figure) << ": " << label;
        }
    }
}

TEST(FigureUnits, OneUnitForEachKindWithinAFigure) {
    for (const Figure& figure : planned_figures()) {
        std::vector<std::pair<ov::Dimension, std::string>> seen;  // each kind with the first unit met
        for (const std::string& label : figure.axis_labels) {
            const std::optional<std::string> unit = label_unit(label);
            if (!unit) continue;
            const auto parsed = ov::parse_unit(*unit);
            if (!parsed) continue;
            const auto known =
                std::find_if(seen.begin(), seen.end(), [&](const auto& s) { return s.first == parsed->dim; });
            if (known == seen.end()) {
                seen.emplace_back(parsed->dim, *unit);
            } else {
                EXPECT_EQ(known->second, *unit) << where(figure) << ": two units of one kind";
            }
        }
    }
}

TEST(FigureUnits, LambertSweepsTheTimeOfFlight) {
    std::vector<const Figure*> lambert;
    for (const Figure& figure : planned_figures()) {
        if (figure.key == "aero_lambert_problem") lambert.push_back(&figure);
    }
    ASSERT_FALSE(lambert.empty());
    EXPECT_TRUE(lambert.front()->caption.find(" as time of flight runs from ") != std::string::npos)
        << lambert.front()->caption;
    for (const Figure* figure : lambert) {
        // The transfer angle flips between its two branches along a coordinate: no curve to draw.
        EXPECT_EQ(figure->title.find("Transfer angle"), std::string::npos) << figure->title;
        EXPECT_FALSE(std::any_of(figure->axis_labels.begin(), figure->axis_labels.end(), [](const std::string& label) {
            return label == "Entry" || label == "Value";
        })) << figure->title;
    }
}

// "… as inclination runs from 1 to 60.33 deg, …": the swept range's upper end, for the input named
// by its label.
std::optional<double> swept_to(const Figure& figure, const std::string& input) {
    const std::string from = " as " + input + " runs from ";
    const size_t at = figure.caption.find(from);
    if (at == std::string::npos) return std::nullopt;
    const size_t to = figure.caption.find(" to ", at + from.size());
    return to == std::string::npos ? std::nullopt : std::optional(std::stod(figure.caption.substr(to + 4)));
}

// From a value at the edge of its stated range a sweep covers a good part of that range: the
// inclination 1 deg of 1 … 179 deg, the altitude 0 of -1 … 47 km past the tropopause at 11 km.
TEST(FigureUnits, SweepsFromAStatedEdgeCoverItsRange) {
    const struct {
        std::string key, input;
        double at_least;
    } cases[] = {{"aero_j2_nodal_regression", "inclination", 45},
                 {"aero_density_altitude", "pressure altitude", 11000}};
    for (const auto& c : cases) {
        std::optional<double> reached;
        for (const Figure& figure : planned_figures()) {
            if (figure.key == c.key && swept_to(figure, c.input))
                reached = std::max(reached.value_or(-1e300), *swept_to(figure, c.input));
        }
        ASSERT_TRUE(reached) << c.key;
        EXPECT_GE(*reached, c.at_least) << c.key;
    }
}

}  // namespace
}  // namespace desktop
