#include "engine/units/unit_table.h"

#include <unordered_map>

namespace ov {
namespace {

using Exponents = std::array<int8_t, DIMENSION_COUNT>;

//                                        M   L   T   I   Θ   N   J  angle
constexpr Exponents DIMENSIONLESS{0, 0, 0, 0, 0, 0, 0, 0};
constexpr Exponents CURRENT_DIM{0, 0, 0, 1, 0, 0, 0, 0};
constexpr Exponents CHARGE{0, 0, 1, 1, 0, 0, 0, 0};
constexpr Exponents CAPACITANCE{-1, -2, 4, 2, 0, 0, 0, 0};
constexpr Exponents INDUCTANCE{1, 2, -2, -2, 0, 0, 0, 0};
constexpr Exponents ENERGY{1, 2, -2, 0, 0, 0, 0, 0};
constexpr Exponents TEMPERATURE_DIM{0, 0, 0, 0, 1, 0, 0, 0};
constexpr Exponents VOLUME{0, 3, 0, 0, 0, 0, 0, 0};
constexpr Exponents FORCE{1, 1, -2, 0, 0, 0, 0, 0};
constexpr Exponents CONDUCTANCE{-1, -2, 3, 2, 0, 0, 0, 0};
constexpr Exponents FLUX_DENSITY{1, 0, -2, -1, 0, 0, 0, 0};
constexpr Exponents VOLTAGE{1, 2, -3, -1, 0, 0, 0, 0};
constexpr Exponents POWER{1, 2, -3, 0, 0, 0, 0, 0};
constexpr Exponents MASS_DIM{1, 0, 0, 0, 0, 0, 0, 0};
constexpr Exponents TIME_DIM{0, 0, 1, 0, 0, 0, 0, 0};
constexpr Exponents LENGTH_DIM{0, 1, 0, 0, 0, 0, 0, 0};
constexpr Exponents FREQUENCY{0, 0, -1, 0, 0, 0, 0, 0};
constexpr Exponents PRESSURE{1, -1, -2, 0, 0, 0, 0, 0};
constexpr Exponents MAGNETIC_FLUX{1, 2, -2, -1, 0, 0, 0, 0};
constexpr Exponents LUMINOUS{0, 0, 0, 0, 0, 0, 1, 0};
constexpr Exponents RESISTANCE{1, 2, -3, -2, 0, 0, 0, 0};
constexpr Exponents AMOUNT_DIM{0, 0, 0, 0, 0, 1, 0, 0};
constexpr Exponents SPEED{0, 1, -1, 0, 0, 0, 0, 0};
constexpr Exponents ANGLE_DIM{0, 0, 0, 0, 0, 0, 0, 1};
constexpr Exponents ANGULAR_SPEED{0, 0, -1, 0, 0, 0, 0, 1};

// The foot-pound units and the knot, against the metric ones.
constexpr bool CUSTOMARY = true;

struct TableEntry {
    std::string_view symbol;
    BaseUnit unit;
};

constexpr TableEntry BASE_UNITS[] = {
    {"%", {DIMENSIONLESS, 0.01, false}},
    {"A", {CURRENT_DIM, 1.0, true}},
    {"C", {CHARGE, 1.0, true}},
    {"F", {CAPACITANCE, 1.0, true}},
    {"H", {INDUCTANCE, 1.0, true}},
    {"J", {ENERGY, 1.0, true}},
    {"K", {TEMPERATURE_DIM, 1.0, true}},
    {"L", {VOLUME, 0.001, true}},
    {"N", {FORCE, 1.0, true}},
    {"S", {CONDUCTANCE, 1.0, true}},
    {"T", {FLUX_DENSITY, 1.0, true}},
    {"V", {VOLTAGE, 1.0, true}},
    {"W", {POWER, 1.0, true}},
    {"g", {MASS_DIM, 0.001, true}},
    {"h", {TIME_DIM, 3600.0, false}},
    {"m", {LENGTH_DIM, 1.0, true}},
    {"s", {TIME_DIM, 1.0, true}},
    {"t", {MASS_DIM, 1000.0, false}},
    {"Hz", {FREQUENCY, 1.0, true}},
    {"Nm", {ENERGY, 1.0, false}},
    {"Pa", {PRESSURE, 1.0, true}},
    {"VA", {POWER, 1.0, true}},
    {"Wb", {MAGNETIC_FLUX, 1.0, true}},
    {"Wh", {ENERGY, 3600.0, true}},
    {"cd", {LUMINOUS, 1.0, false}},
    {"eV", {ENERGY, 1.602176634e-19, true}},
    {"ft", {LENGTH_DIM, 0.3048, false, CUSTOMARY}},
    {"hp", {POWER, 745.6998715822702, false, CUSTOMARY}},
    {"hr", {TIME_DIM, 3600.0, false}},
    {"kg", {MASS_DIM, 1.0, false}},
    {"mi", {LENGTH_DIM, 1609.344, false, CUSTOMARY}},
    {"yd", {LENGTH_DIM, 0.9144, false, CUSTOMARY}},
    {"yr", {TIME_DIM, 31557600.0, false}},
    {"Ω", {RESISTANCE, 1.0, true}},
    {"Cal", {ENERGY, 4184.0, false}},
    {"VAr", {POWER, 1.0, true}},
    {"atm", {PRESSURE, 101325.0, false}},
    {"bar", {PRESSURE, 100000.0, true}},
    {"cal", {ENERGY, 4.184, true}},
    {"day", {TIME_DIM, 86400.0, false}},
    {"mho", {CONDUCTANCE, 1.0, false}},
    {"min", {TIME_DIM, 60.0, false}},
    {"mol", {AMOUNT_DIM, 1.0, true}},
    {"mph", {SPEED, 0.44704, false, CUSTOMARY}},
    {"ohm", {RESISTANCE, 1.0, true}},
    {"rad", {ANGLE_DIM, 1.0, true}},
    {"rpm", {ANGULAR_SPEED, 0.10471975511965977, false}},
    {"var", {POWER, 1.0, true}},
    {"mmHg", {PRESSURE, 133.322387415, false}},
    // The aviation units the model's own inputs and example questions are written in.
    {"kt", {SPEED, 1852.0 / 3600.0, false, CUSTOMARY}},
    {"nmi", {LENGTH_DIM, 1852.0, false, CUSTOMARY}},
    {"lbf", {FORCE, 4.4482216152605, false, CUSTOMARY}},
    {"lb", {MASS_DIM, 0.45359237, false, CUSTOMARY}},
    {"psi", {PRESSURE, 6894.757293168361, false, CUSTOMARY}},
    {"psia", {PRESSURE, 6894.757293168361, false, CUSTOMARY}},  // psi written as an absolute pressure
    {"in", {LENGTH_DIM, 0.0254, false, CUSTOMARY}},
    {"fpm", {SPEED, 0.00508, false, CUSTOMARY}},                   // feet per minute
    {"inHg", {PRESSURE, 25.4 * 133.322387415, false, CUSTOMARY}},  // the conventional inch of mercury
    {"hPa", {PRESSURE, 100.0, false}},
    {"slug", {MASS_DIM, 14.593902937206364, false, CUSTOMARY}},
    {"psf", {PRESSURE, 47.880258980335840, false, CUSTOMARY}},  // pound-force per square foot
    {"Torr", {PRESSURE, 101325.0 / 760.0, false}},
    {"kgf", {FORCE, 9.80665, false}},
    {"lbmol", {AMOUNT_DIM, 453.59237, false, CUSTOMARY}},
};

struct PrefixEntry {
    std::string_view prefix;
    double factor;
};

constexpr PrefixEntry PREFIXES[] = {
    {"G", 1e9},  {"M", 1e6},  {"k", 1e3},  {"c", 1e-2},  {"m", 1e-3},  {"u", 1e-6},
    {"µ", 1e-6}, {"μ", 1e-6}, {"n", 1e-9}, {"p", 1e-12}, {"f", 1e-15},
};

constexpr double DEGREE = 0.017453292519943295;   // π/180
constexpr double REVOLUTION = 6.283185307179586;  // 2π
constexpr double CELSIUS_OFFSET = 273.15;
constexpr double FAHRENHEIT_FACTOR = 5.0 / 9.0;
constexpr double FAHRENHEIT_OFFSET = 459.67 * FAHRENHEIT_FACTOR;  // 0 °F in kelvin

struct SpecialEntry {
    std::string_view name;
    SpecialUnit unit;
};

constexpr SpecialEntry SPECIAL_UNITS[] = {
    {"°", {ANGLE_DIM, DEGREE, 0.0}},
    {"deg", {ANGLE_DIM, DEGREE, 0.0}},
    {"rev", {ANGLE_DIM, REVOLUTION, 0.0}},
    {"degC", {TEMPERATURE_DIM, 1.0, CELSIUS_OFFSET}},
    {"°C", {TEMPERATURE_DIM, 1.0, CELSIUS_OFFSET}},
    {"degF", {TEMPERATURE_DIM, FAHRENHEIT_FACTOR, FAHRENHEIT_OFFSET, CUSTOMARY}},
    {"°F", {TEMPERATURE_DIM, FAHRENHEIT_FACTOR, FAHRENHEIT_OFFSET, CUSTOMARY}},
    // Rankine is absolute, so it has no offset and may stand in a product ("ft*lbf/(slug*°R)").
    {"degR", {TEMPERATURE_DIM, FAHRENHEIT_FACTOR, 0.0, CUSTOMARY}},
    {"°R", {TEMPERATURE_DIM, FAHRENHEIT_FACTOR, 0.0, CUSTOMARY}},
};

// Linear search: the tables of prefixes and special units are small, and a lookup compares the
// length and the first byte before the rest, so it is a handful of comparisons and allocates nothing.
template <class Entry, size_t N>
const Entry* find_entry(const Entry (&entries)[N], std::string_view Entry::*key, std::string_view wanted) {
    if (wanted.empty()) return nullptr;
    for (const Entry& entry : entries) {
        const std::string_view symbol = entry.*key;
        if (symbol.size() == wanted.size() && symbol.front() == wanted.front() && symbol == wanted) return &entry;
    }
    return nullptr;
}

}  // namespace

std::optional<BaseUnit> lookup_base_unit(std::string_view symbol) {
    // Looked up for every word a unit may be, many times a question: the symbols are hashed once,
    // a symbol listed twice keeping its first unit.
    static const std::unordered_map<std::string_view, BaseUnit> units = [] {
        std::unordered_map<std::string_view, BaseUnit> by_symbol;
        for (const TableEntry& entry : BASE_UNITS) by_symbol.emplace(entry.symbol, entry.unit);
        return by_symbol;
    }();
    const auto found = units.find(symbol);
    if (symbol.empty() || found == units.end()) return std::nullopt;
    return found->second;
}

std::optional<double> prefix_factor(std::string_view prefix) {
    if (const PrefixEntry* entry = find_entry(PREFIXES, &PrefixEntry::prefix, prefix)) return entry->factor;
    return std::nullopt;
}

std::optional<SpecialUnit> lookup_special_unit(std::string_view name) {
    if (const SpecialEntry* entry = find_entry(SPECIAL_UNITS, &SpecialEntry::name, name)) return entry->unit;
    return std::nullopt;
}

}  // namespace ov
