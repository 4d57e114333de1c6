// Plane plots: vectors from the origin, and the rows of a two-column table as points with their
// colours, squares, stars and dividing line. The figure reads the answer and the entered inputs
// only, so each case builds its context by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "figures/plane/plane_figure.h"
#include "figures/plane/plane_scale.h"

namespace ov {
namespace {

// The type goes into both the spec and the info, while the spec's kind is "number" even for
// vectors, matrices and edges. The unit is set on the info alone.
InputInfo declared(const std::string& symbol, const std::string& type, const std::string& unit = "") {
    InputSpec spec;
    spec.symbol = symbol;
    spec.kind = "number";
    spec.type = type;
    InputInfo info;
    info.spec = spec;
    info.symbol = symbol;
    info.type = type;
    info.unit = unit;
    return info;
}

// The text must be valid JSON, because the parse result is dereferenced without a check.
JsonValue json(std::string_view text) { return *parse_json(text); }

// Builds the context of one case: declared inputs with what was entered, then answer rows.
class Plane {
public:
    // Pushes one entry to the inputs and one to the entered texts, so both lists stay in call
    // order and line up by index. Returning the builder lets a case be written as one chain.
    Plane& input(const std::string& symbol, const std::string& type, const std::string& entered,
                 const std::string& unit = "") {
        context_.inputs.push_back(declared(symbol, type, unit));
        context_.entered.emplace_back(symbol, entered);
        return *this;
    }
    // The value is given as JSON text, so "[3, 4]" becomes an array and not a string. The third
    // field, the row's meaning, stays empty.
    Plane& answer(const std::string& name, std::string_view value, const std::string& unit = "") {
        context_.rows.push_back({name, unit, "", json(value)});
        return *this;
    }
    std::optional<FigureDraft> figure() const { return plane_figure(context_); }

private:
    FigureContext context_;
};

// Counts occurrences by resuming the search one character after each match. Callers put the
// closing quote of a class name into the pattern, so that counting ovp-d does not also count
// ovp-d2 or ovp-d4.
size_t count(const std::string& text, std::string_view part) {
    size_t n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

bool has(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

// Writes rows in the form a user enters them: table(3) is "0 0; 1 1; 2 2". The first column counts
// up, so all rows differ, and the second starts again at 0 after 6, which keeps the points low
// however many there are.
std::string table(size_t rows) {
    std::string text;
    for (size_t i = 0; i < rows; ++i) text += (i > 0 ? "; " : "") + std::to_string(i) + " " + std::to_string(i % 7);
    return text;
}

// Vector mode

TEST(PlanePlot, InputAndAnswerVectorsFromTheOrigin) {
    // One unit is about 50.4 pixels both ways: F goes from x 224.4 to 274.8 for 1 across and from
    // y 261.9 to 161.0 for 2 up. Its label stands 7 pixels right of the tip and 7 above it.
    const auto figure = Plane().input("F", "vector", "1, 2", "N").answer("R", "[3, 4]", "N").figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->title, "The vectors in the plane");
    EXPECT_EQ(figure->description, "Each vector drawn from the origin: F = (1, 2), R = (3, 4) (answers drawn bold).");
    // Both axes at one scale around the origin and the two tips; the answer is second, so ovp-c2.
    EXPECT_TRUE(
        has(figure->body,
            R"(<line class="ovp-c4" x1="224.4" y1="261.9" x2="274.8" y2="161.0"/><circle class="ovp-d4" cx="274.8" )"
            R"(cy="161.0" r="4.5"/><text class="ovp-bt" x="281.8" y="154.0">F (1, 2)</text>)"))
        << figure->body;
    EXPECT_TRUE(has(figure->body, R"(<line class="ovp-c2" x1="224.4" y1="261.9" x2="375.6" y2="60.1"/>)"));
    EXPECT_TRUE(has(figure->body, ">First entry</text>"));
    // Vector mode has no clip path, unlike points mode, where the tests below expect one.
    EXPECT_FALSE(has(figure->body, "clipPath"));
}

TEST(PlanePlot, VectorModeNeedsTwoDrawableVectorsOneOfThemAnAnswer) {
    // Two inputs alone give no figure, since neither is an answer.
    EXPECT_FALSE(Plane().input("a", "vector", "1, 2", "m").input("b", "vector", "3, 4", "m").figure());
    EXPECT_FALSE(Plane().input("a", "vector", "1, 2", "m").answer("F", "[3, 4]", "N").figure());  // units differ
    // A zero vector has no length to draw, so only one drawable vector is left here.
    EXPECT_FALSE(Plane().input("a", "vector", "1, 2", "m").answer("z", "[0, 0]", "m").figure());
    EXPECT_FALSE(Plane().input("a", "vector", "1, 2, 3", "m").answer("v", "[3, 4]", "m").figure());
    EXPECT_FALSE(Plane().input("a", "vector", "1, 2", "m").answer("v", "[3, 4, 5]", "m").figure());
    EXPECT_FALSE(Plane().input("a", "vector", "1, x", "m").answer("v", "[3, 4]", "m").figure());  // does not read
    // Plain numbers per stage (specific impulses, delta-v's given as numbers) are no coordinates.
    EXPECT_FALSE(Plane().input("Isp", "vector", "300, 300").answer("dv", "[2942, 2942]").figure());
    // The unit "1" on the answer does not turn plain numbers into coordinates either.
    EXPECT_FALSE(Plane().input("Isp", "vector", "300, 300").answer("R", "[4, 4]", "1").figure());

    // A zero vector beside two drawable ones does not prevent the figure. It is named at the end
    // of the description instead of being drawn.
    const auto with_zero =
        Plane().input("a", "vector", "1, 2", "m").answer("z", "[0, 0]", "m").answer("v", "[3, 4]", "m").figure();
    ASSERT_TRUE(with_zero);
    EXPECT_TRUE(with_zero->description.ends_with("(answers drawn bold). Zero (not drawn): z."))
        << with_zero->description;
}

TEST(PlanePlot, AtMostFiveVectorsInputsFirst) {
    Plane plane;
    // Six inputs and one answer make seven candidates for five places. The inputs have equal
    // values, so their lines coincide, but the count below is of elements and not of places on the
    // plot.
    for (const char* name : {"a", "b", "c", "d", "e", "f"}) plane.input(name, "vector", "1, 2", "m");
    const auto figure = plane.answer("v", "[3, 4]", "m").figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(count(figure->body, R"(<line class="ovp-c4")"), 5u);
    // The answer comes after the inputs and falls outside the five, yet the figure is still made:
    // an answer has to be present, not drawn.
    EXPECT_FALSE(has(figure->body, ">v (3, 4)<"));
    EXPECT_TRUE(figure->description.ends_with("e = (1, 2) (answers drawn bold).")) << figure->description;
}

TEST(PlanePlot, AnswerVectorsCycleThreeColours) {
    Plane plane;
    // Answers alone are enough for a figure; no input is needed. The fourth one shows the colours
    // starting over.
    for (const char* name : {"p", "q", "r", "s"}) plane.answer(name, "[1, 2]", "m/s");
    const auto figure = plane.figure();
    ASSERT_TRUE(figure);
    std::vector<std::string> classes;
    for (size_t at = figure->body.find("<line class=\""); at != std::string::npos;
         at = figure->body.find("<line class=\"", at + 1)) {
        // The offset 13 is the length of the searched text up to and including the opening quote,
        // so the substring runs from there to the closing quote.
        const size_t start = at + 13;
        const std::string css = figure->body.substr(start, figure->body.find('"', start) - start);
        // Lines of class ovp-g are not vectors, so they are left out before the order of colours
        // is compared.
        if (css != "ovp-g") classes.push_back(css);
    }
    EXPECT_EQ(classes, (std::vector<std::string>{"ovp-c", "ovp-c2", "ovp-c3", "ovp-c"}));
}

TEST(PlanePlot, NamesAreEscaped) {
    // A raw "<" or "&" in a name would break the markup of the body, so both have to arrive there
    // as entities.
    const auto figure = Plane().answer("a<b", "[1, 2]", "m").answer("c&d", "[2, 1]", "m").figure();
    ASSERT_TRUE(figure);
    EXPECT_TRUE(has(figure->body, ">a&lt;b (1, 2)</text>"));
    EXPECT_TRUE(has(figure->body, ">c&amp;d (2, 1)</text>"));
}

// Points mode

TEST(PlanePlot, TablesOfThreeToFourHundredRowsArePoints) {
    // Both limits are tested from either side: 2 and 3 rows at the lower end, 400 and 401 at the
    // upper.
    const struct {
        size_t rows;
        bool points;
    } cases[] = {{2, false}, {3, true}, {400, true}, {401, false}};
    for (const auto& c : cases) {
        const auto figure = Plane().input("X", "matrix", table(c.rows)).figure();
        EXPECT_EQ(figure.has_value(), c.points) << c.rows;
        if (!figure) continue;
        EXPECT_EQ(figure->title, "The points of X in the plane");
        EXPECT_EQ(figure->description,
                  "The " + std::to_string(c.rows) + " rows of X as points (first column across, second up).");
        EXPECT_EQ(count(figure->body, R"(<circle class="ovp-d" )"), c.rows);
        // The plot area runs from x 96 to 504 and from y 44 to 278, so its middle is (300, 161),
        // which the pixel values in later tests rely on. The second literal has its own delimiter
        // because its text contains a bracket followed by a quote, which would end a plain raw
        // string.
        EXPECT_TRUE(has(figure->body,
                        R"(<clipPath id="CLIPID"><rect x="96" y="44" width="408" height="234"/></clipPath>)"
                        R"svg(<g clip-path="url(#CLIPID)">)svg"));
        EXPECT_TRUE(figure->body.ends_with("</g>"));
    }
    EXPECT_FALSE(Plane().input("X", "matrix", "1 2 3; 4 5 6; 7 8 9").figure());  // three columns
}

TEST(PlanePlot, ListsOfEdgesAreNeverDrawnInThePlane) {
    // An edges input rules out the plane figure whether it comes before or after the table, and
    // even when its text does not read as edges.
    EXPECT_FALSE(Plane().input("X", "matrix", table(5)).input("g", "edges", "a-b").figure());
    EXPECT_FALSE(Plane().input("g", "edges", "not even edges").input("X", "matrix", table(5)).figure());
}

TEST(PlanePlot, PointsColouredByAnAnswerList) {
    // Rows 0 and 4 share "a" and so the first colour, which gives two circles of ovp-d. The fourth
    // group, "d", takes ovp-d4, and each of the four groups has a legend entry.
    const auto four = Plane().input("X", "matrix", table(5)).answer("kind", R"(["a", "b", "c", "d", "a"])").figure();
    ASSERT_TRUE(four);
    EXPECT_EQ(count(four->body, R"(<circle class="ovp-d" )"), 2u);
    EXPECT_EQ(count(four->body, R"(<circle class="ovp-d4" )"), 1u);
    EXPECT_EQ(count(four->body, R"(class="ovp-lt")"), 4u);
    EXPECT_TRUE(has(four->body, ">kind d</text>"));
    EXPECT_TRUE(four->description.ends_with("second up), coloured by kind."));

    const auto five = Plane().input("X", "matrix", table(5)).answer("kind", R"(["a", "b", "c", "d", "e"])").figure();
    ASSERT_TRUE(five);
    EXPECT_EQ(count(five->body, R"(<circle class="ovp-d" )"), 2u);  // the fifth group takes the first colour again
    // With five groups a colour stands for two of them, here "a" and "e", so no legend is drawn.
    EXPECT_FALSE(has(five->body, R"(class="ovp-lt")"));

    const auto numbers = Plane().input("X", "matrix", table(3)).answer("cluster", "[1, 2.000001, 1]").figure();
    ASSERT_TRUE(numbers);
    EXPECT_TRUE(has(numbers->body, ">cluster 1</text>"));
    EXPECT_TRUE(has(numbers->body, ">cluster 2</text>"));  // with 4 significant digits
}

TEST(PlanePlot, PointsColouredByAVectorInputOfOneEntryEach) {
    // The vector has one entry per row, so it colours the points and is not a star. Colours go by
    // first appearance and not by size: 1 comes first and takes ovp-d, and the single 0 takes
    // ovp-d2.
    const auto figure = Plane().input("X", "matrix", table(3)).input("y", "vector", "1, 0, 1").figure();
    ASSERT_TRUE(figure);
    EXPECT_EQ(count(figure->body, R"(<circle class="ovp-d2" )"), 1u);
    EXPECT_TRUE(figure->description.ends_with(", coloured by y."));
}

TEST(PlanePlot, SquaresFromAnswerAndInputTables) {
    const auto figure = Plane()
                            .input("X", "matrix", table(5))
                            .input("C", "matrix", table(20))
                            .input("D", "matrix", table(21))
                            .answer("centres", "[[0, 0], [1, 1]]")
                            .answer("big", "[[0, 0, 0], [1, 1, 1]]")
                            .figure();
    ASSERT_TRUE(figure);
    // The 22 squares are the 2 centres and the 20 rows of C. D is one row too long, and "big" has
    // three columns.
    EXPECT_EQ(count(figure->body, R"(<rect class="ovp-k")"), 22u);
    // Answer tables are named before input tables, although C was added first.
    EXPECT_EQ(figure->description,
              "The 5 rows of X as points (first column across, second up). Squares: centres (2 points). Squares: C (20 "
              "points).");

    // Builds 50 rows, [0, 0] and then [1, 1] to [49, 1], which is too many for an answer table to
    // be drawn as squares. The points of X are still drawn.
    std::string fifty = "[[0, 0]";
    for (int i = 1; i < 50; ++i) fifty += ", [" + std::to_string(i) + ", 1]";
    const auto too_long = Plane().input("X", "matrix", table(5)).answer("m", fifty + "]").figure();
    ASSERT_TRUE(too_long);
    EXPECT_FALSE(has(too_long->body, "ovp-k"));
}

TEST(PlanePlot, OtherVectorsAreStars) {
    // Two entries against three rows cannot be colours, so q is a position. The point (1, 1) is
    // the middle of the data and lands on pixel (300, 161); the star's top is 9 pixels above that.
    const auto figure = Plane().input("X", "matrix", "0 0; 2 0; 0 2").input("q", "vector", "1, 1").figure();
    ASSERT_TRUE(figure);
    EXPECT_TRUE(has(figure->body,
                    R"(<path class="ovp-m" d="M300.0,152.0 L308.0,167.0 L292.0,158.0 L308.0,158.0 L292.0,167.0 Z"/>)"))
        << figure->body;
    EXPECT_TRUE(figure->description.ends_with(" Star: q = (1, 1)."));
}

// The points (0, 0), (2, 0), (0, 2) span x from -1.023 to 3.023 and y from -0.16 to 2.16.
TEST(PlanePlot, TheLineWhereWDotXPlusBIsZero) {
    // With b = -1 the first line is x + y = 1. At the left edge, x = -1.023, y is 2.023, which is
    // pixel 57.9. At the right edge y is -2.023, pixel 465.9, far below the plot's bottom at 278,
    // so the clip path has to cut it. The second line, x = 1, has no y for a given x and runs from
    // bottom to top instead. A zero w defines no line.
    const struct {
        const char* w;
        const char* line;
    } cases[] = {
        {"1, 1", R"(<line class="ovp-c4" stroke-dasharray="6 4" x1="96.0" y1="57.9" x2="504.0" y2="465.9"/>)"},
        {"1, 0", R"(<line class="ovp-c4" stroke-dasharray="6 4" x1="300.0" y1="278.0" x2="300.0" y2="44.0"/>)"},
        {"0, 0", nullptr},
    };
    for (const auto& c : cases) {
        const auto figure =
            Plane().input("X", "matrix", "0 0; 2 0; 0 2").input("w", "vector", c.w).input("b", "number", "-1").figure();
        ASSERT_TRUE(figure) << c.w;
        EXPECT_EQ(has(figure->body, "stroke-dasharray"), c.line != nullptr) << c.w;
        if (c.line) {
            EXPECT_TRUE(has(figure->body, c.line)) << figure->body;
        }
        EXPECT_FALSE(has(figure->body, "ovp-m"));  // w is the line, not a star
        EXPECT_TRUE(figure->description.ends_with("second up). Line: where w.x + b = 0.")) << figure->description;
    }
    // The line needs both w and b; w alone does not give one.
    const auto no_b = Plane().input("X", "matrix", "0 0; 2 0; 0 2").input("w", "vector", "1, 1").figure();
    ASSERT_TRUE(no_b);
    EXPECT_FALSE(has(no_b->description, "Line"));
}

// Equal scaling

TEST(PlaneScale, OneUnitIsAsLongAcrossAsUp) {
    // The point with a NaN coordinate must not affect the ranges: the centre checked below is that
    // of the other two points.
    const std::optional<PlaneScale> scale = equal_scale({{0, 0}, {10, 1}, {NAN, 0.5}});
    ASSERT_TRUE(scale);
    const double across = axis_pixel(scale->x, 1) - axis_pixel(scale->x, 0);
    // Pixels grow downwards, so the order of the subtraction is reversed to get a positive length.
    const double up = axis_pixel(scale->y, 0) - axis_pixel(scale->y, 1);
    EXPECT_NEAR(across, up, 1e-9);
    EXPECT_NEAR(axis_pixel(scale->x, 5), 300, 1e-9);  // centred on the middle
    EXPECT_NEAR(axis_pixel(scale->y, 0.5), 161, 1e-9);
}

TEST(PlaneScale, OnePointAndValuesTooFarApart) {
    // A single point spans nothing, so the range has to be widened around it for a scale to exist.
    const std::optional<PlaneScale> one = equal_scale({{1e6, 1e6}});
    ASSERT_TRUE(one);
    EXPECT_LT(one->x.min, 1e6);
    EXPECT_GT(one->x.max, 1e6);
    // The span of 2e308 is beyond the range of a double.
    EXPECT_FALSE(equal_scale({{-1e308, 0}, {1e308, 0}}));  // no pixel can be computed
    EXPECT_FALSE(equal_scale({}));
}

}  // namespace
}  // namespace ov
