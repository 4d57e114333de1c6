#include "figures/svg/svg_document.h"

#include <algorithm>

#include "figures/svg/figure_stylesheet.h"
#include "figures/svg/svg_text.h"

namespace ov {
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
    svg.append(figure_stylesheet(FigureTheme::Light));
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
    figures.push_back(
        {std::string(dashed) + "-live-" + n, draft->title, svg_document(id, draft->title, caption, body), caption});
}

}  // namespace ov
