#include "ask/readers/reader_state.h"

#include <algorithm>

#include "ask/search/token.h"
#include "ask/search/words.h"
#include "ask/words/reader_words.h"
#include "ask/words/written_notation.h"
#include "base/num/float_text.h"
#include "base/num/round_twelve_digits.h"

namespace ov {
namespace {

// A symbol numbered by the station it stands at: "x2" is "x" at station 2.
struct StationSymbol {
    std::string stem;
    size_t station;
};

std::optional<StationSymbol> station_symbol(std::string_view symbol) {
    const size_t digits = symbol.find_last_not_of("0123456789") + 1;  // 0 where all are digits
    if (digits == 0 || digits == symbol.size() || symbol.size() - digits > 2) return std::nullopt;
    return StationSymbol{std::string(symbol.substr(0, digits)),
                         static_cast<size_t>(std::stoul(std::string(symbol.substr(digits))))};
}

// A ratio of one quantity at two stations that an input's meaning writes ("... x2/x1"): the
// numerator's and the denominator's symbol.
struct StationRatio {
    StationSymbol over;
    StationSymbol under;
};

std::optional<StationRatio> station_ratio(const ReaderState& state, const InputSpec& input) {
    const std::vector<Token>& meaning = state.words.of(input).meaning;
    for (size_t slash = 1; slash + 1 < meaning.size(); ++slash) {
        const std::optional<WrittenRatio> ratio = written_ratio(meaning, slash);
        if (!ratio || ratio->end != slash + 2 || ratio->start + 1 != slash) continue;
        const std::optional<StationSymbol> over = station_symbol(meaning[slash - 1].lower);
        const std::optional<StationSymbol> under = station_symbol(meaning[slash + 1].lower);
        if (over && under && over->stem == under->stem && over->station != under->station)
            return StationRatio{*over, *under};
    }
    return std::nullopt;
}

// The name of the model's kind of this dimension that the input's meaning says ("... warmth
// ratio"), and the word before it there ("plain" of "plain warmth"); none when it names none.
struct KindInMeaning {
    std::string noun;      // the name's last word
    std::string modifier;  // empty when the meaning writes none
};

std::optional<KindInMeaning> kind_in_meaning(const ReaderState& state, const InputSpec& input,
                                             const Dimension& dimension) {
    const std::vector<std::string> meaning = word_pieces(state.words.of(input).meaning);
    for (const auto& [key, kind] : state.model.kinds) {
        const std::string name = spaced(key);
        if (!(kind.dim == dimension) || !phrase_occurs(name, meaning)) continue;
        const std::vector<std::string> name_words = word_pieces(tokenize(name));
        const auto at = std::search(meaning.begin(), meaning.end(), name_words.begin(), name_words.end());
        return KindInMeaning{name_words.back(), at == meaning.begin() ? std::string() : *(at - 1)};
    }
    return std::nullopt;
}

// The station a value is at: by a label of the ratio's symbol at a station right before it ("x1 = 60"), else by the
// model's nearest station word before it in its clause, else the first after it; none when nothing says.
std::optional<size_t> station_of(const ReaderState& state, const StatedNumber& number, const std::string& stem) {
    const std::span<const Token> tokens = state.tokens;
    size_t label = number.position;
    if (label > 0 && is_mark_of(tokens[label - 1], "=:")) --label;
    if (label > 0 && tokens[label - 1].kind == TokenKind::Word)
        if (const std::optional<StationSymbol> symbol = station_symbol(tokens[label - 1].lower);
            symbol && symbol->stem == stem)
            return symbol->station;
    const auto station_at = [&](size_t k) { return state.reader.vocabulary.station_of(tokens[k].lower); };
    for (size_t k = number.position; k-- > 0 && !ends_value_clause(tokens[k]);)
        if (const std::optional<size_t> station = station_at(k)) return station;
    for (size_t k = number.position + number.span + 1; k < tokens.size() && !ends_value_clause(tokens[k]); ++k)
        if (const std::optional<size_t> station = station_at(k)) return station;
    return std::nullopt;
}

// Whether the words of the value's clause qualify the kind's noun otherwise than the input's
// meaning does ("brim pressure" where the ratio is of plain pressures).
bool qualified_otherwise(const ReaderState& state, const StatedNumber& number, const KindInMeaning& kind) {
    const std::span<const Token> tokens = state.tokens;
    size_t from = number.position, to = number.position + number.span + 1;
    while (from > 0 && !ends_value_clause(tokens[from - 1])) --from;
    while (to < tokens.size() && !ends_value_clause(tokens[to])) ++to;
    for (size_t k = from + 1; k < to; ++k) {
        if (k == number.position || normal_word(tokens[k]) != normalize_word(kind.noun)) continue;
        // A station word ("uphill pressure") says where, not which pressure.
        const Token& before = tokens[k - 1];
        if (before.kind != TokenKind::Word || is_generic_word(normal_word(before)) ||
            state.reader.vocabulary.station_words.contains(plain_word(before)))
            continue;
        const WordSet forms = forms_in_full(state.reader.vocabulary, normal_word(before));
        if (kind.modifier.empty() || !forms.contains(normalize_word(kind.modifier))) return true;
    }
    return false;
}

double si_value(const ReaderState& state, const StatedNumber& number) {
    return state.tokens[number.position].value * number.unit->unit.factor + number.unit->unit.offset;
}

// The two stated values of one dimension that no free input of the capability takes; none when
// the question states another number of that dimension.
std::optional<std::pair<StatedNumber, StatedNumber>> lone_pair(const ReaderState& state,
                                                               const std::vector<StatedNumber>& numbers) {
    for (const StatedNumber& first : numbers) {
        if (first.pure || !first.unit) continue;
        const Dimension& dimension = first.unit->unit.dim;
        std::vector<const StatedNumber*> alike;
        for (const StatedNumber& number : numbers)
            if (!number.pure && number.unit && number.unit->unit.dim == dimension) alike.push_back(&number);
        const bool taken = std::ranges::any_of(state.procedure.inputs, [&](const InputSpec& input) {
            const std::optional<Dimension>& own = state.kind_dimension(input);
            return own && *own == dimension && !state.is_placed(input);
        });
        if (alike.size() == 2 && !taken) return std::pair{*alike[0], *alike[1]};
        if (alike.size() >= 2) return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

void place_ratios_of_values(ReaderState& state) {
    for (const InputSpec& input : state.procedure.inputs) {
        if (!is_number_type(input.type) || state.dimensioned(input) || state.is_placed(input)) continue;
        const std::optional<StationRatio> ratio = station_ratio(state, input);
        if (!ratio) continue;
        const auto pair = lone_pair(state, stated_numbers(state));
        if (!pair) return;
        const std::optional<KindInMeaning> kind = kind_in_meaning(state, input, pair->first.unit->unit.dim);
        if (!kind || qualified_otherwise(state, pair->first, *kind) || qualified_otherwise(state, pair->second, *kind))
            return;
        std::optional<size_t> first = station_of(state, pair->first, ratio->over.stem);
        std::optional<size_t> second = station_of(state, pair->second, ratio->over.stem);
        // A change told in order ("from 60 kPa to 300 kPa") goes from the lower station to the higher.
        if ((!first || !second) && told_as_change(state, pair->first, pair->second, true)) {
            const size_t low = std::min(ratio->over.station, ratio->under.station);
            const size_t high = std::max(ratio->over.station, ratio->under.station);
            first = first.value_or(low);
            second = second.value_or(high);
        }
        if (!first || !second || *first == *second) return;
        const StatedNumber* over = *first == ratio->over.station ? &pair->first : &pair->second;
        const StatedNumber* under = *first == ratio->over.station ? &pair->second : &pair->first;
        const size_t under_station = *first == ratio->over.station ? *second : *first;
        if ((*first != ratio->over.station && *second != ratio->over.station) || under_station != ratio->under.station)
            return;
        const double divisor = si_value(state, *under);
        if (divisor == 0.0) return;
        const double value = si_value(state, *over) / divisor;
        state.placed.insert_or_assign(input.symbol, InputValue(value));
        for (const StatedNumber* number : {over, under})
            state.use(number->position, number->position + number->span + 1);
        state.note(state.written(*over) + " over " + state.written(*under) + " read as " + input.symbol + " = " +
                   float_repr(round_to_twelve_digits(value)));
        return;
    }
}

}  // namespace ov
