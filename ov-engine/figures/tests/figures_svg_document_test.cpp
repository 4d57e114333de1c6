// The figure document: escaping, text shortening, the stylesheet and finish_figure's ids and slugs.
#include <gtest/gtest.h>

#include "figures/svg/figure_stylesheet.h"
#include "figures/svg/svg_document.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

TEST(SvgText, EscapingAndShortening) {
    EXPECT_EQ(xml_escape(R"(a&b <c> "d" 'e' &amp;)"), "a&amp;b &lt;c&gt; &quot;d&quot; 'e' &amp;amp;");
    // XML cannot hold C0 controls other than tab, line feed and carriage return.
    EXPECT_EQ(xml_escape(std::string("a\x01\tb\x1f\nc\x7f", 9)), "a\tb\nc\x7f");
    // Bytes that are no UTF-8 become U+FFFD; characters of every script stay.
    EXPECT_EQ(xml_escape("a\xff\xc3 \u05e9\u202e\uFFFD"), "a\uFFFD\uFFFD \u05e9\u202e\uFFFD");
    const std::string label63(63, 'x');
    EXPECT_EQ(cut_text(label63, 62), std::string(59, 'x') + "...");
    EXPECT_EQ(cut_text(std::string(62, 'x'), 62), std::string(62, 'x'));
    EXPECT_EQ(cut_text("ĀĀĀĀĀ", 4), "Ā...");  // characters, not bytes
    EXPECT_EQ(shorten_front("aeroplanes", 6), "..anes");
    EXPECT_EQ(shorten_front("wing", 6), "wing");
}

TEST(SvgText, NumbersNeverFollowTheLocale) {
    EXPECT_EQ(fixed1(96), "96.0");
    EXPECT_EQ(fixed1(96.45), "96.5");
    EXPECT_EQ(fixed1(-0.01), "-0.0");
    EXPECT_EQ(fixed2(0.12), "0.12");
    EXPECT_EQ(plain_number(8), "8");
    EXPECT_EQ(plain_number(11.52), "11.52");
    EXPECT_EQ(plain_number(1e-7), "0.0000001");
}

TEST(SvgDocument, StylesheetIsTheFixedText) {
    const std::string_view light = figure_stylesheet(FigureTheme::Light);
    EXPECT_EQ(light.size(), 1419u);
    EXPECT_TRUE(light.starts_with(".ovp-g{stroke:#8a879455;stroke-width:1}.ovp-f{"));
    EXPECT_TRUE(light.ends_with(".ovp-ht{fill:#6b6878;font-family:ui-monospace,Menlo,Consolas,monospace}"));
}

// The dark theme lightens the three greys, the value green and the answer's ink, which are dark
// enough for small text on white, turns the card dark, and keeps every other colour and rule.
TEST(SvgDocument, DarkStylesheetLightensTheTextsAndDarkensTheCardOnly) {
    std::string expected(figure_stylesheet(FigureTheme::Light));
    const std::pair<std::string_view, std::string_view> swaps[] = {{"#76737f", "#b4b1bf"}, {"#12845b", "#18a874"},
                                                                   {"#6b6878", "#b9b6c4"}, {"#8a8794", "#a19eac"},
                                                                   {"#1d1b26", "#f1eff7"}, {"#ffffff", "#1d1c25"}};
    for (const auto& [light, dark] : swaps) {
        for (size_t at = expected.find(light); at != std::string::npos; at = expected.find(light, at + dark.size()))
            expected.replace(at, light.size(), dark);
    }
    EXPECT_EQ(figure_stylesheet(FigureTheme::Dark), expected);
}

// The colour a rule of the stylesheet gives its class ("#e0306f" for ".ovp-c{...stroke:#e0306f...}").
std::string colour_of(std::string_view sheet, std::string_view rule_start, std::string_view property) {
    const size_t rule = sheet.find("}" + std::string(rule_start));
    const size_t at = sheet.find(property, rule) + property.size();
    return std::string(sheet.substr(at, 7));
}

// The marked answer's text is written in a colour no series has, in both themes, so that its
// digits never vanish where a curve of that colour runs under them.
TEST(SvgDocument, AnswerTextColourIsNoSeriesColour) {
    for (const FigureTheme theme : {FigureTheme::Light, FigureTheme::Dark}) {
        const std::string_view sheet = figure_stylesheet(theme);
        const std::string answer = colour_of(sheet, ".ovp-at,.ovp-ah{", "fill:");
        for (std::string_view series : {".ovp-c{", ".ovp-c2{", ".ovp-c3{", ".ovp-c4{"}) {
            EXPECT_NE(colour_of(sheet, series, "stroke:"), answer) << series;
        }
        EXPECT_NE(colour_of(sheet, ".ovp-m{", "fill:"), answer);
    }
}

TEST(SvgDocument, DarkFigureSwapsTheStylesheetAndNothingElse) {
    std::vector<Figure> figures;
    finish_figure("", "k", figures, FigureDraft{"#76737f", R"(<text class="ovp-t">#8a8794</text>)", "#12845b"});
    ASSERT_EQ(figures.size(), 1u);
    const std::string light_style = "<style>" + std::string(figure_stylesheet(FigureTheme::Light)) + "</style>";
    const std::string dark_style = "<style>" + std::string(figure_stylesheet(FigureTheme::Dark)) + "</style>";
    std::string expected = figures[0].svg;
    expected.replace(expected.find(light_style), light_style.size(), dark_style);
    EXPECT_EQ(dark_figure(figures[0].svg), expected);
    const std::string foreign = R"(<svg><rect fill="#8a8794"/></svg>)";
    EXPECT_EQ(dark_figure(foreign), foreign);
}

TEST(SvgDocument, FinishFigureWrapsEscapesAndNumbers) {
    std::vector<Figure> figures;
    const std::string dashed = dashed_key("aero_absolute_ceiling_jet");
    finish_figure(
        " Your inputs: a = 1.", dashed, figures,
        FigureDraft{R"(Lift <&"> drag)", R"x(<g clip-path="url(#CLIPID)"/><rect id="CLIPID"/>)x", "Polar & more."});
    finish_figure("", dashed, figures, std::nullopt);
    finish_figure("", dashed, figures, FigureDraft{"Second", "", ""});
    ASSERT_EQ(figures.size(), 2u);
    const Figure& first = figures[0];
    EXPECT_EQ(first.slug, "aero-absolute-ceiling-jet-live-1");
    EXPECT_EQ(figures[1].slug, "aero-absolute-ceiling-jet-live-2");
    EXPECT_EQ(first.title, R"(Lift <&"> drag)");
    EXPECT_EQ(first.caption, "Polar & more. Your inputs: a = 1.");
    const std::string id = "ovr-aero-absolute-ceiling-jet-1";
    EXPECT_EQ(
        first.svg,
        R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby=")" + id + R"(-t" aria-describedby=")" +
            id +
            R"(-d" xmlns="http://www.w3.org/2000/svg" font-family="system-ui, sans-serif" font-size="12" width="520" height="340"><style>)" +
            std::string(figure_stylesheet(FigureTheme::Light)) + R"(</style><title id=")" + id +
            R"(-t">Lift &lt;&amp;&quot;&gt; drag</title><desc id=")" + id +
            R"(-d">Polar &amp; more. Your inputs: a = 1.</desc><g clip-path="url(#)" + id + R"x(-k)"/><rect id=")x" +
            id + R"(-k"/></svg>)");
    EXPECT_NE(figures[1].svg.find(R"(id="ovr-aero-absolute-ceiling-jet-2-t")"), std::string::npos);
}

TEST(SvgDocument, FifthDraftIsDropped) {
    std::vector<Figure> figures;
    for (int i = 1; i <= 5; ++i) finish_figure("", "k", figures, FigureDraft{"F" + std::to_string(i), "", ""});
    ASSERT_EQ(figures.size(), MAX_FIGURES);
    EXPECT_EQ(figures.back().slug, "k-live-4");
    EXPECT_EQ(figures.back().title, "F4");
}

}  // namespace
}  // namespace ov
