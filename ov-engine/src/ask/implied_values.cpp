#include "ask/reader_state.h"

#include <algorithm>
#include <array>

#include "lib/unicode_text.h"

namespace ov {
namespace {

constexpr std::array<std::string_view, 2> STANDARD_DAY = {"standard", "day"};

// The inputs still free whose kind has the dimension of `unit` and whose meaning says `word`;
// `all` holds every such input, placed or not.
struct Matching {
    std::vector<const InputSpec*> free;
    size_t all = 0;
};

Matching inputs_like(const ReaderState& state, std::string_view unit, std::string_view word) {
    const Dimension wanted = parse_unit(unit)->dim;
    Matching matching;
    for (const InputSpec& input : state.procedure.inputs) {
        const Dimension* dimension = state.kind_dimension(input);
        if (dimension == nullptr || *dimension != wanted || lower_case(input.meaning).find(word) == std::string::npos)
            continue;
        ++matching.all;
        if (!state.is_placed(input)) matching.free.push_back(&input);
    }
    return matching;
}

// "at sea level", "sea-level": the pieces "sea" "level", not measured from ("above sea level").
bool says_sea_level(const std::vector<std::string>& pieces) {
    for (size_t k = 0; k + 1 < pieces.size(); ++k) {
        if (pieces[k] != "sea" || pieces[k + 1] != "level") continue;
        const size_t from = k >= 2 ? k - 2 : 0;
        const bool measured = std::any_of(pieces.begin() + from, pieces.begin() + k, [](const std::string& piece) {
            return piece == "above" || piece == "below";
        });
        if (!measured) return true;
    }
    return false;
}

// Puts `value` on the one input of `matching` when it is the only one of its sort and free;
// the words that said it are then read.
void imply(ReaderState& state, const Matching& matching, const char* value,
           std::initializer_list<std::string_view> words) {
    if (matching.all != 1 || matching.free.size() != 1) return;
    state.placed.insert_or_assign(matching.free.front()->symbol, InputValue(std::string(value)));
    for (const std::string_view word : words) state.implying_words.emplace(word);
}

// "standard day": said of an optional temperature that is the standard one when left out.
bool standard_temperature_by_default(const ReaderState& state, const std::vector<std::string>& pieces) {
    const bool said = std::search(pieces.begin(), pieces.end(), STANDARD_DAY.begin(), STANDARD_DAY.end()) != pieces.end();
    const Dimension temperature = parse_unit("K")->dim;
    return said && std::any_of(state.procedure.inputs.begin(), state.procedure.inputs.end(), [&](const InputSpec& input) {
        const Dimension* dimension = state.kind_dimension(input);
        return !input.required && !state.is_placed(input) && dimension != nullptr && *dimension == temperature &&
               lower_case(input.meaning).find("standard") != std::string::npos;
    });
}

}  // namespace

void place_implied_values(ReaderState& state) {
    const std::vector<std::string> pieces = word_pieces(state.tokens);
    if (standard_temperature_by_default(state, pieces)) state.implying_words.insert({"standard", "day"});
    const Matching ambient = inputs_like(state, "Pa", "ambient");
    if (std::find(pieces.begin(), pieces.end(), "vacuum") != pieces.end()) imply(state, ambient, "0 Pa", {"vacuum"});
    if (!says_sea_level(pieces)) return;
    const Matching altitude = inputs_like(state, "m", "altitude");
    if (altitude.all > 0) return imply(state, altitude, "0 m", {"sea", "level"});
    imply(state, ambient, "1 atm", {"sea", "level"});
}

}  // namespace ov
