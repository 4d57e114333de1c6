#include "core/compute/svg_sanitize.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <vector>

#include "base/text/ascii_text.h"
#include "core/compute/plain_number.h"

namespace desktop {
namespace {

constexpr double NUMBER_LIMIT = 100000.0;
constexpr double PATH_LIMIT = 3000.0;

// The 520 × 340 figure area widened by 4000 on every side; bounds belong to it.
constexpr double CLIP_X_MIN = -4000.0, CLIP_X_MAX = 4520.0;
constexpr double CLIP_Y_MIN = -4000.0, CLIP_Y_MAX = 4340.0;

constexpr std::array<std::string_view, 15> GEOMETRY_ATTRIBUTES{"x",  "y",  "r",  "d",  "cx",    "cy",     "rx",    "ry",
                                                               "x1", "y1", "x2", "y2", "width", "height", "points"};

bool is_name_char(char c) { return ov::is_ascii_letter(c) || ov::is_ascii_digit(c) || c == '_' || c == '-'; }

struct Point {
    double x;
    double y;
    friend bool operator==(const Point&, const Point&) = default;
};

bool inside_clip_box(Point p) {
    return p.x >= CLIP_X_MIN && p.x <= CLIP_X_MAX && p.y >= CLIP_Y_MIN && p.y <= CLIP_Y_MAX;
}

struct Segment {
    char command;
    std::vector<double> numbers;
};

// The segments of a path made only of absolute moves and lines with readable numbers;
// none for any other path.
std::optional<std::vector<Segment>> simple_path_segments(std::string_view path) {
    std::vector<Segment> segments;
    std::string pending;
    bool simple = true;
    auto end_number = [&] {
        if (pending.empty()) return;
        const std::optional<double> number = read_plain_number(pending);
        if (number && !segments.empty()) {
            segments.back().numbers.push_back(*number);
        } else {
            simple = false;
        }
        pending.clear();
    };
    for (const char c : path) {
        if (ov::is_ascii_letter(c) && c != 'e' && c != 'E') {
            end_number();
            segments.push_back({c, {}});
            if (c != 'M' && c != 'L') simple = false;
        } else if (c == 'e' || c == 'E') {
            pending += c;
        } else if (c == ' ' || c == ',') {
            end_number();
        } else if (c == '-') {
            if (!pending.empty() && pending.back() != 'e' && pending.back() != 'E') end_number();
            pending += c;
        } else {
            pending += c;
        }
    }
    end_number();
    for (const Segment& segment : segments) {
        if (segment.numbers.size() % 2 != 0) simple = false;
    }
    if (!simple) return std::nullopt;
    return segments;
}

// The part of the line from `from` to `to` inside the clip box (Liang–Barsky), or none.
std::optional<std::pair<Point, Point>> clip_line(Point from, Point to) {
    const double dx = to.x - from.x, dy = to.y - from.y;
    const std::array<double, 4> p{-dx, dx, -dy, dy};
    const std::array<double, 4> q{from.x - CLIP_X_MIN, CLIP_X_MAX - from.x, from.y - CLIP_Y_MIN, CLIP_Y_MAX - from.y};
    double entry = 0.0, exit = 1.0;
    for (size_t edge = 0; edge < 4; ++edge) {
        if (p[edge] == 0.0) {
            if (q[edge] < 0.0) return std::nullopt;
            continue;
        }
        const double t = q[edge] / p[edge];
        if (p[edge] < 0.0) {
            entry = std::max(entry, t);
        } else {
            exit = std::min(exit, t);
        }
        if (entry > exit) return std::nullopt;
    }
    return std::pair{Point{from.x + entry * dx, from.y + entry * dy}, Point{from.x + exit * dx, from.y + exit * dy}};
}

void write_point(std::string& out, char command, Point p) {
    out += command;
    out += format_svg_number(p.x);
    out += ',';
    out += format_svg_number(p.y);
    out += ' ';
}

std::string clip_segments(const std::vector<Segment>& segments) {
    std::string out;
    std::optional<Point> previous;
    // The last point written; meaningful only while `pen_set`.
    Point pen{};
    bool pen_set = false;
    for (const Segment& segment : segments) {
        for (size_t i = 0; i + 1 < segment.numbers.size(); i += 2) {
            const Point point{segment.numbers[i], segment.numbers[i + 1]};
            const bool move = (segment.command == 'M' && i == 0) || (segment.command == 'L' && !previous);
            if (move) {
                pen_set = inside_clip_box(point);
                if (pen_set) {
                    write_point(out, 'M', point);
                    pen = point;
                }
            } else if (const auto clipped = clip_line(*previous, point)) {
                if (!pen_set || pen != clipped->first) write_point(out, 'M', clipped->first);
                write_point(out, 'L', clipped->second);
                pen = clipped->second;
                pen_set = true;
            }
            previous = point;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out.empty() ? "M0,0" : out;
}

}  // namespace

std::string format_svg_number(double x) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.2f", x);
    std::string text = buffer;
    while (!text.empty() && text.back() == '0') text.pop_back();
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text.empty() || text == "-" ? "0" : text;
}

void clamp_svg_number(std::string_view token, std::string& out) {
    const std::optional<double> number = read_plain_number(token);
    if (!number || std::fabs(*number) <= NUMBER_LIMIT) {
        out += token;
    } else if (std::isinf(*number)) {
        out += '0';
    } else {
        out += format_svg_number(std::clamp(*number, -NUMBER_LIMIT, NUMBER_LIMIT));
    }
}

std::string clamp_svg_numbers(std::string_view value) {
    std::string out;
    std::string token;
    auto end_token = [&] {
        if (token.empty()) return;
        clamp_svg_number(token, out);
        token.clear();
    };
    for (const char c : value) {
        const bool after_exponent = !token.empty() && (token.back() == 'e' || token.back() == 'E');
        if (ov::is_ascii_digit(c) || c == '.') {
            token += c;
        } else if ((c == '+' || c == '-') && (token.empty() || after_exponent)) {
            token += c;
        } else if ((c == 'e' || c == 'E') && !token.empty()) {
            token += c;
        } else {
            end_token();
            out += c;
        }
    }
    end_token();
    return out;
}

std::string clip_svg_path(std::string_view path) {
    const std::optional<std::vector<Segment>> segments = simple_path_segments(path);
    if (!segments) return clamp_svg_numbers(path);
    const bool within_limit = std::all_of(segments->begin(), segments->end(), [](const Segment& segment) {
        return std::all_of(segment.numbers.begin(), segment.numbers.end(),
                           [](double n) { return std::fabs(n) <= PATH_LIMIT; });
    });
    if (within_limit) return std::string(path);
    return clip_segments(*segments);
}

std::string sanitize_svg(std::string_view svg) {
    std::string out;
    out.reserve(svg.size());
    size_t from = 0;
    while (true) {
        const size_t equals = svg.find("=\"", from);
        if (equals == std::string_view::npos) break;
        const size_t value_start = equals + 2;
        const size_t value_end = svg.find('"', value_start);
        if (value_end == std::string_view::npos) break;
        size_t name_start = equals;
        while (name_start > from && is_name_char(svg[name_start - 1])) --name_start;
        const std::string_view name = svg.substr(name_start, equals - name_start);
        const std::string_view value = svg.substr(value_start, value_end - value_start);
        out += svg.substr(from, value_start - from);
        const bool geometry =
            name_start > 0 && svg[name_start - 1] == ' ' &&
            std::find(GEOMETRY_ATTRIBUTES.begin(), GEOMETRY_ATTRIBUTES.end(), name) != GEOMETRY_ATTRIBUTES.end();
        if (!geometry) {
            out += value;
        } else if (name == "d") {
            out += clip_svg_path(value);
        } else {
            out += clamp_svg_numbers(value);
        }
        out += '"';
        from = value_end + 1;
    }
    out += svg.substr(from);
    return out;
}

}  // namespace desktop
