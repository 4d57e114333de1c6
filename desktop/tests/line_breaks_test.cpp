// Lines broken only at spaces, measured here as one point per byte.
#include <gtest/gtest.h>

#include <string>

#include "app/line_breaks.h"

namespace desktop {
namespace {

float byte_width(std::string_view piece) { return static_cast<float>(piece.size()); }

struct BreakCase {
    const char* text;
    float width;
    const char* lines;
};

class LineBreaks : public testing::TestWithParam<BreakCase> {};

TEST_P(LineBreaks, BreakOnlyAtSpacesAndCutOnlyWordsWiderThanALine) {
    const BreakCase& c = GetParam();
    EXPECT_EQ(broken_at_spaces(c.text, c.width, byte_width), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, LineBreaks,
    testing::Values(
        // A number is never split at its decimal point, where a break after "." would fall.
        BreakCase{"angle of 13.4482 and", 12.0f, "angle of\n13.4482 and"},
        BreakCase{"a rate of 22.2762 m/s at that speed", 14.0f, "a rate of\n22.2762 m/s at\nthat speed"},
        BreakCase{"fits on one line", 40.0f, "fits on one line"},
        BreakCase{"exactly ten", 11.0f, "exactly ten"},
        // The spaces at a break go; spaces inside a line stay.
        BreakCase{"a  b   c", 4.0f, "a  b\nc"},
        BreakCase{"word    ", 4.0f, "word"},
        // Line feeds of the text stay, an empty line included.
        BreakCase{"one\n\ntwo three", 5.0f, "one\n\ntwo\nthree"},
        BreakCase{"", 10.0f, ""},
        // A word wider than a line is cut between characters; a 2-byte character stays whole.
        BreakCase{"ab 0123456789 c", 4.0f, "ab\n0123\n4567\n89 c"},
        BreakCase{"\xc2\xb0\xc2\xb0\xc2\xb0", 3.0f, "\xc2\xb0\n\xc2\xb0\n\xc2\xb0"},
        // With no room at all every character still gets a line of its own.
        BreakCase{"ab", 0.0f, "a\nb"}));

}  // namespace
}  // namespace desktop
