#include "engine/units/unit_names.h"

#include <utility>

namespace ov {
namespace {

constexpr std::pair<std::string_view, std::string_view> UNIT_NAMES[] = {
    {"knots", "kt"},      {"knot", "kt"},        {"kts", "kt"},          {"feet", "ft"},        {"foot", "ft"},
    {"meters", "m"},      {"metres", "m"},       {"meter", "m"},         {"metre", "m"},        {"kilometers", "km"},
    {"kilometres", "km"}, {"kilometer", "km"},   {"kilometre", "km"},    {"miles", "mi"},       {"mile", "mi"},
    {"seconds", "s"},     {"second", "s"},       {"secs", "s"},          {"sec", "s"},          {"minutes", "min"},
    {"minute", "min"},    {"mins", "min"},       {"hours", "h"},         {"hour", "h"},         {"hrs", "h"},
    {"days", "day"},      {"lbs", "lb"},         {"pounds", "lb"},       {"pound", "lb"},       {"newtons", "N"},
    {"newton", "N"},      {"kilonewtons", "kN"}, {"kilonewton", "kN"},   {"kilograms", "kg"},   {"kilogram", "kg"},
    {"kilos", "kg"},      {"tonnes", "t"},       {"tonne", "t"},         {"degrees", "deg"},    {"degree", "deg"},
    {"radians", "rad"},   {"radian", "rad"},     {"kelvin", "K"},        {"celsius", "degC"},   {"fahrenheit", "degF"},
    {"inches", "in"},     {"inch", "in"},        {"lbm", "lb"},          {"watts", "W"},        {"watt", "W"},
    {"kilowatts", "kW"},  {"kilowatt", "kW"},    {"megawatts", "MW"},    {"megawatt", "MW"},    {"horsepower", "hp"},
    {"pascals", "Pa"},    {"pascal", "Pa"},      {"kilopascals", "kPa"}, {"kilopascal", "kPa"},
};

}  // namespace

std::optional<std::string_view> unit_symbol_for_name(std::string_view lower_word) {
    for (const auto& [name, symbol] : UNIT_NAMES)
        if (lower_word == name) return symbol;
    return std::nullopt;
}

}  // namespace ov
