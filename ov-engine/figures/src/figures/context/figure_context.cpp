/*
 * Gathers what the figure builders need to know about one answer: its rows, the values that matter
 * most, the table of inputs and a short heading. figure_context drives the work, and its later
 * steps read what earlier ones stored, so the order of its assignments matters. Main values are
 * referred to by row name and list index, not by pointer, so the references still hold when the
 * rows are copied. Residue removal and unit changes for the heading are made on such copies and
 * never reach context.rows.
 */
#include "figures/context/figure_context.h"

#include <algorithm>
#include <cmath>

#include "base/text/unicode_text.h"
#include "engine/solve/find_procedure.h"
#include "figures/context/shown_unit.h"
#include "figures/context/unit_hints.h"
#include "figures/svg/svg_text.h"

namespace ov {
namespace {

// The main output counts towards this, so at most two siblings join it.
constexpr size_t MAX_SIBLING_REFS = 3;
constexpr double MAX_SIBLING_RATIO = 30;
constexpr size_t MAX_LIST_REFS = 4;
constexpr size_t MAX_REF_LIST = 6;
constexpr size_t MAX_ANSWER_TEXT = 64;
constexpr std::string_view PHRASE_SEPARATOR = ";  ";
constexpr double RESIDUE = 1e-6;

bool is_numeric(const OutputRow& row) { return finite_number(row.value).has_value(); }

// Starts with main and adds rows of the same unit text whose size lies within a factor of 30
// either way: beside 10 km/s, 0.5 km/s joins (ratio 20) and 0.2 km/s does not (ratio 50). Row
// order decides who gets the places. The value of main must be a finite number, since it is
// dereferenced unchecked.
std::vector<OutputRef> sibling_refs(const std::vector<OutputRow>& rows, const OutputRow& main) {
    std::vector<OutputRef> refs{{main.name, std::nullopt}};
    if (is_dimensionless(main.unit)) return refs;
    const double m = *finite_number(main.value);
    for (const OutputRow& row : rows) {
        if (refs.size() >= MAX_SIBLING_REFS) break;
        if (!is_numeric(row) || row.name == main.name || row.unit != main.unit) continue;
        const double v = *finite_number(row.value);
        // Zeros are ruled out before the division, so a main value of 0 stays without siblings.
        if (std::abs(v) > 0 && std::abs(m) > 0 &&
            std::max(std::abs(m) / std::abs(v), std::abs(v) / std::abs(m)) <= MAX_SIBLING_RATIO) {
            refs.push_back({row.name, std::nullopt});
        }
    }
    return refs;
}

// The fallback when no row is a single number. Rows named primary are tried first, then the others
// in order, and the first list of 1 to 6 finite numbers wins. At most four entries are referenced:
// a list of 5 gives indexes 0 to 3, while a list of 7 is passed over entirely.
std::vector<OutputRef> list_entry_refs(const std::vector<OutputRow>& rows, const std::string& primary) {
    std::vector<const OutputRow*> ordered;
    for (const OutputRow& row : rows) {
        if (row.name == primary) ordered.push_back(&row);
    }
    for (const OutputRow& row : rows) {
        if (row.name != primary) ordered.push_back(&row);
    }
    for (const OutputRow* row : ordered) {
        if (!row->value.is_array()) continue;
        const size_t count = row->value.items().size();
        if (count < 1 || count > MAX_REF_LIST || !finite_numbers(row->value.items())) continue;
        std::vector<OutputRef> refs;
        for (size_t i = 0; i < std::min(count, MAX_LIST_REFS); ++i) refs.push_back({row->name, i});
        return refs;
    }
    return {};
}

// Prefers the primary if it has a phrase, then the row of the first reference unless that points
// into a list, then simply the first row. The result points into rows and must not outlive them;
// null means there are no rows.
const OutputRow* answer_row(const std::vector<OutputRow>& rows, const std::string& primary,
                            const std::vector<OutputRef>& refs) {
    for (const OutputRow& row : rows) {
        if (row.name == primary && value_phrase(row)) return &row;
    }
    if (!refs.empty() && !refs.front().index) {
        if (const OutputRow* row = find_row(rows, refs.front().name)) return row;
    }
    return rows.empty() ? nullptr : &rows.front();
}

// Plain numbers and kinds the pack does not know both give an empty unit.
std::string kind_unit(const ModelPack& pack, const std::string& kind) {
    if (kind == "number") return {};
    const auto found = pack.kinds.find(kind);
    return found != pack.kinds.end() ? found->second.unit : std::string();
}

std::optional<std::string> first_label_output(const std::vector<OutputRow>& rows) {
    for (const OutputRow& row : rows) {
        if (short_value_label(row.value) && labels_figures(row)) return row.name;
    }
    return std::nullopt;
}

}  // namespace

bool labels_figures(const OutputRow& row) {
    return !row.name.ends_with("_exact") && row.name.find("form") == std::string::npos;
}

// A procedure under the key wins over a relation, and an unknown key gives an empty table.
// Relation symbols carry no spec, maximum, choices or stated range.
std::vector<InputInfo> input_table(const ModelPack& pack, std::string_view key) {
    std::vector<InputInfo> table;
    if (const ProcedureSpec* procedure = find_procedure(pack.procedures, key)) {
        for (const InputSpec& spec : procedure->inputs) {
            InputInfo info;
            if (spec.min) info.min = spec.min->value;
            if (spec.max) info.max = spec.max->value;
            info.spec = spec;
            info.symbol = spec.symbol;
            info.meaning = without_unit_hints(spec.meaning);
            info.type = spec.type.empty() ? "number" : spec.type;
            info.unit = kind_unit(pack, spec.kind);
            info.choices = info.type == "boolean" ? std::vector<std::string>{"true", "false"} : spec.choices;
            info.stated = stated_range(procedure->assumptions, spec.symbol, info.unit);
            table.push_back(std::move(info));
        }
        return table;
    }
    const RelationSpec* relation = find_relation(pack.relations, key);
    if (relation == nullptr) return table;
    for (const RelationSymbol& symbol : relation->symbols) {
        InputInfo info;
        // Both signs give the same minimum 0, so the table does not tell whether 0 itself is
        // allowed.
        if (symbol.sign == "nonnegative" || symbol.sign == "positive") info.min = 0.0;
        info.symbol = symbol.name;
        info.meaning = symbol.desc;
        info.type = "number";
        info.unit = kind_unit(pack, symbol.kind);
        table.push_back(std::move(info));
    }
    return table;
}

const InputInfo* find_input(const std::vector<InputInfo>& inputs, std::string_view symbol) {
    for (const InputInfo& info : inputs) {
        if (info.symbol == symbol) return &info;
    }
    return nullptr;
}

// A numeric primary ends the search at once; failing that, the first numeric row stands in for it,
// and only without one are lists considered.
std::vector<OutputRef> primary_refs(const std::vector<OutputRow>& rows, const std::string& primary) {
    const OutputRow* main = nullptr;
    for (const OutputRow& row : rows) {
        if (!is_numeric(row)) continue;
        if (row.name == primary) {
            main = &row;
            break;
        }
        if (main == nullptr) main = &row;
    }
    return main != nullptr ? sibling_refs(rows, *main) : list_entry_refs(rows, primary);
}

namespace {

// A list entry below a millionth of the list's largest is a solver's residue of 0: the heading
// writes it as 0, not as 4.16e-06 beside 7.546.
std::vector<OutputRow> without_residues(std::vector<OutputRow> rows) {
    for (OutputRow& row : rows) {
        if (!row.value.is_array()) continue;
        const std::optional<std::vector<double>> entries = finite_numbers(row.value.items());
        if (!entries || entries->empty()) continue;
        double largest = 0;
        for (const double x : *entries) largest = std::max(largest, std::abs(x));
        std::vector<JsonValue> cleaned;
        // The limit is relative: beside 7.546 it is 7.546e-06, so 4.16e-06 becomes 0. The
        // comparison is strict, so a list of zeros passes through unchanged.
        for (const double x : *entries) cleaned.push_back(JsonValue::number(std::abs(x) < RESIDUE * largest ? 0.0 : x));
        row.value = JsonValue::array(std::move(cleaned));
    }
    return rows;
}

// The heading states each number in the unit the figures show its kind in.
std::vector<OutputRow> in_typed_units(std::vector<OutputRow> rows, const std::vector<std::string>& typed) {
    for (OutputRow& row : rows) {
        const std::optional<double> value = finite_number(row.value);
        // Lists and labels have no single value to scale, so they keep their unit.
        if (!value) continue;
        const ShownUnit shown = shown_output_unit(row.unit, typed, *value);
        if (shown.unit == row.unit) continue;
        row.unit = shown.unit;
        row.value = JsonValue::number(*value * shown.scale);
    }
    return rows;
}

// What a phrase "name = value unit" states, without the name.
std::string_view stated_value(std::string_view phrase) {
    const size_t equals = phrase.find(" = ");
    return equals == std::string_view::npos ? phrase : phrase.substr(equals + 3);
}

}  // namespace

std::string answer_text(const std::vector<OutputRow>& answer_rows, const std::string& primary,
                        const std::vector<OutputRef>& refs) {
    const std::vector<OutputRow> rows = without_residues(answer_rows);
    const OutputRow* row = answer_row(rows, primary, refs);
    if (row == nullptr) return {};
    std::string text = value_phrase(*row).value_or(std::string());
    if (!is_numeric(*row)) {
        const auto other = std::find_if(rows.begin(), rows.end(),
                                        [&](const OutputRow& r) { return r.name != row->name && is_numeric(r); });
        if (other != rows.end()) {
            if (const std::optional<std::string> phrase = value_phrase(*other)) {
                // The separator takes 3 characters, so a sum of at most 60 gives a joined text of
                // at most 63. When the two do not fit together, the number is stated alone.
                const bool fits = character_count(text) + character_count(*phrase) < 61;
                return fits ? text + std::string(PHRASE_SEPARATOR) + *phrase : *phrase;
            }
        }
    }
    if (character_count(text) > 34) return text;
    for (const OutputRow& other : rows) {
        if (other.name == row->name) continue;
        const std::optional<std::string> phrase = value_phrase(other);
        // "Ceiling = 274.4 km" needs no "Ceiling = 274.4 km" in another row beside it.
        if (!phrase || stated_value(*phrase) == stated_value(text)) continue;
        // One quantity in two units reads "Service ceiling = 12560 m (41210 ft)".
        const bool same_name = row_label(&other, other.name) == row_label(row, row->name);
        const std::string added =
            same_name ? " (" + std::string(stated_value(*phrase)) + ")" : std::string(PHRASE_SEPARATOR) + *phrase;
        if (character_count(text) + character_count(added) <= MAX_ANSWER_TEXT - 4) text += added;
        // Only the first row with something new to say is considered: if it does not fit, no
        // shorter one further down is tried.
        break;
    }
    return text;
}

FigureContext figure_context(const ModelPack& pack, std::string_view key, const SolveResult& answer,
                             std::vector<OutputRow> rows, NamedInputs entered) {
    FigureContext context;
    const ProcedureSpec* procedure = find_procedure(pack.procedures, key);
    // Without a procedure the quantity solved for acts as the primary, or an empty name when the
    // answer tells none.
    context.primary = procedure != nullptr ? procedure->primary : answer.solved_for.value_or(std::string());
    context.rows = std::move(rows);
    name_quantities(pack, key, context.rows);
    context.primary_refs = primary_refs(context.rows, context.primary);
    context.inputs = input_table(pack, key);
    context.entered = std::move(entered);
    // typed_units reads context.inputs and context.entered, so both must be filled by now.
    // Conversion changes only units and values, so the references made from the unconverted rows
    // still find their names.
    context.answer_text =
        answer_text(in_typed_units(context.rows, typed_units(context)), context.primary, context.primary_refs);
    context.label_output = first_label_output(context.rows);
    return context;
}

}  // namespace ov
