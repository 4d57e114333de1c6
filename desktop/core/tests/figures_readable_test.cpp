// Every figure of every worked example, of every solved documented question and of a few edge
// inputs, read as an engineer reads it: tick labels that tell neighbours apart and never read
// "-0", texts inside the document (measured with the embedded faces' widths), axis labels that
// name their quantity in words with one whole unit, nothing cut with "...", a marked answer
// whose text no curve runs through, vectors in the plane only of one physical kind, and words
// in place of code: no model symbol, no "Value" axis, no "entry N", no 1e+04.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
// libstdc++'s regex, inlined at -O2, warns of its own std::function members as maybe uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/lib/json_value.h"
#include "core/compute/solve_request.h"
#include "core/data/cap_form.h"
#include "core/data/display_tables.h"
#include "engine/solve/find_procedure.h"
#include "engine/units/unit.h"
#include "entry/engine_entries.h"
#include "figures/context/unit_hints.h"
#include "figures/svg/text_measure.h"
#include "model/dispatch/model_entry.h"

namespace desktop {
namespace {

constexpr double DOCUMENT_WIDTH = 520;
constexpr double DOCUMENT_HEIGHT = 340;
constexpr double TOLERANCE = 0.5;

struct Request {
    std::string name;  // what a failure names: the capability, or the question
    std::string text;
};

std::vector<Request> worked_examples() {
    std::vector<Request> requests;
    for (const IndexModel& model : catalog()) {
        for (const IndexTopic& topic : model.topics) {
            for (const CatalogRow& row : topic.caps) {
                if (const std::optional<CapForm> form = build_form(row.key)) {
                    requests.push_back({row.key, build_solve_request(*form).text});
                }
            }
        }
    }
    return requests;
}

std::string text_of(const ov::JsonValue& object, std::string_view key) {
    const ov::JsonValue* value = object.find(key);
    return value != nullptr && value->is_string() ? value->as_string() : std::string();
}

std::vector<Request> documented_questions() {
    std::vector<Request> requests;
    for (const ov::JsonValue& form : aero::domain_model().forms) {
        const std::string question = text_of(form, "q");
        const ov::JsonValue answer = ov::ask_question(aero::domain_model(), question);
        const ov::JsonValue* inputs = answer.find("inputs");
        if (text_of(answer, "outcome") != "SOLVED" || inputs == nullptr) continue;
        requests.push_back({question, R"({"key":)" +
                                          ov::write_json(ov::JsonValue::string(text_of(answer, "capability"))) +
                                          R"(,"inputs":)" + ov::write_json(*inputs) + R"(,"target":null})"});
    }
    return requests;
}

struct Figure {
    std::string title;
    std::string caption;
    std::string svg;
};

std::vector<Figure> figures_of(const std::string& request) {
    ov::solve_json(aero::domain_model(), request);
    const std::string answer = ov::figures_json(aero::domain_model(), request, [] { return uint64_t{0}; });
    std::vector<Figure> figures;
    if (const auto parsed = ov::parse_json(answer)) {
        for (const ov::JsonValue& figure : parsed->items()) {
            figures.push_back({text_of(figure, "title"), text_of(figure, "caption"), text_of(figure, "svg")});
        }
    }
    return figures;
}

// One <text> element of a figure with its place.
struct Text {
    std::string css_class;
    std::string content;
    double x = 0;
    double y = 0;
    std::string anchor;
    bool rotated = false;  // turned by -90 degrees about (x, y)
    double size = 0;       // a size of its own ("font-size:12.5px"), else 0 for its class's
};

std::string attribute(std::string_view tag, std::string_view name) {
    const std::string key = " " + std::string(name) + "=\"";
    const size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const size_t start = at + key.size();
    return std::string(tag.substr(start, tag.find('"', start) - start));
}

// "&amp;" last, so that an escaped entity such as "&amp;lt;" reads as "&lt;", not "<".
std::string unescaped(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> ENTITIES[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& [entity, plain] : ENTITIES) {
        for (size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
            text.replace(at, entity.size(), plain);
        }
    }
    return text;
}

std::vector<Text> texts_of(const std::string& svg) {
    std::vector<Text> texts;
    for (size_t at = svg.find("<text "); at != std::string::npos; at = svg.find("<text ", at + 1)) {
        const size_t tag_end = svg.find('>', at);
        const std::string_view tag(svg.data() + at, tag_end - at);
        Text text{.css_class = attribute(tag, "class"),
                  .content = unescaped(svg.substr(tag_end + 1, svg.find("</text>", tag_end) - tag_end - 1)),
                  .anchor = attribute(tag, "text-anchor")};
        if (const std::string style = attribute(tag, "style"); style.starts_with("font-size:"))
            text.size = std::stod(style.substr(10));
        const std::string transform = attribute(tag, "transform");
        if (transform.starts_with("translate(")) {
            text.rotated = true;
            text.x = std::stod(transform.substr(10));
            text.y = std::stod(transform.substr(transform.find(',') + 1));
        } else {
            text.x = std::stod(attribute(tag, "x"));
            text.y = std::stod(attribute(tag, "y"));
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// The extent of a text along its line, from where its anchor puts it.
std::pair<double, double> extent(const Text& text, double at) {
    ov::TextStyle style = ov::text_style_of_class(text.css_class);
    if (text.size > 0) style.size = text.size;
    const double width = ov::text_width(text.content, style);
    if (text.anchor == "middle") return {at - width / 2, at + width / 2};
    if (text.anchor == "end") return {at - width, at};
    return {at, at + width};
}

bool is_x_tick(const Text& text) { return text.css_class == "ovp-t" && text.y == 298 && !text.rotated; }
bool is_y_tick(const Text& text) { return text.css_class == "ovp-t" && text.x == 90 && text.anchor == "end"; }

// A label like "Pressure altitude (m, ft) (m)": a unit list before the closing unit.
bool two_unit_groups(const std::string& label) {
    const size_t last = label.rfind(" (");
    if (last == std::string::npos) return false;
    return !ov::named_units(label.substr(last)).empty() && !ov::named_units(label.substr(0, last)).empty();
}

// An axis label without the power of ten of its ticks, split before its closing " (...)".
struct LabelParts {
    std::string head;
    std::optional<std::string> group;  // what the closing parentheses hold
};

LabelParts label_parts(std::string label) {
    if (const size_t power = label.find(" × 10"); power != std::string::npos) label.resize(power);
    const size_t open = label.rfind(" (");
    if (!label.ends_with(')') || open == std::string::npos) return {label, std::nullopt};
    return {label.substr(0, open), label.substr(open + 2, label.size() - open - 3)};
}

// A symbol of the capability ("p0_p", "n_max", "fLD") or any word joined by "_" in place of words.
bool is_raw_symbol(const std::string& key, std::string head) {
    if (const size_t entry = head.find(", entry "); entry != std::string::npos) head.resize(entry);
    if (head.find('_') != std::string::npos) return true;
    const ov::ProcedureSpec* procedure = ov::find_procedure(aero::domain_model().procedures, key);
    if (procedure == nullptr) return false;
    const auto named = [&](const auto& items) {
        return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.symbol == head; });
    };
    return named(procedure->inputs) || named(procedure->outputs);
}

bool is_cut(const std::string& text) {
    return text.find("...") != std::string::npos || text.find("…") != std::string::npos;
}

// The words of the model's labels: a symbol that is one of them ("range", "time") is a word too.
const std::set<std::string>& label_words() {
    static const std::set<std::string> words = [] {
        std::set<std::string> found;
        const auto add = [&](const std::string& label) {
            std::string word;
            for (const char c : label + " ") {
                if (std::isalpha(static_cast<unsigned char>(c))) {
                    word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
                } else if (!word.empty()) {
                    found.insert(word);
                    word.clear();
                }
            }
        };
        for (const ov::ProcedureSpec& procedure : aero::domain_model().procedures) {
            for (const ov::InputSpec& input : procedure.inputs) add(input.label);
            for (const ov::OutputSpec& output : procedure.outputs) add(output.label);
        }
        return found;
    }();
    return words;
}

// The first word of a drawn text that is code: joined by "_", or a symbol of the capability
// that is neither a word of the model's labels nor a unit ("h_s", "RC_max", "rho", "Wf", "M1").
std::optional<std::string> code_word(const std::string& key, const std::string& text) {
    const ov::ProcedureSpec* procedure = ov::find_procedure(aero::domain_model().procedures, key);
    const auto is_symbol = [&](const std::string& word) {
        if (procedure == nullptr) return false;
        const auto named = [&](const auto& items) {
            return std::any_of(items.begin(), items.end(), [&](const auto& item) { return item.symbol == word; });
        };
        return named(procedure->inputs) || named(procedure->outputs);
    };
    std::string word;
    for (const char c : text + " ") {
        if (std::string_view(" ,;:()[]=/").find(c) == std::string_view::npos) {
            word += c;
            continue;
        }
        if (word.find('_') != std::string::npos) return word;
        if (!word.empty() && is_symbol(word) && !label_words().contains(word) && !ov::parse_unit(word)) return word;
        word.clear();
    }
    return std::nullopt;
}

bool has_exponent_form(const std::string& text) {
    static const std::regex exponent("[0-9][eE][-+]?[0-9]");
    return std::regex_search(text, exponent);
}

// "entry 1", an axis named "Entry" or "r1[1]": a list's entry by its number, not by what it is.
bool names_an_entry(const std::string& text) {
    static const std::regex entry("\\b[Ee]ntry [0-9]|^Entry$|\\[[0-9]+\\]");
    return std::regex_search(text, entry);
}

// A caption without the inputs as the user typed them, which it quotes as typed.
std::string own_words(const std::string& caption) { return caption.substr(0, caption.find(" Your inputs: ")); }

// Every text of a figure in words an engineer reads, not in the code's.
void expect_words_not_code(const std::string& where, const std::string& key, const Figure& figure,
                           const std::vector<Text>& texts) {
    std::vector<std::string> all{figure.title};
    for (const Text& text : texts) all.push_back(text.content);
    for (const std::string& text : all) {
        const std::optional<std::string> code = code_word(key, text);
        EXPECT_FALSE(code) << where << ": \"" << text << "\" writes the symbol " << code.value_or("");
        EXPECT_FALSE(has_exponent_form(text)) << where << ": \"" << text << "\" in e-notation";
        EXPECT_FALSE(names_an_entry(text)) << where << ": \"" << text << "\" names an entry";
        EXPECT_FALSE(is_cut(text)) << where << ": \"" << text << "\" is cut";
    }
    for (const Text& text : texts) {
        if (text.css_class == "ovp-l") {
            EXPECT_FALSE(text.content.starts_with("Value"))
                << where << ": \"" << text.content << "\" names no quantity";
        }
    }
    const std::string caption = own_words(figure.caption);
    EXPECT_FALSE(has_exponent_form(caption)) << where << ": the caption writes e-notation: " << caption;
    EXPECT_FALSE(is_cut(caption)) << where << ": the caption holds \"...\": " << caption;
}

// The marked answer's text: its own classes, or (as once drawn) the title's class away from the title.
bool is_marked_text(const Text& text) {
    return text.css_class == "ovp-at" || text.css_class == "ovp-ah" ||
           (text.css_class == "ovp-mt" && !(text.x == 96 && text.y == 20));
}

// The pixel polylines of the curves (paths of the curve classes, absolute moves and lines).
std::vector<std::vector<std::pair<double, double>>> curve_runs(const std::string& svg) {
    std::vector<std::vector<std::pair<double, double>>> runs;
    for (size_t at = svg.find("<path class=\"ovp-c"); at != std::string::npos;
         at = svg.find("<path class=\"ovp-c", at + 1)) {
        const std::string_view tag(svg.data() + at, svg.find('>', at) - at);
        const std::string d = attribute(tag, "d");
        for (size_t i = 0; i < d.size();) {
            const char command = d[i];
            if (command == 'M') runs.emplace_back();
            const size_t comma = d.find(',', i);
            size_t end = d.find(' ', comma);
            if (end == std::string::npos) end = d.size();
            runs.back().push_back(
                {std::stod(d.substr(i + 1, comma - i - 1)), std::stod(d.substr(comma + 1, end - comma - 1))});
            i = end + 1;
        }
    }
    return runs;
}

// Pixels of curve inside the marked text's box (ink from 12 above to 4 below its baseline),
// measured by walking every segment in steps of a tenth of a pixel.
double curve_pixels_in_box(const std::string& svg, const Text& text) {
    const auto [left, right] = extent(text, text.x);
    const double top = text.y - 12;
    const double bottom = text.y + 4;
    double inside = 0;
    for (const auto& run : curve_runs(svg)) {
        for (size_t i = 1; i < run.size(); ++i) {
            const double length = std::hypot(run[i].first - run[i - 1].first, run[i].second - run[i - 1].second);
            const int steps = std::max(1, static_cast<int>(std::ceil(length * 10)));
            for (int k = 0; k < steps; ++k) {
                const double t = (k + 0.5) / steps;
                const double x = run[i - 1].first + t * (run[i].first - run[i - 1].first);
                const double y = run[i - 1].second + t * (run[i].second - run[i - 1].second);
                if (x >= left && x <= right && y >= top && y <= bottom) inside += length / steps;
            }
        }
    }
    return inside;
}

// Everything the figure's axis labels, title and marked text must be.
void expect_named_and_whole(const std::string& where, const std::string& key, const Figure& figure,
                            const std::vector<Text>& texts) {
    EXPECT_FALSE(is_cut(figure.title)) << where << ": the title is cut";
    for (const Text& text : texts) {
        if (text.css_class == "ovp-l") {
            const LabelParts parts = label_parts(text.content);
            EXPECT_FALSE(is_cut(text.content)) << where << ": axis label \"" << text.content << "\" is cut";
            EXPECT_FALSE(is_raw_symbol(key, parts.head))
                << where << ": axis label \"" << text.content << "\" is a symbol";
            EXPECT_TRUE(!parts.group || ov::parse_unit(*parts.group))
                << where << ": axis label \"" << text.content << "\" holds no unit in the unit's place";
        }
        if (!is_marked_text(text)) continue;
        EXPECT_FALSE(is_cut(text.content)) << where << ": marked text \"" << text.content << "\" is cut";
        const double crossed = curve_pixels_in_box(figure.svg, text);
        EXPECT_LE(crossed, 10.0) << where << ": " << crossed << " px of curve run through \"" << text.content << "\"";
    }
}

// The kinds of the vectors a "vectors in the plane" caption lists, by input or output name.
std::vector<std::string> listed_vector_kinds(const std::string& key, const std::string& caption) {
    const ov::ProcedureSpec* procedure = ov::find_procedure(aero::domain_model().procedures, key);
    std::vector<std::string> kinds;
    if (procedure == nullptr) return kinds;
    for (const ov::InputSpec& input : procedure->inputs) {
        if (caption.find(" " + input.symbol + " = (") != std::string::npos) kinds.push_back(input.kind);
    }
    for (const ov::OutputSpec& output : procedure->outputs) {
        if (caption.find(" " + output.symbol + " = (") != std::string::npos) kinds.push_back(output.kind);
    }
    return kinds;
}

std::string key_of(const std::string& request) {
    const auto parsed = ov::parse_json(request);
    return parsed ? text_of(*parsed, "key") : std::string();
}

void expect_readable(const std::vector<Request>& requests) {
    size_t figures_seen = 0;
    for (const Request& request : requests) {
        for (const Figure& figure : figures_of(request.text)) {
            ++figures_seen;
            const std::string where = request.name + ": " + figure.title;
            const std::vector<Text> texts = texts_of(figure.svg);
            std::vector<const Text*> x_ticks, y_ticks;
            for (const Text& text : texts) {
                const auto [from, to] = extent(text, text.rotated ? text.y : text.x);
                const double limit = text.rotated ? DOCUMENT_HEIGHT : DOCUMENT_WIDTH;
                EXPECT_TRUE(from >= -TOLERANCE && to <= limit + TOLERANCE)
                    << where << ": \"" << text.content << "\" runs from " << from << " to " << to;
                if (is_x_tick(text)) x_ticks.push_back(&text);
                if (is_y_tick(text)) y_ticks.push_back(&text);
                if (text.css_class == "ovp-l") {
                    EXPECT_FALSE(two_unit_groups(text.content)) << where << ": " << text.content;
                }
            }
            expect_named_and_whole(where, key_of(request.text), figure, texts);
            expect_words_not_code(where, key_of(request.text), figure, texts);
            for (const std::vector<const Text*>* ticks : {&x_ticks, &y_ticks}) {
                for (const Text* tick : *ticks) EXPECT_NE(tick->content, "-0") << where << ": a zero tick reads -0";
                for (size_t i = 1; i < ticks->size(); ++i) {
                    EXPECT_NE((*ticks)[i - 1]->content, (*ticks)[i]->content) << where << ": neighbouring tick labels";
                }
            }
            for (size_t i = 1; i < x_ticks.size(); ++i) {
                EXPECT_LT(extent(*x_ticks[i - 1], x_ticks[i - 1]->x).second, extent(*x_ticks[i], x_ticks[i]->x).first)
                    << where << ": tick labels \"" << x_ticks[i - 1]->content << "\" and \"" << x_ticks[i]->content
                    << "\" run together";
            }
            if (figure.title == "The vectors in the plane") {
                const std::vector<std::string> kinds = listed_vector_kinds(key_of(request.text), figure.caption);
                ASSERT_FALSE(kinds.empty()) << where;
                EXPECT_NE(kinds.front(), "number") << where << ": plain numbers drawn as coordinates";
                EXPECT_TRUE(
                    std::all_of(kinds.begin(), kinds.end(), [&](const std::string& k) { return k == kinds.front(); }))
                    << where << ": vectors of different kinds share the plane";
            }
        }
    }
    EXPECT_GT(figures_seen, requests.size());
}

TEST(FiguresReadable, WorkedExamples) {
    const std::vector<Request> requests = worked_examples();
    ASSERT_EQ(requests.size(), 80u);
    expect_readable(requests);
}

// Inputs at the edges of what the model takes; the first drew the tick "-0". The later ones
// reach the answers that sit near a zero, a pole or a decade apart from their neighbours.
TEST(FiguresReadable, EdgeInputs) {
    const std::vector<Request> requests{
        {"tiny weight", R"({"key":"aero_wing_loading","inputs":{"W":"1e-319 kN","S":"16 m^2"},"target":null})"},
        {"Mach 20", R"({"key":"aero_normal_shock","inputs":{"M1":"20"},"target":null})"},
        {"47 km", R"({"key":"aero_isa_properties","inputs":{"h":"47 km"},"target":null})"},
        {"low orbit", R"({"key":"aero_circular_orbit","inputs":{"h":"100 km"},"target":null})"},
        {"far orbit", R"({"key":"aero_circular_orbit","inputs":{"h":"400000 km"},"target":null})"},
        {"mass ratio near 1",
         R"({"key":"aero_rocket_delta_v","inputs":{"Isp":"300 s","m0":"1000 kg","mf":"999.9 kg"},"target":null})"},
        {"prop climb near zero",
         R"({"key":"aero_max_rate_of_climb_prop","inputs":{"W":"11 kN","S":"16 m^2","h":"0 m","P":"40 kW","eta":0.8,"CD0":0.03,"AR":7.5,"e":0.8},"target":null})"},
        {"deflection at Mach 5", R"({"key":"aero_max_deflection_angle","inputs":{"M1":5.0},"target":null})"},
        {"coverage at 0 deg",
         R"({"key":"aero_satellite_coverage","inputs":{"eps_min":"0 deg","h":"35786 km"},"target":null})"},
        {"escape at 36000 km", R"({"key":"aero_escape_speed","inputs":{"h":"36000 km"},"target":null})"},
        {"Breguet W1 near W0",
         R"j({"key":"aero_breguet_range_jet","inputs":{"V":"230 m/s","c":"1.7e-5 kg/(N*s)","LD":16.0,"W0":"600 kN","W1":"599 kN"},"target":null})j"},
        {"climb near ceiling",
         R"({"key":"aero_time_to_climb","inputs":{"RC0":"10 m/s","Hc":"10000 m","h1":"0 m","h2":"9990 m"},"target":null})"},
        {"Fanno near Mach 1", R"({"key":"aero_fanno_flow","inputs":{"M":0.99},"target":null})"},
        {"Lambert short arc",
         R"({"key":"aero_lambert_problem","inputs":{"r1":"7000, 0, 0","r2":"0, 7000, 0","tof":"1500 s"},"target":null})"},
        {"three stages",
         R"({"key":"aero_multistage_delta_v","inputs":{"Isp":"290, 340, 450","m0":"120000, 30000, 8000","mf":"45000, 9000, 2500"},"target":null})"},
        {"two optimal stages",
         R"({"key":"aero_optimal_staging","inputs":{"Isp":"300, 450","dv":"9 km/s","eps":"0.08, 0.1","m_pl":"500 kg"},"target":null})"},
        {"long gravity loss burn",
         R"({"key":"aero_delta_v_gravity_loss","inputs":{"Isp":"300 s","m0":"100 t","mf":"30 t","tb":"400 s"},"target":null})"},
        {"large throat",
         R"({"key":"aero_throat_area_for_thrust","inputs":{"F":"5 MN","Mw":"22 g/mol","Tc":"3500 K","eps":40.0,"gamma":1.2,"pa":"0 Pa","pc":"7 MPa"},"target":null})"},
        {"cambered airfoil",
         R"({"key":"aero_naca4_thin_airfoil","inputs":{"m":0.04,"p":0.4,"alpha":"4 deg"},"target":null})"},
        {"short tail arm",
         R"({"key":"aero_neutral_point","inputs":{"h_ac":0.25,"a_w":5.0,"a_t":4.0,"St_S":0.15,"lt_c":2.5,"deps":0.4,"h_cg":0.35},"target":null})"},
        {"heavy induced drag",
         R"({"key":"aero_induced_drag","inputs":{"W":"175 kN","S":"16 m^2","V":"50 m/s","h":"0 m","AR":8.0,"e":0.8},"target":null})"},
        {"jet fuel far",
         R"j({"key":"aero_jet_fuel_for_range","inputs":{"R":"12000 km","V":"250 m/s","c":"1.6e-5 kg/(N*s)","LD":18.0,"W0":"3000 kN"},"target":null})j"},
        {"ISA at 80 km", R"({"key":"aero_isa_properties","inputs":{"h":"80 km"},"target":null})"},
        {"oblique shock strong", R"({"key":"aero_oblique_shock","inputs":{"M1":3.0,"theta":"30 deg"},"target":null})"},
        {"rocket thrust with exit",
         R"({"key":"aero_rocket_thrust","inputs":{"mdot":"250 kg/s","ve":"3000 m/s","pe":"70 kPa","pa":"101.325 kPa","Ae":"1.2 m^2"},"target":null})"},
        {"big turn", R"({"key":"aero_level_turn_bank","inputs":{"V":"250 kt","phi":"75 deg"},"target":null})"},
    };
    expect_readable(requests);
}

// Every input and output names its axis with a label that fits the rotated y axis whole at 13 px
// (a label is drawn smaller only where it must, down to 11 px), with the unit of its kind and a
// power of ten after it.
TEST(FiguresReadable, EveryLabelFitsAnAxis) {
    const ov::ModelPack& pack = aero::domain_model();
    constexpr double Y_AXIS_ROOM = 2 * (161 - 2);
    const ov::TextStyle smallest{ov::AXIS_LABEL_STYLE.face, 13};  // still legible at 344 px wide
    const auto expect_fits = [&](const std::string& where, const std::string& label, const std::string& unit) {
        const std::string shown = label + (unit.empty() || unit == "1" ? "" : " (" + unit + ")") + " × 10⁴";
        EXPECT_FALSE(label.empty()) << where << ": no label";
        EXPECT_LE(ov::text_width(shown, smallest), Y_AXIS_ROOM) << where << ": " << shown;
    };
    const auto kind_unit = [&](const std::string& kind) {
        const auto found = pack.kinds.find(kind);
        return found != pack.kinds.end() ? found->second.unit : std::string();
    };
    for (const ov::ProcedureSpec& procedure : pack.procedures) {
        for (const ov::InputSpec& input : procedure.inputs)
            expect_fits(procedure.key + " " + input.symbol, input.label, kind_unit(input.kind));
        for (const ov::OutputSpec& output : procedure.outputs) {
            expect_fits(procedure.key + " " + output.symbol, output.label,
                        output.unit.empty() ? kind_unit(output.kind) : output.unit);
        }
    }
}

TEST(FiguresReadable, DocumentedQuestions) {
    const std::vector<Request> requests = documented_questions();
    ASSERT_FALSE(requests.empty());
    expect_readable(requests);
}

}  // namespace
}  // namespace desktop
