#include "engine/coerce/edge_text_parts.h"

#include "base/text/unicode_text.h"
#include "runtime/pyfmt/text_form.h"
#include "runtime/pyoperators/iteration.h"
#include "runtime/pyre/re.h"

namespace ov {
namespace {

constexpr const char* SEPARATOR = "[;,]\\s*";
constexpr const char* DASH_FORM =
    "\\s*([^\\s\\-\u2013]+)\\s*[-\u2013]\\s*([^\\s\\-\u2013]+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";
constexpr const char* SPACE_FORM = "\\s*(\\S+)\\s+(\\S+)(?:\\s+([-+\u2212]?[\\d.]+(?:[eE][-+]?\\d+)?))?\\s*";

using Parts = std::vector<InputValue>;
using PartsResult = Expected<std::vector<Parts>, std::optional<std::string>>;

Unexpected<std::optional<std::string>> layer_failure() { return Unexpected{std::optional<std::string>()}; }

// The groups that took part in a full match of `piece`; none when it does not match.
Expected<std::optional<Parts>, PyErr> full_match_parts(const PyValue& pattern, const PyValue& piece) {
    PyResult match = re_match(pattern, "fullmatch", piece, 0);
    if (!match) return fail(match.error());
    if (match->is(PyTag::None)) return std::optional<Parts>();
    PyResult groups = match_method(*match, "groups", {});
    if (!groups) return fail(groups.error());
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(*groups);
    if (!items) return fail(items.error());
    Parts parts;
    for (const PyValue& group : *items)
        if (group.is(PyTag::Str)) parts.emplace_back(group.text());
    return std::optional<Parts>(std::move(parts));
}

}  // namespace

PartsResult edge_text_parts(std::string_view text, const std::string& symbol) {
    const PyResult separator = re_compile(SEPARATOR, 0);
    const PyResult dash_form = re_compile(DASH_FORM, 0);
    const PyResult space_form = re_compile(SPACE_FORM, 0);
    if (!separator || !dash_form || !space_form) return layer_failure();
    const PyResult pieces = re_split(*separator, std::string(trim_white_space(text)), 0);
    if (!pieces) return layer_failure();
    Expected<std::vector<PyValue>, PyErr> items = iterate_value(*pieces);
    if (!items) return layer_failure();

    std::vector<Parts> edges;
    for (const PyValue& piece : *items) {
        if (!piece.is(PyTag::Str)) return layer_failure();
        const std::string_view trimmed = trim_white_space(piece.text());
        if (trimmed.empty()) continue;
        std::optional<Parts> parts;
        for (const PyValue* form : {&*dash_form, &*space_form}) {
            Expected<std::optional<Parts>, PyErr> matched = full_match_parts(*form, piece);
            if (!matched) return layer_failure();
            if ((parts = std::move(*matched))) break;
        }
        if (!parts)
            return Unexpected{std::optional<std::string>(symbol + ": cannot read the edge " + str_repr(trimmed) +
                                                         "; write 'A-B 4' or 'A B 4'")};
        edges.push_back(std::move(*parts));
    }
    return edges;
}

}  // namespace ov
