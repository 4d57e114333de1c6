// Sweep ranges, samples and their order, and the input variants that write a sample back.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "figures/sweeps/input_variants.h"
#include "figures/sweeps/sweep_samples.h"

namespace ov {
namespace {

// Builds the plain real-valued candidate the tests start from: named "x", with every other field
// left at its default. Each test then sets only the fields its case depends on, so an expected
// range, sample list or text follows from those fields and the value. The input name matters to
// the variant tests, where "x" must match entries of the entered inputs.
SweepCandidate candidate(double value) {
    SweepCandidate c;
    c.input = "x";
    c.value = value;
    return c;
}

TEST(SweepRange, RulesAndBounds) {
    SweepCandidate whole = candidate(3);
    whole.whole = true;
    whole.min = 1;
    whole.max = 6;
    EXPECT_EQ(sweep_range(whole), (std::pair{1.0, 6.0}));
    // The range holds six whole numbers, so asking for nine samples yields six rather than repeats
    // or fractions.
    EXPECT_EQ(sweep_samples(whole, 9), (std::vector<double>{1, 2, 3, 4, 5, 6}));
    whole.min.reset();
    whole.max.reset();
    // Without bounds the range reaches 0.8 of the value's size to each side: 25 ± 20 here, and -15
    // ± 12 below, where using the magnitude keeps the lower end first.
    whole.value = 25;
    EXPECT_EQ(sweep_range(whole), (std::pair{5.0, 45.0}));
    whole.value = -15;
    EXPECT_EQ(sweep_range(whole), (std::pair{-27.0, -3.0}));
    // A real value reaches 0.75 of its size each way, -2 ± 1.5; zero has no size to scale by and
    // gets ±1.
    EXPECT_EQ(sweep_range(candidate(-2)), (std::pair{-3.5, -0.5}));
    EXPECT_EQ(sweep_samples(candidate(0), 5), (std::vector<double>{-1, -0.5, 0, 0.5, 1}));
    // The lower end, 9 / 4 = 2.25, already lies above the maximum of 2, so the upper end becomes
    // the lower plus 1 and the range never collapses or inverts.
    SweepCandidate above = candidate(9);
    above.max = 2;
    EXPECT_EQ(sweep_range(above), (std::pair{2.25, 3.25}));
    // A negative value has no logarithm, so the linear rule applies despite the flag: -1 ± 0.75.
    SweepCandidate log = candidate(-1);
    log.log = true;
    EXPECT_EQ(sweep_range(log), (std::pair{-1.75, -0.25}));
}

TEST(SweepSamples, StepsLogAndTheEnteredValue) {
    SweepCandidate stepped = candidate(2);
    stepped.step = 0.5;
    const std::vector<double> steps = sweep_samples(stepped, 29);
    // From -2 to 6 in steps of 0.5 makes 16 intervals and 17 samples; the 29 asked for is not
    // filled up with values between steps.
    ASSERT_EQ(steps.size(), 17u);
    EXPECT_EQ(steps.front(), -2.0);
    EXPECT_EQ(steps.back(), 6.0);
    // On a log scale the range runs a decade to each side, 10 / 10 to 10 * 10.
    SweepCandidate log = candidate(10);
    log.log = true;
    const std::vector<double> decades = sweep_samples(log, 3);
    ASSERT_EQ(decades.size(), 3u);
    EXPECT_DOUBLE_EQ(decades[0], 1);
    EXPECT_DOUBLE_EQ(decades[2], 100);
    // 0.3 lies between linear samples: it is added and the list sorted.
    const std::vector<double> linear = sweep_samples(candidate(0.3), 4);
    // The range 0.075 to 0.525 gives 0.075, 0.225, 0.375 and 0.525, so the entered value makes a
    // fifth sample, one more than requested.
    EXPECT_EQ(linear.size(), 5u);
    EXPECT_TRUE(std::is_sorted(linear.begin(), linear.end()));
    SweepCandidate listed = candidate(7);
    // Listed values keep their given order, unlike the sorted linear samples, and the NaN is
    // dropped.
    listed.values = std::vector<double>{9, NAN, 7, 8};
    EXPECT_EQ(sweep_samples(listed, 3), (std::vector<double>{9, 7, 8}));
}

TEST(SweepOrder, BisectionPickingAndSpreading) {
    EXPECT_EQ(bisection_order(0), std::vector<size_t>{});
    EXPECT_EQ(bisection_order(1), std::vector<size_t>{0});
    EXPECT_EQ(bisection_order(2), (std::vector<size_t>{0, 1}));
    // Both ends come first, then the middle, then the midpoints of the halves, so a sweep cut
    // short still spans its range.
    EXPECT_EQ(bisection_order(5), (std::vector<size_t>{0, 4, 2, 1, 3}));
    std::vector<size_t> nine = bisection_order(9);
    std::sort(nine.begin(), nine.end());
    // Sorting shows that each index occurs exactly once.
    EXPECT_EQ(nine, (std::vector<size_t>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(pick_evenly({0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, 4), (std::vector<double>{0, 3, 6, 9}));
    EXPECT_EQ(spread_lengths(10, 4), (std::vector<size_t>{1, 4, 7, 10}));
    EXPECT_EQ(spread_lengths(3, 40), (std::vector<size_t>{1, 2, 3}));
    // With room for one length or none, the full length is still returned.
    EXPECT_EQ(spread_lengths(5, 1), std::vector<size_t>{5});
    EXPECT_EQ(spread_lengths(5, 0), std::vector<size_t>{5});
    // The spacing is 11 / 9 and fractions are cut off: the fifth length is 1 + 4 * 11 / 9 = 5.89,
    // giving 5, not 6.
    EXPECT_EQ(spread_lengths(12, 10), (std::vector<size_t>{1, 2, 3, 4, 5, 7, 8, 9, 10, 12}));
}

TEST(SweepNames, PhrasesAndLabels) {
    SweepCandidate matrix = candidate(1);
    matrix.input = "K";
    matrix.entry = 4;
    matrix.columns = 3;
    matrix.label = "Stiffness matrix, row 2 column 2";
    EXPECT_EQ(candidate_phrase(matrix), "stiffness matrix, row 2 column 2");  // its label, never K[2,2]
    SweepCandidate speed = candidate(1);
    speed.label = "speed";
    speed.unit = "m/s";
    EXPECT_EQ(candidate_axis_label(speed), "Speed (m/s)");
    // A unit of "1" marks a dimensionless quantity and is left out of the label.
    speed.unit = "1";
    EXPECT_EQ(candidate_axis_label(speed), "Speed");
}

TEST(SweepNames, MarkedAnswerCarriesTheAxesUnits) {
    SweepCandidate area = candidate(174);
    area.input = "S";
    area.label = "Wing reference area";
    area.unit = "ft^2";
    SweepCandidate ratio = candidate(0.25);
    ratio.input = "e";
    ratio.label = "Oswald efficiency factor";
    ratio.unit = "1";
    SweepCandidate entry = candidate(7000);
    entry.input = "r1";
    entry.entry = 1;
    entry.label = "Departure position, y";
    entry.unit = "km";
    SweepCandidate in_text = candidate(3);
    in_text.input = "t";
    in_text.text = "3 h";
    in_text.unit = "h";
    // Named by the labels, the value and the input on lines of their own where the whole is too wide.
    const struct {
        // Holds a reference, so the candidates above must outlive this table.
        const SweepCandidate& candidate;
        std::string name;
        double value;
        std::string value_unit;
        std::string text;
    } cases[] = {
        {area, "True stall speed", 26.76, "m/s", "True stall speed = 26.76 m/s\nat wing reference area = 174 ft^2"},
        {area, "Lift coefficient", 1.5, "1", "Lift coefficient = 1.5\nat wing reference area = 174 ft^2"},
        {ratio, "Altitude", 350, "km", "Altitude = 350 km\nat Oswald efficiency factor = 0.25"},
        {ratio, "Mach number", 2.5, "", "Mach number = 2.5\nat Oswald efficiency factor = 0.25"},
        {entry, "Departure velocity, x", 7.5, "km/s",
         "Departure velocity, x = 7.5 km/s\nat departure position, y = 7000 km"},
        {in_text, "Total Δv", 120, "m/s", "Total Δv = 120 m/s\nat the number in t = 3 h"},
        {area, "Range", 1.234e10, "m", "Range = 1.234×10¹⁰ m\nat wing reference area = 174 ft^2"},
    };
    for (const auto& c : cases) EXPECT_EQ(marked_answer_text(c.candidate, c.name, c.value, c.value_unit), c.text);
}

TEST(InputVariants, EveryFormWrittenAsTyped) {
    // "x" is entered twice, with different types and another input between, to show that
    // replacement goes by name and not by position.
    const NamedInputs entered{{"x", int64_t{1}}, {"y", std::string("a")}, {"x", 2.0}};
    SweepCandidate whole = candidate(1);
    whole.whole = true;
    const auto text_of = [&](const SweepCandidate& c, double x) {
        return std::get<std::string>(inputs_with_value(entered, c, x)[0].second);
    };
    // Halves round away from zero, in both directions.
    EXPECT_EQ(text_of(whole, 2.5), "3");
    EXPECT_EQ(text_of(whole, -2.5), "-3");
    // A value beyond the 64-bit range is held at its largest integer instead of overflowing.
    EXPECT_EQ(text_of(whole, 1e30), "9223372036854775807");
    SweepCandidate real = candidate(1);
    EXPECT_EQ(text_of(real, 250), "250.0");
    real.unit_text = "ft";
    EXPECT_EQ(text_of(real, 250), "250.0 ft");
    SweepCandidate vector = candidate(2);
    vector.entry = 1;
    vector.entries = {1, 2, 3};
    EXPECT_EQ(text_of(vector, 5), "1.0, 5.0, 3.0");
    SweepCandidate matrix = candidate(4);
    // Entries are stored row by row from index 0, so entry 3 with two columns is the second row's
    // second number.
    matrix.entry = 3;
    matrix.columns = 2;
    matrix.entries = {1, 2, 3, 4};
    EXPECT_EQ(text_of(matrix, 7), "1.0 2.0; 3.0 7.0");
    SweepCandidate in_text = candidate(12);
    in_text.text = "wing 12";
    // The span is half-open: characters 5 and 6 are the "12", and the text before them is kept.
    in_text.span = {5, 7};
    EXPECT_EQ(text_of(in_text, 13.4), "wing 13");

    const NamedInputs variant = inputs_with_value(entered, real, 1);
    EXPECT_EQ(variant[1], entered[1]);
    EXPECT_EQ(std::get<std::string>(variant[2].second), "1.0 ft");  // every input of the name
    // No entered input is called "z", so the inputs come back unchanged, with nothing added.
    SweepCandidate other = candidate(1);
    other.input = "z";
    EXPECT_EQ(inputs_with_value(entered, other, 5), entered);
}

}  // namespace
}  // namespace ov
