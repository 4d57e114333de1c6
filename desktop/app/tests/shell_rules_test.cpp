// The pure rules of the window: column widths and counts, the ask box, counts and the texts of
// the outcome card, the selection fill, and the command line.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/pages/home_page.h"
#include "app/pages/result_text.h"
#include "app/shell/command_line.h"
#include "app/widgets/layout_rules.h"
#include "headless_window.h"
#include "style/imgui_colour.h"
#include "style/palette.h"

namespace desktop {
namespace {

TEST(ShellLayout, CentredColumnIsAtMost1180PointsWide) {
    EXPECT_FLOAT_EQ(centred_column_geometry(1000.0f).width, 986.0f);
    EXPECT_FLOAT_EQ(centred_column_geometry(1000.0f).left_margin, 7.0f);
    EXPECT_FLOAT_EQ(centred_column_geometry(1600.0f).width, 1180.0f);
    EXPECT_FLOAT_EQ(centred_column_geometry(1600.0f).left_margin, 210.0f);
}

TEST(ShellLayout, GridColumnsByWidth) {
    struct Case {
        float width;
        int topics;
        int form;
        int figures;
    };
    const Case cases[] = {
        {300.0f, 1, 1, 1}, {659.0f, 1, 1, 1},  {660.0f, 1, 2, 1},  {719.0f, 1, 2, 1},
        {720.0f, 2, 2, 1}, {899.0f, 2, 2, 1},  {900.0f, 2, 2, 2},  {989.0f, 2, 2, 2},
        {990.0f, 2, 3, 2}, {1079.0f, 2, 3, 2}, {1080.0f, 3, 3, 2}, {5000.0f, 3, 3, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(topic_columns(c.width), c.topics) << c.width;
        EXPECT_EQ(form_columns(c.width), c.form) << c.width;
        EXPECT_EQ(figure_columns(c.width), c.figures) << c.width;
    }
}

// What explains an outcome comes into view: the field with the keyboard (first) down to the
// outcome card (last), in a view 448 points tall with a 12-point margin.
TEST(ShellLayout, ScrollShowsTheFocusedFieldDownToTheOutcome) {
    struct Case {
        float scroll, first, last;
        float expected;
    };
    const Case cases[] = {
        {100.0f, 300.0f, 500.0f, 100.0f},  // already in view: no jump
        {0.0f, 400.0f, 700.0f, 264.0f},    // below the view: the least scroll that shows the outcome
        {500.0f, 300.0f, 500.0f, 288.0f},  // the field above the view: back to it
        {0.0f, 100.0f, 900.0f, 88.0f},     // taller than the view: from the field down
        {50.0f, 5.0f, 100.0f, 0.0f},       // never above the page's top
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(scroll_showing(c.scroll, c.first, c.last, 448.0f), c.expected) << c.scroll << " " << c.first;
    }
}

// The page keys on a page that scrolls 0 to 1000 points, in views 476 points tall (a step of
// 436) and 60 points tall (half a view, as a view less 40 would barely move).
TEST(ShellLayout, PageKeysMoveAViewLessAMarginOrToTheEnds) {
    struct Case {
        PageKey key;
        float scroll, view;
        float expected;
    };
    const Case cases[] = {
        {PageKey::Down, 0.0f, 476.0f, 436.0f},  {PageKey::Down, 800.0f, 476.0f, 1000.0f},
        {PageKey::Up, 500.0f, 476.0f, 64.0f},   {PageKey::Up, 300.0f, 476.0f, 0.0f},
        {PageKey::Down, 100.0f, 60.0f, 130.0f}, {PageKey::Home, 700.0f, 476.0f, 0.0f},
        {PageKey::End, 0.0f, 476.0f, 1000.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(paged_scroll(c.key, c.scroll, 1000.0f, c.view), c.expected)
            << static_cast<int>(c.key) << " from " << c.scroll;
    }
}

// The width a figure is shown at, in a page column this wide: its card's inner width in its
// grid column, limited as the page limits it.
float shown_figure_width(float column) {
    const int columns = figure_columns(column);
    const float card_inner = (column - 8.0f * static_cast<float>(columns - 1)) / static_cast<float>(columns) - 32.0f;
    return figure_shown_width(card_inner);
}

TEST(ShellLayout, FiguresKeepTheirSizeAcrossTheColumnSwitch) {
    float previous = shown_figure_width(300.0f);
    for (float column = 301.0f; column <= 1180.0f; column += 1.0f) {
        const float shown = shown_figure_width(column);
        EXPECT_LE(std::abs(shown - previous), 1.0f) << column;
        previous = shown;
    }
    EXPECT_FLOAT_EQ(shown_figure_width(899.0f), shown_figure_width(900.0f));
}

TEST(ShellLayout, TheSidePanelLeavesThePageRoomForAFigure) {
    EXPECT_FLOAT_EQ(side_panel_most_width(760.0f), 250.0f);
    EXPECT_FLOAT_EQ(side_panel_most_width(1320.0f), 560.0f);
    const float page = 800.0f - side_panel_most_width(800.0f) - 2.0f * 20.0f - 14.0f;  // padding, scroll bar
    EXPECT_GE(centred_column_geometry(page).width - 32.0f, figure_shown_width(10000.0f));
}

// Compute's key below the button (400 to 430), or above it when the window ends too soon below.
TEST(ShellLayout, TooltipBelowTheButtonUnlessTheWindowEndsThere) {
    EXPECT_FLOAT_EQ(tooltip_top(400.0f, 430.0f, 26.0f, 860.0f), 434.0f);
    EXPECT_FLOAT_EQ(tooltip_top(400.0f, 430.0f, 26.0f, 460.0f), 434.0f);  // just room
    EXPECT_FLOAT_EQ(tooltip_top(400.0f, 430.0f, 26.0f, 455.0f), 370.0f);
}

TEST(ShellLayout, AskBoxWidth) {
    EXPECT_FLOAT_EQ(ask_box_width(350.0f), 90.0f);
    EXPECT_FLOAT_EQ(ask_box_width(1000.0f), 740.0f);
    EXPECT_FLOAT_EQ(ask_box_width(100.0f), 90.0f);
}

TEST(ShellTexts, CountsAreGroupedInThrees) {
    EXPECT_EQ(format_count(0), "0");
    EXPECT_EQ(format_count(999), "999");
    EXPECT_EQ(format_count(1000), "1,000");
    EXPECT_EQ(format_count(3438), "3,438");
    EXPECT_EQ(format_count(1234567), "1,234,567");
    EXPECT_EQ(model_counts_line(80, 13, "1.0.3"), "80 capabilities in 13 topics \u00b7 version 1.0.3");
}

TEST(ShellTexts, OutcomeHeadings) {
    EXPECT_EQ(outcome_heading(ov::Outcome::Solved), "Answer");
    EXPECT_EQ(outcome_heading(ov::Outcome::InvalidInput), "An input cannot be used");
    EXPECT_EQ(outcome_heading(ov::Outcome::UnrecognizedFormat), "Not understood");
    EXPECT_EQ(outcome_heading(ov::Outcome::Ambiguous), "More than one reading");
    EXPECT_EQ(outcome_heading(ov::Outcome::OutOfScope), "Outside this model");
    EXPECT_EQ(outcome_heading(ov::Outcome::NeedsInput), "Not computed");
    EXPECT_EQ(outcome_heading(ov::Outcome::InternalError), "Not computed");
}

TEST(ShellTexts, TheAskedOutputComesFirst) {
    const std::vector<ValueRow> rows{
        {"v", "", "1", "1", "m/s", {}}, {"T", "", "2", "2", "s", {}}, {"T_min", "", "3", "3", "min", {}}};
    const auto names = [&](const std::optional<std::string>& asked) {
        std::vector<std::string> ordered;
        for (const ValueRow* row : rows_asked_first(rows, asked)) ordered.push_back(row->name);
        return ordered;
    };
    EXPECT_EQ(names("T"), (std::vector<std::string>{"T", "v", "T_min"}));
    EXPECT_EQ(names("T_min"), (std::vector<std::string>{"T_min", "v", "T"}));
    EXPECT_EQ(names(std::nullopt), (std::vector<std::string>{"v", "T", "T_min"}));
    EXPECT_EQ(names("not an output"), (std::vector<std::string>{"v", "T", "T_min"}));
}

TEST(ShellTexts, ElapsedTime) {
    EXPECT_EQ(elapsed_text(0.5), "0.50 ms");
    EXPECT_EQ(elapsed_text(12.34), "12.3 ms");
    EXPECT_EQ(elapsed_text(99.96), "100.0 ms");
    EXPECT_EQ(elapsed_text(153.27145), "153 ms");
    EXPECT_EQ(elapsed_text(153.7), "154 ms");
    EXPECT_EQ(elapsed_text(250.0), "250 ms");
}

TEST(ShellTexts, LongValuesAreCutAt1500Characters) {
    EXPECT_EQ(shown_value_text(std::string(1500, '7')), std::string(1500, '7'));
    EXPECT_EQ(shown_value_text(std::string(1501, '7')), std::string(1500, '7') + " \u2026");
    // Characters, not bytes: 1501 two-byte letters keep 1500 of them.
    std::string greek;
    for (int i = 0; i < 1501; ++i) greek += "\u03b1";
    EXPECT_EQ(shown_value_text(greek), greek.substr(0, 3000) + " \u2026");
}

// A value is written with the unit its row carries, once, and bare only when it has none.
TEST(ShellTexts, AValueCarriesItsUnitOnce) {
    EXPECT_EQ(value_with_unit("101325.0", "Pa"), "101325.0 Pa");
    EXPECT_EQ(value_with_unit("0.5", ""), "0.5");
    struct Case {
        ValueRow row;
        const char* line;
    };
    const Case cases[] = {
        {{"V_stall_kt", "stall speed in knots", "52.0143", "52.01434", "kt", {}}, "V_stall_kt = 52.0143 kt"},
        {{"omega_deg", "turn rate", "5.61887", "5.618873", "deg/s", {}}, "omega_deg = 5.61887 deg/s"},
        {{"n", "load factor", "1.41421", "1.414214", "", {}}, "n = 1.41421"},
        {{"v1", "departure velocity", "[0, 7.54605, 0]", "[0,7.546048,0]", "km/s", {}}, "v1 = [0, 7.54605, 0] km/s"},
        // Units in proper symbols; a value in the user's unit first, the model's own beside it.
        {{"rho", "density", "1.225", "1.225", "kg/m^3", {}}, "rho = 1.225 kg/m³"},
        {{"TAS", "true airspeed", "219.579", "219.5791", "m/s", ValueInUserUnit{"426.833", "426.8326", "kt"}},
         "TAS = 426.833 kt (219.579 m/s)"},
    };
    for (const Case& c : cases) EXPECT_EQ(value_line(c.row), c.line) << c.row.name;
    // The asked row in the unit the question asked for, with the value as solved beside it.
    const ValueRow weight{"W1", "weight at the end of cruise", "351689", "351688.5", "N", {}};
    EXPECT_EQ(asked_value_line(weight, ValueInAskedUnit{"79063.2", "lbf"}), "W1 = 79063.2 lbf (351689 N)");
    EXPECT_EQ(asked_value_line(weight, std::nullopt), "W1 = 351689 N");
}

// Links, titles and the brand in the accent, an answer in the positive colour and a failure in
// the negative one read on every surface they sit on, in both looks.
TEST(ShellTheme, AccentAndOutcomeColoursReadOnTheirSurfaces) {
    for (const Palette& palette : {LIGHT_PALETTE, DARK_PALETTE}) {
        for (const Rgb colour : {palette.accent, palette.positive, palette.negative}) {
            for (const Rgb surface : {palette.card, palette.background, palette.inset}) {
                EXPECT_GE(contrast_ratio(to_imvec4(colour), to_imvec4(surface)), 4.5)
                    << int(colour.r) << "," << int(colour.g) << " on " << int(surface.r);
            }
        }
    }
}

TEST(ShellTheme, SelectionFillIsThePremultipliedAccent) {
    EXPECT_EQ(selection_fill(true), (Rgba{115, 41, 66, 115}));
    EXPECT_EQ(selection_fill(false), (Rgba{53, 10, 26, 64}));
    EXPECT_EQ(search_highlight(true), (Rgba{56, 20, 32, 56}));
    EXPECT_EQ(search_highlight(false), (Rgba{21, 4, 10, 26}));
}

TEST(CommandLine, PrecedenceAndOptionValues) {
    using Args = std::vector<std::string>;
    EXPECT_EQ(read_command_line(Args{"app", "--selftest", "--help", "-V"}).mode, LaunchMode::PrintVersion);
    EXPECT_EQ(read_command_line(Args{"app", "--selftest", "-h"}).mode, LaunchMode::PrintUsage);
    EXPECT_EQ(read_command_line(Args{"app", "--ask", "--help"}).mode, LaunchMode::PrintUsage);
    EXPECT_EQ(read_command_line(Args{"app", "--selftest"}).mode, LaunchMode::SelfTest);
    EXPECT_EQ(read_command_line(Args{"app", "--version", "x"}).mode, LaunchMode::PrintVersion);

    const LaunchRequest two_opens = read_command_line(Args{"app", "--open", "a/b", "--open", "c/d", "--theme", "Dark"});
    EXPECT_EQ(two_opens.mode, LaunchMode::OpenWindow);
    EXPECT_EQ(two_opens.options.open, "a/b");
    EXPECT_EQ(two_opens.options.theme, "Dark");
    EXPECT_FALSE(two_opens.options.ask);

    const LaunchRequest last = read_command_line(Args{"app", "--open"});
    EXPECT_FALSE(last.options.open);
    const LaunchRequest option_as_value = read_command_line(Args{"app", "--ask", "--open", "x"});
    EXPECT_EQ(option_as_value.options.ask, "--open");
    EXPECT_EQ(option_as_value.options.open, "x");
}

}  // namespace
}  // namespace desktop
