#include "engine/units/unit_names.h"

#include <iterator>
#include <unordered_map>
#include <utility>

namespace ov {
namespace {

constexpr std::pair<std::string_view, std::string_view> UNIT_NAMES[] = {
    {"knots", "kt"},
    {"knot", "kt"},
    {"kts", "kt"},
    {"feet", "ft"},
    {"foot", "ft"},
    {"meters", "m"},
    {"metres", "m"},
    {"meter", "m"},
    {"metre", "m"},
    {"kilometers", "km"},
    {"kilometres", "km"},
    {"kilometer", "km"},
    {"kilometre", "km"},
    {"centimeters", "cm"},
    {"centimetres", "cm"},
    {"centimeter", "cm"},
    {"centimetre", "cm"},
    {"millimeters", "mm"},
    {"millimetres", "mm"},
    {"millimeter", "mm"},
    {"millimetre", "mm"},
    {"miles", "mi"},
    {"mile", "mi"},
    {"seconds", "s"},
    {"second", "s"},
    {"secs", "s"},
    {"sec", "s"},
    {"minutes", "min"},
    {"minute", "min"},
    {"mins", "min"},
    {"hours", "h"},
    {"hour", "h"},
    {"hrs", "h"},
    {"days", "day"},
    {"years", "yr"},
    {"year", "yr"},
    {"yrs", "yr"},
    {"lbs", "lb"},
    {"pounds", "lb"},
    {"pound", "lb"},
    {"newtons", "N"},
    {"newton", "N"},
    {"kilonewtons", "kN"},
    {"kilonewton", "kN"},
    {"kilograms", "kg"},
    {"kilogram", "kg"},
    {"kilos", "kg"},
    {"kilo", "kg"},
    {"kgs", "kg"},
    {"tonnes", "t"},
    {"tons", "t"},
    {"ton", "t"},
    {"tonne", "t"},
    {"degrees", "deg"},
    {"degree", "deg"},
    {"radians", "rad"},
    {"radian", "rad"},
    {"kelvin", "K"},
    {"celsius", "degC"},
    {"fahrenheit", "degF"},
    {"inches", "in"},
    {"inch", "in"},
    {"lbm", "lb"},
    {"watts", "W"},
    {"watt", "W"},
    {"kilowatts", "kW"},
    {"kilowatt", "kW"},
    {"megawatts", "MW"},
    {"megawatt", "MW"},
    {"horsepower", "hp"},
    {"pascals", "Pa"},
    {"pascal", "Pa"},
    {"kilopascals", "kPa"},
    {"kilopascal", "kPa"},
    {"megapascals", "MPa"},
    {"megapascal", "MPa"},
    // Short forms and other spellings people type; a symbol typed in capitals is listed only
    // where its lower case means no other unit ("KW" is listed, "MW" and "KN" are not).
    {"hectopascals", "hPa"},
    {"hectopascal", "hPa"},
    {"millibars", "mbar"},
    {"millibar", "mbar"},
    {"mb", "mbar"},
    {"atmospheres", "atm"},
    {"atmosphere", "atm"},
    {"bars", "bar"},
    {"torr", "Torr"},
    {"fps", "ft/s"},
    {"kph", "km/h"},
    {"kmh", "km/h"},
    {"kmph", "km/h"},
    {"mps", "m/s"},
    {"mph", "mph"},
    {"kt", "kt"},
    {"ft", "ft"},
    {"'", "ft"},
    {"′", "ft"},
    {"km", "km"},
    {"nmi", "nmi"},
    {"sm", "mi"},
    {"kw", "kW"},
    {"hp", "hp"},
    {"bhp", "hp"},
    {"shp", "hp"},
    {"yards", "yd"},
    {"yard", "yd"},
    {"slugs", "slug"},
    {"grams", "g"},
    {"gram", "g"},
    {"moles", "mol"},
    {"mole", "mol"},
    {"joules", "J"},
    {"joule", "J"},
    {"kilojoules", "kJ"},
    {"kilojoule", "kJ"},
    {"megajoules", "MJ"},
    {"megajoule", "MJ"},
    {"kelvins", "K"},
    {"rankine", "degR"},
    {"degs", "deg"},
    {"sqft", "ft^2"},
    {"sqm", "m^2"},
    {"pound-force", "lbf"},
    {"pounds-force", "lbf"},
    {"kilogram-force", "kgf"},
    {"kilograms-force", "kgf"},
    {"kgk", "kg*K"},
    {"kpa", "kPa"},
    {"mpa", "MPa"},
    {"inhg", "inHg"},
    {"º", "deg"},
    {"ºc", "degC"},
    {"ºf", "degF"},
};

// Unit names written in two or three words, lower case.
struct UnitPhrase {
    std::string_view words[3];
    std::string_view symbol;
};

constexpr UnitPhrase UNIT_PHRASES[] = {
    {{"nautical", "miles"}, "nmi"},
    {{"nautical", "mile"}, "nmi"},
    {{"statute", "miles"}, "mi"},
    {{"statute", "mile"}, "mi"},
    {{"metric", "tons"}, "t"},
    {{"metric", "ton"}, "t"},
    {{"in", "hg"}, "inHg"},
    {{"inches", "hg"}, "inHg"},
    {{"inch", "hg"}, "inHg"},
    {{"inches", "of", "mercury"}, "inHg"},
    {{"inch", "of", "mercury"}, "inHg"},
    {{"mm", "hg"}, "mmHg"},
    {{"pounds", "force"}, "lbf"},
    {{"pound", "force"}, "lbf"},
    {{"kilograms", "force"}, "kgf"},
    {{"kilogram", "force"}, "kgf"},
    {{"brake", "horsepower"}, "hp"},
    {{"shaft", "horsepower"}, "hp"},
    {{"°", "c"}, "degC"},
    {{"°", "f"}, "degF"},
    {{"°", "r"}, "degR"},
};

}  // namespace

std::optional<std::string_view> unit_symbol_for_name(std::string_view lower_word) {
    // Looked up for most words after a number, so hashed once; a name listed twice keeps its first symbol.
    static const std::unordered_map<std::string_view, std::string_view> symbols(std::begin(UNIT_NAMES),
                                                                                std::end(UNIT_NAMES));
    const auto found = symbols.find(lower_word);
    if (found == symbols.end()) return std::nullopt;
    return found->second;
}

std::optional<std::string_view> temperature_scale(std::string_view lower_word) {
    if (lower_word == "c" || lower_word == "celsius") return "degC";
    if (lower_word == "f" || lower_word == "fahrenheit") return "degF";
    if (lower_word == "r" || lower_word == "rankine") return "degR";
    return std::nullopt;
}

std::optional<UnitPhraseMatch> unit_symbol_for_phrase(std::span<const std::string_view> lower_words) {
    for (const UnitPhrase& phrase : UNIT_PHRASES) {
        size_t count = 0;
        while (count < 3 && !phrase.words[count].empty() && count < lower_words.size() &&
               lower_words[count] == phrase.words[count])
            ++count;
        if (count >= 2 && (count == 3 || phrase.words[count].empty())) return UnitPhraseMatch{phrase.symbol, count};
    }
    return std::nullopt;
}

}  // namespace ov
