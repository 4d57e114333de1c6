#include "figures/svg_document.h"

#include <algorithm>

#include "figures/svg_text.h"

namespace ov {

// Small texts (tick labels, answer texts) keep at least 4.5:1 contrast on white; the dark
// theme swaps their colours for lighter ones.
const std::string_view FIGURE_STYLESHEET =
    ".ovp-g{stroke:#8a879455;stroke-width:1}"
    ".ovp-f{fill:none;stroke:#8a8794}"
    ".ovp-t{fill:#76737f;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:14px}"
    ".ovp-l{fill:#7f7c8a;font-size:15px;font-weight:600}"
    ".ovp-c{fill:none;stroke:#e0306f;stroke-width:2.6;stroke-linejoin:round;stroke-linecap:round}"
    ".ovp-c2,.ovp-c3,.ovp-c4{fill:none;stroke-width:2.4;stroke-linejoin:round;stroke-linecap:round}"
    ".ovp-c2{stroke:#18a874}"
    ".ovp-c3{stroke:#7a5cf0}"
    ".ovp-c4{stroke:#8a8794;stroke-width:1.8}"
    ".ovp-m{fill:#18a874;stroke:#8a8794;stroke-width:1}"
    ".ovp-mt{fill:#12845b;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:15px;font-weight:600}"
    ".ovp-d{fill:#e0306f}"
    ".ovp-d2{fill:#18a874}"
    ".ovp-d3{fill:#7a5cf0}"
    ".ovp-d4{fill:#8a8794}"
    ".ovp-b{fill:#e0306f99}"
    ".ovp-b2{fill:#18a87499}"
    ".ovp-b3{fill:#7a5cf099}"
    ".ovp-b4{fill:#8a879473}"
    ".ovp-s{fill:#e0306f40}"
    ".ovp-s2{fill:#18a87440}"
    ".ovp-s3{fill:#7a5cf040}"
    ".ovp-s4{fill:#8a879440}"
    ".ovp-bt{fill:#7f7c8a;font-size:13px;font-weight:600}"
    ".ovp-lt{fill:#7f7c8a;font-size:13px}"
    ".ovp-k{fill:none;stroke:#8a8794;stroke-width:2}"
    ".ovp-vt{fill:#12845b;font-family:ui-monospace,Menlo,Consolas,monospace;font-size:13px}"
    ".ovp-hp{fill:#e0306f}"
    ".ovp-hn{fill:#7a5cf0}"
    ".ovp-ht{fill:#7f7c8a;font-family:ui-monospace,Menlo,Consolas,monospace}";

namespace {

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
    std::string out;
    size_t start = 0;
    for (size_t at = text.find(from); at != std::string_view::npos; at = text.find(from, start)) {
        out.append(text.substr(start, at - start)).append(to);
        start = at + from.size();
    }
    return out.append(text.substr(start));
}

std::string svg_document(const std::string& id, const std::string& title, const std::string& caption,
                         const std::string& body) {
    std::string svg = R"(<svg class="ovp" viewBox="0 0 520 340" role="img" aria-labelledby=")" + id +
                      R"(-t" aria-describedby=")" + id +
                      R"(-d" xmlns="http://www.w3.org/2000/svg" font-family="system-ui, sans-serif" font-size="12")"
                      R"( width="520" height="340"><style>)";
    svg.append(FIGURE_STYLESHEET);
    svg += "</style><title id=\"" + id + "-t\">" + xml_escape(title) + "</title>";
    svg += "<desc id=\"" + id + "-d\">" + xml_escape(caption) + "</desc>";
    svg += body;
    return svg + "</svg>";
}

}  // namespace

std::string dashed_key(std::string_view key) {
    std::string dashed(key);
    std::replace(dashed.begin(), dashed.end(), '_', '-');
    return dashed;
}

void finish_figure(std::string_view caption_tail, std::string_view dashed, std::vector<Figure>& figures,
                   const std::optional<FigureDraft>& draft) {
    if (!draft) return;
    const std::string caption = draft->description + std::string(caption_tail);
    if (figures.size() >= MAX_FIGURES) return;
    const std::string n = std::to_string(figures.size() + 1);
    const std::string id = "ovr-" + std::string(dashed) + "-" + n;
    const std::string body = replace_all(draft->body, "CLIPID", id + "-k");
    figures.push_back({std::string(dashed) + "-live-" + n, draft->title, svg_document(id, draft->title, caption, body),
                       caption});
}

}  // namespace ov
