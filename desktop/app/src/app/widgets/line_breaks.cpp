#include "app/widgets/line_breaks.h"

#include <algorithm>

#include "base/text/unicode_text.h"

namespace desktop {
namespace {

// The end of the longest run of whole characters from `begin` that fits, at least one.
std::size_t fitting_end(std::string_view text, std::size_t begin, std::size_t end, float width,
                        const RangeWidth& measure) {
    std::size_t fitting = begin;
    for (std::size_t at = begin + 1; at <= end; ++at) {
        if (at < end && !ov::is_utf8_lead(text[at])) continue;
        if (fitting > begin && measure(begin, at) > width) break;
        fitting = at;
    }
    return fitting;
}

// The lines of the paragraph [begin, end) (no line feed inside), appended to `lines`; none for a
// paragraph of spaces alone.
void break_paragraph(std::string_view text, std::size_t begin, std::size_t end, float width, const RangeWidth& measure,
                     std::vector<LineRange>& lines) {
    bool line_open = false;
    LineRange line{0, 0};
    std::size_t position = begin;
    while (position < end) {
        const std::size_t word_begin = text.find_first_not_of(' ', position);
        if (word_begin == std::string_view::npos || word_begin >= end) break;
        const std::size_t word_end = std::min(text.find(' ', word_begin), end);
        position = word_end;
        if (line_open) {
            if (measure(line.begin, word_end) <= width) {
                line.end = word_end;
                continue;
            }
            lines.push_back(line);
        }
        std::size_t start = word_begin;
        while (measure(start, word_end) > width) {
            const std::size_t cut = fitting_end(text, start, word_end, width, measure);
            if (cut == word_end) break;  // one last character wider than a line: it opens the line
            lines.push_back({start, cut});
            start = cut;
        }
        line = {start, word_end};
        line_open = true;
    }
    if (line_open) lines.push_back(line);
}

}  // namespace

std::vector<LineRange> line_ranges(std::string_view text, float width, const RangeWidth& measure) {
    std::vector<LineRange> lines;
    for (std::size_t start = 0;;) {
        const std::size_t feed = std::min(text.find('\n', start), text.size());
        const std::size_t before = lines.size();
        break_paragraph(text, start, feed, width, measure, lines);
        if (lines.size() == before) lines.push_back({start, start});
        if (feed == text.size()) break;
        start = feed + 1;
    }
    return lines;
}

std::string broken_at_spaces(std::string_view text, float width, const TextWidth& measure) {
    std::string out;
    for (const LineRange& line : line_ranges(text, width, [&](std::size_t begin, std::size_t end) {
             return measure(text.substr(begin, end - begin));
         })) {
        out.append(text.substr(line.begin, line.end - line.begin));
        out.push_back('\n');
    }
    out.pop_back();  // the last line ends the text, not a line
    return out;
}

}  // namespace desktop
