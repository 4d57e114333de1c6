#include "figures/svg/figure_stylesheet.h"

namespace ov {
namespace {

// The colours the stylesheet draws with; each theme gives all of them, so the two stylesheets
// differ in colours only.
struct FigureColours {
    std::string_view grey;        // frames, grid, markers' rims and the fourth series
    std::string_view tick_text;   // tick labels
    std::string_view label_text;  // axis labels, bar, legend and heat-map texts
    std::string_view value_text;  // answer values written into the figure
    std::string_view first_series;
    std::string_view second_series;
    std::string_view third_series;
    std::string_view answer_text;  // the marked answer's text: the ink of the page, unlike any series
    std::string_view card;         // what the figure is drawn on, for the halo that keeps a text clear
};

// Small texts (tick labels, axis labels, legends, answer texts) keep at least 4.5:1 contrast on
// white; on a dark background the greys and the value green are lightened instead.
constexpr FigureColours LIGHT_COLOURS{"#8a8794", "#76737f", "#6b6878", "#12845b", "#e0306f",
                                      "#18a874", "#7a5cf0", "#1d1b26", "#ffffff"};
constexpr FigureColours DARK_COLOURS{"#a19eac", "#b4b1bf", "#b9b6c4", "#18a874", "#e0306f",
                                     "#18a874", "#7a5cf0", "#f1eff7", "#1d1c25"};

std::string stylesheet_in(const FigureColours& colours) {
    const std::string grey(colours.grey), tick(colours.tick_text), label(colours.label_text), value(colours.value_text),
        first(colours.first_series), second(colours.second_series), third(colours.third_series),
        answer(colours.answer_text), card(colours.card);
    const std::string mono = "font-family:ui-monospace,Menlo,Consolas,monospace";
    const std::string round = "stroke-linejoin:round;stroke-linecap:round";
    return ".ovp-g{stroke:" + grey + "55;stroke-width:1}" + ".ovp-f{fill:none;stroke:" + grey + "}" +
           ".ovp-t{fill:" + tick + ";" + mono + ";font-size:14px}" + ".ovp-l{fill:" + label +
           ";font-size:15px;font-weight:600}" + ".ovp-c{fill:none;stroke:" + first + ";stroke-width:2.6;" + round +
           "}" + ".ovp-c2,.ovp-c3,.ovp-c4{fill:none;stroke-width:2.4;" + round + "}" + ".ovp-c2{stroke:" + second +
           "}" + ".ovp-c3{stroke:" + third + "}" + ".ovp-c4{stroke:" + grey + ";stroke-width:1.8}" +
           ".ovp-m{fill:" + second + ";stroke:" + grey + ";stroke-width:1}" + ".ovp-mt{fill:" + value + ";" + mono +
           ";font-size:15px;font-weight:600}" + ".ovp-at,.ovp-ah{fill:" + answer + ";" + mono +
           ";font-size:15px;font-weight:600}" + ".ovp-ah{stroke:" + card +
           ";stroke-width:5;stroke-linejoin:round;paint-order:stroke}" + ".ovp-d{fill:" + first + "}" +
           ".ovp-d2{fill:" + second + "}" + ".ovp-d3{fill:" + third + "}" + ".ovp-d4{fill:" + grey + "}" +
           ".ovp-b{fill:" + first + "99}" + ".ovp-b2{fill:" + second + "99}" + ".ovp-b3{fill:" + third + "99}" +
           ".ovp-b4{fill:" + grey + "73}" + ".ovp-s{fill:" + first + "40}" + ".ovp-s2{fill:" + second + "40}" +
           ".ovp-s3{fill:" + third + "40}" + ".ovp-s4{fill:" + grey + "40}" + ".ovp-bt{fill:" + label +
           ";font-size:13px;font-weight:600}" + ".ovp-lt{fill:" + label + ";font-size:13px}" +
           ".ovp-k{fill:none;stroke:" + grey + ";stroke-width:2}" + ".ovp-vt{fill:" + value + ";" + mono +
           ";font-size:13px}" + ".ovp-hp{fill:" + first + "}" + ".ovp-hn{fill:" + third + "}" +
           ".ovp-ht{fill:" + label + ";" + mono + "}";
}

}  // namespace

std::string_view figure_stylesheet(FigureTheme theme) {
    static const std::string light = stylesheet_in(LIGHT_COLOURS);
    static const std::string dark = stylesheet_in(DARK_COLOURS);
    return theme == FigureTheme::Dark ? dark : light;
}

std::string dark_figure(std::string svg) {
    const std::string light = "<style>" + std::string(figure_stylesheet(FigureTheme::Light)) + "</style>";
    const size_t at = svg.find(light);
    if (at == std::string::npos) return svg;
    return svg.replace(at, light.size(), "<style>" + std::string(figure_stylesheet(FigureTheme::Dark)) + "</style>");
}

}  // namespace ov
