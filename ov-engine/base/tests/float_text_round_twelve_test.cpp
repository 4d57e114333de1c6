// The fast 12-digit rounding against the general road (".12g" text read back), bit for bit.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/num/float_text.h"
#include "base/num/parse_float_text.h"
#include "base/num/round_twelve_digits.h"

namespace ov {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

double general_road(double x) {
    if (x == 0.0) return 0.0;
    return *parse_float_text(format_significant(x, 12));
}

// Every value, its neighbours and their negatives must round as on the general road.
void expect_same_as_general_road(const std::vector<double>& values) {
    int mismatches = 0;
    for (const double value : values) {
        for (double x : {std::nextafter(value, -kInf), value, std::nextafter(value, kInf)}) {
            for (const double signed_x : {x, -x}) {
                const double fast = round_to_twelve_digits(signed_x);
                const double general = general_road(signed_x);
                if (std::bit_cast<std::uint64_t>(fast) != std::bit_cast<std::uint64_t>(general) && ++mismatches <= 10) {
                    ADD_FAILURE() << float_repr(signed_x) << " rounds to " << float_repr(fast) << ", not "
                                  << float_repr(general);
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0);
}

// About how many values the random test compares; ORVENA_ROUNDING_SAMPLES raises it for a
// long run by hand.
int sample_count() {
    const char* text = std::getenv("ORVENA_ROUNDING_SAMPLES");
    return text != nullptr ? std::atoi(text) : 300'000;
}

TEST(RoundTwelveDigits, KeepsZeroInfinitiesAndNan) {
    EXPECT_EQ(std::bit_cast<std::uint64_t>(round_to_twelve_digits(-0.0)), 0U);
    EXPECT_EQ(round_to_twelve_digits(kInf), kInf);
    EXPECT_EQ(round_to_twelve_digits(-kInf), -kInf);
    EXPECT_TRUE(std::isnan(round_to_twelve_digits(std::nan(""))));
    EXPECT_EQ(round_to_twelve_digits(2.0 / 3.0), 0.666666666667);
    EXPECT_EQ(round_to_twelve_digits(0.1 + 0.2), 0.3);
}

TEST(RoundTwelveDigits, MatchesTheGeneralRoadOnEdgeValues) {
    std::vector<double> values = {std::numeric_limits<double>::denorm_min(),
                                  std::numeric_limits<double>::min(),
                                  std::numeric_limits<double>::max(),
                                  1.0,
                                  9.999999999995,
                                  9.9999999999949};
    for (int exponent = -323; exponent <= 308; ++exponent) {
        values.push_back(*parse_float_text("1e" + std::to_string(exponent)));
    }
    std::mt19937_64 random(12);
    std::uniform_int_distribution<std::int64_t> twelve_digits(100'000'000'000, 999'999'999'999);
    for (int i = 0; i < 2'000; ++i) {
        // Halfway between two 12-digit neighbours, each exactly a float.
        const auto halfway = static_cast<double>(twelve_digits(random) * 10 + 5);
        for (const double scale : {0.1, 1.0, 10.0, 100.0, 1000.0}) values.push_back(halfway * scale);
        // Near halfway: the product lands within an ulp or so of the decimal tie.
        for (const double scale : {1e-25, 1e-12, 1e-7, 1e-3, 1e5, 1e11, 1e22}) values.push_back(halfway * scale);
    }
    expect_same_as_general_road(values);
}

TEST(RoundTwelveDigits, MatchesTheGeneralRoadOnRandomValues) {
    std::mt19937_64 random(40);
    std::uniform_int_distribution<std::uint64_t> mantissa(0, (std::uint64_t{1} << 52) - 1);
    std::uniform_real_distribution<double> near_1e16(0.9e16, 1.1e16);
    std::uniform_real_distribution<double> near_1e_4(0.9e-4, 1.1e-4);
    std::uniform_real_distribution<double> ordinary(-1e6, 1e6);
    std::uniform_real_distribution<double> decimal_exponent(-12.0, 34.0);
    std::vector<double> values;
    for (int i = 0; i < sample_count() / 30; ++i) {
        const double any = std::bit_cast<double>(random());
        if (std::isfinite(any)) values.push_back(any);
        values.push_back(std::bit_cast<double>(mantissa(random)));  // subnormal
        values.push_back(near_1e16(random));
        values.push_back(near_1e_4(random));
        values.push_back(ordinary(random));
        values.push_back(std::pow(10.0, decimal_exponent(random)));
    }
    expect_same_as_general_road(values);
}

}  // namespace
}  // namespace ov
