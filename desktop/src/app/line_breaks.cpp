#include "app/line_breaks.h"

namespace desktop {
namespace {

bool is_continuation_byte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest run of whole characters from the start of `word` that fits, at least one.
std::size_t fitting_characters(std::string_view word, float width, const TextWidth& measure) {
    std::size_t fitting = 0;
    for (std::size_t end = 1; end <= word.size(); ++end) {
        if (end < word.size() && is_continuation_byte(word[end])) continue;
        if (fitting > 0 && measure(word.substr(0, end)) > width) break;
        fitting = end;
    }
    return fitting;
}

// One paragraph (no line feed) broken into lines, each appended to `out` with its line feed;
// nothing for a paragraph of spaces alone.
void break_paragraph(std::string_view paragraph, float width, const TextWidth& measure, std::string& out) {
    std::size_t line_start = std::string_view::npos;  // npos: the current line is still empty
    std::size_t line_end = 0;
    std::size_t position = 0;
    const auto end_line = [&] {
        out.append(paragraph.substr(line_start, line_end - line_start));
        out.push_back('\n');
        line_start = std::string_view::npos;
    };
    while (position < paragraph.size()) {
        const std::size_t word_start = paragraph.find_first_not_of(' ', position);
        if (word_start == std::string_view::npos) break;
        const std::size_t word_end = std::min(paragraph.find(' ', word_start), paragraph.size());
        position = word_end;
        if (line_start != std::string_view::npos) {
            if (measure(paragraph.substr(line_start, word_end - line_start)) <= width) {
                line_end = word_end;
                continue;
            }
            end_line();
        }
        std::size_t start = word_start;
        while (measure(paragraph.substr(start, word_end - start)) > width) {
            const std::size_t cut = start + fitting_characters(paragraph.substr(start, word_end - start), width, measure);
            if (cut == word_end) break;  // one last character wider than a line: it opens the line
            out.append(paragraph.substr(start, cut - start));
            out.push_back('\n');
            start = cut;
        }
        line_start = start;
        line_end = word_end;
    }
    if (line_start != std::string_view::npos) end_line();
}

}  // namespace

std::string broken_at_spaces(std::string_view text, float width, const TextWidth& measure) {
    std::string out;
    for (std::size_t start = 0;;) {
        const std::size_t feed = text.find('\n', start);
        const std::string_view paragraph = text.substr(start, feed == std::string_view::npos ? feed : feed - start);
        const std::size_t before = out.size();
        break_paragraph(paragraph, width, measure, out);
        if (out.size() == before) out.push_back('\n');
        if (feed == std::string_view::npos) break;
        start = feed + 1;
    }
    out.pop_back();  // the last line ends the text, not a line
    return out;
}

}  // namespace desktop
